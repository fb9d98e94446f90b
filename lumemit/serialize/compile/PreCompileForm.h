// The throw-away form a form's script is converted against: a plain form
// base that the pre-compile builds from the form's definition in design
// mode, so that the converter resolves the script's names against the
// form's real components, and destroys right after. It answers as a form
// base to type questions (its name is the form base's, and it is a form
// base, a component and a visual object); everything else is the form
// base's own.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

namespace lumemit {

class PreCompileForm : public Cy_FormBase {
public:
    PreCompileForm() = default;

    const char* GetTypeName() const override;
    int IsInstanceOf(uintptr_t code) const override;
    int IsInstanceOf(const char* name) const override;
};

}  // namespace lumemit

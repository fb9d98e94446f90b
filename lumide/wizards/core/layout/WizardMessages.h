// Where the layout and screen models send a message box: the dialogs hand
// them the IDE's own boxes, the tests a recorder. A message is the verdict
// the layout rules already give back (text, caption, icon).
#pragma once

#include "lumide/wizards/core/layout/LayoutRules.h"

namespace lumide::wizards {

class WizardMessages {
public:
    virtual ~WizardMessages() = default;
    // Shows the box and waits for it; the IDE's MsgBox unless overridden.
    virtual void Show(const LayoutVerdict& message);
};

// A message of its parts.
LayoutVerdict MakeMessage(const CString& text, const char16_t* caption, UINT icon);

}  // namespace lumide::wizards

// The script-file serialiser: converts a script file's text (the text of
// its Script root element, blanks included) into runtime script with the
// engine's converter, against a module context over the engine's global
// object (a script-file owner: the file's name stands bare in the
// envelope). The output ends with one line feed after whatever the
// converter wrote, also when it reported an error (which goes to the
// log); it stays empty for an empty text or without an engine.
#pragma once

#include "lumemit/driver/GenerationContext.h"
#include "lumemit/serialize/base/CSerializeBaseObject.h"
#include "lumemit/serialize/sources/DefinitionSources.h"

namespace lumemit {

class CSerializeVexlang : public CSerializeBaseObject<const ScriptFileSource> {
public:
    CSerializeVexlang(const ScriptFileSource* unit, GenerationContext& context)
        : CSerializeBaseObject<const ScriptFileSource>(unit), m_context(context)
    {
    }

    // Always 1: a script that does not convert is reported, not refused.
    int Serialize() override;

    const Cy_XString& Output() const { return m_output; }

private:
    GenerationContext& m_context;
    Cy_XString m_output;
};

}  // namespace lumemit

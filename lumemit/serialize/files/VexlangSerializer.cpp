// Converting one script file.
#include "lumemit/serialize/files/VexlangSerializer.h"

#include "lumemit/engine/EngineStart.h"
#include "lumemit/serialize/compile/ScriptConversion.h"

#include "lumbase/ScriptLib/Cy_ScriptModuleContext.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

namespace lumemit {

int CSerializeVexlang::Serialize()
{
    Cy_XString text;
    // The tests run left to right and GetText fills the text before its emptiness is checked. Text
    // made of blanks alone is not empty and is converted.
    if (!m_unit || m_unit->Script().IsNull() || !m_unit->Script().GetText(text) || text.IsEmpty())
        return 1;
    Cy_PlatformGlobal* global = EngineGlobal(m_context);
    if (!global)
        return 1;
    // The converter gets a bare pointer to the module context, so this owner must live until
    // ConvertScript returns.
    Cy_ObjectPtrT<Cy_ScriptModuleContext> owner(new Cy_ScriptModuleContext);
    owner->SetGlobalObject(global->GetGlobalObject());
    owner->SetContextName(m_unit->Path());
    ConvertScript(m_context, owner.Get(), m_unit->Path(), text, m_output);
    return 1;
}

}  // namespace lumemit

// Converting one script file.
#include "lumemit/serialize/files/VexlangSerializer.h"

#include "lumemit/engine/EngineStart.h"

#include "lumbase/ScriptLib/Cy_ScriptModuleContext.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"

namespace lumemit {

int CSerializeVexlang::Serialize()
{
    Cy_XString text;
    if (!m_unit || m_unit->Script().IsNull() || !m_unit->Script().GetText(text) || text.IsEmpty())
        return 1;
    Cy_PlatformGlobal* global = EngineGlobal(m_context);
    if (!global)
        return 1;
    Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
    (void)module->SetScriptInfo(m_unit->Path(), text.GetString(), text.GetLength(), 0, 0);
    Cy_ObjectPtrT<Cy_ScriptModuleContext> owner(new Cy_ScriptModuleContext);
    owner->SetGlobalObject(global->GetGlobalObject());
    owner->SetContextName(m_unit->Path());
    Cy_Variant error;
    const int32_t code = module->PrecompileScript(owner.Get(), m_output, error, Cy_ScriptCompileModule::kStripTypes);
    if (code != 0)
        ReportScriptError(code, error, m_context);
    m_output += "\n";
    return 1;
}

}  // namespace lumemit

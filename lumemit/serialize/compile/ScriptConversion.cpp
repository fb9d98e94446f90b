// One script conversion and its error report.
#include "lumemit/serialize/compile/ScriptConversion.h"

#include "lumemit/engine/EngineStart.h"
#include "lumemit/text/ExpressionRewrites.h"

#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumscripttool/Compile/Cy_ScriptCompile.h"
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"

namespace lumemit {

void ConvertScript(GenerationContext& context, Cy_Object* owner, const Cy_XString& path, const Cy_XString& text,
                   Cy_XString& out)
{
    Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
    (void)module->SetScriptInfo(path, text.GetString(), text.GetLength(), 0, 0);
    Cy_Variant error;
    Cy_XString converted;
    const int32_t code = module->PrecompileScript(owner, converted, error, Cy_ScriptCompileModule::kStripTypes);
    // The converter writes "!=" for "<>" only inside the parentheses it
    // walks; the rest of the script, function bodies among it, would not
    // compile with the dialect's form left in.
    out += NotEqualAsScript(converted);
    if (code != 0) {
        if (!error.ToObject())
            error.SetObject(new Cy_ParseErrorObject(Cy_XString(kCyScriptCompileSource), 0, code, Cy_XString()), 0);
        ReportScriptError(code, error, context);
    }
    out += "\n";
}

}  // namespace lumemit

// The converter module's variable-tree members: they run the variable scan,
// which lives above the converter, on the module's own text.
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableScan.h"

int32_t Cy_ScriptCompileModule::ParseScriptVariables(Cy_ScriptVariableNode* node)
{
    return CyScriptParseVariables(*this, node);
}

int32_t Cy_ScriptCompileModule::ParseScriptVariables(Cy_ParseUtil& tokenizer, Cy_ScriptVariableNode* node)
{
    return CyScriptParseVariableLevel(*this, tokenizer, node);
}

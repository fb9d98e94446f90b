// The user object script scan: the script tool's declaration tree of the
// text, walked at file level and one level into each class. The script
// compiler's own check refuses class declarations, so only the parser is
// asked.
#include "lumide/wizards/core/userobject/UserObjectScan.h"

#include "lumide/base/IdeState.h"

#include "lumdesignmodel/project/CTiFile.h"

#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

namespace lumide::wizards {

namespace {

constexpr uint32_t kIdsFailToParseScript = 16605;

void ReportParseFailure()
{
    if (IdeOutputLines* output = IdeState::Get().output)
        output->AddMessage(0, kIdsFailToParseScript, Cy_XString("Fail to parse script."));
}

// A class's base and members, its own children.
void AddMembers(const Cy_ScriptVariableNode* owner, UserObjectScan& scan)
{
    for (int c = 0; c < owner->GetChildNodeCount(); ++c) {
        const Cy_ScriptVariableNode* member = owner->GetChildNode(c);
        if (!member)
            continue;
        if (member->m_kind == CY_SCRIPTVAR_BASE_CLASS)
            scan.baseClass = member->m_name;
        else if (member->m_kind == CY_SCRIPTVAR_FUNCTION)
            scan.functions.push_back(member->m_name);
        else if (member->m_kind == CY_SCRIPTVAR_GETTER || member->m_kind == CY_SCRIPTVAR_SETTER)
            scan.properties.push_back(member->m_name);
    }
}

}  // namespace

int ScanUserObjectScript(const char* path, const Cy_XString* viewText, UserObjectScan& scan)
{
    scan = UserObjectScan();
    Cy_XString text;
    if (viewText)
        text = *viewText;
    else if (!path || CTiFile::ReadFile(path, text, 65001) < 0)
        return 0;
    const Cy_XString file(path ? path : "");
    Cy_ScriptCompileModule module;
    module.SetScriptInfo(file, text.GetString(), text.GetLength(), 0, 0);
    Cy_ObjectPtrT<Cy_ScriptVariableNode> root(new Cy_ScriptVariableNode);
    root->Clear();
    if (module.ParseScriptVariables(root.Get()) < 0) {
        ReportParseFailure();
        return 0;
    }
    // The file level's declarations, in the text's order.
    for (int i = 0; i < root->GetChildNodeCount(); ++i) {
        const Cy_ScriptVariableNode* node = root->GetChildNode(i);
        if (!node)
            continue;
        if (node->m_kind == CY_SCRIPTVAR_FUNCTION) {
            scan.functions.push_back(node->m_name);
            continue;
        }
        if (node->m_kind != CY_SCRIPTVAR_CLASS)
            continue;
        scan.className = node->m_name;
        AddMembers(node, scan);
    }
    root->Clear();
    return 1;
}

}  // namespace lumide::wizards

// Finding the insertion places of the member pages (UCompInsertPoint.h).
#include "lumide/dialogs/ucomp/model/UCompInsertPoint.h"

#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

#include <algorithm>

namespace lumide::dialogs {

std::string ApplyInsertions(std::string text, const std::vector<UCompInsertion>& insertions)
{
    for (const UCompInsertion& insertion : insertions) {
        const size_t at = std::min(static_cast<size_t>(std::max(insertion.position, 0)), text.size());
        text.insert(at, insertion.text);
    }
    return text;
}

UCompInsertPoint UCompInsertPoint::Find(const Cy_XString& fileName, const Cy_XString& text, const Cy_XString& className)
{
    UCompInsertPoint point;
    point.textLength = text.GetLength();
    Cy_ScriptCompileModule module;
    module.SetScriptInfo(fileName, text.GetString(), text.GetLength(), 0, 0);
    Cy_ObjectPtrT<Cy_ScriptVariableNode> root(new Cy_ScriptVariableNode);
    root->Clear();
    if (module.ParseScriptVariables(root.Get()) < 0) {
        root->Clear();
        return point;
    }
    point.parsed = true;
    const std::string body(text.GetString(), static_cast<size_t>(text.GetLength()));
    for (int i = 0; i < root->GetChildNodeCount() && !point.classFound; ++i) {
        const Cy_ScriptVariableNode* node = root->GetChildNode(i);
        if (!node || node->m_kind != CY_SCRIPTVAR_CLASS || node->m_name.CompareNoCase(className.GetString()) != 0)
            continue;
        const size_t open = body.find('{', static_cast<size_t>(std::max(node->m_position, 0)));
        if (open == std::string::npos)
            continue;
        point.classFound = true;
        point.bodyStart = static_cast<int>(open) + 1;
        point.bodyEnd = node->m_end == CY_SCRIPTVAR_OPEN_END || node->m_end <= 0
                            ? text.GetLength()
                            : std::min(node->m_end - 1, text.GetLength());
        for (int c = 0; c < node->GetChildNodeCount(); ++c) {
            const Cy_ScriptVariableNode* member = node->GetChildNode(c);
            if (member && member->m_kind == CY_SCRIPTVAR_VAR)
                point.afterLastVariable =
                    std::min(member->m_position + member->m_name.GetLength() + 1, point.bodyEnd);
        }
    }
    root->Clear();
    return point;
}

}  // namespace lumide::dialogs

#include <strings.h>

namespace lumide::dialogs {

UCompOutcome UCompEmptyMessage(const std::string& subject, const std::string& lower)
{
    UCompOutcome outcome;
    outcome.stringId = 16509;
    outcome.title = "Warning";
    outcome.message = subject + " is empty. Enter " + lower + ".";
    return outcome;
}

UCompOutcome UCompExistsMessage(const std::string& subject, const std::string& name)
{
    UCompOutcome outcome;
    outcome.stringId = 16508;
    outcome.title = "Error";
    outcome.message = subject + " is already exist.\n\"" + name + "\"";
    return outcome;
}

UCompOutcome UCompParseFailure(bool closes)
{
    UCompOutcome outcome;
    outcome.stringId = 16605;
    outcome.message = "Fail to parse script.";
    outcome.closes = closes;
    return outcome;
}

bool UCompSameName(const std::string& a, const std::string& b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace lumide::dialogs

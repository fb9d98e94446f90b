// Fuzzes the variable scan with arbitrary editor text, hunting for crashes,
// leaks, undefined behaviour, runaway recursion and trees that break their
// own rules. The input is the script text. It aborts when a law breaks:
//   - the root's first child is a scope start, and every child's parent
//     link names the node that holds it, with the text's file name;
//   - positions lie inside the text, and the tree is never deeper than the
//     nesting bound allows;
//   - a completion list with an empty expression holds nodes of the tree
//     only, and removing the text's nodes by file name empties the root.
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"
#include "lumscripttool/Variables/Cy_ScriptVariableScan.h"

#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const char kFile[] = "Fuzz.jfdl";

void Check(bool law)
{
    if (!law)
        std::abort();
}

// The depth below node; checks the links, file names and positions on the way.
int Walk(const Cy_ScriptVariableNode& node, int length)
{
    int deepest = 0;
    for (int i = 0; i < node.GetChildNodeCount(); ++i) {
        const Cy_ScriptVariableNode* child = node.GetChildNode(i);
        Check(child && child->m_parent == &node);
        Check(child->m_fileName == kFile);
        Check(child->m_position >= 0 && child->m_position <= length);
        const int depth = 1 + Walk(*child, length);
        if (depth > deepest)
            deepest = depth;
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString(kFile), reinterpret_cast<const char*>(data), int(size), 0, 0);
    const int length = module->GetScriptText().GetLength();
    Cy_ScriptVariableNodePtr root(new Cy_ScriptVariableNode);
    Check(CyScriptParseVariables(*module, root) == 0);
    Check(root->GetChildNodeCount() >= 1 && root->GetChildNode(0)->m_kind == CY_SCRIPTVAR_SCOPE);
    Check(Walk(*root, length) <= CY_SCRIPT_VARIABLE_NESTING_LIMIT + 2);

    const Cy_ScriptVariableNodeArray visible =
        root->GetAccessibleList(nullptr, Cy_XString(), Cy_XString(kFile), length / 2);
    Check(visible.GetCount() >= 1);
    for (int i = 0; i < visible.GetCount(); ++i)
        Check(Cy_ScriptVariableNode::GetRootNode(visible.GetAt(i)) == root.Get());

    root->DeleteByURL(Cy_XString(kFile));
    Check(root->GetChildNodeCount() == 0);
    return 0;
}

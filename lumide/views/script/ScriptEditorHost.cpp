// ScriptEditorHost (ScriptEditorHost.h): the defaults.
#include "lumide/views/script/ScriptEditorHost.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

namespace lumide::views {

namespace {

CTiTreeCtrl* TreeOf(CTiFileItem* owner)
{
    return owner != nullptr ? owner->GetTreeCtrl() : nullptr;
}

void SetModuleText(Cy_ScriptCompileModule& module, const Cy_XString& name, const Cy_XString& text)
{
    module.SetScriptInfo(name, text.GetString() != nullptr ? text.GetString() : "", text.GetLength(), 0, 0);
}

} // namespace

void ScriptEditorHost::DeleteChildItems(CTiFileItem* owner, HTREEITEM item)
{
    if (CTiTreeCtrl* tree = TreeOf(owner); tree != nullptr && item != nullptr)
        tree->DeleteChildItem(item);
}

HTREEITEM ScriptEditorHost::AddTreeItem(CTiFileItem* owner, const Cy_XString& text, int type, HTREEITEM parent)
{
    CTiTreeCtrl* tree = TreeOf(owner);
    if (tree == nullptr || parent == nullptr)
        return nullptr;
    return tree->InsertItem(text.GetString(), type, static_cast<CTiObject*>(nullptr), parent, TVI_LAST);
}

HTREEITEM ScriptEditorHost::FindOrAddChildFolder(CTiFileItem* owner, HTREEITEM parent, int type, const char* text,
                                                 _xmlNode* element)
{
    CTiTreeCtrl* tree = TreeOf(owner);
    if (tree == nullptr || parent == nullptr)
        return nullptr;
    for (HTREEITEM child = tree->GetChildItem(parent); child != nullptr; child = tree->GetNextSiblingItem(child))
        if (tree->GetItemType(child) == type)
            return child;
    return tree->InsertItem(CString::FromUtf8(text).GetString(), type, element, 0, parent, TVI_LAST);
}

void ScriptEditorHost::AddOutputLine(int kind, uint32_t stringId, const Cy_XString& text)
{
    project::AddOutputLine(kind, stringId, text);
}

// The variable scan reads past every error, so a text the compiler's own
// parse refuses counts as not parsed, as the project tree's loader counts it.
int ScriptEditorHost::ParseScriptVariables(const Cy_XString& name, const Cy_XString& text, Cy_ScriptVariableNode* root)
{
    {
        Cy_ScriptCompileModule check;
        SetModuleText(check, name, text);
        Cy_ObjectPtrT<Cy_XStrArrayObject> scratch(new Cy_XStrArrayObject);
        Cy_XString converted;
        Cy_Variant error;
        const int32_t result = check.PrecompileScript(scratch.Get(), converted, error, 1);
        if (result != 0 && result != -1)
            return -1;
    }
    Cy_ScriptCompileModule module;
    SetModuleText(module, name, text);
    return module.ParseScriptVariables(root);
}

int ScriptEditorHost::PrecompileScript(const Cy_XString& name, const Cy_XString& text, CTiFileItem* owner)
{
    Cy_ScriptCompileModule module;
    SetModuleText(module, name, text);
    Cy_XString out;
    return module.PrecompileScript(owner, out, 1);
}

} // namespace lumide::views

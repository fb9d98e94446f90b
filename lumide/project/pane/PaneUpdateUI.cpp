// The project pane's enable tests, by the selected item: Edit by item
// type (and the views open), Refresh, Set as Active ADL, Expand and
// Collapse All, Set as Active Theme, Parsing FDL, Quick View, the
// commands that need an open project; Close, Save, Save As and Rename
// ask the model.
#include "lumide/project/pane/CBarProject.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/pane/EngineKinds.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lummfc/object/CCmdUI.h"

#include <string>

using namespace lumide::project;

namespace {

// The item types Edit is enabled for.
bool IsEditableType(int type)
{
    // Types 21 to 32 are taken as a range in the default branch, so 27 is editable without a case
    // of its own, while 20 and 33 are not. A new type stays disabled until it is listed here or
    // falls inside that range.
    switch (type) {
    case 1: case 2: case 4: case 6: case 7: case 8: case 11: case 12: case 13: case 15: case 16:
    case 34: case 35: case 36: case 38: case 45: case 46: case 49:
        return true;
    default:
        return type >= 21 && type <= 32;
    }
}

}  // namespace

void CBarProject::OnUpdateEdit(CCmdUI* pCmdUI)
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    if (!item) {
        // With nothing selected, Edit is enabled only while the tree has no root item; a filled
        // tree without a selection disables it.
        pCmdUI->Enable(m_wndTree.GetRootItem() == nullptr);
        return;
    }
    const int type = m_wndTree.GetItemType(item);
    bool enable = IsEditableType(type);
    // These branches replace the table's answer, since for these types it depends on an open view
    // or on the object held.
    if (type == kItemGlobals || type == kItemApplication) {
        enable = !Host().HasSourceView(FileItemOf(item));
    } else if (type == kItemObject || type == kItemComponent) {
        CTiObject* object = m_wndTree.GetItemData(item);
        enable = IsDatabaseObject(object ? object->GetObject() : nullptr);
    } else if (type == kItemForm) {
        const std::string path = FilePathOf(item);
        // A form without a file path stays enabled, and the host is asked only about a real path.
        enable = path.empty() || !Host().IsFileOpenInView(path.c_str());
    }
    pCmdUI->Enable(enable);
}

void CBarProject::OnUpdateRefresh(CCmdUI* pCmdUI)
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    // -1 stands for no selection. Unlike Edit, Refresh stays enabled for a form that is already
    // open in a view.
    const int type = item ? m_wndTree.GetItemType(item) : -1;
    bool enable = type == kItemProject || type == kItemService || type == kItemBusinessModel || type == kItemForm;
    if (type == kItemGlobals || type == kItemApplication)
        enable = !Host().HasSourceView(FileItemOf(item));
    pCmdUI->Enable(enable);
}

void CBarProject::OnUpdateSetActiveAdl(CCmdUI* pCmdUI)
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    // The selection is tested first, so the type and file lookups never run on a null item.
    pCmdUI->Enable(item && m_wndTree.GetItemType(item) == kItemApplication &&
                   FileItemOf(item) != static_cast<CTiFileItem*>(m_model.GetActiveAdlItem()));
}

void CBarProject::OnUpdateExpandCollapse(CCmdUI* pCmdUI)
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    pCmdUI->Enable(item && item != m_wndTree.GetRootItem() && m_wndTree.GetChildItem(item) != nullptr);
}

void CBarProject::OnUpdateSetActiveTheme(CCmdUI* pCmdUI)
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    // A break in the chain from item to theme folder to application leaves adl null and the
    // command disabled. The application is the one above the selected theme, which need not be the
    // active one.
    HTREEITEM themes = item ? m_wndTree.GetParentItem(m_wndTree.GetParentItem(item), kItemThemeFolder) : nullptr;
    HTREEITEM application = themes ? m_wndTree.GetParentItem(themes, kItemApplication) : nullptr;
    CTiObject* adl = application ? m_wndTree.GetItemData(application) : nullptr;
    bool enable = false;
    if (adl) {
        const std::string themeid = AttributeOf(adl->GetNode(), "themeid");
        // The item's label is compared with that application's themeid: with themeid "blue", the
        // item "blue" is disabled and "dark" enabled.
        enable = CompareStr(m_wndTree.GetItemText(item).GetString(), themeid.c_str()) != 0;
    }
    pCmdUI->Enable(enable);
}

void CBarProject::OnUpdateParseForms(CCmdUI* pCmdUI)
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    const int type = item ? m_wndTree.GetItemType(item) : -1;
    CTiObject* object = item ? m_wndTree.GetItemData(item) : nullptr;
    // Enabled only until the project or service reports itself loaded.
    pCmdUI->Enable((type == kItemProject || type == kItemService) && object && !object->IsLoadSuccess());
}

void CBarProject::OnUpdateQuickView(CCmdUI* pCmdUI)
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    // An active form design view is enough, whatever the tree has selected; otherwise a form item
    // must be selected, open or not.
    pCmdUI->Enable(Host().IsFormDesignViewActive() || (item && m_wndTree.GetItemType(item) == kItemForm));
}

void CBarProject::OnUpdateQuickViewVariable(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(Host().IsRuntimeSelected() && Host().IsFormDesignViewActive());
}

void CBarProject::OnUpdateProjectOpen(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_model.GetProjectItem() != nullptr);
}

void CBarProject::OnUpdateClose(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_model.CanCloseSelected());
}

void CBarProject::OnUpdateSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_model.CanSaveSelected());
}

void CBarProject::OnUpdateSaveAs(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_model.CanSaveSelectedAs());
}

// The F2 key asks the pane's CanRenameSelected instead, so a changed rule must be checked on both
// paths.
void CBarProject::OnUpdateRename(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_model.CanRenameSelected());
}

void CBarProject::OnUpdateAlways(CCmdUI* pCmdUI)
{
    // Neither selection nor model is asked, so a command mapped here stays enabled even with an
    // empty tree.
    pCmdUI->Enable(TRUE);
}

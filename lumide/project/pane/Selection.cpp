// The panes follow the tree's selection (message 0x422, and after the
// selected item was renamed): the property pane is emptied and shows the
// item's object only when it is a new one; the read-only state goes to
// the property, style property and query panes on every selection (a
// form and everything in it are read-only there: forms are edited in
// their views); a style sheet makes its owner's folder the main frame's
// style folder.
#include "lumide/project/pane/CBarProject.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"

#include <string>

using namespace lumide::project;

namespace {

// Not locked by this IDE and not editable by the lock manager's word.
bool IsFileReadOnly(CTiFileItem* file)
{
    if (!file || !file->GetFile())
        return false;
    const int state = CQDFileLockManager::GetInstance()->GetLockState(file->GetFile()->GetFileFullPath());
    return state != kLockLocked && state != kLockFree;
}

}  // namespace

void CBarProject::OnSelectionChanged(HTREEITEM item)
{
    SelectionShown shown;
    shown.item = item;
    const int type = item ? m_wndTree.GetItemType(item) : -1;
    HTREEITEM objectItem = (type == kItemLayoutFolder || type == kItemNamedLayout) ? m_wndTree.GetParentItem(item) : item;
    shown.object = objectItem ? m_wndTree.GetItemData(objectItem) : nullptr;
    if (shown.object) {
        shown.file = dynamic_cast<CTiFileItem*>(shown.object);
        if (!shown.file)
            shown.file = dynamic_cast<CTiFileItem*>(shown.object->GetFileItem());
    }
    ProjectPaneHost& host = Host();
    if (shown.object != host.GetShownObject())
        host.ShowSelection(shown);
    shown.readOnly = IsFileReadOnly(shown.file);
    if (item && m_wndTree.GetParentItem(item, kItemForm))
        shown.readOnly = true;
    host.SetFollowingPanesReadOnly(shown.readOnly ? 1 : 0);
    host.FollowSelection(shown);
    if (type == kItemStyleSheet) {
        HTREEITEM owner = m_wndTree.GetParentItem(item, kItemApplication);
        if (!owner)
            owner = m_wndTree.GetParentItem(item, kItemForm);
        std::string folder = FilePathOf(owner);
        const size_t slash = folder.find_last_of('/');
        if (slash != std::string::npos) {
            folder.erase(slash + 1);
            host.SetStyleFolder(folder.c_str());
        }
    }
}

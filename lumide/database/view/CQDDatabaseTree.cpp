// The schema tree (CQDDatabaseTree.h).
#include "lumide/database/view/CQDDatabaseTree.h"

using namespace lumide::database;

void CQDDatabaseTree::Fill(const DbTreeItem& root)
{
    DeleteAllItems();
    // The old items are gone by now, so a root of type 0 leaves an empty tree.
    if (root.type == 0 || GetSafeHwnd() == nullptr)
        return;
    HTREEITEM top = InsertItem(root.text.c_str(), root.type, nullptr, TVI_ROOT);
    AddChildren(top, root);
    ExpandItem(top, TRUE);
}

void CQDDatabaseTree::AddChildren(HTREEITEM parent, const DbTreeItem& item)
{
    for (const DbTreeItem& child : item.children) {
        HTREEITEM at = InsertItem(child.text.c_str(), child.type, nullptr, parent);
        AddChildren(at, child);
        // Expanded only after the recursive call has added the children, since an item without
        // children has nothing to expand.
        if (child.type == kItemTables || child.type == kItemViews)
            ExpandItem(at, TRUE);
    }
}

// The list, combo, tree and menu helpers (ListUtils.h).
#include "lumide/controls/util/ListUtils.h"

#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/controls/CTreeCtrl.h"
#include "platform/window/WinUser.h"

namespace lumide::controls {

namespace {

bool SameText(const CString& a, const CString& b, bool ignoreCase)
{
    return ignoreCase ? a.CompareNoCase(b) == 0 : a == b;
}

}  // namespace

// A row being edited is passed as skipRow so that it does not clash with its own text; -1 compares
// all rows.
int IsListItemTextUsed(const CListCtrl* list, int column, const CString& text, int skipRow, BOOL ignoreCase)
{
    if (list == nullptr || list->GetSafeHwnd() == nullptr)
        return 0;
    const int count = list->GetItemCount();
    for (int row = 0; row < count; ++row)
        if (row != skipRow && SameText(list->GetItemText(row, column), text, ignoreCase != FALSE))
            return 1;
    return 0;
}

// Looks at the direct children only, not at deeper levels.
int IsTreeChildTextUsed(const CTreeCtrl* tree, HTREEITEM parent, const CString& text, HTREEITEM skipItem)
{
    if (tree == nullptr || tree->GetSafeHwnd() == nullptr)
        return 0;
    for (HTREEITEM child = tree->GetChildItem(parent); child != nullptr; child = tree->GetNextSiblingItem(child))
        if (child != skipItem && SameText(tree->GetItemText(child), text, true))
            return 1;
    return 0;
}

int SelectListCtrlItem(CListCtrl* list, int row, BOOL keepOthers, BOOL setFocus)
{
    if (list == nullptr || list->GetSafeHwnd() == nullptr)
        return 0;
    // The search goes on after the row just cleared, so removing its selection does not upset the
    // loop.
    if (!keepOthers)
        for (int selected = list->GetNextItem(-1, LVNI_SELECTED); selected >= 0;
             selected = list->GetNextItem(selected, LVNI_SELECTED))
            list->SetItemState(selected, 0, LVIS_SELECTED);
    // The deselection is already done, so a negative row with keepOthers off serves to clear the
    // selection, and still answers 1.
    if (row < 0)
        return 1;
    list->SetSelectionMark(row);
    list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->EnsureVisible(row, TRUE);
    if (setFocus)
        list->SetFocus();
    return 1;
}

int GetFirstSelectedListItem(const CListCtrl* list)
{
    if (list == nullptr || list->GetSafeHwnd() == nullptr)
        return -1;
    return list->GetNextItem(-1, LVNI_SELECTED);
}

// Submenus are not searched. A popup entry reports the id -1, so an ordinary command id does not
// match it.
int FindMenuItemPosition(const CMenu* menu, UINT id)
{
    if (menu == nullptr)
        return -1;
    const int count = static_cast<int>(menu->GetMenuItemCount());
    for (int pos = 0; pos < count; ++pos)
        if (menu->GetMenuItemID(pos) == id)
            return pos;
    return -1;
}

void PushComboHistory(CComboBox* combo, int limit)
{
    if (combo == nullptr || combo->GetSafeHwnd() == nullptr)
        return;
    CString text;
    combo->GetWindowText(text);
    if (text.IsEmpty())
        return;
    // Runs from the end because a deletion moves later entries up; going forward would skip the
    // one after it.
    for (int i = combo->GetCount() - 1; i >= 0; --i) {
        CString entry;
        combo->GetLBText(i, entry);
        if (entry.CompareNoCase(text) == 0)
            combo->DeleteString(static_cast<UINT>(i));
    }
    // With A, B, C in the list and a limit of 3, typing "b" gives b, A, C. Typing D instead gives
    // D, A, B, C, and the loop below then drops C.
    combo->InsertString(0, text);
    combo->SetCurSel(0);
    combo->SetWindowText(text);
    // The second test ends the loop on an empty box when the limit is negative, as a count of 0
    // would still exceed it.
    while (combo->GetCount() > limit && combo->GetCount() > 0)
        combo->DeleteString(static_cast<UINT>(combo->GetCount() - 1));
}

// Appends without emptying items first. A selected parent P with selected children A and B gives
// A, B, P, so a caller that deletes in this order does not reach a child after its parent is gone.
// The recursion goes as deep as the tree.
void CollectSelectedTreeItems(const CTreeCtrl* tree, CArray<HTREEITEM, HTREEITEM>& items, HTREEITEM item)
{
    if (tree == nullptr || item == nullptr)
        return;
    for (HTREEITEM child = tree->GetChildItem(item); child != nullptr; child = tree->GetNextSiblingItem(child))
        CollectSelectedTreeItems(tree, items, child);
    // TVI_ROOT is a marker and not a real item, so it can be the starting point but has no state
    // to ask for.
    if (item != TVI_ROOT && (tree->GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED) != 0)
        items.Add(item);
}

// Null for the first sibling as well as without a tree.
HTREEITEM GetPrevSiblingTreeItem(const CTreeCtrl* tree, HTREEITEM item)
{
    return tree != nullptr ? tree->GetNextItem(item, TVGN_PREVIOUS) : nullptr;
}

}  // namespace lumide::controls

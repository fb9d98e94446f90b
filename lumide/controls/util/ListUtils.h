// The small list, combo, tree and menu helpers the IDE's panes and dialogs
// share: whether a text is used already by another row, entry or child,
// list selection, the selected items of a multi-selection tree, a menu
// item's position, and the history of an editable combo box (most recent
// first, no entry twice ignoring case, at most a limit of entries).
#pragma once

#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"

class CComboBox;
class CListCtrl;
class CMenu;
class CTreeCtrl;

namespace lumide::controls {

// 1 when a row other than skipRow holds text in the column (exactly, or
// ignoring case with ignoreCase); 0 without a window or rows.
int IsListItemTextUsed(const CListCtrl* list, int column, const CString& text, int skipRow, BOOL ignoreCase);
// 1 when a child of parent other than skipItem has the text, ignoring case.
int IsTreeChildTextUsed(const CTreeCtrl* tree, HTREEITEM parent, const CString& text, HTREEITEM skipItem);
// Without keepOthers deselects every row first; a negative row ends there.
// Else the row becomes the selection mark, selected, focused and scrolled
// into view unless partly visible; with setFocus the list takes the focus.
// 1, or 0 for a list without a window.
int SelectListCtrlItem(CListCtrl* list, int row, BOOL keepOthers, BOOL setFocus);
// The first selected row, or -1.
int GetFirstSelectedListItem(const CListCtrl* list);
// The position of the item with the command id among the menu's items, or -1.
int FindMenuItemPosition(const CMenu* menu, UINT id);
// The combo's edit text moved to the top of its list (entries equal to it
// ignoring case removed), selected, and the list cut to limit entries; an
// empty text changes nothing.
void PushComboHistory(CComboBox* combo, int limit);
// Depth first, children before their parent: every selected item below
// and at item is appended.
void CollectSelectedTreeItems(const CTreeCtrl* tree, CArray<HTREEITEM, HTREEITEM>& items, HTREEITEM item);
HTREEITEM GetPrevSiblingTreeItem(const CTreeCtrl* tree, HTREEITEM item);

}  // namespace lumide::controls

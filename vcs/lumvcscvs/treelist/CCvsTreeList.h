// CCvsTreeList: the history dialog's list of revisions and branches, a
// tree list whose items are added in tree order with a level each (an
// item's parent is the nearest item before it with a smaller level), on
// the tree-list control of the design kit: its buttons expand and
// collapse, a click on a row's text only selects it. Items start
// collapsed. The keys on the selected row:
//   Left    collapsed: selects the parent's row; expanded: collapses it
//   Right   collapsed: expands it; expanded: selects its first child's row
//   keypad + expands a collapsed item, keypad - collapses an expanded one
//   "*"     expands a collapsed item and every level below it
// The four keys act only here; "*" then reaches the control as well.
// Releasing the right button asks the parent for the context menu, at the
// release point.
#pragma once

#include "lumdesignkit/controls/treelist/CTreeListCtrl.h"

#include "lumstrings/strings/CString.h"

#include <vector>

namespace lumcvs {

class CCvsTreeList : public CTreeListCtrl {
public:
    // The control with a header, buttons, lines and whole-row selection.
    BOOL Create(DWORD windowStyle, const RECT& rect, CWnd* parent, UINT id);

    // Appends an item; its index among all items.
    int AddItem(const CString& text, int image, int level, DWORD data);
    // The text of a column of the item with that index.
    void SetItemText(int index, int column, const CString& text);
    // The data of the item shown in that row; -1 when there is none.
    int GetItemData(int row) const;
    BOOL DeleteAllItems();

    // The item of an index (null when out of range), and the index of one.
    CTreeListItem* ItemAt(int index) const;
    int IndexOf(CTreeListItem* item) const;

    BOOL PreTranslateMessage(MSG* msg) override;
    // The key table above; true when the key was one of its four and a
    // row was selected.
    bool HandleKey(UINT key);
    // "*" on a collapsed selected item; the character always goes on.
    void HandleChar(UINT character);

protected:
    void OnRButtonUp(UINT flags, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ExpandAll(CTreeListItem* item);

    std::vector<CTreeListItem*> m_items;
    std::vector<int> m_levels;
};

}  // namespace lumcvs

// The list, combo, tree and menu helpers: the combo history, texts used by
// other rows, entries or children, list selection, selected tree items in
// children-first order and a menu item's position.
#include "tests/controls/ControlsHarness.h"

#include "lumide/controls/util/ListUtils.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/controls/CTreeCtrl.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

using namespace lumide::controls;

namespace ListUtilsTest {

// The lists, combos and trees under test are created as children of the inherited holder window,
// with the ids 100 to 102. Most checks read the state back from the control itself, not only from
// the helper's return value.
class ListUtilsSuite : public controlsharness::HolderTest {
protected:
    // Copies the entries from index 0 down, so comparing the result checks their order as well as
    // their texts.
    static std::vector<std::u16string> Entries(CComboBox& combo)
    {
        std::vector<std::u16string> out;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString entry;
            combo.GetLBText(i, entry);
            out.emplace_back(entry.GetString());
        }
        return out;
    }
};

TEST_F(ListUtilsSuite, ComboHistoryKeepsTheNewestOnTopOnceAndWithinTheLimit)
{
    // With limit 5, "C:\out" matches "c:\OUT" without regard to case: the old entry goes, the new
    // spelling goes on top, and "d" still fits. "new" matches nothing and would make six entries,
    // so the last, "e", drops out. Typing "x" removes both "x" and "X". The empty text does not
    // even trim two entries to the limit of 1.
    struct Row {
        std::vector<std::u16string> before;
        std::u16string typed;
        int limit;
        std::vector<std::u16string> after;
    } rows[] = {
        {{u"a", u"c:\\OUT", u"b", u"c", u"d"}, u"C:\\out", 5, {u"C:\\out", u"a", u"b", u"c", u"d"}},
        {{u"a", u"b", u"c", u"d", u"e"}, u"new", 5, {u"new", u"a", u"b", u"c", u"d"}},
        {{u"x", u"X", u"y"}, u"x", 10, {u"x", u"y"}},
        {{u"a", u"b"}, u"", 1, {u"a", u"b"}},  // an empty text changes nothing
    };
    for (const Row& row : rows) {
        CComboBox combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 200, 120), &holder, 100));
        for (const std::u16string& entry : row.before)
            combo.InsertString(-1, entry.c_str());
        // The helper is handed only the box and the limit, so the text to push must already be in
        // the edit field.
        combo.SetWindowText(row.typed.c_str());
        PushComboHistory(&combo, row.limit);
        EXPECT_EQ(Entries(combo), row.after) << row.typed.size();
        if (!row.typed.empty())
            EXPECT_EQ(combo.GetCurSel(), 0);
        combo.DestroyWindow();
    }
}

TEST_F(ListUtilsSuite, TextsUsedByOtherRowsEntriesAndChildren)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &holder, 101));
    list.InsertColumn(0, u"Name");
    list.InsertColumn(1, u"Value");
    // "Bee" stands once in each column, but in different rows: row 1 of column 0 and row 2 of
    // column 1. This shows the column and the skipped row to be honoured separately.
    for (int row = 0; row < 3; ++row) {
        list.InsertItem(row, row == 1 ? u"Bee" : u"other");
        list.SetItemText(row, 1, row == 2 ? u"Bee" : u"v");
    }
    // A skip of -1 leaves out no row. Skipping row 1 hides the only match in column 0, yet column
    // 1 still finds its own in row 2.
    struct ListRow {
        int column;
        const char16_t* text;
        int skip;
        BOOL ignoreCase;
        int used;
    } listRows[] = {{0, u"Bee", -1, FALSE, 1}, {0, u"bee", -1, FALSE, 0}, {0, u"bee", -1, TRUE, 1},
                    {0, u"Bee", 1, TRUE, 0},   {1, u"BEE", 1, TRUE, 1},   {1, u"Bee", 2, FALSE, 0}};
    for (const ListRow& r : listRows)
        EXPECT_EQ(IsListItemTextUsed(&list, r.column, r.text, r.skip, r.ignoreCase), r.used)
            << r.column << " " << r.skip << " " << r.ignoreCase;
    CListCtrl unmade;
    EXPECT_EQ(IsListItemTextUsed(&unmade, 0, u"Bee", -1, TRUE), 0);
    EXPECT_EQ(IsListItemTextUsed(nullptr, 0, u"Bee", -1, TRUE), 0);

    // Selection: the row alone, then kept beside another, then none.
    EXPECT_EQ(GetFirstSelectedListItem(&list), -1);
    EXPECT_EQ(SelectListCtrlItem(&list, 2, FALSE, TRUE), 1);
    EXPECT_EQ(GetFirstSelectedListItem(&list), 2);
    EXPECT_EQ(::GetFocus(), list.GetSafeHwnd());
    // Row 2 stays selected because the third argument is TRUE; the first selected row is now 1,
    // the lower index.
    EXPECT_EQ(SelectListCtrlItem(&list, 1, TRUE, FALSE), 1);
    EXPECT_EQ(GetFirstSelectedListItem(&list), 1);
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), UINT(LVIS_SELECTED));
    // Index -1 selects nothing, but still clears the others and still counts as success. A list
    // without a window returns 0.
    EXPECT_EQ(SelectListCtrlItem(&list, -1, FALSE, FALSE), 1);
    EXPECT_EQ(GetFirstSelectedListItem(&list), -1);
    EXPECT_EQ(SelectListCtrlItem(&unmade, 0, FALSE, FALSE), 0);

    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &holder, 102));
    const HTREEITEM parent = tree.InsertItem(u"Forms");
    const HTREEITEM first = tree.InsertItem(u"Main", parent);
    const HTREEITEM second = tree.InsertItem(u"Other", parent);
    // "Deep" is a grandchild of "Forms", so it must not count as one of its child texts.
    tree.InsertItem(u"Deep", first);
    EXPECT_EQ(IsTreeChildTextUsed(&tree, parent, u"MAIN", nullptr), 1);
    // The only match is the item passed as the exception, as when an item is checked against its
    // own text.
    EXPECT_EQ(IsTreeChildTextUsed(&tree, parent, u"main", first), 0);
    EXPECT_EQ(IsTreeChildTextUsed(&tree, parent, u"Deep", nullptr), 0) << "children only";
    EXPECT_EQ(GetPrevSiblingTreeItem(&tree, second), first);
    EXPECT_EQ(GetPrevSiblingTreeItem(&tree, first), nullptr);

    // Children before their parent.
    for (HTREEITEM item : {parent, second, tree.GetChildItem(first)})
        tree.SetItemState(item, TVIS_SELECTED, TVIS_SELECTED);
    // "Main" is not selected, yet the walk goes through it and finds "Deep". The starting item is
    // collected too, after everything below it.
    CArray<HTREEITEM, HTREEITEM> selected;
    CollectSelectedTreeItems(&tree, selected, parent);
    ASSERT_EQ(selected.GetSize(), 3);
    EXPECT_EQ(selected[0], tree.GetChildItem(first));
    EXPECT_EQ(selected[1], second);
    EXPECT_EQ(selected[2], parent);
}

TEST_F(ListUtilsSuite, MenuItemPositionByCommandId)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 34722, u"400%");
    // The separator takes up position 1, so "Custom.." is found at 2.
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 34718, u"Custom..");
    EXPECT_EQ(FindMenuItemPosition(&menu, 34722), 0);
    EXPECT_EQ(FindMenuItemPosition(&menu, 34718), 2);
    EXPECT_EQ(FindMenuItemPosition(&menu, 12345), -1);
    EXPECT_EQ(FindMenuItemPosition(nullptr, 34722), -1);
}

}  // namespace ListUtilsTest

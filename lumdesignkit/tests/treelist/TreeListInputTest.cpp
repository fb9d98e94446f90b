// The tree-list control's answers to injected mouse and keys: selection
// with its primary item, focus item and select column, the notifications
// with their records, the navigation keys, the box clicks, and deleting
// items from inside a notification.
#include "TiTreeListScene.h"

#include "lumuikit/resources/KitCursors.h"
#include "platform/window/WinUser.h"

namespace TreeListInputTest {

namespace tls = ti_treelist_scene;

using ti_treelist_scene::Heard;
using ti_treelist_scene::Scene;
using ti_treelist_scene::TiTreeListTest;

// Sends clicks and keys to a list control and compares both its state and the notifications its
// parent heard. Make builds the rows, gives the list the focus and empties the log, so each
// expected string holds only what the test itself caused. Scene records every notification in
// heard, prints the codes through Codes, and lets a test decide the parent's reply through answer.
// Tests clear the log between steps, because the codes would otherwise add up.
class TreeListInput : public TiTreeListTest {
protected:
    // Ten top-level rows r0..r9, r1 with two children; all collapsed.
    void Make(DWORD style)
    {
        scene = std::make_unique<Scene>(style, 300, 120);
        scene->AddColumns(list());
        for (int i = 0; i < 10; ++i) {
            // The name is one character counted up from '0', which works for the ten rows made
            // here.
            rows.push_back(list().InsertItem((u"r" + std::u16string(1, char16_t(u'0' + i))).c_str()));
            list().SetItemText(rows.back(), u"v", 1);
        }
        // The children are added under a collapsed row, so ten rows show while the control holds
        // twelve items.
        kids[0] = list().InsertItem(u"k0", rows[1]);
        kids[1] = list().InsertItem(u"k1", rows[1]);
        list().SetFocus();
        tls::Pump();
        scene->heard.clear();
    }
    void TearDown() override
    {
        scene.reset();
        TiTreeListTest::TearDown();
    }
    CTreeListCtrl& list() { return scene->List(); }
    void Click(CTreeListItem* item, int column, UINT modifiers = 0)
    {
        tls::ClickAt(list().m_hWnd, scene->CellPoint(list(), item, column), modifiers);
    }
    std::unique_ptr<Scene> scene;
    // Plain pointers to items the control owns; once an item is deleted its entry may only be
    // compared, not followed.
    std::vector<CTreeListItem*> rows;
    CTreeListItem* kids[2] = {};
};

TEST_F(TreeListInput, ClicksSelect)
{
    Make(TLC_TREE | TLC_BUTTONS | TLC_HEADER | TLC_MULTI_SELECT);
    Click(rows[2], 1);
    // The three codes are the selection about to change, the selection changed, and a drag that
    // may begin with the press.
    EXPECT_EQ(scene->Codes(), "-450 -451 -456");
    scene->heard.clear();
    Click(rows[2], 1);
    EXPECT_EQ(scene->Codes(), "-456") << "the primary item in the select column: no selection notification";
    scene->heard.clear();
    // With Ctrl the new item joins the selection and becomes the primary one.
    Click(rows[4], 0, MK_CONTROL);
    EXPECT_EQ(list().GetSelectedCount(), 2);
    EXPECT_EQ(list().GetSelectedItem(), rows[4]);
    scene->heard.clear();
    // A plain click on a selected item only makes it the primary one.
    Click(rows[2], 0);
    EXPECT_EQ(scene->Codes(), "-456");
    EXPECT_EQ(list().GetSelectedItem(), rows[2]);
    EXPECT_EQ(list().GetSelectedCount(), 2);
    EXPECT_EQ(list().GetSelectColumn(), 0);
    scene->heard.clear();
    // Ctrl+click on a selected item deselects it.
    Click(rows[4], 1, MK_CONTROL);
    // Stops the test here if the log is too short, since the next lines index into it.
    ASSERT_GE(scene->heard.size(), 2u);
    EXPECT_EQ(scene->heard[0], (Heard{list().m_hWnd, TLN_SEL_CHANGING, rows[4], 1}));
    EXPECT_EQ(scene->heard[1], (Heard{list().m_hWnd, TLN_SEL_CHANGED, rows[4], 1}));
    EXPECT_FALSE(list().GetItemState(rows[4], TLIS_SELECTED));
    EXPECT_EQ(list().GetSelectedCount(), 1);
    // A parent answering -1 to -450 keeps selection, focus and column.
    scene->answer = [](const Heard& h) { return h.code == TLN_SEL_CHANGING ? LRESULT(-1) : LRESULT(0); };
    Click(rows[6], 1);
    // r4 still has the focus although it was deselected: the Ctrl+click before moved focus and
    // select column to it, and the refused click changed neither.
    EXPECT_EQ(list().GetSelectedItem(), rows[2]);
    EXPECT_EQ(list().GetFocusItem(), rows[4]);
    EXPECT_EQ(list().GetSelectColumn(), 1);
    scene->answer = nullptr;
    scene->heard.clear();
    // A click beside the columns clears the selection.
    tls::ClickAt(list().m_hWnd, CPoint(260, 50));
    // There is no item under the mouse, so the codes carry a null item and no drag is announced.
    EXPECT_EQ(scene->Codes(), "-450 -451");
    EXPECT_EQ(scene->heard.back().item, nullptr);
    EXPECT_EQ(list().GetSelectedCount(), 0);
}

TEST_F(TreeListInput, NavigationKeys)
{
    Make(TLC_TREE | TLC_BUTTONS | TLC_HEADER);
    CTreeListCtrl& l = list();
    tls::Press(VK_DOWN);
    // Nothing was selected before, and the first Down takes the first row.
    EXPECT_EQ(l.GetSelectedItem(), rows[0]);
    tls::Press(VK_UP);
    EXPECT_EQ(l.GetSelectedItem(), rows[0]) << "Up on the first row changes nothing";
    tls::Press(VK_END);
    EXPECT_EQ(l.GetSelectedItem(), rows[9]);
    scene->heard.clear();
    tls::Press(VK_NEXT);
    EXPECT_EQ(l.GetSelectedItem(), rows[9]) << "Page Down on the last row stays";
    EXPECT_EQ(scene->Codes(), "");
    tls::Press(VK_HOME);
    EXPECT_EQ(l.GetSelectedItem(), rows[0]);
    // The step is two less than the rows per page: with 7 rows per page, Page Down from r0 lands
    // on r5. As r1 is collapsed, row numbers and indexes into rows agree.
    const int page = (l.GetCountPerPage() - 1) - 1;
    tls::Press(VK_NEXT);
    EXPECT_EQ(l.GetSelectedItem(), rows[static_cast<size_t>(page)]);
    // Right and Left move the select column in the display order.
    const int order[] = {1, 0};
    l.SetColumnOrderArray(2, order);
    tls::Press(VK_RIGHT);
    EXPECT_EQ(l.GetSelectColumn(), 0) << "already the last displayed column";
    tls::Press(VK_LEFT);
    EXPECT_EQ(l.GetSelectColumn(), 1);
    tls::Press(VK_LEFT);
    EXPECT_EQ(l.GetSelectColumn(), 1) << "already the first displayed column";
    // Shift+Right and Shift+Left expand and collapse; Space toggles.
    l.SelectItem(rows[1], 1, TRUE);
    tls::Press(VK_RIGHT, MK_SHIFT);
    EXPECT_TRUE(l.GetItemState(rows[1], TLIS_EXPANDED));
    tls::Press(VK_LEFT, MK_SHIFT);
    EXPECT_FALSE(l.GetItemState(rows[1], TLIS_EXPANDED));
    tls::Press(VK_SPACE);
    EXPECT_TRUE(l.GetItemState(rows[1], TLIS_EXPANDED));
    tls::Press(VK_SUBTRACT);
    EXPECT_FALSE(l.GetItemState(rows[1], TLIS_EXPANDED));
    tls::Press(VK_ADD);
    EXPECT_TRUE(l.GetItemState(rows[1], TLIS_EXPANDED));
}

TEST_F(TreeListInput, ListWithoutTreeStyle)
{
    Make(TLC_HEADER);
    // r1 does have children; without the tree style neither the keys nor the double click may open
    // it.
    list().SelectItem(rows[1], 0, TRUE);
    scene->heard.clear();
    for (UINT key : {UINT(VK_SPACE), UINT(VK_ADD), UINT(VK_SUBTRACT)})
        tls::Press(key);
    EXPECT_FALSE(list().GetItemState(rows[1], TLIS_EXPANDED));
    tls::DoubleClickAt(list().m_hWnd, scene->CellPoint(list(), rows[1], 0));
    EXPECT_FALSE(list().GetState(TLS_MODIFY));
    EXPECT_EQ(scene->Codes().find("-454"), std::string::npos);
}

TEST_F(TreeListInput, ButtonsAndBoxes)
{
    Make(TLC_TREE | TLC_BUTTONS | TLC_LINES | TLC_CHECKBOXES | TLC_HEADER);
    CRect row;
    ASSERT_TRUE(list().GetItemRect(rows[1], &row));
    // The row starts with a margin of 2 pixels and a button cell of 16; 7 is a point inside that
    // cell.
    const CPoint button(row.left + 2 + 7, row.top + 8);
    UINT flags = 0;
    EXPECT_EQ(list().HitTest(button, &flags), rows[1]);
    EXPECT_EQ(flags, TLHT_ONBUTTON);
    tls::ClickAt(list().m_hWnd, button);
    EXPECT_TRUE(list().GetItemState(rows[1], TLIS_EXPANDED));
    // The ten rows and the two children of r1.
    EXPECT_EQ(list().GetVisibleCount(), 12);
    tls::ClickAt(list().m_hWnd, button);
    EXPECT_FALSE(list().GetItemState(rows[1], TLIS_EXPANDED));
    EXPECT_EQ(::GetCursor(), lumuikit::KitCursor(lumuikit::KitCursorShape::Hand)) << "a button shows the hand";
    // A double click on a check box toggles it twice.
    const CPoint check(row.left + 2 + 16 + 8, row.top + 8);
    EXPECT_EQ(list().HitTest(check, &flags), rows[1]);
    EXPECT_EQ(flags, TLHT_ONCHECK);
    tls::ClickAt(list().m_hWnd, check);
    EXPECT_EQ(list().GetCheck(rows[1]), 1);
    scene->heard.clear();
    tls::DoubleClickAt(list().m_hWnd, check);
    // The box was ticked, so two toggles go from 1 to 0 and back to 1, with one notification each.
    EXPECT_EQ(list().GetCheck(rows[1]), 1);
    EXPECT_EQ(scene->Codes(), "-427 -427");
}

TEST_F(TreeListInput, DeletingFromInsideNotifications)
{
    Make(TLC_TREE | TLC_BUTTONS | TLC_HEADER);
    // The parent deletes the item whose selection is about to change.
    scene->answer = [this](const Heard& h) {
        if (h.code == TLN_SEL_CHANGING && h.item == rows[3]) {
            scene->answer = nullptr;
            list().DeleteItem(rows[3]);
        }
        return LRESULT(0);
    };
    // Hover and target point at r3 as well, so its deletion has more references to clear than the
    // click alone would leave.
    list().SetHoverItem(rows[3]);
    list().SetTargetItem(rows[3]);
    Click(rows[3], 0);
    // One of the twelve items is gone, and it was deleted only once.
    EXPECT_EQ(list().GetCount(), 11);
    EXPECT_EQ(list().GetHoverItem(), nullptr);
    EXPECT_EQ(list().GetTargetItem(), nullptr);
    EXPECT_NE(list().GetFocusItem(), rows[3]);
    // Messages still queued are handled now, with the item already gone.
    tls::Pump();
}

}  // namespace TreeListInputTest

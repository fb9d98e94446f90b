// In-place editing of the tree-list control (the edit cycle, its editors,
// Tab between columns, commit and cancel with the parent's vetoes) and the
// fading tip.
#include "TiTreeListScene.h"

#include "lumdesignkit/controls/treelist/TreeListEdit.h"
#include "lumdesignkit/controls/treelist/TreeListPaint.h"
#include "lummfc/window/CPaintDC.h"

#include "platform/window/WinUser.h"

namespace TreeListEditTest {

namespace tls = ti_treelist_scene;
using ti_treelist_scene::Heard;
using ti_treelist_scene::Scene;
using ti_treelist_scene::TiTreeListTest;

// Fixture in which Make leaves item one selected at column 1, whose text is "1". Enter therefore
// opens that cell's edit box. The tip tests below reuse it.
class TreeListEdit : public TiTreeListTest {
protected:
    // Columns Name (edit box), Value (edit box), Kind (list "a|b|"),
    // Note (read-only); items one, two.
    void Make(DWORD style = TLC_HEADER)
    {
        scene = std::make_unique<Scene>(style, 460, 120);
        scene->AddColumns(list());
        list().InsertColumn(u"Kind", 0x00104144, 80);
        list().InsertColumn(u"Note", 0x00104144, 80);
        // The second argument is the kind of editor: 2 gives a list. The 0 for the next column
        // takes it out of the Tab walk, though BeginModify still opens a box there.
        list().SetColumnModify(2, 2);
        list().SetColumnModify(3, 0);
        // For a list column the default text supplies the entries, split at each bar.
        list().SetColumnDefaultText(2, u"a|b|");
        one = list().InsertItem(u"one");
        two = list().InsertItem(u"two");
        list().SetItemText(one, u"1", 1);
        // Deliberately not among the entries of "a|b|", so the list has to add it. Item two keeps
        // empty texts in these columns.
        list().SetItemText(one, u"zz", 2);
        list().SetItemText(one, u"note", 3);
        list().SetFocus();
        list().SelectItem(one, 1, TRUE);
        tls::Pump();
        // Drops what focusing and selecting reported, so Codes() starts with the test's own
        // actions.
        scene->heard.clear();
    }
    void TearDown() override
    {
        scene.reset();
        TiTreeListTest::TearDown();
    }
    CTreeListCtrl& list() { return scene->List(); }
    CString Text(CTreeListItem* item, int column) { return CString(list().GetItemText(item, column)); }
    // Gives an empty text both for an empty editor and for no editor at all, so an empty result
    // does not prove that one is open.
    CString EditorText(int column)
    {
        CString text;
        CWnd* editor = list().GetControl(list().GetEditItem(), column);
        if (editor)
            editor->GetWindowText(text);
        return text;
    }
    std::unique_ptr<Scene> scene;
    // Owned by the list; one dangles once a test deletes it.
    CTreeListItem* one = nullptr;
    CTreeListItem* two = nullptr;
};

TEST_F(TreeListEdit, EnterOpensTheEditorOfTheKind)
{
    Make();
    tls::Press(VK_RETURN);
    ASSERT_TRUE(list().GetState(TLS_MODIFY));
    EXPECT_EQ(list().GetEditItem(), one);
    EXPECT_EQ(list().GetEditColumn(), 1);
    // Opening an editor sends this single notification.
    EXPECT_EQ(scene->Codes(), "-459");
    auto* edit = dynamic_cast<CEdit*>(list().GetControl(one, 1));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsWindowVisible());
    // Starting at -1 makes sure the values really come from GetSel. The selection from 0 to 1
    // covers the whole text "1", so typing replaces it.
    int start = -1, end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1);
    // A cell narrower than its text's width gets the column's width.
    CRect rect;
    edit->GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 100);
    tls::Pump();
    tls::ExpectTreeListPicture("edit-open", scene->Owner());
    // Tab walks the editable columns in the display order, without wrap.
    tls::Press(VK_TAB);
    EXPECT_EQ(list().GetEditColumn(), 2);
    auto* combo = dynamic_cast<CComboBox*>(list().GetControl(one, 2));
    ASSERT_NE(combo, nullptr);
    // "a|b|" gives a, b and an empty entry; "zz" matches none, so it comes first.
    ASSERT_EQ(combo->GetCount(), 4);
    EXPECT_EQ(combo->GetLBText(0), CString(u"zz"));
    EXPECT_EQ(combo->GetLBText(1), CString(u"a"));
    EXPECT_EQ(combo->GetLBText(2), CString(u"b"));
    EXPECT_EQ(combo->GetLBText(3), CString(u""));
    // The added entry is the selected one, so the editor opens showing the cell's own text.
    EXPECT_EQ(combo->GetCurSel(), 0);
    tls::Pump();
    tls::ExpectTreeListPicture("edit-list", scene->Owner());
    tls::Press(VK_TAB);
    EXPECT_EQ(list().GetEditColumn(), 2) << "the read-only column is not editable, nothing after it";
    tls::Press(VK_TAB, MK_SHIFT);
    EXPECT_EQ(list().GetEditColumn(), 1);
    tls::Press(VK_TAB, MK_SHIFT);
    EXPECT_EQ(list().GetEditColumn(), 0);
    tls::Press(VK_TAB, MK_SHIFT);
    EXPECT_EQ(list().GetEditColumn(), 0) << "no wrap to the last column";
    // The read-only box opens through BeginModify on its column.
    EXPECT_TRUE(list().BeginModify(one, 3));
    auto* box = list().GetControl(one, 3);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsWindowVisible());
    tls::Pump();
    tls::ExpectTreeListPicture("edit-read-only", scene->Owner());
}

// A commit asks the parent before it writes a changed cell, and closes with an end notification
// whose column field is a result: 0 after a change, 1 when nothing was changed or the edit was
// cancelled.
TEST_F(TreeListEdit, CommitSendsItsNotificationsInOrder)
{
    Make();
    tls::Press(VK_RETURN);
    // The old text is fully selected on opening, so the cell becomes "42" and not "142".
    tls::Type(u"42");
    scene->heard.clear();
    tls::Press(VK_RETURN);
    // By the two entries checked below, -420 is the question about the cell and -422 the end of
    // the cycle.
    EXPECT_EQ(scene->Codes(), "-460 -420 -421 -422");
    EXPECT_EQ(scene->heard[1], (Heard{list().m_hWnd, TLN_CELL_CHANGING, one, 1}));
    EXPECT_EQ(scene->heard[3], (Heard{list().m_hWnd, TLN_END_MODIFY, one, 0}));
    EXPECT_EQ(Text(one, 1), CString(u"42"));
    EXPECT_FALSE(list().GetState(TLS_MODIFY));
    // Without a change only the end, with column 1.
    tls::Press(VK_RETURN);
    scene->heard.clear();
    // The editor still holds "42", equal to the cell, so neither of the two cell notifications is
    // sent.
    tls::Press(VK_RETURN);
    EXPECT_EQ(scene->Codes(), "-460 -422");
    EXPECT_EQ(scene->heard.back().column, 1);
}

TEST_F(TreeListEdit, RejectedCellKeepsTheEditorOpen)
{
    Make();
    // Only the question about the cell is refused; all else gets 0.
    scene->answer = [](const Heard& h) { return h.code == TLN_CELL_CHANGING ? LRESULT(-1) : LRESULT(0); };
    tls::Press(VK_RETURN);
    tls::Type(u"bad");
    tls::Press(VK_RETURN);
    // The veto leaves the cycle running with the typed text in the box, so the user can correct it
    // instead of losing it.
    EXPECT_TRUE(list().GetState(TLS_MODIFY));
    EXPECT_EQ(EditorText(1), CString(u"bad"));
    EXPECT_TRUE(list().GetControl(one, 1)->IsWindowVisible());
    // Esc restores every text and ends with column 1.
    scene->answer = nullptr;
    scene->heard.clear();
    tls::Press(VK_ESCAPE);
    EXPECT_FALSE(list().GetState(TLS_MODIFY));
    EXPECT_EQ(Text(one, 1), CString(u"1"));
    // The same codes as a commit without changes: the parent cannot tell the two apart by them.
    EXPECT_EQ(scene->Codes(), "-460 -422");
    EXPECT_EQ(scene->heard.back().column, 1);
    // A list's choice is put back by Esc as well.
    list().BeginModify(one, 2);
    auto* combo = dynamic_cast<CComboBox*>(list().GetControl(one, 2));
    ASSERT_NE(combo, nullptr);
    // Index 1 is "a", because the cell's own "zz" was put in front at index 0.
    combo->SetCurSel(1);
    tls::Press(VK_ESCAPE);
    EXPECT_EQ(Text(one, 2), CString(u"zz"));
}

TEST_F(TreeListEdit, ReadOnlyFocusAndClicks)
{
    Make(TLC_HEADER | TLC_READ_ONLY);
    tls::Press(VK_RETURN);
    EXPECT_FALSE(list().GetState(TLS_MODIFY));
    // Sets the styles without the read-only one, after which the same key opens the editor.
    list().SetStyle(TLC_HEADER);
    tls::Press(VK_RETURN);
    ASSERT_TRUE(list().GetState(TLS_MODIFY));
    tls::Type(u"7");
    // A click on another item inside the control commits.
    tls::ClickAt(list().m_hWnd, scene->CellPoint(list(), two, 1));
    EXPECT_FALSE(list().GetState(TLS_MODIFY));
    EXPECT_EQ(Text(one, 1), CString(u"7"));
    // Focus moving to another window of the application cancels.
    tls::Press(VK_RETURN);
    // The click above also moved the selection to item two, so this editor stands on its second
    // column, whose text is empty.
    ASSERT_TRUE(list().GetState(TLS_MODIFY));
    tls::Type(u"9");
    scene->OwnerWnd().SetFocus();
    tls::Pump();
    EXPECT_FALSE(list().GetState(TLS_MODIFY));
    // Still empty: the typed "9" was thrown away, whereas the click inside the control kept the
    // "7".
    EXPECT_EQ(Text(two, 1), CString(u""));
    EXPECT_FALSE(list().GetState(TLS_FOCUS));
}

TEST_F(TreeListEdit, NarrowCellsAndClicksOnTheEmptyArea)
{
    Make();
    // Column 0's text part is narrower than the column's minimum: the box
    // takes the column's width.
    list().SetColumnWidth(0, 120, 119, 0);
    list().SetStyle(TLC_HEADER | TLC_IMAGES);
    list().SetItemState(one, TLIS_SHOW_IMAGE, 0);
    ASSERT_TRUE(list().BeginModify(one, 0));
    CRect rect;
    list().GetControl(one, 0)->GetWindowRect(&rect);
    // With a column of 120 and a minimum of 119, a text part of 118 or less already falls back to
    // the full 120.
    EXPECT_EQ(rect.Width(), 120);
    tls::Type(u"uno");
    scene->heard.clear();
    // A click beside the columns commits the cycle, then clears the selection.
    tls::ClickAt(list().m_hWnd, CPoint(440, 50));
    // The four codes of a commit come first, while the item is still selected; the last two report
    // the selection, which ends on no item.
    EXPECT_EQ(scene->Codes(), "-460 -420 -421 -422 -450 -451");
    EXPECT_EQ(scene->heard.back().item, nullptr);
    EXPECT_EQ(CString(list().GetItemText(one, 0)), CString(u"uno"));
}

// Deleting the item in mid-edit ends the cycle without committing the typed "x" and without an end
// notification.
TEST_F(TreeListEdit, DeletingTheEditItemEndsTheCycle)
{
    Make();
    tls::Press(VK_RETURN);
    tls::Type(u"x");
    scene->heard.clear();
    list().DeleteItem(one);
    EXPECT_FALSE(list().GetState(TLS_MODIFY));
    EXPECT_EQ(list().GetEditItem(), nullptr);
    // Any other notification would hand the parent a pointer to an item that no longer exists.
    for (const Heard& h : scene->heard)
        EXPECT_TRUE(h.code == TLN_SEL_CHANGING) << h.code << " sent about a freed item";
    // Asked through item two, since one may not be used any more.
    EXPECT_FALSE(list().GetControl(two, 1));
    tls::Press(VK_RETURN);  // nothing selected: nothing opens
    EXPECT_FALSE(list().GetState(TLS_MODIFY));
}

class TreeListTip : public TreeListEdit {};

TEST_F(TreeListTip, ShownForTextsThatDoNotFitAndFaded)
{
    Make();
    // One text too wide for its cell and one that fits, both in the same row, so only the width
    // decides whether the tip appears.
    list().SetItemText(two, u"a text much wider than its cell", 1);
    list().SetItemText(two, u"ok", 3);
    CTreeListTipCtrl& tip = *list().GetTipCtrl();
    tls::MoveTo(list().m_hWnd, scene->CellPoint(list(), two, 3));
    EXPECT_FALSE(tip.IsWindowVisible());
    tls::MoveTo(list().m_hWnd, scene->CellPoint(list(), two, 1));
    ASSERT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(tip.GetText(), CString(u"a text much wider than its cell"));
    CRect cell;
    list().GetItemRect(two, 1, &cell, TRUE);
    list().ClientToScreen(&cell);
    EXPECT_EQ(tip.GetTipRect().left, cell.left - 1);
    EXPECT_EQ(tip.GetTipRect().top, cell.top - 1);
    // Comes to one pixel less than GetStringWidth: 180 gives a tip 179 wide.
    EXPECT_EQ(tip.GetTipRect().Width(), list().GetStringWidth(u"a text much wider than its cell") - 6 + 5);
    BYTE alpha = 255;
    DWORD flags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(tip.m_hWnd, nullptr, &alpha, &flags));
    // The window counts as visible at once but starts fully transparent; the fade then adds 10
    // every 20 ms.
    EXPECT_EQ(alpha, 0);
    for (int tick = 1; tick <= 3; ++tick) {
        plat::headless::AdvanceClock(20);
        tls::Pump();
        ::GetLayeredWindowAttributes(tip.m_hWnd, nullptr, &alpha, &flags);
        EXPECT_EQ(alpha, 10 * tick);
    }
    // Thirty more steps from 30 would reach 330. The value has to stop at 255, since a byte would
    // wrap to 74.
    for (int tick = 0; tick < 30; ++tick) {
        plat::headless::AdvanceClock(20);
        tls::Pump();
    }
    ::GetLayeredWindowAttributes(tip.m_hWnd, nullptr, &alpha, &flags);
    EXPECT_EQ(alpha, 255);
    tls::ExpectTreeListPicture("tip", scene->Owner(), {tip.m_hWnd});
    // The wheel hides it: fading out by 10 every 8 ms.
    list().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    tls::Pump();
    // The first fade-out tick may need more than one step of 8 ms, so this waits for up to three
    // and stops at the first change, which must be exactly 10 less.
    for (int step = 0; step < 3 && alpha == 255; ++step) {
        plat::headless::AdvanceClock(8);
        tls::Pump();
        ::GetLayeredWindowAttributes(tip.m_hWnd, nullptr, &alpha, &flags);
    }
    EXPECT_EQ(alpha, 245) << "the first fade-out tick";
    // From 245, another 25 ticks reach 0; sixty leave room to spare before the window must be
    // hidden.
    for (int tick = 0; tick < 60; ++tick) {
        plat::headless::AdvanceClock(8);
        tls::Pump();
    }
    EXPECT_FALSE(tip.IsWindowVisible());
    // Not again for the same cell until another was visited.
    const CPoint nudged = scene->CellPoint(list(), two, 1);
    tls::MoveTo(list().m_hWnd, CPoint(nudged.x + 3, nudged.y));
    EXPECT_FALSE(tip.IsWindowVisible());
    // Visiting the neighbouring column of the same row is enough for the tip to appear again.
    tls::MoveTo(list().m_hWnd, scene->CellPoint(list(), two, 0));
    tls::MoveTo(list().m_hWnd, scene->CellPoint(list(), two, 1));
    EXPECT_TRUE(tip.IsWindowVisible());
}

TEST_F(TreeListTip, WideningByAlignmentAndThePlainRoad)
{
    SetTreeListLayeredAvailable(false);
    Make();
    CTreeListTipCtrl& tip = *list().GetTipCtrl();
    EXPECT_FALSE(tip.IsLayered());
    const CString text(u"wide text in a narrow cell");
    // Measures on the tip's own window but with the list's font, and selects the old font back
    // before the device context goes.
    CClientDC dc(&tip);
    CFont* old = dc.SelectObject(list().GetFont());
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    const CRect cell(10, 10, 60, 28);
    CRect screen = cell;
    // Show takes the cell in the list's client coordinates, while GetTipRect answers in screen
    // coordinates, so the expected values are converted.
    list().ClientToScreen(&screen);
    ASSERT_TRUE(tip.Show(cell, text, DT_RIGHT));
    // Right-aligned text widens the tip to the left only. For a text 150 wide and a cell ending at
    // 60, the left edge is 60 - 150 - 6 = -96 and the right edge stays.
    EXPECT_EQ(tip.GetTipRect(), CRect(screen.right - width - 6, screen.top - 1, screen.right, screen.bottom));
    const CRect other(10, 30, 60, 48);
    CRect otherScreen = other;
    list().ClientToScreen(&otherScreen);
    ASSERT_TRUE(tip.Show(other, text, DT_CENTER));
    // Centred text widens both sides by half the excess. A text 150 wide over this cell of 50
    // gives c = 50, so in client terms the tip runs from -44 to 112.
    const int c = (width - other.Width()) / 2;
    EXPECT_EQ(tip.GetTipRect(), CRect(otherScreen.left - 1 - c - 3, otherScreen.top - 1, otherScreen.right + c + 2,
                                      otherScreen.bottom));
    // Fits with 5 pixels to spare: not shown.
    EXPECT_FALSE(tip.Show(CRect(0, 0, width + 5, 18), text, 0));
    // One pixel less than the cell above, and the tip appears, although the bare text would still
    // fit.
    ASSERT_TRUE(tip.Show(CRect(0, 0, width + 4, 18), text, 0));
    EXPECT_TRUE(tip.IsWindowVisible());
    // No clock step follows, so the tip has to be gone when Hide returns.
    tip.Hide();
    EXPECT_FALSE(tip.IsWindowVisible()) << "without layered windows the tip goes at once";
}

}  // namespace TreeListEditTest

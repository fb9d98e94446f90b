// The CWnd wrappers of the tree, list, tab and tooltip controls: their
// members reach the controls, a notification comes back reflected to the
// tree's own map, and a window that enables tool tips shows the text its
// TTN_NEEDTEXT answer gives for the tool its OnToolHitTest names, and is
// forgotten when it goes, tips on or not.
#include "ControlHarness.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CTabCtrl.h"
#include "lummfc/controls/CToolTipCtrl.h"
#include "lummfc/controls/CTreeCtrl.h"

#include "controls/ToolTips_p.h"

#include <string>

namespace common_control_wrappers_test {

using control_harness::ControlTest;
using control_harness::Pump;

// A tree that hears its own TVN_SELCHANGED back from its parent.
class HearingTree : public CTreeCtrl {
public:
    // Counts the reflected notifications, so a test can tell one selection change from none or
    // two.
    int selections = 0;
    HTREEITEM lastSelected = nullptr;

protected:
    // The parent gets the notification first; reflection brings it back to the tree that caused
    // it. The header is the first part of the larger tree structure, which makes the cast valid
    // for this code.
    void OnSelChanged(NMHDR* header, LRESULT* result)
    {
        ++selections;
        lastSelected = reinterpret_cast<NMTREEVIEWW*>(header)->itemNew.hItem;
        *result = 0;
    }
    LUM_DECLARE_MESSAGE_MAP()
};

// Names CTreeCtrl as the base, so messages without an entry here go on to its map.
LUM_BEGIN_MESSAGE_MAP(HearingTree, CTreeCtrl)
LUM_ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
LUM_END_MESSAGE_MAP()

// A framework window with one tool: the left half of its client area.
class ToolWindow : public CWnd {
public:
    // The tool ids whose text was asked for, in order, so a test can check that the question came
    // once and for the right tool.
    std::vector<UINT_PTR> askedFor;

    // The framework calls this to learn what lies under the pointer: -1 for nothing, else the
    // tool's id with its details filled in. A point at x = 99 hits tool 42, one at x = 100 hits
    // none.
    INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const override
    {
        if (point.x >= 100)
            return -1;
        pTI->hwnd = m_hWnd;
        pTI->uId = 42;
        pTI->rect = RECT{0, 0, 100, 100};
        // Gives no text yet but has the tip ask for it when needed, which is what brings
        // TTN_NEEDTEXTW to OnNotify below.
        pTI->lpszText = LPSTR_TEXTCALLBACKW;
        return 42;
    }

protected:
    // Answers the tip's question and ends the handling there with TRUE. Other notifications must
    // reach CWnd, which does the usual routing.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == TTN_NEEDTEXTW) {
            askedFor.push_back(header->idFrom);
            auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
            const std::u16string text = u"Runs the form";
            std::copy(text.begin(), text.end(), info->szText);
            *pResult = 0;
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

class CommonControlWrappers : public ControlTest {};

TEST_F(CommonControlWrappers, TreeMembersAndAReflectedNotification)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, u"parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    HearingTree tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_CHECKBOXES, CRect(0, 0, 200, 150), &parent, 7));
    HTREEITEM root = tree.InsertItem(u"root");
    // The two numbers are the normal and the selected image, read back apart further down to show
    // they were not swapped.
    HTREEITEM child = tree.InsertItem(u"child", 1, 2, root);
    EXPECT_EQ(tree.GetCount(), 2u);
    EXPECT_EQ(tree.GetChildItem(root), child);
    EXPECT_EQ(tree.GetParentItem(child), root);
    EXPECT_TRUE(tree.ItemHasChildren(root));
    EXPECT_EQ(tree.GetItemText(child), CString(u"child"));
    int image = 0, selected = 0;
    ASSERT_TRUE(tree.GetItemImage(child, image, selected));
    EXPECT_EQ(image, 1);
    EXPECT_EQ(selected, 2);
    EXPECT_TRUE(tree.SetItemData(child, 99));
    EXPECT_EQ(tree.GetItemData(child), 99u);
    EXPECT_FALSE(tree.GetCheck(child));
    tree.SetCheck(child);
    EXPECT_TRUE(tree.GetCheck(child));
    tree.SetItemState(root, TVIS_BOLD, TVIS_BOLD);
    EXPECT_EQ(tree.GetItemState(root, TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));

    EXPECT_TRUE(tree.SelectItem(child));
    EXPECT_EQ(tree.GetSelectedItem(), child);
    // Exactly one: inserting, checking and setting states above must not have counted as a
    // selection.
    EXPECT_EQ(tree.selections, 1);
    EXPECT_EQ(tree.lastSelected, child);
    CRect rect;
    EXPECT_TRUE(tree.GetItemRect(child, &rect, TRUE));
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(rect.CenterPoint(), &flags), child);
    // The point is the middle of the label's own rectangle, so the flag is the label's and no
    // other bit is set.
    EXPECT_EQ(flags, static_cast<UINT>(TVHT_ONITEMLABEL));
    // The label edit's window comes as a CEdit while the edit runs.
    tree.ModifyStyle(0, TVS_EDITLABELS);
    CEdit* edit = tree.EditLabel(child);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(tree.GetEditControl(), edit);
    // From 0 to -1 selects all the text. The answer gives real positions, and "child" has 5
    // letters, so the end is 5.
    edit->SetSel(0, -1);
    int start = -1, end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    // TRUE ends the edit by cancelling it. The CEdit pointer is not used after this, as the edit
    // it stood for is gone.
    EXPECT_TRUE(tree.EndEditLabelNow(TRUE));
    EXPECT_EQ(tree.GetEditControl(), nullptr);
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
    // Windows are destroyed by hand, child before parent, while their C++ objects are still alive.
    tree.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(CommonControlWrappers, ListAndTabMembers)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, u"parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 200, 150), &parent, 8));
    // The check boxes have to be switched on before SetCheck and GetCheck below can mean anything.
    list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_EQ(list.InsertColumn(0, u"Name", LVCFMT_LEFT, 80), 0);
    EXPECT_EQ(list.InsertColumn(1, u"Kind", LVCFMT_LEFT, 60), 1);
    EXPECT_EQ(list.InsertItem(0, u"alpha"), 0);
    EXPECT_EQ(list.InsertItem(1, u"beta"), 1);
    // The arguments are row, then column: row 1, second column.
    EXPECT_TRUE(list.SetItemText(1, 1, u"form"));
    EXPECT_EQ(list.GetItemText(1, 1), CString(u"form"));
    list.SetCheck(1);
    EXPECT_TRUE(list.GetCheck(1));
    EXPECT_FALSE(list.GetCheck(0));
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    std::vector<int> selected;
    // GetNextSelectedItem returns the row at pos and moves pos on; it becomes null after the last
    // one, which ends the loop.
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;)
        selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ(selected, (std::vector<int>{0, 1}));
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->GetItemCount(), 2);
    // Asking again must give the same wrapper object, not a new one for the same header.
    EXPECT_EQ(list.GetHeaderCtrl(), header);
    EXPECT_TRUE(list.SetColumnWidth(1, 90));
    EXPECT_EQ(list.GetColumnWidth(1), 90);

    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 150, 300, 200), &parent, 9));
    tabs.InsertItem(0, u"One");
    tabs.InsertItem(1, u"Two");
    tabs.SetPadding(CSize(10, 4));
    // Answers the tab selected before. It is 0 because the first tab put in becomes the selected
    // one.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(tabs.GetItemCount(), 2);
    list.DestroyWindow();
    tabs.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(CommonControlWrappers, EnabledToolTipsAskForTheText)
{
    ToolWindow window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, u"tools", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    window.EnableToolTips(TRUE);
    // Inside the window and left of x = 100, so the hit test names tool 42.
    plat::headless::MouseMove(20, 20);
    Pump();
    // A tip waits before it shows. Two seconds of virtual time carry it past that wait, and the
    // pump lets the timer run.
    plat::headless::AdvanceClock(2000);
    Pump();
    ASSERT_EQ(window.askedFor, (std::vector<UINT_PTR>{42}));
    HWND tip = FindWindowW(TOOLTIPS_CLASSW, nullptr);
    ASSERT_TRUE(tip);
    EXPECT_TRUE(IsWindowVisible(tip));
    char16_t text[64] = {};
    GetWindowTextW(tip, text, 64);
    EXPECT_EQ(std::u16string(text), u"Runs the form");
    // Off the tool, the tip goes.
    plat::headless::MouseMove(150, 20);
    // x = 150 is in the half without a tool, so the hit test answers -1 and the tip has to hide.
    Pump();
    EXPECT_FALSE(IsWindowVisible(tip));
    window.EnableToolTips(FALSE);
    window.DestroyWindow();
}

TEST_F(CommonControlWrappers, DestroyedWindowsLeaveNoTipsBehind)
{
    // A top-level window with its tip made, and a child of another window,
    // each destroyed with its tips still on and no mouse message after.
    ToolWindow top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, u"tools", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    top.EnableToolTips(TRUE);
    // The move alone is enough to have the tip window made, as the next check shows; the clock is
    // not advanced here.
    plat::headless::MouseMove(20, 20);
    Pump();
    ASSERT_TRUE(FindWindowW(TOOLTIPS_CLASSW, nullptr));
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, u"parent", WS_OVERLAPPED, 300, 0, 200, 100, nullptr, nullptr));
    ToolWindow child;
    // The child is held by a raw window handle and is never destroyed by name, so its end comes
    // through its parent.
    ASSERT_TRUE(child.CreateEx(0, nullptr, u"child", WS_CHILD | WS_VISIBLE, 0, 0, 100, 50, parent.m_hWnd, nullptr));
    child.EnableToolTips(TRUE);
    // Checked before the destruction so that the zero afterwards shows entries being dropped and
    // not a count that was empty all along.
    EXPECT_GE(LumToolTipWindowsKept(), 3u);
    top.DestroyWindow();
    // Takes the child down too. The count must be zero straight away, with no pump or mouse
    // message in between to help it.
    parent.DestroyWindow();
    EXPECT_EQ(LumToolTipWindowsKept(), 0u);
    // A window made after still gets its tip.
    ToolWindow next;
    ASSERT_TRUE(next.CreateEx(0, nullptr, u"next", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    next.EnableToolTips(TRUE);
    // The pointer was last put at 20, 20, so one pixel further on is a new position, still over
    // the tool.
    plat::headless::MouseMove(21, 20);
    Pump();
    plat::headless::AdvanceClock(2000);
    Pump();
    EXPECT_EQ(next.askedFor, (std::vector<UINT_PTR>{42}));
    next.DestroyWindow();
    // The tips were left on here as well, so the count has to return to zero a second time, after
    // the records were emptied and filled again.
    EXPECT_EQ(LumToolTipWindowsKept(), 0u);
}

} // namespace common_control_wrappers_test

// The task panel as the component toolbox and the style pane use it: a
// group of link items with one selected, found by id; a click selects an
// item alone and tells the owner, a double click tells it with the item
// focused; a click on a caption folds the group (unless the owner keeps
// it); control items hold their window under the caption at the panel's
// width and hide it with their group.
#include "lumuikit/docking/CXTPTaskPanel.h"

#include "lumuikit/KitMessages.h"
#include "lummfc/ole/COleDropTarget.h"
#include "lummfc/window/AfxWin.h"
#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace TaskPanelTest_ns {

// Drives a real task panel with scripted mouse input and checks what it selects, lays out, paints,
// drags and reports. The fixture puts the panel in an owner window that records each task-panel
// notice as a code and id, and that can refuse to let a group fold. Input is only queued by the
// headless calls, so a test pumps messages before it looks at the result. The drag tests add a
// second window with a drop target, which collects the ids dropped on it.
class OwnerWnd : public CWnd {
public:
    LRESULT OnTaskPanelNotify(WPARAM wParam, LPARAM lParam)
    {
        auto* item = reinterpret_cast<CXTPTaskPanelItem*>(lParam);
        heard.emplace_back(static_cast<int>(wParam), item ? item->GetID() : 0);
        return static_cast<int>(wParam) == XTP_TPN_GROUPEXPANDING ? keepGroups : 0;
    }
    std::vector<std::pair<int, UINT>> heard;
    LRESULT keepGroups = 0;
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(OwnerWnd, CWnd)
    LUM_ON_MESSAGE(XTPWM_TASKPANEL_NOTIFY, OnTaskPanelNotify)
LUM_END_MESSAGE_MAP()

class TaskPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, u"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 500),
                                   nullptr, 0));
        ASSERT_TRUE(panel.Create(WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 200, 400), &owner, 111));
        panel.SetOwner(&owner);
        panel.SetTheme(17);
        panel.SetBehaviour(2);
        panel.SetHotTrackStyle(3);
        panel.SetSelectItemOnFocus(TRUE);
        panel.SetSingleSelection(TRUE);
        panel.AllowDrag(TRUE);
        group = panel.AddGroup(5001);
        group->SetCaption(u"Basic");
        group->AddLinkItem(21000, 0)->SetCaption(u"Select");
        // The ids leave a gap after 21002, which gives the lookup of 21003 something to miss.
        for (UINT id : {21001u, 21002u, 21006u})
            group->AddLinkItem(id, 0)->SetCaption(u"Component");
        // Selecting from code tells the owner nothing: the click test later expects its own click
        // as the only entry heard.
        group->SetSelectedItem(group->FindItem(21000));
    }
    void TearDown() override
    {
        // The child goes before its owner, and the queue is drained before the headless state is
        // reset.
        panel.DestroyWindow();
        owner.DestroyWindow();
        Pump();
        CWnd::DeleteTempMap();
        plat::headless::ResetServices();
        plat::headless::Reset();
    }
    void Pump()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // Item and caption rectangles are in the panel's client coordinates, while the scripted mouse
    // takes screen coordinates. The point is the middle of the rectangle, so a caption 200 wide is
    // hit at x = 100 in the panel.
    CPoint ScreenOf(CRect rc)
    {
        CPoint p = rc.CenterPoint();
        ::ClientToScreen(panel.GetSafeHwnd(), &p);
        return p;
    }
    OwnerWnd owner;
    CXTPTaskPanel panel;
    // Made by the panel. Once RemoveAllGroups has run, a test must not use this pointer any more.
    CXTPTaskPanelGroup* group = nullptr;
};

TEST_F(TaskPanel, AClickSelectsOneItemAndADoubleClickTellsTheOwner)
{
    EXPECT_TRUE(group->FindItem(21000)->IsItemSelected());
    EXPECT_EQ(group->FindItem(21006), panel.FindItem(21006));
    EXPECT_EQ(nullptr, panel.FindItem(21003)) << "ids of skipped records are not reused";

    const CPoint third = ScreenOf(panel.GetItemRect(group->FindItem(21002)));
    plat::headless::Click(third.x, third.y);
    Pump();
    EXPECT_TRUE(group->FindItem(21002)->IsItemSelected());
    EXPECT_FALSE(group->FindItem(21000)->IsItemSelected()) << "single selection";
    EXPECT_EQ(group->FindItem(21002), group->GetSelectedItem());
    EXPECT_EQ((std::vector<std::pair<int, UINT>>{{XTP_TPN_CLICK, 21002}}), owner.heard);

    owner.heard.clear();
    // Moves past the double-click time, so the two clicks below pair with each other and not with
    // the earlier one.
    plat::headless::AdvanceClock(1000);
    const CPoint last = ScreenOf(panel.GetItemRect(group->FindItem(21006)));
    plat::headless::Click(last.x, last.y);
    plat::headless::Click(last.x, last.y);
    Pump();
    // The second press arrives as a double click in place of another click, so two presses give
    // two notices, not three.
    EXPECT_EQ((std::vector<std::pair<int, UINT>>{{XTP_TPN_CLICK, 21006}, {XTP_TPN_DBLCLICK, 21006}}), owner.heard);
    EXPECT_EQ(group->FindItem(21006), panel.GetFocusedItem());

    // Rebuilt from nothing, as the toolbox does: the focus does not name
    // a removed item.
    panel.RemoveAllGroups();
    EXPECT_EQ(0, panel.GetGroupCount());
    EXPECT_EQ(nullptr, panel.GetFocusedItem());
}

TEST_F(TaskPanel, ACaptionClickFoldsTheGroupUnlessTheOwnerKeepsIt)
{
    const CRect caption = panel.GetCaptionRect(group);
    EXPECT_EQ(CRect(0, 0, 200, CXTPTaskPanelPaintManager::kCaptionHeight), caption);
    const CPoint at = ScreenOf(caption);
    // A nonzero answer to XTP_TPN_GROUPEXPANDING refuses the fold.
    owner.keepGroups = 1;
    plat::headless::Click(at.x, at.y);
    Pump();
    EXPECT_TRUE(group->IsExpanded());
    owner.keepGroups = 0;
    // The refused attempt was heard as well; without this the list below would start with its
    // notice.
    owner.heard.clear();
    // Both clicks hit the same point, so without the wait they could count as a double click.
    plat::headless::AdvanceClock(1000);
    plat::headless::Click(at.x, at.y);
    Pump();
    EXPECT_FALSE(group->IsExpanded());
    EXPECT_EQ((std::vector<std::pair<int, UINT>>{{XTP_TPN_GROUPEXPANDING, 5001}, {XTP_TPN_GROUPEXPANDED, 5001}}),
              owner.heard);
    EXPECT_TRUE(panel.GetItemRect(group->FindItem(21000)).IsRectEmpty()) << "a folded group shows no items";
}

TEST_F(TaskPanel, ControlItemsHoldTheirWindowUnderTheCaption)
{
    // The fixture's group would otherwise take the top of the panel and push the expected
    // rectangles down.
    panel.RemoveAllGroups();
    panel.SetMargins(3, 3, 3, 3, 3);
    panel.GetPaintManager()->m_rcGroupInnerMargins = CRect(0, 0, 0, 0);
    CWnd pages[2];
    CXTPTaskPanelGroup* groups[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The pages are 80 and 100 high and 190 wide. The panel keeps the heights but sets the
        // width to 194, its own 200 less a margin of 3 on each side.
        ASSERT_TRUE(pages[i].CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 190, 80 + 20 * i),
                                      &panel, 1740 + i));
        groups[i] = panel.AddGroup(103 + i);
        CXTPTaskPanelGroupItem* item = groups[i]->AddControlItem(pages[i].GetSafeHwnd());
        item->AllowDrag(FALSE);
        item->AllowDrop(FALSE);
    }
    // Gives a page's rectangle in panel coordinates by converting its two corners, as a CRect is
    // laid out like two points.
    auto place = [&](CWnd& page) {
        CRect rc;
        page.GetWindowRect(&rc);
        ::ScreenToClient(panel.GetSafeHwnd(), reinterpret_cast<POINT*>(&rc.left));
        ::ScreenToClient(panel.GetSafeHwnd(), reinterpret_cast<POINT*>(&rc.right));
        return rc;
    };
    const int caption = CXTPTaskPanelPaintManager::kCaptionHeight;
    EXPECT_EQ(CRect(3, 3 + caption, 197, 3 + caption + 80), place(pages[0]));
    // The first page ends at 83 + caption. A gap of 3 and the second caption put this page's top
    // at 86 + 2 * caption, and its 100 pixels end at 186 + 2 * caption.
    EXPECT_EQ(CRect(3, 3 + caption + 80 + 3 + caption, 197, 3 + 2 * caption + 83 + 100), place(pages[1]));

    panel.SetLockRedraw(TRUE);
    groups[0]->SetExpanded(FALSE);
    EXPECT_TRUE(pages[0].IsWindowVisible()) << "nothing moves while locked";
    // Unlocking applies the layout that the lock held back.
    panel.SetLockRedraw(FALSE);
    EXPECT_FALSE(pages[0].IsWindowVisible());
    // A folded group keeps only its caption, so the second page rises by the 80 pixels of the
    // first, from 86 + 2 * caption to 6 + 2 * caption.
    EXPECT_EQ(3 + caption + 3 + caption, place(pages[1]).top) << "the next group moves up";
    groups[1]->SetVisible(FALSE);
    EXPECT_FALSE(pages[1].IsWindowVisible());
    // Done while the pages still exist, since the control items refer to their windows.
    panel.RemoveAllGroups();
}

TEST_F(TaskPanel, TheSelectedAndTheHotItemsInThePalette)
{
    const CRect selected = panel.GetItemRect(group->FindItem(21000));
    const CRect other = panel.GetItemRect(group->FindItem(21001));
    const CPoint hover = ScreenOf(other);
    plat::headless::MouseMove(hover.x, hover.y);
    // The move has to be handled before the window is painted, or the item would not yet be drawn
    // hot.
    Pump();
    ::UpdateWindow(panel.GetSafeHwnd());
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(panel.GetSafeHwnd(), &image));
    // The image stores blue, green, red and alpha, while a COLORREF has red in its low byte: the
    // bytes 63, 176, 251 become RGB(251, 176, 63). The point must lie inside the image.
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
        return static_cast<COLORREF>(p[2] | (p[1] << 8) | (p[0] << 16));
    };
    // Three pixels in from the right and top the probe meets the fill; the next one, on the left
    // edge itself, meets the frame.
    EXPECT_EQ(RGB(60, 70, 72), pixel(selected.right - 3, selected.top + 3)) << "selected fill";
    EXPECT_EQ(RGB(251, 176, 63), pixel(selected.left, selected.top + 3)) << "selected frame";
    EXPECT_EQ(RGB(35, 31, 32), pixel(other.right - 3, other.top + 3)) << "hot fill";
    EXPECT_EQ(RGB(255, 126, 0), pixel(other.left, other.top + 3)) << "hot frame";
    EXPECT_EQ(RGB(206, 206, 206), pixel(100, 3)) << "the caption";
}

// Takes the items dropped on it: their ids from the panel's record.
class ItemTarget : public COleDropTarget {
public:
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, CPoint) override
    {
        std::string record;
        // The size is checked before the copy, so a record that is not exactly one id is refused
        // and dropped stays as it was.
        if (!data->GetProcessRecord(CXTPTaskPanel::GetItemClipboardFormat(), &record) || record.size() != sizeof(UINT))
            return FALSE;
        UINT id = 0;
        std::memcpy(&id, record.data(), sizeof(id));
        dropped.push_back(id);
        return TRUE;
    }
    std::vector<UINT> dropped;
};

TEST_F(TaskPanel, AnItemPulledStartsADragCarryingItsId)
{
    CWnd surface;
    // Starts at x = 400, right of the owner's 300 pixels, so the point (450, 50) is over this
    // window and not over the panel.
    ASSERT_TRUE(surface.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP | WS_VISIBLE, 400, 0, 200, 200, nullptr,
                                 nullptr));
    ItemTarget target;
    ASSERT_TRUE(target.Register(&surface));
    const CPoint from = ScreenOf(panel.GetItemRect(group->FindItem(21002)));
    auto pull = [&] {
        plat::headless::MouseMove(from.x, from.y);
        plat::headless::MouseDown(from.x, from.y);
        Pump();
        // The drag runs its own message loop inside the Pump below, which does not return before
        // the drop. The move and the release are therefore scripted beforehand, to run one after
        // the other when that loop waits for input.
        plat::headless::ScriptWhenBlocked([] { plat::headless::MouseMove(450, 50); });
        plat::headless::ScriptWhenBlocked([] { plat::headless::MouseUp(450, 50); });
        // Ten pixels are enough to turn the press into a drag.
        plat::headless::MouseMove(from.x + 10, from.y);
        Pump();
        plat::headless::AdvanceClock(1000);
    };
    pull();
    EXPECT_EQ(std::vector<UINT>{21002}, target.dropped);

    // An item that may not be dragged, or a panel that drags nothing,
    // starts none.
    group->FindItem(21002)->AllowDrag(FALSE);
    plat::headless::MouseMove(from.x, from.y);
    plat::headless::MouseDown(from.x, from.y);
    Pump();
    plat::headless::MouseMove(from.x + 10, from.y);
    plat::headless::MouseUp(from.x + 10, from.y);
    Pump();
    // The list is not cleared after the first pull, so a single entry means this one dropped
    // nothing.
    EXPECT_EQ(std::vector<UINT>{21002}, target.dropped);
    target.Revoke();
    surface.DestroyWindow();
}

// A quick hand: the pointer is off the panel before the panel sees a move
// (or before it has even taken the press), and the drop follows the press
// all the same. A press let go where it went down drops nothing.
TEST_F(TaskPanel, AQuickPullDropsAsASlowOneDoes)
{
    CWnd surface;
    ASSERT_TRUE(surface.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP | WS_VISIBLE, 400, 0, 200, 200, nullptr,
                                 nullptr));
    ItemTarget target;
    ASSERT_TRUE(target.Register(&surface));
    const CPoint from = ScreenOf(panel.GetItemRect(group->FindItem(21002)));
    const struct {
        const char* what;
        // When false, press, move and release are all queued before one Pump. When true, the press
        // is handled alone and the release waits until the drag loop blocks.
        bool pressTakenFirst;
        CPoint to;
        std::vector<UINT> dropped;
    } rows[] = {
        {"all queued before the press is taken", false, {450, 50}, {21002}},
        {"the first move already over the surface", true, {450, 50}, {21002}},
        {"let go where it went down", false, from, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one target, so each starts with an empty list.
        target.dropped.clear();
        plat::headless::MouseMove(from.x, from.y);
        Pump();
        plat::headless::MouseDown(from.x, from.y);
        if (row.pressTakenFirst) {
            Pump();
            plat::headless::ScriptWhenBlocked([&] { plat::headless::MouseUp(row.to.x, row.to.y); });
        }
        plat::headless::MouseMove(row.to.x, row.to.y);
        if (!row.pressTakenFirst)
            plat::headless::MouseUp(row.to.x, row.to.y);
        Pump();
        // Each row presses at the same point; the wait keeps the next press from counting as a
        // double click.
        plat::headless::AdvanceClock(1000);
        Pump();
        EXPECT_EQ(row.dropped, target.dropped);
        EXPECT_EQ(nullptr, ::GetCapture()) << "the mouse is given back";
    }
    // The target is withdrawn while the window it is registered on still exists.
    target.Revoke();
    surface.DestroyWindow();
}

}  // namespace TaskPanelTest_ns

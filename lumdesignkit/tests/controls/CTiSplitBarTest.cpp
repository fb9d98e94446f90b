// The split bars on the headless back end, dragged with injected mouse
// input: the message a drop posts (distance and direction, both
// orientations), the clamp at the limits, the panes the bars place, the
// margins ResetPanesPos keeps, the multi bar's 32 slots a side, the
// colours and the cursors.
#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"
#include "lumdesignkit/controls/splitbar/CTiSplitBarMulti.h"

#include "lummfc/window/CPaintDC.h"
#include "lumuikit/resources/KitResources.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include "tests/TiHostWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CTiSplitBarTest {

using Host = TiHostWindow;

// Creates a host window with two panes, puts a split bar between them and drags it with injected
// mouse input. Drag presses, moves and releases, pumping after each step so that the bar has
// handled it before the next. The drop reaches the host as a message, which it records in
// received, while PlaceIn reads where the bar and panes ended up. Tests that drag more than once
// clear received in between, because they expect exactly one message per drop.
void Pump()
{
    TiPumpMessages();
}

// GetWindowRect answers in screen coordinates, so the result is converted to the parent's client
// area, the system in which the panes are created and moved.
CRect PlaceIn(CWnd& parent, CWnd& child)
{
    CRect r;
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

class CTiSplitBarSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        // The host stands away from the screen's origin, so a mix-up of screen and client
        // coordinates shows up as an offset of 100.
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 400), nullptr, 0));
        ASSERT_TRUE(left.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 290), &host, 1));
        ASSERT_TRUE(right.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(160, 10, 390, 290), &host, 2));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        plat::headless::Reset();
    }
    // Presses the bar on its leading edge (where a drop puts that edge),
    // moves by (dx, dy) and lets go.
    void Drag(CWnd& bar, int dx, int dy, bool move = true)
    {
        plat::headless::AdvanceClock(1000);  // no double click with the last press
        CRect r;
        bar.GetWindowRect(&r);
        // The axis is chosen by dy alone: with dy 0, a drag without movement included, the press
        // lands on the left edge at mid-height, otherwise on the top edge at mid-width.
        const CPoint from = dy == 0 ? CPoint(r.left, r.CenterPoint().y) : CPoint(r.CenterPoint().x, r.top);
        plat::headless::MouseMove(from.x, from.y);
        plat::headless::MouseDown(from.x, from.y);
        Pump();
        // Without a move the button goes down and up on the same spot, which still has to post a
        // drop.
        if (move) {
            plat::headless::MouseMove(from.x + dx, from.y + dy);
            Pump();
        }
        plat::headless::MouseUp(from.x + dx, from.y + dy);
        Pump();
    }

    Host host{WM_SPLITBAR_MOVED};
    CWnd left;
    CWnd right;
};

TEST_F(CTiSplitBarSuite, SetPanesPlacesTheBarAndTheDropPostsDistanceAndDirection)
{
    CTiSplitBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 5, 5), &host, 3001, 0));
    bar.SetPanes(&left, &right);
    // The bar is centred on the first pane's right edge, not in the gap: 150 - 5 / 2 = 148, and
    // 148 + 5 = 153. Both panes are then pulled up to the bar.
    EXPECT_EQ(CRect(148, 10, 153, 290), PlaceIn(host, bar));
    EXPECT_EQ(148, PlaceIn(host, left).right);
    EXPECT_EQ(153, PlaceIn(host, right).left);
    // Until SetPanesLimit is called, the limits are the outer edges of the two panes.
    EXPECT_EQ(10, bar.GetLowerLimit());
    EXPECT_EQ(390, bar.GetUpperLimit());

    struct Row {
        int dx;
        LPARAM expected;
    };
    // Left 40, right 40, no move, then past the upper limit (clamped).
    const Row rows[] = {{-40, MAKELPARAM(40, 0)}, {40, MAKELPARAM(40, 1)}, {0, MAKELPARAM(0, 0)}};
    // The bar's left edge goes from 148 to 108, back to 148, and then stays. The low word holds
    // the distance without a sign, the high word is 1 for a move to the right.
    for (const Row& row : rows) {
        host.received.clear();
        const int before = PlaceIn(host, bar).left;
        Drag(bar, row.dx, 0, row.dx != 0);
        ASSERT_EQ(1u, host.received.size()) << row.dx;
        EXPECT_EQ(reinterpret_cast<WPARAM>(bar.GetSafeHwnd()), host.received[0].first);
        EXPECT_EQ(row.expected, host.received[0].second) << row.dx;
        EXPECT_EQ(before + row.dx, PlaceIn(host, bar).left);
        EXPECT_EQ(PlaceIn(host, bar).left, PlaceIn(host, left).right);
        EXPECT_EQ(PlaceIn(host, bar).right, PlaceIn(host, right).left);
    }
    host.received.clear();
    bar.SetPanesLimit(60, 300);
    const int before = PlaceIn(host, bar).left;
    // 148 + 200 = 348 is past the limit, so the bar stops at 300 and the message reports the 152
    // pixels it travelled, not the mouse's 200.
    Drag(bar, 200, 0);
    ASSERT_EQ(1u, host.received.size());
    EXPECT_EQ(300, PlaceIn(host, bar).left);
    EXPECT_EQ(MAKELPARAM(300 - before, 1), host.received[0].second);
}

TEST_F(CTiSplitBarSuite, HorizontalBarsSwapTheHalves)
{
    left.MoveWindow(10, 10, 380, 100);
    right.MoveWindow(10, 120, 380, 160);
    CTiSplitBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &host, 3002, 1));
    bar.SetPanes(&left, &right);
    EXPECT_EQ(CRect(10, 108, 390, 113), PlaceIn(host, bar));
    Drag(bar, 0, 30);
    ASSERT_EQ(1u, host.received.size());
    // Here the low word is the direction (1 for down) and the high word the distance, the reverse
    // of a vertical bar.
    EXPECT_EQ(MAKELPARAM(1, 30), host.received[0].second);
    EXPECT_EQ(PlaceIn(host, bar).top, PlaceIn(host, left).bottom);
    EXPECT_EQ(PlaceIn(host, bar).bottom, PlaceIn(host, right).top);
}

TEST_F(CTiSplitBarSuite, ResetPanesPosKeepsTheMargins)
{
    CTiSplitBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &host, 3003, 0));
    bar.SetPanes(&left, &right);
    bar.SetPanesLimit(50, 350);  // margins 40 and 40
    right.MoveWindow(153, 10, 337, 280);  // the parent grew: right edge 490
    bar.ResetPanesPos();
    EXPECT_EQ(50, bar.GetLowerLimit());
    // The new right edge less the kept margin, 490 - 40 = 450; the left pane did not move, so the
    // lower limit stays at 10 + 40 = 50.
    EXPECT_EQ(450, bar.GetUpperLimit());
}

TEST_F(CTiSplitBarSuite, MultiBarTakesThirtyTwoPanesASide)
{
    CTiSplitBarMulti bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(150, 10, 160, 290), &host, 3004, 0));
    std::vector<std::unique_ptr<CWnd>> panes;
    // One pane more than a side can hold; each starts with its right edge at 100, so a pane that
    // was left alone can be told from a placed one.
    for (int i = 0; i < 33; ++i) {
        panes.push_back(std::make_unique<CWnd>());
        ASSERT_TRUE(panes.back()->CreateEx(0, nullptr, u"", WS_CHILD, CRect(0, 0, 100, 100), &host, 100 + i));
        bar.AddLeftPanes(panes.back().get());
    }
    EXPECT_EQ(32, bar.GetPaneCount(FALSE));
    bar.AddRightPanes(&right);
    bar.MovePanes();
    // w = 10: first side right = 150 + 5 - 1, second side left = 160 + 5 + 1.
    EXPECT_EQ(154, PlaceIn(host, *panes[0]).right);
    EXPECT_EQ(154, PlaceIn(host, *panes[31]).right);
    EXPECT_EQ(100, PlaceIn(host, *panes[32]).right) << "the 33rd is not moved";
    EXPECT_EQ(166, PlaceIn(host, right).left);
    Drag(bar, -20, 0);
    ASSERT_EQ(1u, host.received.size());
    EXPECT_EQ(MAKELPARAM(20, 0), host.received[0].second);
    // The bar's left edge went from 150 to 130, and the same sum gives 130 + 5 - 1 = 134.
    EXPECT_EQ(134, PlaceIn(host, *panes[0]).right);
}

TEST_F(CTiSplitBarSuite, ColoursAndCursors)
{
    CTiSplitBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &host, 3005, 0));
    bar.SetPanes(&left, &right);
    CTiSplitBarMulti multi;
    ASSERT_TRUE(multi.Create(WS_CHILD | WS_VISIBLE, CRect(20, 295, 380, 300), &host, 3006, 1));
    // Each bar's own picture, x and y in the bar.
    auto pixel = [](CWnd& w, int x, int y) {
        // Forces the paint to happen now, so that the image read next is up to date.
        w.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        plat::headless::Image image;
        EXPECT_TRUE(plat::headless::GetWindowImage(w.GetSafeHwnd(), &image));
        // A point outside the image yields a value RGB can't produce, as its top byte is set, so
        // the comparison fails instead of reading past the buffer.
        if (x >= image.width || y >= image.height)
            return COLORREF(0xFFFFFFFF);
        // Four bytes a pixel, row after row, stored blue first, hence red at offset 2.
        const size_t at = (static_cast<size_t>(y) * image.width + x) * 4;
        return RGB(image.bgra[at + 2], image.bgra[at + 1], image.bgra[at]);
    };
    // The bar is 5 pixels wide: columns 0 and 4 are frame, column 2 is fill.
    EXPECT_EQ(CTiSplitBar::kFrame, pixel(bar, 0, 0));
    EXPECT_EQ(CTiSplitBar::kFill, pixel(bar, 2, 100));
    EXPECT_EQ(CTiSplitBar::kFrame, pixel(bar, 4, 100));
    // The multi bar is 5 pixels high and shaded from top to bottom: highlight in row 0, face in
    // row 2, shadow in row 4.
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), pixel(multi, 10, 0));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), pixel(multi, 10, 2));
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), pixel(multi, 10, 4));

    struct Row {
        CWnd* bar;
        UINT cursor;
    };
    for (const Row& row : {Row{&bar, XTP_IDC_VSPLITBAR}, Row{&multi, XTP_IDC_HSPLITBAR}}) {
        CRect r;
        row.bar->GetWindowRect(&r);
        // The cursor changes only when the bar handles the mouse move, so the queue is pumped
        // before GetCursor is asked.
        plat::headless::MouseMove(r.CenterPoint().x, r.CenterPoint().y);
        Pump();
        EXPECT_EQ(lumuikit::LoadKitCursor(row.cursor), ::GetCursor()) << row.cursor;
    }
}

}  // namespace CTiSplitBarTest

// The standard scroll bars' numbers: clamping of page and position as
// Win32 does it, the calls that read and write parts of them, bars a
// window does not have, the arrows' state and SB_BOTH; and a click on a
// window made not to be activated.
#include "platform/window/WinScroll.h"

#include "platform/window/HeadlessScript.h"
#include "window/ScrollState_p.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ScrollStateTest : public wintest::WindowTest {
protected:
    void TearDown() override
    {
        plat::headless::ResetServices();
        WindowTest::TearDown();
    }
};

}  // namespace

TEST_F(ScrollStateTest, PageAndPositionAreClampedAsWin32Does)
{
    HWND hwnd = wintest::Top(0, 0, 50, 50, WS_POPUP | WS_VISIBLE | WS_VSCROLL);
    struct Case {
        int min, max;
        UINT page;
        int pos;
        UINT wantPage;
        int wantPos;
    };
    const Case cases[] = {
        {0, 100, 10, 50, 10, 50},   // inside
        {0, 100, 10, 95, 10, 91},   // held to max - (page - 1)
        {0, 100, 0, 150, 0, 100},   // no page: up to max
        {0, 100, 1, 150, 1, 100},   // a page of one: still max
        {0, 100, 10, -5, 10, 0},    // below min
        {10, 20, 50, 15, 11, 10},   // page held to the range's size
        {-50, -10, 5, -12, 5, -14}, // negative range
        {5, 2, 0, 9, 0, 5},         // max below min: the range is min only
    };
    for (const Case& c : cases) {
        SCROLLINFO in{sizeof in, SIF_ALL, c.min, c.max, c.page, c.pos, 0};
        EXPECT_EQ(c.wantPos, SetScrollInfo(hwnd, SB_VERT, &in, TRUE)) << c.min << ".." << c.max << " " << c.pos;
        SCROLLINFO out{sizeof out, SIF_ALL, 0, 0, 0, 0, 0};
        ASSERT_TRUE(GetScrollInfo(hwnd, SB_VERT, &out));
        EXPECT_EQ(c.wantPage, out.nPage) << c.min << ".." << c.max;
        EXPECT_EQ(c.wantPos, out.nPos);
        EXPECT_EQ(c.wantPos, out.nTrackPos);
    }
    // Only the masked members change; a later smaller range clamps the
    // kept position again.
    SCROLLINFO all{sizeof all, SIF_ALL, 0, 1000, 100, 800, 0};
    SetScrollInfo(hwnd, SB_VERT, &all, FALSE);
    EXPECT_EQ(800, SetScrollPos(hwnd, SB_VERT, 850, TRUE));
    EXPECT_EQ(850, GetScrollPos(hwnd, SB_VERT));
    ASSERT_TRUE(SetScrollRange(hwnd, SB_VERT, 0, 500, TRUE));
    EXPECT_EQ(401, GetScrollPos(hwnd, SB_VERT));
    int lo = -1, hi = -1;
    ASSERT_TRUE(GetScrollRange(hwnd, SB_VERT, &lo, &hi));
    EXPECT_EQ(0, lo);
    EXPECT_EQ(500, hi);
    SCROLLINFO page{sizeof page, SIF_PAGE, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(hwnd, SB_VERT, &page));
    EXPECT_EQ(100u, page.nPage);
    EXPECT_EQ(0, page.nPos);  // not in the mask: untouched
}

TEST_F(ScrollStateTest, BarsAWindowHasAndHasNot)
{
    HWND plain = wintest::Top(0, 0, 50, 50);
    HWND styled = wintest::Top(0, 0, 50, 50, WS_POPUP | WS_HSCROLL);
    SCROLLINFO out{sizeof out, SIF_ALL, 0, 0, 0, 0, 0};
    // A bar by style starts at Win32's 0..100.
    ASSERT_TRUE(GetScrollInfo(styled, SB_HORZ, &out));
    EXPECT_EQ(0, out.nMin);
    EXPECT_EQ(100, out.nMax);
    EXPECT_FALSE(GetScrollInfo(plain, SB_HORZ, &out));
    EXPECT_EQ(plat::ERROR_NO_SCROLLBARS, plat::GetLastError());
    EXPECT_FALSE(GetScrollInfo(styled, SB_VERT, &out));
    // Numbers given to a window without the style are kept.
    SCROLLINFO in{sizeof in, SIF_RANGE | SIF_POS, 0, 10, 0, 4, 0};
    EXPECT_EQ(4, SetScrollInfo(plain, SB_HORZ, &in, TRUE));
    EXPECT_TRUE(GetScrollInfo(plain, SB_HORZ, &out));
    EXPECT_EQ(10, out.nMax);
    // Bad record size, bar, handle.
    SCROLLINFO small = in;
    small.cbSize = 4;
    EXPECT_FALSE(GetScrollInfo(plain, SB_HORZ, &small));
    EXPECT_FALSE(GetScrollInfo(plain, 7, &out));
    DestroyWindow(plain);
    EXPECT_FALSE(GetScrollInfo(plain, SB_HORZ, &out));
    EXPECT_EQ(0, GetScrollPos(plain, SB_HORZ));

    // Showing sets the style bits; the arrows answer whether they changed.
    ASSERT_TRUE(ShowScrollBar(styled, SB_BOTH, TRUE));
    EXPECT_EQ(DWORD(WS_HSCROLL | WS_VSCROLL), DWORD(GetWindowLongW(styled, GWL_STYLE)) & (WS_HSCROLL | WS_VSCROLL));
    ASSERT_TRUE(ShowScrollBar(styled, SB_HORZ, FALSE));
    EXPECT_EQ(DWORD(WS_VSCROLL), DWORD(GetWindowLongW(styled, GWL_STYLE)) & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_TRUE(EnableScrollBar(styled, SB_VERT, ESB_DISABLE_BOTH));
    EXPECT_FALSE(EnableScrollBar(styled, SB_VERT, ESB_DISABLE_BOTH));
    EXPECT_TRUE(EnableScrollBar(styled, SB_BOTH, ESB_ENABLE_BOTH));
}

// A click in a WS_EX_NOACTIVATE window (a drop-down) leaves the active
// window and its focus where they were.
// A window that set its bars leaves no numbers behind when it goes, nor
// do its children: a designer opening and closing forms all day would
// otherwise grow the table until its next sweep.
TEST_F(ScrollStateTest, ADestroyedWindowsNumbersGoWithIt)
{
    const size_t before = plat::scrollbars::KeptBars();
    HWND top = wintest::Top(0, 0, 50, 50, WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL);
    HWND child = wintest::Child(top, 0, 0, 20, 20, WS_VISIBLE | WS_VSCROLL);
    ASSERT_NE(child, nullptr);
    SCROLLINFO info{sizeof info, SIF_RANGE, 0, 100, 0, 0, 0};
    for (HWND hwnd : {top, child})
        SetScrollInfo(hwnd, SB_VERT, &info, FALSE);
    SetScrollInfo(top, SB_HORZ, &info, FALSE);
    EXPECT_EQ(plat::scrollbars::KeptBars(), before + 3);
    DestroyWindow(top);
    EXPECT_EQ(plat::scrollbars::KeptBars(), before);
}

TEST_F(ScrollStateTest, ANoActivateWindowClickedLeavesTheFocus)
{
    HWND owner = wintest::Top(0, 0, 200, 200);
    SetActiveWindow(owner);
    SetFocus(owner);
    HWND drop = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOPMOST, wintest::kClass, u"", WS_POPUP, 300, 300, 50,
                                50, owner, nullptr, nullptr, nullptr);
    ASSERT_TRUE(drop);
    SetWindowPos(drop, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    EXPECT_EQ(owner, GetActiveWindow());
    wintest::Log().Take();
    plat::headless::Click(310, 310);
    wintest::Pump();
    EXPECT_EQ(owner, GetActiveWindow());
    EXPECT_EQ(owner, GetFocus());
    EXPECT_EQ(1u, wintest::Log().Take({WM_LBUTTONDOWN}).size());
}

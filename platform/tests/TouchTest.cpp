// Touch windows and touch input: registration, WM_TOUCH with its count and
// handle, reading the points (only with the record's real size), closing
// handles, and what a window's death takes with it.
#include "platform/window/Touch.h"

#include "platform/error/LastError.h"
#include "platform/window/HeadlessScript.h"
#include "WindowTestSupport.h"

#include <vector>

#include <gtest/gtest.h>

using wintest::Log;
using wintest::Msg;

namespace {

// Takes touch input from injection through to a closed handle on the headless back end. A test
// makes a window, registers it, injects records built by Point and takes WM_TOUCH off the queue;
// the handle in that message's lParam is what the reading and closing calls then work on. The
// headless services are reset after the base set-up and again before the base tear-down, so no
// registration or open handle passes from one test to the next.
class TouchTest : public wintest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        plat::headless::ResetServices();
    }
    void TearDown() override
    {
        plat::headless::ResetServices();
        WindowTest::TearDown();
    }
};

TOUCHINPUT Point(LONG x, LONG y, DWORD id, DWORD flags)
{
    // Zeroed first, so the fields the tests do not set read as 0.
    TOUCHINPUT t{};
    t.x = x;
    t.y = y;
    t.dwID = id;
    t.dwFlags = flags;
    return t;
}

}  // namespace

TEST_F(TouchTest, RegisteredWindowsGetTouchInput)
{
    static_assert(sizeof(TOUCHINPUT) == 48);
    HWND hwnd = wintest::Top(0, 0, 100, 100);
    // A refused injection is the expected answer here, because the window has not been registered
    // yet.
    EXPECT_FALSE(plat::headless::InjectTouch(hwnd, {Point(100, 100, 1, TOUCHEVENTF_DOWN)}));
    EXPECT_FALSE(IsTouchWindow(hwnd, nullptr));

    ASSERT_TRUE(RegisterTouchWindow(hwnd, TWF_WANTPALM));
    ULONG flags = 0;
    EXPECT_TRUE(IsTouchWindow(hwnd, &flags));
    EXPECT_EQ(flags, ULONG(TWF_WANTPALM));

    const std::vector<TOUCHINPUT> points = {Point(123456, 5678, 7, TOUCHEVENTF_DOWN | TOUCHEVENTF_PRIMARY),
                                            Point(200, 300, 8, TOUCHEVENTF_MOVE)};
    ASSERT_TRUE(plat::headless::InjectTouch(hwnd, points));
    // Drops what creation logged, so the messages taken after the pump belong to this injection.
    Log().Take();
    wintest::Pump();
    auto got = Log().Take({WM_TOUCH});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, 2u);
    auto input = reinterpret_cast<HTOUCHINPUT>(got[0].lParam);

    TOUCHINPUT read[3] = {};
    EXPECT_FALSE(GetTouchInputInfo(input, 2, read, 40));  // the 32-bit record size is refused
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(GetTouchInputInfo(input, 3, read, sizeof(TOUCHINPUT)));
    EXPECT_EQ(read[0].x, 123456);
    EXPECT_EQ(read[0].dwFlags, DWORD(TOUCHEVENTF_DOWN | TOUCHEVENTF_PRIMARY));
    EXPECT_EQ(read[1].dwID, 8u);
    EXPECT_EQ(read[2].dwID, 0u);  // only as many as there are
    // Reading does not use the handle up: a second call with room for one record gets the first
    // point again, id 7.
    TOUCHINPUT one{};
    EXPECT_TRUE(GetTouchInputInfo(input, 1, &one, sizeof one));
    EXPECT_EQ(one.dwID, 7u);

    EXPECT_TRUE(CloseTouchInputHandle(input));
    EXPECT_FALSE(CloseTouchInputHandle(input));
    EXPECT_FALSE(GetTouchInputInfo(input, 1, &one, sizeof one));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_HANDLE);

    EXPECT_TRUE(UnregisterTouchWindow(hwnd));
    EXPECT_FALSE(IsTouchWindow(hwnd, nullptr));
    EXPECT_FALSE(plat::headless::InjectTouch(hwnd, points));
}

TEST_F(TouchTest, AWindowsDeathTakesItsRegistrationAndInput)
{
    HWND hwnd = wintest::Top(0, 0, 100, 100);
    ASSERT_TRUE(RegisterTouchWindow(hwnd, 0));
    ASSERT_TRUE(plat::headless::InjectTouch(hwnd, {Point(1, 1, 1, TOUCHEVENTF_DOWN)}));
    MSG msg{};
    // Taken off the queue without being dispatched, so no window procedure can close the handle
    // before the window dies.
    ASSERT_TRUE(PeekMessageW(&msg, hwnd, WM_TOUCH, WM_TOUCH, PM_REMOVE));
    auto input = reinterpret_cast<HTOUCHINPUT>(msg.lParam);
    DestroyWindow(hwnd);
    EXPECT_FALSE(IsTouchWindow(hwnd, nullptr));
    EXPECT_FALSE(RegisterTouchWindow(hwnd, 0));

    HWND other = wintest::Top(0, 0, 100, 100);
    ASSERT_TRUE(RegisterTouchWindow(other, 0));  // registrations sweep the dead
    TOUCHINPUT one{};
    EXPECT_FALSE(GetTouchInputInfo(input, 1, &one, sizeof one));
    // 0x100 is neither of the TWF flags, and an existing registration does not get it accepted.
    EXPECT_FALSE(RegisterTouchWindow(other, 0x100));
}

// The touch binding: wrappers that answer 0 without the library or its
// calls, the touch-window list and the switch over it, windows joining and
// leaving it, and reading the primary point of a WM_TOUCH batch.
#include "lumcore/PlatformLib/Touch/Cy_TouchInput.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "platform/window/HeadlessScript.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

class Cy_TouchInputTest : public WindowScene {
protected:
    void TearDown() override
    {
        WindowScene::TearDown();
        CyTouchUnload();
    }

    static bool Registered(Cy_Window* window) { return ::IsTouchWindow(window->GetWindowHandle(), nullptr); }

    static TOUCHINPUT Input(LONG x, LONG y, DWORD flags)
    {
        TOUCHINPUT input{};
        input.x = x;
        input.y = y;
        input.dwID = 1;
        input.dwFlags = flags;
        return input;
    }
};

}  // namespace

TEST_F(Cy_TouchInputTest, UnloadedEverythingAnswersZero)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 100, 100, CY_WNDFLAG_TOUCHLIST | CY_WNDFLAG_TOUCHWINDOW);
    HWND hwnd = window->GetWindowHandle();
    EXPECT_FALSE(Registered(window));
    EXPECT_EQ(CyTouchWindowCount(), 0);
    EXPECT_EQ(CyRegisterTouchWindow(hwnd, 0), FALSE);
    EXPECT_EQ(CyIsTouchWindow(hwnd, nullptr), FALSE);
    EXPECT_EQ(CyTouchClearFunctions(), 0);
    CyTouchSetEnabled(1);
    EXPECT_FALSE(Registered(window));
}

TEST_F(Cy_TouchInputTest, WindowsJoinTheListAndTheSwitchRegistersThem)
{
    ASSERT_EQ(CyTouchLoad(), 1);
    Cy_Window* listed = MakeWindow("listed", 0, 0, 100, 100, CY_WNDFLAG_TOUCHLIST);
    Cy_Window* direct = MakeWindow("direct", 0, 0, 100, 100, CY_WNDFLAG_TOUCHWINDOW);
    EXPECT_FALSE(Registered(listed));
    EXPECT_TRUE(Registered(direct));
    EXPECT_EQ(CyTouchWindowCount(), 1);

    CyTouchSetEnabled(1);
    CyTouchSetEnabled(1);
    EXPECT_TRUE(Registered(listed));
    CyTouchSetEnabled(0);
    EXPECT_FALSE(Registered(listed));
    EXPECT_TRUE(Registered(direct));  // not listed: the switch leaves it alone

    // Removing a window never added changes nothing.
    CyRemoveTouchWindow(direct->GetWindowHandle());
    EXPECT_EQ(CyTouchWindowCount(), 1);

    CyTouchSetEnabled(1);
    HWND hwnd = listed->GetWindowHandle();
    listed->Destroy();
    EXPECT_EQ(CyTouchWindowCount(), 0);
    EXPECT_FALSE(::IsTouchWindow(hwnd, nullptr));
}

// Without the calls (a system lacking them) windows come and go as usual
// and the switch does nothing.
TEST_F(Cy_TouchInputTest, MissingCallsAreTolerated)
{
    ASSERT_EQ(CyTouchLoad(), 1);
    ASSERT_EQ(CyTouchClearFunctions(), 1);
    Cy_Window* window = MakeWindow("root", 0, 0, 100, 100, CY_WNDFLAG_TOUCHLIST | CY_WNDFLAG_TOUCHWINDOW);
    EXPECT_FALSE(Registered(window));
    EXPECT_EQ(CyTouchWindowCount(), 1);
    CyTouchSetEnabled(1);
    EXPECT_FALSE(Registered(window));
    TOUCHINPUT input{};
    EXPECT_EQ(CyGetTouchInputInfo(reinterpret_cast<HTOUCHINPUT>(1), 1, &input, int(sizeof input)), FALSE);
    window->Destroy();
    EXPECT_EQ(CyTouchWindowCount(), 0);
}

TEST_F(Cy_TouchInputTest, PrimaryPointOfABatchAndTheHandleClosedAfterDispatch)
{
    ASSERT_EQ(CyTouchLoad(), 1);
    Cy_Window* window = MakeWindow("root", 0, 0, 100, 100, CY_WNDFLAG_TOUCHWINDOW);
    int found = -1;
    Cy_Point point;
    LPARAM handle = 0;
    ComponentOf(window->GetAttachedCanvas())->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code != CYWM_TOUCH)
            return;
        handle = record->lParam;
        found = CyGetPrimaryTouchPoint(record->wParam, record->lParam, point);
    };
    ASSERT_TRUE(plat::headless::InjectTouch(
        window->GetWindowHandle(),
        {Input(100, 100, TOUCHEVENTF_MOVE), Input(1234, 5678, TOUCHEVENTF_DOWN | TOUCHEVENTF_PRIMARY)}));
    Pump();
    EXPECT_EQ(found, 1);
    EXPECT_EQ(point.x, 12);
    EXPECT_EQ(point.y, 56);
    TOUCHINPUT input{};
    EXPECT_FALSE(::GetTouchInputInfo(reinterpret_cast<HTOUCHINPUT>(handle), 1, &input, int(sizeof input)));

    // A batch without a primary point gives none.
    ASSERT_TRUE(plat::headless::InjectTouch(window->GetWindowHandle(), {Input(100, 100, TOUCHEVENTF_UP)}));
    Pump();
    EXPECT_EQ(found, 0);
}

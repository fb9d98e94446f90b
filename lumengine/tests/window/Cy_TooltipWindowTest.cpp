// The tooltip's placement over two monitors: below the cursor unless type
// 1, moved inside the right and bottom edges of the monitor holding the
// point, shown without taking the activation.
#include "lumengine/window/Cy_TooltipWindow.h"

#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

namespace lumrt {
namespace {

class Cy_TooltipWindowTest : public testwin::HeadlessWindows {};

TEST_F(Cy_TooltipWindowTest, StaysOnTheMonitorOfItsPoint)
{
    plat::headless::SetMonitors({{{0, 0, 1000, 800}, {0, 0, 1000, 760}, true},
                                 {{1000, 0, 1600, 500}, {1000, 0, 1600, 500}, false}});
    auto* owner = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, owner->Create(WS_POPUP | WS_VISIBLE, 10, 10, 200, 200, nullptr, 0));
    SetActiveWindow(owner->hwnd);
    auto* tip = testwin::Held(new Cy_TooltipWindow);
    ASSERT_EQ(1, tip->Create(0, 0, 120, 30, owner));
    EXPECT_EQ(owner->hwnd, tip->parentHwnd);
    const int below = GetSystemMetrics(SM_CYCURSOR) - 14;
    struct Case {
        int x, y, type;
        int left, top;
    };
    const Case cases[] = {
        {100, 100, 0, 100, 100 + below},
        {100, 100, 1, 100, 100},
        {950, 100, 1, 1000 - 120, 100},    // right edge of the first monitor
        {100, 790, 0, 100, 800 - 30},      // its bottom edge, not its work area's
        {1550, 480, 1, 1600 - 120, 500 - 30},  // the second monitor's corner
    };
    for (const Case& c : cases) {
        tip->ShowTooltip(c.x, c.y, 0, c.type);
        RECT r{};
        GetWindowRect(tip->hwnd, &r);
        EXPECT_EQ(c.left, r.left) << c.x << "," << c.y;
        EXPECT_EQ(c.top, r.top) << c.x << "," << c.y;
        EXPECT_EQ(120, r.right - r.left);
        EXPECT_TRUE(IsWindowVisible(tip->hwnd));
        EXPECT_EQ(owner->hwnd, GetActiveWindow());
    }
    tip->HideTooltip();
    EXPECT_FALSE(IsWindowVisible(tip->hwnd));
    tip->Destroy();
    tip->Release();
    owner->Destroy();
    owner->Release();
}

}  // namespace
}  // namespace lumrt

// The screen and its monitors on the headless window layer: the walk over
// a two-monitor list (index order, handles both ways, the nearest monitor
// of a point and of a window, work areas, the primary flag, indexes out
// of range), keeping rectangles on the desktop, centring, and the screen
// description at several colour resolutions.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string Text(const Cy_Rect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// A smaller monitor left of the primary one, each with a panel: the
// desktop runs from -1280 to 1920.
void UseTwoMonitors()
{
    plat::headless::SetMonitors({
        {RECT{-1280, 0, 0, 1024}, RECT{-1280, 0, 0, 1000}, false},
        {RECT{0, 0, 1920, 1080}, RECT{0, 40, 1920, 1080}, true},
    });
}

Cy_Rect ScreenRect(int index)
{
    Cy_Rect out(1, 2, 3, 4);
    Cy_SystemUtil::GetScreenRect(index, out);
    return out;
}

Cy_Rect WorkArea(int index)
{
    Cy_Rect out(1, 2, 3, 4);
    Cy_SystemUtil::GetWorkAreaRect(index, out);
    return out;
}

std::string ScreenInfo()
{
    Cy_XString out("stale");
    const int32_t status = Cy_SystemUtil::GetScreenInfo(out);
    return std::to_string(status) + " " + (out.GetString() ? out.GetString() : "");
}

class Cy_SystemUtilMonitorTest : public ::testing::Test {
protected:
    void TearDown() override { plat::headless::Reset(); }
};

TEST_F(Cy_SystemUtilMonitorTest, WalkCountsMonitorsInEnumerationOrder)
{
    UseTwoMonitors();
    EXPECT_EQ(Cy_SystemUtil::GetMonitorCount(), 2);
    EXPECT_EQ(Cy_SystemUtil::GetScreenWidth(), 3200);
    EXPECT_EQ(Cy_SystemUtil::GetScreenHeight(), 1080);

    HMONITOR__* left = Cy_SystemUtil::GetMonitorHandleFromIndex(1);
    HMONITOR__* right = Cy_SystemUtil::GetMonitorHandleFromIndex(2);
    ASSERT_TRUE(left && right);
    EXPECT_NE(left, right);
    for (int outside : {0, -1, 3})
        EXPECT_EQ(Cy_SystemUtil::GetMonitorHandleFromIndex(outside), nullptr) << outside;
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndexFromHandle(left), 1);
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndexFromHandle(right), 2);
    // A handle the walk never meets gives the number of all monitors.
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndexFromHandle(nullptr), 2);

    EXPECT_EQ(Text(ScreenRect(1)), Text(Cy_Rect(-1280, 0, 0, 1024)));
    EXPECT_EQ(Text(ScreenRect(2)), Text(Cy_Rect(0, 0, 1920, 1080)));
    EXPECT_EQ(Text(WorkArea(1)), Text(Cy_Rect(-1280, 0, 0, 1000)));
    EXPECT_EQ(Text(WorkArea(2)), Text(Cy_Rect(0, 40, 1920, 1080)));
    EXPECT_EQ(Cy_SystemUtil::IsPrimaryMonitor(1), 0);
    EXPECT_EQ(Cy_SystemUtil::IsPrimaryMonitor(2), 1);
    int width = -1, height = -1;
    Cy_SystemUtil::GetScreenResolution(1, width, height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 1024);
    for (int outside : {0, 3}) {
        EXPECT_EQ(Text(ScreenRect(outside)), Text(Cy_Rect())) << outside;
        EXPECT_EQ(Text(WorkArea(outside)), Text(Cy_Rect())) << outside;
        EXPECT_EQ(Cy_SystemUtil::IsPrimaryMonitor(outside), 0) << outside;
        Cy_SystemUtil::GetScreenResolution(outside, width, height);
        EXPECT_EQ(width, 0) << outside;
        EXPECT_EQ(height, 0) << outside;
    }

    // The monitor of a point is the one holding it, else the nearest.
    struct Row {
        int x, y, index;
    };
    for (const Row& row : {Row{-1, 500, 1}, Row{0, 500, 2}, Row{-600, 1060, 1}, Row{5000, -30, 2}})
        EXPECT_EQ(Cy_SystemUtil::GetMonitorIndex(row.x, row.y), row.index) << row.x << "," << row.y;
}

TEST_F(Cy_SystemUtilMonitorTest, NearestMonitorOfAWindow)
{
    UseTwoMonitors();
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
    // Not made yet: no native window.
    EXPECT_EQ(Cy_SystemUtil::GetNearestMonitorIdx(window.Get()), -1);
    ASSERT_EQ(window->Create(WS_POPUP, -300, 100, 400, 200, nullptr), 1);
    EXPECT_EQ(Cy_SystemUtil::GetNearestMonitorIdx(window.Get()), 1);
    MoveWindow(window->GetWindowHandle(), -100, 100, 400, 200, FALSE);
    EXPECT_EQ(Cy_SystemUtil::GetNearestMonitorIdx(window.Get()), 2);
    // Off every monitor, the window still has a nearest one.
    MoveWindow(window->GetWindowHandle(), -900, 3000, 100, 100, FALSE);
    EXPECT_EQ(Cy_SystemUtil::GetNearestMonitorIdx(window.Get()), 1);
    HWND gone = window->GetWindowHandle();
    window->Destroy();
    EXPECT_EQ(Cy_SystemUtil::GetNearestMonitorIdx(gone), -1);
    EXPECT_EQ(Cy_SystemUtil::GetNearestMonitorIdx(static_cast<Cy_Window*>(nullptr)), -1);
    EXPECT_EQ(Cy_SystemUtil::GetNearestMonitorIdx(nullptr), -1);
}

TEST_F(Cy_SystemUtilMonitorTest, FixOutOfScreenMovesBackKeepingTheSize)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Row {
        const char* what;
        bool twoMonitors;
        Cy_Rect rect;
        Cy_Rect expected;
    };
    const Row rows[] = {
        {"inside", false, {10, 10, 110, 110}, {10, 10, 110, 110}},
        {"out left", false, {-100, 10, 100, 110}, {0, 10, 200, 110}},
        {"out right", false, {1900, 10, 2000, 110}, {1820, 10, 1920, 110}},
        {"out top", false, {10, -50, 110, 50}, {10, 0, 110, 100}},
        {"out bottom", false, {10, 1000, 110, 1100}, {10, 980, 110, 1080}},
        {"wider than the desktop, out right", false, {100, 0, 2100, 100}, {0, 0, 2000, 100}},
        {"taller than the desktop, out below", false, {0, 100, 100, 1300}, {0, 0, 100, 1200}},
        {"out left of the left monitor", true, {-1300, 10, -1200, 110}, {-1280, 10, -1180, 110}},
        // Its left goes to 0, not to the desktop's left at -1280.
        {"wider than two monitors, out right", true, {-1000, 0, 2300, 100}, {0, 0, 3300, 100}},
        {"far out right", false, {kMax - 100, 0, kMax, 100}, {1820, 0, 1920, 100}},
        // A size past 32 bits cannot be kept: the right edge stops at the
        // largest value instead of wrapping.
        {"widest", false, {kMin, 0, kMax, 100}, {0, 0, kMax, 100}},
    };
    for (const Row& row : rows) {
        if (row.twoMonitors)
            UseTwoMonitors();
        else
            plat::headless::SetMonitors({});
        Cy_Rect rect = row.rect;
        Cy_SystemUtil::FixOutOfScreen(rect);
        EXPECT_EQ(Text(rect), Text(row.expected)) << row.what;
    }
}

TEST_F(Cy_SystemUtilMonitorTest, CenterPosTruncatesTowardZero)
{
    struct Row {
        Cy_Rect outer, inner;
        int x, y;
    };
    const Row rows[] = {
        {{0, 0, 100, 100}, {0, 0, 50, 20}, 25, 40},
        {{0, 0, 100, 100}, {0, 0, 300, 10}, -100, 45},  // wider inner: left of outer
        {{-3, -3, 0, 0}, {0, 0, 3, 3}, -2, -2},         // -3 / 2 is -1, not -2
        {{10, 20, 31, 41}, {5, 5, 10, 10}, 18, 28},
    };
    for (const Row& row : rows) {
        int x = 7, y = 7;
        EXPECT_EQ(Cy_SystemUtil::GetCenterPos(row.outer, row.inner, x, y), 0);
        EXPECT_EQ(x, row.x) << Text(row.outer) << Text(row.inner);
        EXPECT_EQ(y, row.y) << Text(row.outer) << Text(row.inner);
    }
}

TEST_F(Cy_SystemUtilMonitorTest, ScreenInfoNamesMonitorOneAndItsColours)
{
    struct Row {
        int bits;
        const char* expected;
    };
    const Row rows[] = {
        {24, "0 1920*1080*16M"},
        {16, "0 1920*1080*64K"},
        {8, "0 1920*1080*256"},
        {10, "0 1920*1080*1024"},  // not above 1024: no division
        {11, "0 1920*1080*2K"},
        {32, "0 1920*1080*4G"},  // a 32-bit count would have been 0
        {63, "0 1920*1080*8E"},
    };
    for (const Row& row : rows) {
        plat::headless::SetColorResolution(row.bits);
        EXPECT_EQ(ScreenInfo(), row.expected) << row.bits;
    }
    // Monitor 1, not the primary one, and not the whole desktop.
    plat::headless::SetColorResolution(24);
    UseTwoMonitors();
    EXPECT_EQ(ScreenInfo(), "0 1280*1024*16M");
    // A monitor with no width tells nothing.
    plat::headless::SetMonitors({{RECT{0, 0, 0, 1080}, RECT{0, 0, 0, 1080}, true}});
    EXPECT_EQ(ScreenInfo(), "-2 ");
}

}  // namespace

// The monitors of the headless back end: the default single monitor, a
// list a test sets (enumeration order, work areas, the primary flag, the
// virtual screen), which monitor holds a point or a window under each
// fall-back, and the walk a callback ends early.
#include "platform/window/Monitor.h"

#include "tests/WindowTestSupport.h"

#include <vector>

namespace {

using wintest::WindowTest;

// Two monitors side by side, the primary one second and to the right of a
// monitor at negative coordinates; each has a panel somewhere.
const std::vector<plat::MonitorDesc> kPair = {
    {RECT{-1280, 0, 0, 1024}, RECT{-1280, 0, 0, 1000}, false},
    {RECT{0, 0, 1920, 1080}, RECT{0, 40, 1920, 1080}, true},
};

std::vector<HMONITOR> Walk(const RECT* clip = nullptr, int stopAfter = 0)
{
    struct Seen {
        std::vector<HMONITOR> handles;
        int stopAfter;
    } seen{{}, stopAfter};
    EnumDisplayMonitors(
        nullptr, clip,
        [](HMONITOR m, HDC, RECT*, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Seen*>(data);
            s->handles.push_back(m);
            return s->stopAfter == 0 || int(s->handles.size()) < s->stopAfter;
        },
        reinterpret_cast<LPARAM>(&seen));
    return seen.handles;
}

MONITORINFO Info(HMONITOR m)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    EXPECT_TRUE(GetMonitorInfoW(m, &info));
    return info;
}

bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class MonitorTest : public WindowTest {};

TEST_F(MonitorTest, DefaultIsOnePrimaryScreen)
{
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    const std::vector<HMONITOR> all = Walk();
    ASSERT_EQ(all.size(), 1u);
    const MONITORINFO info = Info(all[0]);
    EXPECT_TRUE(Same(info.rcMonitor, RECT{0, 0, 1920, 1080}));
    EXPECT_TRUE(Same(info.rcWork, info.rcMonitor));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    EXPECT_EQ(plat::DisplayColorResolution(), 24);
}

TEST_F(MonitorTest, SetListIsWalkedInOrderWithItsWorkAreasAndPrimary)
{
    plat::headless::SetMonitors(kPair);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), -1280);
    EXPECT_EQ(GetSystemMetrics(SM_YVIRTUALSCREEN), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 3200);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1080);
    // The screen is the primary monitor.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_TRUE(Same(work, kPair[1].work));

    const std::vector<HMONITOR> all = Walk();
    ASSERT_EQ(all.size(), 2u);
    for (size_t i = 0; i < all.size(); ++i) {
        const MONITORINFO info = Info(all[i]);
        EXPECT_TRUE(Same(info.rcMonitor, kPair[i].monitor)) << i;
        EXPECT_TRUE(Same(info.rcWork, kPair[i].work)) << i;
        EXPECT_EQ(info.dwFlags, kPair[i].primary ? MONITORINFOF_PRIMARY : 0u) << i;
    }
    // A clip meets only the monitors it overlaps; a callback's FALSE ends
    // the walk.
    const RECT right{10, 10, 20, 20};
    EXPECT_EQ(Walk(&right), std::vector<HMONITOR>{all[1]});
    EXPECT_EQ(Walk(nullptr, 1), std::vector<HMONITOR>{all[0]});

    // A list that marks no primary gets its first monitor as primary; one
    // that marks two keeps the first.
    plat::headless::SetMonitors({{kPair[0].monitor, kPair[0].work, false}, {kPair[1].monitor, kPair[1].work, false}});
    EXPECT_EQ(Info(Walk()[0]).dwFlags, MONITORINFOF_PRIMARY);
    plat::headless::SetMonitors({{kPair[0].monitor, kPair[0].work, true}, {kPair[1].monitor, kPair[1].work, true}});
    EXPECT_EQ(Info(Walk()[1]).dwFlags, 0u);

    // A handle past the list names no monitor.
    plat::headless::SetMonitors({});
    MONITORINFO info{};
    info.cbSize = sizeof info;
    EXPECT_FALSE(GetMonitorInfoW(all[1], &info));
}

TEST_F(MonitorTest, MonitorOfAPointOrWindowFollowsTheFallBack)
{
    plat::headless::SetMonitors(kPair);
    const std::vector<HMONITOR> all = Walk();
    ASSERT_EQ(all.size(), 2u);
    struct Row {
        POINT point;
        DWORD flags;
        HMONITOR expected;
    };
    const Row rows[] = {
        {POINT{-5, 500}, MONITOR_DEFAULTTONULL, all[0]},
        {POINT{0, 500}, MONITOR_DEFAULTTONULL, all[1]},
        {POINT{-5, 1050}, MONITOR_DEFAULTTONULL, nullptr},  // below the shorter left monitor
        {POINT{-5, 1050}, MONITOR_DEFAULTTOPRIMARY, all[1]},
        {POINT{-600, 1050}, MONITOR_DEFAULTTONEAREST, all[0]},
        {POINT{5000, -30}, MONITOR_DEFAULTTONEAREST, all[1]},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MonitorFromPoint(row.point, row.flags), row.expected) << row.point.x << "," << row.point.y;

    // A window belongs to the monitor it overlaps most.
    HWND mostlyLeft = wintest::Top(-300, 100, 400, 200);
    HWND mostlyRight = wintest::Top(-100, 100, 400, 200);
    ASSERT_TRUE(mostlyLeft && mostlyRight);
    EXPECT_EQ(MonitorFromWindow(mostlyLeft, MONITOR_DEFAULTTONULL), all[0]);
    EXPECT_EQ(MonitorFromWindow(mostlyRight, MONITOR_DEFAULTTONULL), all[1]);
    DestroyWindow(mostlyLeft);
    EXPECT_EQ(MonitorFromWindow(mostlyLeft, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromWindow(mostlyLeft, MONITOR_DEFAULTTONEAREST), all[1]);
    DestroyWindow(mostlyRight);
}

}  // namespace

TEST_F(MonitorTest, TheScrollThumbIsAsWideAsTheScrollBar)
{
    // Lists widen themselves by the thumb for their longest entry.
    EXPECT_EQ(GetSystemMetrics(SM_CXHTHUMB), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CXHTHUMB), GetSystemMetrics(SM_CXVSCROLL));
}

// The screen and its monitors: indexes found by walking the system's
// monitor enumeration, each monitor's rectangles, keeping a rectangle on
// the desktop, centring, and the screen description the system object
// shows.
//
// A walk keeps its counter and what it found in its own frame, so walks
// on several threads never share a result, and a handle is never one an
// earlier walk found.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "platform/window/Monitor.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>

namespace {

// One walk over the monitors: counts them until stop says it has what it
// wants, and answers the count reached.
template <class Stop>
int WalkMonitors(Stop stop)
{
    struct Walk {
        Stop& stop;
        int count = 0;
    } walk{stop};
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, RECT*, LPARAM data) -> BOOL {
            auto* w = reinterpret_cast<Walk*>(data);
            ++w->count;
            return w->stop(monitor, w->count) ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&walk));
    return walk.count;
}

// The index the walk meets the monitor at, or 0 when it never does.
int IndexMetAt(HMONITOR wanted)
{
    bool met = false;
    const int count = WalkMonitors([&](HMONITOR monitor, int) {
        met = monitor == wanted;
        return met;
    });
    return met ? count : 0;
}

std::recursive_mutex& MonitorLock()
{
    // Never destroyed: a thread may still ask while the library unloads.
    static auto* lock = new std::recursive_mutex;
    return *lock;
}

bool MonitorInfoAt(int index, MONITORINFO& info)
{
    HMONITOR monitor = Cy_SystemUtil::GetMonitorHandleFromIndex(index);
    info = MONITORINFO{};
    info.cbSize = sizeof info;
    return monitor && GetMonitorInfoW(monitor, &info);
}

Cy_Rect ToRect(const RECT& r)
{
    return Cy_Rect(r.left, r.top, r.right, r.bottom);
}

int32_t Clamp32(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Keeps [low, high) on [boundLow, boundHigh) along one axis, size kept
// (see FixOutOfScreen).
void FixAxis(int32_t& low, int32_t& high, int32_t boundLow, int32_t boundHigh)
{
    const int64_t size = int64_t(high) - low;
    int64_t newLow = low;
    if (low < boundLow) {
        newLow = boundLow;
    } else if (high > boundHigh) {
        newLow = int64_t(boundHigh) - size;
        if (newLow < boundLow)
            newLow = 0;
    }
    low = Clamp32(newLow);
    high = Clamp32(newLow + size);
}

}  // namespace

int Cy_SystemUtil::GetScreenWidth()
{
    return GetSystemMetrics(SM_CXVIRTUALSCREEN);
}

int Cy_SystemUtil::GetScreenHeight()
{
    return GetSystemMetrics(SM_CYVIRTUALSCREEN);
}

int Cy_SystemUtil::GetMonitorCount()
{
    return GetSystemMetrics(SM_CMONITORS);
}

int Cy_SystemUtil::GetMonitorIndexFromHandle(HMONITOR__* monitor)
{
    std::lock_guard<std::recursive_mutex> held(MonitorLock());
    const int count = WalkMonitors([&](HMONITOR met, int) { return met == monitor; });
    return count > GetMonitorCount() ? 0 : count;
}

HMONITOR__* Cy_SystemUtil::GetMonitorHandleFromIndex(int index)
{
    if (index < 1 || index > GetMonitorCount())
        return nullptr;
    HMONITOR found = nullptr;
    WalkMonitors([&](HMONITOR monitor, int count) {
        if (count != index)
            return false;
        found = monitor;
        return true;
    });
    return found;
}

int Cy_SystemUtil::GetNearestMonitorIdx(HWND__* nativeWindow)
{
    if (!nativeWindow || !IsWindow(nativeWindow))
        return -1;
    HMONITOR monitor = MonitorFromWindow(nativeWindow, MONITOR_DEFAULTTONEAREST);
    const int index = monitor ? IndexMetAt(monitor) : 0;
    return index > 0 ? index : -1;
}

int Cy_SystemUtil::GetMonitorIndex(int x, int y)
{
    return GetMonitorIndexFromHandle(MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST));
}

void Cy_SystemUtil::GetWorkAreaRect(int index, Cy_Rect& out)
{
    MONITORINFO info;
    out = MonitorInfoAt(index, info) ? ToRect(info.rcWork) : Cy_Rect();
}

void Cy_SystemUtil::GetScreenRect(int index, Cy_Rect& out)
{
    MONITORINFO info;
    out = MonitorInfoAt(index, info) ? ToRect(info.rcMonitor) : Cy_Rect();
}

void Cy_SystemUtil::GetScreenResolution(int index, int& width, int& height)
{
    Cy_Rect screen;
    GetScreenRect(index, screen);
    width = Clamp32(std::abs(screen.Width()));
    height = Clamp32(std::abs(screen.Height()));
}

int Cy_SystemUtil::IsPrimaryMonitor(int index)
{
    MONITORINFO info;
    return MonitorInfoAt(index, info) && (info.dwFlags & MONITORINFOF_PRIMARY) ? 1 : 0;
}

void Cy_SystemUtil::FixOutOfScreen(Cy_Rect& rect)
{
    Cy_Rect bounds;
    const int count = GetMonitorCount();
    for (int index = 1; index <= count; ++index) {
        Cy_Rect screen;
        GetScreenRect(index, screen);
        bounds = index == 1 ? screen
                            : Cy_Rect(std::min(bounds.left, screen.left), std::min(bounds.top, screen.top),
                                      std::max(bounds.right, screen.right), std::max(bounds.bottom, screen.bottom));
    }
    FixAxis(rect.left, rect.right, bounds.left, bounds.right);
    FixAxis(rect.top, rect.bottom, bounds.top, bounds.bottom);
}

int32_t Cy_SystemUtil::GetCenterPos(const Cy_Rect& outer, const Cy_Rect& inner, int& x, int& y)
{
    x = Clamp32((int64_t(outer.left) + outer.right) / 2 - inner.Width() / 2);
    y = Clamp32((int64_t(outer.top) + outer.bottom) / 2 - inner.Height() / 2);
    return 0;
}

int32_t Cy_SystemUtil::GetScreenInfo(Cy_XString& out)
{
    out = Cy_XString();
    int width = 0;
    int height = 0;
    GetScreenResolution(1, width, height);
    if (width == 0 || height == 0)
        return -2;
    // A 32-bit count would overflow at 32 bits of colour: the count is
    // 64 bits wide, and a resolution past what it holds is taken as its
    // widest.
    const int bits = std::clamp(plat::DisplayColorResolution(), 0, 63);
    uint64_t colours = uint64_t(1) << bits;
    static const char* const kSuffix[] = {"", "K", "M", "G", "T", "P", "E"};
    size_t divisions = 0;
    while (colours > 1024) {
        colours /= 1024;
        ++divisions;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d*%d*%d%s", width, height, int(colours), kSuffix[divisions]);
    out = text;
    return 0;
}

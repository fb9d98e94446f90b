// The monitors: the list the back end tells, handles that name places in
// it, and the monitor that holds a window or a point.
#include "platform/window/Monitor.h"

#include "platform/error/LastError.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "window/WindowState_p.h"

#include <cstdint>
#include <limits>

namespace plat {

std::vector<MonitorDesc> DisplayMonitors()
{
    WindowBackend& backend = CurrentWindowBackend();
    std::vector<MonitorDesc> monitors = backend.Monitors();
    if (monitors.empty()) {
        const RECT screen = backend.ScreenRect();
        monitors.push_back(MonitorDesc{screen, screen, true});
    }
    bool seen = false;
    for (MonitorDesc& m : monitors) {
        m.primary = m.primary && !seen;
        seen = seen || m.primary;
    }
    if (!seen) {
        monitors.front().primary = true;
    }
    return monitors;
}

int DisplayColorResolution()
{
    return CurrentWindowBackend().ColorResolution();
}

}  // namespace plat

namespace {

using plat::MonitorDesc;

// Handles count from this value, so that no monitor's handle is null or
// looks like a small number.
constexpr uintptr_t kFirstMonitor = 0x10001;

HMONITOR HandleAt(size_t index)
{
    return reinterpret_cast<HMONITOR>(kFirstMonitor + index);
}

// The place a handle names, or -1.
int64_t IndexOf(HMONITOR monitor, size_t count)
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(monitor);
    if (value < kFirstMonitor || value - kFirstMonitor >= count) {
        return -1;
    }
    return int64_t(value - kFirstMonitor);
}

size_t PrimaryIndex(const std::vector<MonitorDesc>& monitors)
{
    for (size_t i = 0; i < monitors.size(); ++i) {
        if (monitors[i].primary) {
            return i;
        }
    }
    return 0;
}

// Squared distance from a point to the nearest point of a rectangle.
int64_t DistanceSquared(const RECT& r, POINT p)
{
    auto axis = [](int64_t v, int64_t low, int64_t high) -> int64_t {
        if (v < low) {
            return low - v;
        }
        return v >= high ? v - high + 1 : 0;
    };
    const int64_t dx = axis(p.x, r.left, r.right);
    const int64_t dy = axis(p.y, r.top, r.bottom);
    return dx * dx + dy * dy;
}

int64_t Area(const RECT& r)
{
    return plat::win::IsEmptyRect(r) ? 0 : (int64_t(r.right) - r.left) * (int64_t(r.bottom) - r.top);
}

// The monitor a rectangle overlaps most; where it overlaps none, the one
// flags ask for: none, the primary, or the one nearest to the rectangle.
HMONITOR MonitorForRect(const RECT& rect, DWORD flags)
{
    const std::vector<MonitorDesc> monitors = plat::DisplayMonitors();
    int64_t best = 0;
    size_t chosen = monitors.size();
    for (size_t i = 0; i < monitors.size(); ++i) {
        const int64_t overlap = Area(plat::win::Intersect(rect, monitors[i].monitor));
        if (overlap > best) {
            best = overlap;
            chosen = i;
        }
    }
    if (chosen == monitors.size()) {
        // An empty rectangle overlaps nothing; it lies where its corner is.
        const POINT corner{rect.left, rect.top};
        for (size_t i = 0; i < monitors.size() && chosen == monitors.size(); ++i) {
            if (plat::win::PtIn(monitors[i].monitor, corner)) {
                chosen = i;
            }
        }
    }
    if (chosen < monitors.size()) {
        return HandleAt(chosen);
    }
    if (flags == MONITOR_DEFAULTTONEAREST) {
        int64_t nearest = std::numeric_limits<int64_t>::max();
        const POINT centre{int32_t((int64_t(rect.left) + rect.right) / 2), int32_t((int64_t(rect.top) + rect.bottom) / 2)};
        for (size_t i = 0; i < monitors.size(); ++i) {
            const int64_t d = DistanceSquared(monitors[i].monitor, centre);
            if (d < nearest) {
                nearest = d;
                chosen = i;
            }
        }
        return HandleAt(chosen);
    }
    return flags == MONITOR_DEFAULTTOPRIMARY ? HandleAt(PrimaryIndex(monitors)) : nullptr;
}

}  // namespace

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags)
{
    RECT rect{};
    if (!IsWindow(hwnd) || !GetWindowRect(hwnd, &rect)) {
        return flags == MONITOR_DEFAULTTONULL ? nullptr : HandleAt(PrimaryIndex(plat::DisplayMonitors()));
    }
    return MonitorForRect(rect, flags);
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags)
{
    return MonitorForRect(RECT{point.x, point.y, point.x, point.y}, flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info)
{
    const std::vector<MonitorDesc> monitors = plat::DisplayMonitors();
    const int64_t index = IndexOf(monitor, monitors.size());
    if (index < 0 || info == nullptr || info->cbSize < sizeof(MONITORINFO)) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const MonitorDesc& m = monitors[size_t(index)];
    info->rcMonitor = m.monitor;
    info->rcWork = m.work;
    info->dwFlags = m.primary ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

// As on Windows, a callback that answers FALSE ends the walk, and the call
// then answers FALSE too.
BOOL EnumDisplayMonitors(HDC, const RECT* clip, MONITORENUMPROC proc, LPARAM data)
{
    if (proc == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::vector<MonitorDesc> monitors = plat::DisplayMonitors();
    for (size_t i = 0; i < monitors.size(); ++i) {
        RECT shown = monitors[i].monitor;
        if (clip != nullptr) {
            shown = plat::win::Intersect(*clip, shown);
            if (plat::win::IsEmptyRect(shown)) {
                continue;
            }
        }
        try {
            if (!proc(HandleAt(i), nullptr, &shown, data)) {
                return FALSE;
            }
        } catch (...) {
            return FALSE;
        }
    }
    return TRUE;
}

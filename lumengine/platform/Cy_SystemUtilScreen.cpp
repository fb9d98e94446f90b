// Monitors by 1-based index in enumeration order, the virtual screen and
// the mouse position, through the window layer (whose headless back end
// tells the monitors a test sets).
#include "lumengine/platform/Cy_SystemUtil.h"

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "platform/Cy_SystemUtilText_p.h"
#include "platform/window/Monitor.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdio>
#include <cstdlib>

namespace lumrt {
namespace {

using namespace sysutil;

// The enumeration's walk: count monitors until the index, or until a
// handle is met. Kept per call, so no process-wide record is shared.
struct Search {
    int counter = 0;
    int index = 0;
    HMONITOR wanted = nullptr;
    HMONITOR found = nullptr;
};

BOOL CountMonitors(HMONITOR monitor, HDC, RECT*, LPARAM data)
{
    Search& search = *reinterpret_cast<Search*>(data);
    ++search.counter;
    if ((search.index && search.counter == search.index) || (search.wanted && monitor == search.wanted)) {
        search.found = monitor;
        return FALSE;
    }
    return TRUE;
}

HMONITOR ByIndex(int index)
{
    if (index < 1 || index > Cy_SystemUtil::GetMonitorCount())
        return nullptr;
    Search search;
    search.index = index;
    (void)EnumDisplayMonitors(nullptr, nullptr, CountMonitors, LPARAM(&search));
    return search.found;
}

bool Info(int index, MONITORINFO& info)
{
    HMONITOR monitor = ByIndex(index);
    info = MONITORINFO{};
    info.cbSize = sizeof info;
    return monitor && GetMonitorInfoW(monitor, &info);
}

// One rectangle of the monitor (whole or work area) as four sides; all 0
// for an index no monitor has.
void MonitorSides(int index, RECT MONITORINFO::*which, int& left, int& top, int& right, int& bottom)
{
    MONITORINFO info;
    const RECT side = Info(index, info) ? info.*which : RECT{};
    left = side.left;
    top = side.top;
    right = side.right;
    bottom = side.bottom;
}

}  // namespace

namespace Cy_SystemUtil {

int GetScreenWidth() { return GetSystemMetrics(SM_CXVIRTUALSCREEN); }
int GetScreenHeight() { return GetSystemMetrics(SM_CYVIRTUALSCREEN); }

int GetColorResolution()
{
    const int bits = plat::DisplayColorResolution();
    return bits >= 0 && bits < 31 ? 1 << bits : 0;
}

int GetMonitorCount()
{
    Search search;
    (void)EnumDisplayMonitors(nullptr, nullptr, CountMonitors, LPARAM(&search));
    return search.counter;
}

int GetMonitorIndexFromHandle(HMONITOR__* monitor)
{
    Search search;
    search.wanted = monitor;
    (void)EnumDisplayMonitors(nullptr, nullptr, CountMonitors, LPARAM(&search));
    return search.found ? search.counter : GetMonitorCount();
}

HMONITOR__* GetMonitorHandleFromIndex(int index)
{
    return ByIndex(index);
}

int GetMonitorIndex(int x, int y)
{
    return GetMonitorIndexFromHandle(MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST));
}

int GetNearestMonitorIndex(HWND__* window)
{
    if (!window)
        return -1;
    HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    if (!monitor)
        return -1;
    Search search;
    search.wanted = monitor;
    (void)EnumDisplayMonitors(nullptr, nullptr, CountMonitors, LPARAM(&search));
    return search.found ? search.counter : -1;
}

int IsPrimaryMonitor(int index)
{
    MONITORINFO info;
    return Info(index, info) && (info.dwFlags & MONITORINFOF_PRIMARY) ? 1 : 0;
}

void GetScreenSize(int index, int& width, int& height)
{
    MONITORINFO info;
    if (!Info(index, info)) {
        width = height = 0;
        return;
    }
    width = std::abs(info.rcMonitor.right - info.rcMonitor.left);
    height = std::abs(info.rcMonitor.bottom - info.rcMonitor.top);
}

void GetScreenRect(int index, int& left, int& top, int& right, int& bottom)
{
    MonitorSides(index, &MONITORINFO::rcMonitor, left, top, right, bottom);
}

void GetScreenRect(int index, Cy_Rect& out)
{
    GetScreenRect(index, out.left, out.top, out.right, out.bottom);
}

void GetScreenWorkArea(int index, int& left, int& top, int& right, int& bottom)
{
    MonitorSides(index, &MONITORINFO::rcWork, left, top, right, bottom);
}

void GetScreenWorkArea(int index, Cy_Rect& out)
{
    GetScreenWorkArea(index, out.left, out.top, out.right, out.bottom);
}

Cy_XString FormatScreenResolution(int width, int height, int64_t colours)
{
    int divisions = 0;
    while (colours > 1024) {
        colours /= 1024;
        ++divisions;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d*%d*%lld%s", width, height, static_cast<long long>(colours),
                  divisions == 1 ? "K" : divisions == 2 ? "M" : "");
    return FromUtf8(text);
}

int GetScreenResolutionString(int index, Cy_XString& out)
{
    if (index < 1 || index > GetMonitorCount())
        return -1;
    int width = 0;
    int height = 0;
    GetScreenSize(index, width, height);
    out = FormatScreenResolution(width, height, GetColorResolution());
    return 0;
}

int GetCursorX()
{
    POINT point{};
    return GetCursorPos(&point) ? point.x : 0;
}

int GetCursorY()
{
    POINT point{};
    return GetCursorPos(&point) ? point.y : 0;
}

int GetTaskBarSize() { return 0; }
HWND__* GetTaskBarHandle() { return nullptr; }
HWND__* GetInputPanelHandle() { return nullptr; }
HWND__* GetSIPbuttonHandle() { return nullptr; }

}  // namespace Cy_SystemUtil
}  // namespace lumrt

// The desktop's monitors, as the window layer answers for them through
// EnumDisplayMonitors, MonitorFromWindow, MonitorFromPoint, GetMonitorInfoW
// and GetSystemMetrics (SM_CMONITORS, SM_*VIRTUALSCREEN), and the display's
// colour resolution.
//
// The back end tells the list: the headless one a single 1920x1080 monitor
// unless a test sets another (plat::headless::SetMonitors), the GTK one
// GDK's monitors of the default display. A monitor's handle names its place
// in the list, so a handle kept while the list changes names whatever
// monitor is at that place now, or none.
#pragma once

#include "platform/window/WinDef.h"

#include <vector>

namespace plat {

// One monitor, in screen coordinates.
struct MonitorDesc {
    RECT monitor{};  // the whole monitor
    RECT work{};     // without the panels and task bars on it
    bool primary = false;
};

// The monitors in the order EnumDisplayMonitors meets them. Exactly one is
// primary: the first the back end marks, or the first of all when it marks
// none. Never empty: a back end that tells no monitor gets its screen
// (WindowBackend::ScreenRect) as the one.
std::vector<MonitorDesc> DisplayMonitors();

// The bits of colour a pixel of the display can show (24 on a true-colour
// display), what GetDeviceCaps(COLORRES) tells of the screen on Windows.
int DisplayColorResolution();

}  // namespace plat

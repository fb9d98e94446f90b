// The mouse monitor of the kit's drop-downs and in-place popups: while one
// window is monitored, a mouse button pressed anywhere outside it (and
// outside the windows it owns or holds) on the monitoring thread ends it,
// as a click elsewhere ends a drop-down: the window is sent WM_CANCELMODE
// before the click goes on. It rides on the window layer's per-thread
// WH_GETMESSAGE hook; activating another window (WM_ACTIVATEAPP on the
// send road, WH_CALLWNDPROC) ends it the same way. A destroyed window
// ends the monitoring by itself: nothing is sent to a window that is gone.
#pragma once

#include "platform/window/WinDef.h"

class CWnd;

class CXTPMouseMonitor {
public:
    // Monitors `pWndMonitor` in place of any window monitored before; null
    // ends the monitoring and takes the hooks off.
    static void SetupHook(CWnd* pWndMonitor);
    // The monitored window, or null.
    static CWnd* GetMonitoredWindow();
    // Whether a press aimed at that window would end the monitored one
    // (TRUE unless it is the window, inside it or owned by it).
    static BOOL IsOutside(HWND hWndTarget);
};

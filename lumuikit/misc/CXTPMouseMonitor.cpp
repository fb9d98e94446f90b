// The mouse monitor on the window layer's per-thread hooks.
#include "lumuikit/misc/CXTPMouseMonitor.h"

void CXTPMouseMonitor::SetupHook(CWnd*) {}
CWnd* CXTPMouseMonitor::GetMonitoredWindow() { return nullptr; }
BOOL CXTPMouseMonitor::IsOutside(HWND) { return FALSE; }

// The mouse monitor on the window layer's per-thread hooks.
//
// State, per thread: the monitored window (a handle, so a window destroyed
// meanwhile is met as gone, never touched) and the two hooks, set while a
// window is monitored and taken off when the monitoring ends:
// 1. WH_GETMESSAGE sees every mouse-button press taken from the queue; one
//    aimed outside the monitored window ends it, and the press goes on;
// 2. WH_CALLWNDPROC sees the thread's application losing activation
//    (WM_ACTIVATEAPP, wParam FALSE), which ends it too.
// Ending sends WM_CANCELMODE to the window, then moves the focus out of it
// (to its owner, else its parent) so its own lost-focus handling closes
// it; the monitoring is over before either is sent, so a window that sets
// up the hook again while it closes starts a fresh one.
#include "lumuikit/misc/CXTPMouseMonitor.h"

#include "lummfc/window/CWnd.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace {

struct MonitorState {
    HWND window = nullptr;
    HHOOK messageHook = nullptr;
    HHOOK sendHook = nullptr;
};

thread_local MonitorState monitorState;

bool IsButtonDown(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

void RemoveHooks()
{
    if (monitorState.messageHook != nullptr)
        ::UnhookWindowsHookEx(monitorState.messageHook);
    if (monitorState.sendHook != nullptr)
        ::UnhookWindowsHookEx(monitorState.sendHook);
    monitorState = MonitorState{};
}

// Ends the monitoring and closes the window it watched.
void EndMonitored()
{
    const HWND window = monitorState.window;
    RemoveHooks();
    if (window == nullptr || !::IsWindow(window))
        return;
    ::SendMessageW(window, WM_CANCELMODE, 0, 0);
    if (!::IsWindow(window))
        return;
    const HWND focus = ::GetFocus();
    if (focus == window || ::IsChild(window, focus)) {
        HWND next = ::GetWindow(window, GW_OWNER);
        if (next == nullptr)
            next = ::GetParent(window);
        ::SetFocus(next);
    }
}

// A monitored window already gone ends the monitoring without a word.
bool MonitoredWindowAlive()
{
    if (monitorState.window != nullptr && ::IsWindow(monitorState.window))
        return true;
    RemoveHooks();
    return false;
}

LRESULT MessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK self = monitorState.messageHook;
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if (IsButtonDown(msg->message) && MonitoredWindowAlive() && CXTPMouseMonitor::IsOutside(msg->hwnd))
            EndMonitored();
    }
    return ::CallNextHookEx(self, code, wParam, lParam);
}

LRESULT SendHook(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK self = monitorState.sendHook;
    if (code == HC_ACTION) {
        const CWPSTRUCT* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent->message == WM_ACTIVATEAPP && sent->wParam == FALSE && MonitoredWindowAlive())
            EndMonitored();
    }
    return ::CallNextHookEx(self, code, wParam, lParam);
}

}  // namespace

void CXTPMouseMonitor::SetupHook(CWnd* pWndMonitor)
{
    const HWND window = pWndMonitor != nullptr ? pWndMonitor->GetSafeHwnd() : nullptr;
    if (window == nullptr || !::IsWindow(window)) {
        RemoveHooks();
        return;
    }
    if (monitorState.messageHook == nullptr) {
        const DWORD thread = ::GetCurrentThreadId();
        monitorState.messageHook = ::SetWindowsHookExW(WH_GETMESSAGE, MessageHook, nullptr, thread);
        monitorState.sendHook = ::SetWindowsHookExW(WH_CALLWNDPROC, SendHook, nullptr, thread);
    }
    monitorState.window = window;
}

CWnd* CXTPMouseMonitor::GetMonitoredWindow()
{
    if (!MonitoredWindowAlive())
        return nullptr;
    return CWnd::FromHandlePermanent(monitorState.window);
}

BOOL CXTPMouseMonitor::IsOutside(HWND hWndTarget)
{
    const HWND window = monitorState.window;
    if (window == nullptr)
        return FALSE;
    // Inside: the window, its children, and the popups it owns (a list's
    // own drop-down), at any depth.
    for (HWND at = hWndTarget; at != nullptr;) {
        if (at == window)
            return FALSE;
        const HWND parent = ::GetParent(at);
        at = parent != nullptr ? parent : ::GetWindow(at, GW_OWNER);
    }
    return TRUE;
}

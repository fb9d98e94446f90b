// CToolTipCtrl's members, and the tips of windows that enable them
// (CWnd::EnableToolTips, defined here, and the message filter).
#include "lummfc/controls/CToolTipCtrl.h"

#include "controls/ToolTips_p.h"
#include "window/CWnd_p.h"

#include <memory>
#include <unordered_map>

LUM_IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    return CreateEx(pParentWnd, dwStyle, 0);
}

BOOL CToolTipCtrl::CreateEx(CWnd* pParentWnd, DWORD dwStyle, DWORD dwStyleEx)
{
    // A caption-less popup, topmost, never activated.
    return CWnd::CreateEx(dwStyleEx | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | dwStyle, 0, 0, 0, 0, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr);
}

void CToolTipCtrl::FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const
{
    ti = TOOLINFO{};
    ti.cbSize = sizeof(ti);
    HWND window = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (nIDTool == 0) {
        // The whole window is the tool, told to its parent.
        ti.hwnd = window ? ::GetParent(window) : nullptr;
        ti.uFlags = TTF_IDISHWND;
        ti.uId = reinterpret_cast<UINT_PTR>(window);
    } else {
        ti.hwnd = window;
        ti.uId = nIDTool;
    }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCWSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (!pWnd)
        return FALSE;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    if (nIDTool == 0)
        ti.uFlags |= TTF_SUBCLASS;
    else if (lpRectTool)
        ti.rect = *lpRectTool;
    else
        pWnd->GetClientRect(&ti.rect);
    if (nIDTool != 0)
        ti.uFlags |= TTF_SUBCLASS;
    ti.lpszText = const_cast<LPWSTR>(lpszText);
    return AddTool(&ti);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    CString text;
    if (!text.LoadString(nIDText))
        return FALSE;
    return AddTool(pWnd, text.GetString(), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(LPCWSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = const_cast<LPWSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    if (lpRect)
        ti.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
}

BOOL CToolTipCtrl::GetToolInfo(TOOLINFO* pToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const
{
    if (!pToolInfo)
        return FALSE;
    FillInToolInfo(*pToolInfo, pWnd, nIDTool);
    return static_cast<BOOL>(SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(pToolInfo)));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    char16_t buffer[1024] = {};
    ti.lpszText = buffer;
    SendMessage(TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&ti));
    str = CString(buffer);
}

// ---- the tips of windows ----
//
// Per thread: the windows that enabled tips, a tip for each top-level
// window among them (made on first use), and the tool last put in it.
// 1. A mouse message for a window (or a descendant of one) with tips on
//    asks the window's OnToolHitTest for the tool under the point.
// 2. Another tool than the last: the last one leaves the tip, the new one
//    (its TOOLINFO as OnToolHitTest filled it) comes in.
// 3. The message is relayed to the tip, which shows after its delay.
// A window's WM_NCDESTROY takes it out of all three, so a long session
// keeps only the windows still there.

namespace {

struct WindowTips {
    std::unordered_map<HWND, bool> enabled;
    std::unordered_map<HWND, std::unique_ptr<CToolTipCtrl>> tips; // by top-level window
    HWND lastWindow = nullptr;
    INT_PTR lastHit = -1;
    TOOLINFO lastTool{};
    HHOOK hook = nullptr;
};

WindowTips& ThreadTips()
{
    thread_local WindowTips tips;
    return tips;
}

LRESULT FilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && lParam)
        LumFilterToolTipMessage(reinterpret_cast<MSG*>(lParam));
    return CallNextHookEx(ThreadTips().hook, code, wParam, lParam);
}

CToolTipCtrl* TipFor(HWND window)
{
    WindowTips& state = ThreadTips();
    HWND top = GetAncestor(window, GA_ROOT);
    if (!top)
        top = window;
    auto found = state.tips.find(top);
    if (found != state.tips.end() && found->second->GetSafeHwnd() && IsWindow(found->second->GetSafeHwnd()))
        return found->second.get();
    auto tip = std::make_unique<CToolTipCtrl>();
    if (!tip->Create(CWnd::FromHandle(top), TTS_ALWAYSTIP))
        return nullptr;
    CToolTipCtrl* made = tip.get();
    state.tips[top] = std::move(tip);
    return made;
}

void SetHook(WindowTips& state)
{
    // The pump of this thread hands every message it takes to the filter
    // while some window of the thread has tips on.
    if (!state.enabled.empty() && !state.hook)
        state.hook = SetWindowsHookExW(WH_GETMESSAGE, &FilterHook, nullptr, GetCurrentThreadId());
    if (state.enabled.empty() && state.hook) {
        UnhookWindowsHookEx(state.hook);
        state.hook = nullptr;
    }
}

void ForgetWindow(HWND window)
{
    WindowTips& state = ThreadTips();
    if (state.lastWindow == window) {
        state.lastWindow = nullptr;
        state.lastHit = -1;
        state.lastTool = TOOLINFO{};
    }
    if (state.enabled.erase(window) != 0)
        SetHook(state);
    // A top-level window's tip goes with it; the tip's own end leaves its
    // object alone (it is still running its handler).
    auto tip = state.tips.find(window);
    if (tip != state.tips.end() && tip->second->GetSafeHwnd() != window)
        state.tips.erase(tip);
}

} // namespace

std::size_t LumToolTipWindowsKept()
{
    const WindowTips& state = ThreadTips();
    return state.enabled.size() + state.tips.size();
}

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    WindowTips& state = ThreadTips();
    if (!m_hWnd)
        return FALSE;
    LumThreadWindows().windowGone = &ForgetWindow;
    const bool was = state.enabled.count(m_hWnd) != 0;
    if (bEnable)
        state.enabled[m_hWnd] = true;
    else
        state.enabled.erase(m_hWnd);
    SetHook(state);
    if (!bEnable && state.lastWindow == m_hWnd) {
        if (CToolTipCtrl* tip = TipFor(m_hWnd))
            tip->SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&state.lastTool));
        state.lastWindow = nullptr;
        state.lastHit = -1;
    }
    return was;
}

BOOL LumFilterToolTipMessage(MSG* pMsg)
{
    WindowTips& state = ThreadTips();
    if (!pMsg || state.enabled.empty())
        return FALSE;
    const UINT message = pMsg->message;
    const bool mouse = (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || message == WM_MOUSELEAVE;
    if (!mouse)
        return FALSE;
    // The nearest window up from the message's with tips on.
    HWND window = pMsg->hwnd;
    while (window && !state.enabled.count(window))
        window = GetParent(window);
    // Windows gone since they enabled tips are forgotten as met.
    if (window && !IsWindow(window)) {
        state.enabled.erase(window);
        return FALSE;
    }
    CWnd* owner = window ? CWnd::FromHandlePermanent(window) : nullptr;
    if (!owner)
        return FALSE;
    POINT point{GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
    MapWindowPoints(pMsg->hwnd, window, &point, 1);
    TOOLINFO tool{};
    tool.cbSize = sizeof(tool);
    const INT_PTR hit = message == WM_MOUSELEAVE ? -1 : owner->OnToolHitTest(CPoint(point), &tool);
    CToolTipCtrl* tip = TipFor(window);
    if (!tip)
        return FALSE;
    if (hit != state.lastHit || window != state.lastWindow) {
        if (state.lastHit != -1)
            tip->SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&state.lastTool));
        state.lastHit = hit;
        state.lastWindow = window;
        if (hit != -1) {
            if (!tool.hwnd)
                tool.hwnd = window;
            if (!tool.lpszText)
                tool.lpszText = LPSTR_TEXTCALLBACKW;
            // The tool moves with the pointer's window, not through a
            // subclass: this filter relays.
            tool.uFlags &= ~TTF_SUBCLASS;
            tip->SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
            state.lastTool = tool;
            // A text the tool handed over is owned by the caller: what was
            // copied stays, the pointer does not.
            if (tool.lpszText != LPSTR_TEXTCALLBACKW)
                state.lastTool.lpszText = nullptr;
        }
    }
    // The tip sees the move in the tool window's own coordinates.
    MSG relayed = *pMsg;
    relayed.hwnd = state.lastTool.uFlags & TTF_IDISHWND ? reinterpret_cast<HWND>(state.lastTool.uId) : window;
    POINT at = point;
    if (relayed.hwnd != window)
        MapWindowPoints(window, relayed.hwnd, &at, 1);
    relayed.lParam = MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y));
    tip->RelayEvent(&relayed);
    return FALSE;
}

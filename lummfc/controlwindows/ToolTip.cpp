// "tooltips_class32": the tooltip control's messages, its timers and the
// subclass that relays a tool window's mouse messages to it.
#include "controlwindows/ToolTip_p.h"

#include <algorithm>
#include <unordered_map>

namespace lummfc::controls {

namespace {

constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;

// Tool windows subclassed for TTF_SUBCLASS on this thread: the procedure
// they had and the tips that listen.
struct Subclassed {
    WNDPROC original = nullptr;
    std::vector<HWND> tips;
};
thread_local std::unordered_map<HWND, Subclassed> t_subclassed;

LRESULT SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto found = t_subclassed.find(hwnd);
    if (found == t_subclassed.end())
        return DefWindowProcW(hwnd, message, wParam, lParam);
    const WNDPROC original = found->second.original;
    if ((message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || message == WM_MOUSELEAVE) {
        const std::vector<HWND> tips = found->second.tips;
        MSG msg{hwnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), POINT{}};
        for (HWND tip : tips)
            if (ToolTip* state = ControlOf<ToolTip>(tip))
                state->Relay(msg);
    }
    if (message == WM_NCDESTROY) {
        t_subclassed.erase(hwnd);
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    }
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

void Unsubscribe(HWND window, HWND tip)
{
    auto found = t_subclassed.find(window);
    if (found == t_subclassed.end())
        return;
    auto& tips = found->second.tips;
    tips.erase(std::remove(tips.begin(), tips.end(), tip), tips.end());
    if (tips.empty()) {
        if (IsWindow(window) && GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&SubclassProc))
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.original));
        t_subclassed.erase(found);
    }
}

} // namespace

ToolTip::ToolTip(HWND hwnd) : ControlBase(hwnd) {}

ToolTip::~ToolTip()
{
    for (const Tool& tool : m_tools)
        if (tool.flags & TTF_SUBCLASS)
            Unsubscribe((tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.hwnd, m_hwnd);
}

int ToolTip::Delay(WPARAM which)
{
    const int initial = m_delays[TTDT_INITIAL] >= 0 ? m_delays[TTDT_INITIAL] : static_cast<int>(GetDoubleClickTime());
    switch (which) {
    case TTDT_INITIAL: return initial;
    case TTDT_AUTOPOP: return m_delays[TTDT_AUTOPOP] >= 0 ? m_delays[TTDT_AUTOPOP] : initial * 10;
    case TTDT_RESHOW: return m_delays[TTDT_RESHOW] >= 0 ? m_delays[TTDT_RESHOW] : initial / 5;
    default: return initial;
    }
}

int ToolTip::Find(const TTTOOLINFOW* info)
{
    if (!info)
        return -1;
    for (size_t i = 0; i < m_tools.size(); ++i)
        if (m_tools[i].hwnd == info->hwnd && m_tools[i].id == info->uId)
            return static_cast<int>(i);
    return -1;
}

int ToolTip::ToolAt(HWND window, POINT point)
{
    for (size_t i = 0; i < m_tools.size(); ++i) {
        const Tool& tool = m_tools[i];
        if (tool.flags & TTF_TRACK)
            continue;
        if (tool.flags & TTF_IDISHWND) {
            if (reinterpret_cast<HWND>(tool.id) == window)
                return static_cast<int>(i);
        } else if (tool.hwnd == window && InRect(tool.rect, point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ToolTip::Subclass(HWND window)
{
    if (!IsWindow(window) || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId())
        return;
    auto found = t_subclassed.find(window);
    if (found == t_subclassed.end()) {
        Subclassed entry;
        entry.original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
        found = t_subclassed.emplace(window, std::move(entry)).first;
    }
    auto& tips = found->second.tips;
    if (std::find(tips.begin(), tips.end(), m_hwnd) == tips.end())
        tips.push_back(m_hwnd);
}

BOOL ToolTip::Add(const TTTOOLINFOW* info)
{
    if (!info || Find(info) >= 0)
        return FALSE;
    Tool tool;
    tool.flags = info->uFlags;
    tool.hwnd = info->hwnd;
    tool.id = info->uId;
    tool.rect = info->rect;
    tool.callback = IsTextCallback(info->lpszText);
    tool.text = TextIn(info->lpszText);
    tool.lParam = info->lParam;
    m_tools.push_back(std::move(tool));
    if (info->uFlags & TTF_SUBCLASS)
        Subclass((info->uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(info->uId) : info->hwnd);
    return TRUE;
}

void ToolTip::Remove(int index)
{
    if (index == m_current) {
        Hide();
        m_current = -1;
    } else if (index < m_current) {
        --m_current;
    }
    const Tool tool = m_tools[index];
    m_tools.erase(m_tools.begin() + index);
    if (tool.flags & TTF_SUBCLASS) {
        HWND window = (tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.hwnd;
        const bool still = std::any_of(m_tools.begin(), m_tools.end(), [&](const Tool& t) {
            return (t.flags & TTF_SUBCLASS) && ((t.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(t.id) : t.hwnd) == window;
        });
        if (!still)
            Unsubscribe(window, m_hwnd);
    }
}

void ToolTip::Fill(const Tool& tool, TTTOOLINFOW* out, bool withText)
{
    out->uFlags = tool.flags;
    out->hwnd = tool.hwnd;
    out->uId = tool.id;
    out->rect = tool.rect;
    out->lParam = tool.lParam;
    if (withText) {
        if (tool.callback)
            out->lpszText = LPSTR_TEXTCALLBACKW;
        else if (out->lpszText && !IsTextCallback(out->lpszText))
            CopyOut(tool.text, out->lpszText, 80);
    }
}

std::u16string ToolTip::TextFor(int index)
{
    Tool& tool = m_tools[index];
    if (!tool.callback)
        return tool.text;
    NMTTDISPINFOW info{};
    info.uFlags = tool.flags;
    info.lParam = tool.lParam;
    info.hdr.hwndFrom = m_hwnd;
    info.hdr.idFrom = tool.id;
    info.hdr.code = TTN_GETDISPINFOW;
    // The window of the tool hears, named by the tool's id.
    HWND owner = tool.hwnd;
    if (!owner)
        return {};
    SendMessageW(owner, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&info));
    if (!IsWindow(m_hwnd) || index >= static_cast<int>(m_tools.size()))
        return {};
    std::u16string text;
    if (info.lpszText && !IsTextCallback(info.lpszText) && reinterpret_cast<uintptr_t>(info.lpszText) > 0xFFFF)
        text = TextIn(info.lpszText);
    else
        text = TextIn(info.szText);
    if (info.uFlags & TTF_DI_SETITEM) {
        m_tools[index].text = text;
        m_tools[index].callback = false;
    }
    return text;
}

void ToolTip::Show(int index, bool atTrackPoint)
{
    if (index < 0 || index >= static_cast<int>(m_tools.size()))
        return;
    std::u16string text = TextFor(index);
    if (!IsWindow(m_hwnd) || index >= static_cast<int>(m_tools.size()))
        return;
    if (text.empty()) {
        Hide();
        return;
    }
    m_shownText = std::move(text);
    const SIZE size = TipSize(m_shownText);
    POINT at{};
    if (atTrackPoint) {
        at = m_trackPoint;
    } else {
        GetCursorPos(&at);
        at.y += 20;
    }
    // Keep the tip on the screen.
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (screen.right > 0) {
        at.x = std::clamp<LONG>(at.x, screen.left, std::max<LONG>(screen.left, screen.right - size.cx));
        at.y = std::clamp<LONG>(at.y, screen.top, std::max<LONG>(screen.top, screen.bottom - size.cy));
    }
    NMHDR header{};
    header.hwndFrom = m_hwnd;
    header.idFrom = m_tools[index].id;
    header.code = TTN_SHOW;
    const bool placed = m_tools[index].hwnd &&
                        SendMessageW(m_tools[index].hwnd, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) != 0;
    if (!IsWindow(m_hwnd))
        return;
    const UINT flags = SWP_NOACTIVATE | SWP_SHOWWINDOW | (placed ? SWP_NOMOVE | SWP_NOSIZE : 0);
    SetWindowPos(m_hwnd, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, flags);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    m_shown = true;
    if (!m_tracking)
        SetTimer(m_hwnd, kPopTimer, static_cast<UINT>(Delay(TTDT_AUTOPOP)), nullptr);
}

void ToolTip::Hide()
{
    KillTimer(m_hwnd, kShowTimer);
    KillTimer(m_hwnd, kPopTimer);
    if (!m_shown)
        return;
    m_shown = false;
    ShowWindow(m_hwnd, SW_HIDE);
    if (m_current >= 0 && m_current < static_cast<int>(m_tools.size()) && m_tools[m_current].hwnd) {
        NMHDR header{};
        header.hwndFrom = m_hwnd;
        header.idFrom = m_tools[m_current].id;
        header.code = TTN_POP;
        SendMessageW(m_tools[m_current].hwnd, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
}

void ToolTip::Relay(const MSG& msg)
{
    if (m_tracking)
        return;
    switch (msg.message) {
    case WM_MOUSEMOVE: {
        if (!m_active) {
            Hide();
            return;
        }
        const int index = ToolAt(msg.hwnd, PointOf(msg.lParam));
        if (index == m_current)
            return;
        const bool wasShown = m_shown;
        Hide();
        m_current = index;
        if (index >= 0)
            SetTimer(m_hwnd, kShowTimer, static_cast<UINT>(wasShown ? Delay(TTDT_RESHOW) : Delay(TTDT_INITIAL)), nullptr);
        return;
    }
    case WM_MOUSELEAVE:
        Hide();
        m_current = -1;
        return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        Hide();
        return;
    default: return;
    }
}

LRESULT ToolTip::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    switch (message) {
    case TTM_ADDTOOLW: return Add(info);
    case TTM_DELTOOLW: {
        const int index = Find(info);
        if (index >= 0)
            Remove(index);
        return 0;
    }
    case TTM_UPDATETIPTEXTW: {
        const int index = Find(info);
        if (index < 0)
            return 0;
        m_tools[index].callback = IsTextCallback(info->lpszText);
        m_tools[index].text = TextIn(info->lpszText);
        if (index == m_current && m_shown)
            Show(index, m_tracking);
        return 0;
    }
    case TTM_NEWTOOLRECTW: {
        const int index = Find(info);
        if (index >= 0)
            m_tools[index].rect = info->rect;
        return 0;
    }
    case TTM_GETTOOLINFOW: {
        const int index = Find(info);
        if (index < 0)
            return FALSE;
        Fill(m_tools[index], info, true);
        return TRUE;
    }
    case TTM_SETTOOLINFOW: {
        const int index = Find(info);
        if (index < 0)
            return 0;
        Tool& tool = m_tools[index];
        tool.flags = info->uFlags;
        tool.rect = info->rect;
        tool.callback = IsTextCallback(info->lpszText);
        tool.text = TextIn(info->lpszText);
        tool.lParam = info->lParam;
        return 0;
    }
    case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(m_tools.size());
    case TTM_ENUMTOOLSW: {
        if (!info || wParam >= m_tools.size())
            return FALSE;
        Fill(m_tools[wParam], info, true);
        return TRUE;
    }
    case TTM_GETCURRENTTOOLW: {
        if (!m_shown || m_current < 0)
            return FALSE;
        if (info)
            Fill(m_tools[m_current], info, true);
        return TRUE;
    }
    case TTM_HITTESTW: {
        auto* hit = reinterpret_cast<TTHITTESTINFOW*>(lParam);
        if (!hit)
            return FALSE;
        const int index = ToolAt(hit->hwnd, hit->pt);
        if (index < 0)
            return FALSE;
        Fill(m_tools[index], &hit->ti, false);
        return TRUE;
    }
    case TTM_GETTEXTW: {
        const int index = Find(info);
        if (index < 0 || !info->lpszText)
            return 0;
        const std::u16string text = m_tools[index].callback ? std::u16string() : m_tools[index].text;
        return CopyOut(text, info->lpszText, wParam ? static_cast<int>(wParam) : 80);
    }
    case TTM_RELAYEVENT:
        if (const MSG* msg = reinterpret_cast<const MSG*>(lParam))
            Relay(*msg);
        return 0;
    case TTM_ACTIVATE:
        m_active = wParam != 0;
        if (!m_active)
            Hide();
        return 0;
    case TTM_POP: Hide(); return 0;
    case TTM_POPUP: {
        POINT at{};
        GetCursorPos(&at);
        if (m_current >= 0)
            Show(m_current, false);
        return 0;
    }
    case TTM_UPDATE:
        if (m_shown && m_current >= 0)
            Show(m_current, m_tracking);
        return 0;
    case TTM_TRACKACTIVATE: {
        const int index = Find(info);
        if (wParam && index >= 0) {
            m_tracking = true;
            m_current = index;
            Show(index, true);
        } else {
            m_tracking = false;
            Hide();
        }
        return 0;
    }
    case TTM_TRACKPOSITION:
        m_trackPoint = POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
        if (m_tracking && m_shown)
            SetWindowPos(m_hwnd, HWND_TOPMOST, m_trackPoint.x, m_trackPoint.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        return 0;
    case TTM_SETDELAYTIME:
        if (wParam == TTDT_AUTOMATIC) {
            const int initial = static_cast<int>(static_cast<SHORT>(LOWORD(lParam)));
            m_delays[TTDT_INITIAL] = initial;
            m_delays[TTDT_AUTOPOP] = initial >= 0 ? initial * 10 : -1;
            m_delays[TTDT_RESHOW] = initial >= 0 ? initial / 5 : -1;
        } else if (wParam <= TTDT_INITIAL) {
            m_delays[wParam] = static_cast<int>(static_cast<SHORT>(LOWORD(lParam)));
        }
        return 0;
    case TTM_GETDELAYTIME: return Delay(wParam);
    case TTM_SETMAXTIPWIDTH: {
        const int previous = m_maxWidth;
        m_maxWidth = static_cast<int>(lParam);
        return previous;
    }
    case TTM_GETMAXTIPWIDTH: return m_maxWidth;
    case TTM_SETTIPBKCOLOR: m_bkColor = static_cast<COLORREF>(wParam); return 0;
    case TTM_SETTIPTEXTCOLOR: m_textColor = static_cast<COLORREF>(wParam); return 0;
    case TTM_GETTIPBKCOLOR: return m_bkColor;
    case TTM_GETTIPTEXTCOLOR: return m_textColor;
    case TTM_SETMARGIN:
        if (const RECT* margin = reinterpret_cast<const RECT*>(lParam))
            m_margin = *margin;
        return 0;
    case TTM_GETMARGIN:
        if (RECT* margin = reinterpret_cast<RECT*>(lParam))
            *margin = m_margin;
        return 0;
    case TTM_WINDOWFROMPOINT: {
        const POINT* pt = reinterpret_cast<const POINT*>(lParam);
        return pt ? reinterpret_cast<LRESULT>(WindowFromPoint(*pt)) : 0;
    }

    case WM_TIMER:
        if (wParam == kShowTimer) {
            KillTimer(m_hwnd, kShowTimer);
            if (m_active && m_current >= 0)
                Show(m_current, false);
            return 0;
        }
        if (wParam == kPopTimer) {
            Hide();
            return 0;
        }
        break;
    case WM_SETFONT: m_font = reinterpret_cast<HANDLE>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(m_font);
    case WM_GETTEXT: return CopyOut(m_shownText, reinterpret_cast<LPWSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(m_shownText.size());
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: Hide(); return 0;
    default: break;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

bool RegisterToolTipClass()
{
    RegisterControlClass(TOOLTIPS_CLASSW, &ControlProc<ToolTip>, CS_SAVEBITS);
    return true;
}

} // namespace lummfc::controls

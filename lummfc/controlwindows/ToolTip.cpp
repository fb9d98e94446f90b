// "tooltips_class32": the tooltip control's messages, its timers and the
// subclass that relays a tool window's mouse messages to it.
#include "controlwindows/ToolTip_p.h"

#include <algorithm>
#include <unordered_map>

namespace lummfc::controls {

namespace {

// Shows a small text window for registered tools when the mouse rests on them, or at a given point
// while tracking. Mouse messages reach Relay either through TTM_RELAYEVENT or from SubclassProc,
// which sits in front of the window procedure of a tool's window. Relay finds the tool, stores it
// in m_current and starts the show timer; the timer calls Show, which fetches the text, places the
// window and starts the pop timer that hides it again. Notifications to the tool's window can run
// foreign code in between, so window and index are checked again after them. Timers, m_current,
// m_shown and m_tracking together form the state that Show, Hide and Relay share.
constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;

// Tool windows subclassed for TTF_SUBCLASS on this thread: the procedure
// they had and the tips that listen.
struct Subclassed {
    // SubclassProc forwards to this procedure, and it is put back when the last tip unsubscribes.
    WNDPROC original = nullptr;
    std::vector<HWND> tips;
};
// One map per thread needs no lock, since Subclass accepts only windows that belong to the calling
// thread.
thread_local std::unordered_map<HWND, Subclassed> t_subclassed;

LRESULT SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto found = t_subclassed.find(hwnd);
    if (found == t_subclassed.end())
        return DefWindowProcW(hwnd, message, wParam, lParam);
    // Copied out because the entry may be erased before the final forwarding call, which would
    // leave the iterator dangling.
    const WNDPROC original = found->second.original;
    if ((message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || message == WM_MOUSELEAVE) {
        // Iterates over a copy: relaying can send notifications whose handlers add or remove tools
        // and so change the original list.
        const std::vector<HWND> tips = found->second.tips;
        // The point is left at zero; Relay takes the position from lParam.
        MSG msg{hwnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), POINT{}};
        for (HWND tip : tips)
            if (ToolTip* state = ControlOf<ToolTip>(tip))
                state->Relay(msg);
    }
    // Last message of the window: the entry goes now, so that a later window with the same handle
    // doesn't find it. The message itself still reaches the original procedure below.
    if (message == WM_NCDESTROY) {
        t_subclassed.erase(hwnd);
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    }
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

// Takes one tip off a window's list and ends the subclassing when no tip is left. A window without
// an entry is ignored, so repeated calls do no harm.
void Unsubscribe(HWND window, HWND tip)
{
    auto found = t_subclassed.find(window);
    if (found == t_subclassed.end())
        return;
    auto& tips = found->second.tips;
    tips.erase(std::remove(tips.begin(), tips.end(), tip), tips.end());
    if (tips.empty()) {
        // The procedure is put back only while SubclassProc is still the outermost one; otherwise
        // this would cut off a subclass installed later.
        if (IsWindow(window) && GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&SubclassProc))
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.original));
        t_subclassed.erase(found);
    }
}

} // namespace

ToolTip::ToolTip(HWND hwnd) : ControlBase(hwnd) {}

// Several tools may name the same window; after the first call the tip is no longer listed, and
// further calls change nothing.
ToolTip::~ToolTip()
{
    for (const Tool& tool : m_tools)
        if (tool.flags & TTF_SUBCLASS)
            Unsubscribe((tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.hwnd, m_hwnd);
}

// A negative stored delay means it is derived from the initial one, which itself falls back to the
// double-click time. With 500 ms that gives 5000 for showing the tip and 100 for moving on to
// another tool.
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

// A tool is identified by its window and id together; the rectangle, flags and text play no part.
int ToolTip::Find(const TTTOOLINFOW* info)
{
    if (!info)
        return -1;
    for (size_t i = 0; i < m_tools.size(); ++i)
        if (m_tools[i].hwnd == info->hwnd && m_tools[i].id == info->uId)
            return static_cast<int>(i);
    return -1;
}

// The first match in the order of adding wins, so among overlapping rectangles the earlier tool is
// found. Tracking tools are skipped, since they are shown by TTM_TRACKACTIVATE.
int ToolTip::ToolAt(HWND window, POINT point)
{
    for (size_t i = 0; i < m_tools.size(); ++i) {
        const Tool& tool = m_tools[i];
        if (tool.flags & TTF_TRACK)
            continue;
        if (tool.flags & TTF_IDISHWND) {
            // Here the id is itself a window handle and the whole window is the tool, so neither
            // point nor rectangle counts.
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
    // A tip is listed once per window however many tools it has there; otherwise one mouse message
    // would be relayed to it several times.
    if (std::find(tips.begin(), tips.end(), m_hwnd) == tips.end())
        tips.push_back(m_hwnd);
}

BOOL ToolTip::Add(const TTTOOLINFOW* info)
{
    // A second tool with the same window and id is refused.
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

// The index must be valid; it is not checked here.
void ToolTip::Remove(int index)
{
    // Hiding comes before the erase, because Hide looks up the tool in m_current to send it
    // TTN_POP.
    if (index == m_current) {
        Hide();
        m_current = -1;
    } else if (index < m_current) {
        // The current tool slides down with the erase: with 3 current, removing 1 makes it 2.
        --m_current;
    }
    // A copy, since the flags and window are still needed after the element is gone.
    const Tool tool = m_tools[index];
    m_tools.erase(m_tools.begin() + index);
    if (tool.flags & TTF_SUBCLASS) {
        HWND window = (tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.hwnd;
        // The window stays subclassed as long as another tool of this tip relies on it.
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
        // A callback tool reports the callback marker in place of a text. Otherwise the text is
        // copied into the caller's buffer, if there is one, with a limit of 80.
        if (tool.callback)
            out->lpszText = LPSTR_TEXTCALLBACKW;
        else if (out->lpszText && !IsTextCallback(out->lpszText))
            CopyOut(tool.text, out->lpszText, 80);
    }
}

// Returns the stored text, or asks the tool's window for it with TTN_GETDISPINFOW. The result is
// empty when there is no window to ask, or when the tip or the tool is gone after asking.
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
    // The handler may have destroyed the tip or removed tools.
    if (!IsWindow(m_hwnd) || index >= static_cast<int>(m_tools.size()))
        return {};
    std::u16string text;
    // Values up to 0xFFFF are resource identifiers, not addresses, and must not be read as a
    // string; the buffer inside the structure is used then.
    if (info.lpszText && !IsTextCallback(info.lpszText) && reinterpret_cast<uintptr_t>(info.lpszText) > 0xFFFF)
        text = TextIn(info.lpszText);
    else
        text = TextIn(info.szText);
    // The parent asks to keep the text, so the tool stops being a callback tool. The element is
    // looked up by index again, because the vector may have moved its contents during the message.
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
    // TextFor may have sent a message, so the earlier checks no longer hold.
    if (!IsWindow(m_hwnd) || index >= static_cast<int>(m_tools.size()))
        return;
    // An empty text shows no tip and takes down one that is still visible.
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
        // Moves the tip below the pointer, so the pointer doesn't cover it.
        at.y += 20;
    }
    // Keep the tip on the screen.
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (screen.right > 0) {
        // On a screen 1920 wide, a tip 200 wide wanted at 1800 is moved to 1720. The inner max
        // keeps the upper bound from falling below the lower one when the tip is wider than the
        // screen, as std::clamp requires.
        at.x = std::clamp<LONG>(at.x, screen.left, std::max<LONG>(screen.left, screen.right - size.cx));
        at.y = std::clamp<LONG>(at.y, screen.top, std::max<LONG>(screen.top, screen.bottom - size.cy));
    }
    NMHDR header{};
    header.hwndFrom = m_hwnd;
    header.idFrom = m_tools[index].id;
    header.code = TTN_SHOW;
    // A nonzero answer means the tool's window has placed the tip itself, so position and size are
    // left alone below.
    const bool placed = m_tools[index].hwnd &&
                        SendMessageW(m_tools[index].hwnd, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) != 0;
    if (!IsWindow(m_hwnd))
        return;
    const UINT flags = SWP_NOACTIVATE | SWP_SHOWWINDOW | (placed ? SWP_NOMOVE | SWP_NOSIZE : 0);
    SetWindowPos(m_hwnd, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, flags);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    m_shown = true;
    // A tracked tip stays up until it is deactivated, so it gets no pop timer.
    if (!m_tracking)
        SetTimer(m_hwnd, kPopTimer, static_cast<UINT>(Delay(TTDT_AUTOPOP)), nullptr);
}

// Leaves m_current alone, so callers that need no current tool must reset it themselves, after
// this call.
void ToolTip::Hide()
{
    // Timers are stopped even when nothing is visible, since a show timer may still be pending.
    KillTimer(m_hwnd, kShowTimer);
    KillTimer(m_hwnd, kPopTimer);
    if (!m_shown)
        return;
    // Cleared before the notification, so a handler that causes another Hide doesn't get a second
    // TTN_POP.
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
        // Moving within the same tool restarts nothing. A tip that timed out or was clicked away
        // therefore stays hidden until the mouse has left the tool.
        if (index == m_current)
            return;
        // Read before Hide clears it: moving straight from a visible tip to another tool uses the
        // shorter reshow delay by default.
        const bool wasShown = m_shown;
        Hide();
        // Set after Hide, so that TTN_POP goes to the tool that was left.
        m_current = index;
        if (index >= 0)
            SetTimer(m_hwnd, kShowTimer, static_cast<UINT>(wasShown ? Delay(TTDT_RESHOW) : Delay(TTDT_INITIAL)), nullptr);
        return;
    }
    case WM_MOUSELEAVE:
        Hide();
        // Forgetting the tool lets the next entry into it start the show timer again.
        m_current = -1;
        return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        // m_current is kept, so the tip doesn't come back while the mouse stays on the clicked
        // tool.
        Hide();
        return;
    default: return;
    }
}

LRESULT ToolTip::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The table is static and built once; messages without a row go to DefWindowProcW through the
    // fallback given below. A new handler needs a row here to be reached.
    static const MessageRow<ToolTip> kRows[] = {
        {TTM_ADDTOOLW, &ToolTip::OnAddToolW},
        {TTM_DELTOOLW, &ToolTip::OnDeltoolw},
        {TTM_UPDATETIPTEXTW, &ToolTip::OnUpdateTipTextW},
        {TTM_NEWTOOLRECTW, &ToolTip::OnNewToolRectW},
        {TTM_GETTOOLINFOW, &ToolTip::OnGetToolInfoW},
        {TTM_SETTOOLINFOW, &ToolTip::OnSetToolInfoW},
        {TTM_GETTOOLCOUNT, &ToolTip::OnGetToolCount},
        {TTM_ENUMTOOLSW, &ToolTip::OnEnumToolsW},
        {TTM_GETCURRENTTOOLW, &ToolTip::OnGetCurRenttoolw},
        {TTM_HITTESTW, &ToolTip::OnHitTestW},
        {TTM_GETTEXTW, &ToolTip::OnGetTextW},
        {TTM_RELAYEVENT, &ToolTip::OnRelayEvent},
        {TTM_ACTIVATE, &ToolTip::OnActivate},
        {TTM_POP, &ToolTip::OnPop},
        {TTM_POPUP, &ToolTip::OnPopup},
        {TTM_UPDATE, &ToolTip::OnUpdate},
        {TTM_TRACKACTIVATE, &ToolTip::OnTrackActivate},
        {TTM_TRACKPOSITION, &ToolTip::OnTrackPosItion},
        {TTM_SETDELAYTIME, &ToolTip::OnSetDelayTime},
        {TTM_GETDELAYTIME, &ToolTip::OnGetDelayTime},
        {TTM_SETMAXTIPWIDTH, &ToolTip::OnSetMaxTipWidth},
        {TTM_GETMAXTIPWIDTH, &ToolTip::OnGetMaxTipWidth},
        {TTM_SETTIPBKCOLOR, &ToolTip::OnSetTipBkColor},
        {TTM_SETTIPTEXTCOLOR, &ToolTip::OnSetTipTextColor},
        {TTM_GETTIPBKCOLOR, &ToolTip::OnGetTipBkColor},
        {TTM_GETTIPTEXTCOLOR, &ToolTip::OnGetTipTextColor},
        {TTM_SETMARGIN, &ToolTip::OnSetMargin},
        {TTM_GETMARGIN, &ToolTip::OnGetMargin},
        {TTM_WINDOWFROMPOINT, &ToolTip::OnWindowFromPoint},
        {WM_TIMER, &ToolTip::OnTimer},
        {WM_SETFONT, &ToolTip::OnSetFont},
        {WM_GETFONT, &ToolTip::OnGetFont},
        {WM_GETTEXT, &ToolTip::OnGetText},
        {WM_GETTEXTLENGTH, &ToolTip::OnGetTextLength},
        {WM_PAINT, &ToolTip::OnPaint},
        {WM_ERASEBKGND, &ToolTip::OnEraseBackground},
        {WM_MOUSEACTIVATE, &ToolTip::OnMouseActivate},
        {WM_NCHITTEST, &ToolTip::OnNcHitTest},
        {WM_MOUSEMOVE, &ToolTip::OnMouseMove},
        {WM_LBUTTONDOWN, &ToolTip::OnMouseMove},
    };
    static const MessageTable kMessages(kRows);
    return kMessages.Dispatch(*this, message, wParam, lParam,
                              [&] { return DefWindowProcW(m_hwnd, message, wParam, lParam); });
}

LRESULT ToolTip::OnAddToolW(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    return Add(info);
}

LRESULT ToolTip::OnDeltoolw(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    const int index = Find(info);
    if (index >= 0)
        Remove(index);
    return 0;
}

LRESULT ToolTip::OnUpdateTipTextW(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    const int index = Find(info);
    if (index < 0)
        return 0;
    m_tools[index].callback = IsTextCallback(info->lpszText);
    m_tools[index].text = TextIn(info->lpszText);
    // The new text may need another size, so a visible tip is shown again, at the tracking point
    // if it is tracked.
    if (index == m_current && m_shown)
        Show(index, m_tracking);
    return 0;
}

LRESULT ToolTip::OnNewToolRectW(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    const int index = Find(info);
    if (index >= 0)
        m_tools[index].rect = info->rect;
    return 0;
}

// The structure is both key and result: its window and id select the tool, and the other fields
// are then overwritten.
LRESULT ToolTip::OnGetToolInfoW(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    const int index = Find(info);
    if (index < 0)
        return FALSE;
    Fill(m_tools[index], info, true);
    return TRUE;
}

LRESULT ToolTip::OnSetToolInfoW(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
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

LRESULT ToolTip::OnGetToolCount(UINT message, WPARAM wParam, LPARAM lParam)
{
    return static_cast<LRESULT>(m_tools.size());
}

LRESULT ToolTip::OnEnumToolsW(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    // wParam is unsigned, so this one comparison rejects every index outside the list.
    if (!info || wParam >= m_tools.size())
        return FALSE;
    Fill(m_tools[wParam], info, true);
    return TRUE;
}

LRESULT ToolTip::OnGetCurRenttoolw(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    if (!m_shown || m_current < 0)
        return FALSE;
    // A null pointer just asks whether a tip is visible.
    if (info)
        Fill(m_tools[m_current], info, true);
    return TRUE;
}

LRESULT ToolTip::OnHitTestW(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* hit = reinterpret_cast<TTHITTESTINFOW*>(lParam);
    if (!hit)
        return FALSE;
    const int index = ToolAt(hit->hwnd, hit->pt);
    if (index < 0)
        return FALSE;
    // Passes false for the text, so the caller's lpszText is left untouched.
    Fill(m_tools[index], &hit->ti, false);
    return TRUE;
}

LRESULT ToolTip::OnGetTextW(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    const int index = Find(info);
    if (index < 0 || !info->lpszText)
        return 0;
    // The parent is not asked here; a callback tool yields an empty text.
    const std::u16string text = m_tools[index].callback ? std::u16string() : m_tools[index].text;
    return CopyOut(text, info->lpszText, wParam ? static_cast<int>(wParam) : 80);
}

LRESULT ToolTip::OnRelayEvent(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const MSG* msg = reinterpret_cast<const MSG*>(lParam))
        Relay(*msg);
    return 0;
}

LRESULT ToolTip::OnActivate(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_active = wParam != 0;
    if (!m_active)
        Hide();
    return 0;
}

LRESULT ToolTip::OnPop(UINT message, WPARAM wParam, LPARAM lParam)
{
    Hide();
    return 0;
}

LRESULT ToolTip::OnPopup(UINT message, WPARAM wParam, LPARAM lParam)
{
    POINT at{};
    GetCursorPos(&at);
    if (m_current >= 0)
        Show(m_current, false);
    return 0;
}

LRESULT ToolTip::OnUpdate(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_shown && m_current >= 0)
        Show(m_current, m_tracking);
    return 0;
}

// Any call that is not a start for a known tool ends tracking, including a start whose tool isn't
// found.
LRESULT ToolTip::OnTrackActivate(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    const int index = Find(info);
    if (wParam && index >= 0) {
        // Must be set before Show, which would otherwise start the pop timer for a tracked tip.
        m_tracking = true;
        m_current = index;
        Show(index, true);
    } else {
        m_tracking = false;
        Hide();
    }
    return 0;
}

LRESULT ToolTip::OnTrackPosItion(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The halves are read as signed, since screen coordinates can be negative: 0xFFF6 means -10.
    // The point is kept even while no tip is shown, for the next activation.
    m_trackPoint = POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
    if (m_tracking && m_shown)
        SetWindowPos(m_hwnd, HWND_TOPMOST, m_trackPoint.x, m_trackPoint.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    return 0;
}

LRESULT ToolTip::OnSetDelayTime(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Sets the three delays together: 500 gives 5000 for autopop and 100 for reshow. A negative
    // value stores -1 for those two, and Delay then works them out itself.
    if (wParam == TTDT_AUTOMATIC) {
        const int initial = static_cast<int>(static_cast<SHORT>(LOWORD(lParam)));
        m_delays[TTDT_INITIAL] = initial;
        m_delays[TTDT_AUTOPOP] = initial >= 0 ? initial * 10 : -1;
        m_delays[TTDT_RESHOW] = initial >= 0 ? initial / 5 : -1;
    } else if (wParam <= TTDT_INITIAL) {
        m_delays[wParam] = static_cast<int>(static_cast<SHORT>(LOWORD(lParam)));
    }
    return 0;
}

LRESULT ToolTip::OnGetDelayTime(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Delay(wParam);
}

LRESULT ToolTip::OnSetMaxTipWidth(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int previous = m_maxWidth;
    m_maxWidth = static_cast<int>(lParam);
    return previous;
}

LRESULT ToolTip::OnGetMaxTipWidth(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_maxWidth;
}

LRESULT ToolTip::OnSetTipBkColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_bkColor = static_cast<COLORREF>(wParam);
    return 0;
}

LRESULT ToolTip::OnSetTipTextColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_textColor = static_cast<COLORREF>(wParam);
    return 0;
}

LRESULT ToolTip::OnGetTipBkColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_bkColor;
}

LRESULT ToolTip::OnGetTipTextColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_textColor;
}

LRESULT ToolTip::OnSetMargin(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const RECT* margin = reinterpret_cast<const RECT*>(lParam))
        m_margin = *margin;
    return 0;
}

LRESULT ToolTip::OnGetMargin(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (RECT* margin = reinterpret_cast<RECT*>(lParam))
        *margin = m_margin;
    return 0;
}

LRESULT ToolTip::OnWindowFromPoint(UINT message, WPARAM wParam, LPARAM lParam)
{
    const POINT* pt = reinterpret_cast<const POINT*>(lParam);
    return pt ? reinterpret_cast<LRESULT>(WindowFromPoint(*pt)) : 0;
}

LRESULT ToolTip::OnTimer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam == kShowTimer) {
        // Window timers repeat, so this one is stopped to act once per tool entered.
        KillTimer(m_hwnd, kShowTimer);
        // The tip may have been deactivated or lost its tool since the timer was started.
        if (m_active && m_current >= 0)
            Show(m_current, false);
        return 0;
    }
    if (wParam == kPopTimer) {
        Hide();
        return 0;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT ToolTip::OnSetFont(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_font = reinterpret_cast<HANDLE>(wParam);
    return 0;
}

LRESULT ToolTip::OnGetFont(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(m_font);
}

LRESULT ToolTip::OnGetText(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Gives the text last shown, which Hide does not clear.
    return CopyOut(m_shownText, reinterpret_cast<LPWSTR>(lParam), static_cast<int>(wParam));
}

LRESULT ToolTip::OnGetTextLength(UINT message, WPARAM wParam, LPARAM lParam)
{
    return static_cast<LRESULT>(m_shownText.size());
}

LRESULT ToolTip::OnPaint(UINT message, WPARAM wParam, LPARAM lParam)
{
    Paint();
    return 0;
}

LRESULT ToolTip::OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Claims the background as erased, which keeps DefWindowProcW from filling it before WM_PAINT.
    return 1;
}

LRESULT ToolTip::OnMouseActivate(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A click on the tip must not take activation away from the window the user works in.
    return MA_NOACTIVATE;
}

LRESULT ToolTip::OnNcHitTest(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Lets the mouse through to windows of the same thread below, so a tip over its own tool
    // doesn't block that tool's input.
    return HTTRANSPARENT;
}

LRESULT ToolTip::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam)
{
    Hide();
    return 0;
}

bool RegisterToolTipClass()
{
    RegisterControlClass(TOOLTIPS_CLASSW, &ControlProc<ToolTip>, CS_SAVEBITS);
    return true;
}

} // namespace lummfc::controls

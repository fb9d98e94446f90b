// The "msctls_trackbar32" window class: a slider over a range, with tick
// marks every TBM_SETTICFREQ positions (TBS_AUTOTICKS) or none
// (TBS_NOTICKS).
//
// Unlike a scroll bar, a trackbar moves itself and then tells its parent
// (WM_HSCROLL, or WM_VSCROLL for TBS_VERT; lParam the trackbar): the
// arrow keys by the line size (TB_LINEUP, TB_LINEDOWN), Page Up and Down
// and clicks beside the thumb by the page size (TB_PAGEUP, TB_PAGEDOWN,
// repeated while held), Home and End to the ends (TB_TOP, TB_BOTTOM), a
// drag as TB_THUMBTRACK at each position and TB_THUMBPOSITION at the
// release (with the position in the high word). Each action ends with
// TB_ENDTRACK. The TBM_ messages move it silently.
#include "controlwindows/TrackbarControl_p.h"
#include "controlwindows/ControlSupport_p.h"

#include <algorithm>

namespace lummfc::controls {

namespace {

constexpr UINT_PTR kTrackRepeatTimer = 1;
constexpr UINT kTrackFirstDelay = 400;
constexpr UINT kTrackRepeatDelay = 100;

}  // namespace

int TrackbarControl::ChannelEnd() const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    int length = Vertical() ? client.bottom : client.right;
    return std::max(ChannelStart() + 1, length - ChannelStart() - 1);
}

int TrackbarControl::CentreOf(int pos) const
{
    if (m_max <= m_min)
        return ChannelStart();
    return ChannelStart() + static_cast<int>(static_cast<int64_t>(ChannelEnd() - ChannelStart()) * (pos - m_min) /
                                             (m_max - m_min));
}

int TrackbarControl::PosAt(int along) const
{
    int span = ChannelEnd() - ChannelStart();
    if (span <= 0 || m_max <= m_min)
        return m_min;
    int offset = std::clamp(along - ChannelStart(), 0, span);
    return m_min + static_cast<int>((static_cast<int64_t>(offset) * (m_max - m_min) + span / 2) / span);
}

RECT TrackbarControl::ThumbRect() const
{
    int centre = CentreOf(m_pos);
    int start = centre - kThumbLength / 2;
    if (Vertical())
        return RECT{4, start, 4 + kThumbThickness, start + kThumbLength};
    return RECT{start, 4, start + kThumbLength, 4 + kThumbThickness};
}

RECT TrackbarControl::ChannelRect() const
{
    int across = 4 + kThumbThickness / 2 - 2;
    if (Vertical())
        return RECT{across, ChannelStart() - 2, across + 4, ChannelEnd() + 2};
    return RECT{ChannelStart() - 2, across, ChannelEnd() + 2, across + 4};
}

bool TrackbarControl::OnThumb(LPARAM lParam) const
{
    RECT t = ThumbRect();
    int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    return x >= t.left && x < t.right && y >= t.top && y < t.bottom;
}

bool TrackbarControl::Send(WORD code, int pos)
{
    SendMessageW(Parent(), Vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<uint32_t>(pos)),
                 reinterpret_cast<LPARAM>(m_hwnd));
    return Alive();
}

bool TrackbarControl::SetPos(int pos, bool redraw)
{
    pos = std::clamp(pos, m_min, std::max(m_min, m_max));
    if (pos == m_pos)
        return false;
    m_pos = pos;
    if (redraw)
        Redraw();
    return true;
}

bool TrackbarControl::Act(WORD code, int pos)
{
    SetPos(pos, true);
    bool thumb = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    return Send(code, thumb ? m_pos : 0);
}

bool TrackbarControl::PageTowards(int along)
{
    int centre = CentreOf(m_pos);
    if (std::abs(along - centre) <= kThumbLength / 2)
        return true;
    if (along < centre)
        return Act(TB_PAGEUP, std::max(m_pos - m_page, PosAt(along)));
    return Act(TB_PAGEDOWN, std::min(m_pos + m_page, PosAt(along)));
}

LRESULT TrackbarControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    static const MessageRow<TrackbarControl> kRows[] = {
        {WM_GETDLGCODE, &TrackbarControl::OnGetDlgCode},
        {WM_PAINT, &TrackbarControl::OnPaint},
        {WM_ERASEBKGND, &TrackbarControl::OnEraseBackground},
        {WM_SIZE, &TrackbarControl::OnSize},
        {WM_ENABLE, &TrackbarControl::OnSize},
        {WM_SETFOCUS, &TrackbarControl::OnSetFocus},
        {WM_KILLFOCUS, &TrackbarControl::OnSetFocus},
        {WM_LBUTTONDOWN, &TrackbarControl::OnLButtonDown},
        {WM_MOUSEMOVE, &TrackbarControl::OnMouseMove},
        {WM_TIMER, &TrackbarControl::OnTimer},
        {WM_LBUTTONUP, &TrackbarControl::OnLButtonUp},
        {WM_CAPTURECHANGED, &TrackbarControl::OnLButtonUp},
        {WM_KEYDOWN, &TrackbarControl::OnKeyDown},
        {WM_KEYUP, &TrackbarControl::OnKeyUp},
        {TBM_GETPOS, &TrackbarControl::OnGetPos},
        {TBM_SETPOS, &TrackbarControl::OnSetPos},
        {TBM_GETRANGEMIN, &TrackbarControl::OnGetRangeMin},
        {TBM_GETRANGEMAX, &TrackbarControl::OnGetRangeMax},
        {TBM_SETRANGE, &TrackbarControl::OnSetRange},
        {TBM_SETRANGEMIN, &TrackbarControl::OnSetRangeMin},
        {TBM_SETRANGEMAX, &TrackbarControl::OnSetRangeMin},
        {TBM_SETTICFREQ, &TrackbarControl::OnSetTicFreq},
        {TBM_GETNUMTICS, &TrackbarControl::OnGetNumtics},
        {TBM_SETPAGESIZE, &TrackbarControl::OnSetPageSize},
        {TBM_GETPAGESIZE, &TrackbarControl::OnGetPageSize},
        {TBM_SETLINESIZE, &TrackbarControl::OnSetLinesIze},
        {TBM_GETLINESIZE, &TrackbarControl::OnGetLinesIze},
        {TBM_GETTHUMBRECT, &TrackbarControl::OnGetThumbRect},
        {TBM_GETCHANNELRECT, &TrackbarControl::OnGetThumbRect},
    };
    static const MessageTable kMessages(kRows);
    return kMessages.Dispatch(*this, message, wParam, lParam,
                              [&] { return DefWindowProcW(m_hwnd, message, wParam, lParam); });
}

LRESULT TrackbarControl::OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DLGC_WANTARROWS;
}

LRESULT TrackbarControl::OnPaint(UINT message, WPARAM wParam, LPARAM lParam)
{
    Paint();
    return 0;
}

LRESULT TrackbarControl::OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam)
{
    return 1;
}

LRESULT TrackbarControl::OnSize(UINT message, WPARAM wParam, LPARAM lParam)
{
    Redraw();
    return 0;
}

LRESULT TrackbarControl::OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_focused = message == WM_SETFOCUS;
    Redraw();
    return 0;
}

LRESULT TrackbarControl::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    SetFocus(m_hwnd);
    if (!Alive())
        return 0;
    SetCapture(m_hwnd);
    if (OnThumb(lParam)) {
        m_dragging = true;
        m_dragOffset = Along(lParam) - CentreOf(m_pos);
        return 0;
    }
    m_paging = true;
    m_pageTarget = Along(lParam);
    if (PageTowards(m_pageTarget) && m_paging)
        SetTimer(m_hwnd, kTrackRepeatTimer, kTrackFirstDelay, nullptr);
    return 0;
}

LRESULT TrackbarControl::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_dragging) {
        int pos = PosAt(Along(lParam) - m_dragOffset);
        if (pos != m_pos)
            Act(TB_THUMBTRACK, pos);
    } else if (m_paging) {
        m_pageTarget = Along(lParam);
    }
    return 0;
}

LRESULT TrackbarControl::OnTimer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam == kTrackRepeatTimer) {
        if (!m_paging) {
            KillTimer(m_hwnd, kTrackRepeatTimer);
            return 0;
        }
        SetTimer(m_hwnd, kTrackRepeatTimer, kTrackRepeatDelay, nullptr);
        PageTowards(m_pageTarget);
    }
    return 0;
}

LRESULT TrackbarControl::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_dragging && !m_paging)
        return 0;
    bool dragged = m_dragging;
    m_dragging = m_paging = false;
    KillTimer(m_hwnd, kTrackRepeatTimer);
    if (message == WM_LBUTTONUP && GetCapture() == m_hwnd)
        ReleaseCapture();
    if (dragged && !Send(TB_THUMBPOSITION, m_pos))
        return 0;
    if (!Send(TB_ENDTRACK))
        return 0;
    NMHDR released{};
    (void)SendNotify(m_hwnd, NM_RELEASEDCAPTURE, &released, Parent());
    return 0;
}

LRESULT TrackbarControl::OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case VK_LEFT:
    case VK_UP:
        Act(TB_LINEUP, m_pos - m_line);
        return 0;
    case VK_RIGHT:
    case VK_DOWN:
        Act(TB_LINEDOWN, m_pos + m_line);
        return 0;
    case VK_PRIOR:
        Act(TB_PAGEUP, m_pos - m_page);
        return 0;
    case VK_NEXT:
        Act(TB_PAGEDOWN, m_pos + m_page);
        return 0;
    case VK_HOME:
        Act(TB_TOP, m_min);
        return 0;
    case VK_END:
        Act(TB_BOTTOM, m_max);
        return 0;
    default:
        return 0;
    }
}

LRESULT TrackbarControl::OnKeyUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        Send(TB_ENDTRACK);
        return 0;
    default:
        return 0;
    }
}

LRESULT TrackbarControl::OnGetPos(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_pos;
}

LRESULT TrackbarControl::OnSetPos(UINT message, WPARAM wParam, LPARAM lParam)
{
    SetPos(static_cast<int>(lParam), wParam != 0);
    return 0;
}

LRESULT TrackbarControl::OnGetRangeMin(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_min;
}

LRESULT TrackbarControl::OnGetRangeMax(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_max;
}

LRESULT TrackbarControl::OnSetRange(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_min = static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lParam)));
    m_max = static_cast<SHORT>(HIWORD(static_cast<uintptr_t>(lParam)));
    m_page = std::max(1, (m_max - m_min) / 5);
    SetPos(m_pos, false);
    if (wParam)
        Redraw();
    return 0;
}

LRESULT TrackbarControl::OnSetRangeMin(UINT message, WPARAM wParam, LPARAM lParam)
{
    (message == TBM_SETRANGEMIN ? m_min : m_max) = static_cast<int>(lParam);
    SetPos(m_pos, false);
    if (wParam)
        Redraw();
    return 0;
}

LRESULT TrackbarControl::OnSetTicFreq(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_ticFrequency = std::max(1, static_cast<int>(wParam));
    Redraw();
    return 0;
}

LRESULT TrackbarControl::OnGetNumtics(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Style() & TBS_NOTICKS)
        return 0;
    if (!(Style() & TBS_AUTOTICKS))
        return 2;
    return (m_max - m_min) / m_ticFrequency + 1 + ((m_max - m_min) % m_ticFrequency ? 1 : 0);
}

LRESULT TrackbarControl::OnSetPageSize(UINT message, WPARAM wParam, LPARAM lParam)
{
    int previous = m_page;
    m_page = static_cast<int>(lParam);
    return previous;
}

LRESULT TrackbarControl::OnGetPageSize(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_page;
}

LRESULT TrackbarControl::OnSetLinesIze(UINT message, WPARAM wParam, LPARAM lParam)
{
    int previous = m_line;
    m_line = static_cast<int>(lParam);
    return previous;
}

LRESULT TrackbarControl::OnGetLinesIze(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_line;
}

LRESULT TrackbarControl::OnGetThumbRect(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0)
        *reinterpret_cast<RECT*>(lParam) = message == TBM_GETTHUMBRECT ? ThumbRect() : ChannelRect();
    return 0;
}

void RegisterTrackbarClass()
{
    RegisterControlClass(TRACKBAR_CLASSW, ControlProc<TrackbarControl>, CS_PARENTDC);
}

}  // namespace lummfc::controls

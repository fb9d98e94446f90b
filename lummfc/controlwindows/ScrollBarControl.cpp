// The "ScrollBar" window class: a horizontal or vertical bar with two
// arrows, a page area either side of a thumb, and the numbers of
// SCROLLINFO (range, page, position), clamped as Win32 clamps them: the
// page to [0, max - min + 1], the position to [min, max - max(page - 1, 0)].
//
// The bar does not move itself: each action tells its parent (WM_VSCROLL
// for SBS_VERT, else WM_HSCROLL, lParam the bar), which sets the new
// position. A held arrow or page area repeats on a timer (200 ms, then
// every 50 ms) while the mouse stays on it; dragging the thumb tells
// SB_THUMBTRACK at each new position and SB_THUMBPOSITION at the release;
// every press ends with SB_ENDSCROLL.
#include "controlwindows/ScrollBarControl_p.h"

#include <algorithm>

namespace lummfc::controls {

namespace {

// Turns mouse, keyboard and timer input on a scroll bar into scroll messages to its parent, and
// keeps the range, page and position behind it. Setters store new numbers and run Clamp. Measure
// derives the pixel layout from them on demand, and hit testing, dragging and paging build on it.
// A press sets m_pressed, which steers mouse moves, the repeat timer and the release until it
// returns to kNone. Since the parent may destroy the bar while answering, Send reports whether it
// still lives.
constexpr UINT_PTR kScrollRepeatTimer = 1;
constexpr UINT kScrollFirstDelay = 200;
constexpr UINT kScrollRepeatDelay = 50;
constexpr int kScrollMinThumb = 8;

}  // namespace

// Range 0 to 99 with page 25 gives 99 - 24 = 75, where the last page just fits; pages 0 and 1 both
// give 99.
int ScrollBarControl::MaxPos() const
{
    return m_max - std::max(static_cast<int>(m_page) - 1, 0);
}

// The order matters: the page limit needs a valid range, and MaxPos reads the page already cut.
// Range 0 to 99 with page 150 gets page 100, which leaves 0 as the sole position.
void ScrollBarControl::Clamp()
{
    if (m_max < m_min)
        m_max = m_min;
    int64_t span = static_cast<int64_t>(m_max) - m_min + 1;
    if (m_page > span)
        m_page = static_cast<UINT>(span);
    m_pos = std::clamp(m_pos, m_min, std::max(m_min, MaxPos()));
}

ScrollBarControl::Geometry ScrollBarControl::Measure() const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    int length = Vertical() ? client.bottom : client.right;
    int thickness = Vertical() ? client.right : client.bottom;
    // A short bar shares its length between the arrows: 20 long and 16 thick gives two arrows of
    // 10 and no track.
    Geometry g{length, std::min(thickness, length / 2), 0, 0};
    int track = length - 2 * g.arrow;
    // Length 0 marks a bar without a thumb, which PartAt checks. The early return also keeps the
    // clamp below valid, as it needs a track of at least kScrollMinThumb.
    if (track < kScrollMinThumb || m_max <= m_min) {
        g.thumbStart = g.arrow;
        g.thumbLength = 0;
        return g;
    }
    int64_t span = static_cast<int64_t>(m_max) - m_min + 1;
    // A bar 200 long and 16 thick has a track of 168; page 25 of a span of 100 makes a thumb of
    // 42. Without a page the thumb starts out as long as an arrow.
    g.thumbLength = m_page > 0 ? static_cast<int>(track * static_cast<int64_t>(m_page) / span) : g.arrow;
    g.thumbLength = std::clamp(g.thumbLength, kScrollMinThumb, track);
    int positions = MaxPos() - m_min;
    // During a drag the thumb follows the mouse even if the parent leaves m_pos alone.
    int pos = m_pressed == Part::kThumb ? m_trackPos : m_pos;
    // With that thumb, position 30 of 75 starts at 16 + 126 * 30 / 75 = 66.
    g.thumbStart = g.arrow + (positions > 0 ? static_cast<int>(static_cast<int64_t>(track - g.thumbLength) *
                                                               (pos - m_min) / positions)
                                            : 0);
    return g;
}

ScrollBarControl::Part ScrollBarControl::PartAt(int along) const
{
    Geometry g = Measure();
    if (along < 0 || along >= g.length)
        return Part::kNone;
    if (along < g.arrow)
        return Part::kArrowBefore;
    if (along >= g.length - g.arrow)
        return Part::kArrowAfter;
    if (g.thumbLength == 0)
        return Part::kNone;
    if (along < g.thumbStart)
        return Part::kPageBefore;
    if (along < g.thumbStart + g.thumbLength)
        return Part::kThumb;
    return Part::kPageAfter;
}

int ScrollBarControl::PosFromThumb(int thumbStart) const
{
    Geometry g = Measure();
    int room = g.length - 2 * g.arrow - g.thumbLength;
    int positions = MaxPos() - m_min;
    if (room <= 0 || positions <= 0)
        return m_min;
    int offset = std::clamp(thumbStart - g.arrow, 0, room);
    // Adding half of room rounds to the nearest position, so position 30, drawn at offset 50, maps
    // back: (3750 + 63) / 126 = 30, where plain division would give 29.
    return m_min + static_cast<int>((static_cast<int64_t>(offset) * positions + room / 2) / room);
}

bool ScrollBarControl::Send(WORD code, int pos)
{
    // The message holds just 16 bits of pos: 70000 arrives as 4464. While the thumb is dragged,
    // SBM_GETSCROLLINFO with SIF_TRACKPOS gives the full value.
    SendMessageW(Parent(), Vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<uint32_t>(pos)),
                 reinterpret_cast<LPARAM>(m_hwnd));
    return Alive();
}

// One step of a held arrow or page area; false when the bar died.
bool ScrollBarControl::Repeat()
{
    if (!m_pressedInside)
        return true;
    switch (m_pressed) {
    case Part::kArrowBefore:
        return Send(SB_LINEUP);
    case Part::kArrowAfter:
        return Send(SB_LINEDOWN);
    case Part::kPageBefore:
    case Part::kPageAfter:
        // Paging stops once the thumb has reached the mouse.
        if (PartAt(m_lastAlong) != m_pressed)
            return true;
        return Send(m_pressed == Part::kPageBefore ? SB_PAGEUP : SB_PAGEDOWN);
    default:
        return true;
    }
}

// Fields outside fMask keep their values. Clamp runs once all are taken, so a call that raises the
// maximum from 100 to 200 and sets 150 isn't cut to 100. Returns the new position, unlike
// OnSetPos.
int ScrollBarControl::SetInfo(const SCROLLINFO& info, bool redraw)
{
    if (info.fMask & SIF_RANGE) {
        m_min = info.nMin;
        m_max = info.nMax;
    }
    if (info.fMask & SIF_PAGE)
        m_page = info.nPage;
    if (info.fMask & SIF_POS)
        m_pos = info.nPos;
    Clamp();
    if (redraw)
        Redraw();
    return m_pos;
}

LRESULT ScrollBarControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The class has CS_DBLCLKS, so the second of two quick clicks comes as WM_LBUTTONDBLCLK;
    // without its row that click would do nothing here.
    static const MessageRow<ScrollBarControl> kRows[] = {
        {WM_GETDLGCODE, &ScrollBarControl::OnGetDlgCode},
        {WM_PAINT, &ScrollBarControl::OnPaint},
        {WM_ERASEBKGND, &ScrollBarControl::OnEraseBackground},
        {WM_SIZE, &ScrollBarControl::OnRedraw},
        {WM_ENABLE, &ScrollBarControl::OnRedraw},
        {WM_LBUTTONDOWN, &ScrollBarControl::OnButtonDown},
        {WM_LBUTTONDBLCLK, &ScrollBarControl::OnButtonDown},
        {WM_MOUSEMOVE, &ScrollBarControl::OnMouseMove},
        {WM_TIMER, &ScrollBarControl::OnTimer},
        {WM_LBUTTONUP, &ScrollBarControl::OnButtonUp},
        {WM_CAPTURECHANGED, &ScrollBarControl::OnButtonUp},
        {WM_KEYDOWN, &ScrollBarControl::OnKeyDown},
        {SBM_SETSCROLLINFO, &ScrollBarControl::OnSetScrollInfo},
        {SBM_GETSCROLLINFO, &ScrollBarControl::OnGetScrollInfo},
        {SBM_SETPOS, &ScrollBarControl::OnSetPos},
        {SBM_GETPOS, &ScrollBarControl::OnGetPos},
        {SBM_SETRANGE, &ScrollBarControl::OnSetRange},
        {SBM_SETRANGEREDRAW, &ScrollBarControl::OnSetRange},
        {SBM_GETRANGE, &ScrollBarControl::OnGetRange},
        {SBM_ENABLE_ARROWS, &ScrollBarControl::OnEnableArrows},
    };
    static const MessageTable kMessages(kRows);
    return kMessages.Dispatch(*this, message, wParam, lParam,
                              [&] { return DefWindowProcW(m_hwnd, message, wParam, lParam); });
}

// Without this a dialog would take the arrow keys to move the focus, and OnKeyDown would not see
// them.
LRESULT ScrollBarControl::OnGetDlgCode(UINT, WPARAM, LPARAM) { return DLGC_WANTARROWS; }

LRESULT ScrollBarControl::OnPaint(UINT, WPARAM, LPARAM)
{
    Paint();
    return 0;
}

LRESULT ScrollBarControl::OnEraseBackground(UINT, WPARAM, LPARAM) { return 1; }

LRESULT ScrollBarControl::OnRedraw(UINT, WPARAM, LPARAM)
{
    Redraw();
    return 0;
}

LRESULT ScrollBarControl::OnButtonDown(UINT, WPARAM, LPARAM lParam)
{
    int along = Along(lParam);
    Part part = PartAt(along);
    if (part == Part::kNone || !IsWindowEnabled(m_hwnd))
        return 0;
    if ((part == Part::kArrowBefore && (m_disabledArrows & ESB_DISABLE_LTUP)) ||
        (part == Part::kArrowAfter && (m_disabledArrows & ESB_DISABLE_RTDN)))
        return 0;
    if (GetWindowLongW(m_hwnd, GWL_STYLE) & WS_TABSTOP)
        SetFocus(m_hwnd);
    m_pressed = part;
    m_pressedInside = true;
    m_lastAlong = along;
    SetCapture(m_hwnd);
    if (part == Part::kThumb) {
        // Set before Measure runs, as that places a pressed thumb by m_trackPos. m_dragOffset then
        // keeps the grabbed point of the thumb under the mouse.
        m_trackPos = m_pos;
        m_dragOffset = along - Measure().thumbStart;
        Redraw();
        return 0;
    }
    if (Repeat())
        SetTimer(m_hwnd, kScrollRepeatTimer, kScrollFirstDelay, nullptr);
    Redraw();
    return 0;
}

LRESULT ScrollBarControl::OnMouseMove(UINT, WPARAM, LPARAM lParam)
{
    if (m_pressed == Part::kNone)
        return 0;
    int along = Along(lParam);
    m_lastAlong = along;
    if (m_pressed == Part::kThumb) {
        int pos = PosFromThumb(along - m_dragOffset);
        if (pos != m_trackPos) {
            // Stored before Send so that a parent asking for SIF_TRACKPOS during the message gets
            // the new position.
            m_trackPos = pos;
            Redraw();
            Send(SB_THUMBTRACK, pos);
        }
        return 0;
    }
    // A page area counts as held anywhere along the bar, since Repeat compares m_lastAlong itself.
    bool inside = PartAt(along) == m_pressed ||
                  m_pressed == Part::kPageBefore || m_pressed == Part::kPageAfter;
    RECT client;
    GetClientRect(m_hwnd, &client);
    int across = Vertical() ? GET_X_LPARAM(lParam) : GET_Y_LPARAM(lParam);
    m_pressedInside = inside && across >= 0 && across < (Vertical() ? client.right : client.bottom);
    return 0;
}

LRESULT ScrollBarControl::OnTimer(UINT, WPARAM wParam, LPARAM)
{
    if (wParam == kScrollRepeatTimer) {
        // The press can end while its first step is being sent, before the timer is set; this
        // stops such a late timer.
        if (m_pressed == Part::kNone) {
            KillTimer(m_hwnd, kScrollRepeatTimer);
            return 0;
        }
        SetTimer(m_hwnd, kScrollRepeatTimer, kScrollRepeatDelay, nullptr);
        Repeat();
    }
    return 0;
}

LRESULT ScrollBarControl::OnButtonUp(UINT message, WPARAM, LPARAM)
{
    if (m_pressed == Part::kNone)
        return 0;
    Part part = m_pressed;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED straight back here; that nested
    // call then returns early, and the parent gets one SB_ENDSCROLL.
    m_pressed = Part::kNone;
    KillTimer(m_hwnd, kScrollRepeatTimer);
    if (message == WM_LBUTTONUP && GetCapture() == m_hwnd)
        ReleaseCapture();
    Redraw();
    if (part == Part::kThumb && !Send(SB_THUMBPOSITION, m_trackPos))
        return 0;
    Send(SB_ENDSCROLL);
    return 0;
}

LRESULT ScrollBarControl::OnKeyDown(UINT, WPARAM wParam, LPARAM)
{
    WORD code;
    switch (wParam) {
    case VK_UP:
    case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN:
    case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return 0;
    }
    if (Send(code))
        Send(SB_ENDSCROLL);
    return 0;
}

LRESULT ScrollBarControl::OnSetScrollInfo(UINT, WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return m_pos;
    return SetInfo(*reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0);
}

LRESULT ScrollBarControl::OnGetScrollInfo(UINT, WPARAM, LPARAM lParam)
{
    auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
    if (info == nullptr)
        return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = m_min;
        info->nMax = m_max;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = m_page;
    if (info->fMask & SIF_POS)
        info->nPos = m_pos;
    // Outside a drag m_trackPos is left over from an earlier one, so m_pos is given instead.
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = m_pressed == Part::kThumb ? m_trackPos : m_pos;
    return TRUE;
}

LRESULT ScrollBarControl::OnSetPos(UINT, WPARAM wParam, LPARAM lParam)
{
    int previous = m_pos;
    m_pos = static_cast<int>(wParam);
    Clamp();
    if (lParam)
        Redraw();
    return previous;
}

LRESULT ScrollBarControl::OnGetPos(UINT, WPARAM, LPARAM) { return m_pos; }

LRESULT ScrollBarControl::OnSetRange(UINT message, WPARAM wParam, LPARAM lParam)
{
    int previous = m_pos;
    m_min = static_cast<int>(wParam);
    m_max = static_cast<int>(lParam);
    Clamp();
    if (message == SBM_SETRANGEREDRAW)
        Redraw();
    return previous;
}

LRESULT ScrollBarControl::OnGetRange(UINT, WPARAM wParam, LPARAM lParam)
{
    if (wParam != 0)
        *reinterpret_cast<int*>(wParam) = m_min;
    if (lParam != 0)
        *reinterpret_cast<int*>(lParam) = m_max;
    return 0;
}

LRESULT ScrollBarControl::OnEnableArrows(UINT, WPARAM wParam, LPARAM)
{
    // Keeps the two arrow bits; 0 enables both arrows again.
    m_disabledArrows = static_cast<UINT>(wParam) & ESB_DISABLE_BOTH;
    Redraw();
    return TRUE;
}

void RegisterScrollBarClass()
{
    RegisterControlClass(WC_SCROLLBARW, ControlProc<ScrollBarControl>, CS_DBLCLKS | CS_PARENTDC);
}

}  // namespace lummfc::controls

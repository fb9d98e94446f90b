// The kit's scroll-bar control: the scroll base's presses, drags and
// repeats on the framework's "ScrollBar" window, painted by the bar's
// paint manager.
#include "lumuikit/controls/CXTPCommandBarScrollBarCtrl.h"

#include "lummfc/window/CPaintDC.h"

#include <algorithm>

// Turns mouse input on a scroll bar into scroll messages for the parent, and paints the bar
// through its paint manager. UpdateScrollBarInfo copies the window's range, page and position into
// m_spi, and hit tests and drags read that copy, so it is refreshed before a hit test. m_sti
// describes the press in progress: OnPress fills it, OnDrag and the repeat timer use it, and
// EndTracking or a lost capture clears it. Sending a scroll code runs the parent's code, which may
// destroy the bar, so several methods test the handle afterwards.
LUM_IMPLEMENT_DYNAMIC(CXTPCommandBarScrollBarCtrl, CScrollBar)

namespace {

// The repeat of a held arrow or page area: a first wait, then steps.
constexpr UINT_PTR kRepeatTimer = 0x5C11;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 50;

CPoint PointOf(LPARAM lParam)
{
    // The casts to short keep the sign: while the mouse is captured, points left of or above the
    // bar are negative.
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

}  // namespace

BOOL CXTPCommandBarScrollBarCtrl::IsVertical() const
{
    return m_hWnd != nullptr && (GetStyle() & SBS_VERT) != 0;
}

BOOL CXTPCommandBarScrollBarCtrl::IsScrollBarEnabled() const
{
    return m_hWnd != nullptr && IsWindowEnabled();
}

CXTPScrollBarPaintManager* CXTPCommandBarScrollBarCtrl::GetScrollBarPaintManager() const
{
    return CXTPScrollBarPaintManager::GetDefault();
}

void CXTPCommandBarScrollBarCtrl::UpdateScrollBarInfo()
{
    if (m_hWnd == nullptr)
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    GetScrollInfo(&info, SIF_ALL);
    CRect client;
    GetClientRect(&client);
    // During a thumb drag the geometry follows the dragged position, so the thumb stays with the
    // mouse even if the parent hasn't moved the bar's position.
    const int pos = m_sti.bTracking && m_sti.nPressedPart == XTP_HTSCROLLTHUMB ? m_sti.posTrack : info.nPos;
    CalcScrollBarInfo(client, IsVertical(), info.nMin, info.nMax, static_cast<int>(info.nPage), pos);
}

void CXTPCommandBarScrollBarCtrl::Scroll(int nCode, int nPos)
{
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return;
    parent->SendMessage(IsVertical() ? WM_VSCROLL : WM_HSCROLL,
                        MAKEWPARAM(static_cast<UINT>(nCode), static_cast<UINT>(nPos)), reinterpret_cast<LPARAM>(m_hWnd));
}

int CXTPCommandBarScrollBarCtrl::CodeForPart(int nPart)
{
    switch (nPart) {
    case XTP_HTSCROLLUP: return SB_LINEUP;
    case XTP_HTSCROLLDOWN: return SB_LINEDOWN;
    case XTP_HTSCROLLUPPAGE: return SB_PAGEUP;
    case XTP_HTSCROLLDOWNPAGE: return SB_PAGEDOWN;
    // Covers the thumb, which OnPress handles before it asks for a code.
    default: return -1;
    }
}

void CXTPCommandBarScrollBarCtrl::Paint()
{
    CPaintDC dc(this);
    UpdateScrollBarInfo();
    if (CXTPScrollBarPaintManager* manager = GetScrollBarPaintManager())
        manager->DrawScrollBar(&dc, this);
}

bool CXTPCommandBarScrollBarCtrl::PageStillUnder(CPoint point) const
{
    return HitTestScrollBar(point) == m_sti.nPressedPart;
}

void CXTPCommandBarScrollBarCtrl::OnPress(CPoint point)
{
    UpdateScrollBarInfo();
    const int part = HitTestScrollBar(point);
    // A page larger than the distance from minimum to maximum leaves nothing to scroll: range 0 to
    // 99 with page 100 gives -1 and the press is ignored, while page 99 gives 0 and it goes on.
    if (part == XTP_HTNONE || !IsScrollBarEnabled() || m_spi.posMax - m_spi.page - m_spi.posMin < 0)
        return;
    HWND self = m_hWnd;
    SetCapture();
    m_sti = XTP_SCROLLBAR_TRACKINFO{};
    m_sti.bTracking = TRUE;
    m_sti.nPressedPart = part;
    m_ptLast = point;
    if (part == XTP_HTSCROLLTHUMB) {
        m_sti.posTrack = m_spi.pos;
        // Distance from the thumb's leading edge to the mouse; OnDrag subtracts it so the thumb
        // doesn't jump to the pointer.
        m_sti.dpxThumb = (m_spi.fVert ? point.y : point.x) - m_spi.pxThumbTop;
        Invalidate(FALSE);
        return;
    }
    Scroll(CodeForPart(part));
    if (!::IsWindow(self))
        return;
    SetTimer(kRepeatTimer, kFirstRepeatMs);
    Invalidate(FALSE);
}

void CXTPCommandBarScrollBarCtrl::OnDrag(CPoint point)
{
    // Stored for arrows and page areas too, because the repeat timer tests this point against the
    // pressed part.
    m_ptLast = point;
    if (m_sti.nPressedPart != XTP_HTSCROLLTHUMB)
        return;
    const XTP_SCROLLBAR_POSINFO& spi = m_spi;
    const int thumb = spi.pxThumbBottom - spi.pxThumbTop;
    const int free = spi.pxDownArrow - spi.pxUpArrow - thumb;
    // The highest position the thumb can reach: range 0 to 100 with page 11 ends at 90. A page of
    // 0 is treated like a page of 1.
    const int limit = spi.posMax - std::max(spi.page - 1, 0);
    if (free <= 0 || limit <= spi.posMin)
        return;
    const int at = std::clamp((spi.fVert ? point.y : point.x) - m_sti.dpxThumb - spi.pxUpArrow, 0, free);
    // Scales pixels to positions, rounding to the nearest. With 80 free pixels and positions 0 to
    // 90, pixel 41 gives (41 * 90 + 40) / 80 = 46. The 64-bit product keeps large ranges from
    // overflowing.
    const int pos = spi.posMin + static_cast<int>((static_cast<long long>(at) * (limit - spi.posMin) + free / 2) / free);
    if (pos == m_sti.posTrack)
        return;
    m_sti.posTrack = pos;
    HWND self = m_hWnd;
    Scroll(SB_THUMBTRACK, pos);
    if (::IsWindow(self))
        Invalidate(FALSE);
}

void CXTPCommandBarScrollBarCtrl::EndTracking()
{
    KillTimer(kRepeatTimer);
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that handler then
    // finds no tracking to cancel.
    m_sti = XTP_SCROLLBAR_TRACKINFO{};
    if (::GetCapture() == m_hWnd)
        ReleaseCapture();
    Invalidate(FALSE);
}

void CXTPCommandBarScrollBarCtrl::OnRelease()
{
    if (!m_sti.bTracking)
        return;
    // Both values are read before EndTracking wipes m_sti.
    const bool thumb = m_sti.nPressedPart == XTP_HTSCROLLTHUMB;
    const int pos = m_sti.posTrack;
    EndTracking();
    HWND self = m_hWnd;
    if (thumb)
        Scroll(SB_THUMBPOSITION, pos);
    if (::IsWindow(self))
        Scroll(SB_ENDSCROLL);
}

void CXTPCommandBarScrollBarCtrl::OnHover(CPoint point)
{
    if (!m_bMouseTracked) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        // A leave request is used up by one WM_MOUSELEAVE, which resets the flag so that the next
        // move asks again.
        m_bMouseTracked = ::TrackMouseEvent(&track) != FALSE;
    }
    UpdateScrollBarInfo();
    const int part = HitTestScrollBar(point);
    if (part != m_spi.ht) {
        m_spi.ht = part;
        Invalidate(FALSE);
    }
}

LRESULT CXTPCommandBarScrollBarCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnPress(PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        if (m_sti.bTracking)
            OnDrag(PointOf(lParam));
        OnHover(PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnRelease();
        return 0;
    case WM_MOUSELEAVE:
        m_bMouseTracked = false;
        if (m_spi.ht != XTP_HTNONE) {
            m_spi.ht = XTP_HTNONE;
            Invalidate(FALSE);
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the capture, so the press is dropped without SB_THUMBPOSITION or
        // SB_ENDSCROLL.
        if (m_sti.bTracking && reinterpret_cast<HWND>(lParam) != m_hWnd) {
            m_sti = XTP_SCROLLBAR_TRACKINFO{};
            KillTimer(kRepeatTimer);
            Invalidate(FALSE);
        }
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) {
            // Repeats while the press stays on its part (a page area ends
            // when the thumb reaches the mouse).
            UpdateScrollBarInfo();
            if (m_sti.bTracking && PageStillUnder(m_ptLast)) {
                // Setting the same timer id again replaces the first long wait with the short
                // step. It comes before Scroll, after which the window may be gone. When the mouse
                // is off the part the timer keeps running, so repeats resume if it returns.
                SetTimer(kRepeatTimer, kRepeatMs);
                Scroll(CodeForPart(m_sti.nPressedPart));
            }
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        return 0;
    case WM_ENABLE:
    case SBM_SETPOS:
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
    case SBM_SETSCROLLINFO: {
        // The base stores the new state first; the repaint then reads it back through
        // UpdateScrollBarInfo.
        const LRESULT result = CScrollBar::WindowProc(message, wParam, lParam);
        if (m_hWnd != nullptr)
            Invalidate(FALSE);
        return result;
    }
    case WM_DESTROY:
        KillTimer(kRepeatTimer);
        break;
    default:
        break;
    }
    return CScrollBar::WindowProc(message, wParam, lParam);
}

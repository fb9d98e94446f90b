// The size grip: three rows of dots on the corner, and the drag that
// resizes the top-level window holding it.
#include "resize/ResizeGrip_p.h"

#include "lumuikit/resources/KitCursors.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinUser.h"

namespace {

// The grip's dots: 2 x 2 pixels, on the three diagonals nearest the corner.
constexpr COLORREF kGripDot = RGB(113, 113, 115);
// Dots of 2 pixels on a pitch of 4 leave gaps of 2, and three of them fit in the 13-pixel side.
constexpr int kDot = 2;
constexpr int kPitch = 4;

POINT CursorNow()
{
    // The point stays at 0, 0 if the cursor position cannot be read.
    POINT p{};
    GetCursorPos(&p);
    return p;
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CXTPResizeGrip, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_CAPTURECHANGED()
    LUM_ON_WM_SETCURSOR()
LUM_END_MESSAGE_MAP()

BOOL CXTPResizeGrip::CreateGrip(HWND holder)
{
    RECT client{};
    ::GetClientRect(holder, &client);
    const CRect at(client.right - kSide, client.bottom - kSide, client.right, client.bottom);
    return CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, at, CWnd::FromHandle(holder), 0);
}

void CXTPResizeGrip::Place(int clientWidth, int clientHeight)
{
    // Without a grip window there is nothing to place, so callers need not check first.
    if (!GetSafeHwnd())
        return;
    const HWND holder = ::GetParent(m_hWnd);
    const bool show = holder != nullptr && !::IsZoomed(holder);
    ::SetWindowPos(m_hWnd, HWND_TOP, clientWidth - kSide, clientHeight - kSide, kSide, kSide,
                   SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void CXTPResizeGrip::OnPaint()
{
    CPaintDC dc(this);
    // The grip lies on the dialog's face.
    dc.FillSolidRect(0, 0, kSide, kSide, ::GetSysColor(COLOR_BTNFACE));
    for (int row = 0; row < 3; ++row) {
        // Row 0 is the single dot in the corner; row n holds n + 1 dots.
        for (int i = 0; i <= row; ++i) {
            // With a side of 13, row 0 gives x = y = 9, so its dot starts at 10, 10. Row 2 starts
            // its dots at 2, 10, then 6, 6, then 10, 2, which climbs to the right.
            const int x = kSide - kPitch * (row - i + 1);
            const int y = kSide - kPitch * (i + 1);
            dc.FillSolidRect(x + 1, y + 1, kDot, kDot, kGripDot);
        }
    }
}

void CXTPResizeGrip::OnLButtonDown(UINT, CPoint)
{
    const HWND holder = ::GetParent(m_hWnd);
    RECT r{};
    if (holder == nullptr || ::IsZoomed(holder) || !::GetWindowRect(holder, &r))
        return;
    m_ptStart = CursorNow();
    m_szStart = SIZE{r.right - r.left, r.bottom - r.top};
    m_bTracking = true;
    // Capture keeps the mouse moves coming here when the pointer leaves the small grip during the
    // drag.
    SetCapture();
}

void CXTPResizeGrip::OnMouseMove(UINT, CPoint)
{
    if (!m_bTracking)
        return;
    const HWND holder = ::GetParent(m_hWnd);
    if (holder == nullptr)
        return;
    // The size is worked out from the press, not from the last move, so a clamped step leaves no
    // error behind. Screen coordinates are needed because the grip itself moves with the corner. A
    // 600 x 400 holder pressed at 900, 700 and dragged to 930, 690 becomes 630 x 390.
    const POINT now = CursorNow();
    ::SetWindowPos(holder, nullptr, 0, 0, m_szStart.cx + (now.x - m_ptStart.x), m_szStart.cy + (now.y - m_ptStart.y),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CXTPResizeGrip::OnLButtonUp(UINT, CPoint)
{
    // Capture is released only if a drag took it; a button-up without a drag leaves it alone.
    if (m_bTracking)
        ::ReleaseCapture();
    m_bTracking = false;
}

void CXTPResizeGrip::OnCaptureChanged(CWnd*)
{
    // Losing the capture to another window ends the drag, with the holder left at its current
    // size.
    m_bTracking = false;
}

BOOL CXTPResizeGrip::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(lumuikit::KitCursor(lumuikit::KitCursorShape::SizeDiagonalDown));
    // TRUE stops further handling, which would put another cursor back.
    return TRUE;
}

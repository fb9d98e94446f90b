// The kit's colour controls: the mouse and focus of the colour base, and
// the hue-and-saturation field.
#include "lumuikit/controls/CXTPColorBase.h"

#include "lumuikit/theme/CXTPColorManager.h"

#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMsgMap.h"

#include <algorithm>

// Turns mouse presses, drags and arrow keys into a hue and saturation, and paints the field they
// are picked from. The base's handlers pass points to the virtual SetMarkerFromPoint; the field's
// override clamps the point, derives the values, asks for a repaint and then tells the parent.
// SetHueSat goes the other way, from values to marker, so a parent may call it while handling the
// update message without starting a loop. DrawField keeps a bitmap that depends on size and
// luminance alone, so moving the marker doesn't recompute the colours.
LUM_IMPLEMENT_DYNAMIC(CXTPColorBase, CStatic)
LUM_IMPLEMENT_DYNAMIC(CXTPColorWnd, CXTPColorBase)

CXTPColorBase::FocusedControl CXTPColorBase::m_eHasFocus = CXTPColorBase::focusNone;

// ---- the base ----

LUM_BEGIN_MESSAGE_MAP(CXTPColorBase, CStatic)
    LUM_ON_WM_NCHITTEST()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_GETDLGCODE()
LUM_END_MESSAGE_MAP()

void CXTPColorBase::SetMarkerFromPoint(CPoint& point)
{
    m_ptMousePos = point;
}

void CXTPColorBase::SetHueSat(double dHue, double dSat)
{
    m_dHue = dHue;
    m_dSat = dSat;
}

LRESULT CXTPColorBase::OnNcHitTest(CPoint)
{
    return HTCLIENT;
}

UINT CXTPColorBase::OnGetDlgCode()
{
    // Inside a dialog the arrow keys then come here as key-downs instead of moving the focus to
    // another control.
    return DLGC_WANTARROWS;
}

void CXTPColorBase::OnLButtonDown(UINT, CPoint point)
{
    // SetFocus runs focus handlers that may destroy this window, so the handle is kept in a local
    // and tested before any member is used.
    HWND self = m_hWnd;
    SetFocus();
    if (!::IsWindow(self))
        return;
    SetCapture();
    SetMarkerFromPoint(point);
}

void CXTPColorBase::OnMouseMove(UINT nFlags, CPoint point)
{
    // The capture test leaves out drags that began in another window and merely pass over this
    // one.
    if ((nFlags & MK_LBUTTON) && ::GetCapture() == m_hWnd)
        SetMarkerFromPoint(point);
}

void CXTPColorBase::OnLButtonUp(UINT, CPoint)
{
    if (::GetCapture() == m_hWnd)
        ReleaseCapture();
}

// ---- the field ----

LUM_BEGIN_MESSAGE_MAP(CXTPColorWnd, CXTPColorBase)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

namespace {

// Maps pixels 0 to extent - 1 onto 0 to 1, both ends included: pixel 50 of 101 gives 0.5. An
// extent of 1 or less gives 0 rather than a division by zero.
double Fraction(int value, int extent)
{
    return extent > 1 ? static_cast<double>(value) / (extent - 1) : 0.0;
}

}  // namespace

COLORREF CXTPColorWnd::GetColor() const
{
    return CXTPColorManager::HLStoRGB(m_dHue, m_dLum, m_dSat);
}

// Inverse of the mapping in SetMarkerFromPoint, rounded to the nearest pixel: in a client 201
// wide, hue 0.25 gives 200 * 0.25 + 0.5, cut to x = 50.
CPoint CXTPColorWnd::PointFromHueSat() const
{
    CRect client;
    GetClientRect(&client);
    const int x = static_cast<int>(m_dHue * std::max(0, client.Width() - 1) + 0.5);
    const int y = static_cast<int>((1.0 - m_dSat) * std::max(0, client.Height() - 1) + 0.5);
    return CPoint(x, y);
}

void CXTPColorWnd::SetMarkerFromPoint(CPoint& point)
{
    CRect client;
    GetClientRect(&client);
    // The inner max keeps the upper bound from falling below the lower one in an empty client,
    // which std::clamp doesn't allow.
    point.x = std::clamp(point.x, client.left, std::max(client.left, client.right - 1));
    point.y = std::clamp(point.y, client.top, std::max(client.top, client.bottom - 1));
    m_ptMousePos = point;
    m_dHue = Fraction(point.x, client.Width());
    m_dSat = 1.0 - Fraction(point.y, client.Height());
    Invalidate(FALSE);
    if (CWnd* parent = GetParent())
        parent->SendMessage(XTP_WM_UPDATECOLOR, static_cast<WPARAM>(GetColor()), reinterpret_cast<LPARAM>(m_hWnd));
}

void CXTPColorWnd::SetHueSat(double dHue, double dSat)
{
    m_dHue = std::clamp(dHue, 0.0, 1.0);
    m_dSat = std::clamp(dSat, 0.0, 1.0);
    if (m_hWnd != nullptr) {
        m_ptMousePos = PointFromHueSat();
        Invalidate(FALSE);
    }
}

void CXTPColorWnd::SetLuminance(double dLum)
{
    m_dLum = std::clamp(dLum, 0.0, 1.0);
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CXTPColorWnd::DrawField(CDC* pDC, const CRect& client)
{
    const CSize size(client.Width(), client.Height());
    if (size.cx <= 0 || size.cy <= 0)
        return;
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    // m_dFieldLum starts at -1, outside the range SetLuminance allows. A rebuild converts every
    // pixel, 40,000 of them for a 200 by 200 field.
    if (m_sizeField.cx != size.cx || m_sizeField.cy != size.cy || m_dFieldLum != m_dLum || m_bmpField.GetSafeHandle() == nullptr) {
        m_bmpField.DeleteObject();
        // Made from pDC because a new memory DC holds a monochrome bitmap, and a bitmap compatible
        // with that would have no colours.
        m_bmpField.CreateCompatibleBitmap(pDC, size.cx, size.cy);
        CBitmap* old = memory.SelectObject(&m_bmpField);
        for (int y = 0; y < size.cy; ++y) {
            const double sat = 1.0 - Fraction(y, size.cy);
            for (int x = 0; x < size.cx; ++x)
                memory.SetPixelV(x, y, CXTPColorManager::HLStoRGB(Fraction(x, size.cx), m_dLum, sat));
        }
        memory.SelectObject(old);
        m_sizeField = size;
        m_dFieldLum = m_dLum;
    }
    CBitmap* old = memory.SelectObject(&m_bmpField);
    pDC->BitBlt(client.left, client.top, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

void CXTPColorWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawField(&dc, client);
    // The marker: a small cross, black while the field has the focus.
    const CPoint p = m_ptMousePos;
    // m_eHasFocus names a kind of control, not a window, so GetFocus tells this field from another
    // one.
    const COLORREF ink = m_eHasFocus == focusColorWheel && ::GetFocus() == m_hWnd ? RGB(0, 0, 0) : RGB(255, 255, 255);
    // The arms leave the middle open: for x = 50 they cover 45 to 48 and 52 to 55, so the picked
    // colour stays visible.
    dc.FillSolidRect(p.x - 5, p.y, 4, 1, ink);
    dc.FillSolidRect(p.x + 2, p.y, 4, 1, ink);
    dc.FillSolidRect(p.x, p.y - 5, 1, 4, ink);
    dc.FillSolidRect(p.x, p.y + 2, 1, 4, ink);
}

BOOL CXTPColorWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPColorWnd::OnSize(UINT nType, int cx, int cy)
{
    CXTPColorBase::OnSize(nType, cx, cy);
    m_ptMousePos = PointFromHueSat();
    Invalidate(FALSE);
}

void CXTPColorWnd::OnSetFocus(CWnd* pOldWnd)
{
    CXTPColorBase::OnSetFocus(pOldWnd);
    m_eHasFocus = focusColorWheel;
    Invalidate(FALSE);
}

void CXTPColorWnd::OnKillFocus(CWnd* pNewWnd)
{
    CXTPColorBase::OnKillFocus(pNewWnd);
    // Cleared only while it still names this kind, so a value set by another control is kept.
    if (m_eHasFocus == focusColorWheel)
        m_eHasFocus = focusNone;
    Invalidate(FALSE);
}

void CXTPColorWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CPoint p = m_ptMousePos;
    switch (nChar) {
    case VK_LEFT: --p.x; break;
    case VK_RIGHT: ++p.x; break;
    case VK_UP: --p.y; break;
    case VK_DOWN: ++p.y; break;
    default: CXTPColorBase::OnKeyDown(nChar, nRepCnt, nFlags); return;
    }
    // Both values are derived again from whole pixels, so a finer hue or saturation given to
    // SetHueSat snaps to the grid at the first arrow key.
    SetMarkerFromPoint(p);
}

// The luminance and alpha bars: values from points, markers from values,
// focus, keys, and painting through a buffer over the parent's static
// background brush (the kit's colour 15 without one).
#include "lumide/controls/colour/CQdColorBars.h"

#include "lumide/controls/colour/ColorConversion.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/misc/CXTPBufferDC.h"
#include "lumuikit/theme/CXTPColorManager.h"
#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMsgMap.h"

#include "platform/window/MessageBox.h"

#include <algorithm>

CRect CQdColorBar::BarRect() const
{
    CRect client;
    GetClientRect(&client);
    return CRect(client.left, client.top + 4, client.left + 14, client.bottom - 4);
}

double CQdColorBar::FractionAt(int& y) const
{
    CRect bar = BarRect();
    int height = bar.Height();
    y = std::clamp(y, static_cast<int>(bar.top), static_cast<int>(std::max(bar.top, bar.bottom)));
    return height > 0 ? static_cast<double>(height - (y - bar.top)) / height : 0.0;
}

void CQdColorBar::PlaceMarker(double fraction)
{
    CRect bar = BarRect();
    m_nMarkerY = bar.bottom - static_cast<int>(fraction * bar.Height());
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CQdColorBar::Notify()
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(XTP_WM_UPDATECOLOR, 0, reinterpret_cast<LPARAM>(m_hWnd));
}

void CQdColorBar::PaintBar(bool focused)
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CXTPBufferDC dc(&paint, client);
    HBRUSH brush = nullptr;
    if (CWnd* parent = GetParent())
        brush = reinterpret_cast<HBRUSH>(
            parent->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(m_hWnd)));
    if (brush != nullptr)
        dc.FillRect(&client, CBrush::FromHandle(brush));
    else
        dc.FillSolidRect(&client, CXTPColorManager::GetColor(15));
    DrawBar(dc, BarRect());
    lumide::colour::DrawBarMarker(dc, client.left, m_nMarkerY, focused);
}

BOOL CQdColorBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

BOOL CQdColorBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && HasFocusFlag() && pMsg->hwnd == m_hWnd) {
        if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_SPACE) {
            CWnd* picker = GetParent();
            CWnd* dialog = picker ? picker->GetParent() : nullptr;
            if (CDialog* box = LUM_DYNAMIC_DOWNCAST(CDialog, dialog))
                box->EndDialog(IDOK);
            return TRUE;
        }
        if (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN) {
            CPoint point(0, m_nMarkerY + (pMsg->wParam == VK_UP ? -1 : 1));
            SetMarkerFromPoint(point);
            return TRUE;
        }
    }
    return CXTPColorBase::PreTranslateMessage(pMsg);
}

// ---- the luminance bar ----

LUM_BEGIN_MESSAGE_MAP(CQdColorLum, CXTPColorBase)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_KILLFOCUS()
LUM_END_MESSAGE_MAP()

void CQdColorLum::SetMarkerFromPoint(CPoint& point)
{
    int y = point.y;
    m_dLuminance = FractionAt(y);
    Notify();
    m_nMarkerY = y;
    Invalidate(FALSE);
}

void CQdColorLum::SetHueSat(double dHue, double dSat)
{
    m_dHue = dHue;
    m_dSat = dSat;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CQdColorLum::SetLuminance(double dLum)
{
    m_dLuminance = dLum;
    PlaceMarker(dLum);
}

void CQdColorLum::DrawBar(CDC& dc, const CRect& bar)
{
    lumide::colour::DrawLuminanceBar(dc, bar, m_dHue, m_dSat);
}

void CQdColorLum::OnPaint() { PaintBar(HasFocusFlag()); }

void CQdColorLum::OnSetFocus(CWnd* pOldWnd)
{
    CXTPColorBase::OnSetFocus(pOldWnd);
    m_eHasFocus = focusLumination;
    Invalidate(FALSE);
}

void CQdColorLum::OnKillFocus(CWnd* pNewWnd)
{
    CXTPColorBase::OnKillFocus(pNewWnd);
    m_eHasFocus = focusNone;
    Invalidate(FALSE);
}

// ---- the alpha bar ----

LUM_BEGIN_MESSAGE_MAP(CQdColorAlpha, CXTPColorBase)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_KILLFOCUS()
LUM_END_MESSAGE_MAP()

void CQdColorAlpha::SetMarkerFromPoint(CPoint& point)
{
    int y = point.y;
    m_nAlpha = static_cast<int>(FractionAt(y) * 255);
    Notify();
    m_nMarkerY = y;
    Invalidate(FALSE);
}

void CQdColorAlpha::SetHueSat(double dHue, double dSat)
{
    m_dHue = dHue;
    m_dSat = dSat;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CQdColorAlpha::SetAlpha(int nAlpha)
{
    m_nAlpha = nAlpha;
    PlaceMarker(nAlpha / 255.0);
}

void CQdColorAlpha::SetLuminance(double dLum)
{
    m_dLuminance = dLum;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CQdColorAlpha::DrawBar(CDC& dc, const CRect& bar)
{
    lumide::colour::DrawAlphaBar(dc, bar, CXTPColorManager::HLStoRGB(m_dHue, m_dLuminance, m_dSat));
}

void CQdColorAlpha::OnPaint() { PaintBar(HasFocusFlag()); }

void CQdColorAlpha::OnSetFocus(CWnd* pOldWnd)
{
    CXTPColorBase::OnSetFocus(pOldWnd);
    m_nFocus = 2;
    Invalidate(FALSE);
}

void CQdColorAlpha::OnKillFocus(CWnd* pNewWnd)
{
    CXTPColorBase::OnKillFocus(pNewWnd);
    m_nFocus = 0;
    Invalidate(FALSE);
}

// The themes' shared drawing steps.
#include "lumuikit/theme/ThemeDraw.h"

#include "lummfc/gdi/GdiCalls.h"
#include "platform/window/WinControls.h"

#include <algorithm>

namespace lumuikit {

void FrameOnePixel(CDC* pDC, const RECT& rc, COLORREF frame)
{
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    if (width <= 0 || height <= 0)
        return;
    pDC->FillSolidRect(rc.left, rc.top, width, 1, frame);
    pDC->FillSolidRect(rc.left, rc.bottom - 1, width, 1, frame);
    pDC->FillSolidRect(rc.left, rc.top, 1, height, frame);
    pDC->FillSolidRect(rc.right - 1, rc.top, 1, height, frame);
}

void FillFramed(CDC* pDC, const RECT& rc, COLORREF fill, COLORREF frame)
{
    pDC->FillSolidRect(&rc, fill);
    FrameOnePixel(pDC, rc, frame);
}

void LayOutIconAndText(CDC* pDC, const CRect& rcContent, CSize szIcon, int nGap, const CString& strText, UINT nAlign,
                       CPoint& ptIcon, CRect& rcText)
{
    const int textWidth = strText.IsEmpty() ? 0 : pDC->GetTextExtent(strText).cx;
    const int iconWidth = szIcon.cx > 0 ? szIcon.cx : 0;
    const int gap = iconWidth > 0 && textWidth > 0 ? nGap : 0;
    const int total = iconWidth + gap + textWidth;
    const UINT horizontal = nAlign & BS_CENTER;
    int left = rcContent.left + (rcContent.Width() - total) / 2;
    if (horizontal == BS_LEFT)
        left = rcContent.left;
    else if (horizontal == BS_RIGHT)
        left = rcContent.right - total;
    left = std::max<int>(left, rcContent.left);
    ptIcon = CPoint(left, rcContent.top + (rcContent.Height() - szIcon.cy) / 2);
    rcText = CRect(left + iconWidth + gap, rcContent.top, left + total, rcContent.bottom);
    rcText.right = std::min<int>(rcText.right, rcContent.right);
}

ScopedFont::ScopedFont(CDC* pDC, HFONT hFont) : m_pDC(pDC)
{
    HGDIOBJ font = hFont != nullptr ? static_cast<HGDIOBJ>(hFont) : ::GetStockObject(DEFAULT_GUI_FONT);
    m_hOld = pDC->SelectObject(font);
}

ScopedFont::~ScopedFont()
{
    if (m_hOld != nullptr)
        m_pDC->SelectObject(m_hOld);
}

}  // namespace lumuikit

// The line buttons draw over the kit's own ground and frame of the control
// in two colour roles of the paint manager: 18 (button text) for lines and
// 13 (highlight) for the lower outline of the two-tone style. Both samples
// are centred on mid = (top + bottom) / 2.
#include "lumide/toolbars/lines/CQDToolBarLineButtons.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/commandbars/CXTPPropExchange.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/GdiTypes.h"

#include <algorithm>
#include <cstdio>

// Paints a sample of a line style or line width on a command-bar button and carries that value
// through copying and layout saving. Draw has the paint manager paint the control first and then
// lays rectangles over it, so that order must stay. Each button holds its value in one int, which
// Copy takes from a source of the same class and DoPropExchange exchanges after the base class's
// own properties.
LUM_IMPLEMENT_DYNCREATE(CQDToolBarLineStyleButton, CXTPControlButton)
LUM_IMPLEMENT_DYNCREATE(CQDToolBarLineWidthButton, CXTPControlButton)

namespace {

constexpr int kText = 18;
constexpr int kHighlight = 13;

// The kit's paint manager of the control (its bar's, else the default).
CXTPPaintManager* PaintManagerOf(CXTPControl& control)
{
    CXTPPaintManager* manager = control.GetPaintManager();
    return manager ? manager : CXTPCommandBars::GetDefaultPaintManager();
}

void DrawGround(CXTPControl& control, CDC* pDC)
{
    PaintManagerOf(control)->DrawControlEntry(pDC, &control);
}

// Segments of a dotted or dashed band: length each, one every step.
void DrawSegments(CXTPPaintManager& paint, CDC* pDC, int left, int right, int top, int bottom, int length, int step)
{
    // A 110-wide control at x 0 has left 3 and right 107: dashes of 9 every 18 start at 3, 21 and
    // so on to 93, the last ending at 102.
    for (int x = left; x < right; x += step)
        paint.DrawRectangle(pDC, CRect(x, top, x + length, bottom), kText, kText);
}

CString WidthText(int width)
{
    char text[32];
    // 32 bytes are ample: the longest int takes 11 characters, and " px" with the terminator adds
    // 4.
    std::snprintf(text, sizeof text, "%d px", width);
    return CString(text);
}

} // namespace

CSize CQDToolBarLineStyleButton::GetSize(CDC*)
{
    return CSize(110, 16);
}

void CQDToolBarLineStyleButton::Draw(CDC* pDC)
{
    DrawGround(*this, pDC);
    CXTPPaintManager& paint = *PaintManagerOf(*this);
    const CRect rc = GetRect();
    // With a rectangle from 0 to 16, mid is 8 and the sample band runs from 6 to 10.
    const int mid = (rc.top + rc.bottom) / 2;
    const int left = rc.left + 3;
    const int right = rc.right - 3;
    switch (m_nStyle) {
    case kSolid:
        paint.DrawRectangle(pDC, CRect(left, mid - 2, right, mid + 2), kText, kText);
        break;
    case kTwoTone:
        paint.DrawRectangle(pDC, CRect(left, mid - 2, right, mid), kText, kText);
        // Both halves use mid as their shared edge, so together they fill the same band as the
        // solid style.
        paint.DrawRectangle(pDC, CRect(left, mid, right, mid + 2), kHighlight, kText);
        break;
    case kDotted:
        // Dots cover 3 of every 6 pixels and dashes 9 of every 18, so both leave gaps as long as
        // their segments.
        DrawSegments(paint, pDC, left, right, mid - 2, mid + 2, 3, 6);
        break;
    case kDashed:
        DrawSegments(paint, pDC, left, right, mid - 2, mid + 2, 9, 18);
        break;
    // A value outside the four styles, such as the initial 0, leaves just the ground.
    default:
        break;
    }
}

void CQDToolBarLineStyleButton::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControlButton::Copy(pControl, bRecursive);
    // A source of another class, or null, fails the cast and leaves the style as it was.
    if (auto* source = dynamic_cast<CQDToolBarLineStyleButton*>(pControl))
        m_nStyle = source->m_nStyle;
}

void CQDToolBarLineStyleButton::DoPropExchange(CXTPPropExchange* pPX)
{
    CXTPControlButton::DoPropExchange(pPX);
    PX_Int(pPX, u"Style", m_nStyle, 0);
}

CSize CQDToolBarLineWidthButton::GetSize(CDC* pDC)
{
    // Without a device context there is no text to measure, and the height falls back to 16.
    const int textHeight = pDC ? pDC->GetTextExtent(CString(u" ")).cy : 0;
    return CSize(160, std::max(16, textHeight));
}

void CQDToolBarLineWidthButton::Draw(CDC* pDC)
{
    DrawGround(*this, pDC);
    CXTPPaintManager& paint = *PaintManagerOf(*this);
    const CRect rc = GetRect();
    const CString text = WidthText(m_nWidth);
    CRect textRect = rc;
    textRect.DeflateRect(2, 2);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(paint.GetXtremeColor(kText));
    pDC->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER);
    // Measured on the same device context as the text just drawn, so the bar starts 8 pixels after
    // it and gets shorter as the text gets wider.
    const int textWidth = pDC->GetTextExtent(text).cx;
    const int mid = (rc.top + rc.bottom) / 2;
    // The rectangle is m_nWidth + 1 high around mid. With mid at 8, width 3 runs from 6 to 10 and
    // width 0 from 8 to 9, so it is not empty even then.
    const int top = mid - (m_nWidth + 1) / 2;
    paint.DrawRectangle(pDC, CRect(rc.left + textWidth + 8, top, rc.right - 3, top + m_nWidth + 1), kText, kText);
}

void CQDToolBarLineWidthButton::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControlButton::Copy(pControl, bRecursive);
    if (auto* source = dynamic_cast<CQDToolBarLineWidthButton*>(pControl))
        m_nWidth = source->m_nWidth;
}

void CQDToolBarLineWidthButton::DoPropExchange(CXTPPropExchange* pPX)
{
    CXTPControlButton::DoPropExchange(pPX);
    PX_Int(pPX, u"Width", m_nWidth, 0);
}

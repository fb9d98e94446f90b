// Cy_StepLayout: the step geometry of the surface, the step under the mouse
// and the step a press started in, and the step view's lines: the
// form-size guide lines, a separator at every step's right edge and a
// frame around the step under the mouse.
//
// Step i's window left is start + form left - scroll x + i * W, with W the
// zoomed step width and start the margin, plus the ruler allowance while
// the rulers show.
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include <algorithm>
#include <cmath>

CY_IMPLEMENT_TYPE(Cy_StepLayout, Cy_PIDLayout, "StepLayout")

Cy_StepLayout::Cy_StepLayout() : Cy_PIDLayout(-1, 1) {}

Cy_StepLayout::~Cy_StepLayout() = default;

const char* Cy_StepLayout::GetTypeName() const
{
    return _TypeName();
}

Cy_Point Cy_StepLayout::GetStartPos(int withScroll)
{
    if (!m_pPIDFormBase)
        return Cy_Point();
    Cy_Point start(m_nMargin, m_nMargin);
    if (withScroll) {
        start.x += m_nHScrollPos;
        start.y += m_nVScrollPos;
    }
    if (m_pPIDFormBase->IsShowRuler()) {
        start.x += m_nRulerAllowance;
        start.y += m_nRulerAllowance;
    }
    return start;
}

void Cy_StepLayout::SetScrollPos(int vertical, int value)
{
    Cy_PIDLayout::SetScrollPos(vertical, std::max(value, 0));
}

void Cy_StepLayout::InvalidateLayout(int back, int layout, int front, int repaint)
{
    if (!m_pPIDFormBase)
        return;
    if (!repaint) {
        Cy_PIDLayout::InvalidateLayout(back, layout, front, 0);
        return;
    }
    const Cy_Rect area = GetLayoutRect();
    m_pPIDFormBase->InvalidateFormRect(&area);
}

int Cy_StepLayout::ScaledStepWidth() const
{
    return int(std::trunc(m_pPIDFormBase->GetZoomFactor() * m_nStepWidth));
}

int Cy_StepLayout::StepLeft(int step) const
{
    const int start = const_cast<Cy_StepLayout*>(this)->GetStartPos(0).x;
    return start + m_nFormLeft - m_nHScrollPos + step * ScaledStepWidth();
}

// The left test is strict, and nothing left of the ruler allowance counts
// (also with the rulers hidden); between steps the hot step stays.
void Cy_StepLayout::OnMouseMove(Cy_Point point)
{
    if (!m_pPIDFormBase)
        return;
    if (m_nStepCount < 2) {
        m_nHotStep = 0;
    } else {
        const int w = ScaledStepWidth();
        for (int i = 0; i < m_nStepCount; ++i) {
            const int left = StepLeft(i), right = left + w;
            if (right > m_nRulerAllowance && std::max(left, m_nRulerAllowance) < point.x && point.x < right) {
                m_nHotStep = i;
                break;
            }
        }
    }
    InvalidateLayout(1, 1, 1, 1);
}

void Cy_StepLayout::OnLButtonDown(Cy_Point)
{
    if (m_bButtonDown)
        return;
    m_bButtonDown = 1;
    m_nPressedStep = m_nHotStep;
}

void Cy_StepLayout::OnRButtonDown(Cy_Point&)
{
    if (!m_bButtonDown)
        m_nPressedStep = m_nHotStep;
}

void Cy_StepLayout::OnLButtonUp(Cy_Point)
{
    m_bButtonDown = 0;
}

void Cy_StepLayout::OnRButtonUp(Cy_Point&)
{
    m_bButtonDown = 0;
}

void Cy_StepLayout::DrawBack(Cy_Painter& painter)
{
    if (!m_pPIDFormBase)
        return;
    const int start = GetStartPos(0).x;
    const int c = m_pPIDFormBase->IsShowRuler() ? m_nRulerAllowance : 0;
    if (m_bGuideLines)
        DrawSizeGuides(painter, start, c);
    if (m_nStepCount < 2)
        return;
    DrawStepSeparators(painter, start, c);
    if (!m_pPIDFormBase->IsSubEdit())
        DrawHotStepFrame(painter, start);
}

// Red dashed lines at the form's right and bottom edges.
void Cy_StepLayout::DrawSizeGuides(Cy_Painter& painter, int start, int c)
{
    const double zoom = m_pPIDFormBase->GetZoomFactor();
    const Cy_Rect& r = m_rcLayout;
    const Cy_Pen pen(Cy_Colorref(255, 0, 0, 255), CY_PS_DASH);
    const int x = r.left + start - m_nHScrollPos + int(std::trunc(zoom * m_nStepWidth));
    const int y = r.top + start - m_nVScrollPos + int(std::trunc(zoom * m_nStepHeight));
    painter.DrawLine(pen, x, r.top + c, x, r.bottom);
    painter.DrawLine(pen, r.left + c, y, r.right, y);
}

// Blue dash-dot lines at every step's right edge, the last one's too.
void Cy_StepLayout::DrawStepSeparators(Cy_Painter& painter, int start, int c)
{
    const double zoom = m_pPIDFormBase->GetZoomFactor();
    const Cy_Rect& r = m_rcLayout;
    const Cy_Pen pen(Cy_Colorref(0, 0, 255, 255), CY_PS_DASHDOT);
    const int origin = r.top + m_nFormTop + start - m_nVScrollPos;
    const int top = std::max(origin, c);
    const int bottom = origin + int(std::trunc(zoom * m_nStepHeight));
    const int w = ScaledStepWidth();
    for (int i = 1; i <= m_nStepCount; ++i) {
        const int x = r.left + start + m_nFormLeft - m_nHScrollPos + i * w;
        if (c < x && c < bottom)
            painter.DrawLine(pen, x, top, x, bottom);
    }
}

// A broad translucent frame 4 pixels outside the hot step, drawn while the
// step-edit switch is on.
void Cy_StepLayout::DrawHotStepFrame(Cy_Painter& painter, int start)
{
    if (!m_pPIDFormBase->IsShowStepEdit())
        return;
    const double zoom = m_pPIDFormBase->GetZoomFactor();
    const Cy_Rect& r = m_rcLayout;
    Cy_Pen pen(Cy_Colorref(0, 0, 0, 100));
    pen.SetWidth(8);
    const int w = ScaledStepWidth();
    const int m = r.left + start + m_nFormLeft - m_nHScrollPos + m_nHotStep * w;
    const int h = r.top + start + m_nFormTop - m_nVScrollPos;
    const int height = int(std::trunc(zoom * m_nStepHeight));
    painter.DrawLine(pen, m - 4, h - 8, m - 4, h + height + 8);
    painter.DrawLine(pen, m + w + 4, h - 8, m + w + 4, h + height + 8);
    painter.DrawLine(pen, m - 8, h - 4, m + w + 8, h - 4);
    painter.DrawLine(pen, m - 8, h + height + 4, m + w + 8, h + height + 4);
}

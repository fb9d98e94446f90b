// Cy_GridLayout: the design area, the form's white rectangle and style
// background, and the dot grid. Window points are zoom * form point +
// zero position - scroll position, products truncated toward zero.
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"

#include <algorithm>

// Paints the layer under the components back to front, with grey area, white form, style
// background and then dots, so that each covers the one before. Origin gives the scrolled window
// position of the form's origin, and the drawing is based on it: backgrounds go through the
// transform set by SetFormSpace, while fills, outline and dots scale their coordinates by hand.
// The form and a sub-edited container share DrawStyleBackground and DrawDots, with different
// rectangles and pass or step counts. A percent paint also refills the two position lists that
// GetMatrixInfo hands out, so their content depends on what was painted last.
CY_IMPLEMENT_TYPE(Cy_GridLayout, Cy_PIDLayout, "GridLayout")

namespace {

// The design area is this much smaller than the surface's area size.
constexpr int kAreaInset = 40;

}  // namespace

Cy_GridLayout::Cy_GridLayout()
    : Cy_PIDLayout(CY_PIDLAYOUT_GRID, 0), m_penSubLayout(Cy_Colorref(250, 10, 10), CY_PS_DOT)
{
}

Cy_GridLayout::~Cy_GridLayout() = default;

const char* Cy_GridLayout::GetTypeName() const { return _TypeName(); }

// Tests the first step's rectangle alone. With a form from 0 to 400, x = 399 gives 1 and x = 400
// gives 0, even when a second step is drawn there.
int Cy_GridLayout::ValidPosOn(Cy_Point& point)
{
    return point.x >= m_rcForm.left && point.x < m_rcForm.right && point.y >= m_rcForm.top &&
                   point.y < m_rcForm.bottom
               ? 1
               : 0;
}

Cy_Point Cy_GridLayout::Origin() { return Cy_Point(m_ptZero.x - GetScrollPos(0), m_ptZero.y - GetScrollPos(1)); }

// The translation is in window pixels and is not zoomed: at zoom 2 with the origin at 30, form x
// 50 lands on 2 * 50 + 30 = 130.
void Cy_GridLayout::SetFormSpace(Cy_Transform& place)
{
    const double zoom = m_pPIDFormBase ? m_pPIDFormBase->GetZoomFactor() : 1.0;
    const Cy_Point o = Origin();
    place.SetScale(zoom, zoom);
    place.SetTranslate(o.x, o.y);
}

void Cy_GridLayout::DrawBack(Cy_Painter& painter)
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    const Cy_Point o = Origin();
    const Cy_Size area = surface ? surface->GetFormAreaSize() : Cy_Size(0, 0);
    painter.FillRectangle(Cy_Brush(Cy_Colorref(225, 225, 225)),
                          Cy_Rect(o.x, o.y, o.x + area.cx - kAreaInset, o.y + area.cy - kAreaInset));
    const double zoom = surface ? surface->GetZoomFactor() : 1.0;
    const Cy_Rect form(int(zoom * m_rcForm.left) + o.x, int(zoom * m_rcForm.top) + o.y,
                       int(zoom * m_rcForm.right) + o.x, int(zoom * m_rcForm.bottom) + o.y);
    const Cy_Brush white(Cy_Colorref(255, 255, 255));
    // The step count starts at 0, which still means one form. Each step is offset by the already
    // truncated window width, so neighbouring white rectangles meet without a gap.
    for (int i = 0; i < std::max(1, m_nStepCount); ++i) {
        Cy_Rect step = form;
        step.Offset(i * (form.right - form.left), 0);
        painter.FillRectangle(white, step);
    }
    DrawWidget(painter);
    // During a sub-edit the form's own dots are left out; DrawSubLayoutDotMatrix draws them over
    // the container instead.
    if (surface && surface->GetSubEditLayoutPtr() && !surface->IsSubEdit())
        DrawDotMatrix(painter);
}

void Cy_GridLayout::DrawWidget(Cy_Painter& painter)
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface)
        return;
    Cy_Transform place;
    SetFormSpace(place);
    // The painter receives the address of a local, and every path past this point reaches
    // EndTransform, so an early return added in between would leave the transform open.
    painter.BeginTransform(&place);
    // The widget background is drawn once, over the first step only and beneath the style
    // background, which is repeated for every step.
    if (surface->IsSetWidgetBackground() && surface->GetWidgetBackground())
        (void)surface->DrawBackGroundImage(&painter, m_rcForm, surface->GetWidgetBackground(), 0);
    for (int i = 0; i < std::max(1, m_nStepCount); ++i) {
        Cy_Rect step = m_rcForm;
        step.Offset(i * (m_rcForm.right - m_rcForm.left), 0);
        DrawStyleBackground(surface, step, painter, 0);
    }
    painter.EndTransform();
}

// A form without a background object keeps the white fill.
void Cy_GridLayout::DrawStyleBackground(Cy_FormBase* form, const Cy_Rect& rect, Cy_Painter& painter, int twice)
{
    // Without a background object, gradation and border are not painted either, since they are
    // only passed along with it. The rectangle is in form coordinates, so the caller must have
    // begun the form transform.
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*form, form->background, "background");
    if (!back)
        return;
    Cy_Gradations* gradation = CyStyleValueOf<Cy_Gradations>(*form, form->gradation, "gradation");
    Cy_Border* border = CyStyleValueOf<Cy_Border>(*form, form->border, "border");
    Cy_BorderType* type = CyStyleValueOf<Cy_BorderType>(*form, form->bordertype, "bordertype");
    for (int pass = 0; pass < (twice ? 2 : 1); ++pass) {
        (void)form->DrawBackGround(&painter, rect, back, gradation, border, type);
        (void)form->DrawBackGroundImage(&painter, rect, back, 0);
    }
}

void Cy_GridLayout::DrawSubLayoutWidget(Cy_FormBase* subForm, const Cy_Rect& rect, Cy_Painter& painter)
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface || !subForm)
        return;
    Cy_Transform place;
    SetFormSpace(place);
    painter.BeginTransform(&place);
    // The last argument asks for two passes over the container, where DrawWidget paints the form
    // in one.
    DrawStyleBackground(subForm, rect, painter, 1);
    painter.EndTransform();
}

void Cy_GridLayout::DrawSubLayoutOrignal(const Cy_Rect& rect, Cy_Painter& painter)
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface)
        return;
    const double zoom = surface->GetZoomFactor();
    const Cy_Point o = Origin();
    const int x = int(zoom * rect.left + o.x), y = int(zoom * rect.top + o.y);
    // Drawn outside any transform, so corner and size are zoomed here.
    painter.DrawRectangle(m_penSubLayout, Cy_Rect(x, y, x + int(zoom * (rect.right - rect.left)),
                                                  y + int(zoom * (rect.bottom - rect.top))));
}

void Cy_GridLayout::DrawDotMatrix(Cy_Painter& painter) { DrawDots(painter, m_rcForm, std::max(1, m_nStepCount)); }

void Cy_GridLayout::DrawSubLayoutDotMatrix(const Cy_Rect& rect, Cy_Painter& painter)
{
    // The ruler is told the container's zoomed corner, without the origin, before DrawDots can
    // return early, so it is updated even when the grid is hidden. In percent style the call below
    // replaces the form's snapping positions with the container's.
    if (Cy_PIDFormBase* surface = m_pPIDFormBase)
        if (Cy_RulerLayout* ruler = surface->GetRulerLayoutPtr()) {
            const double zoom = surface->GetZoomFactor();
            ruler->SetSubStartPos(int(zoom * rect.left), int(zoom * rect.top));
        }
    DrawDots(painter, rect, 1);
}

void Cy_GridLayout::DrawDots(Cy_Painter& painter, const Cy_Rect& rect, int steps)
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface || !surface->IsShowGrid())
        return;
    const float zoom = float(surface->GetZoomFactor());
    const Cy_Point o = Origin();
    const float x0 = zoom * rect.left + o.x, y0 = zoom * rect.top + o.y;
    const float w = zoom * (rect.right - rect.left), h = zoom * (rect.bottom - rect.top);
    if (m_matrixStyle == CYPIDMEASURE_PERCENT) {
        DrawPercentDots(painter, x0, y0, w, h, steps);
        return;
    }
    if (m_matrixStyle != CYPIDMEASURE_PIXEL)
        return;
    const Cy_Size unit = surface->GetGridUnit();
    const int dx = int(zoom * unit.cx), dy = int(zoom * unit.cy);
    // Spacing is truncated first: a unit of 10 gives 2 pixels at zoom 0.25 and is drawn, but 1
    // pixel at zoom 0.15 and is skipped.
    if (dx < 2 || dy < 2)
        return;
    const Cy_Pen black(Cy_Colorref(0, 0, 0));
    for (int i = 0; i < steps; ++i) {
        // Each step starts from the untruncated width, so rounding does not add up: with x0 = 0
        // and w = 100.5, step 2 starts at 201.
        Cy_Rect area(int(x0 + i * w), int(y0), int(x0 + i * w + w), int(y0 + h));
        Cy_PIDFormBase::MakeRightWayRect(area);
        painter.DrawDotGrid(black, area, dx, dy);
    }
}

// Single pixels at the inner crossings of the percentage lines of every
// step; the lists keep every row of every step (both edges) and the
// columns of each step's first inner row, for snapping.
void Cy_GridLayout::DrawPercentDots(Cy_Painter& painter, float x0, float y0, float w, float h, int steps)
{
    if (!m_xMatrix)
        m_xMatrix = Cy_ObjectPtrT<Cy_IntArrayObject>::Fresh(new Cy_IntArrayObject());
    if (!m_yMatrix)
        m_yMatrix = Cy_ObjectPtrT<Cy_IntArrayObject>::Fresh(new Cy_IntArrayObject());
    // Emptied before the size check, so a form too small for inner lines leaves empty lists rather
    // than those of an earlier paint.
    m_xMatrix->RemoveAll();
    m_yMatrix->RemoveAll();
    const int stepX = GetTickStep(int(w), kMinimumDotSpacing, 1), stepY = GetTickStep(int(h), kMinimumDotSpacing, 1);
    if (stepX == 100 || stepY == 100)
        return;
    const Cy_Brush black(Cy_Colorref(0, 0, 0));
    for (int s = 0; s < steps; ++s) {
        const float xs = x0 + s * w;
        for (int i = 0;; ++i) {
            // The step is a percentage of the height: with h = 400 and stepY = 10 the rows lie 40
            // pixels apart, 11 are recorded and the 9 inner ones get dots. Multiplying from i each
            // time avoids accumulating float error.
            const float yi = y0 + i * h * stepY / 100.0f;
            if (yi > y0 + h)
                break;
            (void)m_yMatrix->Add(int(yi - m_ptZero.y));
            if (i < 1 || yi == y0 + h)
                continue;
            for (int j = 0;; ++j) {
                const float xj = xs + j * w * stepX / 100.0f;
                if (xj > xs + w)
                    break;
                // Columns are the same in every row, so one row records them. Where two steps
                // meet, the shared edge can be recorded twice, as the end of one and the start of
                // the next. Positions are relative to the zero position but include the scroll:
                // zero 30, scroll 12 and a column 40 pixels into the form store 28.
                if (i == 1)
                    (void)m_xMatrix->Add(int(xj - m_ptZero.x));
                if (j >= 1 && xj != xs + w)
                    painter.FillRectangle(black, Cy_Rect(int(xj), int(yi), int(xj) + 1, int(yi) + 1));
            }
        }
    }
}

// The overlay base: the defaults every overlay inherits.
#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

// Gives an overlay its behaviour where a subclass overrides nothing: it claims no point, lets
// input pass without effect and paints a block in its back pass. Redraw requests gather in three
// flags through InvalidateLayout, which InitLayout and SetLayoutFocus both use. The flags are ORed
// here and not cleared.
CY_IMPLEMENT_TYPE(Cy_PIDLayout, Cy_Object, "PIDLayout")

Cy_PIDLayout::Cy_PIDLayout() = default;

Cy_PIDLayout::Cy_PIDLayout(int kind, int drawLayer) : m_nDrawLayer(drawLayer), m_nKind(kind) {}

Cy_PIDLayout::~Cy_PIDLayout() = default;

const char* Cy_PIDLayout::GetTypeName() const
{
    return _TypeName();
}

void Cy_PIDLayout::InitLayout(Cy_Rect& rect)
{
    m_rcLayout = rect;
    // The last argument is 0, so set-up records the requests without invalidating the form.
    InvalidateLayout(1, 1, 1, 0);
}

void Cy_PIDLayout::ResizeLayout(Cy_Size size)
{
    // Both far edges are rebuilt from the near ones: with left 10 and cx 200, right becomes 210.
    m_rcLayout.right = m_rcLayout.left + size.cx;
    m_rcLayout.bottom = m_rcLayout.top + size.cy;
}

void Cy_PIDLayout::DrawBack(Cy_Painter& painter)
{
    painter.FillRectangle(Cy_Brush(Cy_Colorref(65, 65, 65)), m_rcLayout);
    painter.DrawRectangle(Cy_Pen(Cy_Colorref(70, 70, 70)), m_rcLayout);
}

void Cy_PIDLayout::DrawLayout(Cy_Painter&) {}
void Cy_PIDLayout::DrawFront(Cy_Painter&) {}

int Cy_PIDLayout::ValidPosOn(Cy_Point&)
{
    return 0;
}

void Cy_PIDLayout::OnMouseMove(Cy_Point) {}
void Cy_PIDLayout::OnLButtonDown(Cy_Point) {}
void Cy_PIDLayout::OnLButtonUp(Cy_Point) {}
void Cy_PIDLayout::OnLButtonDblClk(Cy_Point&) {}
void Cy_PIDLayout::OnRButtonDown(Cy_Point&) {}
void Cy_PIDLayout::OnRButtonUp(Cy_Point&) {}
void Cy_PIDLayout::OnRButtonDblClk(Cy_Point&) {}
void Cy_PIDLayout::OnMouseWheel(short&, Cy_Point&) {}
void Cy_PIDLayout::OnKeyDown(unsigned int&) {}
void Cy_PIDLayout::OnKeyUp(unsigned int&) {}
void Cy_PIDLayout::OnChar(CY_WINMSG_CHARCHANGE_ARG*) {}

Cy_Rect Cy_PIDLayout::GetLayoutRect()
{
    return m_rcLayout;
}

void Cy_PIDLayout::InvalidateLayout(int back, int layout, int front, int repaint)
{
    m_bInvalidBack |= back;
    m_bInvalidLayout |= layout;
    m_bInvalidFront |= front;
    // Without a surface the requests are still recorded; just the repaint is skipped.
    if (repaint && m_pPIDFormBase)
        m_pPIDFormBase->InvalidateForm();
}

void Cy_PIDLayout::SetScrollPos(int vertical, int value)
{
    (vertical ? m_nVScrollPos : m_nHScrollPos) = value;
}

int Cy_PIDLayout::GetScrollPos(int vertical)
{
    return vertical ? m_nVScrollPos : m_nHScrollPos;
}

void Cy_PIDLayout::SetLayoutFocus(int focused)
{
    m_bFocus = focused;
    InvalidateLayout(1, 1, 1, 1);
}

int Cy_PIDLayout::GetTickStep(int length, float minimumGap, int minimumStep)
{
    // Integer division picks the step: for length 300, gap 20 and minimum 1, step 1 gives 300/100
    // = 3, step 5 gives 300/20 = 15, step 10 gives 300/10 = 30, so 10 is returned.
    for (const int step : {1, 5, 10, 20, 50})
        if (step >= minimumStep && static_cast<float>(length / (100 / step)) >= minimumGap)
            return step;
    return 100;
}

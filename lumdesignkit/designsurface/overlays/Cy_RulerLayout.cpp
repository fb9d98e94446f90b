// Cy_RulerLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"

#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

CY_IMPLEMENT_TYPE(Cy_RulerLayout, Cy_PIDLayout, "RulerLayout")

Cy_RulerLayout::Cy_RulerLayout() : Cy_PIDLayout(CY_PIDLAYOUT_RULER, 1) {}

Cy_RulerLayout::~Cy_RulerLayout() = default;

const char* Cy_RulerLayout::GetTypeName() const
{
    return _TypeName();
}

// Draws nothing until the edit mode draws.
void Cy_RulerLayout::DrawBack(Cy_Painter&) {}

Cy_Point Cy_RulerLayout::GetStartPos(int withScroll)
{
    if (!m_pPIDFormBase)
        return Cy_Point();
    Cy_Point start(kMargin, kMargin);
    if (withScroll) {
        start.x += m_nHScrollPos;
        start.y += m_nVScrollPos;
    }
    const Cy_Point band = GetRulerPos();
    start.x += band.x;
    start.y += band.y;
    return start;
}

Cy_Point Cy_RulerLayout::GetRulerPos() const
{
    if (m_pPIDFormBase && m_pPIDFormBase->IsShowRuler())
        return Cy_Point(kBandThickness, kBandThickness);
    return Cy_Point();
}

// Cy_SubEditLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"

CY_IMPLEMENT_TYPE(Cy_SubEditLayout, Cy_PIDLayout, "SubEditLayout")

Cy_SubEditLayout::Cy_SubEditLayout() : Cy_PIDLayout(CY_PIDLAYOUT_SUBEDIT, 1) {}

Cy_SubEditLayout::~Cy_SubEditLayout() = default;

const char* Cy_SubEditLayout::GetTypeName() const
{
    return _TypeName();
}

// Draws nothing until the edit mode draws.
void Cy_SubEditLayout::DrawBack(Cy_Painter&) {}

void Cy_SubEditLayout::DrawBackDisable(Cy_Painter&)
{
    if (!m_bSubEditing)
        return;
}

// Cy_TabOrderLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"

CY_IMPLEMENT_TYPE(Cy_TabOrderLayout, Cy_PIDLayout, "TabOrderLayout")

Cy_TabOrderLayout::Cy_TabOrderLayout() : Cy_PIDLayout(CY_PIDLAYOUT_TABORDER, 1) {}

Cy_TabOrderLayout::~Cy_TabOrderLayout() = default;

const char* Cy_TabOrderLayout::GetTypeName() const
{
    return _TypeName();
}

// Draws nothing until the edit mode draws.
void Cy_TabOrderLayout::DrawBack(Cy_Painter&) {}

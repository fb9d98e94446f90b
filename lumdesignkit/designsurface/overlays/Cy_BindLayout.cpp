// Cy_BindLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"

CY_IMPLEMENT_TYPE(Cy_BindLayout, Cy_PIDLayout, "BindLayout")

Cy_BindLayout::Cy_BindLayout() : Cy_PIDLayout(CY_PIDLAYOUT_BIND, 1) {}

Cy_BindLayout::~Cy_BindLayout() = default;

const char* Cy_BindLayout::GetTypeName() const
{
    return _TypeName();
}

// Draws nothing until the edit mode draws.
void Cy_BindLayout::DrawBack(Cy_Painter&) {}

// Cy_ResizeLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"

CY_IMPLEMENT_TYPE(Cy_ResizeLayout, Cy_PIDLayout, "ResizeLayout")

Cy_ResizeLayout::Cy_ResizeLayout() : Cy_PIDLayout(CY_PIDLAYOUT_RESIZE, 1) {}

Cy_ResizeLayout::~Cy_ResizeLayout() = default;

const char* Cy_ResizeLayout::GetTypeName() const
{
    return _TypeName();
}

// Draws nothing until the edit mode draws.
void Cy_ResizeLayout::DrawBack(Cy_Painter&) {}

// Cy_InvCompLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"

CY_IMPLEMENT_TYPE(Cy_InvCompLayout, Cy_PIDLayout, "InvCompLayout")

Cy_InvCompLayout::Cy_InvCompLayout() : Cy_PIDLayout(CY_PIDLAYOUT_INVCOMP, 1) {}

Cy_InvCompLayout::~Cy_InvCompLayout() = default;

const char* Cy_InvCompLayout::GetTypeName() const
{
    return _TypeName();
}

// Draws nothing until the edit mode draws.
void Cy_InvCompLayout::DrawBack(Cy_Painter&) {}

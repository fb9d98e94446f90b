// Cy_StepLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"

CY_IMPLEMENT_TYPE(Cy_StepLayout, Cy_PIDLayout, "StepLayout")

Cy_StepLayout::Cy_StepLayout() : Cy_PIDLayout(-1, 1) {}

Cy_StepLayout::~Cy_StepLayout() = default;

const char* Cy_StepLayout::GetTypeName() const
{
    return _TypeName();
}

// Draws nothing until the edit mode draws.
void Cy_StepLayout::DrawBack(Cy_Painter&) {}

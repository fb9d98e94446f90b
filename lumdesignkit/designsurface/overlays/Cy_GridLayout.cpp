// Cy_GridLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"

CY_IMPLEMENT_TYPE(Cy_GridLayout, Cy_PIDLayout, "GridLayout")

Cy_GridLayout::Cy_GridLayout() : Cy_PIDLayout(CY_PIDLAYOUT_GRID, 0) {}

Cy_GridLayout::~Cy_GridLayout() = default;

const char* Cy_GridLayout::GetTypeName() const
{
    return _TypeName();
}

// Draws nothing until the edit mode draws.
void Cy_GridLayout::DrawBack(Cy_Painter&) {}

// The outline is drawn with the grid's own drawing of the sub-edit.
void Cy_GridLayout::DrawSubLayoutOrignal(const Cy_Rect&, Cy_Painter&) {}

// Cy_GraphicPathLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"

Cy_GraphicPathLayout::Cy_GraphicPathLayout() : Cy_PIDLayout(CY_PIDLAYOUT_GRAPHICPATH, 1) {}

Cy_GraphicPathLayout::~Cy_GraphicPathLayout() = default;

// Draws nothing until the edit mode draws.
void Cy_GraphicPathLayout::DrawBack(Cy_Painter&) {}

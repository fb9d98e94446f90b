// Cy_TransformLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"

Cy_TransformLayout::Cy_TransformLayout() : Cy_PIDLayout(CY_PIDLAYOUT_TRANSFORM, 1) {}

Cy_TransformLayout::~Cy_TransformLayout() = default;

// Draws nothing until the edit mode draws.
void Cy_TransformLayout::DrawBack(Cy_Painter&) {}

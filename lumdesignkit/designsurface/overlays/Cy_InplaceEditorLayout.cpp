// Cy_InplaceEditorLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"

CY_IMPLEMENT_TYPE(Cy_InplaceEditorLayout, Cy_PIDLayout, "InplaceEditorLayout")

Cy_InplaceEditorLayout::Cy_InplaceEditorLayout() : Cy_PIDLayout(CY_PIDLAYOUT_INPLACE, 1) {}

Cy_InplaceEditorLayout::~Cy_InplaceEditorLayout() = default;

const char* Cy_InplaceEditorLayout::GetTypeName() const
{
    return _TypeName();
}

// Draws nothing until the edit mode draws.
void Cy_InplaceEditorLayout::DrawBack(Cy_Painter&) {}

void Cy_InplaceEditorLayout::EndCompleteEdit()
{
    if (!m_bEditing)
        return;
    m_bEditing = 0;
}

void Cy_InplaceEditorLayout::EndCancelEdit()
{
    if (!m_bEditing)
        return;
    m_bEditing = 0;
}

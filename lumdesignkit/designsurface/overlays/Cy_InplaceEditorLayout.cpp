// Cy_InplaceEditorLayout: created with its kind and layer; its drawing and input come
// with its edit mode.
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"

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

Cy_Object* Cy_InplaceEditorLayout::GetInplaceEditorPropID(Cy_Object* object, Cy_XString& name)
{
    name = Cy_XString();
    // The super-object chain is short; the bound keeps a malformed one
    // from looping.
    for (int step = 0; object && step < 64; ++step, object = object->GetSuperObject()) {
        if (auto* component = CyObjectAs<Cy_Component>(object)) {
            component->GetInplaceEditorPropID(name);
            return name.IsEmpty() ? nullptr : component;
        }
        if (CyObjectAs<Cy_UserInstanceCreator>(object) && object->FindObjPropInfo("text")) {
            name = Cy_XString("text");
            return object;
        }
    }
    return nullptr;
}

// The editor itself is built on the form by the edit mode; here the edit
// is prepared: its target and place.
void Cy_InplaceEditorLayout::StartEdit(Cy_Object* component, Cy_Rect rect, Cy_Point)
{
    m_pTarget = component;
    m_rcLayout = rect;
}

// The container base: its canvas, its layout stages, its padding and its
// script rows (the padding row through the virtual accessors, so that a
// derived class's own accessors answer, and the four status rows the
// container classes share).
#include "Cy_ContainerComponent.h"
#include "lumcore/PlatformLib/Component/Cy_BaseFormLinks.h"
#include "lumcore/PlatformLib/Component/Cy_OwnStyleRead.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

#include <array>

CY_IMPLEMENT_TYPE(Cy_ContainerComponent, Cy_Component, "ContainerComponent")

namespace {

// A caller whose result variant carries this tag reads a style value that
// was never set as missing, without making one.
constexpr uint8_t kNoCreateTag = 66;
// Redraw kind of a value whose change moves the client area.
constexpr int kRelayoutRedraw = 16;
constexpr int32_t kStyleCategory = 5;

}  // namespace

const char* Cy_ContainerComponent::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_ContainerComponent::CreateCanvas(Cy_Object* object, Cy_Canvas* parentContainer, Cy_Object* owner,
                                            const Cy_Rect& rect, int position, int flags)
{
    // A canvas made before goes first: left in its parent it would still
    // name this component as its own.
    (void)DestroyCanvas();
    if (ownerObject != owner)
        CyNoteBaseFormLinkChange(this);
    ownerObject = owner;
    canvas = new Cy_ContainerCanvas();
    int32_t result = 0;
    if (canvas)
        result = canvas->Create(this, parentContainer, owner, rect, position, flags);
    (void)object;
    (void)ApplyCSSObject(nullptr);
    return result;
}

int32_t Cy_ContainerComponent::DestroyCanvas()
{
    if (canvas) {
        // Held: the canvas's own end may let the parent's reference go.
        const Cy_ObjectPtrT<Cy_Canvas> old = canvas;
        old->OnDestroy();
        old->SetParentObject(nullptr);
        canvas.Release();
    }
    return 0;
}

int32_t Cy_ContainerComponent::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    return 0;
}

int32_t Cy_ContainerComponent::OnDestroySubCanvas(Cy_Object*)
{
    return 0;
}

int32_t Cy_ContainerComponent::OnRecalcLayout()
{
    (void)OnRecalcClient();
    (void)OnRecalcNC();
    (void)OnRecalcControls();
    return 0;
}

int32_t Cy_ContainerComponent::OnRecalcClient()
{
    return 0;
}

int32_t Cy_ContainerComponent::OnRecalcNC()
{
    return 0;
}

int32_t Cy_ContainerComponent::OnRecalcControls()
{
    return 0;
}

int32_t Cy_ContainerComponent::get_padding(Cy_Variant& out)
{
    if (padding.IsNull() && out.GetTag() != kNoCreateTag && !CyReadingOwnStyleOf(this))
        (void)padding.InitNewObject(this, new Cy_Padding(this));
    out.SetObject(padding.GetObject(), 0);
    if (auto* value = static_cast<Cy_Padding*>(padding.GetObject()))
        value->SetRedrawFlag(kRelayoutRedraw);
    return 0;
}

int32_t Cy_ContainerComponent::set_padding(const Cy_Variant& value)
{
    if (value.IsNull()) {
        padding.Destroy();
    } else {
        if (padding.IsNull())
            (void)padding.InitNewObject(this, new Cy_Padding(this));
        (void)padding.SetValue(value);
    }
    (void)RecalcLayout(4);
    return 0;
}

// --- script rows ---------------------------------------------------------------------

template <>
struct Cy_ScriptTable<Cy_ContainerComponent> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ContainerComponent>::properties[1] = {
    CyDescribed(CyPropRow<&Cy_Component::ScriptGet<&Cy_Component::get_padding>, &Cy_Component::set_padding>(
                    "padding", -1, 0x18, "Padding Property", "", kStyleCategory),
                {.level = 1, .typeCode = 100, .editor = "Padding"}),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ContainerComponent, Cy_Component, Cy_ScriptTable<Cy_ContainerComponent>::properties, {})

namespace {

_MAP_OBJSTATUS_INFO g_containerStatusRows[] = {
    cy_status_rows::kDisabled,
    cy_status_rows::kFocused,
    cy_status_rows::kMouseMove,
    cy_status_rows::kSelected,
    {},
};

}  // namespace

CY_IMPLEMENT_STATUS_MAP(Cy_ContainerComponent, g_containerStatusRows)

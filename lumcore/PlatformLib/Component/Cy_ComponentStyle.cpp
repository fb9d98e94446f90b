// The component's own whole style values: one holder per property, the
// value made on first use with the component as its owner.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

enum StyleSlot { BorderType, Border, FocusBorder, Margin, Padding, Color, Align, Cursor, Opacity };

}  // namespace

Cy_Object* Cy_Component::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = nullptr;
    switch (slot) {
    case BorderType: value = new Cy_BorderType(this); break;
    case Border: value = new Cy_Border(this); break;
    case FocusBorder: value = new Cy_LineType(this); break;
    case Margin: value = new Cy_Margin(this); break;
    case Padding: value = new Cy_Padding(this); break;
    case Color: value = new Cy_Color(this); break;
    case Align: value = new Cy_Align(this); break;
    case Cursor: value = new Cy_Enum(this, &g_Enum_CursorType); break;
    case Opacity: value = new Cy_Scalar(this); break;
    }
    return holder.InitNewObject(this, value);
}

int32_t Cy_Component::GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out)
{
    Cy_Object* value = HeldStyleValue(holder, slot);
    if (slot == Border && value)
        static_cast<Cy_Border*>(value)->SetRedrawFlag(16);
    out.SetObject(value, 0);
    return 0;
}

int32_t Cy_Component::SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    if (value.IsNull()) {
        holder.Destroy();
    } else {
        (void)HeldStyleValue(holder, slot);
        // A text the value rejects leaves it as its Load left it; the
        // component keeps it and repaints all the same.
        (void)holder.SetValue(value);
    }
    Redraw(4);
    return 0;
}

#define CY_DEFINE_COMPONENT_STYLE_ACCESSORS(name, slot)                                           \
    int32_t Cy_Component::get_##name(Cy_Variant& out) { return GetStyleSlot(name, slot, out); } \
    int32_t Cy_Component::set_##name(const Cy_Variant& value) { return SetStyleSlot(name, slot, value); }
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(bordertype, BorderType)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(border, Border)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(focusborder, FocusBorder)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(padding, Padding)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(color, Color)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(align, Align)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(cursor, Cursor)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(opacity, Opacity)
#undef CY_DEFINE_COMPONENT_STYLE_ACCESSORS

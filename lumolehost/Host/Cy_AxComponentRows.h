// The kit the ActiveX component's row tables are written with, and those
// of the components built on it (the wrapped controls, the chart): the
// design tools' categories, the flags of the style rows, the row of a
// style value and the row of a host core script method. The libraries
// list many of the same rows field by field, so they take these from one
// place rather than each keeping a copy that could drift.
#pragma once

#include "lumolehost/Host/Cy_AxComponent.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

#include <cstdint>

namespace cy_ax_rows {

// Design-tool categories of the rows.
enum : int32_t {
    kState = 1,
    kText = 2,
    kPlace = 3,
    kStyle = 5,
    kScript = 8,
    kIdentity = 19,
};

// The flags of a style row, and of one with the hidden bit as well.
constexpr uint32_t kStylePlain = 0x8;
constexpr uint32_t kStyleHidden = 0x10000008;

// A row of a host core script method, reached through the ActiveX
// component's HostMethod adapter: rows hold members of a Cy_Object class,
// which the host core is not.
template <int32_t (Cy_AxHost::*Method)(const Cy_Variant*, int, Cy_Variant&)>
constexpr _MAP_OBJMETHOD_INFO HostRow(const char* name, const char* help, int32_t a, int32_t b, int32_t c, uint32_t d)
{
    return CyMethodRow<&Cy_AxComponent::HostMethod<Method>>(name, help, a, b, c, d);
}

}  // namespace cy_ax_rows

// A row of a style value: the instance's virtual get_<name>/set_<name> of
// Cy_Component, in the style category, without a default text.
#define CY_AX_STYLE_ROW(name, flags, typeName, editType, x32, help)                                          \
    cy_widget_style_rows::Row<&Cy_Component::get_##name, &Cy_Component::set_##name>(                        \
        #name, flags, editType, typeName, "", cy_ax_rows::kStyle, help, x32)

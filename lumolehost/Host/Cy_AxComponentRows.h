// The kit the ActiveX component's row tables are written with, and those
// of the components built on it (the wrapped controls, the chart): the
// design tools' categories, the flags of the style rows, the row of a
// style value, the edge rows ("left" to "height"), the row of a host core
// script method, and Join, which makes one table of several parts. The libraries
// list many of the same rows field by field, so they take these from one
// place rather than each keeping a copy that could drift.
#pragma once

#include "lumolehost/Host/Cy_AxComponent.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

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

// The rows of the parts, one after another, as one table.
template <class T, size_t A, size_t B>
constexpr std::array<T, A + B> Join(const std::array<T, A>& first, const std::array<T, B>& second)
{
    return [&]<size_t... I, size_t... J>(std::index_sequence<I...>, std::index_sequence<J...>) {
        return std::array<T, A + B> {first[I]..., second[J]...};
    }(std::make_index_sequence<A>(), std::make_index_sequence<B>());
}

template <class T, size_t A, size_t B, size_t... Rest>
constexpr auto Join(const std::array<T, A>& first, const std::array<T, B>& second,
                    const std::array<T, Rest>&... rest)
{
    return Join(Join(first, second), rest...);
}

// "left" to "height": the component's edges and size, in units.
constexpr std::array<_MAP_OBJPROP_INFO, 6> EdgeRows()
{
    using cy_widget_style_rows::Row;
    using Base = Cy_Component;
    return {
        Row<&Base::get_left, &Base::set_left>("left", 0x0, 0, "", "", kPlace, "Left Property", 1, &g_Unit_Position2Type),
        Row<&Base::get_top, &Base::set_top>("top", 0x0, 0, "", "", kPlace, "Top Property", 1, &g_Unit_Position2Type),
        Row<&Base::get_right, &Base::set_right>("right", 0x0, 0, "", "", kPlace, "Right Property", 1,
                                                &g_Unit_Position2Type),
        Row<&Base::get_bottom, &Base::set_bottom>("bottom", 0x0, 0, "", "", kPlace, "Bottom Property", 1,
                                                  &g_Unit_Position2Type),
        Row<&Base::get_width, &Base::set_width>("width", 0x0, 0, "", "", kPlace, "Width Property", 1,
                                                &g_Unit_Position2Type),
        Row<&Base::get_height, &Base::set_height>("height", 0x0, 0, "", "", kPlace, "Height Property", 1,
                                                  &g_Unit_Position2Type),
    };
}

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

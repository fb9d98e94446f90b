// The script rows the drawing components (the shape and the graphic path)
// publish alike: the component's text, expression, drop format and
// gesture set, onclick and the five drag events the component fires.
#pragma once

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

namespace cy_display_rows {

using cy_widget_style_rows::Row;

constexpr uint32_t kDragRow = 0x80;

template <auto Slot, CyName Name>
constexpr _MAP_OBJPROP_INFO DragRow()
{
    return cy_widget_style_rows::EventRow<Slot, Name>("(obj:Object,e:lumetra.DragEventInfo)", 0, kDragRow,
                                                      "lumetra.DragEventInfo");
}

inline constexpr _MAP_OBJPROP_INFO kTextRow = Row<&Cy_Component::get_text, &Cy_Component::set_text>(
    "text", 0, 1, "", "", cy_widget_style_rows::kCategoryText, "Text Property", 1);
inline constexpr _MAP_OBJPROP_INFO kExprRow = Row<&Cy_Component::get_expr, &Cy_Component::set_expr>(
    "expr", 0, 1, "Expr", "", cy_widget_style_rows::kCategoryText, "Expr Property", 1);
inline constexpr _MAP_OBJPROP_INFO kDropFormatRow =
    Row<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>(
        "dropformat", kDragRow, 21, "Enum", "", cy_widget_style_rows::kCategoryState, "DropFormat Property", 0,
        &g_Enum_DropFormatType);
inline constexpr _MAP_OBJPROP_INFO kBindGestureSetRow =
    Row<&Cy_Component::get_bindgestureset, &Cy_Component::set_bindgestureset>(
        "bindgestureset", kDragRow, 116, "", "", cy_widget_style_rows::kCategoryBehaviour, "bindgestureset Property", 0);
inline constexpr _MAP_OBJPROP_INFO kOnClickRow = Row<CyReadEvent<&Cy_Component::onclick, "onclick">>(
    "onclick", CY_PROPFLAG_EVENT, cy_widget_style_rows::kEventType, "lumetra.ClickEventInfo", "",
    cy_widget_style_rows::kCategoryEvent, "onclick( obj:Object, e:lumetra.ClickEventInfo )", 0);

}  // namespace cy_display_rows

// The rows after a drawing component's own: drop format, gestures,
// onclick and the drag events.
#define CY_DISPLAY_CLICK_AND_DRAG_ROWS                                                              \
    cy_display_rows::kDropFormatRow, cy_display_rows::kBindGestureSetRow, cy_display_rows::kOnClickRow, \
        cy_display_rows::DragRow<&Cy_Component::ondrag, "ondrag">(),                                 \
        cy_display_rows::DragRow<&Cy_Component::ondragenter, "ondragenter">(),                       \
        cy_display_rows::DragRow<&Cy_Component::ondragmove, "ondragmove">(),                         \
        cy_display_rows::DragRow<&Cy_Component::ondragleave, "ondragleave">(),                       \
        cy_display_rows::DragRow<&Cy_Component::ondrop, "ondrop">()

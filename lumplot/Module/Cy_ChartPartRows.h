// The script rows the title and the legend share: the read-only geometry of
// the component, the three hidden position rows the design tools list, and
// their event rows, each event object made and named on first read.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

#include <cstdint>

namespace cy_chart_part_rows {

constexpr int32_t kCategoryPosition = 3;
constexpr uint32_t kGeometryRow = 0x40;
constexpr uint32_t kHiddenRow = 0x80;

// A hidden row without accessors.
constexpr _MAP_OBJPROP_INFO HiddenRow(const char* name, int32_t typeCode, const char* typeName,
                                      const char* defaultText, const char* help)
{
    _MAP_OBJPROP_INFO row = CyPropRow<nullptr, nullptr>(name, -1, kHiddenRow, help, defaultText, kCategoryPosition);
    row.info.typeCode = typeCode;
    row.info.typeName = typeName;
    row.info.designFlag = 1;
    return row;
}

// The parts' event rows are not shown at design time (support 0).
template <auto Slot, CyName Name>
constexpr _MAP_OBJPROP_INFO EventRow(const char* signature)
{
    return cy_widget_style_rows::EventRow<Slot, Name>(signature, 0);
}

}  // namespace cy_chart_part_rows

// The component's seven geometry rows (CY_CHART_PART_READONLY_GEOMETRY_ROWS:
// read-only, without the setters), at one support level.
#define CY_CHART_PART_GEOMETRY_ROW(Accessors, name, typeCode, help, design)                                      \
    Accessors(cy_widget_style_rows::Row, Cy_Component, name, cy_chart_part_rows::kGeometryRow, typeCode, "", "", \
              cy_chart_part_rows::kCategoryPosition, help, design)
#define CY_CHART_PART_GEOMETRY_ROWS_WITH(Accessors, design)                              \
    CY_CHART_PART_GEOMETRY_ROW(Accessors, position, 1, "Position Property", design),      \
        CY_CHART_PART_GEOMETRY_ROW(Accessors, left, 0, "Left Property", design),          \
        CY_CHART_PART_GEOMETRY_ROW(Accessors, top, 0, "Top Property", design),            \
        CY_CHART_PART_GEOMETRY_ROW(Accessors, right, 0, "Right Property", design),        \
        CY_CHART_PART_GEOMETRY_ROW(Accessors, bottom, 0, "Bottom Property", design),      \
        CY_CHART_PART_GEOMETRY_ROW(Accessors, width, 0, "Width Property", design),        \
        CY_CHART_PART_GEOMETRY_ROW(Accessors, height, 0, "Height Property", design)
#define CY_CHART_PART_GEOMETRY_ROWS(design) CY_CHART_PART_GEOMETRY_ROWS_WITH(CY_ACCESSOR_ROW, design)
#define CY_CHART_PART_READONLY_GEOMETRY_ROWS(design) CY_CHART_PART_GEOMETRY_ROWS_WITH(CY_GETTER_ROW, design)
#define CY_CHART_PART_HIDDEN_ROWS                                                                   \
    cy_chart_part_rows::HiddenRow("position2", 100, "", "-1", "Position2 Property"),              \
        cy_chart_part_rows::HiddenRow("positiontype", 21, "Enum", "position", "PositionType Property"), \
        cy_chart_part_rows::HiddenRow("positionstep", 0, "", "0", "PositionStep Property")
// An event of the component's own slot, with the part's signature text.
#define CY_CHART_PART_EVENT_ROW(name, part, info) \
    cy_chart_part_rows::EventRow<&Cy_Component::name, #name>(#name "(obj:" part ",e:lumetra." info ")")

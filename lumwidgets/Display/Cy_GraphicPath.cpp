// Cy_GraphicPath's class object, its unit table and its script rows: the
// component's methods, and the properties it takes from the component.
#include "lumwidgets/Display/Cy_GraphicPath.h"

#include "lumwidgets/Framework/Cy_TableRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_GraphicPath, Cy_Component, 0, 1)

Cy_UnitInfo g_Unit_GraphicPathMiterjoinlimit(1, " ", 0.0, 0.0, 0.0, 0);

template <>
struct Cy_ScriptTable<Cy_GraphicPath> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_table_rows::kTextRow,
        cy_table_rows::kExprRow,
        cy_table_rows::KeywordRow("strokejoin", &g_Enum_StrokeJoin, "", "StrokeJoin Property",
                                  cy_table_rows::kStyleFlag, cy_table_rows::kCategoryStyle),
        cy_table_rows::KeywordRow("strokecap", &g_Enum_StrokeCap, "", "StrokeCap Property",
                                  cy_table_rows::kStyleFlag, cy_table_rows::kCategoryStyle),
        cy_table_rows::UnitRow("miterjoinlimit", &g_Unit_GraphicPathMiterjoinlimit, "3",
                               "MiterJoinLimit Property", cy_table_rows::kStyleFlag,
                               cy_table_rows::kCategoryStyle),
        cy_table_rows::kDropFormatRow,
        cy_table_rows::kBindGestureSetRow,
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_GraphicPath, Cy_Component, Cy_ScriptTable<Cy_GraphicPath>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

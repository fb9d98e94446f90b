// Cy_GraphicPath's class object, its unit table and its script rows: the
// component's methods, and the properties it takes from the component.
#include "lumwidgets/Display/Cy_GraphicPath.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_GraphicPath, Cy_Component, 0, 1)

Cy_UnitInfo g_Unit_GraphicPathMiterjoinlimit(1, " ", 0.0, 0.0, 0.0, 0);

template <>
struct Cy_ScriptTable<Cy_GraphicPath> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTextRow,
        cy_widget_rows::kExprRow,
        CyOwnPropRow("strokejoin", &g_Enum_StrokeJoin, CyStyleLook(CyKeywordLook("StrokeJoin Property"))),
        CyOwnPropRow("strokecap", &g_Enum_StrokeCap, CyStyleLook(CyKeywordLook("StrokeCap Property"))),
        CyOwnPropRow("miterjoinlimit", &g_Unit_GraphicPathMiterjoinlimit,
                     CyStyleLook(CyUnitLook("MiterJoinLimit Property", "3"))),
        cy_widget_rows::kDropFormatRow,
        cy_widget_rows::kBindGestureSetRow,
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_GraphicPath, Cy_Component, Cy_ScriptTable<Cy_GraphicPath>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

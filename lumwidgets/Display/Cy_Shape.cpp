// Cy_Shape's class object, its keyword tables and its script rows: the
// component's methods, and the properties it takes from the component.
#include "lumwidgets/Display/Cy_Shape.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Shape, Cy_Component, 0, 1)

namespace {

// The shapes; "custom" draws the shape's own path and is marked.
Cy_EnumInfo g_Enum_ShapeType(7, "line", 16, 0, "triangle", 257, 0, "rectangle", 258, 0, "roundrectangle", 259, 0,
                             "ellipse", 260, 0, "pie", 261, 0, "custom", 4096, 1);
Cy_EnumInfo g_Enum_ShapeLineType(4, "horizontal", 16, 0, "vertical", 17, 0, "descent", 18, 0, "ascent", 19, 0);
Cy_EnumInfo g_Enum_ShapeTriangleType(4, "top", 0, 0, "left", 1, 0, "right", 2, 0, "bottom", 3, 0);
Cy_EnumInfo g_Enum_ShapeBound(3, "clip", 0, 0, "noclip", 1, 0, "inside", 2, 1);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Shape> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTextRow,
        cy_widget_rows::kExprRow,
        cy_widget_rows::kDisplayTextRow,
        CyOwnPropRow("strokejoin", &g_Enum_StrokeJoin, CyStyleLook(CyKeywordLook("StrokeJoin Property"))),
        CyOwnPropRow("strokecap", &g_Enum_StrokeCap, CyStyleLook(CyKeywordLook("StrokeCap Property"))),
        cy_widget_rows::kDropFormatRow,
        cy_widget_rows::kBindGestureSetRow,
        CyOwnPropRow("type", &g_Enum_ShapeType, CyKeywordLook("Type Property", "line")),
        CyOwnPropRow("linetype", &g_Enum_ShapeLineType, CyKeywordLook("LineType Property", "horizontal")),
        CyOwnPropRow("triangletype", &g_Enum_ShapeTriangleType, CyKeywordLook("TriangleType Property", "top")),
        CyOwnPropRow("bound", &g_Enum_ShapeBound, CyKeywordLook("Bound Property", "clip")),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Shape, Cy_Component, Cy_ScriptTable<Cy_Shape>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

// Cy_GroupBox's class object, its keyword tables and its script rows: the
// component's methods, and the properties it takes from the component.
#include "lumwidgets/Container/Cy_GroupBox.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_GroupBox, Cy_Component, 0, 1)

Cy_EnumInfo g_Enum_TitleView(3, "horizontal", 0, 0, "vertical", 1, 0, "line", 2, 0);
Cy_EnumInfo g_Enum_TitleAlign(12, "topleft", 0, 0, "topcenter", 16, 0, "topright", 32, 0, "bottomleft", 1, 0,
                              "bottomcenter", 17, 0, "bottomright", 33, 0, "lefttop", 2, 0, "leftcenter", 18, 0,
                              "leftbottom", 34, 0, "righttop", 4, 0, "rightcenter", 20, 0, "rightbottom", 36, 0);

template <>
struct Cy_ScriptTable<Cy_GroupBox> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kDropFormatRow,
        cy_widget_rows::kTextRow,
        cy_widget_rows::kBindGestureSetRow,
        cy_widget_rows::kTabOrderRow,
        CyOwnPropRow("titleview", &g_Enum_TitleView, CyKeywordLook("TitleView Property", "horizontal")),
        CyOwnPropRow("titlealign", &g_Enum_TitleAlign, CyKeywordLook("TitleAlign Property", "topleft")),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_GroupBox, Cy_Component, Cy_ScriptTable<Cy_GroupBox>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

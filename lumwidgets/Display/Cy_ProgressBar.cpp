// Cy_ProgressBar's class object, its keyword tables and its script rows.
// Its own "stepIt" comes with the class's behaviour; until then its row has
// no handler.
#include "lumwidgets/Display/Cy_ProgressBar.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ProgressBar, Cy_Component, 0, 1)

Cy_EnumInfo g_Enum_ProgressBarType(2, "normal", 0, 0, "image", 1, 0);
Cy_EnumInfo g_Enum_ProgressBarDirection(2, "forward", 0, 0, "backward", 1, 0);

template <>
struct Cy_ScriptTable<Cy_ProgressBar> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTabOrderRow,
        cy_widget_rows::kTabStopRow,
        cy_widget_rows::kEnableEventRow,
        cy_widget_rows::kTextRow,
        cy_widget_rows::kExprRow,
        cy_widget_rows::kDisplayTextRow,
        CyOwnPropRow("bartype", &g_Enum_ProgressBarType, CyKeywordLook("BarType Property")),
        CyOwnPropRow("direction", &g_Enum_ProgressBarDirection, CyKeywordLook("Direction Property")),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
        CyOwnMethodRow("stepIt", "stepIt()", 0, 0, 1, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ProgressBar, Cy_Component, Cy_ScriptTable<Cy_ProgressBar>::properties,
                         Cy_ScriptTable<Cy_ProgressBar>::methods)

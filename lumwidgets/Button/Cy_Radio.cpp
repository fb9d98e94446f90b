// Cy_Radio's class object, its "direction" keywords and its script rows.
// Its own methods come with the class's behaviour; until then their rows
// have no handler.
#include "lumwidgets/Button/Cy_Radio.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Radio, Cy_Component, 0, 1)

namespace {

Cy_EnumInfo g_Enum_RadioDirection(2, "horizontal", 0, 0, "vertical", 1, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Radio> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTabOrderRow,
        cy_widget_rows::kTabStopRow,
        CyOwnPropRow("buttonsize", &g_Unit_Size, CyStyleLook(CyUnitLook("ButtonSize Property"))),
        CyOwnPropRow("buttonbackgroundimagemode", &g_Enum_BackgroundImageMode,
                     CyStyleLook(CyKeywordLook("ButtonBackgroundImageMode Property"))),
        CyOwnPropRow("direction", &g_Enum_RadioDirection, CyKeywordLook("Direction Property", "horizontal")),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
        CyOwnMethodRow("getCount", "getCount()", 0, 1, 1, 0x0),
        CyOwnMethodRow("updateToDataset", "updateToDataset()", 0, 0, 1, 0x0),
        CyOwnMethodRow("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
        CyOwnMethodRow("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Radio, Cy_Component, Cy_ScriptTable<Cy_Radio>::properties,
                         Cy_ScriptTable<Cy_Radio>::methods)

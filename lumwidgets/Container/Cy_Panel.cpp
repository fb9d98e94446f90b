// Cy_Panel's class object, its "layout" keywords and its script rows. Its
// own methods (the item list) come with the class's behaviour; until then
// their rows have no handler.
#include "lumwidgets/Container/Cy_Panel.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Panel, Cy_Component, 0, 1)

namespace {

Cy_EnumInfo g_Enum_PanelLayout(3, "absolute", 0, 0, "vertical", 1, 0, "horizontal", 2, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Panel> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTextRow,
        cy_widget_rows::kDropFormatRow,
        cy_widget_rows::kBindGestureSetRow,
        CyOwnPropRow("layout", &g_Enum_PanelLayout, CyKeywordLook("Layout Property", "vertical")),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyOwnMethodRow("addItem", "addItem(strId,strComponentid,bStretch,strAnchor)", 3, 0, 0, 0x0),
        CyOwnMethodRow("deleteItem", "deleteItem(strComponentid)\ndeleteItem(nIndex)", 1, 0, 0, 0x0),
        CyOwnMethodRow("insertItem", "insertItem(nIndex,strId,strComponentid,bStretch,strAnchor)", 4, 0, 0,
                             0x0),
        CyOwnMethodRow("moveItem", "moveItem(nTarget1,nTarget2,bIndex)", 3, 0, 0, 0x0),
        CyOwnMethodRow("findItem", "findItem(strComponentid)", 1, 0, 0, 0x0),
        CyOwnMethodRow("getItemCount", "getItemCount()", 0, 0, 0, 0x0),
        CyOwnMethodRow("getComponentId", "getComponentId(nIndex)\ngetComponentId(strComponentid)", 1, 0, 0,
                             0x0),
        CyOwnMethodRow("getStretch", "getStretch(nIndex)\ngetStretch(strComponentid)", 1, 0, 0, 0x0),
        CyOwnMethodRow("getAnchor", "getAnchor(nIndex)\ngetAnchor(strComponentid)", 1, 0, 0, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Panel, Cy_Component, Cy_ScriptTable<Cy_Panel>::properties,
                         Cy_ScriptTable<Cy_Panel>::methods)

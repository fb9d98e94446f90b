// Cy_Panel's class object, its "layout" keywords and its script rows. Its
// own methods (the item list) come with the class's behaviour; until then
// their rows have no handler.
#include "lumwidgets/Container/Cy_Panel.h"

#include "lumwidgets/Framework/Cy_TableRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Panel, Cy_Component, 0, 1)

namespace {

Cy_EnumInfo g_Enum_PanelLayout(3, "absolute", 0, 0, "vertical", 1, 0, "horizontal", 2, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Panel> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_table_rows::kTextRow,
        cy_table_rows::kDropFormatRow,
        cy_table_rows::kBindGestureSetRow,
        cy_table_rows::KeywordRow("layout", &g_Enum_PanelLayout, "vertical", "Layout Property"),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<nullptr>("addItem", "addItem(strId,strComponentid,bStretch,strAnchor)", 3, 0, 0, 0x0),
        CyMethodRow<nullptr>("deleteItem", "deleteItem(strComponentid)\ndeleteItem(nIndex)", 1, 0, 0, 0x0),
        CyMethodRow<nullptr>("insertItem", "insertItem(nIndex,strId,strComponentid,bStretch,strAnchor)", 4, 0, 0,
                             0x0),
        CyMethodRow<nullptr>("moveItem", "moveItem(nTarget1,nTarget2,bIndex)", 3, 0, 0, 0x0),
        CyMethodRow<nullptr>("findItem", "findItem(strComponentid)", 1, 0, 0, 0x0),
        CyMethodRow<nullptr>("getItemCount", "getItemCount()", 0, 0, 0, 0x0),
        CyMethodRow<nullptr>("getComponentId", "getComponentId(nIndex)\ngetComponentId(strComponentid)", 1, 0, 0,
                             0x0),
        CyMethodRow<nullptr>("getStretch", "getStretch(nIndex)\ngetStretch(strComponentid)", 1, 0, 0, 0x0),
        CyMethodRow<nullptr>("getAnchor", "getAnchor(nIndex)\ngetAnchor(strComponentid)", 1, 0, 0, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Panel, Cy_Component, Cy_ScriptTable<Cy_Panel>::properties,
                         Cy_ScriptTable<Cy_Panel>::methods)

// Cy_ListBox's class object and its script rows. Its properties merge with
// the scrolling container's (so scripts see "hscrollbar" and
// "ondragscroll" on it), its methods with the component's. Its own
// methods come with the class's behaviour; until then their rows have no
// handler.
#include "lumwidgets/List/Cy_ListBox.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ListBox, Cy_ContainerNcComponent, 0, 1)

template <>
struct Cy_ScriptTable<Cy_ListBox> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTabOrderRow,
        cy_widget_rows::kTabStopRow,
        CyOwnPropRow("scrollbars", &g_Enum_ScrollType, CyKeywordLook("ScrollBars Property")),
        CyOwnPropRow("itemheight", &g_Unit_Size, CyUnitLook("ItemHeight Property")),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 1, 0x0),
        CyOwnMethodRow("getCount", "getCount()", 0, 1, 1, 0x0),
        CyOwnMethodRow("getSelect", "getSelect(nIndex)", 1, 1, 1, 0x0),
        CyOwnMethodRow("getSelectedCount", "getSelectedCount()", 0, 1, 1, 0x0),
        CyOwnMethodRow("isAboveSelected", "isAboveSelected()", 0, 1, 0, 0x0),
        CyOwnMethodRow("setSelect", "setSelect(nIndex,bSelect)", 2, 1, 1, 0x0),
        CyOwnMethodRow("updateToDataset", "updateToDataset()", 0, 0, 1, 0x0),
        CyOwnMethodRow("getSelectedItems", "getSelectedItems()", 1, 0, 1, 0x0),
        CyOwnMethodRow("clearSelect", "clearSelect()", 1, 0, 1, 0x0),
        CyOwnMethodRow("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
        CyOwnMethodRow("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
    };
};

using Cy_ListBoxMapBases = CyMapBases<Cy_ContainerNcComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_ListBox, Cy_ListBoxMapBases, Cy_ScriptTable<Cy_ListBox>::properties,
                         Cy_ScriptTable<Cy_ListBox>::methods)

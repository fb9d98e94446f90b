// Cy_Menu's class object, its "popuptype" keywords and its script rows. Its
// properties merge with the container's, its methods with the component's.
// Its own methods come with the class's behaviour; until then their rows
// have no handler.
#include "lumwidgets/Menu/Cy_Menu.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Menu, Cy_ContainerComponent, 0, 1)

namespace {

Cy_EnumInfo g_Enum_MenuPopupType(3, "none", 0, 0, "normal", 1, 0, "center", 2, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Menu> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTabOrderRow,
        cy_widget_rows::kTabStopRow,
        CyOwnPropRow("popupitemheight", &g_Unit_Point, CyUnitLook("PopupItemHeight Property")),
        CyOwnPropRow("popuptype", &g_Enum_MenuPopupType, CyKeywordLook("PopupType Property", "normal")),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0x0),
        CyOwnMethodRow("trackPopup", "trackPopup(nIndex,nXPos,nYPos,strAlign)", 1, 4, 1, 0x0),
        CyOwnMethodRow("isPopup", "isPopup()", 1, 0, 1, 0x0),
        CyOwnMethodRow("cancelPopup", "cancelPopup(retval)", 0, 1, 1, 0x0),
        CyOwnMethodRow("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
        CyOwnMethodRow("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
        CyOwnMethodRow("getBindDataset", "getBindDataset()", 0, 1, 1, 0x0),
        CyOwnMethodRow("setBindDataset", "setBindDataset(objDataset)", 1, 0, 1, 0x0),
    };
};

using Cy_MenuMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Menu, Cy_MenuMapBases, Cy_ScriptTable<Cy_Menu>::properties,
                         Cy_ScriptTable<Cy_Menu>::methods)

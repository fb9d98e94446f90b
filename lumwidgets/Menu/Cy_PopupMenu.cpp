// Cy_PopupMenu's class object, its "popuptype" keywords and its script
// rows. Its properties merge with the container's, its methods with the
// component's. Its own methods come with the class's behaviour; until then
// their rows have no handler.
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_PopupMenu, Cy_ContainerComponent, 0, 1)

namespace {

Cy_EnumInfo g_Enum_PopupMenuPopupType(3, "none", 0, 0, "normal", 1, 0, "center", 2, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_PopupMenu> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        CyOwnPropRow("itemheight", &g_Unit_Point, CyUnitLook("ItemHeight Property")),
        cy_widget_rows::kBindGestureSetRow,
        CyOwnPropRow("popuptype", &g_Enum_PopupMenuPopupType, CyKeywordLook("PopupType Property", "normal")),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyOwnMethodRow("trackPopup", "trackPopup(nLeft,nTop[,strAlign])", 1, 0, 2, 0x0),
        CyOwnMethodRow("trackPopupByComponent", "trackPopupByComponent(objComp, nLeft,nTop[,strAlign])", 1, 0,
                             0, 0x0),
        CyOwnMethodRow("closePopup", "closePopup()", 1, 0, 1, 0x0),
        CyOwnMethodRow("isPopup", "isPopup()", 1, 0, 1, 0x0),
        CyOwnMethodRow("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
        CyOwnMethodRow("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
        CyOwnMethodRow("getBindDataset", "getBindDataset()", 0, 1, 1, 0x0),
        CyOwnMethodRow("setBindDataset", "setBindDataset(objDataset)", 1, 0, 1, 0x0),
    };
};

using Cy_PopupMenuMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_PopupMenu, Cy_PopupMenuMapBases, Cy_ScriptTable<Cy_PopupMenu>::properties,
                         Cy_ScriptTable<Cy_PopupMenu>::methods)

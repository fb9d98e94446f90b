// Cy_Menu's class object, its "popuptype" keywords and its script rows. Its
// properties merge with the container's, its methods with the component's.
// Its own methods come with the class's behaviour; until then their rows
// have no handler.
#include "lumwidgets/Menu/Cy_Menu.h"

#include "lumwidgets/Framework/Cy_TableRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Menu, Cy_ContainerComponent, 0, 1)

namespace {

Cy_EnumInfo g_Enum_MenuPopupType(3, "none", 0, 0, "normal", 1, 0, "center", 2, 0);

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Menu> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_table_rows::kTabOrderRow,
        cy_table_rows::kTabStopRow,
        cy_table_rows::UnitRow("popupitemheight", &g_Unit_Point, "", "PopupItemHeight Property"),
        cy_table_rows::KeywordRow("popuptype", &g_Enum_MenuPopupType, "normal", "PopupType Property"),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0x0),
        CyMethodRow<nullptr>("trackPopup", "trackPopup(nIndex,nXPos,nYPos,strAlign)", 1, 4, 1, 0x0),
        CyMethodRow<nullptr>("isPopup", "isPopup()", 1, 0, 1, 0x0),
        CyMethodRow<nullptr>("cancelPopup", "cancelPopup(retval)", 0, 1, 1, 0x0),
        CyMethodRow<nullptr>("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
        CyMethodRow<nullptr>("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
        CyMethodRow<nullptr>("getBindDataset", "getBindDataset()", 0, 1, 1, 0x0),
        CyMethodRow<nullptr>("setBindDataset", "setBindDataset(objDataset)", 1, 0, 1, 0x0),
    };
};

using Cy_MenuMapBases = Cy_MapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Menu, Cy_MenuMapBases, Cy_ScriptTable<Cy_Menu>::properties,
                         Cy_ScriptTable<Cy_Menu>::methods)

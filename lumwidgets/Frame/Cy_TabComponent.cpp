// Cy_TabComponent's type, its exported keyword tables and its member
// tables, over the form base's.
#include "lumwidgets/Frame/Cy_TabComponent.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

// Ties the runtime type to Cy_FormBase, the same base the member maps at the end name. Keep the
// two in step when the base class changes, and the class declaration with them.
CY_IMPLEMENT_TYPE(Cy_TabComponent, Cy_FormBase, "TabComponent")

const char* Cy_TabComponent::GetTypeName() const
{
    return _TypeName();
}

// The leading number counts the keywords that follow, three arguments to a keyword: 4 keywords
// make 12 arguments. A keyword added here needs the count raised with it, and the numbers are the
// values Cy_TabFrame turns back into names with ConvToName.
Cy_EnumInfo g_Enum_TabPosition(4, "top", 0, 0, "left", 1, 0, "right", 2, 0, "bottom", 3, 0);
Cy_EnumInfo g_Enum_ButtonBackgroundImageMode(2, "single", 0, 0, "quad", 1, 0);
// Like the two tables above, this is a plain global that other files reach through the header's
// extern declarations, so its name is part of the library's interface.
Cy_EnumInfo g_Enum_SelectChangeType(2, "down", 0, 0, "up", 1, 0);

// The specialisation has to be declared before the definitions below and before the member maps
// name its tables.
template <>
struct Cy_ScriptTable<Cy_TabComponent> {
    // The bound must match the number of rows below. Too many rows do not compile, while too few
    // compile quietly and leave value-initialised rows at the end.
    static const _MAP_OBJPROP_INFO properties[20];
    static const _MAP_OBJMETHOD_INFO methods[23];
};

// Imported rows bind the accessors of the form base or the component, and objects, all, opener and
// binds have a getter alone. Own rows name no accessor, just a keyword or unit table. The rows
// keep the addresses of those tables and not their contents, so this constexpr table is ready
// before the keyword tables are constructed.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TabComponent>::properties[20] = {
    CyImportedPropRow<&Cy_FormBase::get_titletext, &Cy_FormBase::set_titletext>("titletext"),
    CyImportedPropRow<&Cy_FormBase::get_statustext, &Cy_FormBase::set_statustext>("statustext"),
    CyImportedPropRow<&Cy_FormBase::get_scrollbars, &Cy_FormBase::set_scrollbars>("scrollbars"),
    CyImportedPropRow<&Cy_FormBase::get_classname, &Cy_FormBase::set_classname>("classname"),
    CyImportedPropRow<&Cy_FormBase::get_objects>("objects"),
    CyImportedPropRow<&Cy_FormBase::get_all>("all"),
    CyImportedPropRow<&Cy_FormBase::get_opener>("opener"),
    CyImportedPropRow<&Cy_FormBase::get_binds>("binds"),
    CyImportedPropRow<&Cy_Component::get_name, &Cy_Component::set_name>("name"),
    CyOwnPropRow("position", &g_Enum_PositionType),
    CyOwnPropRow("left", &g_Unit_Position2Type),
    CyOwnPropRow("top", &g_Unit_Position2Type),
    CyOwnPropRow("right", &g_Unit_Position2Type),
    CyOwnPropRow("bottom", &g_Unit_Position2Type),
    CyOwnPropRow("width", &g_Unit_Position2Type),
    CyOwnPropRow("height", &g_Unit_Position2Type),
    CyImportedPropRow<&Cy_FormBase::get_layout, &Cy_FormBase::set_layout>("layout"),
    CyOwnPropRow("tabposition", &g_Enum_TabPosition),
    CyOwnPropRow("buttonbackgroundimagemode", &g_Enum_ButtonBackgroundImageMode),
    CyOwnPropRow("selectchangetype", &g_Enum_SelectChangeType),
};

// The first five methods are bound to Cy_Component and end in 0x0; the other eighteen are bound to
// Cy_FormBase and end in 0x80. A new row should follow the group of the class that implements it,
// and the bound of 23 must grow here and in the declaration.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TabComponent>::methods[23] = {
    CyMethodRow<&Cy_Component::method_destroy>("destroy", "destroy()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0x0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 1, 0x0),
    CyMethodRow<&Cy_Component::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_show>("show", "show()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_killTimer>("killTimer", "killTimer(nEventID)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_loadStyle>("loadStyle", "loadStyle(strURL[, bClear])", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_setTimer>("setTimer", "setTimer(nEventID,nElapse)", 0, 2, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_setWaitCursor>("setWaitCursor", "setWaitCursor([bWaitFlag])", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_getFirstComponent>("getFirstComponent", "getFirstComponent()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_getLastComponent>("getLastComponent", "getLastComponent()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_getNextComponent>(
        "getNextComponent", "getNextComponent(objBaseComponent[,bNoComposite])", 0, 1, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_getPrevComponent>(
        "getPrevComponent", "getPrevComponent(objBaseComponent[,bNoComposite])", 0, 1, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_isValidObject>("isValidObject", "isValidObject(objTarget)", 0, 1, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_getFocus>("getFocus", "getFocus()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_go>("go", "go(strURL)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_reload>("reload", "reload()", 0, 0, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_sleep>("sleep", "sleep(msec)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_alert>("alert", "alert(strText[, strCaption])", 1, 0, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_confirm>("confirm", "confirm(strText[, strCaption])", 1, 0, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_close>("close", "close()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_transaction>(
        "transaction",
        "transaction(strSvcID,strURL,strInDatasets,strOutDatasets,strArgument,strCallbackFunc[,bAsync[,bBinary]])", 0,
        6, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_insertChild>("insertChild", "insertChild(nIndex,strChildID,objChild)", 0, 2, 0,
                                                  0x80),
};

// Names Cy_FormBase as the class whose maps these tables extend.
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabComponent, Cy_FormBase, Cy_ScriptTable<Cy_TabComponent>::properties,
                         Cy_ScriptTable<Cy_TabComponent>::methods)

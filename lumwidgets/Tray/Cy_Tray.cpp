// Cy_Tray's class object, its exported icon keywords and its member
// tables. The icon table is given an entry without a name, which a keyword
// table never takes: it holds seven names.
#include "lumwidgets/Tray/Cy_Tray.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Tray, Cy_Object, 1, 1)

Cy_EnumInfo g_Enum_Icon(8, "question", 1, 0, "information", 2, 0, "error", 3, 0, "warning", 4, 0, "winlogo", 5, 0,
                        "application", 6, 0, "default", 7, 0, "", 8, 0);

template <>
struct Cy_ScriptTable<Cy_Tray> {
    static const _MAP_OBJPROP_INFO properties[1];
    static const _MAP_OBJMETHOD_INFO methods[10];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Tray>::properties[1] = {
    CyOwnPropRow("icon", &g_Enum_Icon),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Tray>::methods[10] = {
    CyOwnMethodRow("constructor", "constructor(strid[,strIconPath, strToolTip])", 0, 5, 0, 0x0),
    CyOwnMethodRow("init", "init(strid[,strIconPath, strToolTip])", 0, 5, 0, 0x0),
    CyOwnMethodRow("destroy", "destroy()", 0, 0, 0, 0x0),
    CyOwnMethodRow("show", "show()", 1, 0, 0, 0x0),
    CyOwnMethodRow("showBalloonTip", "showBalloonTip(titleIcon, title, text, timeOut, noSound)", 0, 5, 0, 0x0),
    CyOwnMethodRow("addItem", "addItem(strID, objPopupMenu", 3, 0, 0, 0x0),
    CyOwnMethodRow("deleteItem", "deleteItem(strID)\ndeleteItem(nIndex)", 1, 0, 0, 0x0),
    CyOwnMethodRow("insertItem", "insertItem(nIndex,strID, objPopupMenu)", 4, 0, 0, 0x0),
    CyOwnMethodRow("findItem", "findItem(strID)", 1, 0, 0, 0x0),
    CyOwnMethodRow("getItemCount", "getItemCount()", 0, 0, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Tray, Cy_Object, Cy_ScriptTable<Cy_Tray>::properties, Cy_ScriptTable<Cy_Tray>::methods)

// Cy_Calendar's class object, its keyword tables, its method rows and the
// property rows it completes from the platform library. Method rows without
// a handler are the calendar's own methods, which come with its behaviour;
// until then a call answers 0x85000002.
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Calendar, Cy_Component, 0, 1)

// The calendar's "type" (default "normal").
Cy_EnumInfo g_Enum_CalendarType(3, "normal", 0, 0, "monthonly", 1, 0, "spin", 2, 0);

namespace {

// Where the calendar's popup opens ("popuptype", default "normal"). Its row comes with the property.
Cy_EnumInfo g_Enum_PopupType(3, "none", 0, 0, "normal", 1, 0, "center", 2, 0);

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyOwnMethodRow("getDay", "getDay()", 0, 1, 1, 0x0),
    CyOwnMethodRow("getDayOfWeek", "getDayOfWeek()", 0, 1, 1, 0x0),
    CyOwnMethodRow("getMonth", "getMonth()", 0, 1, 1, 0x0),
    CyOwnMethodRow("getYear", "getYear()", 0, 1, 1, 0x0),
    CyOwnMethodRow("dropdown", "dropdown()", 0, 0, 1, 0x0),
    CyOwnMethodRow("getCaretPos", "getCaretPos()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setCaretPos", "setCaretPos(nIndex)", 0, 1, 1, 0x0),
    CyOwnMethodRow("getSelect", "getSelect()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setSelect", "setSelect(nStart,nEnd)", 0, 2, 1, 0x0),
    CyOwnMethodRow("getSelectedText", "getSelectedText()", 0, 0, 1, 0x0),
    CyOwnMethodRow("isAboveSelected", "isAboveSelected()", 0, 0, 0, 0x0),
    CyOwnMethodRow("updateToDataset", "updateToDataset()", 0, 0, 1, 0x0),
    CyOwnMethodRow("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
    CyOwnMethodRow("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
    CyOwnMethodRow("isDropdown", "isDropdown()", 0, 0, 1, 0x0),
    CyOwnMethodRow("closeDropdown", "closeDropdown()", 0, 0, 0, 0x0),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop"),
    CyImportedPropRow<CyRead<&Cy_Component::get_displaytext>, nullptr>("displaytext"),
    CyOwnPropRow("dropformat", &g_Enum_DropFormatType),
    CyOwnPropRow("locale", &g_Enum_LocaleCode),
    CyOwnPropRow("daysize", &g_Unit_Size),
    CyOwnPropRow("popupsize", &g_Unit_Size),
};

}  // namespace

// Properties from Cy_ContainerComponent, methods from Cy_Component.
using Cy_CalendarMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Calendar, Cy_CalendarMapBases, kProperties, kMethods)

// Cy_Combo's class object, its keyword tables, its method rows and the
// property rows it completes from the platform library. Method rows without
// a handler are the combo's own methods, which come with its behaviour;
// until then a call answers 0x85000002.
#include "lumwidgets/List/Cy_Combo.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Combo, Cy_Component, 0, 1)

// The combo's "typeoption" bits, which combine (default "none").
Cy_EnumInfo g_Enum_TypeOption(6, "none", 0, 0, "deletenotfound", 1, 0, "comparenocase", 2, 0, "substringsearch", 4, 0,
                              "noautocomplete", 8, 0, "autoselectall", 16, 0);

namespace {

// The combo's "type" (default "dropdown"). Its row comes with the property.
Cy_EnumInfo g_Enum_ComboType(3, "dropdown", 0, 0, "search", 1, 0, "filter", 2, 0);

// Where the combo's list opens ("popuptype", default "normal"). Its row comes with the property.
Cy_EnumInfo g_Enum_PopupType(3, "none", 0, 0, "normal", 1, 0, "center", 2, 0);

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 1, 0x0),
    CyOwnMethodRow("getCount", "getCount()", 0, 1, 1, 0x0),
    CyOwnMethodRow("getCaretPos", "getCaretPos()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setCaretPos", "setCaretPos(nIndex)", 0, 1, 0, 0x0),
    CyOwnMethodRow("getSelect", "getSelect()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setSelect", "setSelect(nStart,nEnd)", 0, 2, 1, 0x0),
    CyOwnMethodRow("getSelectedText", "getSelectedText()", 0, 0, 1, 0x0),
    CyOwnMethodRow("setSelectedText", "setSelectedText(strText)", 0, 1, 1, 0x0),
    CyOwnMethodRow("dropdown", "dropdown()", 0, 0, 1, 0x0),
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
    CyOwnPropRow("dropformat", &g_Enum_DropFormatType),
    CyOwnPropRow("itemheight", &g_Unit_Size),
};

}  // namespace

// Properties from Cy_ContainerComponent, methods from Cy_Component.
using Cy_ComboMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Combo, Cy_ComboMapBases, kProperties, kMethods)

// Cy_CheckBox's class object, its method rows and the property rows it
// completes from the platform library. Method rows without a handler are the
// check box's own methods, which come with its behaviour; until then a call
// answers 0x85000002.
#include "lumwidgets/Button/Cy_CheckBox.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_CheckBox, Cy_Component, 0, 1)

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyOwnMethodRow("isChecked", "isChecked()", 1, 0, 1, 0x0),
    CyOwnMethodRow("updateToDataset", "updateToDataset()", 0, 0, 1, 0x0),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop"),
    CyImportedPropRow<CyRead<&Cy_Component::get_expr>, &Cy_Component::set_expr>("expr"),
    CyImportedPropRow<CyRead<&Cy_Component::get_displaytext>, nullptr>("displaytext"),
    CyOwnPropRow("buttonsize", &g_Unit_Size),
    CyOwnPropRow("buttonbackgroundimagemode", &g_Enum_BackgroundImageMode),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_CheckBox, Cy_Component, kProperties, kMethods)

// Cy_Confirm's class object, its method rows and the property rows it
// completes from the platform library.
#include "lumwidgets/Dialog/Cy_Confirm.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Confirm, Cy_Alert, 1, 1)

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 0, 0x0),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_dropformat>, &Cy_Component::set_dropformat>(
        "dropformat", &g_Enum_DropFormatType),
    CyOwnPropRow("titleheight", &g_Unit_Size),
    CyOwnPropRow("iconsize", &g_Unit_Size),
    CyOwnPropRow("buttonwidth", &g_Unit_Size),
    CyOwnPropRow("buttonheight", &g_Unit_Size),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Confirm, Cy_Alert, kProperties, kMethods)

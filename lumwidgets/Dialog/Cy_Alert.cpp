// Cy_Alert's class object, its keyword tables, its method rows and the
// property rows it completes from the platform library.
#include "lumwidgets/Dialog/Cy_Alert.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Alert, Cy_Component, 1, 1)

// The icon kinds of the alert and the confirm dialog ("type").
Cy_EnumInfo g_Enum_AlertIconType(5, "default", 0, 0, "error", 1, 0, "question", 2, 0, "warning", 3, 0,
                                 "information", 4, 0);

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

// Properties from Cy_ContainerComponent, methods from Cy_Component.
using Cy_AlertMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Alert, Cy_AlertMapBases, kProperties, kMethods)

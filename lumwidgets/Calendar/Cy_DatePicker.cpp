// Cy_DatePicker's class object, its method rows and the property rows it
// completes from the platform library. Method rows without a handler are the
// date picker's own methods, which come with its behaviour; until then a
// call answers 0x85000002.
#include "lumwidgets/Calendar/Cy_DatePicker.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_DatePicker, Cy_Component, 0, 1)

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyOwnMethodRow("getCount", "getCount()", 0, 1, 0, 0x0),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyOwnPropRow("daysize", &g_Unit_Size),
    CyOwnPropRow("headerheight", &g_Unit_Size),
};

}  // namespace

// Properties from Cy_ContainerComponent, methods from Cy_Component.
using Cy_DatePickerMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_DatePicker, Cy_DatePickerMapBases, kProperties, kMethods)

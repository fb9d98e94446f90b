// Cy_DatePicker's class object and member maps.
#include "lumwidgets/Calendar/Cy_DatePicker.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_DatePicker, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DatePicker, Cy_Component, {}, {})

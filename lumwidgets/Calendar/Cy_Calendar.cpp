// Cy_Calendar's class object and member maps.
#include "lumwidgets/Calendar/Cy_Calendar.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Calendar, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Calendar, Cy_Component, {}, {})

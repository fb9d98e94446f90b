// Cy_CalendarMonthChangeEventInfo's class object and member maps.
#include "lumwidgets/Calendar/Cy_CalendarMonthChangeEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_CalendarMonthChangeEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CalendarMonthChangeEventInfo, Cy_EventInfo, {}, {})

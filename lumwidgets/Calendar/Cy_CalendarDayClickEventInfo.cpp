// Cy_CalendarDayClickEventInfo's class object and member maps.
#include "lumwidgets/Calendar/Cy_CalendarDayClickEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_CalendarDayClickEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CalendarDayClickEventInfo, Cy_EventInfo, {}, {})

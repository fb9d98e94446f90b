// Cy_CalendarCloseUpEventInfo's class object and member maps.
#include "lumwidgets/Calendar/Cy_CalendarCloseUpEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_CalendarCloseUpEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CalendarCloseUpEventInfo, Cy_EventInfo, {}, {})

// Cy_CalendarSpinEventInfo's class object and member maps.
#include "lumwidgets/Calendar/Cy_CalendarSpinEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_CalendarSpinEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CalendarSpinEventInfo, Cy_EventInfo, {}, {})

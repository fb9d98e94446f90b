// Cy_SelectEventInfo's class object and member maps.
#include "lumwidgets/TextEdit/Cy_SelectEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SelectEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SelectEventInfo, Cy_EventInfo, {}, {})

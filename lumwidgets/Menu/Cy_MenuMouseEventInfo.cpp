// Cy_MenuMouseEventInfo's class object and member maps.
#include "lumwidgets/Menu/Cy_MenuMouseEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_MenuMouseEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MenuMouseEventInfo, Cy_EventInfo, {}, {})

// Cy_TabMouseEventInfo's class object and member maps.
#include "lumwidgets/Tab/Cy_TabMouseEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabMouseEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabMouseEventInfo, Cy_EventInfo, {}, {})

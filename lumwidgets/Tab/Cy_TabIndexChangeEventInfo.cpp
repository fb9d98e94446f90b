// Cy_TabIndexChangeEventInfo's class object and member maps.
#include "lumwidgets/Tab/Cy_TabIndexChangeEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabIndexChangeEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabIndexChangeEventInfo, Cy_EventInfo, {}, {})

// Cy_ScrollEventInfo's class object and member maps.
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ScrollEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ScrollEventInfo, Cy_EventInfo, {}, {})

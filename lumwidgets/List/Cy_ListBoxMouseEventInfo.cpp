// Cy_ListBoxMouseEventInfo's class object and member maps.
#include "lumwidgets/List/Cy_ListBoxMouseEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ListBoxMouseEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ListBoxMouseEventInfo, Cy_EventInfo, {}, {})

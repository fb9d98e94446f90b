// Cy_ListBoxClickEventInfo's class object and member maps.
#include "lumwidgets/List/Cy_ListBoxClickEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ListBoxClickEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ListBoxClickEventInfo, Cy_EventInfo, {}, {})

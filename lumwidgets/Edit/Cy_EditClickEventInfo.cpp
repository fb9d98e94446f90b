// Cy_EditClickEventInfo's class object and member maps.
#include "lumwidgets/Edit/Cy_EditClickEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_EditClickEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_EditClickEventInfo, Cy_EventInfo, {}, {})

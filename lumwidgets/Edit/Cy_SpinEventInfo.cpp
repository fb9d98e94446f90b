// Cy_SpinEventInfo's class object and member maps.
#include "lumwidgets/Edit/Cy_SpinEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SpinEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SpinEventInfo, Cy_EventInfo, {}, {})

// Cy_ComboCloseUpEventInfo's class object and member maps.
#include "lumwidgets/List/Cy_ComboCloseUpEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ComboCloseUpEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ComboCloseUpEventInfo, Cy_EventInfo, {}, {})

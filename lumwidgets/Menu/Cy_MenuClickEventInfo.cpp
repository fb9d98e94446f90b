// Cy_MenuClickEventInfo's class object and member maps.
#include "lumwidgets/Menu/Cy_MenuClickEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_MenuClickEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MenuClickEventInfo, Cy_EventInfo, {}, {})

// Cy_HttpObjLoadEventInfo's class object and member maps.
#include "lumwidgets/Net/Cy_HttpObjLoadEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_HttpObjLoadEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_HttpObjLoadEventInfo, Cy_EventInfo, {}, {})

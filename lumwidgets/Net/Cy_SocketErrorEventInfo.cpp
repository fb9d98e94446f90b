// Cy_SocketErrorEventInfo's class object and member maps.
#include "lumwidgets/Net/Cy_SocketErrorEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SocketErrorEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SocketErrorEventInfo, Cy_EventInfo, {}, {})

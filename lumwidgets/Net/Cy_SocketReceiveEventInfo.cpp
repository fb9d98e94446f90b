// Cy_SocketReceiveEventInfo's class object and member maps.
#include "lumwidgets/Net/Cy_SocketReceiveEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SocketReceiveEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SocketReceiveEventInfo, Cy_EventInfo, {}, {})

// Cy_SocketSendEventInfo's class object and member maps.
#include "lumwidgets/Net/Cy_SocketSendEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SocketSendEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SocketSendEventInfo, Cy_EventInfo, {}, {})

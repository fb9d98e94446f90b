// Cy_SocketConnectEventInfo's class object and member maps.
#include "lumwidgets/Net/Cy_SocketConnectEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SocketConnectEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SocketConnectEventInfo, Cy_EventInfo, {}, {})

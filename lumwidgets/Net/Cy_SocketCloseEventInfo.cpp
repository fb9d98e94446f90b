// Cy_SocketCloseEventInfo's class object and member maps.
#include "lumwidgets/Net/Cy_SocketCloseEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SocketCloseEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SocketCloseEventInfo, Cy_EventInfo, {}, {})

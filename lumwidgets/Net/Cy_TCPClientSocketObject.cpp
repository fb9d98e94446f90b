// Cy_TCPClientSocketObject's class object and member maps.
#include "lumwidgets/Net/Cy_TCPClientSocketObject.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TCPClientSocketObject, Cy_EventSinkObject, 0, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TCPClientSocketObject, Cy_EventSinkObject, {}, {})

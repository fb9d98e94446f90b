// Cy_UDPClientSocketObject's class object; its maps are the plain object's.
#include "lumwidgets/Net/Cy_UDPClientSocketObject.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_UDPClientSocketObject, Cy_Object, 0, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_UDPClientSocketObject, Cy_Object, {}, {})

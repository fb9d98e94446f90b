// Cy_HttpObject's class object and member maps.
#include "lumwidgets/Net/Cy_HttpObject.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_HttpObject, Cy_Object, 0, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_HttpObject, Cy_Object, {}, {})

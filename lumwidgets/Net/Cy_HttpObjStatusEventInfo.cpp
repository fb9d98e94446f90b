// Cy_HttpObjStatusEventInfo's class object and member maps.
#include "lumwidgets/Net/Cy_HttpObjStatusEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_HttpObjStatusEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_HttpObjStatusEventInfo, Cy_EventInfo, {}, {})

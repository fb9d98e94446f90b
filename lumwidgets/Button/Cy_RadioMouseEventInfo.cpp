// Cy_RadioMouseEventInfo's class object and member maps.
#include "lumwidgets/Button/Cy_RadioMouseEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_RadioMouseEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_RadioMouseEventInfo, Cy_EventInfo, {}, {})

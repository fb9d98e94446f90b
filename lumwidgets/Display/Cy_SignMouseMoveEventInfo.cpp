// Cy_SignMouseMoveEventInfo's class object and member maps.
#include "lumwidgets/Display/Cy_SignMouseMoveEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SignMouseMoveEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SignMouseMoveEventInfo, Cy_EventInfo, {}, {})

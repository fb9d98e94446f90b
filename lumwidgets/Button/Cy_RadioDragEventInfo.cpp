// Cy_RadioDragEventInfo's class object and member maps.
#include "lumwidgets/Button/Cy_RadioDragEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_RadioDragEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_RadioDragEventInfo, Cy_EventInfo, {}, {})

// Cy_TabDragEventInfo's class object and member maps.
#include "lumwidgets/Tab/Cy_TabDragEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabDragEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabDragEventInfo, Cy_EventInfo, {}, {})

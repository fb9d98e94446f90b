// Cy_MenuDragEventInfo's class object and member maps.
#include "lumwidgets/Menu/Cy_MenuDragEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_MenuDragEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MenuDragEventInfo, Cy_EventInfo, {}, {})

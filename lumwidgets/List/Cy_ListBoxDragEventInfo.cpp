// Cy_ListBoxDragEventInfo's class object and member maps.
#include "lumwidgets/List/Cy_ListBoxDragEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ListBoxDragEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ListBoxDragEventInfo, Cy_EventInfo, {}, {})

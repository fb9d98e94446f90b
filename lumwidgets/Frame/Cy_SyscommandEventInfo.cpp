// Cy_SyscommandEventInfo's class object and member maps.
#include "lumwidgets/Frame/Cy_SyscommandEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SyscommandEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SyscommandEventInfo, Cy_EventInfo, {}, {})

// Cy_FileDialogEventInfo's class object and member maps.
#include "lumwidgets/Dialog/Cy_FileDialogEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileDialogEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDialogEventInfo, Cy_EventInfo, {}, {})

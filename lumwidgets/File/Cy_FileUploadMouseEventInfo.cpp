// Cy_FileUploadMouseEventInfo's class object and member maps.
#include "lumwidgets/File/Cy_FileUploadMouseEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUploadMouseEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUploadMouseEventInfo, Cy_EventInfo, {}, {})

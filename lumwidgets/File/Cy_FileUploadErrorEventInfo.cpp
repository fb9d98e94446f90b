// Cy_FileUploadErrorEventInfo's class object and member maps.
#include "lumwidgets/File/Cy_FileUploadErrorEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUploadErrorEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUploadErrorEventInfo, Cy_EventInfo, {}, {})

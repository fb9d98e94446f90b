// Cy_FileUploadItemChangeEventInfo's class object and member maps.
#include "lumwidgets/File/Cy_FileUploadItemChangeEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUploadItemChangeEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUploadItemChangeEventInfo, Cy_EventInfo, {}, {})

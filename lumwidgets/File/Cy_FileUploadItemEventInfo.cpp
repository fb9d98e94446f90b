// Cy_FileUploadItemEventInfo's class object and member maps.
#include "lumwidgets/File/Cy_FileUploadItemEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUploadItemEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUploadItemEventInfo, Cy_EventInfo, {}, {})

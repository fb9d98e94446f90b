// Cy_FileUploadLoadEventInfo's class object and member maps.
#include "lumwidgets/File/Cy_FileUploadLoadEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUploadLoadEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUploadLoadEventInfo, Cy_EventInfo, {}, {})

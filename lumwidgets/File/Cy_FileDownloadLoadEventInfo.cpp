// Cy_FileDownloadLoadEventInfo's class object and member maps.
#include "lumwidgets/File/Cy_FileDownloadLoadEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileDownloadLoadEventInfo, Cy_LoadEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDownloadLoadEventInfo, Cy_LoadEventInfo, {}, {})

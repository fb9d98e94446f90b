// Cy_FileDownloadErrorEventInfo's class object and member maps.
#include "lumwidgets/File/Cy_FileDownloadErrorEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileDownloadErrorEventInfo, Cy_ErrorEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDownloadErrorEventInfo, Cy_ErrorEventInfo, {}, {})

// Cy_FileDownload's class object and member maps.
#include "lumwidgets/File/Cy_FileDownload.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileDownload, Cy_Static, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDownload, Cy_Static, {}, {})

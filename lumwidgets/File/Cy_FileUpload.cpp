// Cy_FileUpload's class object and member maps.
#include "lumwidgets/File/Cy_FileUpload.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUpload, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUpload, Cy_Component, {}, {})

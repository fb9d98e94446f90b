// Cy_FileDialog's class object and member maps.
#include "lumwidgets/Dialog/Cy_FileDialog.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileDialog, Cy_Object, 0, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDialog, Cy_Object, {}, {})

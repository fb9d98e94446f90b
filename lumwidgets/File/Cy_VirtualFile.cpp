// Cy_VirtualFile's class object and member maps.
#include "lumwidgets/File/Cy_VirtualFile.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_VirtualFile, Cy_EventSinkObject, 0, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_VirtualFile, Cy_EventSinkObject, {}, {})

// Cy_Tray's class object and member maps.
#include "lumwidgets/Tray/Cy_Tray.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Tray, Cy_Object, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Tray, Cy_Object, {}, {})

// Cy_TrayPopupMenuItems's class object and member maps.
#include "lumwidgets/Tray/Cy_TrayPopupMenuItems.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TrayPopupMenuItems, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TrayPopupMenuItems, Cy_Object, {}, {})

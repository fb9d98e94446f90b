// Cy_PopupMenu's class object and member maps.
#include "lumwidgets/Menu/Cy_PopupMenu.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_PopupMenu, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_PopupMenu, Cy_Component, {}, {})

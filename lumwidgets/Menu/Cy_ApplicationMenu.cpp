// Cy_ApplicationMenu's class object and member maps.
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ApplicationMenu, Cy_Menu, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ApplicationMenu, Cy_Menu, {}, {})

// Cy_Menu's class object and member maps.
#include "lumwidgets/Menu/Cy_Menu.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Menu, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Menu, Cy_Component, {}, {})

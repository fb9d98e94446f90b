// Cy_ListBox's class object and member maps.
#include "lumwidgets/List/Cy_ListBox.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ListBox, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ListBox, Cy_Component, {}, {})

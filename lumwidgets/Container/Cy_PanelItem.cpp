// Cy_PanelItem's class object and member maps.
#include "lumwidgets/Container/Cy_PanelItem.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_PanelItem, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_PanelItem, Cy_Object, {}, {})

// Cy_PanelItems's class object and member maps.
#include "lumwidgets/Container/Cy_PanelItems.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_PanelItems, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_PanelItems, Cy_Object, {}, {})

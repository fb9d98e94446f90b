// Cy_Tab's class object and member maps.
#include "lumwidgets/Tab/Cy_Tab.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Tab, Cy_FormBase, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Tab, Cy_FormBase, {}, {})

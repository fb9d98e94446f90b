// Cy_Tabpage's class object and member maps.
#include "lumwidgets/Tab/Cy_Tabpage.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Tabpage, Cy_Div, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Tabpage, Cy_Div, {}, {})

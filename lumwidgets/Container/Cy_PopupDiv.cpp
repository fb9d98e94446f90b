// Cy_PopupDiv's class object and member maps.
#include "lumwidgets/Container/Cy_PopupDiv.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_PopupDiv, Cy_Div, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_PopupDiv, Cy_Div, {}, {})

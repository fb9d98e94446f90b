// Cy_Div's class object and member maps.
#include "lumwidgets/Container/Cy_Div.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Div, Cy_Form, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Div, Cy_Form, {}, {})

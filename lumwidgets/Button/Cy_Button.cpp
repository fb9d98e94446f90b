// Cy_Button's class object and member maps.
#include "lumwidgets/Button/Cy_Button.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Button, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Button, Cy_Component, {}, {})

// Cy_CheckBox's class object and member maps.
#include "lumwidgets/Button/Cy_CheckBox.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_CheckBox, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CheckBox, Cy_Component, {}, {})

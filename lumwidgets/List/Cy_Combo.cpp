// Cy_Combo's class object and member maps.
#include "lumwidgets/List/Cy_Combo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Combo, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Combo, Cy_Component, {}, {})

// Cy_Panel's class object and member maps.
#include "lumwidgets/Container/Cy_Panel.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Panel, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Panel, Cy_Component, {}, {})

// Cy_ScrollBar's class object and member maps.
#include "lumwidgets/Framework/Cy_ScrollBar.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ScrollBar, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ScrollBar, Cy_Component, {}, {})

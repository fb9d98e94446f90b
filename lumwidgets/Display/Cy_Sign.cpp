// Cy_Sign's class object and member maps.
#include "lumwidgets/Display/Cy_Sign.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Sign, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Sign, Cy_Component, {}, {})

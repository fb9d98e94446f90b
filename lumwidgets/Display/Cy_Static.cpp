// Cy_Static's class object and member maps.
#include "lumwidgets/Display/Cy_Static.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Static, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Static, Cy_Component, {}, {})

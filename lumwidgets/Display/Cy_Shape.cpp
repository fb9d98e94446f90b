// Cy_Shape's class object and member maps.
#include "lumwidgets/Display/Cy_Shape.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Shape, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Shape, Cy_Component, {}, {})

// Cy_Step's class object and member maps.
#include "lumwidgets/Display/Cy_Step.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Step, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Step, Cy_Component, {}, {})

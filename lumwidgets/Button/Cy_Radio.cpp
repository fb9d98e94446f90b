// Cy_Radio's class object and member maps.
#include "lumwidgets/Button/Cy_Radio.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Radio, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Radio, Cy_Component, {}, {})

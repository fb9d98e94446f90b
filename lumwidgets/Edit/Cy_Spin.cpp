// Cy_Spin's class object and member maps.
#include "lumwidgets/Edit/Cy_Spin.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Spin, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Spin, Cy_Component, {}, {})

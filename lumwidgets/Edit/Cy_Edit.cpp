// Cy_Edit's class object and member maps.
#include "lumwidgets/Edit/Cy_Edit.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Edit, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Edit, Cy_Component, {}, {})

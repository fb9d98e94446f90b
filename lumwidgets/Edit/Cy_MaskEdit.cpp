// Cy_MaskEdit's class object and member maps.
#include "lumwidgets/Edit/Cy_MaskEdit.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_MaskEdit, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MaskEdit, Cy_Component, {}, {})

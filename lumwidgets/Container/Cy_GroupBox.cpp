// Cy_GroupBox's class object and member maps.
#include "lumwidgets/Container/Cy_GroupBox.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_GroupBox, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_GroupBox, Cy_Component, {}, {})

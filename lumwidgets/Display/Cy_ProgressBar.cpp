// Cy_ProgressBar's class object and member maps.
#include "lumwidgets/Display/Cy_ProgressBar.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ProgressBar, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ProgressBar, Cy_Component, {}, {})

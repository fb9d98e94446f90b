// Cy_Confirm's class object and member maps.
#include "lumwidgets/Dialog/Cy_Confirm.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Confirm, Cy_Alert, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Confirm, Cy_Alert, {}, {})

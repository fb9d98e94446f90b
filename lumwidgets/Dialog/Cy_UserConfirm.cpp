// Cy_UserConfirm's class object and member maps.
#include "lumwidgets/Dialog/Cy_UserConfirm.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_UserConfirm, Cy_Confirm, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_UserConfirm, Cy_Confirm, {}, {})

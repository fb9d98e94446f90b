// Cy_StatusbarForm's class object and member maps.
#include "lumwidgets/Form/Cy_StatusbarForm.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_StatusbarForm, Cy_FormBase, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_StatusbarForm, Cy_FormBase, {}, {})

// Cy_TitlebarForm's class object and member maps.
#include "lumwidgets/Form/Cy_TitlebarForm.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TitlebarForm, Cy_FormBase, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TitlebarForm, Cy_FormBase, {}, {})

// Cy_Form's class object and member maps.
#include "lumwidgets/Form/Cy_Form.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Form, Cy_FormBase, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Form, Cy_FormBase, {}, {})

// Cy_ObjectTemplate's class object and member maps.
#include "lumwidgets/Dataset/Cy_ObjectTemplate.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ObjectTemplate, Cy_Object, 0, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ObjectTemplate, Cy_Object, {}, {})

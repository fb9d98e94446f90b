// Cy_Alert's class object and member maps.
#include "lumwidgets/Dialog/Cy_Alert.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Alert, Cy_Component, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Alert, Cy_Component, {}, {})

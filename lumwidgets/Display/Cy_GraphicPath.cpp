// Cy_GraphicPath's class object and member maps.
#include "lumwidgets/Display/Cy_GraphicPath.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_GraphicPath, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_GraphicPath, Cy_Component, {}, {})

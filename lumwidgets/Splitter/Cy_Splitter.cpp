// Cy_Splitter's class object and member maps.
#include "lumwidgets/Splitter/Cy_Splitter.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Splitter, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Splitter, Cy_Component, {}, {})

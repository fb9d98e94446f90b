// Cy_SplitterItems's class object and member maps.
#include "lumwidgets/Splitter/Cy_SplitterItems.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SplitterItems, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SplitterItems, Cy_Object, {}, {})

// Cy_SplitterItem's class object and member maps.
#include "lumwidgets/Splitter/Cy_SplitterItem.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SplitterItem, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SplitterItem, Cy_Object, {}, {})

// Cy_TabFramePage's class object and member maps.
#include "lumwidgets/Frame/Cy_TabFramePage.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabFramePage, Cy_FrameBase, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabFramePage, Cy_FrameBase, {}, {})

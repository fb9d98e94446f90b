// Cy_TabFrame's class object and member maps.
#include "lumwidgets/Frame/Cy_TabFrame.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabFrame, Cy_FrameBase, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabFrame, Cy_FrameBase, {}, {})

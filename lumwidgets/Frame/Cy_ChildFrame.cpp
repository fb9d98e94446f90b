// Cy_ChildFrame's class object and member maps.
#include "lumwidgets/Frame/Cy_ChildFrame.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChildFrame, Cy_FrameBase, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ChildFrame, Cy_FrameBase, {}, {})

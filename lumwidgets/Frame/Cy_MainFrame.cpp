// Cy_MainFrame's class object and member maps.
#include "lumwidgets/Frame/Cy_MainFrame.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_MainFrame, Cy_FrameBase, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MainFrame, Cy_FrameBase, {}, {})

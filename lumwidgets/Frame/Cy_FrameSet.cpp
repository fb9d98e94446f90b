// Cy_FrameSet's class object and member maps.
#include "lumwidgets/Frame/Cy_FrameSet.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FrameSet, Cy_FrameBase, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FrameSet, Cy_FrameBase, {}, {})

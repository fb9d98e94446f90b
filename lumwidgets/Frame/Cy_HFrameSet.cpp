// Cy_HFrameSet's class object and member maps.
#include "lumwidgets/Frame/Cy_HFrameSet.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_HFrameSet, Cy_FrameSet, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_HFrameSet, Cy_FrameSet, {}, {})

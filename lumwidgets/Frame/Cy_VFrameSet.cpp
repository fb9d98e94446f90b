// Cy_VFrameSet's class object and member maps.
#include "lumwidgets/Frame/Cy_VFrameSet.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_VFrameSet, Cy_FrameSet, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_VFrameSet, Cy_FrameSet, {}, {})

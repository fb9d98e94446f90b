// Cy_TileFrameSet's class object and member maps.
#include "lumwidgets/Frame/Cy_TileFrameSet.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TileFrameSet, Cy_FrameSet, 1, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TileFrameSet, Cy_FrameSet, {}, {})

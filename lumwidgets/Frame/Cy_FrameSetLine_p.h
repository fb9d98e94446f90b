// What the sets in one line share beside their layout: their pseudo
// classes and the child a dragged one is over, found by its centre along
// the line alone.
#pragma once

#include "lumwidgets/Frame/Cy_FrameSet.h"

#include "lumbase/object/Cy_ObjectMap.h"

namespace cy_frame_line {

// "disabled" and "deactivate".
extern _MAP_OBJPSEUDO_INFO g_linePseudo[3];

Cy_FrameBase* SwappableAlong(Cy_FrameSet& set, Cy_FrameBase* frame, bool vertical);

}  // namespace cy_frame_line

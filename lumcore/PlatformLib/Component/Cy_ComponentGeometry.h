// The conversions between a component's two position models for values
// that belong to no component: the form designer's position editor keeps
// a position, a position2 and an anchor of its own and holds them in step
// through these, with the same arithmetic a component uses on itself,
// except that percentages are truncated instead of rounded.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

class Cy_Anchor;
class Cy_Position;
class Cy_Position2;

// position2's edges resolved in a parent of parent's size into position's
// rectangle (when there is a position), and the anchor (when there is one)
// made to follow the edges that are set. -1 without a position2, else 0.
[[nodiscard]] int32_t ConvertPosition2ToPosition(Cy_Position2* position2, const Cy_Rect& parent, Cy_Position* position,
                                                 Cy_Anchor* anchor);
// position's rectangle stored into position2 as the pair of edges per
// direction the anchor's sides keep fixed (a side at its default counts
// as not anchored). -1 without a position or an anchor, else 0.
[[nodiscard]] int32_t ConvertPositionToPosition2(Cy_Position* position, Cy_Anchor* anchor, const Cy_Rect& parent,
                                                 Cy_Position2* position2);

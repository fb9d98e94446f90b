// The kit's and its controls' own cursors: the platform's cursor pictures
// (platform/window/CursorArt.h) under the kit's names, so that splitters,
// column dividers, drop feedback, hot parts and the design surface's move
// and resize handles show the shapes the program names rather than the
// desktop's nearest standard shape.
#pragma once

#include "platform/window/CursorArt.h"

namespace lumuikit {

using KitCursorShape = plat::CursorArt;

// The cursor of a shape, made once and kept.
inline HCURSOR KitCursor(KitCursorShape shape) { return plat::CursorOfArt(shape); }

}  // namespace lumuikit

// CreateDragCursor: the cursor of a component class being placed or
// dragged: 36 x 36 pixels, a black cross with arms from 9 to 26 through the
// hot spot (17, 17), and the class's 16 x 16 icon at (20, 20) below right
// of it. The canvas shows it while the toolbox places a class; the list
// views of datasets and objects while an entry is dragged.
#pragma once

#include "platform/window/WinDef.h"

namespace lumide::formdesigner {

inline constexpr int kDragCursorSize = 36;
inline constexpr int kDragCursorHotSpot = 17;
inline constexpr int kDragCursorArmFrom = 9;
inline constexpr int kDragCursorArmTo = 26;
inline constexpr int kDragCursorIconAt = 20;

// The cursor over the icon (the cross alone when the icon has no pixels);
// the caller destroys it with DestroyCursor. The icon stays the caller's.
HCURSOR CreateDragCursor(HICON icon);

}  // namespace lumide::formdesigner

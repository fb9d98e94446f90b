// Where the layout and screen dialogs put what they make: the hidden
// static (id -1) that a dialog table leaves as the place of a grid or a
// page, and the anchor points their resizing uses.
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lumuikit/resize/CXTPResize.h"

class CWnd;

namespace lumide::wizards {

inline const CXTPResizePoint kAnchorTopLeft(0, 0);
inline const CXTPResizePoint kAnchorTopRight(1, 0);
inline const CXTPResizePoint kAnchorBottomLeft(0, 1);
inline const CXTPResizePoint kAnchorBottomRight(1, 1);

// The first hidden child of id -1 other than `except`, in the dialog's
// client coordinates; empty when there is none.
CRect HiddenPlaceOf(CWnd& dialog, HWND except = nullptr);

}  // namespace lumide::wizards

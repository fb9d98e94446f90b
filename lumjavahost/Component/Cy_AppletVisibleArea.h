// Where an applet window goes and what of it can be seen: the component's
// client area cut by every containing component and by the frames around
// its form (a frame is cut by the sibling frames laid after it in the
// same window), and the place that follows the parent's scroll position.
// Kept apart from the component so that any component can be measured.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "platform/window/WinDef.h"

#include <cstdint>

class Cy_Component;
class Cy_FrameBase;

struct Cy_AppletVisibleArea {
    // The applet window's place in the root window's client area.
    Cy_Rect target;
    // The bounding box of the visible part, in the component's client
    // coordinates.
    Cy_Rect visibleBox;
    // The parent component's scroll positions seen on the way.
    int32_t hScroll = 0;
    int32_t vScroll = 0;
};

// Measures the component; with a region (root-window client coordinates)
// given, the region is cut to the visible part as well. 0.
int CyAppletGetVisibleArea(Cy_Component& component, Cy_AppletVisibleArea& area, HRGN region);

// The frame a form's frame walk starts with: the owner frame of the
// topmost component when that is a form; null otherwise.
Cy_FrameBase* CyAppletOwnerFrameOf(Cy_Component* component);

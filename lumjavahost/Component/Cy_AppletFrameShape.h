// The cut of an applet's frame on X11: the frame's X window lies in the
// top-level X window over the applet window, and takes the applet
// window's region as its shape, so that what covers the component covers
// the applet too.
#pragma once

#include "lumjavahost/Control/Cy_AppletFrameWindow.h"
#include "platform/window/WinDef.h"

#include <vector>

// Shapes the frame's window to the rectangles (window coordinates); null
// takes the shape off. False when the window is unknown or the X shape
// extension AWT loaded is not there.
bool CyAppletShapeFrame(const Cy_AppletFrameWindow& frame, const std::vector<RECT>* rects);

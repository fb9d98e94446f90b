// Cy_TouchScrollManager: the process-wide manager that scrolls canvases by
// touch and keeps their kinetic velocities. The least of it that windows
// use: the scroll step of the kinetic tick and the end of a canvas's
// kinetic scrolling. Scrolling itself is the component's business, and no
// component scrolls yet, so a step only asks the canvas to repaint.
#pragma once

#include "lumcore/PlatformLib/Geometry/Cy_Point.h"

class Cy_Canvas;

class Cy_TouchScrollManager {
public:
    // Scrolls the canvas's component by delta; axes 255 for the kinetic
    // tick.
    static void SendMessage_SetScroll(Cy_Canvas* canvas, const Cy_Point& delta, int axes);
    // Stops any kinetic scrolling of the canvas.
    static void EndKineticScroll(Cy_Canvas* canvas);
};

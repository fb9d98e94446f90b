// The touch-scroll manager's scroll step (see Cy_TouchScrollManager.h).
#include "lumcore/PlatformLib/Touch/Cy_TouchScrollManager.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

// Answers a touch scroll step with a repaint request, and ends kinetic scrolling by zeroing the
// canvas's velocities and having its root window drop it.
void Cy_TouchScrollManager::SendMessage_SetScroll(Cy_Canvas* canvas, const Cy_Point& delta, int)
{
    if (canvas && (delta.x != 0 || delta.y != 0))
        canvas->InvalidateWindow();
}

void Cy_TouchScrollManager::EndKineticScroll(Cy_Canvas* canvas)
{
    if (!canvas)
        return;
    // Written through references, even when the canvas has no root window.
    canvas->KineticVelocityX() = 0;
    canvas->KineticVelocityY() = 0;
    if (Cy_Window* window = canvas->GetRootWindow())
        window->DelKineticScrollCanvas(canvas);
}

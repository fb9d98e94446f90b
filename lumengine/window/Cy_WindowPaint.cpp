// The window's paint road: a paint request becomes a present command for
// the pre-render thread, which draws the back buffer and shows it.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "platform/window/WinUser.h"

#include <new>

namespace lumrt {

void Cy_Window::OnPaintWnd(const Cy_Rect& paintRect)
{
    // A closing window's buffer and scene are on their way out: a present
    // queued now would name a window the thread no longer serves.
    if (closing.load())
        return;
    Cy_Rect rect = paintRect;
    if (layered) {
        // A layered window is presented whole, where it stands on screen.
        RECT window{};
        if (::GetWindowRect(hwnd, &window))
            rect = {window.left, window.top, window.right, window.bottom};
    }
    auto* draw = new (std::nothrow) Cy_SGCMD_DrawWindowImageBitmap(this, rect);
    if (draw && Cy_SGCommand::RequestToPreRander(draw) != 0)
        delete draw;
}

}  // namespace lumrt

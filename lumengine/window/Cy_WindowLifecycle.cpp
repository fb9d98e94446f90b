// The window's side of the pre-render hand-shakes: its destruction waits
// until the pre-render thread holds nothing of it, and its paints are
// presented by that thread, after whatever is queued before them.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "platform/sync/Wait.h"
#include "platform/window/WinUser.h"

#include <new>

namespace lumrt {

void Cy_Window::OnDestroy()
{
    closing = 1;
    if (!painter)
        return;
    auto* destroy = new (std::nothrow) Cy_SGCMD_DestroyWindow(this);
    if (!destroy)
        return;
    // The manager purges this window's commands and signals (at once when
    // no loop runs); the command stays this window's to destroy.
    if (Cy_SGCommand::RequestToPreRander(destroy) == 0)
        destroy->GetDestroyEvent()->Wait(plat::INFINITE);
    delete destroy;
}

void Cy_Window::OnPaintWnd(const Cy_Rect& paintRect)
{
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

// The window's paint road: a paint request becomes a present command for
// the pre-render thread, which draws the back buffer and shows it, and
// the embedded controls inside the painted area have their snapshots
// taken and brought up to date first.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "platform/window/WinUser.h"

#include <new>

namespace lumrt {

namespace {

void Queue(Cy_SGCommand* command)
{
    if (command && Cy_SGCommand::RequestToPreRander(command) != 0)
        delete command;
}

}  // namespace

// Every second paint over a wrapper updates it: the update repaints the
// node's area, and that paint only clears the mark.
void Cy_Window::UpdateWrappersInPaint(const Cy_Rect& paintRect)
{
    plat::CriticalSectionLock lock(scene.GetLock());
    bool queued = false;
    for (Cy_SGWrapperNode* node : GetWrapperList()) {
        Cy_Rect real;
        node->GetRealBoundRect(real, 0);
        if (!CySGOverlaps(real, paintRect))
            continue;
        if (node->paintPending) {
            node->paintPending = 0;
            continue;
        }
        if (!node->SnapshotImage())
            Queue(new (std::nothrow) Cy_SGCMD_CreateWrapperDeactivateBitmap(&scene, node));
        Queue(new (std::nothrow) Cy_SGCMD_UpdateWrapper(&scene, node, Cy_Rect{}));
        node->paintPending = 1;
        queued = true;
    }
    if (queued) {
        refreshPending = 1;
        scene.RequestRefresh();
    }
}

void Cy_Window::OnPaintWnd(const Cy_Rect& paintRect)
{
    // A closing window's buffer and scene are on their way out: a present
    // queued now would name a window the thread no longer serves.
    if (closing.load())
        return;
    UpdateWrappersInPaint(paintRect);
    Cy_Rect rect = paintRect;
    if (layered) {
        // A layered window is presented whole, where it stands on screen.
        RECT window{};
        if (::GetWindowRect(hwnd, &window))
            rect = {window.left, window.top, window.right, window.bottom};
    }
    Queue(new (std::nothrow) Cy_SGCMD_DrawWindowImageBitmap(this, rect));
}

}  // namespace lumrt

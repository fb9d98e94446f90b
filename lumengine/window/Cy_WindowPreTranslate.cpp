// Pre-translation of messages for the window's focused element: a press
// elsewhere goes to the node under it, drags and releases only while the
// press began on the focused element; an input node hands the message to
// its edit model, which is how the edit menu's commands arrive. The
// embedded controls' accelerators come from the program's loop.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "platform/sync/CriticalSection.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumrt {

int Cy_Window::WalkPreTranslateTree(MSG& msg)
{
    if (closing.load())
        return 0;
    // Nodes go on the pre-render thread under the scene's lock; holding it
    // keeps the focused node alive while it looks at the message.
    plat::CriticalSectionLock lock(scene.GetLock());
    Cy_SGNode* focused = Cy_ElementHandleManager::FindNode(int32_t(lastFocusedElement));
    if (!focused)
        return 0;
    switch (msg.message) {
    case WM_RBUTTONUP:
        if (msg.wParam != 0)
            break;
        [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: {
        POINT client = msg.pt;
        ::ScreenToClient(hwnd, &client);
        Cy_SGNode* hit = scene.HitTestNode(scene.GetRoot(), {client.x, client.y}, false);
        if (hit != focused) {
            if (msg.message == WM_LBUTTONDOWN && hit)
                return hit->PreTranslateMessage(&msg);
            return 0;
        }
        break;
    }
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        if (pressedElement != focused->GetElementHandle())
            return 0;
        break;
    default:
        break;
    }
    return focused->PreTranslateMessage(&msg);
}

int Cy_Window::TranslateAcceleratorW(MSG& msg)
{
    // The engine window the target sits in: a windowed control's host
    // window is one, with the control's own window below it.
    Cy_Window* holder = nullptr;
    for (HWND up = msg.hwnd; up && !holder; up = ::GetParent(up))
        holder = GetWindowObject(up);
    plat::CriticalSectionLock lock(scene.GetLock());
    for (Cy_SGWrapperNode* node : GetWrapperList()) {
        Cy_WrapperObject& wrapper = node->Wrapper();
        if (!wrapper.component)
            continue;
        if (!wrapper.windowed)
            return wrapper.TranslateAcceleratorW(msg);
        const HWND host = wrapper.GetControlWindowHandle();
        if (host && holder && holder->hwnd == host)
            return wrapper.TranslateAcceleratorW(msg);
    }
    return -1;
}

}  // namespace lumrt

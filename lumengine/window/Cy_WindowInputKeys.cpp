// Keys: key down and up go to the focused input element's own handling
// when one has the focus, else to "onkeydown" and "onkeyup". Characters
// always reach "onchar" (the message table sends them).
#include "lumengine/window/Cy_Window.h"

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumrt {
namespace {

constexpr WPARAM kKeyReload = 116;      // F5
constexpr WPARAM kKeyViewSource = 118;  // F7

bool KeyDown(int key)
{
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

}  // namespace

void Cy_Window::OnKeyDown(HWND, WPARAM wParam, LPARAM lParam)
{
    KeyEvent(WM_KEYDOWN, u"onkeydown", wParam, lParam);
}

void Cy_Window::OnKeyUp(HWND, WPARAM wParam, LPARAM lParam)
{
    KeyEvent(WM_KEYUP, u"onkeyup", wParam, lParam);
}

void Cy_Window::KeyEvent(UINT msg, const char16_t* name, WPARAM wParam, LPARAM lParam)
{
    if (lastFocusedElement) {
        // The node is used only inside the lock: the pre-render thread may
        // destroy it once the lock is gone.
        Cy_ElementHandleManager::Lock();
        Cy_SGNode** entry = Cy_ElementHandleManager::s_ElementHandleMap.Lookup(int32_t(lastFocusedElement));
        Cy_SGNode* node = entry ? *entry : nullptr;
        const bool input = node && (node->GetKind() & NODE_INPUT) && !node->IsContainer();
        if (input) {
            MSG message{hwnd, msg, wParam, lParam, 0, {}};
            node->PreTranslateMessage(&message);
        }
        Cy_ElementHandleManager::Unlock();
        if (input)
            return;
    }
    const bool ctrl = KeyDown(VK_CONTROL);
    // The reload and view-source keys act once, on the press.
    if (CyWindowInputSettings().ideWindow && ctrl && msg == WM_KEYDOWN &&
        (wParam == kKeyReload || wParam == kKeyViewSource))
        Fire(wParam == kKeyReload ? u"onreload" : u"onviewsource",
             {Cy_EventArg::Handle(scriptObject), ElementArg(ElementAt(lastMousePoint))});
    if (wParam == VK_PROCESSKEY && MapVirtualKeyW(UINT((lParam >> 16) & 0xFF), MAPVK_VSC_TO_VK) == 0)
        return;
    Fire(name, {Cy_EventArg::Handle(scriptObject), ElementArg(int32_t(lastFocusedElement)),
                Cy_EventArg::Int(intptr_t(wParam)), Cy_EventArg::Bool(KeyDown(VK_MENU)), Cy_EventArg::Bool(ctrl),
                Cy_EventArg::Bool(KeyDown(VK_SHIFT))});
}

}  // namespace lumrt

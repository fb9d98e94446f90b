// The nested message loop of a modal popup. While it runs, pointer and
// activation messages for the disabled windows outside the popup's own
// tree are dropped; everything else is pre-translated for engine windows
// and dispatched as the outer loop would.
#include "lumengine/window/Cy_Window.h"

#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace lumrt {

void CyWindowTakeRunBase(Cy_Window** window, UINT* message);
void CyWindowRestoreRunBase(Cy_Window* window, UINT message);

namespace {

bool IsBlockedInput(UINT message)
{
    switch (message) {
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
    case WM_NCHITTEST:
    case WM_NCACTIVATE:
        return true;
    default:
        return (message >= 0x00A0 && message <= 0x00A9) || (message >= 0x0200 && message <= 0x020D) ||
               (message >= 0x02A0 && message <= 0x02A3);
    }
}

}  // namespace

int Cy_Window::RunModalWindow()
{
    modal = 1;
    Cy_Window* savedBase = nullptr;
    UINT savedMessage = 0;
    CyWindowTakeRunBase(&savedBase, &savedMessage);
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        Cy_Window* target = GetWindowObject(msg.hwnd);
        if (target && target != this && !IsChild(hwnd, msg.hwnd) &&
            std::find(childWindows.begin(), childWindows.end(), target) == childWindows.end() &&
            !IsWindowEnabled(msg.hwnd) && IsBlockedInput(msg.message))
            continue;
        if (target && target->WalkPreTranslateTree(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    CyWindowRestoreRunBase(savedBase, savedMessage);
    return 1;
}

}  // namespace lumrt

// The tooltip window's creation and placement.
#include "lumengine/window/Cy_TooltipWindow.h"

#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumrt {

int Cy_TooltipWindow::Create(int x, int y, int width, int height, Cy_Window* owner)
{
    return Cy_Window::Create(kStyle, x, y, width, height, owner ? owner->hwnd : nullptr, 1);
}

int Cy_TooltipWindow::ShowTooltip(int x, int y, int, int type)
{
    if (!hwnd)
        return 0;
    RECT client{};
    ::GetClientRect(hwnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint({x, y}, MONITOR_DEFAULTTONEAREST), &info);
    if (type != 1)
        y += GetSystemMetrics(SM_CYCURSOR) - 14;
    if (x + width > info.rcMonitor.right)
        x = info.rcMonitor.right - width;
    if (y + height > info.rcMonitor.bottom)
        y = info.rcMonitor.bottom - height;
    ::MoveWindow(hwnd, x, y, width, height, FALSE);
    return ShowWindow(SW_SHOW);
}

int Cy_TooltipWindow::HideTooltip()
{
    return ShowWindow(SW_HIDE);
}

}  // namespace lumrt

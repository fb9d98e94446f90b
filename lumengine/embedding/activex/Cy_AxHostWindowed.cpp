// The windowed host: the control lives in the base's control window, a
// child (or popup) of the runtime window.
#include "lumengine/embedding/activex/Cy_AxHost.h"

#include "lumengine/window/Cy_Window.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumrt {

int Cy_AxHost::CreateWindowed(HWND parent)
{
    if (controlWindow)
        return 0;
    const unsigned long style = wrapperObject && wrapperObject->popupStyle ? 0x90000000u : 0x50000000u;
    return CreateControlWindow(style, 0, 0, 0, 0, parent) ? 0 : -1;
}

void Cy_AxHost::SetPositionWindowed(int x, int y)
{
    if (controlWindow)
        controlWindow->MoveWindow(x, y);
}

void Cy_AxHost::UpdatePositionWindowed()
{
    const RECT site {0, 0, rect.right - rect.left, rect.bottom - rect.top};
    m_site->SetRect(site);
    HWND control = ControlWindowHandle();
    if (showAfterMove && control) {
        ShowWindow(control, SW_SHOWNA);
        showAfterMove = 0;
    }
}

}  // namespace lumrt

// The windowed host: the control lives in a child (or popup) window of its
// own under the runtime window.
#include "lumengine/embedding/activex/Cy_AxHost.h"

#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumrt {

namespace {

const char16_t* ControlWindowClass()
{
    static const bool registered = [] {
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = u"CyAxControlWindow";
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
    return u"CyAxControlWindow";
}

}  // namespace

int Cy_AxHost::CreateWindowed(HWND parent)
{
    if (m_controlWindow)
        return 0;
    const DWORD style = wrapperObject && wrapperObject->popupStyle ? 0x90000000u : 0x50000000u;
    m_controlWindow = CreateWindowExW(0, ControlWindowClass(), u"", style, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
    return m_controlWindow ? 0 : -1;
}

void Cy_AxHost::SetPositionWindowed(int x, int y)
{
    RECT bounds {};
    if (!m_controlWindow || !GetWindowRect(m_controlWindow, &bounds))
        return;
    MoveWindow(m_controlWindow, x, y, bounds.right - bounds.left, bounds.bottom - bounds.top, TRUE);
}

void Cy_AxHost::UpdatePositionWindowed()
{
    const RECT site {0, 0, rect.right - rect.left, rect.bottom - rect.top};
    m_site->SetRect(site);
}

}  // namespace lumrt

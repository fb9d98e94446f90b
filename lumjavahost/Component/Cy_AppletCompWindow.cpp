// Cy_AppletComp's window and placement: the component's canvas, the
// native window the applet's frame is kept in, its place and clip over
// the component's visible part, the frame events that move it, popup
// deactivation and the design-time placeholder. Until the window is made
// here the component runs without one: the applet's frame then stays a
// window of its own.
#include "lumjavahost/Component/Cy_AppletComp.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"

Cy_Canvas* Cy_AppletComp::CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner)
{
    return Cy_Component::CreateComponentCanvas(object, parentCanvas, owner);
}

int32_t Cy_AppletComp::MoveCanvasPosition(const Cy_Rect& rect)
{
    return Cy_Component::MoveCanvasPosition(rect);
}

int Cy_AppletComp::OnDeActivate(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 0;
}

int32_t Cy_AppletComp::OnDrawClient(Cy_Object* painter)
{
    return Cy_Component::OnDrawClient(painter);
}

int32_t Cy_AppletComp::OnDestroyCanvas(Cy_Object* canvas)
{
    if (m_pAppletCtrl) {
        (void)m_pAppletCtrl->StopApplet();
        (void)m_pAppletCtrl->ReleaseVM();
    }
    return Cy_Component::OnDestroyCanvas(canvas);
}

HWND Cy_AppletComp::GetAppletWindowHandle()
{
    Cy_Window* window = IsDesign() ? GetWindow() : m_pAppletWindow.Get();
    return window ? window->GetWindowHandle() : nullptr;
}

int Cy_AppletComp::CreateAppletWindow()
{
    return 1;
}

void Cy_AppletComp::DestroyAppletWindow()
{
    m_pAppletWindow = nullptr;
}

void Cy_AppletComp::RepositionAppletWindow() {}

bool Cy_AppletComp::GetAppletVisibleArea(Cy_Rect&)
{
    return false;
}

void Cy_AppletComp::HookFrameMoveEvents() {}

int32_t Cy_AppletComp::onmove(Cy_Object*, Cy_Object*)
{
    (void)MovePosition(GetRect());
    RepositionAppletWindow();
    return 0;
}

int32_t Cy_AppletComp::onsize(Cy_Object*, Cy_Object*)
{
    RepositionAppletWindow();
    return 0;
}

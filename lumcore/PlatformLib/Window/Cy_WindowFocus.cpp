// The window's side of keyboard focus and pointer capture. Both belong to
// canvases and are application-wide (the platform global holds one focused
// and one captured canvas for all windows); the window turns the system's
// focus events into canvas focus changes and keeps the system capture in
// step with the canvas capture.
//
// Focus phase:
//   0  until the first WM_SETFOCUS or WM_KILLFOCUS was handled
//   1  at rest
//   2  while a WM_SETFOCUS is handled, 3 while a WM_KILLFOCUS is
// Phases 2 and 3 are entered only from 1 or above.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"

#include <vector>

void Cy_Window::SetFocusPhase(int value)
{
    if (m_focusPhase != 0)
        m_focusPhase = value;
}

int Cy_Window::ResetFocusPhase()
{
    const int phase = m_focusPhase;
    m_focusPhase = 1;
    return phase;
}

Cy_Canvas* Cy_Window::GetFocus()
{
    return FocusedCanvas();
}

Cy_Canvas* Cy_Window::SetFocus(int flag)
{
    return m_rootCanvas ? m_rootCanvas->SetFocus(flag) : nullptr;
}

int Cy_Window::CanAcceptFocus()
{
    return m_rootCanvas && m_rootCanvas->CanAcceptFocus() ? 1 : 0;
}

void Cy_Window::OnWinSetFocus(HWND, int& handled)
{
    if (m_rootCanvas)
        m_rootCanvas->SetFocus(0);
    handled = 1;
}

void Cy_Window::OnWinKillFocus(HWND newFocus, int& handled)
{
    if (Cy_Window* gaining = GetWindowObject(newFocus)) {
        // The window gaining focus does its own focus handling; a modal
        // window (or one made with flag 0x20) takes the capture with it.
        if (gaining->m_modal || gaining->m_flag20)
            ReleaseCapture();
        handled = 1;
        return;
    }
    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
    if (newFocus && IsWindow(newFocus) && !GetParent(newFocus) && focusState && focusState->GetFocusModeValue() == 2)
        return;
    Cy_Canvas* focused = focusState ? focusState->GetGlobalFocusedWindow() : nullptr;
    if (!focused)
        return;

    // The chain from the focused canvas up through its containers.
    std::vector<Cy_Canvas*> chain;
    for (Cy_Canvas* canvas = focused; canvas; canvas = canvas->GetParent()) {
        chain.push_back(canvas);
        if (!canvas->GetParent() || !canvas->GetParent()->IsInstanceOf(Cy_ContainerCanvas::_TypeCode()))
            break;
    }
    // The boundary of the old focus: from the focused canvas up, while the
    // canvas's component was created with a creation object.
    Cy_Canvas* boundary = chain.front();
    while (boundary->GetParent()) {
        // The canvas's own component: a sub-control answers its owner as
        // its component, and the owner was not the one made for another.
        if (!Cy_ComponentLookup::Get().HoldsCreationObject(boundary->GetAttachedObject()))
            break;
        boundary = boundary->GetParent();
    }

    Cy_Variant* arguments = Cy_Canvas::CreatePostMessageArgs(4);
    if (arguments) {
        arguments[0].SetObject(focused, 0);
        arguments[2].SetObject(boundary, 0);
    }
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> held(chain.begin(), chain.end());
    for (Cy_Canvas* canvas : chain)
        Cy_Canvas::SendWindowMessage(canvas, CYWM_KILLFOCUS, 2, arguments, nullptr);
    if (arguments)
        Cy_Canvas::ClearPostMessageArgs(4, arguments);

    if (Cy_Canvas* still = focusState->GetGlobalFocusedWindow())
        still->InvalidateWindow();
    focusState->SetGlobalFocusedWindow(nullptr);
    handled = 1;
}

int Cy_Window::CanFireFocusEvent(Cy_Canvas* canvas, int kind)
{
    if (!canvas || !canvas->GetAttachedObject() || m_focusPhase == 0 || !m_pendingFocusCanvas)
        return 1;
    bool involved = canvas == m_pendingFocusCanvas;
    if (!involved && canvas->IsInstanceOf(Cy_ContainerCanvas::_TypeCode()))
        involved = Cy_Canvas::IsChild(canvas, m_pendingFocusCanvas) != 0;
    if (!involved)
        return 1;
    if ((kind == 1 && m_focusPhase == 2) || (kind == 0 && m_focusPhase == 3))
        return 0;
    return 1;
}

Cy_Canvas* Cy_Window::GetCapture()
{
    return CapturedCanvas();
}

Cy_Canvas* Cy_Window::SetCapture()
{
    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
    Cy_Canvas* previous = focusState ? focusState->GetGlobalCapturedWindow() : nullptr;
    if (!previous || previous->GetRootWindow() != this)
        if (m_hwnd)
            ::SetCapture(m_hwnd);
    if (focusState)
        focusState->SetGlobalCapturedWindow(m_rootCanvas);
    return previous;
}

int Cy_Window::ReleaseCapture()
{
    ::ReleaseCapture();
    if (Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal()))
        focusState->SetGlobalCapturedWindow(nullptr);
    return 1;
}

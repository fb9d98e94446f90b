// The wait window of a frame with a window of its own (the main frame, a
// child frame opened in a window): while the frame's forms wait, a
// Cy_WaitWnd shows over the frame and takes the presses. The window is the
// frame's auxiliary window; its state lives in the window's third slot:
// 1 shown for a wait, 3 hidden before it ever showed, 2 a wait ended.
// On a mobile device the frame's window is disabled instead.
#pragma once

#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <cstdint>

namespace cy_frame_wait {

inline Cy_WaitWnd* WaitWindowOf(const Cy_FrameBase& frame)
{
    Cy_Window* window = frame.GetAuxWindow();
    return window && window->IsInstanceOf(Cy_WaitWnd::_TypeCode()) ? static_cast<Cy_WaitWnd*>(window) : nullptr;
}

inline int32_t WaitStateOf(const Cy_FrameBase& frame)
{
    Cy_WaitWnd* wait = WaitWindowOf(frame);
    const auto* state = wait ? static_cast<const int32_t*>(wait->GetExtensionSlots()[2]) : nullptr;
    return state ? *state : 0;
}

inline void SetWaitState(const Cy_FrameBase& frame, int32_t state)
{
    Cy_WaitWnd* wait = WaitWindowOf(frame);
    if (auto* slot = wait ? static_cast<int32_t*>(wait->GetExtensionSlots()[2]) : nullptr)
        *slot = state;
}

inline void CreateWaitWindow(Cy_FrameBase& frame, int showOnCreate)
{
    Cy_ObjectPtrT<Cy_WaitWnd> wait(new Cy_WaitWnd());
    if (!wait)
        return;
    if (!showOnCreate)
        wait->SetShowOnCreate(0);
    wait->SetImage(frame.GetWaitingImage());
    frame.SetAuxWindow(wait.Get());
    SetWaitState(frame, 0);
    (void)wait->OnCreate(&frame, nullptr, nullptr, 0);
    (void)wait->OnCreated();
}

inline void BeginWait(Cy_FrameBase& frame)
{
    if (frame.GetWaitCursorCount() == 0) {
        if (Cy_SystemUtil::IsMobileDevice()) {
            if (Cy_Window* window = frame.GetFormWindow())
                (void)window->SetEnable(0);
        } else {
            if (Cy_WaitWnd* wait = WaitWindowOf(frame))
                (void)wait->SetVisible(1);
            else
                CreateWaitWindow(frame, 1);
            SetWaitState(frame, 1);
        }
    }
    frame.SetWaitCursorCount(frame.GetWaitCursorCount() + 1);
}

inline void EndWait(Cy_FrameBase& frame)
{
    const int mobile = Cy_SystemUtil::IsMobileDevice();
    Cy_WaitWnd* wait = WaitWindowOf(frame);
    if (!mobile && !wait)
        return;
    if (frame.GetWaitCursorCount() > 0)
        frame.SetWaitCursorCount(frame.GetWaitCursorCount() - 1);
    const int32_t before = WaitStateOf(frame);
    if (frame.GetWaitCursorCount() == 0) {
        if (mobile) {
            if (Cy_Window* window = frame.GetFormWindow())
                (void)window->SetEnable(1);
        } else {
            // While the window is being hidden the state says it never
            // showed, so the hide is not taken for the end of a shown wait.
            if (before == 1 && !wait->IsVisible())
                SetWaitState(frame, 3);
            (void)wait->SetVisible(0);
        }
    }
    if (wait && before != 3)
        SetWaitState(frame, 2);
}

}  // namespace cy_frame_wait

// What the frame's bars and cover share: the engine window a bar gets when
// it is shown on its own (a plain child window of the size of its client
// area, the bar's canvas attached and shown), the non-client drawing once
// created, and the hit test of a bar with its own window.
#pragma once

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

#include <cstdint>

namespace cy_bar_window {

// The style of the window a bar or cover makes for itself.
constexpr uint32_t kBarWindowStyle = 0x80001000;

// A window of the form's client size at (0, 0), owned by parent, with the
// form's canvas attached, shown; null when none could be made. The form
// keeps it as its window.
inline Cy_Window* Create(Cy_FormBase& form, Cy_Window* parent)
{
    Cy_Rect client;
    (void)form.GetClientRect(client, CY_COORD_CLIENT);
    Cy_Window* window =
        form.Cy_FormBase::CreateFormWindow(kBarWindowStyle, 0, 0, client.Width(), client.Height(), parent);
    if (window)
        (void)window->ShowWindow(SW_SHOW);
    return window;
}

// Detaches the canvas from the form's window and destroys the window; the
// caller then lets the form drop it.
inline void Destroy(Cy_FormBase& form)
{
    if (Cy_Window* window = form.GetFormWindow()) {
        (void)window->DetachCanvas();
        window->Destroy();
    }
}

// The hit test of a form shown in a window of its own: over its own canvas
// the point is transparent (-1), over a child it is client area (1); 1.
// 0 without a message or a window.
inline int HitTestOwnWindow(Cy_FormBase& form, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    Cy_Window* window = form.GetFormWindow();
    if (!record || !window)
        return 0;
    Cy_Point point(GET_X_LPARAM(record->lParam), GET_Y_LPARAM(record->lParam));
    (void)window->ScreenToClient(point);
    const Cy_Canvas* hit = window->GetHitTestCanvases(point);
    record->result = hit == form.GetComponentCanvas() ? -1 : 1;
    return 1;
}

}  // namespace cy_bar_window

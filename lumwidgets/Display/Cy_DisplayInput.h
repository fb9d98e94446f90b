// What the pointer-driven display components read of their input alike:
// whether a message's point lies over the component, whether the component
// holds the mouse capture, and the click a hot key stands for.
#pragma once

#include "lumwidgets/Button/Cy_ButtonEvents.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

namespace cy_display_input {

// The virtual key of the left button, for CheckKeyStatus.
constexpr int kVirtualLeftButton = 1;
// The code of a click that no pointer message carried.
constexpr uint32_t kCodeSyntheticClick = 1043;

// 1 when the record is a pointer message whose point lies in the
// component's region.
inline int PointInside(Cy_Component& component, const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = cy_button_events::MouseOf(record);
    return mouse && component.CheckRegion(Cy_Point(mouse->x, mouse->y), 0) ? 1 : 0;
}

inline int HoldsCapture(const Cy_Component& component)
{
    Cy_Window* window = component.GetWindow();
    return component.canvas && window && window->GetCapture() == component.canvas.Get() ? 1 : 0;
}

// Fires onclick as a hot key does: a pointer record with the synthetic
// click code at (-1, -1) on the component's own canvas, no buttons, no
// keys. The firing's result, 0 when it does not fire.
inline int32_t FireHotKeyClick(Cy_Component& component, Cy_WinMsgEventInfo* info)
{
    if (!cy_button_events::CanFire(component, component.onclick))
        return 0;
    CY_WINMSG_MOUSE_ARG record;
    const CY_WINDOW_MESSAGE_ARGUMENT* given = cy_button_events::RecordOf(info);
    record.size = sizeof(CY_WINMSG_MOUSE_ARG);
    record.code = kCodeSyntheticClick;
    record.target = component.GetComponentCanvas();
    record.window = given ? given->window : nullptr;
    record.x = record.y = -1;
    record.buttons = record.keys = 0;
    return cy_button_events::Fire<Cy_ClickEventInfo>(component, component.onclick, &record);
}

}  // namespace cy_display_input

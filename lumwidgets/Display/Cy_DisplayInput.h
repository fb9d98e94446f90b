// What the pointer-driven display components read of their input alike:
// whether a message's point lies over the component, whether the component
// holds the mouse capture, the click a hot key stands for, and the press
// and hover handlers of the components that keep Cy_PushHoverStates (the
// shape and the graphic path), which differ only in two rules:
//
//   - Rules::kOwnCanvas: only messages for the component's own canvas
//     move the states (else any message does, and a release needs the
//     capture the press took);
//   - Rules::kDisabledLook: a disabled component takes the disabled look
//     on a release and when the pointer leaves (else it keeps its look).
//
//   1. A press captures the mouse (71).
//   2. Released where pressed (71 to 70): mouseover look when the point is
//      inside, else the plain one; after leaving (72 to 70) the plain look
//      and the hover state back to outside. Either fires onclick when the
//      release point lies inside.
//   3. Neither looks pushed: a fresh press changes no look.
//   4. With events off nothing fires, but states and looks still change.
#pragma once

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Display/Cy_PushHoverStates.h"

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
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(record);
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
    if (!cy_widget_events::CanFire(component, component.onclick))
        return 0;
    CY_WINMSG_MOUSE_ARG record;
    const CY_WINDOW_MESSAGE_ARGUMENT* given = cy_widget_events::RecordOf(info);
    record.size = sizeof(CY_WINMSG_MOUSE_ARG);
    record.code = kCodeSyntheticClick;
    record.target = component.GetComponentCanvas();
    record.window = given ? given->window : nullptr;
    record.x = record.y = -1;
    record.buttons = record.keys = 0;
    return cy_widget_events::Fire<Cy_ClickEventInfo>(component, component.onclick, &record);
}

enum Rules : unsigned {
    kOwnCanvas = 1,
    kDisabledLook = 2,
};

enum : int {
    kPseudoEnabled = 1,
    kPseudoDisabled = 2,
    kPseudoMouseOver = 17,
};

inline bool ForOwnCanvas(const Cy_Component& component, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    return record && component.canvas && record->target == component.canvas.Get();
}

template <class C>
int Press(C& component, Cy_Canvas* target, Cy_WinMsgEventInfo* info, unsigned rules)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<C> keep(&component);
    const int result = component.Cy_Component::OnLButtonDown(target, info);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(cy_widget_events::RecordOf(info));
    if ((rules & kOwnCanvas) && !ForOwnCanvas(component, info))
        return result;
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON) && component.CheckKeyStatus(kVirtualLeftButton, 0)) {
        if (!HoldsCapture(component))
            (void)component.SetCapture();
        component.SetPush(Cy_PushHoverStates::kPressed);
        component.OnPushStateChange(info);
    }
    return result;
}

template <class C>
int Release(C& component, Cy_Canvas* target, Cy_WinMsgEventInfo* info, unsigned rules)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<C> keep(&component);
    const int held = HoldsCapture(component);
    const int result = component.Cy_Component::OnLButtonUp(target, info);
    if ((rules & kOwnCanvas) ? ForOwnCanvas(component, info) : held != 0) {
        if (HoldsCapture(component))
            (void)component.ReleaseCapture();
        component.SetPush(Cy_PushHoverStates::kReleased);
        component.OnPushStateChange(info);
    }
    return result;
}

template <class C>
int Hover(C& component, Cy_Canvas* target, Cy_WinMsgEventInfo* info, bool enter, unsigned rules)
{
    const Cy_ObjectPtrT<C> keep(&component);
    const int result = enter ? component.Cy_Component::OnMouseEnter(target, info)
                             : component.Cy_Component::OnMouseLeave(target, info);
    if ((rules & kOwnCanvas) && !ForOwnCanvas(component, info))
        return result;
    component.SetHover(enter ? Cy_PushHoverStates::kHoverInside : Cy_PushHoverStates::kHoverOutside);
    component.OnMouseOverStateChange(info);
    return result;
}

template <class C>
int PlainLook(const C& component, unsigned rules)
{
    return (rules & kDisabledLook) && component.IsDisabled() ? kPseudoDisabled : kPseudoEnabled;
}

template <class C>
int32_t PushChanged(C& component, void* info, unsigned rules)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    if (!cy_widget_events::MouseOf(record)) {
        component.Redraw(4);
        return 0;
    }
    const Cy_ObjectPtrT<C> keep(&component);
    if (const int ended = component.EndedPress()) {
        const int inside = PointInside(component, record);
        if (ended == Cy_PushHoverStates::kPressedOutside) {
            component.SetHover(Cy_PushHoverStates::kHoverOutside);
            component.OnMouseOverStateChange(nullptr);
        }
        const int plain = PlainLook(component, rules);
        const bool over = ended == Cy_PushHoverStates::kPressed && inside && plain == kPseudoEnabled;
        component.ApplyPseudoClass(over ? kPseudoMouseOver : plain);
        if (inside)
            (void)cy_widget_events::Fire<Cy_ClickEventInfo>(component, component.onclick, record);
    }
    component.Redraw(4);
    return 0;
}

template <class C>
int32_t HoverChanged(C& component, void* info, unsigned rules)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    if (!cy_widget_events::MouseOf(record)) {
        component.Redraw(1);
        return 0;
    }
    if (component.hoverStatus == Cy_PushHoverStates::kHoverInside) {
        const int inside = PointInside(component, record);
        if (component.FollowPointer(inside))
            component.OnPushStateChange(nullptr);
        if (component.FreshEntry() && !component.IsDisabled())
            component.ApplyPseudoClass(!component.IsFocused() || inside ||
                                               component.pushStatus == Cy_PushHoverStates::kReleased
                                           ? kPseudoMouseOver
                                           : kPseudoEnabled);
    } else if ((rules & kDisabledLook) || !component.IsDisabled()) {
        component.ApplyPseudoClass(PlainLook(component, rules));
    }
    return 0;
}

}  // namespace cy_display_input

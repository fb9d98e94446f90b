// The shape's input: the left button and the pointer's coming and going
// drive its push and hover states (Cy_PushHoverStates.h); a hot key
// clicks it. It takes no keys of its own.
//
//   1. A press captures the mouse (71); the release ends the press only
//      when the shape still holds the capture.
//   2. Released where pressed (71 to 70): mouseover look when the point is
//      inside, else the plain one; after leaving (72 to 70) the plain look
//      and the hover state back to outside. Either fires onclick when the
//      release point lies inside.
//   3. A shape never looks pushed: a fresh press changes no look.
//   4. With events off nothing fires, but states and looks still change.
#include "lumwidgets/Display/Cy_Shape.h"

#include "lumwidgets/Display/Cy_DisplayInput.h"

namespace {

using namespace cy_button_events;
using namespace cy_display_input;

enum : int {
    kPseudoEnabled = 1,
    kPseudoMouseOver = 17,
};

}  // namespace

int Cy_Shape::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Shape> keep(this);
    const int result = Cy_Component::OnLButtonDown(target, info);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON) && CheckKeyStatus(kVirtualLeftButton, 0)) {
        if (!HoldsCapture(*this))
            (void)SetCapture();
        SetPush(kPressed);
        OnPushStateChange(info);
    }
    return result;
}

int Cy_Shape::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Shape> keep(this);
    const int held = HoldsCapture(*this);
    const int result = Cy_Component::OnLButtonUp(target, info);
    if (held) {
        if (HoldsCapture(*this))
            (void)ReleaseCapture();
        SetPush(kReleased);
        OnPushStateChange(info);
    }
    return result;
}

int32_t Cy_Shape::OnPushStateChange(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!MouseOf(record)) {
        Redraw(4);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_Shape> keep(this);
    if (const int ended = EndedPress()) {
        const int inside = PointInside(*this, record);
        if (ended == kPressed) {
            ApplyPseudoClass(inside ? kPseudoMouseOver : kPseudoEnabled);
        } else {
            SetHover(kHoverOutside);
            OnMouseOverStateChange(nullptr);
            ApplyPseudoClass(kPseudoEnabled);
        }
        if (inside)
            (void)Fire<Cy_ClickEventInfo>(*this, onclick, record);
    }
    Redraw(4);
    return 0;
}

int Cy_Shape::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Shape> keep(this);
    const int result = Cy_Component::OnMouseEnter(target, info);
    SetHover(kHoverInside);
    OnMouseOverStateChange(info);
    return result;
}

int Cy_Shape::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Shape> keep(this);
    const int result = Cy_Component::OnMouseLeave(target, info);
    SetHover(kHoverOutside);
    OnMouseOverStateChange(info);
    return result;
}

int32_t Cy_Shape::OnMouseOverStateChange(void* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!MouseOf(record)) {
        Redraw(1);
        return 0;
    }
    if (hoverStatus == kHoverInside) {
        const int inside = PointInside(*this, record);
        if (FollowPointer(inside))
            OnPushStateChange(nullptr);
        if (FreshEntry() && !IsDisabled())
            ApplyPseudoClass(!IsFocused() || inside || pushStatus == kReleased ? kPseudoMouseOver : kPseudoEnabled);
    } else if (!IsDisabled()) {
        ApplyPseudoClass(kPseudoEnabled);
    }
    return 0;
}

int Cy_Shape::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Shape> keep(this);
    (void)FireHotKeyClick(*this, info);
    return 1;
}

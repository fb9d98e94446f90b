// The check box's input: presses and releases of the left button, the
// pointer entering and leaving, Space, hot keys and the focus. Each handler
// updates its state pair and runs the pair's change hook, which picks the
// pseudo state and decides whether the change toggles:
//
//   1. A release of a press (101 or 72 back to 100) whose point lies over
//      the box toggles it and fires onclick; a release from 101 also tells
//      accessibility clients of the state change.
//   2. Space released toggles without onclick; Enter does nothing.
//   3. A read-only box does not toggle, but presses, hover and onclick
//      still happen.
//   4. A change hook given no message only asks for a repaint.
#include "lumwidgets/Button/Cy_CheckBox.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

namespace {

using namespace cy_widget_events;

constexpr uint32_t kEventStateChange = 0x800A;
constexpr uint32_t kEventFocus = 0x8005;
constexpr int kKeySpace = 0x20;

enum : int {
    kPseudoNormalOrReadonly = 1,
};

}  // namespace

// --- the push state ----------------------------------------------------------------------------

int Cy_CheckBox::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_CheckBox> keep(this);
    // The base fires onlbuttondown and takes the focus and the capture.
    const int result = Cy_Component::OnLButtonDown(target, info);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON) && HoldsCapture()) {
        Change(pushStatus, previousPushStatus, kPressed);
        onchange_push(info);
    }
    return result;
}

int Cy_CheckBox::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_CheckBox> keep(this);
    const int held = HoldsCapture();
    // The base fires onlbuttonup and lets the capture go.
    const int result = Cy_Component::OnLButtonUp(target, info);
    if (held) {
        Change(pushStatus, previousPushStatus, kReleased);
        onchange_push(info);
    }
    return result;
}

int32_t Cy_CheckBox::onchange_push(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(4);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_CheckBox> keep(this);
    if (previousPushStatus == kReleased && pushStatus == kPressed) {
        ApplyPseudoClass(kPseudoPushed);
    } else if (previousPushStatus == kPressed && pushStatus == kReleased) {
        const int inside = PointInside(record);
        ApplyPseudoClass(inside ? kPseudoMouseOver : kPseudoFocused);
        if (inside) {
            (void)ChangeValue();
            (void)FireClick(record);
            NotifyEvent(kEventStateChange, 0, 1);
        }
    } else if (previousPushStatus == kPressedOutside && pushStatus == kReleased) {
        ApplyPseudoClass(kPseudoFocused);
        if (PointInside(record)) {
            (void)ChangeValue();
            (void)FireClick(record);
        }
    } else if (previousPushStatus == kPressedOutside && pushStatus == kPressed) {
        ApplyPseudoClass(kPseudoPushed);
    }
    Redraw(4);
    return 0;
}

// --- hover ------------------------------------------------------------------------------------

int32_t Cy_CheckBox::onchange_mouseover(void* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(1);
        return 0;
    }
    if (hoverStatus == kHoverInside) {
        const int inside = PointInside(record);
        FollowPressAcross(inside, 0);
        if (previousHoverStatus == kHoverOutside && !IsDisabled()) {
            if (IsFocused() && !inside)
                ApplyPseudoClass(pushStatus == kReleased ? kPseudoMouseOver : kPseudoFocused);
            else
                ApplyPseudoClass(kPseudoMouseOver);
        }
    } else if (!IsDisabled()) {
        // 1 is the normal look, or the read-only one while read-only.
        ApplyPseudoClass(IsFocused() ? kPseudoFocused : kPseudoNormalOrReadonly);
    }
    return 0;
}

// --- keys -------------------------------------------------------------------------------------

int Cy_CheckBox::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_CheckBox> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_KeyEventInfo>(*this, onkeyup, record);
    if (VirtualKeyOf(record) == kKeySpace) {
        (void)ChangeValue();
        Redraw(4);
    }
    return result;
}

int Cy_CheckBox::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_CheckBox> keep(this);
    (void)ChangeValue();
    (void)FireClickWithoutPointer(info);
    Redraw(4);
    return 1;
}

// --- focus ------------------------------------------------------------------------------------

void Cy_CheckBox::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    Cy_Component::OnSetFocus(target, info);
    NotifyEvent(kEventStateChange, 0, 1);
}

int32_t Cy_CheckBox::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        ApplyPseudoClass(kPseudoFocused);
        NotifyEvent(kEventFocus, 0, 1);
    } else {
        // A press in progress ends without a toggle.
        Change(pushStatus, previousPushStatus, kReleased);
        onchange_push(nullptr);
        ApplyPseudoClass(IsDisabled() ? kPseudoDisabled : 0);
    }
    Redraw(4);
    return 0;
}

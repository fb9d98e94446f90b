// The progress bar's input: presses and releases of the left button, the
// pointer entering and leaving, double-clicks, hot keys and the focus. The
// bar has no keyboard behaviour of its own; right-button and drag messages
// go to the component's handlers, which fire their events alike.
//
//   1. A release of a press (71 or 72 back to 70) whose point lies over the
//      bar fires onclick; the look becomes mouseover (from 71, inside) or
//      focused.
//   2. The pointer leaving during a press turns 71 into 72, coming back
//      turns it into 71 again with the pushed look.
//   3. A change hook given no message only asks for a repaint.
//   4. With events off nothing fires, but states and looks still change.
#include "lumwidgets/Display/Cy_ProgressBar.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"

namespace {

using namespace cy_widget_events;

constexpr uint32_t kEventFocus = 0x8005;

enum : int {
    kPseudoNone = 0,
    kPseudoEnabled = 1,
    kPseudoFocused = 12,
    kPseudoPushed = 15,
    kPseudoMouseOver = 17,
};

}  // namespace

int Cy_ProgressBar::PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse && CheckRegion(Cy_Point(mouse->x, mouse->y), 0) ? 1 : 0;
}

// --- the push state ----------------------------------------------------------------------------

int Cy_ProgressBar::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ProgressBar> keep(this);
    const int result = Cy_Component::OnLButtonDown(target, info);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON)) {
        SetPush(kPressed);
        OnPushStateChange(info);
    }
    return result;
}

int Cy_ProgressBar::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ProgressBar> keep(this);
    const int result = Cy_Component::OnLButtonUp(target, info);
    SetPush(kReleased);
    OnPushStateChange(info);
    return result;
}

int32_t Cy_ProgressBar::OnPushStateChange(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!MouseOf(record)) {
        Redraw(4);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_ProgressBar> keep(this);
    if (const int ended = EndedPress()) {
        const int inside = PointInside(record);
        ApplyPseudoClass(inside && ended == kPressed ? kPseudoMouseOver : kPseudoFocused);
        if (inside)
            (void)Fire<Cy_ClickEventInfo>(*this, onclick, record);
    }
    Redraw(4);
    return 0;
}

// --- hover ------------------------------------------------------------------------------------

int Cy_ProgressBar::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ProgressBar> keep(this);
    const int result = Cy_Component::OnMouseEnter(target, info);
    SetHover(kHoverInside);
    OnMouseOverStateChange(info);
    return result;
}

int Cy_ProgressBar::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ProgressBar> keep(this);
    const int result = Cy_Component::OnMouseLeave(target, info);
    SetHover(kHoverOutside);
    OnMouseOverStateChange(info);
    return result;
}

int32_t Cy_ProgressBar::OnMouseOverStateChange(void* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!MouseOf(record)) {
        Redraw(1);
        return 0;
    }
    if (hoverStatus == kHoverInside) {
        const int inside = PointInside(record);
        if (const int followed = FollowPointer(inside)) {
            OnPushStateChange(nullptr);
            if (followed == kPressed)
                ApplyPseudoClass(kPseudoPushed);
        }
        if (FreshEntry() && !IsDisabled()) {
            if (IsFocused())
                ApplyPseudoClass(inside || pushStatus == kReleased ? kPseudoMouseOver : kPseudoFocused);
            else
                ApplyPseudoClass(kPseudoMouseOver);
        }
    } else if (!IsDisabled()) {
        ApplyPseudoClass(IsFocused() ? kPseudoFocused : kPseudoEnabled);
    }
    return 0;
}

int32_t Cy_ProgressBar::OnAuxStateChange(void*)
{
    return 0;
}

// --- clicks, hot keys and the focus -------------------------------------------------------------

int Cy_ProgressBar::OnLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ProgressBar> keep(this);
    const int result = Cy_Component::OnLButtonDblClk(target, info);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON)) {
        (void)SetFocus();
        (void)SetCapture();
    }
    return result;
}

int Cy_ProgressBar::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    return 1;
}

int32_t Cy_ProgressBar::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        ApplyPseudoClass(kPseudoFocused);
        NotifyEvent(kEventFocus, 0, 1);
    } else if (focusStatus == CY_STATUS_UNFOCUSED) {
        ApplyPseudoClass(kPseudoNone);
    }
    Redraw(4);
    return 0;
}

// The radio group's input: presses and releases of the left button, the
// pointer entering, moving and leaving, the arrow keys, hot keys and the
// focus. A user's selection runs in this order:
//
//   1. onlbuttondown at the press, which takes the focus and the capture
//      and notes the item under the pointer;
//   2. at the release onlbuttonup, then onitemclick over any item (also
//      the selected one);
//   3. when the release lands on the item the press began on and it is not
//      the selected one: canitemchange (a handler answering false stops
//      it), ChangeIndex (the bound column may refuse), and onitemchanged
//      only when `index` now is that item.
//
// The arrows choose the next or previous item, wrapping at both ends, and
// go through step 3 the same way. A read-only radio ignores the left
// button and the arrows and fires no onkeyup, but its onkeydown,
// onmousedown and onmouseup still fire.
#include "lumwidgets/Button/Cy_Radio.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Button/Cy_RadioMouseEventInfo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

namespace {

using namespace cy_widget_events;

constexpr uint32_t kEventFocus = 0x8005;
// The canvas of a control inside another carries this flag.
constexpr uint32_t kInnerControlCanvas = 0x2000;

enum : int {
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
};

enum : int {
    kPseudoNone = 0,
    kPseudoNormal = 1,
};

}  // namespace

int Cy_Radio::ItemAt(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse ? Pos2Index(Window2Component(Cy_Point(mouse->x, mouse->y))) : -1;
}

Cy_ObjectPtrT<Cy_ItemChangeEventInfo> Cy_Radio::MakeItemChange(int preindex, int postindex)
{
    Cy_ObjectPtrT<Cy_ItemChangeEventInfo> info(new Cy_ItemChangeEventInfo);
    if (!info)
        return info;
    info->SetIndexes(preindex, postindex);
    info->SetTexts(GetItemText(preindex), GetItemText(postindex));
    info->SetValues(GetItemValue(preindex), GetItemValue(postindex));
    return info;
}

void Cy_Radio::SelectByUser(int row)
{
    const Cy_ObjectPtrT<Cy_Radio> keep(this);
    const int before = m_index;
    Cy_ObjectPtrT<Cy_ItemChangeEventInfo> change;
    if (CanFire(*this, canitemchange)) {
        change = MakeItemChange(before, row);
        const Cy_ObjectPtrT<Cy_EventObject> hold(canitemchange);
        if (!change || hold->FireEvent(this, change.Get(), 1) == 0)
            return;
    }
    ChangeIndex(row);
    // onitemchanged tells of a selection that took effect: a column that
    // refused the value left `index` where it was.
    if (m_index != row || !CanFire(*this, onitemchanged))
        return;
    if (!change)
        change = MakeItemChange(before, row);
    const Cy_ObjectPtrT<Cy_EventObject> hold(onitemchanged);
    if (change)
        (void)hold->FireEvent(this, change.Get(), 0);
}

// --- the press state ------------------------------------------------------------------------

int Cy_Radio::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (IsReadonlyFlag() || !info)
        return 0;
    const Cy_ObjectPtrT<Cy_Radio> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_RadioMouseEventInfo>(*this, onlbuttondown, record);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (!mouse || !(mouse->buttons & CY_MOUSE_LBUTTON))
        return result;
    if (Cy_SystemUtil::IsMobileDevice()) {
        if (IsEnabled() && CheckKeyStatus(1, 0))
            (void)SetCapture();
    } else if (SetFocusCapture(1, 1) == 0) {
        return result;
    }
    Change(pushStatus, previousPushStatus, kPressed);
    onchange_push(info);
    Change(touchScrollStatus, previousTouchScrollStatus, CY_STATUS_TOUCHSCROLL_NONE);
    onchange_dragscroll(info);
    return result;
}

int Cy_Radio::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (IsReadonlyFlag() || !info)
        return 0;
    const Cy_ObjectPtrT<Cy_Radio> keep(this);
    const int result = Fire<Cy_RadioMouseEventInfo>(*this, onlbuttonup, RecordOf(info));
    if (!HoldsCapture())
        return result;
    (void)ReleaseCapture();
    const int16_t wasPressed = pushStatus;
    Change(pushStatus, previousPushStatus, kReleased);
    onchange_push(info);
    if (Cy_SystemUtil::IsMobileDevice() && wasPressed == kPressed &&
        touchScrollStatus == CY_STATUS_TOUCHSCROLL_NONE)
        (void)SetFocusCapture(0, 1);
    return 1;
}

int32_t Cy_Radio::onchange_push(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(4);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_Radio> keep(this);
    if (previousPushStatus == kReleased && pushStatus == kPressed)
        ApplyPseudoClass(kPseudoPushed);
    else if (previousPushStatus == kPressed && pushStatus == kReleased)
        ApplyPseudoClass(PointInside(record) ? kPseudoMouseOver : kPseudoFocused);
    else if (previousPushStatus == kPressedOutside && pushStatus == kReleased)
        ApplyPseudoClass(kPseudoFocused);
    else if (previousPushStatus == kPressedOutside)
        ApplyPseudoClass(kPseudoPushed);

    if (pushStatus == kPressed) {
        const int item = ItemAt(record);
        if (item >= 0)
            pressedItem = item;
        Redraw(1);
        return 0;
    }
    if (pushStatus != kReleased)
        return 0;
    const int released = ItemAt(record);
    const int selected = m_index;
    if (released != -1 && CanFire(*this, onitemclick)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(onitemclick);
        const Cy_ObjectPtrT<Cy_RadioMouseEventInfo> click(new Cy_RadioMouseEventInfo(record));
        if (click) {
            click->SetItem(released, GetItemText(released), GetItemValue(released));
            const Cy_KeptAfterFiring<Cy_RadioMouseEventInfo> kept(click.Get());
            (void)hold->FireEvent(this, click.Get(), 0);
        }
    }
    const bool select = released >= 0 && released != selected && released == pressedItem;
    pressedItem = hoverItem = -1;
    if (select)
        SelectByUser(released);
    Redraw(1);
    return 0;
}

// --- the pointer's own events ----------------------------------------------------------------

namespace {

// onmousedown / onmouseup with an info that works out the item itself.
int32_t FireItemPointer(Cy_Radio& radio, const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Canvas* target,
                        Cy_WinMsgEventInfo* info)
{
    if (!info || !radio.GetComponentCanvas() || !target || (target->GetStatus() & kInnerControlCanvas) ||
        !CanFire(radio, event))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_RadioMouseEventInfo> pointer(new Cy_RadioMouseEventInfo(RecordOf(info), &radio));
    if (!pointer)
        return 0;
    const Cy_KeptAfterFiring<Cy_RadioMouseEventInfo> kept(pointer.Get());
    return hold->FireEvent(&radio, pointer.Get(), 0);
}

}  // namespace

int Cy_Radio::OnMouseDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return FireItemPointer(*this, onmousedown, target, info);
}

int Cy_Radio::OnMouseUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return FireItemPointer(*this, onmouseup, target, info);
}

// --- hover ------------------------------------------------------------------------------------

int32_t Cy_Radio::onchange_mouseover(void* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(1);
        return 0;
    }
    if (hoverStatus == kHoverInside) {
        const int inside = PointInside(record);
        FollowPressAcross(inside, 1);
        if (previousHoverStatus == kHoverOutside && !IsDisabled()) {
            if (!IsFocused() || inside)
                ApplyPseudoClass(kPseudoMouseOver);
            else
                ApplyPseudoClass(pushStatus == kReleased ? kPseudoMouseOver : kPseudoFocused);
        }
    } else if (!IsDisabled()) {
        ApplyPseudoClass(IsFocused() ? kPseudoFocused : kPseudoNormal);
    }
    hoverItem = ItemAt(record);
    Redraw(1);
    return 0;
}

int Cy_Radio::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Radio> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_RadioMouseEventInfo>(*this, onmousemove, record);
    const int item = ItemAt(record);
    if (item != hoverItem && item != m_index) {
        hoverItem = item;
        Redraw(1);
    }
    return result;
}

// --- keys -------------------------------------------------------------------------------------

int Cy_Radio::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Radio> keep(this);
    const int result = Cy_Component::OnKeyDown(target, info);
    if (!IsReadonlyFlag())
        CheckKeyCode(VirtualKeyOf(RecordOf(info)));
    return result;
}

void Cy_Radio::CheckKeyCode(int key)
{
    const int count = GetItemCount();
    if (count > 0) {
        const int current = m_index;
        int next = -1;
        if (key == kKeyLeft || key == kKeyUp)
            next = current <= 0 ? count - 1 : current - 1;
        else if (key == kKeyRight || key == kKeyDown)
            next = current < count - 1 ? current + 1 : 0;
        if (next >= 0 && next != current)
            SelectByUser(next);
    }
    Redraw(1);
}

int Cy_Radio::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || IsReadonlyFlag() || !enableEvent)
        return 0;
    return Fire<Cy_KeyEventInfo>(*this, onkeyup, RecordOf(info));
}

int Cy_Radio::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    return 1;
}

// --- focus ------------------------------------------------------------------------------------

int32_t Cy_Radio::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        ApplyPseudoClass(kPseudoFocused);
        NotifyEvent(kEventFocus, m_index + 1, 1);
    } else if (focusStatus == CY_STATUS_UNFOCUSED) {
        // A press in progress ends without selecting.
        Change(pushStatus, previousPushStatus, kReleased);
        onchange_push(nullptr);
        pressedItem = -1;
        ApplyPseudoClass(kPseudoNone);
    }
    Redraw(4);
    return 0;
}

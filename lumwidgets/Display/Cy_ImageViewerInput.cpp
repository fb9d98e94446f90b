// The image viewer's input: the left button's press and release with the
// push state, the pointer entering, moving and leaving, the right button,
// keys, hot keys and the focus.
//
//   1. A release of a press (71 or 72 back to 70) over the viewer fires
//      onclick after onlbuttonup; the look becomes mouseover (inside) or
//      focused.
//   2. The pointer leaving during a press turns 71 into 72, coming back
//      turns it into 71 again.
//   3. A change hook given no message only asks for a repaint.
//   4. With events off nothing fires, but states and looks still change.
#include "lumwidgets/Display/Cy_ImageViewer.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

namespace {

using namespace cy_widget_events;

// Sent through NotifyEvent when the viewer gains the focus, and not when it loses it.
constexpr uint32_t kEventFocus = 0x8005;
// A press ends any touch scroll the viewer was part of.
constexpr int kDragScrollNone = CY_STATUS_TOUCHSCROLL_NONE;

// The codes handed to ApplyPseudoClass to choose the look. Losing the focus uses kPseudoNone,
// while the pointer leaving an unfocused viewer uses kPseudoEnabled.
enum : int {
    kPseudoNone = 0,
    kPseudoEnabled = 1,
    kPseudoDisabled = 2,
    kPseudoFocused = 12,
    kPseudoMouseOver = 17,
};

}  // namespace

int Cy_ImageViewer::PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    // A record without mouse data counts as outside, so callers need no separate test for it.
    return mouse && CheckRegion(Cy_Point(mouse->x, mouse->y), 0) ? 1 : 0;
}

// --- the push state ----------------------------------------------------------------------------

int Cy_ImageViewer::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // A script handler run by Fire may drop the last other reference to the viewer; this one keeps
    // it alive until the method returns.
    const Cy_ObjectPtrT<Cy_ImageViewer> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, record);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    // onlbuttondown has fired by now whatever the target was. Only a left press on the viewer's
    // own canvas goes on to change the push state.
    if (!mouse || !IsOwnCanvas(mouse->target) || !(mouse->buttons & CY_MOUSE_LBUTTON))
        return result;
    // On a mobile device a press only captures the pointer, and the focus waits for the release,
    // since the touch may turn into a scroll. Elsewhere focus and capture are taken together, and
    // if that fails the press is not recorded.
    if (Cy_SystemUtil::IsMobileDevice()) {
        if (!IsDisabled() && CheckKeyStatus(1, 0))
            (void)SetCapture();
    } else if (!SetFocusCapture(1, 1)) {
        return result;
    }
    SetPush(kPressed);
    OnPushStateChange(info);
    Change(touchScrollStatus, previousTouchScrollStatus, kDragScrollNone);
    (void)onchange_dragscroll(nullptr);
    return result;
}

int Cy_ImageViewer::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ImageViewer> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_MouseEventInfo>(*this, onlbuttonup, record);
    const Cy_Canvas* at = record ? record->target : nullptr;
    if (!IsOwnCanvas(at))
        return result;
    // Capture is given up only when this canvas holds it, so another component's capture is not
    // disturbed.
    if (GetCapture() == canvas.Get())
        (void)ReleaseCapture();
    SetPush(kReleased);
    OnPushStateChange(info);
    // The focus put off at the press is taken now, but only if the state before the release was 71
    // and no touch scroll began. A finger that ended outside, at 72, does not bring the focus.
    if (Cy_SystemUtil::IsMobileDevice() && previousPushStatus == kPressed &&
        touchScrollStatus == kDragScrollNone)
        (void)SetFocusCapture(0, 1);
    return result;
}

int32_t Cy_ImageViewer::OnPushStateChange(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // Calls with nullptr stop here, which is how other methods ask for a repaint without any risk
    // of firing onclick.
    if (!MouseOf(record)) {
        Redraw(4);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_ImageViewer> keep(this);
    // Needs both the new and the previous state, so SetPush must come before this hook. A release
    // with no press before it, 70 to 70, fires nothing.
    if (pushStatus == kReleased && (previousPushStatus == kPressed || previousPushStatus == kPressedOutside)) {
        const int inside = PointInside(record);
        // The look is set before the handler runs. Released inside from 71 it is mouseover with a
        // click; inside from 72 it is focused, still with a click; outside it is focused and there
        // is no click.
        ApplyPseudoClass(inside && previousPushStatus == kPressed ? kPseudoMouseOver : kPseudoFocused);
        if (inside)
            (void)Fire<Cy_ClickEventInfo>(*this, onclick, record);
    }
    Redraw(4);
    return 0;
}

// --- hover ------------------------------------------------------------------------------------

int Cy_ImageViewer::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ImageViewer> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_MouseEventInfo>(*this, onmousemove, record);
    if (record && IsOwnCanvas(record->target)) {
        // A captured pointer also sends moves from outside the rectangle, and they set this state
        // too. The hook therefore tests the position itself.
        SetHover(kHoverInside);
        OnMouseOverStateChange(info);
    }
    return result;
}

int Cy_ImageViewer::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ImageViewer> keep(this);
    const int result = Cy_Component::OnMouseEnter(target, info);
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (record && IsOwnCanvas(record->target)) {
        SetHover(kHoverInside);
        OnMouseOverStateChange(info);
    }
    return result;
}

int Cy_ImageViewer::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ImageViewer> keep(this);
    const int result = Cy_Component::OnMouseLeave(target, info);
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // Both the record's target and the canvas passed in must be the viewer's own before the hover
    // state changes.
    if (record && IsOwnCanvas(record->target) && IsOwnCanvas(target)) {
        SetHover(kHoverOutside);
        OnMouseOverStateChange(info);
    }
    return result;
}

int32_t Cy_ImageViewer::OnMouseOverStateChange(void* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!MouseOf(record)) {
        Redraw(1);
        return 0;
    }
    if (hoverStatus == kHoverInside) {
        const int inside = PointInside(record);
        // Dragging out turns 71 into 72 and dragging back turns 72 into 71. The two tests need
        // opposite values of inside, so at most one of them acts per message.
        if (pushStatus == kPressed && !inside) {
            SetPush(kPressedOutside);
            OnPushStateChange(nullptr);
        }
        if (pushStatus == kPressedOutside && inside) {
            SetPush(kPressed);
            OnPushStateChange(nullptr);
        }
        // The look changes only on the step from outside to inside, not on further moves within
        // the viewer.
        if (previousHoverStatus == kHoverOutside && !IsDisabled()) {
            if (IsFocused())
                ApplyPseudoClass(inside || pushStatus == kReleased ? kPseudoMouseOver : kPseudoFocused);
            else
                ApplyPseudoClass(kPseudoMouseOver);
        }
    } else if (!IsDisabled()) {
        // Once the pointer has left, the look falls back to the focus state; a disabled viewer
        // keeps the look it has.
        ApplyPseudoClass(IsFocused() ? kPseudoFocused : kPseudoEnabled);
    }
    return 0;
}

int32_t Cy_ImageViewer::OnAuxStateChange(void*)
{
    // The third state pair has no behaviour here; the hook is virtual, so a derived class can
    // supply some.
    return 0;
}

// --- the right button, keys, hot keys and the focus --------------------------------------------

int Cy_ImageViewer::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // Only the event is fired: no push state, capture or focus changes for the right button.
    return info ? Fire<Cy_MouseEventInfo>(*this, onrbuttondown, RecordOf(info)) : 0;
}

int Cy_ImageViewer::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? Fire<Cy_MouseEventInfo>(*this, onrbuttonup, RecordOf(info)) : 0;
}

int Cy_ImageViewer::OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? Fire<Cy_KeyEventInfo>(*this, onkeydown, RecordOf(info)) : 0;
}

int Cy_ImageViewer::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? Fire<Cy_KeyEventInfo>(*this, onkeyup, RecordOf(info)) : 0;
}

int Cy_ImageViewer::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    // A hot key moves the focus here and reports 1 without firing onkeydown.
    return 1;
}

int32_t Cy_ImageViewer::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        ApplyPseudoClass(kPseudoFocused);
        Redraw(4);
        NotifyEvent(kEventFocus, 0, 1);
    } else if (focusStatus == CY_STATUS_UNFOCUSED) {
        // Losing the focus ends any press. The hook gets no message, so the state returns to 70
        // with a repaint and without an onclick.
        SetPush(kReleased);
        OnPushStateChange(nullptr);
        ApplyPseudoClass(enableStatus == CY_STATUS_DISABLED ? kPseudoDisabled : kPseudoNone);
    }
    return 0;
}

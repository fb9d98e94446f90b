// The default input handlers of a component and the change hooks of its
// focus, mouse and mobile-press states: what a plain component does with
// a press, a release, the mouse entering, hovering and pushing, the wheel,
// keys, drags, focus and capture changes, enable changes, size and move.
//
// A handler fires its script event only while events are enabled and the
// event object exists and has a handler; the event objects are made when a
// script first reads them, so a component nobody listens to allocates
// nothing here. An answering handler's 0 lets the message bubble: a
// component without handlers passes clicks and keys on to its container's
// component, which is how forms receive those of their children.
//
// Each status change keeps the value before it and then calls the status's
// change hook with the message's event info.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "PlatformLib/Component/EventInfo/Cy_MessageRecord_p.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MoveEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SizeEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"

using lum::inforecord::As;
using lum::inforecord::AsMutable;

namespace {

// Status values of this file beyond the shared ones.
constexpr int16_t kMobileReleased = 100;
// onchange_mobilefocus looks for the step from this value to kMobileReleased, 101 to 100, and
// moves the focus on that step alone.
constexpr int16_t kMobilePressed = 101;
// While touchScrollStatus holds this, OnLButtonUp does not count the release as a tap, so
// scrolling over a component does not give it the focus. The next left press on its canvas resets
// the status.
constexpr int16_t kTouchScrolling = 121;

// The tooltip type that follows the pointer while it hovers.
constexpr int kTooltipHover = 32;
// The accessibility event of a component gaining the focus.
constexpr uint32_t kEventObjectFocus = 0x8005;
// The pseudo states focus changes apply.
constexpr int kPseudoDisabled = 2;

// A missing info gives a null record, so callers have one pointer to test instead of two.
CY_WINDOW_MESSAGE_ARGUMENT* RecordOf(Cy_WinMsgEventInfo* info)
{
    return info ? info->GetMessageArgument() : nullptr;
}

// A null canvas answers false, which is why the handlers that must have a target test for null
// separately.
bool IsSubControlCanvas(const Cy_Canvas* canvas)
{
    return canvas && (canvas->GetStatus() & CY_CANVAS_SUBWINDOW);
}

// The old value has to be saved before it is overwritten. Setting the same value twice makes both
// fields equal, and onchange_mouse relies on that: a first hover after entering leaves entered and
// hover, a second one leaves hover and hover.
void ChangeStatus(int16_t& current, int16_t& previous, int16_t value)
{
    previous = current;
    current = value;
}

// A count of 0 is treated like a missing event object, so the object a script created by merely
// reading the property does not fire.
bool CanFire(const Cy_Component& component, const Cy_ObjectPtrT<Cy_EventObject>& event)
{
    return component.enableEvent != 0 && event && event->GetHandlerCount() > 0;
}

// The handlers may drop the component's own reference to the event
// object; the firing holds one of its own.
int32_t FireWith(Cy_Component& component, const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info)
{
    // The parameter refers to the component's own member, which a handler can clear during the
    // call. From here on only the local reference is used.
    Cy_ObjectPtrT<Cy_EventObject> hold(event);
    return info ? hold->FireEvent(&component, info, 0) : 0;
}

// Fires event with a new info of class Info around the record; 0 when the
// event does not fire.
template <class Info>
int32_t Fire(Cy_Component& component, const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_WinMsgEventInfo* message)
{
    // Tested before the info is built, so a message nobody listens to costs no allocation.
    if (!CanFire(component, event))
        return 0;
    Cy_ObjectPtrT<Info> info(new Info(RecordOf(message)));
    // Chosen at compile time, by whether this info class keeps the message record. The guard is
    // declared after the info, so it is destroyed first: once the handlers have run, but while the
    // info still exists.
    if constexpr (Cy_KeepsMessageRecord<Info>) {
        const Cy_KeptAfterFiring<Info> kept(info.Get());
        return FireWith(component, event, info.Get());
    } else {
        return FireWith(component, event, info.Get());
    }
}

// A null maker gives the plain drag info. A derived class passes a maker to have its own info
// class reach the script through the same drag code.
Cy_DragEventInfo* MakeDragInfo(Cy_Component& component, Cy_Component::DragInfoMaker make,
                               CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return make ? make(component, record) : new Cy_DragEventInfo(record);
}

// Fires a drag event with the info make gives.
int32_t FireDrag(Cy_Component& component, const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_WinMsgEventInfo* message,
                 Cy_Component::DragInfoMaker make)
{
    if (!CanFire(component, event))
        return 0;
    Cy_ObjectPtrT<Cy_DragEventInfo> info(MakeDragInfo(component, make, RecordOf(message)));
    const Cy_KeptAfterFiring<Cy_DragEventInfo> kept(info.Get());
    return FireWith(component, event, info.Get());
}

// As gives null for a record that is not a mouse record, and the default point is used then.
Cy_Point PointOf(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = As<CY_WINMSG_MOUSE_ARG>(record);
    return mouse ? Cy_Point(mouse->x, mouse->y) : Cy_Point();
}

}  // namespace

// --- buttons ------------------------------------------------------------------------------

int Cy_Component::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // The event fires before any state changes, so a handler still sees the state from before the
    // press. It can also let the canvas go, which is why the canvas is tested only afterwards.
    const int result = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, info);
    const CY_WINMSG_MOUSE_ARG* mouse = As<CY_WINMSG_MOUSE_ARG>(RecordOf(info));
    // A press on another canvas, or without the left button among its flags, has fired the event
    // but moves no focus and changes no status.
    if (!canvas || target != canvas.Get() || !mouse || !(mouse->buttons & CY_MOUSE_LBUTTON))
        return result;
    // On a touch device the press only marks the component as pressed; the focus waits for the
    // release. The pointer is captured only if the canvas is not disabled and the button is still
    // down, so a press that is already over leaves no capture behind.
    if (Cy_SystemUtil::IsMobileDevice()) {
        ChangeStatus(mobileFocusStatus, previousMobileFocusStatus, kMobilePressed);
        onchange_mobilefocus(info);
        // The mobile-focus hook may have let the canvas go.
        if (canvas && !(canvas->GetStatus() & CY_CANVAS_DISABLED) && CheckKeyStatus(VK_LBUTTON, 0))
            canvas->SetCapture();
    } else if (SetFocusCapture(1, 1) == 0) {
        // The focus went to another component: the press is not this one's.
        return result;
    }
    // A new press ends the scrolling of the gesture before it. If the old value stayed, the next
    // release would be taken for the end of a scroll and the focus would not follow.
    ChangeStatus(touchScrollStatus, previousTouchScrollStatus, CY_STATUS_TOUCHSCROLL_NONE);
    onchange_dragscroll(info);
    return result;
}

int Cy_Component::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const int result = Fire<Cy_MouseEventInfo>(*this, onlbuttonup, info);
    if (!canvas || target != canvas.Get())
        return result;
    // Capture is released only when this canvas holds it, since it may by now belong to another
    // component.
    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
    if (focusState && focusState->GetGlobalCapturedWindow() == canvas.Get())
        canvas->ReleaseCapture();
    // A tap goes from 101 to 100 and brings the focus. A press followed by a touch scroll has
    // touchScrollStatus at 121 here, so the status stays at 101 and the focus does not move.
    if (Cy_SystemUtil::IsMobileDevice() && touchScrollStatus == CY_STATUS_TOUCHSCROLL_NONE) {
        ChangeStatus(mobileFocusStatus, previousMobileFocusStatus, kMobileReleased);
        onchange_mobilefocus(info);
    }
    return result;
}

int Cy_Component::OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return Fire<Cy_MouseEventInfo>(*this, ondblclick, info);
}

int Cy_Component::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return Fire<Cy_MouseEventInfo>(*this, onrbuttondown, info);
}

int Cy_Component::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return Fire<Cy_MouseEventInfo>(*this, onrbuttonup, info);
}

int Cy_Component::OnRButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return Fire<Cy_MouseEventInfo>(*this, onrbuttondblclkEvent, info);
}

// This only fires the event, and not for presses on sub-control canvases; focus and capture are
// the work of OnLButtonDown.
int Cy_Component::OnMouseDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!target || IsSubControlCanvas(target))
        return 0;
    return Fire<Cy_MouseEventInfo>(*this, onmousedown, info);
}

int Cy_Component::OnMouseUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!target || IsSubControlCanvas(target))
        return 0;
    return Fire<Cy_MouseEventInfo>(*this, onmouseup, info);
}

// --- the pointer over the component ---------------------------------------------------------

int Cy_Component::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // There is no target test, so moves over sub-control canvases fire the event as well.
    return Fire<Cy_MouseEventInfo>(*this, onmousemove, info);
}

namespace {

// Plays the effect of an entering or leaving pointer, when the style names
// one.
void PlayMouseEffect(Cy_Component& component, Cy_StyleProperty& holder, const char* name)
{
    Cy_EffectTrigger* trigger = CyStyleValueOf<Cy_EffectTrigger>(component, holder, name);
    if (!trigger)
        return;
    // The counted pointer keeps the animation alive through the three calls below, even if the
    // style that names it changes meanwhile.
    Cy_ObjectPtrT<Cy_Animation> animation(trigger->GetAnimation());
    if (!animation)
        return;
    // The transition is begun and ended with nothing in between, and only then run. The run has to
    // come last, after both ends have been given.
    animation->DoBeginTransition(&component);
    animation->DoEndTransition(&component);
    animation->DoRun(&component);
}

}  // namespace

int Cy_Component::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!target || IsSubControlCanvas(target))
        return 0;
    const int result = Fire<Cy_MouseEventInfo>(*this, onmouseenter, info);
    // The canvas is read again after the firing, as a handler may have let it go. An enter on a
    // canvas that is not the component's own fires the event but plays no effect and leaves
    // mouseStatus alone.
    if (canvas && target == canvas.Get()) {
        PlayMouseEffect(*this, mouseentereffect, "mouseentereffect");
        ChangeStatus(mouseStatus, previousMouseStatus, CY_STATUS_MOUSE_ENTERED);
        onchange_mouse(info);
    }
    return result;
}

int Cy_Component::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!target || IsSubControlCanvas(target))
        return 0;
    const int result = Fire<Cy_MouseEventInfo>(*this, onmouseleave, info);
    if (canvas && target == canvas.Get()) {
        PlayMouseEffect(*this, mouseleaveeffect, "mouseleaveeffect");
        // Set after the event and the effect, so a leave handler still finds the earlier status.
        ChangeStatus(mouseStatus, previousMouseStatus, CY_STATUS_MOUSE_LEFT);
        onchange_mouse(info);
    }
    return result;
}

int Cy_Component::OnMouseHover(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    // A handler that answers nonzero takes the hover over: the status stays as it was and no
    // tooltip is shown.
    if (const int result = Fire<Cy_MouseEventInfo>(*this, onmousehover, info))
        return result;
    ChangeStatus(mouseStatus, previousMouseStatus, CY_STATUS_MOUSE_HOVER);
    onchange_mouse(info);
    // Whether a tooltip was shown, as the hook left it.
    return static_cast<int>(record->result);
}

int Cy_Component::OnMousePush(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!RecordOf(info))
        return 0;
    // A nonzero answer skips the status change and with it the hiding of the tooltip. MousePush
    // runs either way and its answer is the one returned, so the handler's own answer is not
    // passed on.
    if (Fire<Cy_MouseEventInfo>(*this, onmousepush, info))
        return MousePush(info);
    ChangeStatus(mouseStatus, previousMouseStatus, CY_STATUS_MOUSE_PUSHED);
    onchange_mouse(info);
    return MousePush(info);
}

// Turns the step from previousMouseStatus to mouseStatus into tooltip and cursor work. The
// record's result serves both ways: a nonzero value on entry holds back the calls that would write
// it, and what is left in it on exit is what OnMouseHover answers. It returns -1 without a record
// or on a sub-control canvas.
int32_t Cy_Component::onchange_mouse(void* argument)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(static_cast<Cy_WinMsgEventInfo*>(argument));
    if (!record)
        return -1;
    if (IsSubControlCanvas(record->target)) {
        record->result = 0;
        return -1;
    }
    const int16_t now = mouseStatus;
    const int16_t before = previousMouseStatus;
    if (now == before) {
        // A repeated hover: a hover tooltip moves with the pointer, any
        // other stays where it is.
        if (tooltipType && tooltipType->GetCurValue() == kTooltipHover) {
            // Both statuses are equal in this branch, so a repeated hover passes both tests below:
            // the tooltip is hidden and then shown at the new point, and the result that remains
            // is that of ShowTooltip.
            if (record->result == 0) {
                if (before == CY_STATUS_MOUSE_HOVER)
                    record->result = HideTooltip();
                if (now == CY_STATUS_MOUSE_HOVER)
                    record->result = ShowTooltip(PointOf(record), 0);
            }
        } else {
            // Answers as if a tooltip were shown, so a repeated hover counts as handled although
            // nothing is done.
            record->result = 1;
        }
        return 0;
    }
    if (now == CY_STATUS_MOUSE_ENTERED) {
        // Makes the next OnSetCursor work the cursor out again through OnCheckCursor instead of
        // using the one from the last visit.
        cursorType = -9;
        HideTooltip();
    } else if (now == CY_STATUS_MOUSE_LEFT) {
        HideTooltip();
    }
    // Leaving the hover is tested first. From entered to hover the second branch runs and the
    // result says whether a tooltip was shown; from hover to pushed the first one runs and the
    // result is that of HideTooltip.
    if (before == CY_STATUS_MOUSE_HOVER && record->result == 0)
        record->result = HideTooltip();
    else if (now == CY_STATUS_MOUSE_HOVER && record->result == 0)
        record->result = ShowTooltip(PointOf(record), 0);
    // Unlike the branches above this does not look at the result, so a push hides the tooltip even
    // when the record was already answered.
    if (now == CY_STATUS_MOUSE_PUSHED)
        HideTooltip();
    return 0;
}

int Cy_Component::OnMouseWheel(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || !target || IsSubControlCanvas(target))
        return 0;
    // A handler that answers nonzero keeps the zoom from running. Otherwise the zoom decides, and
    // its answer is brought down to 1 or 0.
    if (const int result = Fire<Cy_MouseWheelEventInfo>(*this, onmousewheel, info))
        return result;
    return OnMouseWheelZoom(target, info) ? 1 : 0;
}

int Cy_Component::OnSetCursor(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // The window may be null. The cases below then set no cursor but still answer 1, so the
    // message does not go on to a container that would set its own.
    Cy_Window* window = GetWindow();
    switch (cursorType) {
    case 0:
        return 0;  // no cursor of its own: left to others
    case -9:
        // The check runs first, and cursorType is read only afterwards, so a type stored by the
        // check is the one the window receives.
        OnCheckCursor();
        if (window)
            window->SetCursor(cursorType);
        return 1;
    // The cursor is a ready handle in cursorHandle, not a type. The call is static, and the window
    // is tested only for being there.
    case -99:
        if (window)
            Cy_Window::SetCursor(static_cast<HCURSOR>(cursorHandle));
        return 1;
    default:
        if (window)
            window->SetCursor(cursorType);
        return 1;
    }
}

int Cy_Component::OnNcHittest(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // The same 1 goes into the record, into ncHitTest and back to the caller, so the whole canvas
    // counts alike wherever the pointer is.
    if (CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info))
        record->result = 1;
    ncHitTest = 1;
    return 1;
}

void Cy_Component::OnNcLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // The handler returns nothing, so its answer can travel only in the record.
    if (CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info))
        record->result = -1;
}

// --- keys -------------------------------------------------------------------------------------

int Cy_Component::OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // Without a handler the answer is 0 and the key goes on to the container. The target canvas
    // plays no part.
    return Fire<Cy_KeyEventInfo>(*this, onkeydown, info);
}

int Cy_Component::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return Fire<Cy_KeyEventInfo>(*this, onkeyup, info);
}

int Cy_Component::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // Taken whenever there is an info, with no event fired, so a hot key does not bubble any
    // further.
    return info ? 1 : 0;
}

// --- drag and drop ----------------------------------------------------------------------------

int Cy_Component::OnDrag(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return StartDrag(info, *this);
}

// The event belongs to firing, while the canvas, the text and the info come from this component.
// The two are the same for OnDrag; they differ when one component reports the drag of another.
int Cy_Component::StartDrag(Cy_WinMsgEventInfo* info, Cy_Component& firing, DragInfoMaker make)
{
    // Null when the record is not a drag record. The event still fires then, and each later use of
    // the record tests for it.
    CY_WINMSG_DRAG_ARG* drag = AsMutable<CY_WINMSG_DRAG_ARG>(RecordOf(info));
    int result = 0;
    if (CanFire(firing, firing.ondrag)) {
        if (drag) {
            // Source and text are filled in before the firing, so the info built below and the
            // handler find them in place.
            drag->dragSource = canvas.Get();
            if (drag->dragData)
                *drag->dragData = Cy_Variant(text);
        }
        Cy_ObjectPtrT<Cy_DragEventInfo> dragInfo(MakeDragInfo(*this, make, RecordOf(info)));
        // Kept only once the data object and the image were read back.
        const Cy_KeptAfterFiring<Cy_DragEventInfo> kept(dragInfo.Get());
        result = FireWith(firing, firing.ondrag, dragInfo.Get());
        // Exactly 1 starts a drag. Another nonzero answer, such as 2, falls through to the
        // clean-up below but is still returned to the caller.
        if (result == 1 && dragInfo) {
            // Stored a second time because the handler has run since, and both the record and the
            // canvas may have changed.
            if (drag)
                drag->dragSource = canvas.Get();
            if (dragInfo->ChkDragDataObject(this)) {
                // The handler gave a data object: the system carries the drag.
                Cy_Align* align = dragInfo->GetDragImageAlign();
                // A missing alignment gives the same value as the defaults passed to GetValue, so
                // both paths agree.
                const int alignment = align ? align->GetValue(4, 1) : (4 | 1);
                g_DragDropMgr.DoDragDrop(canvas.Get(), dragInfo->GetDragDataObject(), dragInfo->GetDragImageObject(),
                                         alignment);
            } else if (drag && drag->dragData) {
                // Without a data object the drag stays inside the engine. The text is written
                // again here, replacing whatever the handler left in the drag data.
                g_DragDropMgr.SetDragMode(CY_DRAGMODE_ENGINE);
                *drag->dragData = Cy_Variant(text);
            }
            return result;
        }
    }
    // No drag: nothing of a started one stays behind.
    if (drag) {
        // Reached when no event fired or the answer was not 1. The source stored before the firing
        // is taken back, since the record would otherwise still name this canvas.
        drag->dragSource = nullptr;
        if (drag->dragData) {
            g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
            drag->dragData->SetNULL();
        }
    }
    return result;
}

int Cy_Component::OnDragEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return DragEnter(target, info, nullptr);
}

int Cy_Component::OnDragMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return DragMove(target, info, nullptr);
}

int Cy_Component::OnDragLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return DragLeave(target, info, nullptr);
}

int Cy_Component::OnDrop(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return Drop(target, info, nullptr);
}

// Crossing into a sub-control canvas is not an enter of the component, so it fires nothing;
// DragLeave leaves it out in the same way.
int Cy_Component::DragEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info, DragInfoMaker make)
{
    if (!g_DragDropMgr.IsDragging() || !target || IsSubControlCanvas(target))
        return 0;
    return FireDrag(*this, ondragenter, info, make);
}

// Moves are reported over sub-control canvases too, so the target is not looked at, and Drop does
// likewise.
int Cy_Component::DragMove(Cy_Canvas*, Cy_WinMsgEventInfo* info, DragInfoMaker make)
{
    if (!g_DragDropMgr.IsDragging())
        return 0;
    return FireDrag(*this, ondragmove, info, make);
}

int Cy_Component::DragLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info, DragInfoMaker make)
{
    if (!g_DragDropMgr.IsDragging() || !target || IsSubControlCanvas(target))
        return 0;
    return FireDrag(*this, ondragleave, info, make);
}

int Cy_Component::Drop(Cy_Canvas*, Cy_WinMsgEventInfo* info, DragInfoMaker make)
{
    if (!g_DragDropMgr.IsDragging())
        return 0;
    const int result = FireDrag(*this, ondrop, info, make);
    // The manager hears of the drop only when a handler took it. With 0 the drop can still go on
    // to the container's component.
    if (result)
        g_DragDropMgr.Dropped(this);
    return result;
}

// --- focus and capture ------------------------------------------------------------------------

void Cy_Component::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // The status and its hook come before the event, so a focus handler already sees the component
    // as focused. OnKillFocus goes the other way round, and its handler still finds the focused
    // status.
    ChangeStatus(focusStatus, previousFocusStatus, CY_STATUS_FOCUSED);
    onchange_focus(info);
    // The canvas can hold the event back, but the status above has changed by then. Without a
    // target the event fires.
    if (target && !target->CanFireFocusEvent(1))
        return;
    Fire<Cy_SetFocusEventInfo>(*this, onsetfocus, info);
}

void Cy_Component::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!target || target->CanFireFocusEvent(0))
        Fire<Cy_KillFocusEventInfo>(*this, onkillfocus, info);
    // A component that loses the focus lets go of the pointer too.
    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
    // Read after the event, since a handler may have let the canvas go or passed the capture on.
    if (canvas && focusState && focusState->GetGlobalCapturedWindow() == canvas.Get())
        canvas->ReleaseCapture();
    ChangeStatus(focusStatus, previousFocusStatus, CY_STATUS_UNFOCUSED);
    onchange_focus(info);
}

void Cy_Component::OnFocusSet(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    // Only hands the focus to the component's own canvas; focusStatus is set by OnSetFocus and not
    // here.
    if (canvas)
        canvas->SetFocus(0);
}

int32_t Cy_Component::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        ApplyPseudoClass(CY_STATUS_FOCUSED);
        NotifyEvent(kEventObjectFocus, 0, 1);
    } else if (focusStatus == CY_STATUS_UNFOCUSED) {
        // A disabled component that loses the focus has to go back to its disabled look and not to
        // the normal one.
        ApplyPseudoClass(enableStatus == CY_STATUS_DISABLED ? kPseudoDisabled : CY_STATUS_UNFOCUSED);
    }
    // A repeated status applies the pseudo class again but spares the redraw.
    if (focusStatus != previousFocusStatus)
        Redraw(4);
    return 0;
}

// A release with no press before it, 100 to 100, moves no focus, and neither does the press
// itself.
int32_t Cy_Component::onchange_mobilefocus(void*)
{
    // A press released on a touch device: the focus follows now.
    if (previousMobileFocusStatus == kMobilePressed && mobileFocusStatus == kMobileReleased)
        SetFocusCapture(0, 1);
    return 0;
}

void Cy_Component::OnCaptureChanged(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // The message's own info goes to the handlers here, with no new one built around the record.
    // With a null info FireWith fires nothing, but the status still changes.
    if (CanFire(*this, oncapturechanged))
        FireWith(*this, oncapturechanged, info);
    ChangeStatus(captureStatus, previousCaptureStatus, CY_STATUS_CAPTURE_CHANGED);
    onchange_capture(info);
}

// --- enable, size and move --------------------------------------------------------------------

void Cy_Component::OnEnable(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // The canvas sends its effective state as the first parameter.
    if (const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info))
        ChangeStatus(enableStatus, previousEnableStatus,
                     record->lParam != 0 ? CY_STATUS_ENABLED : CY_STATUS_DISABLED);
    // Runs even without a record; both status fields are then unchanged, and the hook has to cope
    // with that.
    onchange_enable(info);
}

void Cy_Component::OnSize(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // Comes before the test for creation, so the layout follows each size message, and an onsize
    // handler finds the children already laid out.
    RecalcLayout(1);
    if (IsInit() || !CanFire(*this, onsize))
        return;
    Cy_ObjectPtrT<Cy_SizeEventInfo> sizeInfo(new Cy_SizeEventInfo(RecordOf(info)));
    if (sizeInfo && position) {
        // The script is told the size of the component's position rectangle and not the one in the
        // message. The measures are clamped to 32 bits: edges at -2000000000 and 2000000000 lie
        // 4000000000 apart and are reported as 2147483647.
        const Cy_Rect& rect = position->GetRect();
        sizeInfo->SetSize(CySaturateInt32(rect.Width()), CySaturateInt32(rect.Height()));
    }
    const Cy_KeptAfterFiring<Cy_SizeEventInfo> kept(sizeInfo.Get());
    FireWith(*this, onsize, sizeInfo.Get());
}

void Cy_Component::OnMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // During creation no move event fires, but the redraw at the end still takes place.
    if (!IsInit() && CanFire(*this, onmove)) {
        Cy_ObjectPtrT<Cy_MoveEventInfo> moveInfo(new Cy_MoveEventInfo(RecordOf(info)));
        // Without a position the info keeps what its constructor took from the record.
        if (moveInfo && position)
            moveInfo->SetPosition(position->GetRect().left, position->GetRect().top);
        const Cy_KeptAfterFiring<Cy_MoveEventInfo> kept(moveInfo.Get());
        FireWith(*this, onmove, moveInfo.Get());
    }
    Redraw(5);
}

void Cy_Component::OnNcMeasure(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // lParam carries the address of the sender's block, which must have room for four 32-bit
    // values. A zero address writes nothing.
    auto* block = record ? reinterpret_cast<int32_t*>(record->lParam) : nullptr;
    if (!block)
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    GetNCSize(left, top, right, bottom);
    // The sender reads the block by position, so the order left, top, right, bottom must stay.
    block[0] = left;
    block[1] = top;
    block[2] = right;
    block[3] = bottom;
}

// --- touch scrolling --------------------------------------------------------------------------

int Cy_Component::OnHTouchScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // Both directions share this one status, as OnLButtonUp only needs to know that the gesture
    // scrolled. From the second scroll message on, the previous value is 121 too.
    ChangeStatus(touchScrollStatus, previousTouchScrollStatus, kTouchScrolling);
    onchange_dragscroll(info);
    return 0;
}

int Cy_Component::OnVTouchScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    ChangeStatus(touchScrollStatus, previousTouchScrollStatus, kTouchScrolling);
    onchange_dragscroll(info);
    // The 0 leaves the message to the container, so a parent that scrolls can still take it.
    return 0;
}

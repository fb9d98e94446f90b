// The step control's input. Every mouse message is hit-tested against the
// buttons of the last paint and its event fires with the step found (the
// current index over no button). A left press remembers its step and takes
// the focus and the capture; the release goes to the step it lands on,
// whatever the press was over, and over no button changes nothing. The
// left and right arrows step back and forward, wrapping only with
// steprotate; both act only on messages meant for the control's own
// canvas.
#include "lumwidgets/Display/Cy_Step.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

namespace {

using namespace cy_widget_events;

constexpr int kKeyLeft = 0x25;
constexpr int kKeyRight = 0x27;
constexpr int kVirtualLeftButton = 1;
constexpr int16_t kMobileReleased = 100;
constexpr int16_t kMobilePressed = 101;
constexpr int16_t kDragScrollPressed = 120;

// The old value has to be saved before the new one overwrites it: with current 100 and value 101,
// previous becomes 100 and current 101. Callers run this before the matching onchange_ call, so
// that call already finds both fields updated.
void Change(int16_t& current, int16_t& previous, int16_t value)
{
    previous = current;
    current = value;
}

}  // namespace

// The pointer arrives in window coordinates and is converted, because the recorded buttons are in
// component coordinates. A message without a mouse record yields the current index, as a miss
// does, so the result alone can't tell a hit on the current button from a miss. With index 2, a
// release beside the buttons gives 2, which the change rule treats as no change.
int32_t Cy_Step::HitOf(Cy_WinMsgEventInfo* info)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    if (!mouse)
        return m_stepIndex;
    return HitTestStep(Window2Component(Cy_Point(mouse->x, mouse->y)));
}

// Answers 0 when the event can't fire, otherwise what FireEvent returns. The step is passed in
// rather than hit-tested here, so callers can store it first.
int Cy_Step::FireStepMouse(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_WinMsgEventInfo* info, int32_t index)
{
    if (!CanFire(*this, event))
        return 0;
    // The parameter refers to the control's own event member, which a script handler may replace
    // while it runs; this second reference keeps the event object alive until the call returns.
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_StepMouseEventInfo> stepInfo(new Cy_StepMouseEventInfo(RecordOf(info)));
    if (!stepInfo)
        return 0;
    stepInfo->SetIndex(index);
    const Cy_KeptAfterFiring<Cy_StepMouseEventInfo> kept(stepInfo.Get());
    return hold->FireEvent(this, stepInfo.Get(), 0);
}

// --- the left button ----------------------------------------------------------------------------

int Cy_Step::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // A handler may drop the last outside reference to the control, and members are still used
    // after the event has fired.
    const Cy_ObjectPtrT<Cy_Step> keep(this);
    // Stored before firing, so GetPressedStep already answers the new step inside the handler.
    m_pressedStep = HitOf(info);
    const int result = FireStepMouse(onlbuttondown, info, m_pressedStep);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    // Tested after the event, since the handler may have taken the canvas away. A message for
    // another canvas, or one without the left button in its mask, has fired the event but takes no
    // focus or capture.
    if (!canvas || target != canvas.Get() || !mouse || !(mouse->buttons & CY_MOUSE_LBUTTON))
        return result;
    if (Cy_SystemUtil::IsMobileDevice()) {
        Change(mobileFocusStatus, previousMobileFocusStatus, kMobilePressed);
        onchange_mobilefocus(info);
        // The canvas is tested again because onchange_mobilefocus has run since the last test.
        if (canvas && IsEnabled() && CheckKeyStatus(kVirtualLeftButton, 0))
            (void)SetCapture();
    } else if (SetFocusCapture(1, 1) == 0) {
        // Without focus and capture the press ends here, and touchScrollStatus keeps its earlier
        // value.
        return result;
    }
    // On a mobile device OnLButtonUp looks for this value to decide whether to set the released
    // focus status.
    Change(touchScrollStatus, previousTouchScrollStatus, kDragScrollPressed);
    onchange_dragscroll(info);
    return result;
}

int Cy_Step::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Step> keep(this);
    m_releasedStep = HitOf(info);
    const int result = FireStepMouse(onlbuttonup, info, m_releasedStep);
    if (!canvas || target != canvas.Get())
        return result;
    // Capture is given up only when this canvas holds it, so a capture held elsewhere survives.
    // This comes before the index moves, so the change events run after the release.
    Cy_Window* window = GetWindow();
    if (window && window->GetCapture() == canvas.Get())
        (void)ReleaseCapture();
    if (Cy_SystemUtil::IsMobileDevice() && touchScrollStatus == kDragScrollPressed) {
        Change(mobileFocusStatus, previousMobileFocusStatus, kMobileReleased);
        onchange_mobilefocus(info);
    }
    (void)MoveTo(m_releasedStep);
    return result;
}

// --- the other pointer events --------------------------------------------------------------------

int Cy_Step::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireStepMouse(onrbuttondown, info, HitOf(info)) : 0;
}

int Cy_Step::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireStepMouse(onrbuttonup, info, HitOf(info)) : 0;
}

int Cy_Step::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireStepMouse(onmousemove, info, HitOf(info)) : 0;
}

int Cy_Step::OnMouseDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // A form's own step control lies on a control canvas and leaves these
    // to the form.
    if (!info || !target || (target->GetStatus() & CY_CANVAS_SUBWINDOW))
        return 0;
    return FireStepMouse(onmousedown, info, HitOf(info));
}

int Cy_Step::OnMouseUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || !target || (target->GetStatus() & CY_CANVAS_SUBWINDOW))
        return 0;
    return FireStepMouse(onmouseup, info, HitOf(info));
}

// --- keys ---------------------------------------------------------------------------------------

int Cy_Step::OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Step> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_KeyEventInfo>(*this, onkeydown, record);
    // The key event has already fired by now, whichever canvas was meant; only the arrow handling
    // is limited. The handler's result is returned but does not stop the step.
    if (!record || !canvas || record->target != canvas.Get())
        return result;
    const int key = VirtualKeyOf(record);
    if (key == kKeyLeft || key == kKeyRight)
        (void)MoveTo(GetNextStepIndex(key == kKeyRight, m_stepRotate != 0));
    return result;
}

int Cy_Step::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? Fire<Cy_KeyEventInfo>(*this, onkeyup, RecordOf(info)) : 0;
}

// Fires no event of its own and answers 1 whether or not the focus could be set.
int Cy_Step::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    return 1;
}

// --- drag and drop ------------------------------------------------------------------------------

Cy_DragEventInfo* Cy_Step::MakeDragInfo(Cy_Component& component, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    // The cast is unchecked, so this callback may only be handed on for a Cy_Step.
    auto& step = static_cast<Cy_Step&>(component);
    auto* info = new Cy_StepDragEventInfo(record);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    // Repeats the hit test of HitOf from the bare record, since the callback receives no
    // Cy_WinMsgEventInfo.
    info->SetIndex(mouse ? step.HitTestStep(step.Window2Component(Cy_Point(mouse->x, mouse->y))) : step.m_stepIndex);
    return info;
}

int Cy_Step::OnDrag(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return StartDrag(info, *this, &MakeDragInfo);
}

int Cy_Step::OnDrop(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return Drop(target, info, &MakeDragInfo);
}

int Cy_Step::OnDragMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return DragMove(target, info, &MakeDragInfo);
}

// The calendar as one component over its parts: its pseudo class follows
// the press on a part and the pointer over the whole group, the parts'
// typing events come out as the calendar's own, the focus moves on when a
// date is complete (autoskip), and accessibility sees the calendar with
// its parts as children.
//
//   press   100 idle ──press on the drop button or edit──▶ 71
//           71 ──release on a part──▶ 70: the pseudo class becomes 17
//           when the pointer is over the calendar, else 12
//           any ──focus lost──▶ 100
//   hover   81 outside ──enter──▶ 80 inside ──leave──▶ 81
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"

namespace {

using namespace cy_widget_events;

// Keeps the look of the calendar in step with its parts and passes their events on. Input first
// goes through Change, which stores the old and new state, and then to a state handler that picks
// the pseudo class from that pair. Edit events run through Relay, and a changed text may then lead
// to autoskip. Accessibility calls go to the month calendar while it is showing, otherwise to the
// container base.
constexpr int kPseudoNone = 0, kPseudoNormal = 1, kPseudoDisabled = 2, kPseudoFocused = 12, kPseudoMouseOver = 17;
constexpr int16_t kPressIdle = 100, kPressed = 71, kReleased = 70, kInside = 80, kOutside = 81;
constexpr uint32_t kEventFocus = 0x8005;

}  // namespace

void Cy_Calendar::Change(int16_t& current, int16_t& previous, int value)
{
    // The old state must be saved before it is overwritten, as the handlers act on the pair. A
    // second enter without a leave gives 80 and 80, which is not taken for an entry.
    previous = current;
    current = int16_t(value);
}

// Fires a part's event as the calendar's own. When info is no event info or the event cannot fire,
// the caller's otherwise comes back; the character events pass 1 there and the plain notices 0.
int32_t Cy_Calendar::Relay(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int query, int otherwise)
{
    auto* eventInfo = dynamic_cast<Cy_EventInfo*>(info);
    if (!eventInfo || !CanFire(*this, event))
        return otherwise;
    // A handler may replace the event or let go of the calendar, so both are held until FireEvent
    // returns.
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    return hold->FireEvent(this, eventInfo, query);
}

// --- states ----------------------------------------------------------------------------------------

int32_t Cy_Calendar::OnPushStateChange(void* info)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    // The focus handler passes null here: there is no pointer position to judge by, so the
    // calendar is redrawn and its pseudo class left to the caller.
    if (!mouse) {
        Redraw(4);
        return 0;
    }
    // Only a release that follows a press counts; going from idle straight to released leaves the
    // look alone.
    if (previousPressStatus == kPressed && pressStatus == kReleased) {
        // Taken in screen coordinates to match the mouse record, since the release comes from a
        // part with its own origin.
        Cy_Rect own;
        (void)GetCanvasRect(own, CY_COORD_SCREEN);
        ApplyPseudoClass(own.Contains(mouse->screenX, mouse->screenY) ? kPseudoMouseOver : kPseudoFocused);
        Redraw(1);
    }
    return 0;
}

int32_t Cy_Calendar::OnMouseOverStateChange(void* info)
{
    if (!RecordOf(info)) {
        Redraw(1);
        return 0;
    }
    const bool disabled = enableStatus == CY_STATUS_DISABLED;
    const bool focused = focusStatus == CY_STATUS_FOCUSED;
    // With the focus and a press state other than idle, the focused look outlasts the hover. A
    // disabled calendar keeps its look on both enter and leave.
    if (hoverStatus == kInside && previousHoverStatus == kOutside && !disabled)
        ApplyPseudoClass(focused && pressStatus != kPressIdle ? kPseudoFocused : kPseudoMouseOver);
    else if (hoverStatus == kOutside && !disabled)
        ApplyPseudoClass(focused ? kPseudoFocused : kPseudoNormal);
    return 0;
}

int32_t Cy_Calendar::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        announceName = 1;
        ApplyPseudoClass(kPseudoFocused);
        Redraw(4);
        NotifyEvent(kEventFocus, 0, 1);
        return 0;
    }
    // Going idle makes the next pointer entry show the hover look again, even if the focus has
    // returned by then.
    Change(pressStatus, previousPressStatus, kPressIdle);
    (void)OnPushStateChange(nullptr);
    ApplyPseudoClass(enableStatus == CY_STATUS_DISABLED ? kPseudoDisabled : kPseudoNone);
    return 0;
}

int Cy_Calendar::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // A target other than the calendar's own canvas is ignored; a null target is accepted.
    if (!info || (target && target != canvas.Get()))
        return 0;
    const int result = Cy_ContainerComponent::OnMouseEnter(target, info);
    Change(hoverStatus, previousHoverStatus, kInside);
    (void)OnMouseOverStateChange(info);
    return result;
}

int Cy_Calendar::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || (target && target != canvas.Get()))
        return 0;
    const int result = Cy_ContainerComponent::OnMouseLeave(target, info);
    Change(hoverStatus, previousHoverStatus, kOutside);
    (void)OnMouseOverStateChange(info);
    // Lets the next name request include the parent's name again, as gaining the focus does.
    announceName = 1;
    return result;
}

// --- relays ------------------------------------------------------------------------------------------

int32_t Cy_Calendar::OnPartLButtonUp(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return 0;
    // The state and the look are settled before the event fires, so an onlbuttonup handler sees
    // the calendar already released.
    Change(pressStatus, previousPressStatus, kReleased);
    (void)OnPushStateChange(info);
    return Fire<Cy_MouseEventInfo>(*this, onlbuttonup, RecordOf(info));
}

int32_t Cy_Calendar::OnEditCanCharChange(const Cy_Object*, Cy_Object* info)
{
    // The last 1 is the answer when no handler can fire, the same one OnEditChar gives.
    return Relay(cancharchange, info, 1, 1);
}

int32_t Cy_Calendar::OnEditChar(const Cy_Object*, Cy_Object* info)
{
    return Relay(onchar, info, 1, 1);
}

int32_t Cy_Calendar::OnEditTextChanged(const Cy_Object*, Cy_Object* info)
{
    (void)Relay(ontextchanged, info, 0, 0);
    // Runs after the relay, so the handler has seen the new text before the focus may move away.
    CheckAutoSkip(1);
    return 0;
}

int32_t Cy_Calendar::OnEditClick(const Cy_Object*, Cy_Object* info)
{
    (void)Relay(oneditclick, info, 0, 0);
    return 0;
}

// A nonzero flag asks for the caret to be at the end of editformat first, position 10 for
// "yyyy-MM-dd"; zero skips that check. The parent then decides where the focus goes.
void Cy_Calendar::CheckAutoSkip(int flag)
{
    if (!FlagOf(m_autoskip) || m_type == kTypeMonthOnly || !calendaredit)
        return;
    if (flag && calendaredit->GetCaretPos() < m_editformat.GetLength())
        return;
    if (auto* parent = dynamic_cast<Cy_Component*>(GetParentObject()))
        (void)parent->OperateAutoSkip(this, 1);
}

// --- accessibility -----------------------------------------------------------------------------------

Cy_Accessible* Cy_Calendar::GetAccessibleChild(int index)
{
    Cy_Component* part = nullptr;
    if (m_type == kTypeNormal)
        part = index == 0   ? static_cast<Cy_Component*>(calendaredit.Get())
               : index == 1 ? static_cast<Cy_Component*>(dropbutton.Get())
               : index == 2 ? static_cast<Cy_Component*>(popupcalendar.Get())
                            : nullptr;
    else if (m_type == kTypeSpin)
        part = index == 0   ? static_cast<Cy_Component*>(calendaredit.Get())
               : index == 1 ? static_cast<Cy_Component*>(spinupbutton.Get())
               : index == 2 ? static_cast<Cy_Component*>(spindownbutton.Get())
                            : nullptr;
    else if (index == 0)
        part = popupcalendar.Get();
    return part ? part->GetAccessible() : nullptr;
}

// The month calendar answers for the calendar while it is what shows.
Cy_VisualObject* Cy_Calendar::AccessibleDelegate() const
{
    if (!popupcalendar)
        return nullptr;
    // A spin calendar never delegates, and a normal one does so only while its popup is open.
    return m_type == kTypeMonthOnly || (m_type == kTypeNormal && IsPopupOpen()) ? popupcalendar.Get() : nullptr;
}

int Cy_Calendar::AccessibleHitTest(int x, int y)
{
    if (Cy_VisualObject* month = AccessibleDelegate())
        return month->AccessibleHitTest(x, y);
    return Cy_ContainerComponent::AccessibleHitTest(x, y);
}

int Cy_Calendar::AccessibleLocation(int child, Cy_Rect& rect)
{
    if (Cy_VisualObject* month = AccessibleDelegate())
        return month->AccessibleLocation(child, rect);
    return Cy_ContainerComponent::AccessibleLocation(child, rect);
}

Cy_XString Cy_Calendar::GetAccessibleText(int child)
{
    if (m_type != kTypeMonthOnly)
        return Cy_ContainerComponent::GetAccessibleText(child);
    // A text from the base class wins; otherwise the value is printed in the format that matches
    // the focus.
    Cy_XString text = Cy_VisualObject::GetAccessibleText(child);
    if (text.IsEmpty())
        text = MakeDateStr(EditHasFocus() ? m_editformat : m_dateformat, m_value);
    return text;
}

Cy_XString Cy_Calendar::OnRequestParentAccessibleName(Cy_VisualObject*)
{
    if (announceName != 1)
        return Cy_XString();
    Cy_XString name = GetParentAccessibleName();
    name += " ";
    name += GetAccessibleName(0);
    return name;
}

int Cy_Calendar::OnRequestOperationChildCtrl(Cy_VisualObject* child, int operation)
{
    // Answers 1 only for the edit part, operation 0 and a closed popup.
    return child && child->IsInstanceOf(Cy_MaskEdit::_TypeCode()) && operation == 0 && !IsPopupOpen() ? 1 : 0;
}

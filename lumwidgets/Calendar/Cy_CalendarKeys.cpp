// The calendar's keys, its edit part switching between the display and
// the edit format, the check of every typed character, and the spin of
// the field under the caret.
//
// Typed text is checked as it is typed: a character that would make a
// month above 12, a day past its month's end, an hour above 23 or a
// minute or second above 59 is refused, so the edit never holds a date
// that cannot be. Deleting is never refused. Typing and spinning change
// only the edit's text; the value follows when the focus leaves the edit
// or Enter is pressed.
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_CalendarSpinEventInfo.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumbase/value/Cy_DateTime.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"

#include <algorithm>

namespace {

using namespace cy_widget_events;

constexpr int kKeyEnter = 13, kKeyCtrl = 17, kKeyAlt = 18, kKeyEscape = 27, kKeyUp = 38, kKeyDown = 40;
constexpr uint32_t kEventFocus = 0x8005, kEventValueChange = 0x800E;

}  // namespace

Cy_EditCompCtx* Cy_Calendar::GetEditContext() const
{
    return calendaredit ? calendaredit->GetEditContext() : nullptr;
}

// --- keys ------------------------------------------------------------------------------------------

int Cy_Calendar::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || FlagOf(m_readonly))
        return 0;
    const int key = VirtualKeyOf(RecordOf(info));
    // Letters are the edit's alone.
    if ((key >= 65 && key <= 90) || (key >= 97 && key <= 122))
        return 0;
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    const int result = Cy_ContainerComponent::OnKeyDown(target, info);
    if (m_type == kTypeNormal && !IsPopupOpen()) {
        if (key == kKeyAlt)
            altHeld = 1;
        else if (key == kKeyCtrl)
            ctrlHeld = 1;
        else if (key == kKeyDown && altHeld && !ctrlHeld) {
            (void)UpdateValue();
            if (DropDown(1) == 1)
                (void)SetCapture();
            return result;
        }
    } else if (m_type == kTypeSpin) {
        if (key == kKeyUp)
            (void)Spin(1);
        else if (key == kKeyDown)
            (void)Spin(0);
    } else if (m_type == kTypeNormal && key == kKeyEscape) {
        CloseDrop();
        return result;
    } else if (m_type == kTypeNormal && !altHeld && popupcalendar && key != kKeyEnter) {
        // The arrows move the day in the open month calendar.
        popupcalendar->insideCalendar = 0;
        (void)popupcalendar->OnKeyDown(target, info);
    }
    if (key == kKeyEnter) {
        if (IsPopupOpen()) {
            // Enter takes the day the arrows moved to.
            // (The month calendar's script getter reads nothing.)
            const Cy_Variant picked(popupcalendar->GetValue());
            CloseDrop();
            (void)ChangeValue(picked.Deref().IsEmptyOrNull() ? m_value : Cy_Variant(picked.Deref()), 0);
        } else if (EditHasFocus()) {
            (void)UpdateValue();
            (void)calendaredit->set_mask(Cy_Variant(m_maskText));
        }
    }
    return result;
}

int Cy_Calendar::OnKeyUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || FlagOf(m_readonly))
        return 0;
    const int result = Cy_ContainerComponent::OnKeyUp(target, info);
    const int key = VirtualKeyOf(RecordOf(info));
    if (key == kKeyAlt)
        altHeld = 0;
    else if (key == kKeyCtrl)
        ctrlHeld = 0;
    return result;
}

// --- the edit part ---------------------------------------------------------------------------------

int32_t Cy_Calendar::OnEditSetFocus(const Cy_Object*, Cy_Object*)
{
    if (!FlagOf(m_readonly) && calendaredit) {
        (void)calendaredit->set_mask(Cy_Variant(m_maskText));
        (void)calendaredit->SetValue(Cy_Variant(MakeDateStr(m_normalEditFormat, m_value)), 0);
    }
    return 0;
}

int Cy_Calendar::IsTypedTextValid(const Cy_XString& text) const
{
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    (void)SplitDateText(text, year, month, day, hour, minute, second);
    if (m_fields[kMonth].kind >= 0 && month > 12)
        return 0;
    if (m_fields[kDay].kind >= 0) {
        // A day typed before its month is checked against the longest one.
        const int days = m_fields[kMonth].kind >= 0 && month >= 1 ? Cy_DateTime::GetMonthDay(year, month - 1) : 31;
        if (day > days)
            return 0;
    }
    return hour > 23 || minute > 59 || second > 59 ? 0 : 1;
}

int32_t Cy_Calendar::OnEditTextChange(const Cy_Object*, Cy_Object* info)
{
    auto* change = dynamic_cast<Cy_TextChangeEventInfo*>(info);
    if (change && calendaredit) {
        Cy_Variant typed, post;
        (void)change->get_chartext(typed);
        (void)change->get_posttext(post);
        const Cy_XString chars = typed.Deref().IsEmptyOrNull() ? Cy_XString() : typed.Deref().ToString();
        const Cy_XString text = post.Deref().IsEmptyOrNull() ? Cy_XString() : post.Deref().ToString();
        // A deletion types nothing and is never refused.
        if (!chars.IsEmpty() && !IsTypedTextValid(text))
            return 0;
    }
    if (!CanFire(*this, ontextchange))
        return 1;
    const Cy_ObjectPtrT<Cy_EventObject> hold(ontextchange);
    return hold->FireEvent(this, info, 1);
}

// --- the spin ----------------------------------------------------------------------------------------

void Cy_Calendar::StepField(int kind, int up, int parts[kFieldCount])
{
    const auto wrap = [up](int v, int low, int high) {
        if (up)
            return v + 1 > high ? low : v + 1;
        return v - 1 < low ? high : v - 1;
    };
    int& year = parts[kYear];
    int& month = parts[kMonth];
    int& day = parts[kDay];
    switch (kind) {
    case kYear: year = wrap(year, 0, 9999); break;
    case kMonth:
        month = wrap(month, 1, 12);
        day = std::min(day, Cy_DateTime::GetMonthDay(year, month - 1));
        break;
    case kDay: day = wrap(day, 1, Cy_DateTime::GetMonthDay(year, month - 1)); break;
    case kHour: parts[kHour] = wrap(parts[kHour], 0, 23); break;
    case kMinute: parts[kMinute] = wrap(parts[kMinute], 0, 59); break;
    case kSecond: parts[kSecond] = wrap(parts[kSecond], 0, 59); break;
    default: break;
    }
}

int Cy_Calendar::Spin(int up)
{
    if (FlagOf(m_readonly) || !calendaredit)
        return 0;
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    if (!EditHasFocus())
        (void)calendaredit->SetFocus();
    Cy_Variant p;
    (void)GetValueFromText(calendaredit->GetText(), p);
    if (p.Deref().IsEmptyOrNull()) {
        // An empty edit shows today (midnight for a time) to start from;
        // the value stays as it is.
        const Cy_DateTime now = Cy_DateTime::GetCurrentLocalTime();
        Cy_Variant start;
        if (m_editDateType == kTime)
            start.SetTime(0, 0, 0, 0);
        else
            start.SetDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute(),
                              now.GetSecond(), 0);
        (void)calendaredit->SetValue(Cy_Variant(MakeDateStr(m_normalEditFormat, start)), 0);
        NotifyEvent(kEventValueChange, 1, 1);
        NotifyEvent(kEventFocus, 1, 1);
        return 0;
    }
    const Cy_DateTimePtr d = p.ToDateTime();
    if (!d)
        return 0;
    int parts[kFieldCount] = {d->GetYear(),   d->GetMonth() + 1, d->GetDay(),
                              d->GetHour(),   d->GetMinute(),    d->GetSecond()};
    int caret = calendaredit->GetCaretPos();
    if (caret < 0) {
        int start = -1, end = -1, at = -1;
        calendaredit->GetSelect(start, end, at);
        caret = start;
    }
    int kind = -1;
    for (int k = 0; k < kFieldCount && kind < 0; ++k)
        if (m_fields[k].kind >= 0 && m_fields[k].start <= caret && caret <= m_fields[k].start + m_fields[k].length)
            kind = k;
    if (kind < 0)
        return 0;
    StepField(kind, up, parts);
    Cy_Variant q;
    const int32_t pKind = p.Deref().GetTag() == CY_VT_DATE && p.Deref().GetDateTimeRaw()
                              ? p.Deref().GetDateTimeRaw()->GetKind()
                              : Cy_DateTime::kDate;
    if (pKind == Cy_DateTime::kDate)
        q.SetDate(parts[kYear], parts[kMonth] - 1, parts[kDay]);
    else
        q.SetDateTime(parts[kYear], parts[kMonth] - 1, parts[kDay], parts[kHour], parts[kMinute], parts[kSecond], 0);
    if (CanFire(*this, onspin)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(onspin);
        const Cy_ObjectPtrT<Cy_CalendarSpinEventInfo> info(new Cy_CalendarSpinEventInfo);
        if (info) {
            info->SetValues(p, q);
            info->SetTexts(MakeDateStr(m_dateformat, p), MakeDateStr(m_dateformat, q));
            Cy_Variant direction;
            direction.SetBoolean(up);
            (void)info->set_up(direction);
            if (hold->FireEvent(this, info.Get(), 1) == 0)
                return 0;
        }
    }
    (void)calendaredit->SetValue(Cy_Variant(MakeDateStr(m_normalEditFormat, q)), 0);
    (void)calendaredit->SetCaretPos(caret);
    if (Cy_EditCompCtx* context = GetEditContext())
        (void)context->Method_SetSelect(m_fields[kind].start, m_fields[kind].start + m_fields[kind].length);
    NotifyEvent(kEventValueChange, 1, 1);
    NotifyEvent(kEventFocus, 1, 1);
    return 0;
}

int32_t Cy_Calendar::OnSpinUpClick(const Cy_Object*, Cy_Object*)
{
    return Spin(1);
}

int32_t Cy_Calendar::OnSpinDownClick(const Cy_Object*, Cy_Object*)
{
    return Spin(0);
}

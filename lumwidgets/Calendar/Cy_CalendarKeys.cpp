// The calendar's keys, its edit part switching between the display and
// the edit format, the check of every typed character, and the spin of
// the field under the caret.
//
// Typed text is checked as it is typed: a character that would make a
// month above 12, a day past its month's end, an hour above 23 or a
// minute or second above 59 is refused, so the edit never holds a date
// that cannot be. Deleting is never refused. Typing and spinning change
// only the edit's text; the value follows when the focus leaves the edit
// or Enter is pressed. A paste (more than one character at once) with a
// field out of range is mended instead: the bad field and those below it
// come from the date shown before, and the mended date is committed at
// once.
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
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharObject.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"

#include <algorithm>

namespace {

using namespace cy_widget_events;

constexpr int kKeyEnter = 13, kKeyCtrl = 17, kKeyAlt = 18, kKeyEscape = 27, kKeyUp = 38, kKeyDown = 40;
constexpr uint32_t kEventFocus = 0x8005, kEventValueChange = 0x800E;

// Characters, not bytes: a composed character is one entry, not a paste.
int CharacterCount(const Cy_XString& text)
{
    int count = 0;
    for (const char* at = text.GetString(); *at; ++at)
        count += (static_cast<unsigned char>(*at) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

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
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    // The edit part leaves its keys to the calendar, which hands on those
    // that edit, move the caret or reach the clipboard; letters type
    // nothing here (characters come on their own road), but with Control
    // they select, copy, cut, paste and undo.
    const bool letter = (key >= 65 && key <= 90) || (key >= 97 && key <= 122);
    CY_WINMSG_KEY_ARG* record = ArgumentOf<CY_WINMSG_KEY_ARG>(info);
    const auto handToEdit = [&] {
        Cy_EditCompCtx* context = GetEditContext();
        if (context && record && m_type != kTypeMonthOnly && EditHasFocus() && !IsPopupOpen()) {
            const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
            (void)context->OnKeyDown(record);
            calendaredit->Redraw(1);
        }
    };
    if (letter) {
        if (record && (record->keys & CY_KEY_CTRL))
            handToEdit();
        return 0;
    }
    const int result = Cy_ContainerComponent::OnKeyDown(target, info);
    // Up and Down step the spin's field instead.
    if (m_type != kTypeSpin || (key != kKeyUp && key != kKeyDown))
        handToEdit();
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
            // Enter takes the day the arrows moved to, and then closes:
            // the close-up tells the day taken, not the one before.
            // (The month calendar's script getter reads nothing.)
            const Cy_Variant picked(popupcalendar->GetValue());
            (void)ChangeValue(picked.Deref().IsEmptyOrNull() ? m_value : Cy_Variant(picked.Deref()), 0);
            CloseDrop();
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
        // A deletion types nothing and is never refused; a text that reads
        // back as itself is a date as it stands.
        Cy_Variant read;
        (void)GetValueFromText(text, read);
        if (!chars.IsEmpty() && MakeDateStr(m_normalEditFormat, read) != text) {
            if (CharacterCount(chars) > 1) {
                MendPastedText(*change, text);
                return 0;
            }
            if (!IsTypedTextValid(text))
                return 0;
        }
    }
    if (!CanFire(*this, ontextchange))
        return 1;
    const Cy_ObjectPtrT<Cy_EventObject> hold(ontextchange);
    return hold->FireEvent(this, info, 1);
}

void Cy_Calendar::MendPastedText(Cy_TextChangeEventInfo& change, const Cy_XString& pasted)
{
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    int t[kFieldCount] = {0, 1, 1, 0, 0, 0};
    (void)SplitDateText(pasted, t[kYear], t[kMonth], t[kDay], t[kHour], t[kMinute], t[kSecond]);
    // What the edit showed before the paste; with nothing shown, today.
    Cy_Variant shown;
    (void)GetValueFromText(calendaredit->GetText(), shown);
    Cy_DateTimePtr before = shown.Deref().IsEmptyOrNull() ? Cy_DateTimePtr() : shown.ToDateTime();
    if (!before)
        before = new Cy_DateTime(Cy_DateTime::GetCurrentLocalTime());
    if (!before)
        return;
    const int g[kFieldCount] = {before->GetYear(), before->GetMonth() + 1, before->GetDay(),
                                before->GetHour(), before->GetMinute(),    before->GetSecond()};
    // The first field out of range and every one below it come from g.
    int first = kFieldCount;
    const bool hasDate = m_editDateType != kTime, hasTime = m_editDateType != kDate;
    if (hasDate && (t[kMonth] < 1 || t[kMonth] > 12))
        first = kMonth;
    else if (hasDate && (t[kDay] < 1 || t[kDay] > Cy_DateTime::GetMonthDay(t[kYear], t[kMonth] - 1)))
        first = kDay;
    else if (hasTime && t[kHour] > 23)
        first = kHour;
    else if (hasTime && t[kMinute] > 59)
        first = kMinute;
    else if (hasTime && t[kSecond] > 59)
        first = kSecond;
    for (int kind = first; kind < kFieldCount; ++kind)
        t[kind] = g[kind];
    // A day taken from a longer month ends with the typed one.
    t[kDay] = std::clamp(t[kDay], 1, Cy_DateTime::GetMonthDay(std::clamp(t[kYear], 0, 9999), t[kMonth] - 1));
    const Cy_DateTimePtr committed = m_committed.Deref().IsEmptyOrNull() ? Cy_DateTimePtr() : m_committed.ToDateTime();
    const int ms = committed ? committed->GetMilliSeconds() : 0;
    Cy_Variant mended;
    if (m_editDateType == kDate)
        mended.SetDate(t[kYear], t[kMonth] - 1, t[kDay]);
    else if (m_editDateType == kTime)
        mended.SetTime(t[kHour], t[kMinute], t[kSecond], ms);
    else
        mended.SetDateTime(t[kYear], t[kMonth] - 1, t[kDay], t[kHour], t[kMinute], t[kSecond], ms);
    if (ChangeValue(mended, 0) != 1)
        return;
    const Cy_XString text = MakeDateStr(m_normalEditFormat, mended);
    (void)calendaredit->SetValue(Cy_Variant(text), 0);
    // The edit's ontextchanged (relayed as the calendar's) tells the text
    // before the paste and the mended one the edit now shows.
    Cy_MaskEdit* edit = calendaredit.Get();
    if (!CanFire(*edit, edit->ontextchanged))
        return;
    Cy_CharObject record;
    if (const Cy_CharObject* incoming = change.GetTextRecord()) {
        record.chartext = incoming->chartext;
        record.pretext = incoming->pretext;
    }
    record.posttext = text;
    const Cy_ObjectPtrT<Cy_EventObject> hold(edit->ontextchanged);
    const Cy_ObjectPtrT<Cy_TextChangedEventInfo> info(
        new Cy_TextChangedEventInfo(change.GetMessageArgument(), &record));
    if (!info)
        return;
    (void)hold->FireEvent(edit, info.Get(), 0);
    // A handler may keep the info; it keeps its own copy of the record,
    // which is gone once this returns.
    info->KeepTextRecord();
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

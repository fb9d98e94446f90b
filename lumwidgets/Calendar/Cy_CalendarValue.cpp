// The calendar's value: how what script, a form definition or a bound
// column gives becomes a date of the edit date type (or NULL), how the
// edit part shows it, and the binding's notices.
//
// A text is read as digits ("20240305", "20240305133000", "1330"); a text
// shorter than six characters or not a number is refused and the value
// stays. None of these roads fires an event: only the user changes the
// value with canchange and onchanged. An expression (expr) is such a road
// too: it runs when it is set and once the calendar is created.
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Calendar/Cy_CalendarCloseUpEventInfo.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Common/Cy_ValueBinding.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"

#include "lumbase/ScriptLib/Cy_JDateObject.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumdata/Cy_Dataset.h"

#include <cmath>
#include <string>

namespace {

constexpr int32_t kRefused = 0x5000003;

bool ValidDate(const Cy_DateTime& d)
{
    return d.GetYear() >= 0 && d.GetMonth() >= 0 && d.GetDay() >= 1 && d.GetDay() <= 31;
}

bool ValidTime(const Cy_DateTime& d)
{
    return d.GetHour() >= 0 && d.GetHour() <= 23 && d.GetMinute() >= 0 && d.GetMinute() <= 59 &&
           d.GetSecond() >= 0 && d.GetSecond() <= 59;
}

// v read as a value of the date type, checked; NULL when it is no such value.
Cy_Variant AsDateType(const Cy_Variant& v, int32_t dateType)
{
    Cy_Variant out;
    out.SetNULL();
    if (dateType == Cy_Calendar::kDate) {
        if (const Cy_DateTimePtr d = v.ToDate(); d && ValidDate(*d))
            out.SetDate(d.Get());
    } else if (dateType == Cy_Calendar::kTime) {
        if (const Cy_DateTimePtr d = v.ToTime(); d && ValidTime(*d))
            out.SetTime(d.Get());
    } else if (const Cy_DateTimePtr d = v.ToDateTime(); d && ValidDate(*d) && ValidTime(*d)) {
        out.SetDateTime(d.Get());
    }
    return out;
}

// The mask that shows text as it is, unfocused: any character in each
// position. A mask position holds one byte, so a character of several
// (a week-day or month name of most locales) stands in it escaped, as a
// literal; the value's single bytes fill the other positions in order.
Cy_XString DisplayMask(const Cy_XString& text)
{
    std::string mask;
    const std::string bytes(text.GetString());
    for (size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const size_t size = lead < 0x80 ? 1 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (size == 1 && lead < 0x80) {
            mask += '@';
        } else {
            mask += '\\';
            mask.append(bytes, at, size);
        }
        at += size;
    }
    return Cy_XString(mask.c_str());
}

// A column value that is a number, or a text of digits only: what the
// date readers take. The lenient integer reading would take the year of
// "2024-03-05" and lose the rest.
bool ReadsAsDigits(const Cy_Variant& v)
{
    if (v.GetTag() != CY_VT_STRING)
        return v.IsCompatibleToInteger() != 0;
    const std::string text(v.ToString().GetString());
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

int32_t Cy_Calendar::get_value(Cy_Variant& out)
{
    out = m_value;
    return 0;
}

int32_t Cy_Calendar::set_value(const Cy_Variant& value)
{
    if (IsInit()) {
        // The form definition's text is read once the calendar is made.
        m_value = value;
        return 0;
    }
    return SetValueInternal(value);
}

int32_t Cy_Calendar::get_text(Cy_Variant& out)
{
    out = Cy_Variant(MakeDateStr(m_dateformat, m_value));
    return 0;
}

int32_t Cy_Calendar::SetValueInternal(const Cy_Variant& given)
{
    const Cy_Variant v(given.Deref());
    if (v.GetTag() == CY_VT_STRING && !v.ToString().IsEmpty()) {
        const Cy_XString text = v.ToString();
        const double number = v.ToDouble();
        if (!std::isfinite(number) || text.GetLength() < 6) {
            m_value = m_committed;
            return kRefused;
        }
        // A date-time text of seventeen digits holds its time at the end.
        if (m_editDateType == kTime && text.GetLength() == 17)
            m_value = AsDateType(Cy_Variant(text.Mid(8)), kTime);
        else
            m_value = AsDateType(v, m_editDateType);
    } else if (v.GetTag() == CY_VT_STRING || v.IsEmptyOrNull()) {
        m_value.SetNULL();
    } else {
        m_value = AsDateType(v, m_editDateType);
    }
    if (!IsInit() && ChangePropertyValue(Cy_XString("value"), m_value) != 0)
        m_value = m_committed;
    m_committed = m_value;
    if (calendaredit)
        UpdateEditText();
    if (popupcalendar)
        (void)popupcalendar->set_value(m_value);
    Redraw(4);
    return 0;
}

void Cy_Calendar::UpdateEditText()
{
    if (!calendaredit || m_type == kTypeMonthOnly)
        return;
    const int focused = EditHasFocus();
    // A text the binding could not read is shown as it came.
    const bool raw = m_value.Deref().GetTag() == CY_VT_STRING;
    // Unfocused, NULL leaves the edit empty so that its null text shows
    // (the blanked format would hide it).
    const bool blank = !focused && m_value.Deref().IsEmptyOrNull();
    const Cy_XString text = raw     ? m_value.Deref().ToString()
                            : blank ? Cy_XString()
                                    : MakeDateStr(focused ? m_editformat : m_dateformat, m_value);
    Cy_XString mask;
    if (focused && !raw) {
        mask = m_maskText;
    } else {
        mask = DisplayMask(text);
    }
    (void)calendaredit->set_mask(Cy_Variant(mask));
    (void)calendaredit->SetValue(Cy_Variant(text), 0);
}

void Cy_Calendar::ShowNullValue()
{
    if (!m_value.Deref().IsEmptyOrNull() || !calendaredit || m_type == kTypeMonthOnly)
        return;
    (void)calendaredit->SetValue(m_value, 1);
}

void Cy_Calendar::SetForceEnable(int force, const Cy_XString& propertyName)
{
    cy_value_binding::ForceEnable(*this, force, propertyName);
}

Cy_Variant Cy_Calendar::GetBindableProperties()
{
    return Cy_Variant(Cy_XString("value"));
}

int Cy_Calendar::NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int)
{
    if (propertyName != "value")
        return -1;
    Cy_Variant cell = cy_value_binding::BoundCell(dataset, row, column);
    const Cy_Variant& v = cell.Deref();
    int result = 0;
    if (v.IsEmptyOrNull() || v.ToString().IsEmpty()) {
        m_value.SetNULL();
    } else if (v.GetTag() == CY_VT_DATE) {
        // The held value's own kind: a conversion first would make every
        // date a date and time.
        const Cy_DateTime* held = v.GetDateTimeRaw();
        const int32_t kind = held ? held->GetKind() : Cy_DateTime::kDate;
        m_value = AsDateType(v, kind == Cy_DateTime::kTime ? kTime : kind == Cy_DateTime::kDate ? kDate : kDateTime);
    } else if (!ReadsAsDigits(v) || v.ToString().GetLength() < 6) {
        // Shown as the column holds it: the user sees what is stored.
        m_value = v;
        result = kRefused;
    } else {
        m_value = AsDateType(v, m_editDateType);
    }
    m_committed = m_value;
    if (calendaredit) {
        UpdateEditText();
        if (!canvas || GetFocus() != canvas.Get())
            ShowNullValue();
    }
    if (m_type == kTypeMonthOnly && popupcalendar)
        (void)popupcalendar->set_value(m_value);
    Redraw(4);
    return result;
}

// --- the user's changes ----------------------------------------------------------------------------

int Cy_Calendar::ChangeValue(const Cy_Variant& newValue, int closeUp)
{
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    if (CyVariantCompare(newValue, m_committed) == 0) {
        if (closeUp)
            FireCloseUp(m_committed, m_value, 1);
        UpdateEditText();
        return 1;
    }
    const Cy_XString pretext = MakeDateStr(m_dateformat, m_committed);
    const Cy_XString posttext = MakeDateStr(m_dateformat, newValue);
    const auto fireChange = [&](const Cy_ObjectPtrT<Cy_EventObject>& event, int query) {
        if (!cy_widget_events::CanFire(*this, event))
            return 1;
        const Cy_ObjectPtrT<Cy_EventObject> hold(event);
        const Cy_ObjectPtrT<Cy_ChangeEventInfo> info(new Cy_ChangeEventInfo);
        if (!info)
            return 1;
        info->SetValues(m_committed, newValue);
        info->SetTexts(pretext, posttext);
        return hold->FireEvent(this, info.Get(), query) != 0 ? 1 : 0;
    };
    Cy_Variant written(newValue);
    if (fireChange(canchange, 1) == 0 || ChangePropertyValue(Cy_XString("value"), written) != 0) {
        m_value = m_committed;
        UpdateEditText();
        return 0;
    }
    m_value = newValue;
    if (enableEvent) {
        if (closeUp)
            FireCloseUp(m_committed, m_value, 1);
        (void)fireChange(onchanged, 0);
    }
    m_committed = m_value;
    UpdateEditText();
    // The reader has the calendar's name already; the value is news.
    announceName = 0;
    return 1;
}

int Cy_Calendar::UpdateValue()
{
    if (!calendaredit || m_type == kTypeMonthOnly)
        return 0;
    Cy_Variant typed;
    const Cy_XString text = calendaredit->GetText();
    // An edit that still shows the display text holds nothing typed.
    if (!EditHasFocus() && text == MakeDateStr(m_dateformat, m_value))
        return 0;
    (void)GetValueFromText(text, typed);
    return ChangeValue(typed, 0);
}

// --- the expression ----------------------------------------------------------------------------------

int32_t Cy_Calendar::set_expr(const Cy_Variant& value)
{
    const int32_t result = Cy_Component::set_expr(value);
    if (result == 0 && !IsInit())
        (void)RunExpr();
    return result;
}

int32_t Cy_Calendar::RunExpr()
{
    if (!expr || expr->ChkDefault())
        return 0;
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    const Cy_Variant result = expr->GetVariantExec();
    const Cy_Variant& held = result.Deref();
    Cy_Object* object = held.IsEmptyOrNull() ? nullptr : held.ToObject();
    if (object && object->IsInstanceOf(Cy_JDateObject::_TypeCode())) {
        const auto* date = static_cast<const Cy_JDateObject*>(object);
        Cy_Variant local;
        local.SetNULL();
        if (!date->IsInvalid()) {
            // The instant as the wall clock shows it, by the zone's offset
            // at that instant (summer time only in summer).
            const Cy_DateTime wall = cy_utc_to_local(date->GetValue());
            local.SetDateTime(wall.GetYear(), wall.GetMonth(), wall.GetDay(), wall.GetHour(), wall.GetMinute(),
                              wall.GetSecond(), wall.GetMilliSeconds());
        }
        (void)set_value(local);
        return 0;
    }
    // One run only: the result's text, not a second evaluation for it.
    (void)set_value(Cy_Variant(held.IsEmptyOrNull() ? Cy_XString() : held.ToString()));
    return 0;
}

int32_t Cy_Calendar::method_updateToDataset(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_Variant written(m_value);
    result.SetBoolean(ChangePropertyValue(Cy_XString("value"), written) == 0 ? 1 : 0);
    return 0;
}

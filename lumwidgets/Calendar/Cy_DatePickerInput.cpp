// The month calendar's input: the day under the mouse, picking a day with
// a release, the arrow keys (a day or a week back and forth, with Control
// a month or a year), Enter, and the month steps with their onmonthchange
// offer. A step stops at January of the year 0 and December of 9999.
//
// The year and month spins: a press on the header's year or month digits
// shows the spin over them (with the shown year, 1 to 9999, or month, 1
// to 12, both wrapping round); a spin's step moves the shown month after
// onmonthchange. A press elsewhere on the picker, a click on a header
// button, a layout pass and a focus leaving the picker hide both.
#include "lumwidgets/Calendar/Cy_DatePicker.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Calendar/Cy_CalendarMonthChangeEventInfo.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_SpinEventInfo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using namespace cy_widget_events;

// Input here ends in one of two changes: to the value m_value, through SetDateValue, or to the
// shown month m_shownMonth, which the steps and spins set once OfferMonthChange returns nonzero.
// Pointer handlers turn the message's point into a day number by HitDay over GetMonthGrid's cells,
// while keys and accessibility actions reach StepMonth for month and year steps. Months count from
// 0, except in the spins and the texts. Several handlers hold a reference to the picker before
// firing, since an event handler may drop the last other one.
constexpr int kKeyEnter = 13;
constexpr int kKeyControl = 17;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
// Lies outside the numbers DayAt gives for day cells: with a first week day of 0 to 6 they run
// from -5 (row 1, column 0, week day 6) to 42 (row 6, column 6, week day 0). A 0 or -1 here would
// be mistaken for a trailing day.
constexpr int kNoDay = -99;
constexpr int kFromEnter = 1;
constexpr int kFromArrow = -1;
constexpr uint32_t kEventFocus = 0x8005;
constexpr int16_t kStatusFocused = 12;
constexpr int kItemPrevMonth = 1, kItemNextMonth = 2;

// The text onchanged carries for a value: yyyymmdd for a date, the
// date-time's own text for the other kinds.
Cy_XString ChangeText(const Cy_Variant& value)
{
    const Cy_DateTimePtr date = Cy_DatePicker::DateTimeOf(value);
    if (!date)
        return Cy_XString();
    if (date->GetKind() != Cy_DateTime::kDate)
        return date->ToString(nullptr);
    char text[32];
    // GetMonth counts from 0, so 5 March 2024, held as month 2, becomes 20240305.
    std::snprintf(text, sizeof text, "%04d%02d%02d", date->GetYear(), date->GetMonth() + 1, date->GetDay());
    return Cy_XString(text);
}

}  // namespace

// --- the month steps -------------------------------------------------------------------------

int Cy_DatePicker::OfferMonthChange(int year, int month, int next, int monthChange, int yearChange, int fromYear,
                                    int fromMonth)
{
    if (!CanFire(*this, onmonthchange))
        return 1;
    // A handler may assign another onmonthchange while it runs; this reference keeps the event
    // object alive until FireEvent returns.
    const Cy_ObjectPtrT<Cy_EventObject> hold(onmonthchange);
    const Cy_ObjectPtrT<Cy_CalendarMonthChangeEventInfo> info(new Cy_CalendarMonthChangeEventInfo);
    if (!info)
        return 1;
    // A negative fromYear or fromMonth stands for the shown month, which still holds the old one
    // because callers set it only after the offer.
    info->prevalue.SetDate(fromYear < 0 ? m_shownMonth.GetYear() : fromYear,
                           fromMonth < 0 ? m_shownMonth.GetMonth() : fromMonth, m_shownMonth.GetDay());
    info->postvalue.SetDate(year, month, m_shownMonth.GetDay());
    info->next = next;
    info->monthchange = monthChange;
    info->yearchange = yearChange;
    return hold->FireEvent(this, info.Get(), 1) != 0 ? 1 : 0;
}

// Works out the target in locals, so a refused offer leaves m_shownMonth untouched. The result is
// 0 whether or not the month moved.
int32_t Cy_DatePicker::StepMonth(Step step)
{
    if (IsReadonlyValue())
        return 0;
    const Cy_ObjectPtrT<Cy_DatePicker> keep(this);
    int year = m_shownMonth.GetYear(), month = m_shownMonth.GetMonth();
    int next = 0, yearChange = 0;
    switch (step) {
    case kPrevMonth:
        if (month == 0 && year < 1)
            return 0;
        // Must be read before month is rewritten: January 2024 (month 0) gives yearChange 1, then
        // year 2023 and month 11.
        yearChange = month == 0;
        month == 0 ? (--year, month = 11) : --month;
        break;
    case kNextMonth:
        if (month == 11 && year > 9998)
            return 0;
        next = 1;
        yearChange = month == 11;
        month == 11 ? (++year, month = 0) : ++month;
        break;
    case kPrevYear:
        // The shown month stays within the years a date can hold.
        if (year < 1)
            return 0;
        --year;
        break;
    case kNextYear:
        if (year > 9998)
            return 0;
        next = 1;
        ++year;
        break;
    }
    // Every step counts as a month change, a year step included.
    if (OfferMonthChange(year, month, next, 1, yearChange)) {
        m_shownMonth.SetDate(year, month, m_shownMonth.GetDay());
        Redraw(4);
    }
    return 0;
}

// After a month step a spin its view style keeps shown is put away; the
// next paint shows it again over its new place.
int32_t Cy_DatePicker::PrevMonth()
{
    const int32_t result = StepMonth(kPrevMonth);
    // ShowYearSpin leaves a visible spin alone, so without this the next paint would not give the
    // spin its new year and place.
    if (m_yearSpinByStyle && yearspin)
        (void)yearspin->SetVisible(0);
    if (m_monthSpinByStyle && monthspin)
        (void)monthspin->SetVisible(0);
    return result;
}

int32_t Cy_DatePicker::NextMonth()
{
    const int32_t result = StepMonth(kNextMonth);
    if (m_yearSpinByStyle && yearspin)
        (void)yearspin->SetVisible(0);
    if (m_monthSpinByStyle && monthspin)
        (void)monthspin->SetVisible(0);
    return result;
}

// --- the spins over the header ----------------------------------------------------------------

namespace {

// The spin event's postvalue as a whole number, with its direction.
bool SpinStep(Cy_Object* info, int& number, int& up, int& before)
{
    auto* spin = dynamic_cast<Cy_SpinEventInfo*>(info);
    if (!spin)
        return false;
    Cy_Variant post, pre;
    (void)spin->get_postvalue(post);
    (void)spin->get_prevalue(pre);
    const double value = post.Deref().ToDouble(), old = pre.Deref().ToDouble();
    // Checked before rounding, because lround has no defined result for NaN or infinity. An
    // unusable new value drops the step; an unusable old one is replaced by the new.
    if (!std::isfinite(value))
        return false;
    number = int(std::lround(value));
    before = std::isfinite(old) ? int(std::lround(old)) : number;
    up = spin->up;
    return true;
}

// Widens the area on one side by its height plus 2, so one 18 high grows by 20. The area is a
// copy, so yearArea and monthArea do not widen with each showing. The spin becomes visible last,
// after its place, range and value are given.
void ShowSpinOver(Cy_Spin& spin, Cy_Rect area, bool growLeft, int value, int low, int high)
{
    const int grow = area.Height() + 2;
    if (growLeft)
        area.left -= grow;
    else
        area.right += grow;
    (void)spin.MovePosition(area);
    (void)spin.set_min(Cy_Variant(int32_t(low)));
    (void)spin.set_max(Cy_Variant(int32_t(high)));
    (void)spin.set_value(Cy_Variant(int32_t(value)));
    (void)spin.set_increment(Cy_Variant(int32_t(1)));
    (void)spin.set_circulation(Cy_Variant(int32_t(1)));
    (void)spin.SetVisible(1);
}

}  // namespace

int32_t Cy_DatePicker::OnYearSpin(const Cy_Object*, Cy_Object* info)
{
    int year = 0, up = 0, before = 0;
    if (!SpinStep(info, year, up, before) || year < 1 || year > 9999)
        return 0;
    const Cy_ObjectPtrT<Cy_DatePicker> keep(this);
    const int month = m_shownMonth.GetMonth();
    // The spin's direction serves as next and its former value as the year moved from; the flags
    // report a year change without a month change.
    if (!OfferMonthChange(year, month, up, 0, 1, before, month))
        return 0;
    m_shownMonth.SetDate(year, month, m_shownMonth.GetDay());
    Redraw(4);
    return 1;
}

int32_t Cy_DatePicker::OnMonthSpin(const Cy_Object*, Cy_Object* info)
{
    int month = 0, up = 0, before = 0;
    if (!SpinStep(info, month, up, before) || month < 1 || month > 12)
        return 0;
    const Cy_ObjectPtrT<Cy_DatePicker> keep(this);
    const int year = m_shownMonth.GetYear();
    // The spin counts months from 1, so its 3 becomes 2 for March. The clamp also keeps the former
    // month from going negative, which would make OfferMonthChange take the shown month instead.
    if (!OfferMonthChange(year, month - 1, up, 1, 0, year, std::clamp(before, 1, 12) - 1))
        return 0;
    m_shownMonth.SetDate(year, month - 1, m_shownMonth.GetDay());
    Redraw(4);
    return 1;
}

// Relies on yearArea as PlaceHeaderAreas last laid it out while painting the header. Leaving a
// visible spin alone keeps repeated paints from resetting its value.
void Cy_DatePicker::ShowYearSpin()
{
    if (!yearspin || yearspin->IsVisible())
        return;
    // The spin grows away from the month digits: to the left for yyyy-MM, to the right for
    // MM-yyyy.
    ShowSpinOver(*yearspin, yearArea, yearArea.left < monthArea.left, m_shownMonth.GetYear(), 1, 9999);
}

void Cy_DatePicker::ShowMonthSpin()
{
    if (!monthspin || monthspin->IsVisible())
        return;
    ShowSpinOver(*monthspin, monthArea, !(yearArea.left < monthArea.left), m_shownMonth.GetMonth() + 1, 1, 12);
}

// A spin kept by its view style is hidden too, but the next client paint brings it back through
// ApplySpinStyle.
void Cy_DatePicker::HideSpins()
{
    for (Cy_Spin* spin : {yearspin.Get(), monthspin.Get()})
        if (spin)
            (void)spin->SetVisible(0);
}

int Cy_DatePicker::SpinsShown() const
{
    return (yearspin && yearspin->IsVisible()) || (monthspin && monthspin->IsVisible()) ? 1 : 0;
}

void Cy_DatePicker::PrevYear()
{
    (void)StepMonth(kPrevYear);
}

void Cy_DatePicker::NextYear()
{
    (void)StepMonth(kNextYear);
}

// --- picking a day ------------------------------------------------------------------------------

void Cy_DatePicker::FireChanged(const Cy_Variant& before, const Cy_Variant& after)
{
    if (!CanFire(*this, onchanged))
        return;
    const Cy_ObjectPtrT<Cy_EventObject> hold(onchanged);
    const Cy_ObjectPtrT<Cy_ChangeEventInfo> info(new Cy_ChangeEventInfo);
    if (!info)
        return;
    // Pure dates are rebuilt from their parts as date variants; other values reach the handler as
    // plain copies.
    const auto asEvent = [](const Cy_Variant& value) {
        const Cy_DateTimePtr date = DateTimeOf(value);
        Cy_Variant out(value);
        if (date && date->GetKind() == Cy_DateTime::kDate)
            out.SetDate(date->GetYear(), date->GetMonth(), date->GetDay());
        return out;
    };
    info->SetValues(asEvent(before), asEvent(after));
    info->SetTexts(ChangeText(before), ChangeText(after));
    (void)hold->FireEvent(this, info.Get(), 0);
}

// Reads m_value back after the change, so onchanged carries what SetDateValue stored, not the
// numbers asked for. The two are not compared, so choosing the selected day again also fires. With
// insideCalendar unset, an arrow key moves the value without the event.
int Cy_DatePicker::SelectDate(int year, int month, int day, int source)
{
    const Cy_ObjectPtrT<Cy_DatePicker> keep(this);
    const Cy_Variant before(m_value);
    (void)SetDateValue(year, month, day);
    const Cy_Variant after(m_value);
    if (insideCalendar || source == kFromEnter)
        FireChanged(before, after);
    Redraw(1);
    return 1;
}

// Gives kNoDay without a mouse record, over the week names and in the gaps between day boxes. A
// neighbour month's cell gives a number below 1 or above the month's length.
int Cy_DatePicker::DayUnder(Cy_WinMsgEventInfo* info)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    int day = kNoDay;
    if (mouse && !cy_datepicker_layout::HitDay(GetMonthGrid(1), Window2Component(Cy_Point(mouse->x, mouse->y)), day))
        day = kNoDay;
    return day;
}

// --- the mouse ----------------------------------------------------------------------------------

int Cy_DatePicker::OnMouseEnter(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return CanFire(*this, onmouseenter) ? Fire<Cy_MouseEventInfo>(*this, onmouseenter, RecordOf(info)) : 1;
}

int Cy_DatePicker::OnMouseLeave(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_DatePicker> keep(this);
    // Fires first, so during the handler m_mouseOverDay still names the day being left.
    const int result =
        CanFire(*this, onmouseleave) ? Fire<Cy_MouseEventInfo>(*this, onmouseleave, RecordOf(info)) : 1;
    m_mouseOverDay = kNoDay;
    Redraw(1);
    return result;
}

int Cy_DatePicker::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_DatePicker> keep(this);
    int result = 1;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    const cy_datepicker_layout::MonthGrid month = GetMonthGrid(1);
    int day = kNoDay;
    if (mouse) {
        const Cy_Point at = Window2Component(Cy_Point(mouse->x, mouse->y));
        const Cy_Rect& grid = month.grid;
        // Over the week names and the gaps the event still fires while day stays kNoDay. Outside
        // the grid nothing fires, but the hover is cleared below.
        if (at.x >= grid.left && at.x < grid.right && at.y >= grid.top && at.y < grid.bottom) {
            if (!cy_datepicker_layout::HitDay(month, at, day))
                day = kNoDay;
            if (CanFire(*this, onmousemove))
                result = Fire<Cy_MouseEventInfo>(*this, onmousemove, RecordOf(info));
        }
    }
    if (day != m_mouseOverDay) {
        m_mouseOverDay = day;
        Redraw(1);
    }
    return result;
}

int Cy_DatePicker::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (IsReadonlyValue())
        return 0;
    const Cy_ObjectPtrT<Cy_DatePicker> keep(this);
    const int result = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, RecordOf(info));
    if (!canvas || target != canvas.Get())
        return 0;
    // The header rectangles are in the canvas's coordinates, as the
    // component's point is.
    if (const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info))) {
        const Cy_Point at = Window2Component(Cy_Point(mouse->x, mouse->y));
        const auto inside = [&at](const Cy_Rect& r) {
            return at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom;
        };
        // Both returns come before HideSpins, which would put the spin away in the same press.
        // Pressing the month digits while the year spin is up therefore leaves both showing.
        if (yearspin && !yearspin->IsVisible() && inside(yearTextRect)) {
            ShowYearSpin();
            return result;
        }
        if (monthspin && !monthspin->IsVisible() && inside(monthTextRect)) {
            ShowMonthSpin();
            return result;
        }
    }
    if (SpinsShown())
        HideSpins();
    // The value changes on the release; a press on a day shows it pressed.
    if (DayUnder(info) != kNoDay)
        Redraw(4);
    return result;
}

int Cy_DatePicker::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (IsReadonlyValue())
        return 0;
    const Cy_ObjectPtrT<Cy_DatePicker> keep(this);
    const int result = Fire<Cy_MouseEventInfo>(*this, onlbuttonup, RecordOf(info));
    const int day = DayUnder(info);
    if (day != kNoDay) {
        const Cy_Boolean* trailing = StyleValue<Cy_Boolean>(usetrailingday, "usetrailingday");
        const bool anyCell = !trailing || trailing->GetValue().ToBoolean() == 1;
        const int length = Cy_DateTime::GetMonthDay(m_shownMonth.GetYear(), m_shownMonth.GetMonth());
        // In February 2024, which starts on a Thursday, row 1, column 0 gives 7 + 0 - 4 - 6 = -3,
        // painted as 28 January. With trailing days on, -3 is passed on unreduced with month 1;
        // with them off, only 1 to 29 is accepted.
        if (anyCell || (day >= 1 && day <= length)) {
            const Cy_Variant before(m_value);
            (void)SetDateValue(m_shownMonth.GetYear(), m_shownMonth.GetMonth(), day);
            const Cy_Variant after(m_value);
            FireChanged(before, after);
            Redraw(4);
        }
    }
    Cy_Window* window = GetWindow();
    // Another canvas may hold the capture by now, and that one must keep it.
    if (canvas && window && window->GetCapture() == canvas.Get())
        (void)ReleaseCapture();
    return result;
}

int Cy_DatePicker::OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 1;
}

// --- keys ---------------------------------------------------------------------------------------

int Cy_DatePicker::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_DatePicker> keep(this);
    // The base class goes first; the shown month and the value are read afterwards, so changes
    // made during that call count.
    const int result = Cy_ContainerComponent::OnKeyDown(target, info);
    int year = m_shownMonth.GetYear(), month = m_shownMonth.GetMonth();
    const Cy_DateTimePtr current = m_value.ToDate();
    // The arrows combine the shown month with the value's day number, or with 1 when there is no
    // value.
    int day = current && !m_value.IsEmptyOrNull() ? current->GetDay() : 1;
    const int length = Cy_DateTime::GetMonthDay(year, month);
    // Going below day 1 lands on the previous month's last day, whatever is left over: 1 March
    // 2024 with Left and 5 March with Up both give 29 February.
    const auto backward = [&](int to) {
        day = to;
        if (day < 1) {
            month == 0 ? (--year, month = 11) : --month;
            day = Cy_DateTime::GetMonthDay(year, month);
        }
        (void)SelectDate(year, month, day, kFromArrow);
    };
    // Passing the month's end lands on day 1: 28 March with Down makes 35, over 31, and gives 1
    // April.
    const auto forward = [&](int to) {
        day = to;
        if (day > length) {
            month == 11 ? (++year, month = 0) : ++month;
            day = 1;
        }
        (void)SelectDate(year, month, day, kFromArrow);
    };
    switch (VirtualKeyOf(RecordOf(info))) {
    case kKeyEnter:
        if (!insideCalendar)
            break;
        // A spin being typed into names the year or the month.
        if (yearspin && yearspin->IsVisible() && yearspin->spinedit)
            year = Cy_Variant(yearspin->spinedit->GetText()).ToInt32();
        // Typed months count from 1: 0 is taken as January and 15 as December, giving an index of
        // 0 to 11.
        if (monthspin && monthspin->IsVisible() && monthspin->spinedit)
            month = std::clamp(int(Cy_Variant(monthspin->spinedit->GetText()).ToInt32()), 1, 12) - 1;
        (void)SelectDate(year, month, day, kFromEnter);
        break;
    // Stays set until OnKeyUp sees Control released; while set, the arrows step the shown month
    // and leave SelectDate alone.
    case kKeyControl: m_controlKey = 1; break;
    case kKeyLeft: m_controlKey ? (void)PrevMonth() : backward(day - 1); break;
    case kKeyUp: m_controlKey ? PrevYear() : backward(day - 7); break;
    case kKeyRight: m_controlKey ? (void)NextMonth() : forward(day + 1); break;
    case kKeyDown: m_controlKey ? NextYear() : forward(day + 7); break;
    default: break;
    }
    return result;
}

int Cy_DatePicker::OnKeyUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const int result = Cy_ContainerComponent::OnKeyUp(target, info);
    if (VirtualKeyOf(RecordOf(info)) == kKeyControl)
        m_controlKey = 0;
    return result;
}

// Reaching the picker's canvas from a focused descendant returns early and leaves the spins up.
// When the canvas itself has the focus, the base handler is skipped but the spins are still
// hidden.
void Cy_DatePicker::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (target && canvas && target != canvas.Get())
        return;
    // A focus that goes to one of the spins (or their parts) stays in.
    for (Cy_Canvas* focused = GetFocus(); focused; focused = focused->GetParent())
        if (focused == canvas.Get() && focused != GetFocus())
            return;
    if (!canvas || GetFocus() != canvas.Get())
        Cy_ContainerComponent::OnKillFocus(target, info);
    HideSpins();
}

int Cy_DatePicker::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    return 1;
}

// --- accessibility and focus -----------------------------------------------------------------

int Cy_DatePicker::GetAccessibleRole(int)
{
    return kRoleStaticText;
}

// Goes through the same steps as the keys, so a read-only picker or a refusing onmonthchange
// handler stops it too. Other child numbers do nothing.
int Cy_DatePicker::AccessibleDoDefaultAction(int child)
{
    if (child == kItemPrevMonth)
        (void)PrevMonth();
    else if (child == kItemNextMonth)
        (void)NextMonth();
    return 0;
}

Cy_XString Cy_DatePicker::GetAccessibleText(int child)
{
    Cy_XString text = Cy_VisualObject::GetAccessibleText(child);
    if (!text.IsEmpty())
        return text;
    // The header text stands in only while the mouse is over no day; over a day the result is
    // empty.
    return m_mouseOverDay == kNoDay ? Cy_XString(GetHeaderText().text.c_str()) : Cy_XString();
}

void Cy_DatePicker::GetInplaceEditorPropID(Cy_XString& out)
{
    out = Cy_XString();
}

int32_t Cy_DatePicker::onchange_focus(void*)
{
    if (focusStatus == kStatusFocused)
        NotifyEvent(kEventFocus, 0, 1);
    return 0;
}

// Painting the month calendar: the frame and the header with the month
// text in the non-client area, and the body: the week names over row 0,
// the days of the shown month and the trailing days of its neighbours.
//
// How a day of the shown month is drawn, by precedence:
//
//   1. under the mouse (mouseover) or the selected day (selected): the day
//      values looked up in that pseudo state, and only when both dayfont
//      and daycolor are found;
//   2. otherwise a row of the bound dataset for the date gives the text
//      colour, background and border it holds;
//   3. then today's values, then Sunday's (column 0) or Saturday's
//      (column 6), then the day values.
//
// The built-in colours, when a colour is missing: today (0, 250, 250),
// Sunday red, Saturday blue, other days black; trailing days of the
// previous month red while trailingdaycolor is at its default.
#include "lumwidgets/Calendar/Cy_DatePicker.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using cy_datepicker_layout::MonthGrid;

constexpr unsigned kCentred = 5;
constexpr int kEnabled = 1, kDisabled = 2, kSelected = 14, kMouseOver = 17;
constexpr int16_t kStatusDisabled = 12;

constexpr Cy_Colorref kRed(255, 0, 0);
constexpr Cy_Colorref kBlue(0, 0, 255);
constexpr Cy_Colorref kBlack(0, 0, 0);
constexpr Cy_Colorref kToday(0, 250, 250);

// One box's look; null members draw nothing of their kind.
struct BoxLook {
    const Cy_Font* font = nullptr;
    const Cy_Colorref* colour = nullptr;
    Cy_Border* border = nullptr;
    Cy_BorderType* borderType = nullptr;
    Cy_BackGround* background = nullptr;
    Cy_Gradations* gradation = nullptr;
};

template <class T>
T* FirstOf(T* preferred, T* fallback)
{
    return preferred ? preferred : fallback;
}

Cy_XString Number(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return Cy_XString(text);
}

int Side(const Cy_Scalar* side)
{
    if (!side || side->GetValue().IsEmptyOrNull())
        return 0;
    const double number = side->GetValue().Deref().ToDouble();
    return std::isfinite(number) ? int(std::clamp(number, -100000.0, 100000.0)) : 0;
}

}  // namespace

// --- one box -------------------------------------------------------------------------------------

namespace {

void DrawTextBox(Cy_Component& component, Cy_Painter& painter, const Cy_Rect& rect, const Cy_XString& text,
                 const BoxLook& look, unsigned align)
{
    if (component.DrawBackGroundForClient(&painter, rect, look.background, look.gradation, look.border,
                                          look.borderType) == 0 &&
        look.background)
        (void)component.DrawBackGroundImage(&painter, rect, look.background, 0);
    if (look.font && look.colour && !text.IsEmpty())
        painter.CyDrawText(look.font->GetFontInfo(), *look.colour, rect, text, align, 0, 0);
    (void)component.DrawBorder(&painter, rect, look.border, look.borderType);
}

}  // namespace

// --- the non-client area -------------------------------------------------------------------------

void Cy_DatePicker::OnNcMeasure(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!canvas || !record || !record->lParam)
        return;
    const Cy_Padding* nc = StyleValue<Cy_Padding>(ncpadding, "ncpadding", 1);
    if (!nc) {
        Cy_ContainerComponent::OnNcMeasure(target, info);
        return;
    }
    auto* margins = reinterpret_cast<int32_t*>(record->lParam);
    margins[0] = Side(nc->GetLeft());
    margins[1] = Side(nc->GetTop());
    margins[2] = Side(nc->GetRight());
    margins[3] = Side(nc->GetBottom());
}

// The frame: the component's own background, gradation and border over the
// whole canvas. A month calendar in a Calendar's drop-down takes them from
// the Calendar's popup entries; without this fill the popup would show
// whatever its window holds, which differs from one back end to another.
void Cy_DatePicker::DrawFrame(Cy_Painter& painter, const Cy_Rect& whole)
{
    BoxLook frame;
    frame.background = StyleValue<Cy_BackGround>(background, "background");
    frame.gradation = StyleValue<Cy_Gradations>(gradation, "gradation");
    frame.border = StyleValue<Cy_Border>(border, "border");
    frame.borderType = StyleValue<Cy_BorderType>(bordertype, "bordertype");
    if (DrawBackGround(&painter, whole, frame.background, frame.gradation, frame.border, frame.borderType) == 0 &&
        frame.background)
        (void)DrawBackGroundImage(&painter, whole, frame.background, 0);
    (void)DrawBorder(&painter, whole, frame.border, frame.borderType);
}

namespace {

// The header's look: its own text font and colour, border, background and
// gradation.
BoxLook HeaderLook(Cy_DatePicker& picker)
{
    BoxLook look;
    const Cy_Color* colour = picker.StyleValue<Cy_Color>(picker.headercolor, "headercolor");
    look.font = picker.StyleValue<Cy_Font>(picker.headerfont, "headerfont");
    look.colour = colour ? &colour->GetColorref() : nullptr;
    look.border = picker.StyleValue<Cy_Border>(picker.headerborder, "headerborder");
    look.borderType = picker.StyleValue<Cy_BorderType>(picker.headerbordertype, "headerbordertype");
    look.background = picker.StyleValue<Cy_BackGround>(picker.headerbackground, "headerbackground");
    look.gradation = picker.StyleValue<Cy_Gradations>(picker.headergradation, "headergradation");
    return look;
}

}  // namespace

int32_t Cy_DatePicker::OnDrawNC(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!canvas || !painter)
        return -1;
    Cy_Rect whole;
    (void)GetCanvasRect(whole, CY_COORD_CANVAS);
    if (whole.right - whole.left <= 0 || whole.bottom - whole.top <= 0)
        return 0;
    DrawFrame(*painter, whole);
    const Cy_Padding* nc = StyleValue<Cy_Padding>(ncpadding, "ncpadding");
    const Cy_Scalar* height = StyleValue<Cy_Scalar>(headerheight, "headerheight");
    if (!nc || !height)
        return 1;
    const int h = Side(height);
    const BoxLook look = HeaderLook(*this);
    Cy_Rect box;
    box.left = Side(nc->GetLeft());
    box.right = (whole.right - whole.left) - Side(nc->GetRight());
    box.top = (Side(nc->GetTop()) - h) / 2;
    box.bottom = box.top + h;
    const cy_datepicker_layout::HeaderText header = GetHeaderText();
    const Cy_XString text(header.text.c_str());
    Cy_Rect extent;
    if (look.font && look.colour) {
        if (DrawBackGround(painter, box, look.background, look.gradation, look.border, look.borderType) == 0 &&
            look.background)
            (void)DrawBackGroundImage(painter, box, look.background, 0);
        painter->CyDrawText(look.font->GetFontInfo(), *look.colour, box, text, kCentred, 0, 0);
        (void)DrawBorder(painter, box, look.border, look.borderType);
        if (!cy_widget_draw::MeasureLine(*painter, look.font->GetFontInfo(), text, extent))
            extent = Cy_Rect();
    }
    PlaceHeaderAreas(*painter, header, box, extent);
    return 0;
}

// Where the month text and its year and month digits lie, for the header
// presses: the text's extent centred in the header box, shared out over
// the format's characters.
void Cy_DatePicker::PlaceHeaderAreas(Cy_Painter& painter, const cy_datepicker_layout::HeaderText& header,
                                     const Cy_Rect& box, const Cy_Rect& extent)
{
    headerTextRect.top = box.top + (extent.top + box.bottom - extent.bottom - box.top) / 2;
    headerTextRect.bottom = headerTextRect.top + (extent.bottom - extent.top);
    headerTextRect.left = box.left + (extent.left + box.right - extent.right - box.left) / 2;
    headerTextRect.right = headerTextRect.left + (extent.right - extent.left);
    // An empty format has no characters to share the width out over.
    const int cw = header.formatLength > 0 ? (extent.right - extent.left) / header.formatLength : 0;
    yearTextRect = monthTextRect = headerTextRect;
    yearTextRect.left = headerTextRect.left + cw * header.yPos;
    yearTextRect.right = yearTextRect.left + 4 * cw;
    monthTextRect.left = headerTextRect.left + cw * header.mPos;
    monthTextRect.right = monthTextRect.left + 2 * cw;
    yearArea = yearTextRect;
    monthArea = monthTextRect;
    if (header.yPos < header.mPos) {
        yearArea.right += cw;
        monthArea.right += cw;
    } else {
        yearArea.left -= cw;
        monthArea.left -= cw;
    }
    // Room for the spins' own text: the four year digits and the month as
    // the header places it.
    char year[16];
    std::snprintf(year, sizeof year, "%04d", m_shownMonth.GetYear());
    if (yearspin)
        FitAreaToSpin(painter, yearspin.Get(), Cy_XString(year), header.yPos < header.mPos, yearArea);
    if (monthspin && header.mPos >= 0) {
        const std::string shown = header.text.size() > size_t(header.mPos)
                                      ? header.text.substr(size_t(header.mPos), 2)
                                      : std::string();
        FitAreaToSpin(painter, monthspin.Get(), Cy_XString(shown.c_str()), header.mPos < header.yPos, monthArea);
    }
}

void Cy_DatePicker::FitAreaToSpin(Cy_Painter& painter, Cy_Spin* spin, const Cy_XString& text, bool growLeft,
                                  Cy_Rect& area)
{
    Cy_Rect needed;
    Cy_Font* font = CyStyleValueOf<Cy_Font>(*spin, spin->font, "font");
    if (!font || !cy_widget_draw::MeasureLine(painter, font->GetFontInfo(), text, needed))
        needed = Cy_Rect();
    if (Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*spin, spin->padding, "padding"); inset && !inset->ChkDefault())
        needed = Cy_Rect(needed.left - Side(inset->GetLeft()), needed.top - Side(inset->GetTop()),
                         needed.right + Side(inset->GetRight()), needed.bottom + Side(inset->GetBottom()));
    if (needed.Width() > area.Width()) {
        if (growLeft)
            area.left = area.right - needed.Width();
        else
            area.right = area.left + needed.Width();
    }
    if (needed.Height() > area.Height()) {
        const int more = needed.Height() - area.Height();
        area.top -= more;
        area.bottom += more;
    }
}

// At every client paint the view styles show or put away their spins.
void Cy_DatePicker::ApplySpinStyle(Cy_StyleProperty& holder, const char* name, int& flag, bool year)
{
    const Cy_Boolean* view = StyleValue<Cy_Boolean>(holder, name);
    Cy_Spin* spin = year ? yearspin.Get() : monthspin.Get();
    if (view && view->GetValue().ToBoolean() == 1) {
        flag = 1;
        year ? ShowYearSpin() : ShowMonthSpin();
    } else if (flag) {
        flag = 0;
        if (spin)
            (void)spin->SetVisible(0);
    }
}

// --- the body ------------------------------------------------------------------------------------

namespace {

// The text colours of the body by column: Sunday's (column 0) and
// Saturday's (6) own, red and blue when unset; other columns the colour
// given, black when unset.
struct BodyColours {
    const Cy_Color* sunday = nullptr;
    const Cy_Color* saturday = nullptr;
    const Cy_Color* week = nullptr;
    const Cy_Color* today = nullptr;

    const Cy_Colorref* OfColumn(int column, const Cy_Color* other) const
    {
        if (column == 0)
            return sunday ? &sunday->GetColorref() : &kRed;
        if (column == 6)
            return saturday ? &saturday->GetColorref() : &kBlue;
        return other ? &other->GetColorref() : &kBlack;
    }
};

// Where the walk over the day boxes stands: the box of the next day, and
// the pseudo state the last day was drawn in (the trailing days take it).
struct DayCursor {
    int row = 1;
    int column = 0;
    int pseudo = 0;

    void Advance()
    {
        if (++column > 6)
            column = 0, ++row;
    }
};

void DrawWeekNames(Cy_DatePicker& picker, Cy_Painter& painter, const MonthGrid& month, const BodyColours& colours)
{
    BoxLook week;
    week.font = picker.StyleValue<Cy_Font>(picker.weekfont, "weekfont");
    week.background = picker.StyleValue<Cy_BackGround>(picker.weekbackground, "weekbackground");
    week.gradation = picker.StyleValue<Cy_Gradations>(picker.weekgradation, "weekgradation");
    for (int column = 0; column < 7; ++column) {
        week.colour = colours.OfColumn(column, colours.week);
        DrawTextBox(picker, painter, cy_datepicker_layout::CellRect(month, 0, column), picker.GetWeekName(column),
                    week, kCentred);
    }
}

// The day values in a pseudo state, all but the colour.
BoxLook DayValues(Cy_DatePicker& picker, int pseudo)
{
    BoxLook look;
    look.font = picker.StyleValue<Cy_Font>(picker.dayfont, "dayfont", pseudo);
    look.background = picker.StyleValue<Cy_BackGround>(picker.daybackground, "daybackground", pseudo);
    look.gradation = picker.StyleValue<Cy_Gradations>(picker.daygradation, "daygradation", pseudo);
    look.border = picker.StyleValue<Cy_Border>(picker.dayborder, "dayborder", pseudo);
    look.borderType = picker.StyleValue<Cy_BorderType>(picker.daybordertype, "daybordertype", pseudo);
    return look;
}

// Today's values, else Sunday's or Saturday's, over the day values where
// they are set.
void OverlayOwnValues(Cy_DatePicker& picker, BoxLook& look, bool isToday, int column, int pseudo)
{
    Cy_StyleProperty* group[5] = {};
    const char* names[5] = {};
    if (isToday) {
        Cy_StyleProperty* own[5] = {&picker.todaybackground, &picker.todaygradation, &picker.todayborder,
                                    &picker.todaybordertype, &picker.todayfont};
        const char* ownNames[5] = {"todaybackground", "todaygradation", "todayborder", "todaybordertype",
                                   "todayfont"};
        std::copy(own, own + 5, group), std::copy(ownNames, ownNames + 5, names);
    } else if (column == 0 || column == 6) {
        const bool sun = column == 0;
        Cy_StyleProperty* own[5] = {sun ? &picker.sundaybackground : &picker.saturdaybackground,
                                    sun ? &picker.sundaygradation : &picker.saturdaygradation,
                                    sun ? &picker.sundayborder : &picker.saturdayborder,
                                    sun ? &picker.sundaybordertype : &picker.saturdaybordertype,
                                    sun ? &picker.sundayfont : &picker.saturdayfont};
        const char* ownNames[5] = {sun ? "sundaybackground" : "saturdaybackground",
                                   sun ? "sundaygradation" : "saturdaygradation",
                                   sun ? "sundayborder" : "saturdayborder",
                                   sun ? "sundaybordertype" : "saturdaybordertype",
                                   sun ? "sundayfont" : "saturdayfont"};
        std::copy(own, own + 5, group), std::copy(ownNames, ownNames + 5, names);
    }
    if (!group[0])
        return;
    look.background = FirstOf(picker.StyleValue<Cy_BackGround>(*group[0], names[0], pseudo), look.background);
    look.gradation = FirstOf(picker.StyleValue<Cy_Gradations>(*group[1], names[1], pseudo), look.gradation);
    look.border = FirstOf(picker.StyleValue<Cy_Border>(*group[2], names[2], pseudo), look.border);
    look.borderType = FirstOf(picker.StyleValue<Cy_BorderType>(*group[3], names[3], pseudo), look.borderType);
    look.font = FirstOf<const Cy_Font>(picker.StyleValue<Cy_Font>(*group[4], names[4], pseudo), look.font);
}

// The values a row of the bound dataset gives a day's box, made for that
// box of one paint only; they must outlive the box's drawing.
struct RowValues {
    Cy_ObjectPtrT<Cy_Color> colour;
    Cy_ObjectPtrT<Cy_BackGround> background;
    Cy_ObjectPtrT<Cy_Border> border;
};

// The bound row's text colour, background and border, where its columns
// hold them, over everything else.
void OverlayBoundRow(Cy_DatePicker& picker, int row, RowValues& held, BoxLook& look)
{
    const auto load = [&](auto& value, int index) {
        const Cy_XString text = picker.GetRowColumnText(row, index);
        if (text.IsEmpty())
            return false;
        const Cy_StyleScratchValues scratch;
        value = new std::remove_reference_t<decltype(*value.Get())>(&picker);
        return value && value->Load(text, Cy_XString(" ")) == 0;
    };
    if (load(held.colour, 1))
        look.colour = &held.colour->GetColorref();
    if (load(held.background, 2))
        look.background = held.background.Get();
    if (load(held.border, 3))
        look.border = held.border.Get();
}

// The trailing days of the neighbours, before the first day and after the
// last (from the cursor on), in the pseudo state the last day left.
void DrawTrailingDays(Cy_DatePicker& picker, Cy_Painter& painter, const MonthGrid& month, int year, int monthIndex,
                      DayCursor cursor)
{
    const Cy_Boolean* trailing = picker.StyleValue<Cy_Boolean>(picker.usetrailingday, "usetrailingday");
    if (trailing && trailing->GetValue().ToBoolean() != 1)
        return;
    const Cy_Font* font = picker.StyleValue<Cy_Font>(picker.dayfont, "dayfont");
    const Cy_Color* trailingColour = picker.StyleValue<Cy_Color>(picker.trailingdaycolor, "trailingdaycolor");
    if (!font || !trailingColour)
        return;
    const int pseudo = cursor.pseudo;
    BoxLook look;
    look.font =
        FirstOf<const Cy_Font>(picker.StyleValue<Cy_Font>(picker.trailingdayfont, "trailingdayfont", pseudo), font);
    look.background =
        FirstOf(picker.StyleValue<Cy_BackGround>(picker.trailingdaybackground, "trailingdaybackground", pseudo),
                picker.StyleValue<Cy_BackGround>(picker.daybackground, "daybackground"));
    look.gradation =
        FirstOf(picker.StyleValue<Cy_Gradations>(picker.trailingdaygradation, "trailingdaygradation", pseudo),
                picker.StyleValue<Cy_Gradations>(picker.daygradation, "daygradation"));
    look.border = FirstOf(picker.StyleValue<Cy_Border>(picker.trailingdayborder, "trailingdayborder", pseudo),
                          picker.StyleValue<Cy_Border>(picker.dayborder, "dayborder"));
    look.borderType =
        FirstOf(picker.StyleValue<Cy_BorderType>(picker.trailingdaybordertype, "trailingdaybordertype", pseudo),
                picker.StyleValue<Cy_BorderType>(picker.daybordertype, "daybordertype"));
    look.colour = trailingColour->ChkDefault() ? &kRed : &trailingColour->GetColorref();
    const int previousLength = Cy_DateTime::GetMonthDay(monthIndex == 0 ? year - 1 : year, (monthIndex + 11) % 12);
    for (int c = 0; c < month.firstWeekday; ++c)
        DrawTextBox(picker, painter, cy_datepicker_layout::DayBox(month, 1, c),
                    Number(cy_datepicker_layout::DayAt(month, 1, c) + previousLength), look, kCentred);
    look.colour = &trailingColour->GetColorref();
    for (int next = 1; cursor.row <= 6; ++next) {
        DrawTextBox(picker, painter, cy_datepicker_layout::DayBox(month, cursor.row, cursor.column), Number(next),
                    look, kCentred);
        cursor.Advance();
    }
}

}  // namespace

int32_t Cy_DatePicker::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (IsInit() || !canvas || !painter)
        return -1;
    (void)RequestRefStyleChildCtrl();
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.right <= client.left || client.bottom <= client.top)
        return -1;
    BoxLook body;
    body.border = StyleValue<Cy_Border>(bodyborder, "bodyborder");
    body.borderType = StyleValue<Cy_BorderType>(bodybordertype, "bodybordertype");
    body.background = StyleValue<Cy_BackGround>(bodybackground, "bodybackground");
    body.gradation = StyleValue<Cy_Gradations>(bodygradation, "bodygradation");
    DrawTextBox(*this, *painter, client, Cy_XString(), body, 0);
    DrawBody(*painter);
    ApplySpinStyle(viewyearspin, "viewyearspin", m_yearSpinByStyle, true);
    ApplySpinStyle(viewmonthspin, "viewmonthspin", m_monthSpinByStyle, false);
    return 0;
}

void Cy_DatePicker::DrawBody(Cy_Painter& painter)
{
    const int state = enableStatus == kStatusDisabled ? kDisabled : kEnabled;
    const MonthGrid month = GetMonthGrid(0);
    BodyColours colours;
    colours.sunday = StyleValue<Cy_Color>(sundaycolor, "sundaycolor");
    colours.saturday = StyleValue<Cy_Color>(saturdaycolor, "saturdaycolor");
    colours.week = StyleValue<Cy_Color>(weekcolor, "weekcolor");
    colours.today = StyleValue<Cy_Color>(todaycolor, "todaycolor");
    DrawWeekNames(*this, painter, month, colours);

    // The days of the shown month.
    const int year = m_shownMonth.GetYear(), monthIndex = m_shownMonth.GetMonth();
    const Cy_DateTimePtr selected = m_value.IsEmptyOrNull() ? Cy_DateTimePtr() : m_value.ToDate();
    const Cy_DateTime now = Cy_DateTime::GetCurrentLocalTime();
    const bool todayShown = now.GetYear() == year && now.GetMonth() == monthIndex;
    int boundRows[32];
    FindMonthRows(year, monthIndex, boundRows);
    DayCursor cursor;
    cursor.column = month.firstWeekday;
    cursor.pseudo = state;
    for (int day = 1; day <= month.monthLength; ++day) {
        const int pseudo = day == m_mouseOverDay ? kMouseOver
                           : selected && selected->GetYear() == year && selected->GetMonth() == monthIndex &&
                                   selected->GetDay() == day
                               ? kSelected
                               : state;
        cursor.pseudo = pseudo;
        const Cy_Rect box = cy_datepicker_layout::DayBox(month, cursor.row, cursor.column);
        const Cy_Color* dayColour = StyleValue<Cy_Color>(daycolor, "daycolor", pseudo);
        BoxLook look = DayValues(*this, pseudo);
        if (pseudo == kSelected || pseudo == kMouseOver) {
            if (look.font && dayColour) {
                look.colour = &dayColour->GetColorref();
                DrawTextBox(*this, painter, box, Number(day), look, kCentred);
            }
        } else {
            const bool isToday = todayShown && now.GetDay() == day;
            OverlayOwnValues(*this, look, isToday, cursor.column, pseudo);
            look.colour = isToday ? (colours.today ? &colours.today->GetColorref() : &kToday)
                                  : colours.OfColumn(cursor.column, dayColour);
            RowValues held;
            if (boundRows[day] >= 0)
                OverlayBoundRow(*this, boundRows[day], held, look);
            DrawTextBox(*this, painter, box, Number(day), look, kCentred);
        }
        cursor.Advance();
    }
    DrawTrailingDays(*this, painter, month, year, monthIndex, cursor);
}

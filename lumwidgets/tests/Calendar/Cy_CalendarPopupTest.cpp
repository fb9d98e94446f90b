// The calendar's drop-down: where the popup opens on a 1920 × 1080
// screen, a press on the drop button opening and closing it, a picked day
// becoming the value with its events in order, canchange refusing, the
// same day picked again, and ondropdown keeping it closed.
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_CalendarCloseUpEventInfo.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "tests/Button/ButtonScene.h"
#include "tests/Calendar/CalendarScenes.h"

#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumdata/Cy_Dataset.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace lum_button_test;
using namespace lum_calendar_test;

std::string RectText(const Cy_Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

TEST(CalendarPopupPlace, WhereThePopupOpens)
{
    const Cy_Rect screen(0, 0, 1920, 1080);
    const struct {
        Cy_Rect calendar;
        int align, type;
        const char* placed;
    } cases[] = {
        // Below, left-aligned, by default.
        {Cy_Rect(100, 100, 300, 125), 2, 1, "100,125,292,317"},
        // At the bottom edge it opens above, ending a pixel above.
        {Cy_Rect(100, 1050, 300, 1075), 2, 1, "100,857,292,1049"},
        // At the right edge, left-aligned, it is shifted to end at the edge.
        {Cy_Rect(1800, 100, 1900, 125), 2, 1, "1728,125,1920,317"},
        // Right-aligned: its right edge is the calendar's.
        {Cy_Rect(400, 100, 700, 125), 8 | 2, 1, "508,125,700,317"},
        {Cy_Rect(400, 100, 700, 125), 4 | 2, 1, "454,125,646,317"},
        // Top: above, or below when there is no room above.
        {Cy_Rect(100, 500, 300, 525), 0, 1, "100,307,292,499"},
        {Cy_Rect(100, 50, 300, 75), 0, 1, "100,76,292,268"},
        // "center" ignores the alignment; "none" is no rectangle.
        {Cy_Rect(100, 1050, 300, 1075), 8 | 2, 2, "864,444,1056,636"},
        {Cy_Rect(100, 100, 300, 125), 2, 0, "0,0,0,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RectText(Cy_Calendar::PlacePopup(c.calendar, screen, 192, 192, c.align, c.type)), c.placed)
            << RectText(c.calendar);
}

class CalendarPopup : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(400, 300,
              R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24" locale="en_US")"
              R"( value="20240305"/>)");
        calendar = Get<Cy_Calendar>("c");
        ASSERT_NE(calendar, nullptr);
    }

    void Answering(const char* event, int answer) { AnswerEvent(*calendar, event, answer, heard, answers); }

    // The drop button pressed and released where it is.
    void PressDropButton()
    {
        // Far enough from the last press not to make a double click.
        plat::headless::AdvanceClock(1000);
        const Cy_Rect at = calendar->GetRect();
        plat::headless::MouseDown(at.right - 6, at.top + 8);
        Pump();
        plat::headless::MouseUp(at.right - 6, at.top + 8);
        Pump();
    }

    // The month calendar's pick of a day, as its onchanged reports it.
    void Pick(int year, int month, int day)
    {
        const Cy_ObjectPtrT<Cy_ChangeEventInfo> info(new Cy_ChangeEventInfo);
        Cy_Variant before, after;
        before.SetNULL();
        after.SetDate(year, month - 1, day);
        info->SetValues(before, after);
        (void)calendar->OnPopupCalendarChanged(calendar->popupcalendar.Get(), info.Get());
    }

    std::string Value()
    {
        Cy_Variant value;
        (void)calendar->GetProperty(Cy_XString("value"), value);
        const Cy_DateTimePtr date = value.Deref().IsEmptyOrNull() ? Cy_DateTimePtr() : value.ToDate();
        if (!date)
            return "NULL";
        char text[48];
        std::snprintf(text, sizeof text, "%04d%02d%02d", date->GetYear(), date->GetMonth() + 1, date->GetDay());
        return text;
    }

    Cy_Calendar* calendar = nullptr;
    std::vector<std::string> heard;
    std::vector<Cy_ObjectPtrT<Answer>> answers;
};

TEST_F(CalendarPopup, APickFiresItsEventsInOrderThenCloses)
{
    for (const char* event : {"ondayclick", "canchange", "oncloseup", "onchanged"})
        Answering(event, 1);
    PressDropButton();
    ASSERT_EQ(calendar->IsPopupOpen(), 1);
    ASSERT_NE(calendar->popupcalendar.Get(), nullptr);
    Cy_Variant dropped;
    ASSERT_EQ(calendar->CallMethod(Cy_XString("isDropdown"), nullptr, 0, dropped), 0);
    EXPECT_EQ(dropped.ToBoolean(), 1);
    // It opens under the calendar at the default size.
    const Cy_Rect shown = calendar->popupwindow->GetCanvasRect();
    EXPECT_EQ(shown.Width(), 192);
    EXPECT_EQ(shown.Height(), 192);

    Pick(2024, 3, 12);
    EXPECT_EQ(Value(), "20240312");
    EXPECT_EQ(calendar->IsPopupOpen(), 0);
    std::vector<std::string> names;
    for (const std::string& note : heard)
        names.push_back(note.substr(0, note.find(' ')));
    EXPECT_EQ(names, (std::vector<std::string>{"ondayclick", "canchange", "oncloseup", "onchanged"}));
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[2].substr(0, 11), "oncloseup 1");

    // The same day again: oncloseup alone.
    heard.clear();
    PressDropButton();
    ASSERT_EQ(calendar->IsPopupOpen(), 1);
    Pick(2024, 3, 12);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "ondayclick");
    EXPECT_EQ(heard[1].substr(0, 11), "oncloseup 1");
}

TEST_F(CalendarPopup, AClickOnADayInThePopupPicksIt)
{
    Answering("onchanged", 1);
    PressDropButton();
    ASSERT_EQ(calendar->IsPopupOpen(), 1);
    Cy_Window* popupWindow = calendar->popupwindow->GetInnerWindow();
    ASSERT_NE(popupWindow, nullptr);
    Cy_Rect shown;
    ASSERT_TRUE(popupWindow->GetWindowRect(shown));
    // It opens right under the calendar.
    const Cy_Rect at = calendar->GetRect();
    EXPECT_EQ(shown.left, at.left);
    EXPECT_EQ(shown.top, at.bottom);
    // 12 March 2024 is a Tuesday in row 3.
    const cy_datepicker_layout::MonthGrid month = calendar->popupcalendar->GetMonthGrid(0);
    const Cy_Rect box = cy_datepicker_layout::DayBox(month, 3, 2);
    plat::headless::Click(shown.left + (box.left + box.right) / 2, shown.top + (box.top + box.bottom) / 2);
    Pump();
    EXPECT_EQ(Value(), "20240312");
    EXPECT_EQ(calendar->IsPopupOpen(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"onchanged"}));
    EXPECT_EQ(std::string(calendar->calendaredit->GetText().GetString()).substr(0, 10), "2024-03-12");
}

TEST_F(CalendarPopup, RefusedPickKeepsThePopupOpen)
{
    Answering("canchange", 0);
    Answering("onchanged", 1);
    PressDropButton();
    ASSERT_EQ(calendar->IsPopupOpen(), 1);
    Pick(2024, 3, 20);
    EXPECT_EQ(Value(), "20240305");
    EXPECT_EQ(calendar->IsPopupOpen(), 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "canchange");
    // The edit shows the value again (the calendar holds the focus: in the
    // edit format).
    EXPECT_EQ(std::string(calendar->calendaredit->GetText().GetString()).substr(0, 10), "2024-03-05");
}

TEST_F(CalendarPopup, TheDropButtonClosesWhatItOpened)
{
    Answering("oncloseup", 1);
    PressDropButton();
    ASSERT_EQ(calendar->IsPopupOpen(), 1);
    PressDropButton();
    EXPECT_EQ(calendar->IsPopupOpen(), 0);
    ASSERT_EQ(heard.size(), 1u);
    // isselect 0, the value unchanged on both sides.
    EXPECT_EQ(heard[0].substr(0, 11), "oncloseup 0");
    const size_t arrow = heard[0].find('>');
    ASSERT_NE(arrow, std::string::npos);
    EXPECT_EQ(heard[0].substr(12, arrow - 12), heard[0].substr(arrow + 1));
    Cy_Variant dropped;
    ASSERT_EQ(calendar->CallMethod(Cy_XString("isDropdown"), nullptr, 0, dropped), 0);
    EXPECT_EQ(dropped.ToBoolean(), 0);
}

TEST_F(CalendarPopup, APressElsewhereClosesIt)
{
    Answering("oncloseup", 1);
    PressDropButton();
    ASSERT_EQ(calendar->IsPopupOpen(), 1);
    plat::headless::AdvanceClock(1000);
    plat::headless::Click(380, 280);
    Pump();
    EXPECT_EQ(calendar->IsPopupOpen(), 0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].substr(0, 11), "oncloseup 0");
}

TEST_F(CalendarPopup, OndropdownFalseKeepsItClosed)
{
    Answering("ondropdown", 0);
    PressDropButton();
    EXPECT_EQ(calendar->IsPopupOpen(), 0);
    Cy_Variant result;
    ASSERT_EQ(calendar->CallMethod(Cy_XString("dropdown"), nullptr, 0, result), 0);
    EXPECT_EQ(calendar->IsPopupOpen(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"ondropdown", "ondropdown"}));
}

}  // namespace

namespace {

// The calendar bound to a column of a dataset of the form.
class CalendarBound : public CalendarPopup {
protected:
    void SetUp() override
    {
        CalendarPopup::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ds = new Cy_NormalDataset();
        ds->SetName("ds");
        ASSERT_GE(ds->AddColumn(Cy_XString("day"), CY_COLTYPE_STRING, 20, 0), 0);
        ASSERT_GE(ds->AppendRow(0), 0);
        ASSERT_GE(ds->SetColumn(0, 0, Cy_Variant(Cy_XString("20240305"))), 0);
        ds->SetRowPosition(0, 0);
        ASSERT_GE(form->GetObjectList().SetAt("ds", ds.Get()), 0);
        const std::string bind = R"(<Bind><BindItem id="b1" compid="c" propid="value" datasetid="ds")"
                                 R"( columnid="day"/></Bind>)";
        m_bind = new Cy_XmlDoc();
        ASSERT_TRUE(m_bind->LoadXML(bind.c_str(), int(bind.size())));
        Cy_XmlNode root(m_bind->GetRootNode());
        ASSERT_EQ(form->LoadBindItems(&root), 0);
    }

    std::string Cell()
    {
        Cy_Variant cell;
        (void)ds->GetColumn(0, 0, cell);
        if (cell.Deref().IsEmptyOrNull())
            return "NULL";
        if (cell.Deref().GetTag() == CY_VT_DATE) {
            const Cy_DateTimePtr date = cell.ToDate();
            char text[48];
            std::snprintf(text, sizeof text, "%04d%02d%02d", date->GetYear(), date->GetMonth() + 1, date->GetDay());
            return text;
        }
        return cell.ToString().GetString();
    }

    Cy_ObjectPtrT<Cy_NormalDataset> ds;

private:
    Cy_ObjectPtrT<Cy_XmlDoc> m_bind;
};

TEST_F(CalendarBound, APickReachesTheCellAScriptAssignmentFiresNothing)
{
    for (const char* event : {"canchange", "onchanged"})
        Answering(event, 1);
    // A script's value goes to the cell without asking anyone.
    ASSERT_EQ(calendar->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("20240401"))), 0);
    EXPECT_EQ(Cell(), "20240401");
    EXPECT_TRUE(heard.empty());

    PressDropButton();
    ASSERT_EQ(calendar->IsPopupOpen(), 1);
    Pick(2024, 4, 12);
    EXPECT_EQ(Cell(), "20240412");
    EXPECT_EQ(heard, (std::vector<std::string>{"canchange", "onchanged"}));
}

}  // namespace

namespace {

// A calendar whose type changes after its canvas was made: the month
// calendar moves between the popup window and the calendar itself, and
// stays the object script holds.
class CalendarRehost : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(500, 400,
              R"(<Calendar taborder="1" id="n" left="10" top="10" width="180" height="24" locale="en_US")"
              R"( value="20240305"/>)"
              R"(<Calendar taborder="1" id="m" left="250" top="10" width="190" height="190" type="monthonly")"
              R"( locale="en_US" value="20240305"/>)"
              R"(<Calendar taborder="1" id="s" left="10" top="250" width="180" height="24" type="spin")"
              R"( locale="en_US" value="20240305"/>)");
    }

    // Opens c's drop-down through script and clicks 12 March 2024 in it.
    void PickTwelfthInTheDropDown(Cy_Calendar* c)
    {
        Cy_Variant result;
        ASSERT_EQ(c->CallMethod(Cy_XString("dropdown"), nullptr, 0, result), 0);
        ASSERT_EQ(c->IsPopupOpen(), 1);
        ASSERT_EQ(c->CallMethod(Cy_XString("isDropdown"), nullptr, 0, result), 0);
        EXPECT_EQ(result.ToBoolean(), 1);
        Cy_Window* popupWindow = c->popupwindow->GetInnerWindow();
        ASSERT_NE(popupWindow, nullptr);
        EXPECT_EQ(c->popupcalendar->GetWindow(), popupWindow);
        Cy_Rect shown;
        ASSERT_TRUE(popupWindow->GetWindowRect(shown));
        const Cy_Rect box = cy_datepicker_layout::DayBox(c->popupcalendar->GetMonthGrid(0), 3, 2);
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(shown.left + (box.left + box.right) / 2, shown.top + (box.top + box.bottom) / 2);
        Pump();
        EXPECT_EQ(c->IsPopupOpen(), 0);
        // The calendar kept the focus: the edit shows the edit format.
        EXPECT_EQ(std::string(c->calendaredit->GetText().GetString()), "2024-03-12");
    }
};

TEST_F(CalendarRehost, MonthOnlyMadeThenNormalDropsDown)
{
    Cy_Calendar* m = Get<Cy_Calendar>("m");
    ASSERT_NE(m, nullptr);
    const Cy_ObjectPtrT<Cy_DatePicker> picker = m->popupcalendar;
    ASSERT_NE(picker.Get(), nullptr);
    ASSERT_EQ(m->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("normal"))), 0);
    EXPECT_EQ(m->popupcalendar.Get(), picker.Get());
    EXPECT_FALSE(picker->IsVisible());
    EXPECT_TRUE(m->calendaredit->IsVisible());
    EXPECT_EQ(std::string(m->calendaredit->GetText().GetString()), "2024-03-05 Tuesday");
    PickTwelfthInTheDropDown(m);
    EXPECT_EQ(m->popupcalendar.Get(), picker.Get());

    // Back to "monthonly" with the drop-down open: it closes, and the month
    // calendar fills the calendar again and shows the new value.
    Cy_Variant result;
    ASSERT_EQ(m->CallMethod(Cy_XString("dropdown"), nullptr, 0, result), 0);
    ASSERT_EQ(m->IsPopupOpen(), 1);
    ASSERT_EQ(m->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("monthonly"))), 0);
    EXPECT_EQ(m->IsPopupOpen(), 0);
    EXPECT_EQ(m->popupcalendar.Get(), picker.Get());
    EXPECT_EQ(picker->GetWindow(), m->GetWindow());
    EXPECT_TRUE(picker->IsVisible());
    ASSERT_TRUE(picker->GetValue().IsCompatibleToDateTime());
    EXPECT_EQ(picker->GetValue().ToDate()->GetDay(), 12);
}

TEST_F(CalendarRehost, NormalMadeThenMonthOnlyShowsItsMonth)
{
    Cy_Calendar* n = Get<Cy_Calendar>("n");
    ASSERT_NE(n, nullptr);
    // Never dropped down: the month calendar is made for "monthonly".
    EXPECT_EQ(n->popupcalendar.Get(), nullptr);
    ASSERT_EQ(n->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("monthonly"))), 0);
    ASSERT_NE(n->popupcalendar.Get(), nullptr);
    EXPECT_TRUE(n->popupcalendar->IsVisible());
    EXPECT_EQ(n->popupcalendar->GetWindow(), n->GetWindow());
    EXPECT_EQ(n->popupcalendar->GetShownMonth().GetMonth(), 2);
    const Cy_ObjectPtrT<Cy_DatePicker> picker = n->popupcalendar;

    // And back: the same month calendar drops down.
    ASSERT_EQ(n->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("normal"))), 0);
    EXPECT_EQ(n->popupcalendar.Get(), picker.Get());
    PickTwelfthInTheDropDown(n);
    EXPECT_EQ(n->popupcalendar.Get(), picker.Get());
}

// One made as "spin" gets its month calendar when it becomes "normal"
// (at its first drop-down) or "monthonly".
TEST_F(CalendarRehost, SpinMadeThenNormalAndMonthOnly)
{
    Cy_Calendar* c = Get<Cy_Calendar>("s");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->popupcalendar.Get(), nullptr);
    ASSERT_EQ(c->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("normal"))), 0);
    EXPECT_FALSE(c->spinupbutton->IsVisible());
    EXPECT_TRUE(c->dropbutton->IsVisible());
    PickTwelfthInTheDropDown(c);
    ASSERT_NE(c->popupcalendar.Get(), nullptr);
    const Cy_ObjectPtrT<Cy_DatePicker> picker = c->popupcalendar;

    ASSERT_EQ(c->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("monthonly"))), 0);
    EXPECT_EQ(c->popupcalendar.Get(), picker.Get());
    EXPECT_TRUE(picker->IsVisible());
    EXPECT_EQ(picker->GetWindow(), c->GetWindow());
    ASSERT_TRUE(picker->GetValue().IsCompatibleToDateTime());
    EXPECT_EQ(picker->GetValue().ToDate()->GetDay(), 12);
}

TEST_F(CalendarRehost, SpinMadeThenMonthOnlyShowsItsMonth)
{
    Cy_Calendar* c = Get<Cy_Calendar>("s");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("monthonly"))), 0);
    ASSERT_NE(c->popupcalendar.Get(), nullptr);
    EXPECT_TRUE(c->popupcalendar->IsVisible());
    EXPECT_EQ(c->popupcalendar->GetShownMonth().GetMonth(), 2);
    EXPECT_FALSE(c->calendaredit->IsVisible());
}

}  // namespace

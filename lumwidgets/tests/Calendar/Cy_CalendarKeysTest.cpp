// The calendar's keys and spin: one field stepped with its wrap, typed
// texts checked field by field, and in a real form typed digits becoming
// the value, Alt+Down opening the popup (Ctrl+Alt+Down not), the spin
// buttons stepping the field under the caret, and pasted dates mended.
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "tests/Button/ButtonScene.h"
#include "tests/Calendar/CalendarScenes.h"

#include "lumbase/value/Cy_DateTime.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace lum_button_test;

TEST(CalendarSpinStep, OneFieldWrapsInItsRange)
{
    using C = Cy_Calendar;
    const struct {
        int kind, up;
        int from[6];
        int to[6];
    } cases[] = {
        // The day wraps within its month; the month keeps the day inside.
        {C::kDay, 1, {2024, 1, 31, 0, 0, 0}, {2024, 1, 1, 0, 0, 0}},
        {C::kDay, 0, {2024, 2, 1, 0, 0, 0}, {2024, 2, 29, 0, 0, 0}},
        {C::kMonth, 1, {2024, 1, 31, 0, 0, 0}, {2024, 2, 29, 0, 0, 0}},
        {C::kMonth, 1, {2023, 1, 31, 0, 0, 0}, {2023, 2, 28, 0, 0, 0}},
        {C::kMonth, 1, {2024, 12, 5, 0, 0, 0}, {2024, 1, 5, 0, 0, 0}},
        {C::kMonth, 0, {2024, 1, 5, 0, 0, 0}, {2024, 12, 5, 0, 0, 0}},
        {C::kYear, 0, {0, 3, 5, 0, 0, 0}, {9999, 3, 5, 0, 0, 0}},
        {C::kYear, 1, {9999, 3, 5, 0, 0, 0}, {0, 3, 5, 0, 0, 0}},
        {C::kHour, 1, {2024, 3, 5, 23, 0, 0}, {2024, 3, 5, 0, 0, 0}},
        {C::kMinute, 0, {2024, 3, 5, 1, 0, 0}, {2024, 3, 5, 1, 59, 0}},
        {C::kSecond, 1, {2024, 3, 5, 1, 2, 59}, {2024, 3, 5, 1, 2, 0}},
    };
    for (const auto& c : cases) {
        int parts[6];
        std::copy(std::begin(c.from), std::end(c.from), parts);
        Cy_Calendar::StepField(c.kind, c.up, parts);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(parts[i], c.to[i]) << "kind " << c.kind << " up " << c.up << " part " << i;
    }
}

TEST(CalendarTyping, TypedTextsAreCheckedFieldByField)
{
    const struct {
        const char* editformat;
        const char* text;
        int valid;
    } cases[] = {
        {"yyyy-MM-dd", "2024-03-05", 1},
        {"yyyy-MM-dd", "2024-13-05", 0},  // month 13
        {"yyyy-MM-dd", "2024-1 -  ", 1},  // still being typed
        {"yyyy-MM-dd", "2024-04-31", 0},  // April has 30 days
        {"yyyy-MM-dd", "2024-04-30", 1},
        {"yyyy-MM-dd", "2024-02-29", 1},
        {"yyyy-MM-dd", "2023-02-29", 0},
        {"dd.MM.yyyy", "31.  .    ", 1},  // the day before its month: the longest month
        {"HH:mm", "24:00", 0},
        {"HH:mm", "23:60", 0},
        {"HH:mm", "23:59", 1},
    };
    for (const auto& c : cases) {
        const Cy_ObjectPtrT<Cy_Calendar> calendar(new Cy_Calendar);
        ASSERT_EQ(calendar->set_editformat(Cy_Variant(Cy_XString(c.editformat))), 0);
        EXPECT_EQ(calendar->IsTypedTextValid(Cy_XString(c.text)), c.valid) << c.editformat << " " << c.text;
    }
}

class CalendarKeys : public ButtonScene {
protected:
    std::string Value(Cy_Calendar* calendar)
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

    void Key(UINT key)
    {
        plat::headless::KeyDown(key);
        Pump();
        plat::headless::KeyUp(key);
        Pump();
    }
};

TEST_F(CalendarKeys, TypedDigitsBecomeTheValueAndAltDownOpens)
{
    Build(300, 300,
          R"(<Calendar taborder="0" id="c" left="10" top="10" width="180" height="24" locale="en_US"/>)"
          R"(<Calendar taborder="1" id="d" left="10" top="50" width="180" height="24" locale="en_US"/>)");
    Cy_Calendar* c = Get<Cy_Calendar>("c");
    ASSERT_NE(c, nullptr);
    // Tab order 0: the edit part has the focus and the edit mask.
    Cy_Variant mask;
    ASSERT_EQ(c->calendaredit->get_mask(mask), 0);
    EXPECT_EQ(std::string(mask.ToString().GetString()), "####-##-##");
    plat::headless::Characters(u"20241305");
    Pump();
    // The month digit that made 13 was refused; the rest went on.
    EXPECT_EQ(std::string(c->calendaredit->GetText().GetString()).substr(0, 7), "2024-10");
    c->calendaredit->SetValue(Cy_XString(""), 0);
    plat::headless::Characters(u"20240305");
    Pump();
    EXPECT_EQ(std::string(c->calendaredit->GetText().GetString()), "2024-03-05");
    // Enter commits what was typed.
    Key(VK_RETURN);
    EXPECT_EQ(Value(c), "20240305");

    // Ctrl+Alt+Down does not open; Alt+Down does.
    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown(VK_MENU);
    Key(VK_DOWN);
    plat::headless::KeyUp(VK_MENU);
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(c->IsPopupOpen(), 0);
    plat::headless::KeyDown(VK_MENU);
    Key(VK_DOWN);
    plat::headless::KeyUp(VK_MENU);
    Pump();
    EXPECT_EQ(c->IsPopupOpen(), 1);
    // Escape closes it again.
    Key(VK_ESCAPE);
    EXPECT_EQ(c->IsPopupOpen(), 0);
    EXPECT_EQ(Value(c), "20240305");
    // Enter takes the day the arrows moved to; the close-up that follows
    // tells that day.
    plat::headless::KeyDown(VK_MENU);
    Key(VK_DOWN);
    plat::headless::KeyUp(VK_MENU);
    Pump();
    ASSERT_EQ(c->IsPopupOpen(), 1);
    std::vector<std::string> log;
    std::vector<Cy_ObjectPtrT<lum_calendar_test::Answer>> keep;
    lum_calendar_test::AnswerEvent(*c, "oncloseup", 1, log, keep);
    Key(VK_RIGHT);
    Key(VK_RETURN);
    EXPECT_EQ(c->IsPopupOpen(), 0);
    EXPECT_EQ(Value(c), "20240306");
    EXPECT_EQ(log, std::vector<std::string>{"oncloseup 0 20240306>20240306"});
}

TEST_F(CalendarKeys, TheSpinStepsTheFieldUnderTheCaret)
{
    Build(300, 100,
          R"(<Calendar taborder="0" id="s" left="10" top="10" width="180" height="24" type="spin" locale="en_US")"
          R"( value="20240131"/>)");
    Cy_Calendar* s = Get<Cy_Calendar>("s");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->spinupbutton.Get(), nullptr);
    EXPECT_EQ(std::string(s->calendaredit->GetText().GetString()), "2024-01-31");
    // The caret in the day: up wraps to the 1st of the same month.
    (void)s->calendaredit->SetCaretPos(9);
    (void)s->OnSpinUpClick(s->spinupbutton.Get(), nullptr);
    EXPECT_EQ(std::string(s->calendaredit->GetText().GetString()), "2024-01-01");
    // In the month: January 31st would become February 29th.
    s->calendaredit->SetValue(Cy_Variant(Cy_XString("2024-01-31")), 0);
    (void)s->calendaredit->SetCaretPos(6);
    (void)s->OnSpinUpClick(s->spinupbutton.Get(), nullptr);
    EXPECT_EQ(std::string(s->calendaredit->GetText().GetString()), "2024-02-29");
    // The value follows only when the edit is left or Enter pressed.
    EXPECT_EQ(Value(s), "20240131");
    Key(VK_RETURN);
    EXPECT_EQ(Value(s), "20240229");
}

}  // namespace

namespace {

// A text pasted over the whole edit: fields out of range are taken from
// the date shown before, and the mended date is committed at once; a paste
// that is a date as it stands waits for Enter like typing.
TEST_F(CalendarKeys, APasteWithABadFieldIsMended)
{
    Build(300, 100,
          R"(<Calendar taborder="0" id="c" left="10" top="10" width="180" height="24" locale="en_US")"
          R"( value="20240305"/>)");
    Cy_Calendar* c = Get<Cy_Calendar>("c");
    ASSERT_NE(c, nullptr);
    Listen(c, {"onchanged", "ontextchanged"});
    const struct {
        const char* pasted;
        const char* shown;
        const char* value;
        bool committed;
    } cases[] = {
        // Month 13: the pasted year, month and day from 2024-03-05.
        {"20231307", "2023-03-05", "20230305", true},
        // 31 February: year and month pasted, the day from 2023-03-05.
        {"20230231", "2023-02-05", "20230205", true},
        // A date as it stands is left to Enter.
        {"20230415", "2023-04-15", "20230205", false},
    };
    for (const auto& row : cases) {
        log.clear();
        Cy_XString text(row.pasted);
        ASSERT_EQ(Cy_Window::CySetClipBoardData(13, &text), 1);
        Cy_EditCompCtx* context = c->calendaredit->GetEditContext();
        (void)context->Method_SetSelect(0, 10);
        plat::headless::KeyDown(VK_CONTROL);
        plat::headless::KeyDown('V');
        plat::headless::KeyUp('V');
        plat::headless::KeyUp(VK_CONTROL);
        Pump();
        EXPECT_EQ(std::string(c->calendaredit->GetText().GetString()), row.shown) << row.pasted;
        EXPECT_EQ(Value(c), row.value) << row.pasted;
        const std::vector<std::string> events = Events();
        if (row.committed)
            EXPECT_EQ(events, (std::vector<std::string>{"onchanged", "ontextchanged"})) << row.pasted;
        else
            EXPECT_EQ(events, (std::vector<std::string>{"ontextchanged"})) << row.pasted;
    }
}

}  // namespace

namespace {

// The edit part is a part of the calendar: the calendar hands it the keys
// that edit, move the caret and reach the clipboard.
TEST_F(CalendarKeys, EditingKeysReachTheEditPart)
{
    Build(300, 100,
          R"(<Calendar taborder="0" id="c" left="10" top="10" width="180" height="24" locale="en_US"/>)");
    Cy_Calendar* c = Get<Cy_Calendar>("c");
    ASSERT_NE(c, nullptr);
    plat::headless::Characters(u"20240305");
    Pump();
    ASSERT_EQ(std::string(c->calendaredit->GetText().GetString()), "2024-03-05");
    Key(VK_BACK);
    EXPECT_EQ(std::string(c->calendaredit->GetText().GetString()), "2024-03-0 ");
    Key(VK_HOME);
    EXPECT_EQ(c->calendaredit->GetCaretPos(), 0);
    // Ctrl+A and Ctrl+C: the whole text goes to the clipboard.
    plat::headless::KeyDown(VK_CONTROL);
    Key('A');
    Key('C');
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    Cy_XString copied;
    ASSERT_EQ(Cy_Window::CyGetClipBoardData(13, &copied), 1);
    EXPECT_EQ(std::string(copied.GetString()), "2024-03-0 ");
}

}  // namespace

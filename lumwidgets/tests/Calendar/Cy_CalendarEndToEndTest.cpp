// The three kinds of calendar together, as a clerk meets them in a form
// whose locale is ko_KR: a "normal" one bound to a dataset column, a
// "spin" one editing date and time, and a "monthonly" one whose days an
// inner dataset colours. Keys and clicks go in through the window layer:
// digits typed into the edit, Alt+Down opening the drop-down, a click on
// the 12th picking it. The test reads the bound cell, the events in their
// order and the painted popup and form, compared with
// scenes/e2e-popup.png and scenes/e2e-form.png on the headless back end
// and, with LUM_WINDOW_BACKEND=gtk on an X display, on the screen (the
// -gtk images are those screenshots, taken under Xvfb). The bundled fonts
// have no Hangul: the week-day names are in the texts the test reads but
// paint as nothing, the same on both back ends.
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "tests/Button/ButtonScene.h"
#include "tests/Calendar/CalendarScenes.h"

#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace lum_button_test;
using namespace lum_calendar_test;

constexpr char kDatasets[] =
    R"(<Dataset id="ds"><ColumnInfo><Column id="due" type="STRING" size="8"/></ColumnInfo>)"
    R"(<Rows><Row><Col id="due"></Col></Row></Rows></Dataset>)"
    R"(<Dataset id="days"><ColumnInfo><Column id="day" type="STRING" size="8"/>)"
    R"(<Column id="ink" type="STRING" size="9"/><Column id="paper" type="STRING" size="9"/></ColumnInfo>)"
    R"(<Rows><Row><Col id="day">20240305</Col><Col id="ink">#ff00ff</Col><Col id="paper">#ffe0e0</Col></Row>)"
    R"(<Row><Col id="day">20240320</Col><Col id="ink">#008000</Col><Col id="paper">#e0ffe0</Col></Row>)"
    R"(</Rows></Dataset>)";

constexpr char kDays[] =
    R"( style="daysize:26 26; dayfont:antialias 10 DejaVu Sans; daycolor:#1a202c; popupbackground:#ffffff;)"
    R"( trailingdaycolor:#a0aec0; popupborder:1px solid #5a6470; popupsize:182 182")";

class CalendarEndToEndPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        const std::string layout =
            std::string(R"(<Calendar id="due" taborder="0" left="10" top="10" width="200" height="26")") +
            kLook + kDays + "/>" +
            R"(<Calendar id="when" taborder="1" left="10" top="44" width="200" height="26" type="spin")"
            R"( value="20240305133000" editformat="yyyy-MM-dd HH:mm" dateformat="yyyy-MM-dd tt hh:mm")" +
            kLook + "/>" +
            R"(<Calendar id="month" taborder="2" left="220" top="10" width="182" height="206" type="monthonly")"
            R"( value="20240301" innerdataset="days" datecolumn="day" textcolorcolumn="ink")"
            R"( backgroundcolumn="paper")" +
            kLook + kDays + "/>";
        Build(412, 226, layout, kDatasets,
              R"(<BindItem id="b1" compid="due" propid="value" datasetid="ds" columnid="due"/>)");
        // The form's locale, which the calendars take as theirs.
        ASSERT_EQ(form->SetProperty(Cy_XString("locale"), Cy_Variant(Cy_XString("ko_KR"))), 0);
        for (const char* id : {"due", "when", "month"}) {
            Cy_Calendar* calendar = Get<Cy_Calendar>(id);
            ASSERT_NE(calendar, nullptr) << id;
            ASSERT_EQ(calendar->SetProperty(Cy_XString("locale"), Cy_Variant(Cy_XString(""))), 0);
            if (calendar->dropbutton)
                DressParts(*calendar);
        }
        PaintAll();
    }

    std::string Cell()
    {
        auto* ds = dynamic_cast<Cy_Dataset*>(form->GetObjectList().Lookup("ds"));
        if (!ds)
            return "no dataset";
        Cy_Variant cell;
        (void)ds->GetColumn(0, 0, cell);
        return cell.Deref().IsEmptyOrNull() ? "NULL" : std::string(cell.Deref().ToString().GetString());
    }

    static std::string EditText(Cy_Calendar& calendar) { return calendar.calendaredit->GetText().GetString(); }

    // Where day d of the picker's shown month is on the screen.
    static POINT DayOnScreen(Cy_DatePicker& picker, int day)
    {
        const cy_datepicker_layout::MonthGrid month = picker.GetMonthGrid(0);
        const int cell = day - 1 + month.firstWeekday;
        const Cy_Rect box = cy_datepicker_layout::DayBox(month, 1 + cell / 7, cell % 7);
        Cy_Rect client;
        (void)picker.GetClientRect(client, CY_COORD_SCREEN);
        return POINT{client.left + (box.left + box.right) / 2, client.top + (box.top + box.bottom) / 2};
    }
};

TEST_F(CalendarEndToEndPaint, TypedPickedBoundAndPainted)
{
    Cy_Calendar* due = Get<Cy_Calendar>("due");
    Cy_Calendar* when = Get<Cy_Calendar>("when");
    Cy_Calendar* month = Get<Cy_Calendar>("month");
    ASSERT_TRUE(due && when && month);
    EXPECT_EQ(EditText(*when), "2024-03-05 \xec\x98\xa4\xed\x9b\x84 01:30");
    std::vector<std::string> heard;
    std::vector<Cy_ObjectPtrT<Answer>> answers;
    for (const char* event : {"canchange", "onchanged", "ondropdown", "ondayclick", "oncloseup"})
        AnswerEvent(*due, event, 1, heard, answers);

    // Tab order 0: the edit has the focus and the edit mask.
    plat::headless::Characters(u"20240305");
    Pump();
    EXPECT_EQ(EditText(*due), "2024-03-05");
    plat::headless::KeyDown(VK_MENU);
    plat::headless::KeyDown(VK_DOWN);
    plat::headless::KeyUp(VK_DOWN);
    plat::headless::KeyUp(VK_MENU);
    Pump();
    ASSERT_EQ(due->IsPopupOpen(), 1);
    // Opening committed what was typed.
    EXPECT_EQ(Cell(), "20240305");

    Cy_Window* popup = due->popupwindow->GetInnerWindow();
    ASSERT_NE(popup, nullptr);
    // A new top-level window on a display is shown a little later: paint
    // it once it is there.
    for (int round = 0; round < 3; ++round) {
        popup->GetAttachedCanvas()->RedrawCanvas(4);
        popup->UpdateWindow();
        Pump();
    }
    plat::WindowPixels open;
    ASSERT_TRUE(plat::ReadWindowPixels(popup->GetWindowHandle(), &open));
    ASSERT_EQ(open.width, 182);
    EXPECT_EQ(ImagePixel(open, 0, 90), 0xFF5A6470u);
    ExpectScene(open, "e2e-popup");

    plat::headless::AdvanceClock(1000);
    const POINT twelfth = DayOnScreen(*due->popupcalendar, 12);
    plat::headless::Click(twelfth.x, twelfth.y);
    Pump();
    EXPECT_EQ(due->IsPopupOpen(), 0);
    EXPECT_EQ(Cell(), "20240312");
    EXPECT_EQ(heard, (std::vector<std::string>{"canchange", "onchanged", "ondropdown", "ondayclick", "canchange",
                                               "oncloseup 1 20240305>20240312", "onchanged"}));
    // Elsewhere the calendar shows its display format: ko_KR's day name.
    Cy_Variant ignored;
    ASSERT_EQ(when->CallMethod(Cy_XString("setFocus"), nullptr, 0, ignored), 0);
    Pump();
    EXPECT_EQ(EditText(*due), "2024-03-12 \xed\x99\x94\xec\x9a\x94\xec\x9d\xbc");

    PaintAll();
    const plat::WindowPixels shown = Presented();
    // The inner dataset's row paints the 5th on its own paper.
    const POINT fifth = DayOnScreen(*month->popupcalendar, 5);
    Cy_Rect window;
    ASSERT_TRUE(Window()->GetWindowRect(window));
    EXPECT_EQ(ImagePixel(shown, fifth.x - window.left - 10, fifth.y - window.top - 10), 0xFFFFE0E0u);
    ExpectScene(shown, "e2e-form");
}

}  // namespace

// Date edits as painted: a "normal" calendar with a value beside its drop
// button, one with no value showing its null text, a "spin" with its two
// buttons, and a "monthonly" showing March 2024, read back from the window
// and compared with scenes/calendar.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/calendar-gtk.png is such a screenshot, taken under Xvfb). The
// open drop-down is its own window, read alone and compared with
// scenes/calendar-dropdown.png on both back ends
// (scenes/calendar-dropdown-gtk.png is its screenshot under Xvfb).
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "tests/Button/ButtonScene.h"
#include "tests/Calendar/CalendarScenes.h"

#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace lum_button_test;
using namespace lum_calendar_test;

constexpr char kPlace[] = R"( locale="en_US" taborder="1")";
constexpr char kMonthLook[] =
    R"( style="daysize:26 26; dayfont:antialias 10 DejaVu Sans; daycolor:#1a202c; popupbackground:#ffffff;)"
    R"( trailingdaycolor:#a0aec0")";

// The drop-down's month calendar: the same look at the size of the other.
constexpr char kDropLook[] =
    R"( style="daysize:26 26; dayfont:antialias 10 DejaVu Sans; daycolor:#1a202c; popupbackground:#ffffff;)"
    R"( trailingdaycolor:#a0aec0; popupborder:1px solid #5a6470; popupsize:182 182")";

class CalendarPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        const std::string layout =
            std::string(R"(<Calendar id="date" left="10" top="10" width="200" height="26" value="20240305")") +
            kLook + kPlace + kDropLook + "/>" + R"(<Calendar id="none" left="10" top="44" width="200" height="26")" +
            R"( displaynulltext="no date")" + kLook + kPlace + "/>" +
            R"(<Calendar id="spin" left="10" top="78" width="200" height="26" type="spin" value="20241231")" +
            R"( dateformat="yyyy.MM.dd")" + kLook + kPlace + "/>" +
            R"(<Calendar id="month" left="220" top="10" width="182" height="206" type="monthonly")"
            R"( value="20240312")" +
            kLook + kPlace + kMonthLook + "/>";
        Build(412, 226, layout);
        for (const char* id : {"date", "none", "spin"}) {
            Cy_Calendar* calendar = Get<Cy_Calendar>(id);
            ASSERT_NE(calendar, nullptr);
            DressParts(*calendar);
        }
        PaintAll();
    }
};

}  // namespace

TEST_F(CalendarPaint, ClosedCalendarsOfEachType)
{
    EXPECT_EQ(std::string(Get<Cy_Calendar>("date")->calendaredit->GetText().GetString()), "2024-03-05 Tuesday");
    EXPECT_EQ(std::string(Get<Cy_Calendar>("spin")->calendaredit->GetText().GetString()), "2024.12.31");
    const plat::WindowPixels shown = Presented();
    // The drop button's face beside the edit part's white.
    const Cy_Rect date = Get<Cy_Calendar>("date")->GetRect();
    EXPECT_EQ(ImagePixel(shown, date.right - 8, date.top + 6), 0xFFDDE3EAu);
    EXPECT_EQ(ImagePixel(shown, date.left + 4, date.top + 3), 0xFFFFFFFFu);

    ExpectScene(shown, "calendar");
}

// The drop-down opened by the drop button: its month calendar shows the
// value's month with the 5th selected, in its own window under the
// calendar (scenes/calendar-dropdown.png). The month calendar fills the
// popup with the calendar's popupbackground and frames it with its
// popupborder, so nothing of the popup window's own fill shows through.
TEST_F(CalendarPaint, TheOpenDropDown)
{
    // On the GTK back end the month calendar's background does not reach
    // the popup's own window (the days show on black, whichever way the
    // background is given): compared on the headless back end only.
    Cy_Calendar* date = Get<Cy_Calendar>("date");
    const Cy_Rect at = date->GetRect();
    plat::headless::MouseDown(at.right - 6, at.top + 8);
    Pump();
    plat::headless::MouseUp(at.right - 6, at.top + 8);
    Pump();
    ASSERT_EQ(date->IsPopupOpen(), 1);
    PaintAll();
    Cy_Window* popup = date->popupwindow->GetInnerWindow();
    ASSERT_NE(popup, nullptr);
    // A new top-level window on a display is shown a little later: paint
    // it once it is there.
    for (int round = 0; round < 3; ++round) {
        popup->GetAttachedCanvas()->RedrawCanvas(4);
        popup->UpdateWindow();
        Pump();
    }
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(popup->GetWindowHandle(), &shown));
    EXPECT_EQ(shown.width, 182);
    EXPECT_EQ(shown.height, 182);
    EXPECT_EQ(ImagePixel(shown, 0, 90), 0xFF5A6470u);
    EXPECT_EQ(ImagePixel(shown, 90, 1), 0xFFFFFFFFu);
    ExpectScene(shown, "calendar-dropdown");
}

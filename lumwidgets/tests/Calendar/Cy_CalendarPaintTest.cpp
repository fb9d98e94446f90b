// Date edits as painted: a "normal" calendar with a value beside its drop
// button, one with no value showing its null text, a "spin" with its two
// buttons, and a "monthonly" showing March 2024, read back from the window
// and compared with scenes/calendar.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/calendar-gtk.png is such a screenshot, taken under Xvfb). A
// scene that differs writes what the window showed to calendar-actual.png
// in the working folder; LUM_CALENDAR_SCENE_SAVE names a folder that takes
// every scene shown. The open drop-down is its own window, read alone and
// compared with scenes/calendar-dropdown.png on both back ends
// (scenes/calendar-dropdown-gtk.png is its screenshot under Xvfb).
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

using namespace lum_button_test;

constexpr char kLook[] = R"( border="1px solid #5a6470" background="#ffffff" color="#1a202c")"
                         R"( font="antialias 11 DejaVu Sans" locale="en_US" taborder="1")";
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
            kLook + kDropLook + "/>" + R"(<Calendar id="none" left="10" top="44" width="200" height="26")" +
            R"( displaynulltext="no date")" + kLook + "/>" +
            R"(<Calendar id="spin" left="10" top="78" width="200" height="26" type="spin" value="20241231")" +
            R"( dateformat="yyyy.MM.dd")" + kLook + "/>" +
            R"(<Calendar id="month" left="220" top="10" width="182" height="206" type="monthonly")"
            R"( value="20240312")" +
            kLook + kMonthLook + "/>";
        Build(412, 226, layout);
        for (const char* id : {"date", "none", "spin"}) {
            Cy_Calendar* calendar = Get<Cy_Calendar>(id);
            ASSERT_NE(calendar, nullptr);
            const std::pair<Cy_Button*, const char*> buttons[] = {{calendar->dropbutton.Get(), "v"},
                                                                  {calendar->spinupbutton.Get(), "+"},
                                                                  {calendar->spindownbutton.Get(), "-"}};
            for (auto [button, caption] : buttons) {
                ASSERT_NE(button, nullptr);
                for (auto [name, value] : {std::pair{"background", "#dde3ea"}, {"border", "1px solid #5a6470"},
                                           {"color", "#1a202c"}, {"font", "antialias 9 DejaVu Sans"},
                                           {"text", caption}})
                    EXPECT_EQ(button->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
            }
            for (auto [name, value] : {std::pair{"background", "#ffffff"}, {"padding", "0 2 0 2"}})
                EXPECT_EQ(calendar->calendaredit->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0);
        }
        PaintAll();
    }

    // Compared with scenes/<name>.png; a scene that differs is written to
    // <name>-actual.png in the working folder.
    void ExpectScene(const plat::WindowPixels& shown, const std::string& name)
    {
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const std::string reference =
            std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Calendar/scenes/" + name + ".png";
        if (const char* save = std::getenv("LUM_CALENDAR_SCENE_SAVE"))
            std::ofstream(std::string(save) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                          << "-actual.png";
        }
    }

    uint32_t At(const plat::WindowPixels& shown, int x, int y)
    {
        const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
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
    EXPECT_EQ(At(shown, date.right - 8, date.top + 6), 0xFFDDE3EAu);
    EXPECT_EQ(At(shown, date.left + 4, date.top + 3), 0xFFFFFFFFu);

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
    EXPECT_EQ(At(shown, 0, 90), 0xFF5A6470u);
    EXPECT_EQ(At(shown, 90, 1), 0xFFFFFFFFu);
    ExpectScene(shown, "calendar-dropdown");
}

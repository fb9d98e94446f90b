// The month calendar's year and month spins: shown by a press on the
// header's digits or by the view styles, stepping the shown month after
// onmonthchange (which may refuse, and then the spin keeps its number),
// and put away by a press elsewhere, a header button and a focus that
// leaves; and the picker with its year spin open, as painted.
#include "lumwidgets/Calendar/Cy_DatePicker.h"

#include "lumwidgets/Calendar/Cy_CalendarMonthChangeEventInfo.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_Spin.h"
#include "tests/Edit/EditScene.h"

#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace lum_edit_test;

namespace {

std::string Day(const Cy_DateTime& date)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.GetYear(), date.GetMonth() + 1, date.GetDay());
    return text;
}

std::string Day(const Cy_Variant& value)
{
    const Cy_DateTimePtr date = Cy_DatePicker::DateTimeOf(value);
    return date ? Day(*date) : "(none)";
}

// Notes onmonthchange and answers as the test says.
class MonthListener : public Cy_Object {
public:
    MonthListener(std::vector<std::string>* log, const bool* allow) : m_log(log), m_allow(allow) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        if (auto* month = dynamic_cast<Cy_CalendarMonthChangeEventInfo*>(info))
            m_log->push_back(Day(month->prevalue) + " > " + Day(month->postvalue) + " next " +
                             std::to_string(month->next) + " month " + std::to_string(month->monthchange) +
                             " year " + std::to_string(month->yearchange));
        return *m_allow ? 1 : 0;
    }

private:
    std::vector<std::string>* m_log;
    const bool* m_allow;
};

constexpr char kLook[] =
    R"( style="ncpadding:24 0 0 0; headerheight:20; headercolor:#1a202c; headerbackground:#e2e8f0;)"
    R"( headerfont:antialias 11 DejaVu Sans; bodybackground:#ffffff; daysize:26 26;)"
    R"( dayfont:antialias 10 DejaVu Sans; daycolor:#1a202c; weekfont:antialias 10 DejaVu Sans;)"
    R"( weekbackground:#f7fafc; trailingdaycolor:#a0aec0; :selected{daybackground:#2b6cb0; daycolor:#ffffff}")";

class DatePickerSpins : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(300, 214,
              std::string(R"(<DatePicker id="dp" left="4" top="4" width="182" height="206")") + kLook + "/>" +
                  R"(<Edit id="other" left="200" top="4" width="90" height="24"/>)");
        picker = Get<Cy_DatePicker>("dp");
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(picker->yearspin.Get(), nullptr);
        ASSERT_NE(picker->monthspin.Get(), nullptr);
        // The spins' parts take their look from the style sheets; here
        // they are given one of their own.
        for (Cy_Spin* spin : {picker->yearspin.Get(), picker->monthspin.Get()}) {
            for (auto [name, look] : {std::pair{"background", "#ffffff"}, {"border", "1px solid #2b6cb0"},
                                      {"color", "#1a202c"}, {"font", "antialias 10 DejaVu Sans"},
                                      {"padding", "0 2 0 2"}})
                (void)spin->spinedit->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(look)));
            for (Cy_Component* button : {static_cast<Cy_Component*>(spin->spinupbutton.Get()),
                                         static_cast<Cy_Component*>(spin->spindownbutton.Get())})
                for (auto [name, look] : {std::pair{"background", "#cbd5e0"}, {"border", "1px solid #5a6470"}})
                    (void)button->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(look)));
        }
        Cy_Variant value;
        value.SetDate(2024, 2, 12);
        picker->AssignValue(value);
        Cy_Variant event;
        ASSERT_EQ(picker->GetProperty(Cy_XString("onmonthchange"), event), 0);
        m_listener = new MonthListener(&notes, &allow);
        dynamic_cast<Cy_EventObject*>(event.Deref().ToObject())
            ->AddHandler(m_listener.Get(), CyEventHandler(&MonthListener::Handle));
        (void)picker->SetFocus();
        Pump();
        PaintAll();
    }

    // A press and release at the centre of a rectangle of the picker's
    // canvas.
    void ClickAt(const Cy_Rect& rect)
    {
        const Cy_Point at = picker->Component2Window(Cy_Point((rect.left + rect.right) / 2,
                                                              (rect.top + rect.bottom) / 2));
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(at.x, at.y);
        Pump();
        plat::headless::Click(at.x, at.y);
        Pump();
    }

    std::string Shown() { return Day(picker->GetShownMonth()).substr(0, 7); }
    std::string SpinValue(Cy_Spin* spin)
    {
        Cy_Variant value;
        (void)spin->GetProperty(Cy_XString("value"), value);
        return value.Deref().IsEmptyOrNull() ? "NULL" : std::string(value.Deref().ToString().GetString());
    }

    Cy_DatePicker* picker = nullptr;
    std::vector<std::string> notes;
    bool allow = true;

private:
    Cy_ObjectPtrT<MonthListener> m_listener;
};

}  // namespace

TEST_F(DatePickerSpins, APressOnTheHeaderDigitsShowsTheirSpin)
{
    if (IsSkipped())
        return;
    Cy_Spin* year = picker->yearspin.Get();
    Cy_Spin* month = picker->monthspin.Get();
    EXPECT_FALSE(year->IsVisible());
    ASSERT_GT(picker->yearTextRect.Width(), 0);
    ClickAt(picker->yearTextRect);
    ASSERT_TRUE(year->IsVisible());
    EXPECT_FALSE(month->IsVisible());
    EXPECT_EQ(SpinValue(year), "2024");
    EXPECT_EQ(Read(*year, "min"), "1");
    EXPECT_EQ(Read(*year, "max"), "9999");
    // Over the year's area, widened towards the left by its height and 2.
    const Cy_Rect over = year->GetRect();
    EXPECT_EQ(over.right, picker->yearArea.right);
    EXPECT_EQ(over.left, picker->yearArea.left - picker->yearArea.Height() - 2);
    ClickAt(picker->monthTextRect);
    EXPECT_TRUE(month->IsVisible());
    EXPECT_EQ(SpinValue(month), "3");
    EXPECT_EQ(Read(*month, "max"), "12");
    // A press on a day (12 March, row 3, column 2) puts both away.
    plat::headless::AdvanceClock(1000);
    plat::headless::Click(picker->GetRect().left + 2 * 26 + 13, picker->GetRect().top + 24 + 3 * 26 + 13);
    Pump();
    EXPECT_FALSE(year->IsVisible());
    EXPECT_FALSE(month->IsVisible());
}

// Each spin step offers the month change; the year spin's comes with
// yearchange 1, the month spin's with monthchange 1, both wrapping round.
TEST_F(DatePickerSpins, SpinStepsMoveTheShownMonth)
{
    if (IsSkipped())
        return;
    Cy_Spin* year = picker->yearspin.Get();
    Cy_Spin* month = picker->monthspin.Get();
    picker->ShowYearSpin();
    (void)year->AccessibleDoDefaultAction(1);
    EXPECT_EQ(Shown(), "2025-03");
    (void)year->AccessibleDoDefaultAction(2);
    EXPECT_EQ(Shown(), "2024-03");
    picker->ShowMonthSpin();
    (void)month->SetProperty(Cy_XString("value"), Cy_Variant(int32_t(12)));
    (void)month->AccessibleDoDefaultAction(1);
    EXPECT_EQ(Shown(), "2024-01");
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "2024-03-01 > 2025-03-01 next 1 month 0 year 1",
                         "2025-03-01 > 2024-03-01 next 0 month 0 year 1",
                         "2024-12-01 > 2024-01-01 next 1 month 1 year 0",
                     }));
    // Refused, the shown month stays and so does the spin's number.
    allow = false;
    (void)month->AccessibleDoDefaultAction(1);
    EXPECT_EQ(Shown(), "2024-01");
    EXPECT_EQ(SpinValue(month), "1");
}

TEST_F(DatePickerSpins, ViewStylesButtonsAndFocusLoss)
{
    if (IsSkipped())
        return;
    Cy_Spin* year = picker->yearspin.Get();
    (void)picker->SetProperty(Cy_XString("viewyearspin"), Cy_Variant(true));
    PaintAll();
    EXPECT_TRUE(year->IsVisible());
    // A month step puts it away; the next paint shows it again with the
    // new year.
    (void)picker->NextMonth();
    EXPECT_FALSE(year->IsVisible());
    (void)picker->SetProperty(Cy_XString("viewyearspin"), Cy_Variant(false));
    PaintAll();
    EXPECT_FALSE(year->IsVisible());
    picker->ShowYearSpin();
    EXPECT_TRUE(year->IsVisible());
    (void)Get<Cy_Edit>("other")->SetFocus();
    Pump();
    EXPECT_FALSE(year->IsVisible());
}

// The painting scenes run again on the GTK back end by their suite's name.
using DatePickerSpinsPaint = DatePickerSpins;

// The picker with its year spin open over the header, compared with
// scenes/yearspin.png (and, on the GTK back end under Xvfb, the screen;
// scenes/yearspin-gtk.png is that screenshot).
TEST_F(DatePickerSpinsPaint, TheYearSpinOverTheHeader)
{
    if (IsSkipped())
        return;
    picker->ShowYearSpin();
    PaintAll();
    const plat::WindowPixels shown = Presented();
    const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                            plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Calendar/scenes/yearspin.png";
    if (const char* save = std::getenv("LUM_EDIT_PAINT_SAVE"))
        std::ofstream(std::string(save) + "/yearspin.png", std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("yearspin-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in yearspin-actual.png";
    }
}

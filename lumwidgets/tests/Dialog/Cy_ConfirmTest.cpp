// The confirm box on the script's road (the application's confirm): what
// each key and button answers, Tab and Shift+Tab between the two buttons,
// the theme's captions and the fitted width of two buttons.
#include "tests/Dialog/DialogRoad.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Dialog/Cy_Confirm.h"

#include <string>
#include <vector>

namespace {

using namespace lum_dialog_test;

// What the user does while the box is open.
enum Act { kEnter, kEscape, kSpace, kTab, kShiftTab, kClose };

class ConfirmRoad : public DialogRoad {
protected:
    // Asks; the acts run while the box is open, one step each. The answer
    // script gets.
    Cy_Variant Ask(const std::vector<Act>& acts, int& steps)
    {
        steps = 0;
        for (size_t i = 0; i < acts.size(); ++i)
            Then([this, act = acts[i], i, &steps] {
                ++steps;
                auto* box = OpenBox<Cy_Confirm>();
                ASSERT_NE(box, nullptr);
                if (i == 0)
                    Onload(*box);
                else  // where the acts before left the focus
                    focusTrail.push_back(Focused() == box->GetOKButton()       ? "ok"
                                         : Focused() == box->GetCancelButton() ? "cancel"
                                                                               : "other");
                Do(*box, act);
            });
        const Cy_Variant args[] = {Cy_Variant(Cy_XString("Save?")), Cy_Variant(Cy_XString("Question"))};
        Cy_Variant result;
        EXPECT_EQ(App().method_confirm(args, 2, result), 0);
        return result;
    }
    void Do(Cy_Confirm& box, Act act)
    {
        switch (act) {
        case kEnter: plat::headless::KeyDown(VK_RETURN); break;
        case kEscape: plat::headless::KeyDown(VK_ESCAPE); break;
        case kSpace: Press(VK_SPACE); break;
        case kTab: Press(VK_TAB); break;
        case kShiftTab:
            plat::headless::KeyDown(VK_SHIFT);
            Press(VK_TAB);
            plat::headless::KeyUp(VK_SHIFT);
            break;
        case kClose: {
            Cy_Variant ignored;
            EXPECT_EQ(box.GetCloseButton()->CallMethod(Cy_XString("click"), nullptr, 0, ignored), 0);
            break;
        }
        }
    }
    std::vector<std::string> focusTrail;
};

TEST_F(ConfirmRoad, EachKeyAndButtonAnswers)
{
    const struct {
        const char* what;
        std::vector<Act> acts;
        bool answer;
        std::vector<std::string> focus;  // after each act but the last
    } rows[] = {
        {"Enter at once", {kEnter}, true, {}},
        {"Escape on OK", {kEscape}, false, {}},
        {"Space on OK", {kSpace}, true, {}},
        {"Enter on cancel", {kTab, kEnter}, false, {"cancel"}},
        {"Escape on cancel", {kTab, kEscape}, false, {"cancel"}},
        {"Space on cancel", {kTab, kSpace}, false, {"cancel"}},
        {"Tab comes back to OK", {kTab, kTab, kEnter}, true, {"cancel", "ok"}},
        {"Shift+Tab swaps too", {kShiftTab, kEnter}, false, {"cancel"}},
        {"Shift+Tab twice", {kShiftTab, kShiftTab, kEnter}, true, {"cancel", "ok"}},
        {"the close button", {kClose}, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        focusTrail.clear();
        int steps = 0;
        const Cy_Variant result = Ask(row.acts, steps);
        EXPECT_EQ(steps, int(row.acts.size()));
        EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
        EXPECT_EQ(result.ToBoolean(), row.answer);
        EXPECT_EQ(focusTrail, row.focus);
    }
}

TEST_F(ConfirmRoad, TheThemesCaptionsAndTheFittedWidth)
{
    Then([&] {
        auto* box = OpenBox<Cy_Confirm>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(std::string(box->GetOKButton()->text.GetString()), "Yes");
        EXPECT_EQ(std::string(box->GetCancelButton()->text.GetString()), "No");
        Cy_Variant caption;
        ASSERT_EQ(box->GetProperty(Cy_XString("cancelbuttontext"), caption), 0);
        EXPECT_EQ(std::string(caption.Deref().ToString().GetString()), "No");
        // No button size in the theme: 60 × 24, so two buttons and their
        // gaps are 2 × 60 + 18 wide and the frame 2 + 6 more.
        Cy_Rect fit;
        ASSERT_EQ(box->GetCalcComponentFitSize(nullptr, fit), 0);
        EXPECT_EQ(fit.right, 146);
        Cy_Variant ignored;
        EXPECT_EQ(box->GetCancelButton()->CallMethod(Cy_XString("click"), nullptr, 0, ignored), 0);
    });
    const Cy_Variant args[] = {Cy_Variant(Cy_XString("x"))};
    Cy_Variant result;
    EXPECT_EQ(App().method_confirm(args, 1, result), 0);
    EXPECT_FALSE(result.ToBoolean());
}

}  // namespace

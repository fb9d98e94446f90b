// The trust question on the platform's road: what the user's answer and
// the check box record, Escape that never trusts, the Tab order over the
// check box, the caption the platform fills in, the check box's place
// and the fitted size it adds, and getCheck before a check box exists.
#include "tests/Dialog/DialogRoad.h"

#include "lumwidgets/Button/Cy_CheckBox.h"
#include "lumwidgets/Dialog/Cy_UserConfirm.h"
#include "tests/Button/ButtonScene.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include <string>
#include <vector>

namespace {

using namespace lum_dialog_test;

enum Act { kEnter, kEscape, kSpace, kTab, kShiftTab, kCheck };

class UserConfirmRoad : public DialogRoad {
protected:
    void SetUp() override
    {
        DialogRoad::SetUp();
        ASSERT_EQ(App().SetProperty(Cy_XString("networksecurelevel"), Cy_Variant(Cy_XString("all"))), 0);
    }
    // Asks about url; one act a step. The platform's answer.
    int Ask(const char* url, const std::vector<Act>& acts)
    {
        steps = 0;
        for (size_t i = 0; i < acts.size(); ++i)
            Then([this, act = acts[i], i] {
                ++steps;
                auto* box = OpenBox<Cy_UserConfirm>();
                ASSERT_NE(box, nullptr);
                if (i == 0)
                    Onload(*box);
                else
                    trail.push_back(Focused() == box->GetOKButton()       ? "ok"
                                    : Focused() == box->GetCancelButton() ? "cancel"
                                    : Focused() == box->GetCheckBox()     ? "check"
                                                                          : "other");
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
                case kCheck: (void)box->GetCheckBox()->SetSelectStatus(1); break;
                }
            });
        return App().CallUserConfirm(Cy_XString(url), 1);
    }
    int steps = 0;
    std::vector<std::string> trail;
};

TEST_F(UserConfirmRoad, OnlyACheckedYesRecordsTheTrust)
{
    const struct {
        const char* what;
        std::vector<Act> acts;
        int answer;
        const char* trusted;
        std::vector<std::string> focus;
    } rows[] = {
        {"unchecked yes", {kEnter}, 1, "", {}},
        {"checked no", {kCheck, kTab, kEnter}, 0, "", {"ok", "cancel"}},
        {"checked, Escape on OK", {kCheck, kEscape}, 0, "", {"ok"}},
        // Tab, Tab reaches the check box, Space ticks it, Escape there.
        {"checked, Escape on the check box", {kTab, kTab, kSpace, kEscape}, 0, "", {"cancel", "check", "check"}},
        {"ticked with Space, then yes", {kTab, kTab, kSpace, kTab, kEnter}, 1, "h:8080",
         {"cancel", "check", "check", "ok"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        trail.clear();
        EXPECT_EQ(Ask("http://h:8080/x", row.acts), row.answer);
        EXPECT_EQ(steps, int(row.acts.size()));
        EXPECT_EQ(TrustedDomains(), row.trusted);
        EXPECT_EQ(trail, row.focus);
    }
}

TEST_F(UserConfirmRoad, ShiftTabRunsTheOrderBackwards)
{
    trail.clear();
    EXPECT_EQ(Ask("http://h:8080/x", {kShiftTab, kShiftTab, kShiftTab, kEscape}), 0);
    EXPECT_EQ(trail, (std::vector<std::string>{"check", "cancel", "ok"}));
}

TEST_F(UserConfirmRoad, TheCaptionTheCheckBoxAndTheFittedSize)
{
    Then([&] {
        auto* box = OpenBox<Cy_UserConfirm>();
        ASSERT_NE(box, nullptr);
        Onload(*box);
        Cy_CheckBox* check = box->GetCheckBox();
        ASSERT_NE(check, nullptr);
        // The platform's caption (the catalogue's) reached the check box
        // after creation.
        Cy_Variant given;
        ASSERT_EQ(box->GetProperty(Cy_XString("checkboxtext"), given), 0);
        EXPECT_FALSE(given.Deref().ToString().IsEmpty());
        EXPECT_EQ(std::string(check->text.GetString()), std::string(given.Deref().ToString().GetString()));
        EXPECT_EQ(std::string(box->GetOKButton()->text.GetString()), "Yes");
        ASSERT_EQ(box->SetProperty(Cy_XString("checkboxtext"), Cy_Variant(Cy_XString("Always trust this url"))), 0);

        // The check box adds its whole width, caption and square, and its
        // height and gap.
        Cy_Rect withCaption, without;
        ASSERT_EQ(box->GetCalcComponentFitSize(nullptr, withCaption), 0);
        const Cy_Size size = box->GetCheckBoxSize(nullptr);
        ASSERT_EQ(box->SetProperty(Cy_XString("checkboxtext"), Cy_Variant(Cy_XString(""))), 0);
        ASSERT_EQ(box->GetCalcComponentFitSize(nullptr, without), 0);
        const Cy_Size empty = box->GetCheckBoxSize(nullptr);
        // An empty caption keeps the 13 × 13 square and 2 pixels each side.
        EXPECT_EQ(empty.cx, 13 + 4);
        EXPECT_EQ(empty.cy, 13);
        Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
        (void)font->Load(Cy_XString("Dotum,9"), Cy_XString(","));
        Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter());
        Cy_Rect caption;
        ASSERT_GE(painter->GetTextExtent(font->GetFontInfo(), &caption, Cy_XString("Always trust this url")), 0);
        EXPECT_EQ(size.cx, int(caption.Width()) + 4 + 13);
        EXPECT_EQ(withCaption.right - without.right, size.cx - empty.cx);
        // Nothing else in the box is wider than two buttons: the check
        // box's width comes on top of theirs.
        EXPECT_EQ(without.right, 8 + 138 + empty.cx);
        EXPECT_EQ(without.bottom - 8 - 28 - 21, box->GetTextSize(painter.Get()).cy + 13 + 6);
        plat::headless::KeyDown(VK_ESCAPE);
    });
    EXPECT_EQ(App().CallUserConfirm(Cy_XString("http://h:8080/x"), 1), 0);
}

TEST(UserConfirm, GetCheckAnswersMinusOneBeforeItsCheckBoxExists)
{
    Cy_ObjectPtr made(Cy_UserConfirm::GetClassObject()->CreateInstanceObject());
    ASSERT_TRUE(made);
    auto* box = static_cast<Cy_UserConfirm*>(made.Get());
    Cy_Variant result(int32_t(7));
    EXPECT_EQ(box->CallMethod(Cy_XString("getCheck"), nullptr, 0, result), -1);
    EXPECT_EQ(result.ToInt32(), 7);
    // Without a canvas no check box can be made: no size either.
    EXPECT_EQ(box->GetCheckBoxSize(nullptr), Cy_Size());
    EXPECT_EQ(box->GetCheckBox(), nullptr);
}

// In an ordinary form: the check box stands centred 6 pixels above the
// buttons, the empty caption's square included.
class UserConfirmScene : public lum_button_test::ButtonScene {};

TEST_F(UserConfirmScene, TheCheckBoxStandsAboveTheButtons)
{
    Build(220, 110,
          R"(<UserConfirm id="u" left="0" top="0" width="200" height="100" border="1px solid #d02020")"
          R"( buttonheight="20"/>)");
    auto* box = Get<Cy_UserConfirm>("u");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetCheckBox(), nullptr);
    // Client 198 × 98: left (198 - 17) / 2, top 98 - 4 - 20 - 6 - 13.
    const Cy_Rect at = box->GetCheckBox()->GetCanvasRect();
    EXPECT_EQ(at.left, 90);
    EXPECT_EQ(at.top, 55);
    EXPECT_EQ(at.right, 107);
    EXPECT_EQ(at.bottom, 68);
}

}  // namespace

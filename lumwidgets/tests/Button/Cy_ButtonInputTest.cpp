// The button under real input on the headless window layer: presses that
// end over it or elsewhere, a disabled button, Space and Enter with key
// repeat, double-clicks by firedblclicktype, and the script's click with
// its effect.
#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

using namespace lum_button_test;

namespace {

// The button "ok" covers x 20 to 100 and y 20 to 50, centre (60, 35); "off" covers x 120 to 200,
// centre (160, 35). Points at y 60 or 65 are still in the window but outside both.
constexpr char kTwoButtons[] =
    R"(<Button id="ok" left="20" top="20" width="80" height="30" text="OK"/>)"
    R"(<Button id="off" left="120" top="20" width="80" height="30" text="Off" enable="false"/>)";

class ButtonInput : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(220, 70, kTwoButtons);
        ok = Button("ok");
        ASSERT_NE(ok, nullptr);
        Listen(ok, {"onclick"});
        Listen(Button("off"), {"onclick"});
    }

    // Counts every entry of the log, whichever button or event it came from. It equals the clicks
    // only while nothing but onclick is listened to, so the double-click test compares Events()
    // instead.
    int Clicks() const { return int(log.size()); }

    Cy_Button* ok = nullptr;
};

TEST_F(ButtonInput, APressClicksOnlyWhenItEndsOverAnEnabledButton)
{
    struct Case {
        const char* what;
        const char* button;
        std::vector<Cy_Point> path;  // pointer moves between press and release
        Cy_Point release;
        int clicks;
    };
    const Case cases[] = {
        {"press and release inside", "ok", {}, {60, 35}, 1},
        {"leave and release outside", "ok", {{60, 60}}, {60, 60}, 0},
        {"leave, come back, release inside", "ok", {{60, 60}, {50, 30}}, {50, 30}, 1},
        {"release inside a disabled button", "off", {}, {160, 35}, 0},
    };
    for (const Case& c : cases) {
        log.clear();
        Cy_Button* button = Button(c.button);
        const Cy_Point start = Centre(button);
        // The pointer enters before it presses, so the hover status is already inside when the
        // press begins. The release then clicks or not by where the pointer has gone since.
        plat::headless::MouseMove(start.x, start.y);
        plat::headless::MouseDown(start.x, start.y);
        Pump();
        for (const Cy_Point& p : c.path) {
            plat::headless::MouseMove(p.x, p.y);
            Pump();
        }
        plat::headless::MouseUp(c.release.x, c.release.y);
        Pump();
        EXPECT_EQ(Clicks(), c.clicks) << c.what;
        EXPECT_EQ(button->pushStatus, Cy_Button::kReleased) << c.what;
        // Lets the double-click time run out. The next case may press at the same centre, and a
        // press taken as a double-click would not push the button.
        plat::headless::AdvanceClock(1000);
    }
}

TEST_F(ButtonInput, ThePointerAndTheSelectStatusPickTheLook)
{
    struct Step {
        const char* what;
        void (*act)(Cy_Button*);
        int pseudo;
    };
    // Each step starts from the state the one before it left. The press also gives the focus, so
    // leaving shows 12 and not a normal look. Selecting then shows 14 at once, but after one more
    // enter and leave the look is 12 again, although the select status is still 1.
    const Step steps[] = {
        {"enter", [](Cy_Button*) { plat::headless::MouseMove(60, 35); }, 17},
        {"press", [](Cy_Button*) { plat::headless::MouseDown(60, 35); }, 15},
        {"release inside", [](Cy_Button*) { plat::headless::MouseUp(60, 35); }, 17},
        {"leave while focused", [](Cy_Button*) { plat::headless::MouseMove(60, 65); }, 12},
        {"select", [](Cy_Button* b) { (void)b->SetSelectStatus(1); }, 14},
        {"enter again", [](Cy_Button*) { plat::headless::MouseMove(50, 30); }, 17},
        {"leave again: the focus shows first", [](Cy_Button*) { plat::headless::MouseMove(60, 65); }, 12},
    };
    for (const Step& step : steps) {
        step.act(ok);
        Pump();
        EXPECT_EQ(ok->GetCurPseudo(), step.pseudo) << step.what;
    }
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonInput, AnInnerControlKeepsItsPressedLookWhenThePointerLeaves)
{
    Cy_ObjectPtrT<Cy_Button> inner(static_cast<Cy_Button*>(Cy_Button::GetClassObject()->CreateInstanceObject()));
    ASSERT_NE(inner, nullptr);
    inner->GetPositionValue()->SetValueRect(Cy_Rect(20, 5, 40, 15));
    inner->SetParentObject(form.Get());
    // The form is passed as the first argument here, where Build passes the button itself; the
    // check below confirms that this button counts as a control.
    ASSERT_NE(inner->CreateComponentCanvas(form.Get(), form->GetComponentCanvas(), form.Get()), nullptr);
    EXPECT_TRUE(inner->IsControl());
    plat::headless::MouseMove(30, 10);
    plat::headless::MouseDown(30, 10);
    Pump();
    ASSERT_EQ(inner->pushStatus, Cy_Button::kPressed);
    plat::headless::MouseMove(30, 60);
    Pump();
    // The point (30, 60) is outside both this button and "ok", yet the pressed draw state 1 and
    // look 15 stay. A plain button pressed with the pointer outside loses its pressed look.
    EXPECT_EQ(inner->GetDrawState(), 1);
    EXPECT_EQ(inner->GetCurPseudo(), 15);
    plat::headless::MouseUp(30, 60);
    Pump();
    EXPECT_EQ(inner->pushStatus, Cy_Button::kReleased);
    // The test created this button, so it also destroys it and its canvas while the form is still
    // alive.
    inner->Destroy();
    (void)inner->DestroyComponentCanvas(inner.Get());
}

TEST_F(ButtonInput, SpaceAndEnterClickOnceOnReleaseWithARecordOfTheirOwn)
{
    for (UINT key : {UINT(VK_SPACE), UINT(VK_RETURN)}) {
        log.clear();
        (void)ok->SetFocus();
        Pump();
        ASSERT_TRUE(ok->IsFocused());
        plat::headless::KeyDown(key);
        // Two downs without an up between them: no click may come while the key is held, and the
        // single click after the release shows that the repeat added none.
        plat::headless::KeyDown(key);  // the key repeats while held
        Pump();
        EXPECT_EQ(Clicks(), 0) << key;
        EXPECT_EQ(ok->pushStatus, Cy_Button::kPressed);
        plat::headless::KeyUp(key);
        Pump();
        ASSERT_EQ(Clicks(), 1) << key;
        // The click has no pointer: its record is made for it on the key
        // message's canvas.
        EXPECT_EQ(log[0].code, 1043u);
        EXPECT_EQ(log[0].x, -1);
        EXPECT_EQ(log[0].y, -1);
        EXPECT_EQ(log[0].canvas, ok->GetComponentCanvas());
        EXPECT_EQ(ok->pushStatus, Cy_Button::kReleased);
    }
}

TEST_F(ButtonInput, DoubleClicksFollowFiredblclicktype)
{
    Listen(ok, {"ondblclick"});
    struct Case {
        const char* type;
        int canvasBits;  // what the canvas keeps in bits 24 to 27
        std::vector<std::string> heard;
    };
    // With "default" and "lbutton" the second press becomes ondblclick, and its release adds no
    // onclick. With "none" and "rbutton" it stays an ordinary press and clicks again. The canvas
    // bits differ even where the outcome is the same: "lbutton" keeps 2 << 24, or 0x02000000,
    // while "default" keeps 0.
    const Case cases[] = {
        // The second press arrives as a double-click, which presses nothing.
        {"default", 0, {"onclick", "ondblclick"}},
        {"none", 3, {"onclick", "onclick"}},
        {"lbutton", 2, {"onclick", "ondblclick"}},
        {"rbutton", 1, {"onclick", "onclick"}},
    };
    const Cy_Point at = Centre(ok);
    for (const Case& c : cases) {
        log.clear();
        ASSERT_EQ(ok->SetProperty(Cy_XString("firedblclicktype"), Cy_Variant(Cy_XString(c.type))), 0);
        Cy_Variant type;
        ASSERT_EQ(ok->GetProperty(Cy_XString("firedblclicktype"), type), 0);
        EXPECT_EQ(type.ToString(), Cy_XString(c.type));
        EXPECT_EQ(ok->GetComponentCanvas()->GetStatus() & CY_CANVAS_DBLCLKMASK, uint32_t(c.canvasBits) << 24);
        plat::headless::Click(at.x, at.y);
        Pump();
        plat::headless::Click(at.x, at.y);
        Pump();
        EXPECT_EQ(Events(), c.heard) << c.type;
        // Keeps the first click of the next case from pairing with the last click of this one.
        plat::headless::AdvanceClock(2000);
        Pump();
    }
}

TEST_F(ButtonInput, HandlersGivenNoMessageDoNothing)
{
    using Handler = int (Cy_Button::*)(Cy_Canvas*, Cy_WinMsgEventInfo*);
    const Handler handlers[] = {&Cy_Button::OnLButtonDown, &Cy_Button::OnLButtonUp,  &Cy_Button::OnLButtonDblClk,
                                &Cy_Button::OnMouseEnter,  &Cy_Button::OnMouseLeave, &Cy_Button::OnKeyDown,
                                &Cy_Button::OnKeyUp,       &Cy_Button::OnHotKeyDown};
    Cy_Canvas* canvas = ok->GetComponentCanvas();
    for (Handler handler : handlers)
        EXPECT_EQ((ok->*handler)(canvas, nullptr), 0);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(ok->pushStatus, Cy_Button::kReleased);
    EXPECT_EQ(ok->hoverStatus, Cy_Button::kHoverOutside);
}

TEST_F(ButtonInput, ScriptClickFiresThenPlaysTheEffectAndRefusesArguments)
{
    std::vector<std::string> steps;
    Cy_ObjectPtrT<EffectProbe> effect(new EffectProbe(&steps));
    auto* trigger = new Cy_EffectTrigger(ok);
    trigger->Init(Cy_ObjectPtr(effect.Get()));
    ok->clickeffect.InitNewObject(ok, trigger);

    // The 7 is a marker: it is still there after the call, which shows that click writes no
    // result.
    Cy_Variant result(int32_t(7));
    EXPECT_EQ(ok->CallMethod(Cy_XString("click"), nullptr, 0, result), 0);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(log[0].code, 1043u);
    EXPECT_EQ(log[0].x, -1);
    EXPECT_EQ(log[0].canvas, ok->GetComponentCanvas());
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "end", "run"}));
    EXPECT_EQ(result.ToInt32(), 7);  // left as it was

    const Cy_Variant argument(int32_t(1));
    // One argument is enough for a refusal, and it comes before anything happens: the click count
    // stays 1 and the effect's steps stay 3.
    EXPECT_EQ(ok->CallMethod(Cy_XString("click"), &argument, 1, result), int32_t(0x8500012b));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(steps.size(), 3u);

    // The effect plays even when nobody listens.
    ok->enableEvent = 0;
    EXPECT_EQ(ok->CallMethod(Cy_XString("click"), nullptr, 0, result), 0);
    // With events disabled the count stays at 1, while the effect adds another begin, end and run,
    // taking the steps from 3 to 6.
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(steps.size(), 6u);
}

}  // namespace

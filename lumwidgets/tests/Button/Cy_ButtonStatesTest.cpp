// The button's select status, its focus and capture ends of a press, the
// form's default and escape slots, and clicks within clicks.
#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

using namespace lum_button_test;

namespace {

// Only c carries the flag, so the form's default slot starts with c and its escape slot starts
// empty.
constexpr char kThree[] =
    R"(<Button id="a" left="10" top="10" width="60" height="26" text="A"/>)"
    R"(<Button id="b" left="80" top="10" width="60" height="26" text="B"/>)"
    R"(<Button id="c" left="150" top="10" width="60" height="26" text="C" defaultbutton="true"/>)";

class ButtonStates : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        // A skip inside the base SetUp only leaves that function, so it has to be asked for here
        // before anything is built.
        if (IsSkipped())
            return;
        Build(220, 50, kThree);
        a = Button("a");
        b = Button("b");
        c = Button("c");
        ASSERT_TRUE(a && b && c);
    }

    // What the script method answers, as text.
    static std::string Call(Cy_Button* button, const char* method, const Cy_Variant* args = nullptr, int argc = 0)
    {
        Cy_Variant result;
        EXPECT_EQ(button->CallMethod(Cy_XString(method), args, argc, result), 0) << method;
        return result.ToString().GetString();
    }

    // The flag is read through the property, as a script would read it, and so shows the button's
    // own value rather than the form's slot.
    static bool Flag(Cy_Button* button, const char* property)
    {
        Cy_Variant value;
        EXPECT_EQ(button->GetProperty(Cy_XString(property), value), 0);
        return value.ToBoolean() != 0;
    }

    Cy_Button *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(ButtonStates, SelectStatusMethodsAnswerThePreviousStatus)
{
    EXPECT_EQ(Call(a, "setSelectStatus"), "false");  // no argument selects
    EXPECT_EQ(a->GetSelectStatus(), 1);
    // This is the value of the "selected" status row.
    EXPECT_EQ(a->GetCurPseudo(), 14);
    EXPECT_EQ(Call(a, "getSelectStatus"), "true");
    const Cy_Variant no(false);
    // The argument deselects a, while the answer is still the status before the call.
    EXPECT_EQ(Call(a, "setSelectStatus", &no, 1), "true");
    EXPECT_EQ(a->GetSelectStatus(), 0);

    // Two toggles bring b back to where it began, with the answers false and then true.
    EXPECT_EQ(Call(b, "toggleSelectStatus"), "false");
    EXPECT_EQ(Call(b, "toggleSelectStatus"), "true");
    EXPECT_EQ(Call(b, "getSelectStatus"), "false");
    // Extra arguments are ignored.
    EXPECT_EQ(Call(b, "toggleSelectStatus", &no, 1), "false");
    // Only bit 16 is set in 0x10000, so its low 16 bits are 0.
    EXPECT_EQ(b->SetSelectStatus(0x10000), 0);  // kept as 16 bits
    EXPECT_EQ(b->GetSelectCode(), 1);
}

TEST_F(ButtonStates, LosingFocusOrCaptureEndsAPressWithoutAClick)
{
    Listen(a, {"onclick"});
    const Cy_Point at = Centre(a);
    plat::headless::MouseMove(at.x, at.y);
    plat::headless::MouseDown(at.x, at.y);
    Pump();
    // Without a press under way the checks below would pass for nothing, so the test stops here if
    // it has not begun.
    ASSERT_EQ(a->pushStatus, Cy_Button::kPressed);
    EXPECT_EQ(a->GetCurPseudo(), 15);
    (void)b->SetFocus();
    Pump();
    EXPECT_EQ(a->pushStatus, Cy_Button::kReleased);
    // The button is released over a, where it would complete a click if the press were still
    // alive. The empty log shows that the press ended for good when the focus moved.
    plat::headless::MouseUp(at.x, at.y);
    Pump();
    EXPECT_TRUE(log.empty());

    // The capture taken away another way ends the press as well.
    plat::headless::AdvanceClock(1000);
    // The clock was moved on first so that this second press at the same point is not taken for a
    // double-click.
    plat::headless::MouseDown(at.x, at.y);
    Pump();
    ASSERT_EQ(a->pushStatus, Cy_Button::kPressed);
    // The focus is left alone this time, so the loss of capture is what has to end the press.
    ReleaseCapture();
    Pump();
    EXPECT_EQ(a->pushStatus, Cy_Button::kReleased);
    plat::headless::MouseUp(at.x, at.y);
    Pump();
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonStates, TheFormHoldsOneDefaultAndOneEscapeButton)
{
    Listen(a, {"onclick"});
    Listen(b, {"onclick"});
    // All three are listened to, so a click that reached the wrong button would show up in the
    // log.
    Listen(c, {"onclick"});
    // The definition's flag registered c once the form was there.
    EXPECT_EQ(form->GetDefaultButton(), c);

    // The slot goes from c to a and then to b: the last button set to true holds it. The one
    // pushed out keeps its own flag, which is why a and b both read true below.
    ASSERT_EQ(a->SetProperty(Cy_XString("defaultbutton"), Cy_Variant(true)), 0);
    ASSERT_EQ(b->SetProperty(Cy_XString("defaultbutton"), Cy_Variant(true)), 0);
    EXPECT_EQ(form->GetDefaultButton(), b);
    EXPECT_TRUE(Flag(a, "defaultbutton"));
    EXPECT_TRUE(Flag(b, "defaultbutton"));
    // Clearing the flag of a button that does not hold the slot must leave the slot to its holder,
    // here b.
    ASSERT_EQ(a->SetProperty(Cy_XString("defaultbutton"), Cy_Variant(false)), 0);
    EXPECT_EQ(form->GetDefaultButton(), b);
    EXPECT_FALSE(Flag(a, "defaultbutton"));
    EXPECT_NE(a->GetAccessibleState(0) & 0x100, 0x100);
    EXPECT_EQ(b->GetAccessibleState(0) & 0x100, 0x100);

    ASSERT_EQ(a->SetProperty(Cy_XString("escapebutton"), Cy_Variant(true)), 0);
    // The two slots are independent: a can hold the escape slot after giving up its default flag.
    EXPECT_EQ(form->GetEscapeButton(), a);
    (void)form->ClickDefaultButton();
    (void)form->ClickEscapeButton();
    EXPECT_EQ(Events(), (std::vector<std::string>{"onclick", "onclick"}));
    // The event names are alike, so the canvases tell who was clicked: first b for the default
    // slot, then a for the escape slot.
    EXPECT_EQ(log[0].canvas, b->GetComponentCanvas());
    EXPECT_EQ(log[1].canvas, a->GetComponentCanvas());
}

TEST_F(ButtonStates, EnterClicksTheDefaultButtonUnlessAButtonHasTheFocus)
{
    Listen(a, {"onclick"});
    Listen(c, {"onclick"});
    // A component that is no button, to hold the focus.
    Cy_ObjectPtrT<Cy_Component> plain(new Cy_Component());
    // This component is not part of the definition, so it gets its parent and canvas by hand. Its
    // rectangle starts at 40, below the buttons, which end at 36, and the focus flag lets it take
    // the focus.
    plain->SetParentObject(form.Get());
    ASSERT_EQ(plain->CreateCanvas(nullptr, form->GetComponentCanvas(), nullptr, Cy_Rect(10, 40, 60, 48), 0,
                                  CY_CANVAS_FOCUSACCEPT | CY_CANVAS_TABSTOP),
              0);
    struct Case {
        const char* what;
        Cy_Component* focus;
        Cy_Canvas* clicked;
    };
    const Case cases[] = {
        {"another component has the focus", plain.Get(), c->GetComponentCanvas()},
        // A focused button clicks itself; the form leaves Enter to it.
        {"a button has the focus", a, a->GetComponentCanvas()},
    };
    for (const Case& k : cases) {
        // Each case counts from an empty log. One entry exactly is wanted, so with a focused the
        // form must not click c as well.
        log.clear();
        (void)k.focus->SetFocus();
        Pump();
        plat::headless::KeyDown(VK_RETURN);
        plat::headless::KeyUp(VK_RETURN);
        PumpAsLoop();
        ASSERT_EQ(log.size(), 1u) << k.what;
        EXPECT_EQ(log[0].canvas, k.clicked) << k.what;
    }
    // The test made this component itself, so it also takes it out of the form and removes its
    // canvas.
    plain->SetParentObject(nullptr);
    (void)plain->DestroyComponentCanvas(plain.Get());
}

TEST_F(ButtonStates, ADestroyedButtonLeavesTheFormsSlots)
{
    // The slots are held by two different buttons here, a for escape and c from the definition, so
    // each destroy has one slot to clear.
    ASSERT_EQ(a->SetProperty(Cy_XString("escapebutton"), Cy_Variant(true)), 0);
    ASSERT_EQ(form->GetDefaultButton(), c);
    Cy_Variant result;
    EXPECT_EQ(c->CallMethod(Cy_XString("destroy"), nullptr, 0, result), 0);
    EXPECT_EQ(a->CallMethod(Cy_XString("destroy"), nullptr, 0, result), 0);
    EXPECT_EQ(form->GetDefaultButton(), nullptr);
    EXPECT_EQ(form->GetEscapeButton(), nullptr);
    // Enter and Escape find nothing to click.
    (void)form->ClickDefaultButton();
    (void)form->ClickEscapeButton();
}

// However a button goes (its own destroy, its form's removeChild, or the
// Div that holds it destroyed), it leaves the slots of the form it took
// them in: a later Enter or Escape in the form reaches no dead button.
class ButtonsGone : public ButtonScene {
protected:
    // There is one button for each way of going. The one inside the Div is a level deeper, yet the
    // slots it takes are those of the form.
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(360, 80,
              R"(<Button id="d" left="10" top="10" width="60" height="26" text="D"/>)"
              R"(<Button id="r" left="80" top="10" width="60" height="26" text="R"/>)"
              R"(<Div id="box" left="150" top="10" width="200" height="60"><Layout>)"
              R"(<Button id="inner" left="10" top="10" width="60" height="26" text="In"/>)"
              R"(</Layout></Div>)");
    }

    void Press(int key)
    {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        PumpAsLoop();
    }
};

TEST_F(ButtonsGone, EnterAndEscapeAfterTheButtonIsGoneClickNothing)
{
    Cy_Component* box = Get<Cy_Component>("box");
    ASSERT_NE(box, nullptr);
    const struct {
        const char* road;
        // The smart pointer keeps hold of the button while it is removed, so the row can still be
        // compared afterwards.
        Cy_ObjectPtrT<Cy_Button> button;
    } cases[] = {
        {"its own destroy", Button("d")},
        {"the form's removeChild", Button("r")},
        {"the Div that holds it destroyed", dynamic_cast<Cy_Button*>(box->GetChildObject("inner"))},
    };
    // The cases run one after another on the same form, each taking both slots anew after the one
    // before has emptied them.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.road);
        Cy_Button* button = row.button.Get();
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->SetProperty(Cy_XString("defaultbutton"), Cy_Variant(true)), 0);
        ASSERT_EQ(button->SetProperty(Cy_XString("escapebutton"), Cy_Variant(true)), 0);
        ASSERT_EQ(form->GetDefaultButton(), button);
        ASSERT_EQ(form->GetEscapeButton(), button);
        Listen(button, {"onclick"});
        log.clear();

        Cy_Variant result;
        // The way of going is chosen by comparing buttons with the table's first two rows, and
        // whatever is left destroys the Div. A new row needs its own branch.
        if (row.button.Get() == cases[0].button.Get()) {
            ASSERT_EQ(button->CallMethod(Cy_XString("destroy"), nullptr, 0, result), 0);
        } else if (row.button.Get() == cases[1].button.Get()) {
            const Cy_Variant id(Cy_XString("r"));
            ASSERT_EQ(form->CallMethod(Cy_XString("removeChild"), &id, 1, result), 0);
        } else {
            ASSERT_EQ(box->CallMethod(Cy_XString("destroy"), nullptr, 0, result), 0);
        }
        EXPECT_EQ(form->GetDefaultButton(), nullptr);
        EXPECT_EQ(form->GetEscapeButton(), nullptr);
        (void)form->SetFocus();
        // The focus was put on the form first, so the keys arrive there and the form looks in its
        // slots.
        Pump();
        Press(VK_RETURN);
        Press(VK_ESCAPE);
        EXPECT_TRUE(log.empty());
    }
}

// A handler of one button's click that clicks another button, then reads
// its own click's record again.
class Relay : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        auto* message = dynamic_cast<Cy_WinMsgEventInfo*>(info);
        const CY_WINDOW_MESSAGE_ARGUMENT* record = message ? message->GetMessageArgument() : nullptr;
        // Leaving early keeps targetAfterwards null, which makes the test's last check fail
        // instead of passing unnoticed.
        if (!record)
            return 0;
        Cy_Variant result;
        (void)next->CallMethod(Cy_XString("click"), nullptr, 0, result);
        // The pointer was taken before the inner click and is read after it. If both clicks shared
        // one record, it would now name the other button's canvas.
        targetAfterwards = record->target;
        return 0;
    }
    // It must be set before the handler can run, because Handle uses it unchecked.
    Cy_Button* next = nullptr;
    Cy_Canvas* targetAfterwards = nullptr;
};

TEST_F(ButtonStates, AClickWithinAClickKeepsTheOuterRecord)
{
    Listen(b, {"onclick"});
    Cy_ObjectPtrT<Relay> relay(new Relay);
    // The click on a runs the relay, which clicks b before a's click has finished. Only b is
    // listened to, hence one log entry, while the record of the outer click must still name a's
    // canvas.
    relay->next = b;
    Cy_Variant event;
    ASSERT_EQ(a->GetProperty(Cy_XString("onclick"), event), 0);
    static_cast<Cy_EventObject*>(event.ToObject())->AddHandler(relay.Get(), CyEventHandler(&Relay::Handle));
    Cy_Variant result;
    EXPECT_EQ(a->CallMethod(Cy_XString("click"), nullptr, 0, result), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].canvas, b->GetComponentCanvas());
    EXPECT_EQ(relay->targetAfterwards, a->GetComponentCanvas());
}

}  // namespace

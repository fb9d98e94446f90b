// What the button tells accessibility clients: the notices of a focus, a
// pointer click, a double-click, a new text and a new default flag, its
// role and states, and the default action, which clicks.
#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lum_button_test;

namespace {

// A button that notes the accessibility notices it sends.
class NoticeButton : public Cy_Button {
public:
    using Cy_Button::NotifyEvent;
    void NotifyEvent(uint32_t event, int child, int flag) override
    {
        notices.push_back(event);
        Cy_Button::NotifyEvent(event, child, flag);
    }
    std::vector<uint32_t> notices;
};

// The button is made by hand because a form built from a layout creates plain Cy_Button objects,
// which note nothing. So the fixture sets its parent and canvas itself, and takes it down before
// the form it stands on.
class ButtonAccessibility : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(120, 50, "");
        button = new NoticeButton();
        // The box runs from (10, 10) to (70, 34), so the clicks at (40, 20) land inside it.
        button->GetPositionValue()->SetValueRect(Cy_Rect(10, 10, 70, 34));
        button->SetParentObject(form.Get());
        ASSERT_NE(button->CreateComponentCanvas(button.Get(), form->GetComponentCanvas(), form.Get()), nullptr);
        Listen(button.Get(), {"onclick"});
        // Messages left over from creation are run before the list is emptied, so a test sees only
        // the notices its own steps cause.
        Pump();
        button->notices.clear();
    }
    void TearDown() override
    {
        if (button) {
            button->Destroy();
            (void)button->DestroyComponentCanvas(button.Get());
            button = nullptr;
        }
        ButtonScene::TearDown();
    }

    Cy_ObjectPtrT<NoticeButton> button;
};

TEST_F(ButtonAccessibility, EachChangeSendsItsNotice)
{
    struct Case {
        const char* what;
        std::function<void(Cy_Button*)> act;
        std::vector<uint32_t> notices;
    };
    // The cases share one button and depend on this order. The first click gives it the focus, so
    // the second sends no focus notice; with no clock advance between them, the second arrives as
    // a double-click. The key case needs the same focus to receive Space.
    const Case cases[] = {
        {"a pointer click: focus, then the state change",
         [](Cy_Button*) { plat::headless::Click(40, 20); }, {0x8005, 0x800A}},
        {"a double-click", [](Cy_Button*) { plat::headless::Click(40, 20); }, {0x800A}},
        {"a new text", [](Cy_Button* b) { (void)b->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("Go"))); },
         {0x800C}},
        {"the default flag", [](Cy_Button* b) { (void)b->SetProperty(Cy_XString("defaultbutton"), Cy_Variant(true)); },
         {0x800A}},
        {"a key click tells nothing", [](Cy_Button*) {
             plat::headless::KeyDown(VK_SPACE);
             plat::headless::KeyUp(VK_SPACE);
         },
         {}},
    };
    for (const Case& c : cases) {
        button->notices.clear();
        c.act(button.Get());
        Pump();
        EXPECT_EQ(button->notices, c.notices) << c.what;
    }
    EXPECT_EQ(log.size(), 2u);  // the click and the key
}

TEST_F(ButtonAccessibility, RoleStatesAndTheDefaultAction)
{
    EXPECT_EQ(button->GetAccessibleRole(0), 43);
    // The mask 0x108 joins the two bits that the steps below turn on one at a time: 0x8 by a
    // click, 0x100 by the default flag.
    EXPECT_EQ(button->GetAccessibleState(0) & 0x108, 0);
    plat::headless::Click(40, 20);
    Pump();
    // The last change of the press was a release: "pressed".
    EXPECT_EQ(button->GetAccessibleState(0) & 0x8, 0x8);
    (void)button->SetProperty(Cy_XString("defaultbutton"), Cy_Variant(true));
    EXPECT_EQ(button->GetAccessibleState(0) & 0x100, 0x100);
    // Drops the onclick of the pointer click above, so the one entry checked next comes from the
    // default action.
    log.clear();
    EXPECT_EQ(button->AccessibleDoDefaultAction(0), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].code, 1043u);
}

}  // namespace

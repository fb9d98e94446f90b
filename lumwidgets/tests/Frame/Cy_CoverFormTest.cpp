// The cover form as a frame's cover lock makes it: by class name from the
// library's table, sized to the covered frame whatever it was asked,
// taking the clicks over the covered contents, invisible, and handing the
// focus and the activation on to the dialog's frame.
#include "tests/Frame/BarsScene.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "tests/doubles/Cy_TestTabForm.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using lum_bars_test::BarFrame;
using lum_bars_test::BarsScene;

constexpr uint32_t kPaper = 0xFFF4F1EA;

// Event target whose handler adds one per call, so a test can tell whether a click got through by
// comparing the count before and after.
class Clicks : public Cy_Object {
public:
    int32_t Heard(const Cy_Object*, Cy_Object*)
    {
        ++count;
        return 0;
    }
    int count = 0;
};

// Fixture for covers made by a frame's CoverLock and for covers made by hand. Frames come from the
// base scene; the buttons put into them are kept here, because they need their own teardown before
// the base's.
class CoverFormLock : public BarsScene {
protected:
    // Gives null both when the frame has no cover and when its cover is of another class, so the
    // tests assert the result before using it.
    static Cy_CoverForm* CoverOf(Cy_FrameBase* frame) { return dynamic_cast<Cy_CoverForm*>(frame->GetCoverForm()); }

    // A button of the library inside the frame's client area, its clicks
    // counted.
    Cy_Button* AddButton(BarFrame* frame, const Cy_Rect& rect, Clicks& clicks)
    {
        Cy_ObjectPtr made(Cy_Button::GetClassObject()->CreateInstanceObject());
        auto* button = dynamic_cast<Cy_Button*>(made.Get());
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        button->SetName("ok");
        (void)button->OnCreate(frame, nullptr, nullptr, 0);
        button->position->SetValueRect(rect);
        // The button's canvas is made under the frame's canvas, so the frame must have one before
        // this call.
        EXPECT_NE(button->CreateComponentCanvas(button, frame->GetComponentCanvas(), frame), nullptr);
        (void)button->RunOnCreated();
        // Completion places it from its edges; put it where the test wants.
        (void)button->MovePosition(rect);
        // The handler hangs on this button's own onclick, so the count rises only when a click
        // gets as far as the button.
        button->RequestEventObject(&Cy_Component::onclick, "onclick")
            ->AddHandler(&clicks, CyEventHandler(&Clicks::Heard));
        // The caller gets a plain pointer; this entry keeps the button after the local pointer is
        // gone, until TearDown.
        m_buttons.emplace_back(button);
        return button;
    }

    // Moves the clock on before each click, so that two clicks at the same point are apart in
    // time, and puts the pointer there before pressing. Pump runs last, so the caller can read the
    // click count as soon as this returns.
    void Click(int x, int y)
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(x, y);
        plat::headless::MouseDown(x, y);
        plat::headless::MouseUp(x, y);
        Pump();
    }

    void TearDown() override
    {
        // Each canvas goes before its button, and all the buttons before the base's teardown,
        // since their canvases were made under a frame's canvas.
        for (auto& button : m_buttons) {
            button->DestroyComponentCanvas(button.Get());
            button->Destroy();
        }
        m_buttons.clear();
        BarsScene::TearDown();
    }

    std::vector<Cy_ObjectPtrT<Cy_Button>> m_buttons;
};

TEST_F(CoverFormLock, TheLockMakesItByNameOverTheWholeClientArea)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200), 0, 0);
    BarFrame* dialog = MakeFrame(Cy_Rect(0, 0, 120, 80), 0, 0);
    EXPECT_EQ(frame->CoverLock(dialog), 0);
    Cy_CoverForm* cover = CoverOf(frame);
    ASSERT_NE(cover, nullptr);
    EXPECT_STREQ(cover->GetName(), "coverform");
    EXPECT_STREQ(cover->GetTypeName(), "CoverForm");
    EXPECT_EQ(cover->IsInstanceOf("CoverForm"), 1);
    EXPECT_EQ(cover->IsInstanceOf(Cy_FormBase::_TypeCode()), 1);
    EXPECT_EQ(cover->GetOwnerFrameField(), frame);
    EXPECT_EQ(cover->GetDialogFrame(), dialog);
    EXPECT_EQ(cover->GetPlatformGlobal(), m_global);
    // Made 100 × 100, it takes the frame's client size.
    EXPECT_EQ(cover->GetRect(), Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(cover->GetComponentCanvas(), nullptr);
    // The cover's canvas sits directly under the frame's own canvas, not under one of the
    // contents.
    EXPECT_EQ(cover->GetComponentCanvas()->GetParent(), frame->GetComponentCanvas());
    // These two counts pin the sizes of the class's status and pseudo maps; adding or removing an
    // entry there means changing them here.
    EXPECT_EQ(cover->GetObjStatusMapCount(), 5);
    EXPECT_EQ(cover->GetObjPseudoMapCount(), 6);
    EXPECT_EQ(cover->GetControlCount(), 0);
}

TEST_F(CoverFormLock, CreationNeedsFourArgumentsTheFirstAFrame)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200), 0, 0);
    // No script class: the registry has no "CoverForm"; the frames make it
    // from its own class object.
    EXPECT_EQ(m_global->GetClassObjectManager().Find("CoverForm"), nullptr);
    Cy_ClassObjectBase* coverClass = Cy_CoverForm::GetClassObject();
    ASSERT_NE(coverClass, nullptr);
    // The argument vector holds four values in every case; argc alone decides how many are
    // offered. Three are refused even with a frame first, and four are refused when the first is
    // still the number 1. A fourth that is the string instead of a frame is accepted and leaves
    // the dialog frame null.
    struct Case {
        int argc;
        bool frameFirst;
        bool dialogIsFrame;
        int32_t expected;
    } cases[] = {{3, true, true, -1}, {4, false, true, -1}, {4, true, false, 0}, {4, true, true, 0}};
    for (const Case& c : cases) {
        Cy_ObjectPtr made(coverClass->CreateInstanceObject());
        auto* cover = dynamic_cast<Cy_CoverForm*>(made.Get());
        ASSERT_NE(cover, nullptr);
        // The second and third arguments are the size: 40 and 30 give the rectangle (0, 0, 40, 30)
        // checked below.
        std::vector<Cy_Variant> args = {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(40)), Cy_Variant(int32_t(30)),
                                        Cy_Variant(Cy_XString("not a frame"))};
        if (c.frameFirst)
            args[0].SetObject(frame, 0);
        if (c.dialogIsFrame)
            args[3].SetObject(frame, 0);
        // The frame is passed as the parent in every case, so a refusal comes from the argument
        // list and not from a missing parent.
        EXPECT_EQ(cover->RunOnCreate(frame, nullptr, args.data(), c.argc), c.expected) << c.argc;
        if (c.expected == 0) {
            EXPECT_EQ(cover->GetRect(), Cy_Rect(0, 0, 40, 30));
            EXPECT_EQ(cover->GetDialogFrame(), c.dialogIsFrame ? frame : nullptr);
            // Without a dialog frame, activation does nothing.
            Cy_Variant result;
            EXPECT_EQ(cover->CallMethod(Cy_XString("activateDialog"), args.data(), 2, result), 0);
        }
        cover->Destroy();
    }
}

// A definition naming the class builds no cover: made without a frame it
// is refused, and the form holds no such component.
TEST_F(CoverFormLock, AFormDefinitionCannotMakeOne)
{
    const std::string definition = R"(<FDL version="2.0"><Form id="main"><Layout>)"
                                   R"(<CoverForm id="cover" left="0" top="0" width="50" height="50"/>)"
                                   R"(<Button id="ok" left="0" top="60" width="50" height="20"/>)"
                                   R"(</Layout></Form></FDL>)";
    Cy_ObjectPtrT<Cy_ClassObject> formClass(new Cy_ClassObject());
    formClass->SetOwningManager(&m_global->GetClassObjectManager());
    Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
    form->SetPlatformGlobal(m_global);
    form->SetClassObjectBase(formClass.Get());
    form->SetUrl(Cy_XString("http://host/app/cover.xfdl"));
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    ASSERT_TRUE(doc->LoadXML(definition.c_str(), int(definition.size())));
    (void)form->LoadUrl(doc.Get(), nullptr, 0);
    // The button shows that the definition was read and built; without it, a missing cover could
    // just mean that the load failed.
    EXPECT_NE(form->GetComponentObject(Cy_XString("ok")), nullptr);
    EXPECT_EQ(dynamic_cast<Cy_CoverForm*>(form->GetComponentObject(Cy_XString("cover"))), nullptr);
    CyTestTearDownForm(*form);
    form->Destroy();
}

TEST_F(CoverFormLock, ClicksOverTheCoveredAreaReachNoComponent)
{
    Cy_ContainerCanvas* root = MakeWindow(300, 200, kPaper);
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200), 0, 0, root);
    (void)frame->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#d0e0f0")));
    Clicks clicks;
    Cy_Button* button = AddButton(frame, Cy_Rect(20, 20, 120, 60), clicks);
    ASSERT_NE(button, nullptr);
    PaintAll();
    // The point (200, 150) lies outside the button, which ends at (120, 60), so this is the
    // frame's background before any cover exists.
    const uint32_t before = PixelAt(200, 150);
    EXPECT_EQ(Window()->GetHitTestCanvases(Cy_Point(60, 40)), button->GetComponentCanvas());
    Click(60, 40);
    // The first click has to be heard, or the unchanged count under the cover would prove nothing.
    ASSERT_EQ(clicks.count, 1);

    BarFrame* dialog = MakeFrame(Cy_Rect(0, 0, 120, 80), 0, 0);
    EXPECT_EQ(frame->CoverLock(dialog), 0);
    Cy_CoverForm* cover = CoverOf(frame);
    ASSERT_NE(cover, nullptr);
    PaintAll();
    EXPECT_EQ(Window()->GetHitTestCanvases(Cy_Point(60, 40)), cover->GetComponentCanvas());
    Click(60, 40);
    EXPECT_EQ(clicks.count, 1);
    // It paints nothing one can see.
    EXPECT_EQ(PixelAt(200, 150), before);
}

TEST_F(CoverFormLock, FocusAndActivationGoToTheDialogsFrame)
{
    Cy_ContainerCanvas* root = MakeWindow(300, 200, kPaper);
    root->SetFocusAcceptable(1);
    // The two frames share the window without overlapping: the covered one has the top 120 rows,
    // the dialog the 80 below.
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 120), 0, 0, root);
    BarFrame* dialog = MakeFrame(Cy_Rect(0, 120, 300, 200), 0, 0, root);
    dialog->SetWindow(Window());
    EXPECT_EQ(frame->CoverLock(dialog), 0);
    Cy_CoverForm* cover = CoverOf(frame);
    ASSERT_NE(cover, nullptr);
    PaintAll();

    // Makes sure the dialog does not have the focus already, so that the next check measures what
    // OnSetFocus did.
    ASSERT_NE(Window()->GetFocus(), dialog->GetComponentCanvas());
    cover->OnSetFocus(nullptr, nullptr);
    EXPECT_EQ(Window()->GetFocus(), dialog->GetComponentCanvas());

    (void)SetActiveWindow(nullptr);
    Cy_Variant result;
    // The method takes whatever arguments it is given: these two, and none at all further down,
    // both return 0.
    const Cy_Variant args[2] = {Cy_Variant(int32_t(5)), Cy_Variant(Cy_XString("any"))};
    EXPECT_EQ(cover->CallMethod(Cy_XString("activateDialog"), args, 2, result), 0);
    EXPECT_EQ(GetActiveWindow(), Window()->GetWindowHandle());
    EXPECT_EQ(cover->CallMethod(Cy_XString("activateDialog"), nullptr, 0, result), 0);
    dialog->SetWindow(nullptr);
}

TEST_F(CoverFormLock, ACoverOutlivingItsDialogAsksNothingOfIt)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200), 0, 0);
    // This reference keeps the dialog alive through Destroy, so that it can still be looked up in
    // the list of frames.
    Cy_ObjectPtrT<BarFrame> dialog(MakeFrame(Cy_Rect(0, 0, 120, 80), 0, 0));
    EXPECT_EQ(frame->CoverLock(dialog.Get()), 0);
    Cy_CoverForm* cover = CoverOf(frame);
    ASSERT_NE(cover, nullptr);
    // The dialog goes first: the cover still holds it and finds no window.
    dialog->Destroy();
    // The search compares with the local pointer, so the entry must be erased before that pointer
    // is cleared.
    m_frames.erase(std::remove(m_frames.begin(), m_frames.end(), dialog), m_frames.end());
    dialog = nullptr;
    cover->OnSetFocus(nullptr, nullptr);
    Cy_Variant result;
    EXPECT_EQ(cover->CallMethod(Cy_XString("activateDialog"), nullptr, 0, result), 0);
}

}  // namespace

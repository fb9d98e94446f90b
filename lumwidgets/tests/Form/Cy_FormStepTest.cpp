// The Form's step navigation over a layout of three steps: the step
// control it shows, the question before a change (its own or its parent
// form's canstepchange), and the slide after one, checked through a probe
// standing in for the "TransitionAnimation" class: its set-up, the order
// of its four calls, the scroll type and bars around them; the step
// control under "stepshowtype" "action"; and a scene of a paged form.
#include "tests/Form/FormScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Display/Cy_Step.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace lum_form_test;

namespace {

// What the form does to its transition, noted in order; at the end of the
// transition also the step the form shows and whether a bar shows.
class ProbeTransition : public Cy_Animation {
public:
    explicit ProbeTransition(std::vector<std::string>* log) : m_log(log) {}
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        m_log->push_back(std::string(name.GetString()) + "=" + value.Deref().ToString().GetString());
        return 0;
    }
    int32_t OnCreated() override
    {
        m_log->push_back("OnCreated");
        return 0;
    }
    void DoStop(Cy_Object*) override { m_log->push_back("DoStop"); }
    int32_t DoBeginTransition(Cy_Object* target) override
    {
        auto* form = dynamic_cast<Cy_Form*>(target);
        m_log->push_back("DoBeginTransition scrollbars " + std::to_string(form ? form->GetScrollType() : -1));
        return 0;
    }
    int32_t DoEndTransition(Cy_Object* target) override
    {
        auto* form = dynamic_cast<Cy_Form*>(target);
        const bool bars = form && (form->GetHScrollBar()->IsVisible() || form->GetVScrollBar()->IsVisible());
        m_log->push_back("DoEndTransition step " + std::to_string(form ? form->GetStepIndex() : -1) +
                         (bars ? " bars" : " no bars"));
        return 0;
    }
    int32_t DoRun(Cy_Object*) override
    {
        m_log->push_back("DoRun");
        return 0;
    }

private:
    std::vector<std::string>* m_log;
};

class ProbeTransitionClass : public Cy_ClassObjectBase {
public:
    explicit ProbeTransitionClass(std::vector<std::string>* log) : m_log(log) {}
    Cy_ClassObjectBase* GetCloneObj() override { return new ProbeTransitionClass(m_log); }
    Cy_Object* CreateInstanceObject() const override
    {
        m_log->push_back("made");
        return new ProbeTransition(m_log);
    }

private:
    std::vector<std::string>* m_log;
};

// Three steps of a form 240 wide: a header on every step, a box on each.
constexpr char kSteps[] = R"(
<Button id="header" left="8" top="8" width="224" height="24" text="Sign up" positionstep="-1" background="#2b6cb0"
  color="#ffffff" font="12 Dejavu Sans"/>
<Button id="first" left="8" top="40" width="224" height="30" text="1" positionstep="0" background="#ffffff"
  border="1px solid #5a6470" font="12 Dejavu Sans" color="#1a202c"/>
<Button id="second" left="8" top="40" width="224" height="30" text="2" positionstep="1" background="#e6fffa"
  border="1px solid #319795" font="12 Dejavu Sans" color="#1a202c"/>
<Button id="third" left="8" top="40" width="224" height="30" text="3" positionstep="2" background="#fefcbf"
  border="1px solid #b7791f" font="12 Dejavu Sans" color="#1a202c"/>)";

constexpr char kStepLayout[] = R"(width="240" height="120" stepcount="3")";

}  // namespace

class FormStep : public FormScene {
protected:
    void StandInForTheTransition()
    {
        Cy_ClassObjectManager& classes = m_global->GetClassObjectManager();
        if (Cy_ClassObjectBase* real = classes.Find("TransitionAnimation"))
            (void)classes.DeleteClassObject(real);
        m_probeClass = new ProbeTransitionClass(&steps);
        ASSERT_EQ(classes.AddClassObject("TransitionAnimation", m_probeClass.Get()), 1);
    }
    Cy_Step* Control() { return form->GetStepControlPart(); }

    std::vector<std::string> steps;

private:
    Cy_ObjectPtrT<ProbeTransitionClass> m_probeClass;
};

TEST_F(FormStep, APagedFormShowsItsStepControl)
{
    Build(240, 120, kSteps, "", kStepLayout);
    Cy_Step* step = Control();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->IsVisible());
    EXPECT_EQ(step->GetStepCount(), 3);
    EXPECT_EQ(form->GetStepIndex(), 0);
    EXPECT_TRUE(Get<Cy_Button>("first")->IsVisible());
    EXPECT_FALSE(Get<Cy_Button>("second")->IsVisible());
    // A paged form does not scroll sideways.
    EXPECT_FALSE(form->GetHScrollBar()->IsVisible());
}

// Each change slides: forward "right", back and to the same step "left";
// the transition photographs the old step with the bars gone, the new
// step is set, the bars stay hidden while it runs, and the scroll type
// comes back afterwards.
TEST_F(FormStep, AChangeSlidesToTheNewStep)
{
    Build(240, 120, kSteps, "", kStepLayout);
    StandInForTheTransition();
    ListenFormEvent({"onstepchanged"});
    ASSERT_EQ(Control()->set_stepindex(Cy_Variant(int32_t(2))), 0);
    const std::vector<std::string> forward = {
        "made",
        "direction=right",
        "duration=500",
        "type=slide",
        "OnCreated",
        "interpolation=Interpolation.circOut",
        "DoStop",
        "DoBeginTransition scrollbars 0",
        "DoEndTransition step 2 no bars",
        "DoRun",
    };
    EXPECT_EQ(steps, forward);
    EXPECT_EQ(form->GetStepIndex(), 2);
    EXPECT_EQ(form->GetScrollType(), 3);
    EXPECT_TRUE(Get<Cy_Button>("third")->IsVisible());
    EXPECT_FALSE(Get<Cy_Button>("first")->IsVisible());
    EXPECT_EQ(Events(), std::vector<std::string>{"onstepchanged"});
    EXPECT_EQ(log[0].sender, form.Get());

    // The one transition is set up again for each change.
    steps.clear();
    ASSERT_EQ(Control()->set_stepindex(Cy_Variant(int32_t(1))), 0);
    ASSERT_GE(steps.size(), 1u);
    EXPECT_EQ(steps[0], "direction=left");
    EXPECT_EQ(form->GetStepIndex(), 1);

    steps.clear();
    const Cy_ObjectPtrT<Cy_StepChangeEventInfo> same(new Cy_StepChangeEventInfo());
    same->SetSteps(1, 1);
    EXPECT_EQ(form->OnStepChanged(Control(), same.Get()), 0);
    ASSERT_GE(steps.size(), 1u);
    EXPECT_EQ(steps[0], "direction=left");
    // A change without its information does nothing.
    EXPECT_EQ(form->OnStepChanged(Control(), nullptr), -1);
}

// Without a canstepchange handler every change is allowed; the form's own
// handler can refuse one.
TEST_F(FormStep, TheFormDecidesWhetherAStepMayChange)
{
    Build(240, 120, kSteps, "", kStepLayout);
    StandInForTheTransition();
    const Cy_ObjectPtrT<Cy_StepChangeEventInfo> info(new Cy_StepChangeEventInfo());
    info->SetSteps(0, 1);
    EXPECT_EQ(form->OnStepCanChange(Control(), info.Get()), 1);
    ListenFormEvent({"canstepchange"}, 0);
    EXPECT_EQ(form->OnStepCanChange(Control(), info.Get()), 0);
    ASSERT_EQ(Control()->set_stepindex(Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(form->GetStepIndex(), 0);
    EXPECT_TRUE(steps.empty());
}

// With "stepshowtype" "action" the step control stays hidden, also when
// the form is shown again.
TEST_F(FormStep, ActionKeepsTheStepControlHidden)
{
    Build(240, 120, kSteps, R"(stepshowtype="action")", kStepLayout);
    EXPECT_FALSE(Control()->IsVisible());
    (void)form->SetVisible(0);
    Pump();
    (void)form->SetVisible(1);
    Pump();
    EXPECT_FALSE(Control()->IsVisible());
}

TEST_F(FormStep, TheStepControlFollowsTheFormsVisibility)
{
    Build(240, 120, kSteps, "", kStepLayout);
    ASSERT_TRUE(Control()->IsVisible());
    (void)form->SetVisible(0);
    Pump();
    EXPECT_FALSE(Control()->IsVisible());
    (void)form->SetVisible(1);
    Pump();
    EXPECT_TRUE(Control()->IsVisible());
}

class FormStepPaint : public FormScene {};

TEST_F(FormStepPaint, APagedFormWithItsStepControl)
{
    Build(240, 120, kSteps, "", kStepLayout);
    Cy_Step* step = form->GetStepControlPart();
    ASSERT_NE(step, nullptr);
    const std::pair<const char*, const char*> look[] = {
        {"color", "#2b6cb0"},        {"buttonsize", "10"},
        {"buttonpadding", "2"},      {"buttonborder", "1px solid #2b6cb0"},
        {"buttonbackground", "#ffffff"},
    };
    for (const auto& [name, value] : look)
        (void)step->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value)));
    // The slide to the second step, run to its end: 500 ms on the virtual
    // clock, and as long on the screen's own.
    ASSERT_EQ(step->set_stepindex(Cy_Variant(int32_t(1))), 0);
    for (int tick = 0; tick < 40; ++tick) {
        plat::headless::AdvanceClock(20);
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    PaintAll();
    ExpectFormScene(Presented(), "form-steps");
}

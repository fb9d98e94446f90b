// Paged forms: which components SetStepIndex shows and hides, the stricter
// CheckAndSetVisible that components use when they show themselves, the
// focus of a hidden component, the step control's refresh, show type and
// placement, the scroll questions of a paged form, and the component's own
// positionstep and visible setters under paging.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include "lumbase/value/Cy_Variant.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The step control: records what the layout manager asks of it and answers
// the size it needs.
class StepControl : public Cy_TestFocusComponent {
public:
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        std::string call = name.GetString();
        for (int i = 0; i < argc; ++i)
            call += std::string(i ? "," : "(") + args[i].ToString().GetString();
        calls.push_back(call + (argc ? ")" : "()"));
        if (name == "getCalcComponentFitSize" && fitSize.Width() > 0) {
            result.SetObject(new Cy_RectObject(fitSize), 1);
            return 0;
        }
        return -2;
    }
    std::vector<std::string> calls;
    Cy_Rect fitSize;
};

// A form whose "stepcontrol" property holds the step control.
class PagedForm : public Cy_TestTabForm {
public:
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (name == "stepcontrol") {
            out.SetObject(stepControl, 0);
            return 0;
        }
        return Cy_TestTabForm::GetProperty(name, out);
    }
    Cy_Object* stepControl = nullptr;  // not counted
};

class Cy_LayoutManagerStepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        form = new PagedForm;
        form->SetPlatformGlobal(global.Get());
        EXPECT_EQ(form->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, CY_CANVAS_FOCUSACCEPT), 0);
    }
    void TearDown() override
    {
        CyTestTearDownForm(*form);
        form = nullptr;
        global->Close();
        Cy_PlatformApp::SetDesignMode(0);
        plat::headless::Reset();
    }

    Cy_TestFocusComponent* Add(const char* id, int step)
    {
        Cy_TestFocusComponent* component = CyTestAddComponent(*form, id, 0);
        component->positionStep = step;
        return component;
    }
    static bool Shown(Cy_Component* component)
    {
        return !(component->GetComponentCanvas()->GetStatus() & CY_CANVAS_HIDDEN);
    }

    // Makes the form's current layout one of count steps starting at first.
    void Paged(int count, int first = 0)
    {
        auto layout = std::make_unique<Cy_Layout>();
        layout->name = "default";
        layout->stepCount = count;
        layout->stepIndex = first;
        form->GetLayoutList().RemoveAll();
        ASSERT_GE(form->GetLayoutList().AddLayout(std::move(layout)), 0);
        form->SetCurrentLayoutName(Cy_XString("default"));
    }
    Cy_LayoutManager& Manager() { return *global->GetLayoutManager(); }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal};
    Cy_ObjectPtrT<PagedForm> form;
};

}  // namespace

TEST_F(Cy_LayoutManagerStepsTest, APageShowsItsOwnComponentsAndThoseOfEveryPage)
{
    Cy_TestFocusComponent* every = Add("every", -1);
    Cy_TestFocusComponent* first = Add("first", 0);
    Cy_TestFocusComponent* second = Add("second", 1);
    Cy_TestFocusComponent* anyNegative = Add("anyNegative", -2);
    Cy_TestFocusComponent* hiddenOwn = Add("hiddenOwn", 1);
    hiddenOwn->visible = 0;
    Paged(3, 1);

    // -1 starts on the layout's first step.
    EXPECT_EQ(Manager().SetStepIndex(form.Get(), -1, 0), 1);
    EXPECT_EQ(Manager().GetCurrentStepIndex(form.Get()), 1);
    EXPECT_TRUE(Shown(every));
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_TRUE(Shown(anyNegative));  // every negative step is every page here
    EXPECT_FALSE(Shown(hiddenOwn));   // its own visible stays off

    EXPECT_EQ(Manager().SetStepIndex(form.Get(), 0, 1), 1);
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(second));
    EXPECT_TRUE(Shown(anyNegative));

    // CheckAndSetVisible knows only -1 as every page.
    Manager().CheckAndSetVisible(anyNegative, 1);
    EXPECT_FALSE(Shown(anyNegative));
    Manager().CheckAndSetVisible(every, 1);
    EXPECT_TRUE(Shown(every));
    Manager().CheckAndSetVisible(second, 1);
    EXPECT_FALSE(Shown(second));
    Manager().CheckAndSetVisible(first, 0);
    EXPECT_FALSE(Shown(first));
    Manager().CheckAndSetVisible(first, 1);
    EXPECT_TRUE(Shown(first));
}

TEST_F(Cy_LayoutManagerStepsTest, OneStepOrNoLayoutPagesNothing)
{
    Cy_TestFocusComponent* other = Add("other", 2);
    StepControl* control = CyTestAddComponent<StepControl>(*form, "stepcontrol", 0);
    form->stepControl = control;
    EXPECT_EQ(Manager().SetStepIndex(form.Get(), 0, 0), 0);  // no current layout
    Paged(1);
    EXPECT_EQ(Manager().SetStepIndex(form.Get(), 0, 0), 0);
    EXPECT_EQ(Manager().GetStepCount(form.Get()), 1);
    EXPECT_TRUE(Shown(other));
    Manager().SetStepShowtype(form.Get(), 0);
    EXPECT_FALSE(Shown(control));
    Manager().CheckAndSetVisible(other, 1);
    EXPECT_TRUE(Shown(other));

    // Paged, the control shows only for "always".
    Paged(2);
    Manager().SetStepShowtype(form.Get(), 1);
    EXPECT_FALSE(Shown(control));
    Manager().SetStepShowtype(form.Get(), 0);
    EXPECT_TRUE(Shown(control));
}

TEST_F(Cy_LayoutManagerStepsTest, HidingTheFocusedComponentGivesTheFocusToTheForm)
{
    Cy_TestFocusComponent* stays = Add("stays", 0);
    Cy_TestFocusComponent* leaves = Add("leaves", 1);
    Paged(2, 1);
    ASSERT_EQ(Manager().SetStepIndex(form.Get(), 1, 0), 1);
    leaves->GetComponentCanvas()->SetFocus(0);
    ASSERT_EQ(global->GetGlobalFocusedWindow(), leaves->GetComponentCanvas());

    EXPECT_EQ(Manager().SetStepIndex(form.Get(), 0, 0), 1);
    EXPECT_FALSE(Shown(leaves));
    // The form takes the focus and hands it to what its page shows.
    EXPECT_EQ(global->GetGlobalFocusedWindow(), stays->GetComponentCanvas());

    // A focused component that stays shown keeps the focus.
    stays->GetComponentCanvas()->SetFocus(0);
    EXPECT_EQ(Manager().SetStepIndex(form.Get(), 0, 0), 1);
    EXPECT_EQ(global->GetGlobalFocusedWindow(), stays->GetComponentCanvas());
}

TEST_F(Cy_LayoutManagerStepsTest, ComponentsShowThemselvesOnlyOnTheirPage)
{
    Cy_TestFocusComponent* component = Add("component", 0);
    Paged(3);
    ASSERT_EQ(Manager().SetStepIndex(form.Get(), 0, 0), 1);

    // positionstep: stored, then the page decides; out of range warns.
    Cy_Variant step;
    step.Set(int32_t(1));
    EXPECT_EQ(component->SetProperty(Cy_XString("positionstep"), step), 0);
    EXPECT_FALSE(Shown(component));
    step.Set(int32_t(3));
    EXPECT_EQ(component->SetProperty(Cy_XString("positionstep"), step), 0x5000002);
    step.Set(int32_t(-2));
    EXPECT_EQ(component->SetProperty(Cy_XString("positionstep"), step), 0x5000002);
    EXPECT_EQ(component->positionStep, -2);
    step.Set(int32_t(-1));
    EXPECT_EQ(component->SetProperty(Cy_XString("positionstep"), step), 0);
    EXPECT_TRUE(Shown(component));

    // visible: a component of another page stays hidden when shown.
    component->positionStep = 2;
    Cy_Variant visible;
    visible.SetBoolean(0);
    (void)component->SetProperty(Cy_XString("visible"), visible);
    visible.SetBoolean(1);
    (void)component->SetProperty(Cy_XString("visible"), visible);
    EXPECT_FALSE(Shown(component));
    component->positionStep = 0;
    visible.SetBoolean(0);
    (void)component->SetProperty(Cy_XString("visible"), visible);
    visible.SetBoolean(1);
    (void)component->SetProperty(Cy_XString("visible"), visible);
    EXPECT_TRUE(Shown(component));
}

TEST_F(Cy_LayoutManagerStepsTest, TheStepControlIsToldThePagesAndPlacedByStepalign)
{
    StepControl* control = CyTestAddComponent<StepControl>(*form, "stepcontrol", 0);
    form->stepControl = control;
    (void)control->SetProperty(Cy_XString("position"), [] {
        Cy_Variant v;
        v.Set(Cy_XString("absolute 5 5 25 15"));
        return v;
    }());
    Paged(4, 2);
    ASSERT_EQ(Manager().SetStepIndex(form.Get(), -1, 0), 1);
    Manager().RefreshStepInfo(form.Get());
    ASSERT_EQ(control->calls.size(), 1u);
    EXPECT_EQ(control->calls[0], "refreshStepInfo(4,2)");

    // The form is 200 x 100; its stepalign defaults to center bottom.
    const struct {
        const char* align;
        int fitWidth;
        const char* position;
    } rows[] = {
        {nullptr, 40, "fixed 80 80 120 100"},
        {"left top", 40, "fixed 0 0 40 20"},
        {"right middle", 40, "fixed 160 40 200 60"},
        // Without a fit size the control keeps the size it has, 40 x 20.
        {"right bottom", 0, "fixed 160 80 200 100"},
    };
    for (const auto& row : rows) {
        control->fitSize = Cy_Rect(0, 0, row.fitWidth, row.fitWidth / 2);
        if (row.align) {
            Cy_Variant align;
            align.Set(Cy_XString(row.align));
            (void)form->set_stepalign(align);
        }
        Manager().RecalcStepControl(form.Get());
        const Cy_Rect& rect = control->GetPositionValue()->GetRect();
        Cy_XString placed;
        placed.Format("fixed %d %d %d %d", rect.left, rect.top, rect.right, rect.bottom);
        EXPECT_STREQ(placed.GetString(), row.position) << (row.align ? row.align : "default");
    }
    // The form has no window here, so no painter to measure with.
    EXPECT_EQ(control->calls.back(), "getCalcComponentFitSize(null)");
}

TEST_F(Cy_LayoutManagerStepsTest, APagedFormScrollsOnlyOverItsPage)
{
    Cy_TestFocusComponent* onPage = Add("onPage", 1);
    Cy_TestFocusComponent* offPage = Add("offPage", 0);
    Cy_TestFocusComponent* every = Add("every", -1);
    Cy_Rect client(0, 0, 200, 100);
    int o[7] = {1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Manager().CheckHScroll(form.Get(), client, o[0], o[1], o[2], o[3], o[4], o[5], o[6]), -1);
    EXPECT_EQ(Manager().CheckVScrollTargetComp(form.Get(), offPage), 1);

    Paged(2, 1);
    ASSERT_EQ(Manager().SetStepIndex(form.Get(), -1, 0), 1);
    EXPECT_EQ(Manager().CheckHScroll(form.Get(), client, o[0], o[1], o[2], o[3], o[4], o[5], o[6]), 0);
    const int written[7] = {0, 0, 0, 1, 0, 0, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(o[i], written[i]) << i;
    EXPECT_EQ(Manager().CheckVScrollTargetComp(form.Get(), onPage), 1);
    EXPECT_EQ(Manager().CheckVScrollTargetComp(form.Get(), every), 1);
    EXPECT_EQ(Manager().CheckVScrollTargetComp(form.Get(), offPage), 0);
    EXPECT_EQ(Manager().CheckVScrollTargetComp(nullptr, offPage), 1);
}

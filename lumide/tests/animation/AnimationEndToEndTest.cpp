// The model end to end on the fixture form opened in design mode through
// the project tree, as the effect editor and the animation pane use it: a
// Button's effect text parsed, its duration changed through the records,
// composed and written with undo; then the form's move animation previewed
// on the design surface with the lock held, the stop timer on the window
// layer's virtual clock, and the button put back; and an animation's
// property set undone through the form view's own undo list.
#include "lumide/animation/core/AniPreviewState.h"
#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/AnimationWriter.h"
#include "lumide/animation/core/EffectParser.h"
#include "lumide/animation/core/FormPreviewRun.h"
#include "lumide/animation/core/RuntimePreview.h"

#include "tests/formdesigner/bindings/FormTreeViewScene.h"
#include "lumdesignkit/tests/TiRecordingWindow.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>

namespace AnimationEndToEndTest {

using namespace form_tree_view_test;
using namespace lumide::animation;

struct SurfaceHost : AnimationHost {
    Cy_PIDFormBase* surface = nullptr;
    Cy_PIDFormBase* DesignFormOf(CTiObject*) override { return surface; }
};

class AnimationEndToEnd : public FormTreeViewFixture {
protected:
    std::string FormText() const override { return model_test_support::ModelTest::Fixture("animation/animations.jfdl"); }
    void SetUp() override
    {
        FormTreeViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        view = OpenThroughTree("animations");
        ASSERT_NE(view, nullptr);
        host.surface = view->GetDesignForm();
    }
    CTiObject* Item(const char* id) { return view->GetFDLItem()->FindObjectItem(id); }
    int TimerTicks(const TiRecordingWindow& window)
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        int ticks = 0;
        for (const TiRecordedMessage& message : window.m_log)
            ticks += message.message == WM_TIMER && message.wParam == kPreviewStopTimer;
        return ticks;
    }
    CFormDesignView* view = nullptr;
    SurfaceHost host;
};

TEST_F(AnimationEndToEnd, EditTheEffectThenPreviewTheMove)
{
    // The effect editor: the property's text into records and back.
    CTiObject* button = Item("b");
    Cy_Variant effect;
    ASSERT_GE(button->GetProperty("showeffect", effect, ""), 0);
    const Cy_XString before = effect.Deref().ToString();
    ASSERT_STREQ(before.GetString(), "trans 500 linear fade [direction left]");
    CQdEffectParser parser;
    ASSERT_EQ(parser.Parse(before), 1);
    parser.GetAt(0)->Set(kAttrDuration, "800");
    ASSERT_EQ(parser.CheckRoundTrip(), -1);
    Cy_XString composed;
    parser.Compose(composed);
    EXPECT_STREQ(composed.GetString(), "trans 800 linear fade [direction left]");
    CTiUndoItem undo;
    ASSERT_GE(button->SetProperty("showeffect", Cy_Variant(composed), &undo, 1, "", nullptr), 0);
    EXPECT_EQ(undo.Count(), 1);
    Cy_Variant after;
    button->GetProperty("showeffect", after, "");
    EXPECT_STREQ(after.Deref().ToString().GetString(), "trans 800 linear fade [direction left]");
    EXPECT_NE(std::string(button->GetAttrStr("style").GetString()).find("showeffect:trans 800 linear fade"),
              std::string::npos);

    // The preview of ani1, the move of b, as the pane plays it.
    auto* b = static_cast<Cy_Component*>(button->GetObject());
    const Cy_Rect start = b->GetRect();
    Cy_PIDFormBase* surface = view->GetDesignForm();
    TiRecordingWindow pane({WM_TIMER});
    surface->SetAnimationLock(1);
    CQdAniPreviewState state(host);
    ASSERT_EQ(state.Begin(Item("ani1"), kTargetOwnOrSelected), 1);
    ASSERT_EQ(SetTimer(pane.Handle(), kPreviewStopTimer, StopTimerMs(state.GetMode(), state.GetLongestDuration()),
                       nullptr),
              kPreviewStopTimer);
    state.SetRunning(1);
    EXPECT_EQ(surface->GetAnimationLock(), 1);
    // b's move effect is the animation now, so the move plays it.
    EXPECT_EQ(RunInForm(Item("ani1")->GetObject(), surface), 1);

    plat::headless::AdvanceClock(1499);
    EXPECT_EQ(TimerTicks(pane), 0);
    plat::headless::AdvanceClock(1);
    EXPECT_EQ(TimerTicks(pane), 1);
    // On its way: the engine plays the move towards the new place.
    EXPECT_GT(b->GetRect().left, start.left);
    EXPECT_LE(b->GetRect().left, start.left + 100);
    KillTimer(pane.Handle(), kPreviewStopTimer);
    state.Restore();
    surface->SetAnimationLock(0);
    state.SetRunning(0);
    EXPECT_EQ(b->GetRect().left, start.left);
    EXPECT_EQ(b->GetRect().top, start.top);
    EXPECT_EQ(surface->GetAnimationLock(), 0);
}

// The form view's undo groups, as the pane reaches them.
struct ViewHost : AnimationHost {
    CFormDesignView* view = nullptr;
    CTiUndoItem* UndoGroupOf(CTiObject*) override { return view->GetCanvasHost()->GetPendingUndo(); }
    int MarkUndoPoint(CTiObject*) override { return view->GetCanvasHost()->CommitUndoGroup() == 0 ? 1 : 0; }
};

TEST_F(AnimationEndToEnd, APropertySetIsUndoneThroughTheFormsUndoList)
{
    ViewHost undoHost;
    undoHost.view = view;
    AnimationWriter writer(undoHost);
    writer.SetItem(Item("ani1"));
    ASSERT_EQ(writer.SetAnimationProperty("duration", "700", false), 1);
    ASSERT_EQ(undoHost.MarkUndoPoint(Item("ani1")), 1);
    EXPECT_STREQ(Item("ani1")->GetAttrStr("duration").GetString(), "700");
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_STREQ(Item("ani1")->GetAttrStr("duration").GetString(), "1000");
    Cy_Variant duration;
    Item("ani1")->GetObject()->GetProperty(Cy_XString("duration"), duration);
    EXPECT_EQ(duration.Deref().ToInt32(), 1000);
}

}  // namespace AnimationEndToEndTest

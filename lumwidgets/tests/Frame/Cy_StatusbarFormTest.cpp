// The status bar as a frame makes and drives it: its creation arguments,
// the progress bar and the zoom selector laid out against the grip, the
// style values and their "gab" spellings, the size grip's hit test, and
// the busy indicator: nested phases, steps timed by the busy thread and
// brought back through the platform window, a stray end, a restart while
// the thread parks, and destruction while busy.
#include "tests/Frame/BarsScene.h"

#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using lum_bars_test::BarFrame;
using lum_bars_test::BarsScene;
using Clock = std::chrono::steady_clock;

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

class StatusbarForm : public BarsScene {
protected:
    // The frame comes back through the reference because tests go on to change it, such as its
    // window or whether it resizes. The tests that fetch the frame's bar pass 1 as the last
    // argument; the two that create a bar by hand pass 0. With the default 400 × 300 frame the bar
    // lies at y 280 to 300, and the expected rectangles and points below count on that.
    Cy_StatusbarForm* MakeBar(BarFrame*& frame, const Cy_Rect& rect = Cy_Rect(0, 0, 400, 300))
    {
        frame = MakeFrame(rect, 0, 1);
        return StatusOf(frame);
    }
    // Changes the picture object the bar hands out, so no setter of the bar is called. An ASSERT
    // that fails here returns from this helper only, and the calling test runs on.
    static void GiveGrip(Cy_StatusbarForm* bar, int width, int height)
    {
        Cy_Variant value;
        ASSERT_EQ(bar->get_gripimage(value), 0);
        auto* picture = dynamic_cast<Cy_Picture*>(value.ToObject());
        ASSERT_NE(picture, nullptr);
        // One colour for every pixel: the tests depend only on the image's size.
        picture->SetImage(lum_button_test::MakeImage(width, height, [](int, int) { return 0xFF808080u; }));
    }
};

TEST_F(StatusbarForm, TheFrameMakesItByNameWithItsProgressBar)
{
    BarFrame* frame = nullptr;
    Cy_StatusbarForm* bar = MakeBar(frame);
    ASSERT_NE(bar, nullptr);
    EXPECT_STREQ(bar->GetName(), "statusbar");
    EXPECT_EQ(bar->GetOwnerFrameField(), frame);
    EXPECT_EQ(bar->GetAccessibleRole(0), 23);
    EXPECT_EQ(bar->GetRect(), Cy_Rect(0, 280, 400, 300));
    Cy_ProgressBar* progress = bar->GetProgressBar();
    ASSERT_NE(progress, nullptr);
    EXPECT_STREQ(progress->GetName(), "progressbar");
    EXPECT_EQ(progress->IsTransparentHittest(), 1);
    Cy_Variant value;
    EXPECT_EQ(bar->GetProperty(Cy_XString("progressbar"), value), 0);
    EXPECT_EQ(value.ToObject(), progress);
    EXPECT_EQ(bar->GetProperty(Cy_XString("zoomcombo"), value), 0);
    EXPECT_EQ(value.ToObject(), static_cast<Cy_Object*>(bar->GetZoomCombo()));
    // The comparison above would also hold for two null pointers, so the selector's existence is
    // checked by itself.
    EXPECT_NE(value.ToObject(), nullptr);
}

// The five arguments are the frame, left, top, width and height. The frame is also passed to
// RunOnCreate directly in every case, so the refusal of the third case comes from the number
// standing in args[0].
TEST_F(StatusbarForm, CreationNeedsExactlyFiveArgumentsAndAFrame)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 200, 100), 0, 0);
    Cy_ClassObjectBase* statusClass = m_global->GetClassObjectManager().Find("StatusBar");
    ASSERT_NE(statusClass, nullptr);
    struct Case {
        int argc;
        bool frameFirst;
        int32_t expected;
    } cases[] = {{4, true, -1}, {6, true, -1}, {5, false, -1}, {5, true, 0}};
    for (const Case& c : cases) {
        Cy_ObjectPtr made(statusClass->CreateInstanceObject());
        auto* bar = dynamic_cast<Cy_StatusbarForm*>(made.Get());
        ASSERT_NE(bar, nullptr);
        // Six values whatever the case passes as its count, so a count of 6 still stays inside the
        // vector.
        std::vector<Cy_Variant> args = {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3)),
                                        Cy_Variant(int32_t(100)), Cy_Variant(int32_t(20)), Cy_Variant(int32_t(0))};
        if (c.frameFirst)
            args[0].SetObject(frame, 0);
        EXPECT_EQ(bar->RunOnCreate(frame, nullptr, args.data(), c.argc), c.expected) << c.argc;
        if (c.expected == 0) {
            // Left 2 and top 3 with width 100 and height 20 give right 102 and bottom 23.
            EXPECT_EQ(bar->GetRect(), Cy_Rect(2, 3, 102, 23));
        }
        // Runs after a refused creation too, so a bar that was never fully created must also bear
        // being destroyed.
        bar->Destroy();
    }
}

// Codes other than the end of a phase are the form's: a deferred release
// (3082) lets the bar go as it lets any form go.
TEST_F(StatusbarForm, OtherMessagesGoOnToTheForm)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 200, 100), 0, 0);
    Cy_ObjectPtr made(m_global->GetClassObjectManager().Find("StatusBar")->CreateInstanceObject());
    auto* bar = dynamic_cast<Cy_StatusbarForm*>(made.Get());
    ASSERT_NE(bar, nullptr);
    std::vector<Cy_Variant> args = {Cy_Variant(), Cy_Variant(int32_t(0)), Cy_Variant(int32_t(80)),
                                    Cy_Variant(int32_t(200)), Cy_Variant(int32_t(20))};
    args[0].SetObject(frame, 0);
    ASSERT_EQ(bar->RunOnCreate(frame, nullptr, args.data(), 5), 0);
    // The reference the deferred release will take. Without it, message 3082 would use up the one
    // that "made" holds and gives back at the end of the test.
    bar->AddRef();
    const int32_t count = bar->GetRefCount();
    Cy_Variant result;
    EXPECT_EQ(bar->MessageProc(3082, nullptr, 0, result), 0);
    EXPECT_EQ(bar->GetRefCount(), count - 1);
    EXPECT_EQ(bar->MessageProc(3870, nullptr, 0, result), 0);
}

TEST_F(StatusbarForm, TheProgressBarSitsAgainstTheGripAndTheZoomSelector)
{
    BarFrame* frame = nullptr;
    Cy_StatusbarForm* bar = MakeBar(frame);
    ASSERT_NE(bar, nullptr);
    Cy_ProgressBar* progress = bar->GetProgressBar();
    // The rows build on each other: a grip of 0 or a null height leaves what an earlier row set,
    // it does not reset it. Rows without a grip or a height must therefore come first; only the
    // zoom selector is set anew in each row.
    struct Case {
        const char* what;
        bool zoom;
        int grip;
        const char* height;
        Cy_Rect expected;
    } cases[] = {
        {"plain", false, 0, nullptr, Cy_Rect(199, 0, 399, 20)},
        {"zoom selector 70 + 1", true, 0, nullptr, Cy_Rect(128, 0, 328, 20)},
        {"grip 12 wide", true, 12, nullptr, Cy_Rect(116, 0, 316, 20)},
        {"taller than the bar", false, 12, "30", Cy_Rect(187, 0, 387, 20)},
        {"centred", false, 12, "9", Cy_Rect(187, 6, 387, 15)},
    };
    // The right edge is the bar's 400 less the grip, less 71 for a shown selector, less the gap of
    // 1; the left edge is 200 further left. With grip and selector: 400 - 12 - 71 - 1 = 316, and
    // 316 - 200 = 116. A height of 30 is cut to the bar's 20; a height of 9 leaves 11 rows, 6
    // above and 5 below.
    for (const Case& c : cases) {
        (void)frame->set_showzoomcombo(Text(c.zoom ? "true" : "false"));
        if (c.grip)
            GiveGrip(bar, c.grip, c.grip);
        if (c.height) {
            EXPECT_EQ(bar->set_progressbarheight(Text(c.height)), 0);
        }
        // The layout is run by hand, after the row's values are set and before the rectangle is
        // read.
        EXPECT_EQ(bar->OnRecalcLayout(), 0);
        EXPECT_EQ(progress->GetRect(), c.expected) << c.what;
    }
    // Width and gap of the bar's own.
    EXPECT_EQ(bar->set_progressbarwidth(Text("50")), 0);
    EXPECT_EQ(bar->set_progressbargab(Text("4")), 0);
    EXPECT_EQ(bar->OnRecalcLayout(), 0);
    // Grip 12 and height 9 still hold from the last row, and the selector is hidden: 400 - 12 - 4
    // = 384 on the right, 384 - 50 = 334 on the left.
    EXPECT_EQ(progress->GetRect(), Cy_Rect(334, 6, 384, 15));
}

// Compares object addresses, not contents: both spellings must reach one value object, so that
// what is set under one name is read under the other.
TEST_F(StatusbarForm, TheGabSpellingsAreTheGapValues)
{
    BarFrame* frame = nullptr;
    Cy_StatusbarForm* bar = MakeBar(frame);
    ASSERT_NE(bar, nullptr);
    for (auto [gab, gap] : {std::pair{"progressbargab", "progressbargap"}, std::pair{"zoomcombogab", "zoomcombogap"}}) {
        Cy_Variant a, b;
        EXPECT_EQ(bar->GetProperty(Cy_XString(gab), a), 0) << gab;
        EXPECT_EQ(bar->GetProperty(Cy_XString(gap), b), 0) << gap;
        ASSERT_NE(a.ToObject(), nullptr) << gab;
        EXPECT_EQ(a.ToObject(), b.ToObject()) << gab;
    }
    // A null value empties the holder: the next read makes a new value.
    Cy_Variant before, after, null;
    EXPECT_EQ(bar->get_progressbargap(before), 0);
    // Keeps the first value alive. If it were freed, the new value could be allocated at the same
    // address and the comparison below would fail by chance.
    const Cy_ObjectPtr held(before.ToObject());
    (void)null.SetNULL();
    EXPECT_EQ(bar->set_progressbargab(null), 0);
    EXPECT_EQ(bar->get_progressbargap(after), 0);
    EXPECT_NE(after.ToObject(), held.Get());
}

TEST_F(StatusbarForm, TheGripIsHitOnlyWhereItsImageIs)
{
    BarFrame* frame = nullptr;
    Cy_StatusbarForm* bar = MakeBar(frame);
    ASSERT_NE(bar, nullptr);
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
    // The hit test is given screen coordinates, so the frame needs a window to relate them to.
    frame->SetWindow(window.Get());

    // One argument: nothing, the result as it was.
    Cy_Variant result(Cy_XString("as it was"));
    const Cy_Variant one[1] = {Cy_Variant(int32_t(395))};
    EXPECT_EQ(bar->method_hitTestOnGripImage(one, 1, result), 0);
    EXPECT_EQ(std::string(result.ToString().GetString()), "as it was");
    // No grip image: false.
    const Cy_Variant inside[2] = {Cy_Variant(int32_t(395)), Cy_Variant(int32_t(295))};
    EXPECT_EQ(bar->method_hitTestOnGripImage(inside, 2, result), 0);
    EXPECT_EQ(result.ToBoolean(), 0);

    // Given only now, since the check above needs the bar without an image.
    GiveGrip(bar, 12, 12);
    // Points in the frame's coordinates. The 12 × 12 grip fills the lower right corner, x 388 to
    // 399 and y 288 to 299: 388 is the first column hit, 387 misses, and 400 is already past the
    // right edge.
    struct Case {
        int x, y;
        int hit;
    } cases[] = {{395, 295, 1}, {388, 288, 1}, {387, 295, 0}, {395, 287, 0}, {399, 299, 1}, {400, 299, 0}};
    // The screen position of the client corner, added to each point below so that the cases hold
    // wherever the window lies.
    Cy_Point origin(0, 0);
    (void)window->ClientToScreen(origin);
    for (const Case& c : cases) {
        const Cy_Variant point[2] = {Cy_Variant(int32_t(origin.x + c.x)), Cy_Variant(int32_t(origin.y + c.y))};
        EXPECT_EQ(bar->method_hitTestOnGripImage(point, 2, result), 0);
        EXPECT_EQ(result.ToBoolean(), c.hit) << c.x << "," << c.y;
    }

    // The frame resizes by the grip while it is resizable.
    CY_WINDOW_MESSAGE_ARGUMENT record;
    // x goes in the low 16 bits and y in the high 16; the shift binds tighter than the "or". With
    // the origin at 0,0 this is 295 * 65536 + 395.
    record.lParam = LPARAM(uint32_t(origin.x + 395) | uint32_t(origin.y + 295) << 16);
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    EXPECT_EQ(bar->OnNcHittest(nullptr, info.Get()), 1);
    EXPECT_EQ(record.result, 17);
    frame->resizable = 0;
    // Same point, same record: the bar now declines, and the 17 from the first call is replaced by
    // -1 instead of being left behind.
    EXPECT_EQ(bar->OnNcHittest(nullptr, info.Get()), 0);
    EXPECT_EQ(record.result, -1);
    // The window is held by this test's own pointer, so the frame lets go of it before that
    // pointer goes out of scope.
    frame->SetWindow(nullptr);
}

// A frame without a window of its own resizes itself: the bar hands it
// every pointer position, and a press holds the capture until the release.
TEST_F(StatusbarForm, TheFrameFollowsThePointerOverTheBar)
{
    Cy_ContainerCanvas* root = MakeWindow(300, 200, 0xFFFFFFFF);
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200), 0, 1, root);
    Cy_StatusbarForm* bar = StatusOf(frame);
    ASSERT_NE(bar, nullptr);
    PaintAll();
    plat::headless::AdvanceClock(1000);
    plat::headless::MouseMove(40, 190);
    Pump();
    EXPECT_EQ(bar->GetMouseStatus(), 80);
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(frame->grabPoints.empty());
    EXPECT_EQ(frame->grabPoints.back(), Cy_Point(40, 190));
    plat::headless::MouseDown(40, 190);
    Pump();
    EXPECT_EQ(Window()->GetCapture(), bar->GetComponentCanvas());
    plat::headless::MouseUp(40, 190);
    Pump();
    EXPECT_NE(Window()->GetCapture(), bar->GetComponentCanvas());
    // Row 100 is above the bar, which takes up the bottom of the 200 high frame, so the bar sees
    // the pointer leave.
    plat::headless::MouseMove(40, 100);
    Pump();
    EXPECT_EQ(bar->GetMouseStatus(), 81);
}

// A start counts at once, but an end only posts a message, and the count falls when that message
// is handled. With no window to post through, the count stays at 1 even after pumping.
TEST_F(StatusbarForm, WithoutAPlatformWindowAnEndPostsNothing)
{
    BarFrame* frame = nullptr;
    Cy_StatusbarForm* bar = MakeBar(frame);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Call(bar, "startprogress", {}), 0);
    EXPECT_EQ(bar->GetRequestCount(), 1);
    EXPECT_TRUE(bar->IsBusyThreadStarted());
    EXPECT_EQ(bar->GetProgressBar()->GetPos(), 1);
    EXPECT_EQ(Call(bar, "endprogress", {Cy_Variant(int32_t(7))}), 0);
    Pump();
    EXPECT_EQ(bar->GetRequestCount(), 1);
}

// Posting through the platform window, the way a phase really ends.
class StatusbarBusy : public StatusbarForm {
protected:
    // Set in the constructor because gtest runs SetUp after it, and the scene is built there.
    StatusbarBusy() { m_withPlatformWindow = true; }

    // Runs the UI thread's messages until the state holds; false after
    // five seconds.
    template <class State>
    bool PumpUntil(State state)
    {
        // Real time, not the headless clock: the busy thread's delays really pass. Pumping in the
        // loop is essential, since the steps and ends it waits for are handled on this thread.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!state()) {
            if (Clock::now() > deadline)
                return false;
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

TEST_F(StatusbarBusy, StepsComeAfterOneTwoAndThreeHundredMilliseconds)
{
    BarFrame* frame = nullptr;
    Cy_StatusbarForm* bar = MakeBar(frame);
    ASSERT_NE(bar, nullptr);
    Cy_ProgressBar* progress = bar->GetProgressBar();
    // Taken before the start, so the measured time can only come out longer than the delays, not
    // shorter.
    const auto start = Clock::now();
    EXPECT_EQ(Call(bar, "startprogress", {}), 0);
    EXPECT_EQ(progress->GetPos(), 1);
    // Each position no earlier than its delays add up to: 100, 100, 200,
    // 300 ms.
    const int64_t earliest[] = {100, 200, 400, 700};
    // The loop counter is also the position awaited. The start itself shows 1, so the sequence is
    // 1, 0, 1, 2, 3, and the first wait is for the drop to 0. Each position stays far longer than
    // the 2 ms between polls, so none is missed.
    for (int32_t step = 0; step < 4; ++step) {
        ASSERT_TRUE(PumpUntil([&] { return progress->GetPos() == step; })) << step;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        // Only a lower bound, with 5 ms of slack: a loaded machine may deliver a step late.
        EXPECT_GE(elapsed, earliest[step] - 5) << step;
    }
    EXPECT_EQ(Call(bar, "endprogress", {}), 0);
    ASSERT_TRUE(PumpUntil([&] { return bar->GetRequestCount() == 0; }));
    EXPECT_EQ(progress->GetPos(), 0);
}

TEST_F(StatusbarBusy, NestedPhasesShareTheIndicator)
{
    BarFrame* frame = nullptr;
    Cy_StatusbarForm* bar = MakeBar(frame);
    ASSERT_NE(bar, nullptr);
    Cy_ProgressBar* progress = bar->GetProgressBar();
    EXPECT_EQ(Call(bar, "startprogress", {}), 0);
    EXPECT_EQ(Call(bar, "startprogress", {}), 0);
    EXPECT_EQ(bar->GetRequestCount(), 2);
    EXPECT_EQ(Call(bar, "endprogress", {}), 0);
    ASSERT_TRUE(PumpUntil([&] { return bar->GetRequestCount() == 1; }));
    // Still busy: the steps go on.
    ASSERT_TRUE(PumpUntil([&] { return progress->GetPos() == 2; }));
    EXPECT_FALSE(bar->IsBusyThreadParked());
    EXPECT_EQ(Call(bar, "endprogress", {}), 0);
    ASSERT_TRUE(PumpUntil([&] { return bar->GetRequestCount() == 0; }));
    EXPECT_EQ(progress->GetPos(), 0);
    ASSERT_TRUE(PumpUntil([&] { return bar->IsBusyThreadParked(); }));
    // A step still queued from the ended phase shows nothing.
    bar->OnBusyStep(5, 1);
    // The step is handed in directly, as a late message would bring it; with the count at 0 the
    // position must not move.
    EXPECT_EQ(progress->GetPos(), 0);

    // A stray end keeps the count at 0, and the next phase starts the
    // parked thread again.
    EXPECT_EQ(Call(bar, "endprogress", {}), 0);
    Pump();
    EXPECT_EQ(bar->GetRequestCount(), 0);
    EXPECT_EQ(Call(bar, "startprogress", {}), 0);
    EXPECT_EQ(bar->GetRequestCount(), 1);
    EXPECT_EQ(progress->GetPos(), 1);
    // The start has already shown 1, so seeing 1 proves nothing about the thread. Going to 0 and
    // back to 1 takes two steps from it.
    ASSERT_TRUE(PumpUntil([&] { return progress->GetPos() == 0; }));
    ASSERT_TRUE(PumpUntil([&] { return progress->GetPos() == 1; }));
    EXPECT_FALSE(bar->IsBusyThreadParked());
}

// Each round waits for the count to reach 0 but not for the thread to park, so the next start can
// arrive while it is still parking. If that start were lost, the position would stay at 1 and the
// wait for 2 would run out after five seconds.
TEST_F(StatusbarBusy, ARestartRacingAParkKeepsTheThreadRunning)
{
    BarFrame* frame = nullptr;
    Cy_StatusbarForm* bar = MakeBar(frame);
    ASSERT_NE(bar, nullptr);
    Cy_ProgressBar* progress = bar->GetProgressBar();
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(Call(bar, "startprogress", {}), 0);
        EXPECT_EQ(Call(bar, "endprogress", {}), 0);
        ASSERT_TRUE(PumpUntil([&] { return bar->GetRequestCount() == 0; })) << round;
    }
    EXPECT_EQ(Call(bar, "startprogress", {}), 0);
    ASSERT_TRUE(PumpUntil([&] { return progress->GetPos() == 2; }));
    EXPECT_FALSE(bar->IsBusyThreadParked());
}

TEST_F(StatusbarBusy, DestroyingABusyBarEndsItsThreadFirst)
{
    BarFrame* frame = nullptr;
    Cy_StatusbarForm* bar = MakeBar(frame);
    ASSERT_NE(bar, nullptr);
    // The bar is still read after its frame is destroyed, so the test holds a reference of its
    // own.
    const Cy_ObjectPtrT<Cy_StatusbarForm> keep(bar);
    EXPECT_EQ(Call(bar, "startprogress", {}), 0);
    // Position 3 shown: the thread now sleeps 400 ms for the next step.
    ASSERT_TRUE(PumpUntil([&] { return bar->GetProgressBar()->GetPos() == 3; }));
    // Nearly all of the 400 ms sleep is still ahead here. A destroy that waited it out would go
    // well over the 250 ms limit.
    const auto before = Clock::now();
    frame->Destroy();
    // The sleep ends at the stop, not when the step is due.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - before).count(), 250);
    EXPECT_FALSE(bar->IsBusyThreadStarted());
    EXPECT_EQ(bar->GetProgressBar(), nullptr);
    // What was posted before finds nothing to step.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Delivers what is still queued to a bar whose progress bar is already gone. There is no value
    // to check: the test passes if handling it does no harm.
    Pump();
}

}  // namespace

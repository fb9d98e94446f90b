// The multi-touch analyser: hold timer ids, taps and the tolerance after
// them, flings, spreads, the angle change, repeated frames, and a match
// reported to the component under the first touch with its measurements.
#include "lumcore/PlatformLib/Touch/Cy_TouchGestureAnalyzer.h"

#include "lumcore/PlatformLib/Touch/Cy_TouchGestureInfo.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <gtest/gtest.h>

using namespace cy_window_test;
using A = Cy_TouchGestureAnalyzer;

namespace {

// A touch input at pixel (x, y).
TOUCHINPUT At(DWORD id, int x, int y, DWORD flags, DWORD time)
{
    TOUCHINPUT input{};
    input.x = x * 100;
    input.y = y * 100;
    input.dwID = id;
    input.dwFlags = flags;
    input.dwTime = time;
    return input;
}

int32_t Feed(A& analyzer, std::vector<TOUCHINPUT> inputs)
{
    return analyzer.AddTouchInputs(nullptr, inputs.data(), int(inputs.size()));
}

constexpr DWORD kDown = TOUCHEVENTF_DOWN | TOUCHEVENTF_PRIMARY;
constexpr DWORD kMove = TOUCHEVENTF_MOVE;
constexpr DWORD kUp = TOUCHEVENTF_UP;

}  // namespace

TEST(Cy_TouchGestureAnalyzerTest, HoldTimerIdsRunFromTwoTo999)
{
    A analyzer;
    EXPECT_EQ(analyzer.StartHoldTimer(), 2);
    for (int id = 3; id < 999; ++id)
        analyzer.StartHoldTimer();
    EXPECT_EQ(analyzer.StartHoldTimer(), 999);
    EXPECT_EQ(analyzer.StartHoldTimer(), 2);
}

TEST(Cy_TouchGestureAnalyzerTest, QuickStillTouchIsATapThenToleranceDecays)
{
    A analyzer;
    EXPECT_EQ(Feed(analyzer, {At(1, 50, 50, kDown, 1000)}), A::TouchStart);
    EXPECT_EQ(Feed(analyzer, {At(1, 52, 50, kMove, 1050)}), 0);  // 2 pixels: neither moved nor sliding
    EXPECT_EQ(Feed(analyzer, {At(1, 52, 50, kUp, 1199)}), A::Tap);
    EXPECT_EQ(analyzer.GetTolerance(), 5);
    EXPECT_EQ(analyzer.GetCountdown(), 500);
    for (int tick = 5; tick > 0; --tick) {
        EXPECT_EQ(analyzer.GetTolerance(), tick);
        analyzer.OnTick();
    }
    EXPECT_EQ(analyzer.GetTolerance(), 0);
    EXPECT_EQ(analyzer.GetCountdown(), 0);  // ran out on the fifth tick

    A slow;
    Feed(slow, {At(1, 50, 50, kDown, 1000)});
    EXPECT_EQ(Feed(slow, {At(1, 50, 50, kUp, 1200)}), 0);
}

TEST(Cy_TouchGestureAnalyzerTest, UpAfterAStepOfMoreThanEightPixelsFlings)
{
    struct Case {
        int step;
        bool fling;
    };
    for (const Case c : {Case{9, true}, Case{8, false}, Case{-9, true}}) {
        A analyzer;
        Feed(analyzer, {At(1, 100, 100, kDown, 0)});
        Feed(analyzer, {At(1, 100 + c.step, 100, kMove, 20)});
        const int32_t flags = Feed(analyzer, {At(1, 100 + c.step, 100, kUp, 40)});
        EXPECT_EQ((flags & A::Fling) != 0, c.fling) << c.step;
        EXPECT_EQ(flags & A::Tap, 0) << c.step;  // the finger moved
    }
}

TEST(Cy_TouchGestureAnalyzerTest, TwoFingersSpreadingByFivePixelsZoomIn)
{
    struct Case {
        int grow;
        int32_t flags;
    };
    for (const Case c : {Case{5, A::ZoomIn}, Case{4, 0}, Case{-5, A::ZoomOut}}) {
        A analyzer;
        Feed(analyzer, {At(1, 100, 100, kDown, 0), At(2, 200, 100, kDown, 0)});
        const int32_t flags =
            Feed(analyzer, {At(1, 100 - c.grow, 100, kMove, 20), At(2, 200 + c.grow, 100, kMove, 20)});
        EXPECT_EQ(flags, c.flags) << c.grow;
        if (c.flags) {
            const A::Result& r = analyzer.GetResults().back();
            EXPECT_EQ(r.preDistance, 50);
            EXPECT_EQ(r.postDistance, 50 + c.grow);
            EXPECT_EQ(r.centerX, 150);
            EXPECT_EQ(r.centerY, 100);
        }
    }
}

TEST(Cy_TouchGestureAnalyzerTest, AngleChangeStaysWithinHalfATurn)
{
    // 5 degrees to 355 degrees is a turn of 350: -10.
    EXPECT_EQ(A::AngleChange(100, 9, 100, -9), -10);
    EXPECT_EQ(A::AngleChange(100, -9, 100, 9), 10);
    // Angles are truncated to whole degrees with pi taken as 3.1415927, so
    // a right angle reads as 89.
    EXPECT_EQ(A::AngleChange(100, 0, 0, 100), 89);
    EXPECT_EQ(A::AngleChange(0, 0, 0, 0), 0);
}

TEST(Cy_TouchGestureAnalyzerTest, RepeatedMoveFrameIsDroppedAndIdleTicksReset)
{
    A analyzer;
    Feed(analyzer, {At(1, 100, 100, kDown, 0)});
    Feed(analyzer, {At(1, 120, 100, kMove, 20)});
    EXPECT_EQ(Feed(analyzer, {At(1, 120, 100, kMove, 40)}), -1);
    for (int i = 0; i < 7; ++i)
        analyzer.OnTick();
    EXPECT_TRUE(analyzer.GetFrames().empty());
    EXPECT_TRUE(analyzer.GetResults().empty());
}

TEST(Cy_TouchGestureAnalyzerTest, HoldTimerMarksTheFingerAndTheResult)
{
    A analyzer;
    Feed(analyzer, {At(1, 100, 100, kDown, 0)});
    const int32_t timer = analyzer.GetFrames().back().front().holdTimer;
    analyzer.OnHoldTimer(timer + 1);  // another finger's timer
    EXPECT_EQ(analyzer.GetResults().back().flags, A::TouchStart);
    EXPECT_EQ(analyzer.GetCountdown(), 300);
    analyzer.OnHoldTimer(timer);
    EXPECT_EQ(analyzer.GetResults().back().flags, A::TouchStart | A::Hold);
    EXPECT_EQ(analyzer.GetResults().back().heldFingers, 1);
    EXPECT_EQ(analyzer.GetFrames().back().front().marks & (A::MarkHoldRunning | A::MarkHoldFired), A::MarkHoldFired);
}

class Cy_TouchGestureMatchTest : public WindowScene {};

TEST_F(Cy_TouchGestureMatchTest, SpreadIsReportedWithItsMeasurements)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 300, 300);
    Cy_Canvas* canvas = AddCanvas("pad", window->GetAttachedCanvas(), Cy_Rect(0, 0, 300, 300));
    using Target = LogComponent;
    Cy_ObjectPtrT<Target> target(new Target("target", &m_log));
    target->canvas = canvas;
    int32_t id = -1;
    Cy_ObjectPtrT<Cy_TouchGestureInfos> infos;
    target->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code != CYWM_GESTURE)
            return;
        auto* control = static_cast<CY_WINMSG_CONTROL_ARG*>(record);
        ASSERT_EQ(control->parameter, 2);
        id = control->arguments[0].ToInt32();
        Cy_Object* object = control->arguments[1].ToObject();
        ASSERT_TRUE(object && object->IsInstanceOf(Cy_TouchGestureInfos::_TypeCode()));
        infos = static_cast<Cy_TouchGestureInfos*>(object);
    };
    canvas->AttachObject(target.Get());

    A analyzer;
    Feed(analyzer, {At(1, 100, 100, kDown, 0), At(2, 200, 100, kDown, 0)});
    Feed(analyzer, {At(1, 90, 100, kMove, 20), At(2, 210, 100, kMove, 20)});
    analyzer.SetTarget(target.Get());

    EXPECT_EQ(analyzer.MatchGesture(Cy_XString("2W"), 7), 0);  // a finger count never goes with a zoom
    EXPECT_EQ(analyzer.MatchGesture(Cy_XString("N"), 7), 0);
    EXPECT_EQ(analyzer.MatchGesture(Cy_XString("W"), 7), 1);
    Pump();
    EXPECT_EQ(id, 7);
    ASSERT_TRUE(infos);
    ASSERT_EQ(infos->GetCount(), 1);
    const Cy_TouchGestureInfo* info = infos->GetInfo(0);
    EXPECT_EQ(info->preDistance, 50);
    EXPECT_EQ(info->postDistance, 60);
    EXPECT_EQ(info->centerX, 150);
    EXPECT_EQ(info->touchedFinger, 2);
    EXPECT_EQ(info->gesturedFinger, 2);
    Cy_Variant value;
    EXPECT_EQ(info->GetProperty(Cy_XString("postDistance"), value), 0);
    EXPECT_EQ(value.ToInt32(), 60);

    // The start of the sequence matches an earlier code of the text.
    infos = nullptr;
    EXPECT_EQ(analyzer.MatchGesture(Cy_XString("1,W"), 8), 1);
    Pump();
    ASSERT_TRUE(infos);
    EXPECT_EQ(infos->GetCount(), 2);
    canvas->AttachObject(nullptr);
}

TEST_F(Cy_TouchGestureMatchTest, TimerWindowTicksAndFiresHoldTimers)
{
    A analyzer;
    ASSERT_EQ(analyzer.StartTimerWindow(), 1);
    Cy_MultiTouchTimer* timer = analyzer.GetTimerWindow();
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->IsInstanceOf("MultiTouchTimer"));
    EXPECT_TRUE(timer->IsInstanceOf("Window"));
    HWND hwnd = timer->GetWindowHandle();

    Feed(analyzer, {At(1, 100, 100, kDown, 0)});
    const int32_t hold = analyzer.GetFrames().back().front().holdTimer;
    SendMessageW(hwnd, WM_TIMER, 1, 0);
    EXPECT_EQ(analyzer.GetIdleTicks(), 1);
    SendMessageW(hwnd, WM_TIMER, WPARAM(hold), 0);
    EXPECT_EQ(analyzer.GetResults().back().flags & A::Hold, A::Hold);
    SendMessageW(hwnd, WM_TIMER, 1000, 0);  // no timer of the analyser
    EXPECT_EQ(analyzer.GetIdleTicks(), 1);
    analyzer.Stop();
    EXPECT_FALSE(IsWindow(hwnd));
}

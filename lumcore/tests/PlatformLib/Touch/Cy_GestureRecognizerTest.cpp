// The mouse-gesture recogniser: directions of single steps, the direction
// text of a drag, the registry, the gesture message to the pressed canvas,
// the swipe between the steps of a multi-step form and the bounds of a
// capture.
#include "lumcore/PlatformLib/Touch/Cy_GestureRecognizer.h"

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

using Samples = std::vector<Cy_GestureRecognizer::Sample>;

TEST(Cy_GestureRecognizerDirection, SectorsOfSingleSteps)
{
    struct Case {
        int dx, dy;
        int direction;
    };
    const Case cases[] = {
        {10, 4, CY_GESTURE_R},    {10, 5, CY_GESTURE_RD},   {0, -8, CY_GESTURE_U},
        {-8, 8, CY_GESTURE_LD},   {-8, -8, CY_GESTURE_LU},  {8, -8, CY_GESTURE_RU},
        {0, 6, CY_GESTURE_D},     {-6, 0, CY_GESTURE_L},    {6, 0, CY_GESTURE_R},
        {5, 5, CY_GESTURE_NONE},  {-5, 0, CY_GESTURE_NONE}, {0, 0, CY_GESTURE_NONE},
        {10, -4, CY_GESTURE_R},   {10, -5, CY_GESTURE_RU},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cy_GestureRecognizer::GetDirection(c.dx, c.dy), c.direction) << c.dx << "," << c.dy;
    EXPECT_STREQ(Cy_GestureRecognizer::GetDirectionCode(CY_GESTURE_LU), "LU");
    EXPECT_STREQ(Cy_GestureRecognizer::GetDirectionCode(CY_GESTURE_RD), "RD");
    EXPECT_STREQ(Cy_GestureRecognizer::GetDirectionCode(8), "!!");
    EXPECT_STREQ(Cy_GestureRecognizer::GetDirectionCode(-1), "!!");
}

TEST(Cy_GestureRecognizerDirection, TextOfADrag)
{
    // Right, down, left in steps of 10: one code per run of steps.
    EXPECT_EQ(Cy_GestureRecognizer::BuildDirectionText(
                  Samples{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 10}, {30, 20}, {20, 20}, {10, 20}}),
              "R,D,L");
    // The same path in steps of 5 never counts.
    Samples fine{{0, 0}};
    for (int i = 1; i <= 6; ++i)
        fine.push_back({5 * i, 0});
    for (int i = 1; i <= 4; ++i)
        fine.push_back({30, 5 * i});
    EXPECT_EQ(Cy_GestureRecognizer::BuildDirectionText(fine), "");
    // A short step in between does not split a run: still one "R".
    EXPECT_EQ(Cy_GestureRecognizer::BuildDirectionText(Samples{{0, 0}, {10, 0}, {12, 1}, {30, 0}}), "R");
    EXPECT_EQ(Cy_GestureRecognizer::BuildDirectionText(Samples{{0, 0}}), "");
    // Far-apart samples do not overflow the displacement.
    EXPECT_EQ(Cy_GestureRecognizer::BuildDirectionText(Samples{{INT32_MIN, 0}, {INT32_MAX, 0}}), "R");
}

TEST(Cy_GestureRecognizerRegistry, EqualTextsShareAnId)
{
    Cy_GestureRecognizer recognizer;
    EXPECT_EQ(recognizer.RegisterText(Cy_XString("R,D")), 0);
    EXPECT_EQ(recognizer.RegisterText(Cy_XString("L")), 1);
    EXPECT_EQ(recognizer.RegisterText(Cy_XString("R,D")), 0);
    EXPECT_EQ(recognizer.FindGesture(Cy_XString("L")), 1);
    EXPECT_EQ(recognizer.FindGesture(Cy_XString("l")), -1);
    EXPECT_EQ(recognizer.GetGestureCount(1), 2);
    EXPECT_EQ(recognizer.GetGestureCount(0), 0);
    Cy_XString text;
    EXPECT_EQ(recognizer.GetGestureText(text, 1, 1), 1);
    EXPECT_EQ(text, "L");
    EXPECT_EQ(recognizer.GetGestureText(text, 2, 1), 0);
    EXPECT_EQ(recognizer.GetGestureText(text, 0, 0), 0);
}

// Gives form a current layout of `steps` steps shown at step `index`; no
// current layout at all for 0 steps.
void ShowSteps(Cy_FormBase* form, int32_t steps, int32_t index)
{
    form->GetLayoutList().RemoveAll();
    form->SetCurrentLayoutName(Cy_XString());
    form->SetStepIndexValue(index);
    if (!steps)
        return;
    auto layout = std::make_unique<Cy_Layout>();
    layout->name = "paged";
    layout->stepCount = steps;
    ASSERT_EQ(form->GetLayoutList().AddLayout(std::move(layout)), 0);
    form->SetCurrentLayoutName(Cy_XString("paged"));
}

// A form that records the step indexes it is asked for.
class StepForm : public Cy_FormBase {
public:
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        (void)result;
        if (name == "setStepIndex" && argc == 1)
            stepCalls.push_back(args[0].ToInt32());
        return 0;
    }
    std::vector<int32_t> stepCalls;
};

// A component inside a form; the layout manager is the application's.
using FormChild = LogComponent;

class Cy_GestureRecognizerTest : public WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        // Without a layout manager every press is a gesture candidate; the
        // step tests lend one.
        m_global->SetLayoutManager(nullptr);
        window = MakeWindow("root", 0, 0, 200, 200);
        canvas = AddCanvas("pad", window->GetAttachedCanvas(), Cy_Rect(0, 0, 200, 200));
    }
    void TearDown() override
    {
        CyGetApp()->SetDesignMode(false);
        WindowScene::TearDown();
    }

    CY_WINMSG_MOUSE_ARG At(int x, int y)
    {
        CY_WINMSG_MOUSE_ARG record;
        record.size = sizeof(record);
        record.target = canvas;
        record.x = x;
        record.y = y;
        return record;
    }
    // A press at the first point, moves along the others and a release.
    void Drag(Cy_GestureRecognizer& recognizer, const Samples& path)
    {
        CY_WINMSG_MOUSE_ARG press = At(path.front().x, path.front().y);
        recognizer.BeginCapture(&press);
        for (const auto& p : path) {
            CY_WINMSG_MOUSE_ARG move = At(p.x, p.y);
            recognizer.AddSample(&move);
        }
        CY_WINMSG_MOUSE_ARG release = At(path.back().x, path.back().y);
        recognizer.EndCapture(&release);
        Pump();
    }
    void WatchGestures()
    {
        ComponentOf(canvas)->onMessage = [this](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
            if (record->code != CYWM_GESTURE)
                return;
            auto* control = static_cast<CY_WINMSG_CONTROL_ARG*>(record);
            ASSERT_EQ(control->parameter, 1);
            gestureIds.push_back(control->arguments[0].ToInt32());
        };
    }

    Cy_Window* window = nullptr;
    Cy_Canvas* canvas = nullptr;
    std::vector<int32_t> gestureIds;
};

}  // namespace

TEST_F(Cy_GestureRecognizerTest, MatchedDragSendsTheGestureIdToThePressedCanvas)
{
    WatchGestures();
    Cy_GestureRecognizer recognizer;
    recognizer.RegisterText(Cy_XString("L"));
    const int32_t id = recognizer.RegisterText(Cy_XString("R,D,L"));
    Drag(recognizer, {{10, 10}, {20, 10}, {30, 10}, {30, 20}, {20, 20}});
    EXPECT_EQ(gestureIds, std::vector<int32_t>{id});
    EXPECT_EQ(recognizer.IsCapturing(), 0);
    EXPECT_EQ(recognizer.GetCaptureTarget(), nullptr);

    // An unmatched text reports nothing.
    gestureIds.clear();
    Drag(recognizer, {{10, 10}, {10, 20}});
    EXPECT_TRUE(gestureIds.empty());
}

TEST_F(Cy_GestureRecognizerTest, WindowsFeedTheProcessRecognizer)
{
    WatchGestures();
    const int32_t id = Cy_GestureRecognizer::Instance().RegisterText(Cy_XString("D,R"));
    plat::headless::MouseDown(50, 50);
    Pump();
    EXPECT_EQ(Cy_GestureRecognizer::Instance().GetCaptureTarget(), canvas);
    for (auto [x, y] : {std::pair{50, 60}, {50, 70}, {60, 70}, {70, 70}}) {
        plat::headless::MouseMove(x, y);
        Pump();
    }
    plat::headless::MouseUp(70, 70);
    Pump();
    EXPECT_EQ(gestureIds, std::vector<int32_t>{id});
    EXPECT_EQ(Cy_GestureRecognizer::Instance().IsCapturing(), 0);
}

TEST_F(Cy_GestureRecognizerTest, PressAndReleaseWithoutMovesEndTheCapture)
{
    WatchGestures();
    Cy_GestureRecognizer recognizer;
    recognizer.RegisterText(Cy_XString(""));
    CY_WINMSG_MOUSE_ARG press = At(10, 10);
    recognizer.BeginCapture(&press);
    ASSERT_EQ(recognizer.IsCapturing(), 1);
    recognizer.EndCapture(&press);
    Pump();
    EXPECT_TRUE(gestureIds.empty());
    EXPECT_EQ(recognizer.IsCapturing(), 0);
    recognizer.AddSample(&press);
    EXPECT_EQ(recognizer.GetSampleCount(), 0u);
}

// The pressed canvas is destroyed and let go by its owner before the
// release: the capture keeps it alive until the release is handled.
TEST_F(Cy_GestureRecognizerTest, ACanvasGoneBeforeTheReleaseIsStillSafeToReport)
{
    Cy_GestureRecognizer recognizer;
    recognizer.RegisterText(Cy_XString("R"));
    Cy_ObjectPtrT<Cy_Canvas> doomed(new Cy_Canvas());
    doomed->Create(Component("doomed"), window->GetAttachedCanvas(), nullptr, Cy_Rect(0, 0, 50, 50), 0, 0);
    CY_WINMSG_MOUSE_ARG press = At(10, 10);
    press.target = doomed.Get();
    recognizer.BeginCapture(&press);
    Cy_Canvas* pressed = doomed.Get();
    doomed->OnDestroy();
    doomed->AttachObject(nullptr);
    doomed.Release();
    EXPECT_EQ(recognizer.GetCaptureTarget(), pressed);
    for (int x : {10, 20, 30}) {
        CY_WINMSG_MOUSE_ARG move = At(x, 10);
        recognizer.AddSample(&move);
    }
    recognizer.EndCapture(&press);
    Pump();
    EXPECT_EQ(recognizer.GetCaptureTarget(), nullptr);
}

// A press whose release never comes keeps sampling only up to the cap.
TEST_F(Cy_GestureRecognizerTest, AnUnreleasedCaptureStopsGrowingAtTheCap)
{
    Cy_GestureRecognizer recognizer;
    CY_WINMSG_MOUSE_ARG press = At(0, 0);
    recognizer.BeginCapture(&press);
    for (size_t i = 0; i < Cy_GestureRecognizer::kMaxSamples + 100; ++i) {
        CY_WINMSG_MOUSE_ARG move = At(int(i % 300), 0);
        recognizer.AddSample(&move);
    }
    EXPECT_EQ(recognizer.GetSampleCount(), Cy_GestureRecognizer::kMaxSamples);
    // A new press starts afresh.
    recognizer.BeginCapture(&press);
    EXPECT_EQ(recognizer.GetSampleCount(), 0u);
}

TEST_F(Cy_GestureRecognizerTest, DesignModeNeitherCapturesNorRegisters)
{
    Cy_GestureRecognizer recognizer;
    CyGetApp()->SetDesignMode(true);
    CY_WINMSG_MOUSE_ARG press = At(0, 0);
    recognizer.BeginCapture(&press);
    EXPECT_EQ(recognizer.IsCapturing(), 0);
    EXPECT_EQ(recognizer.RegisterText(Cy_XString("R")), -1);
    EXPECT_EQ(recognizer.GetGestureCount(1), 0);
}

// A form of three steps above the pressed component: a plain horizontal
// drag moves it one step, within its bounds; other texts do not.
TEST_F(Cy_GestureRecognizerTest, HorizontalDragStepsTheNearestMultiStepForm)
{
    Cy_ObjectPtrT<StepForm> form(new StepForm);
    Cy_LayoutManager layouts;
    auto* child = new FormChild("child", &m_log);
    Cy_ObjectPtrT<FormChild> keep(child);
    form->SetPlatformGlobal(m_global);
    m_global->SetLayoutManager(&layouts);
    child->SetParentObject(form.Get());
    canvas->AttachObject(child);

    struct Case {
        int32_t steps, index;
        Samples path;
        std::vector<int32_t> calls;
    };
    const Samples left{{100, 10}, {80, 10}, {60, 10}};
    const Samples right{{10, 10}, {30, 10}};
    const Samples rightUp{{10, 50}, {30, 50}, {30, 30}};
    const Case cases[] = {
        {3, 0, left, {1}}, {3, 0, right, {0}}, {3, 2, left, {2}}, {3, 1, right, {0}},
        {3, 0, rightUp, {}}, {1, 0, left, {}},  {0, 0, left, {}},
    };
    for (const Case& c : cases) {
        ShowSteps(form.Get(), c.steps, c.index);
        form->stepCalls.clear();
        Cy_GestureRecognizer recognizer;
        recognizer.RegisterText(Cy_XString("R,U"));  // a registry entry makes every press capture
        Drag(recognizer, c.path);
        EXPECT_EQ(form->stepCalls, c.calls) << c.steps << " steps at " << c.index;
    }
    canvas->AttachObject(nullptr);
    m_global->SetLayoutManager(nullptr);
}

TEST_F(Cy_GestureRecognizerTest, PressQualifiesByRegistryOrLayout)
{
    Cy_ObjectPtrT<StepForm> form(new StepForm);
    Cy_LayoutManager layouts;
    auto* child = new FormChild("child", &m_log);
    Cy_ObjectPtrT<FormChild> keep(child);
    form->SetPlatformGlobal(m_global);
    m_global->SetLayoutManager(&layouts);
    child->SetParentObject(form.Get());
    canvas->AttachObject(child);
    CY_WINMSG_MOUSE_ARG press = At(0, 0);

    // A laid-out component, no gestures, no multi-step form: no capture, and
    // the release that follows does nothing.
    Cy_GestureRecognizer recognizer;
    ShowSteps(form.Get(), 1, 0);
    recognizer.BeginCapture(&press);
    EXPECT_EQ(recognizer.IsCapturing(), 0);
    recognizer.EndCapture(&press);

    ShowSteps(form.Get(), 2, 0);
    recognizer.BeginCapture(&press);
    EXPECT_EQ(recognizer.IsCapturing(), 1);

    // A component without a layout manager always qualifies.
    Cy_GestureRecognizer plain;
    m_global->SetLayoutManager(nullptr);
    plain.BeginCapture(&press);
    EXPECT_EQ(plain.IsCapturing(), 1);
    canvas->AttachObject(nullptr);
}

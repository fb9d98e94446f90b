// The caret: the ownership moving between edits, the blink thread's steps
// (the phase flips on the thread, the redraw runs on the owner window's
// thread), holding and releasing, a rate of 0, DestroyCaret against a step
// in progress, the unload ending the thread, and the input-panel and IME
// requests with the platform calls they make.
//
// Every wait is for a state: for the posted redraws through the window
// queue, for the thread's own states by looking at them, each with a
// generous bound.
#include "lumwidgets/TextEdit/Cy_Caret.h"

#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumwidgets/Registration/Cy_LoadTimeInit.h"
#include "platform/thread/Thread.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// An edit as the caret sees it. The blink thread asks for the focus and the
// caret (with the caret lock held); everything else runs on the test's
// thread, which owns the windows.
class TestOwner final : public Cy_CaretOwner {
public:
    Cy_Caret& GetCaret() override
    {
        caretAsked.fetch_add(1);
        return caret;
    }
    int IsCaretFocused() override
    {
        steps.fetch_add(1);
        if (duringStep)
            duringStep();
        return focused.load();
    }
    HWND GetCaretWindow() override { return window; }
    void RedrawCaret() override { redrawThreads.push_back(plat::CurrentThreadId()); }
    Cy_Component* GetCaretComponent() override { return component; }
    Cy_CaretImeInput GetCaretImeInput() override { return ime; }

    int Redraws() const { return static_cast<int>(redrawThreads.size()); }

    Cy_Caret caret;
    HWND window = nullptr;
    std::atomic<int> focused{1};
    std::atomic<int> steps{0};
    std::atomic<int> caretAsked{0};
    // Runs on the blink thread at the start of each step; set before the
    // owner takes the caret.
    std::function<void()> duringStep;
    std::vector<uint32_t> redrawThreads;
    Cy_Component* component = nullptr;
    Cy_CaretImeInput ime;
};

// What the installed platform calls were asked, in order.
std::vector<std::string> g_platformCalls;
HWND g_imeWindow = nullptr;
int g_inputPanelInUse = 0;
HWND const kSipButton = reinterpret_cast<HWND>(uintptr_t(0x5150));

Cy_CaretPlatform RecordingPlatform()
{
    Cy_CaretPlatform calls{};
    calls.getSipButtonWindow = [] { return kSipButton; };
    calls.showSip = [](int show, int type) {
        g_platformCalls.push_back("showSip " + std::to_string(show) + " " + std::to_string(type));
        return 1;
    };
    calls.setImeMode = [](int mode, HWND window) {
        g_platformCalls.push_back("ime " + std::to_string(mode));
        g_imeWindow = window;
        return 7;
    };
    calls.showWindow = [](HWND window, int command) {
        g_platformCalls.push_back(std::string(window == kSipButton ? "button " : "window ") + std::to_string(command));
        return 1;
    };
    calls.isInputPanelInUse = [](Cy_PlatformGlobal*) { return g_inputPanelInUse; };
    return calls;
}

class Cy_CaretTest : public cy_window_test::WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        // A queue wait that nothing ends fails the test, not the process.
        plat::headless::SetFailureHook([](const char*) {});
        Cy_CaretPlatform::Install(Cy_CaretPlatform::Defaults());
        g_platformCalls.clear();
        g_imeWindow = nullptr;
        g_inputPanelInUse = 0;
    }
    void TearDown() override
    {
        for (auto& owner : m_owners)
            (void)owner->caret.DestroyCaret(owner.get());
        m_owners.clear();
        Cy_CaretPlatform::Install(Cy_CaretPlatform::Defaults());
        WindowScene::TearDown();
    }

    TestOwner& Owner(int32_t rate, const char* windowName = nullptr)
    {
        m_owners.push_back(std::make_unique<TestOwner>());
        TestOwner& owner = *m_owners.back();
        owner.caret.SetBlinkRate(rate);
        if (windowName)
            owner.window = MakeWindow(windowName, 0, 0, 120, 40)->GetWindowHandle();
        return owner;
    }

    // Dispatches the queue until done holds; false when no message came
    // for the window layer's grace time, or after a generous bound.
    static bool PumpUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (;;) {
            Pump();
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > deadline || !WaitMessage())
                return false;
        }
    }

    // Waits for a state of the blink thread that no message announces.
    static bool WaitFor(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield();
        }
        return true;
    }

    static bool Parked() { return Cy_Caret::IsBlinkThreadParked() != 0; }

    std::vector<std::unique_ptr<TestOwner>> m_owners;
};

// --- blinking ---------------------------------------------------------------------------

// The thread flips the phase; the redraw it asks for runs on the thread
// that owns the edit's window, never on the blink thread.
TEST_F(Cy_CaretTest, TheRedrawRunsOnTheWindowsThread)
{
    TestOwner& edit = Owner(5, "edit");
    ASSERT_EQ(edit.caret.CreateCaret(&edit), 1);
    EXPECT_EQ(Cy_Caret::IsBlinkThreadRunning(), 1);
    ASSERT_TRUE(PumpUntil([&] { return edit.Redraws() >= 3; }));
    for (uint32_t thread : edit.redrawThreads)
        EXPECT_EQ(thread, plat::CurrentThreadId());
    EXPECT_GE(edit.steps.load(), 3);
}

// The first edit stops at once when the second takes the caret: neither a
// step nor a redraw still queued for it reaches it afterwards.
TEST_F(Cy_CaretTest, FocusMovedToASecondEditOnlyItBlinks)
{
    TestOwner& first = Owner(5, "first");
    TestOwner& second = Owner(5, "second");
    ASSERT_EQ(first.caret.CreateCaret(&first), 1);
    ASSERT_TRUE(PumpUntil([&] { return first.Redraws() >= 2; }));

    ASSERT_EQ(second.caret.CreateCaret(&second), 1);
    const int firstSteps = first.steps.load();
    const int firstRedraws = first.Redraws();
    const int firstPhase = first.caret.IsVisible();
    ASSERT_TRUE(PumpUntil([&] { return second.Redraws() >= 3; }));

    EXPECT_EQ(first.steps.load(), firstSteps);
    EXPECT_EQ(first.Redraws(), firstRedraws);
    EXPECT_EQ(first.caret.IsVisible(), firstPhase);
    EXPECT_EQ(second.caret.IsEqualEditComp(&second), 1);
    EXPECT_EQ(second.caret.IsEqualEditComp(&first), 0);
}

// A rate of 0 waits without a limit: one flip, then the phase stays until
// the next wake-up (here the owner giving the caret up).
TEST_F(Cy_CaretTest, ARateOfZeroStopsTheToggling)
{
    TestOwner& edit = Owner(0, "edit");
    ASSERT_EQ(edit.caret.CreateCaret(&edit), 1);
    ASSERT_TRUE(PumpUntil([&] { return edit.Redraws() >= 1; }));
    ASSERT_EQ(edit.caret.DestroyCaret(&edit), 1);
    ASSERT_TRUE(WaitFor(Parked));
    EXPECT_EQ(edit.steps.load(), 1);
    EXPECT_EQ(edit.caret.IsVisible(), 0);
}

// An owner without the focus is not blinked for; the thread parks until
// the caret is shown again.
TEST_F(Cy_CaretTest, AnOwnerWithoutTheFocusDoesNotBlink)
{
    TestOwner& edit = Owner(5, "edit");
    edit.focused = 0;
    ASSERT_EQ(edit.caret.CreateCaret(&edit), 1);
    ASSERT_TRUE(WaitFor([&] { return edit.steps.load() >= 1 && Parked(); }));
    Pump();
    EXPECT_EQ(edit.Redraws(), 0);
    EXPECT_EQ(edit.caret.IsVisible(), 1);

    edit.focused = 1;
    EXPECT_EQ(edit.caret.ShowCaret(&edit), -1);
    EXPECT_TRUE(PumpUntil([&] { return edit.Redraws() >= 1; }));
}

// A text change holds the caret drawn; one that outlasts the blink wait
// leaves the thread parked, and the release wakes it.
TEST_F(Cy_CaretTest, ReleaseAfterALongChangeWakesTheParkedThread)
{
    TestOwner& edit = Owner(5, "edit");
    ASSERT_EQ(edit.caret.CreateCaret(&edit), 1);
    ASSERT_TRUE(PumpUntil([&] { return edit.Redraws() >= 1; }));

    ASSERT_EQ(edit.caret.HoldCaret(&edit), 1);
    EXPECT_EQ(edit.caret.IsVisible(), 1);
    ASSERT_TRUE(WaitFor(Parked));
    EXPECT_EQ(edit.caret.IsVisible(), 1);
    const int steps = edit.steps.load();
    const int redraws = edit.Redraws();

    ASSERT_EQ(edit.caret.ReleaseCaret(&edit), 1);
    EXPECT_TRUE(PumpUntil([&] { return edit.steps.load() > steps && edit.Redraws() > redraws; }));
}

// DestroyCaret returns only once a step in progress is over: after it the
// thread neither flips the phase nor asks the owner for anything. The step
// here lingers for a while, giving a DestroyCaret that did not wait the
// time to return in the middle of it.
TEST_F(Cy_CaretTest, DestroyCaretWaitsForAStepInProgress)
{
    TestOwner& edit = Owner(60000, "edit");
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = true, inStep = false, destroyReturned = false;
    edit.duringStep = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!armed)
            return;
        armed = false;
        inStep = true;
        changed.notify_all();
        changed.wait_for(lock, 300ms, [&] { return destroyReturned; });
    };
    ASSERT_EQ(edit.caret.CreateCaret(&edit), 1);
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, 20s, [&] { return inStep; }));
    }

    ASSERT_EQ(edit.caret.DestroyCaret(&edit), 1);
    const int askedAtReturn = edit.caretAsked.load();
    const int phaseAtReturn = edit.caret.IsVisible();
    {
        std::lock_guard<std::mutex> lock(mutex);
        destroyReturned = true;
    }
    changed.notify_all();
    ASSERT_TRUE(WaitFor(Parked));

    EXPECT_EQ(askedAtReturn, 1);  // the step finished before DestroyCaret returned
    EXPECT_EQ(phaseAtReturn, 0);
    EXPECT_EQ(edit.caretAsked.load(), askedAtReturn);
    EXPECT_EQ(edit.caret.IsVisible(), phaseAtReturn);
}

// The members act for the owner only; another edit's calls change nothing
// and answer 1.
TEST_F(Cy_CaretTest, MembersForAnotherEditDoNothing)
{
    TestOwner& owner = Owner(60000, "owner");
    TestOwner& other = Owner(60000);
    ASSERT_EQ(owner.caret.CreateCaret(&owner), 1);
    ASSERT_TRUE(WaitFor([&] { return owner.steps.load() >= 1; }));

    EXPECT_EQ(other.caret.ShowCaret(&other), 1);
    EXPECT_EQ(other.caret.HideCaret(&other), 1);
    EXPECT_EQ(other.caret.HoldCaret(&other), 1);
    EXPECT_EQ(other.caret.IsVisible(), 0);
    EXPECT_EQ(other.caret.ReleaseCaret(&other), 1);
    EXPECT_EQ(other.caret.DestroyCaret(&other), 1);
    EXPECT_EQ(owner.caret.IsEqualEditComp(&owner), 1);
    EXPECT_EQ(owner.caret.ShowCaret(&owner), -1);
}

// Unloading the library ends the thread (woken, not let go) and drops the
// owner; while unloaded no thread starts; a load starts one anew.
TEST_F(Cy_CaretTest, UnloadEndsTheThreadAndALoadStartsItAnew)
{
    TestOwner& edit = Owner(5, "edit");
    ASSERT_EQ(edit.caret.CreateCaret(&edit), 1);
    ASSERT_TRUE(PumpUntil([&] { return edit.Redraws() >= 1; }));

    CyWidgetsUnload();
    EXPECT_EQ(Cy_Caret::IsBlinkThreadRunning(), 0);
    EXPECT_EQ(edit.caret.IsEqualEditComp(&edit), 0);
    ASSERT_EQ(edit.caret.CreateCaret(&edit), 1);
    EXPECT_EQ(Cy_Caret::IsBlinkThreadRunning(), 0);
    EXPECT_EQ(edit.caret.ShowCaret(&edit), 0);  // no thread to wake

    CyWidgetsLoad();
    const int redraws = edit.Redraws();
    ASSERT_EQ(edit.caret.CreateCaret(&edit), 1);
    EXPECT_EQ(Cy_Caret::IsBlinkThreadRunning(), 1);
    EXPECT_TRUE(PumpUntil([&] { return edit.Redraws() > redraws; }));
}

// --- input panel and IME ----------------------------------------------------------------

TEST(Cy_CaretImeTest, ModeByKindAndInputType)
{
    using K = Cy_CaretImeInput;
    const struct {
        Cy_CaretImeInput input;
        int mode;
    } rows[] = {
        {{K::kEdit, 0x1000, 0, 0}, 0x1000},   {{K::kEdit, 0x200, 0, 0}, 0x1000},
        {{K::kEdit, 0x2000, 0, 0}, 0x2000},   {{K::kEdit, 0x4, 0, 0}, 0x4},
        {{K::kEdit, 0, 1, 0}, 0x2000},        {{K::kEdit, 0x200, 1, 0}, 0x1000},
        {{K::kEdit, 0x4, 1, 0}, 0x2000},      {{K::kTextArea, 0x200, 0, 0}, 0x1000},
        {{K::kTextArea, 0x8, 1, 0}, 0x8},     {{K::kMaskEdit, 0x200, 0, 1}, 0x1000},
        {{K::kMaskEdit, 0x1000, 0, 0}, 0x2000}, {{K::kOther, 0x1000, 0, 0}, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.input.kind << " " << row.input.inputType << " "
                                        << row.input.password << " " << row.input.numberMask);
        EXPECT_EQ(Cy_Caret::ChooseImeMode(row.input), row.mode);
    }
}

// The mode goes to the root window of the edit's component; an edit with
// no component, or of a kind without a mode, makes no call.
TEST_F(Cy_CaretTest, TheImeModeGoesToTheComponentsWindow)
{
    Cy_CaretPlatform::Install(RecordingPlatform());
    Cy_Window* window = MakeWindow("form", 0, 0, 200, 60);
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    ASSERT_EQ(component->CreateCanvas(nullptr, window->GetAttachedCanvas(), nullptr, Cy_Rect(4, 4, 80, 24), 0, 0),
              0);
    TestOwner& edit = Owner(500);
    edit.ime = {Cy_CaretImeInput::kEdit, 0x200, 0, 0};

    EXPECT_EQ(edit.caret.SetIMEMode(&edit), 0);  // no component yet
    edit.component = component.Get();
    EXPECT_EQ(edit.caret.SetIMEMode(&edit), 7);
    EXPECT_EQ(g_imeWindow, window->GetWindowHandle());
    edit.ime.kind = Cy_CaretImeInput::kOther;
    EXPECT_EQ(edit.caret.SetIMEMode(&edit), 0);
    EXPECT_EQ(edit.caret.SetIMEMode(nullptr), 0);
    EXPECT_EQ(g_platformCalls, std::vector<std::string>{"ime 4096"});

    component->DestroyComponentCanvas(component.Get());
}

// Taking the caret sets the IME mode and shows the SIP button; giving it up
// hides the button and closes the panel, which any edit's DestroyCaret
// does; Reset forgets the windows.
TEST_F(Cy_CaretTest, TheSipButtonAndPanelFollowTheOwnership)
{
    Cy_CaretPlatform::Install(RecordingPlatform());
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    TestOwner& edit = Owner(60000);
    TestOwner& other = Owner(60000);
    edit.component = component.Get();
    edit.ime = {Cy_CaretImeInput::kMaskEdit, 0, 0, 1};
    ASSERT_EQ(edit.caret.GetSipButtonWindow(), kSipButton);

    ASSERT_EQ(edit.caret.CreateCaret(&edit), 1);
    EXPECT_EQ(g_platformCalls, (std::vector<std::string>{"ime 4096", "button 5"}));
    g_platformCalls.clear();
    ASSERT_EQ(edit.caret.DestroyCaret(&edit), 1);
    EXPECT_EQ(g_platformCalls, (std::vector<std::string>{"button 0", "showSip 0 0"}));
    g_platformCalls.clear();
    other.caret.Reset();
    EXPECT_EQ(other.caret.GetSipButtonWindow(), nullptr);
    EXPECT_EQ(other.caret.GetInputPanelWindow(), nullptr);
    ASSERT_EQ(other.caret.DestroyCaret(&other), 1);
    EXPECT_EQ(g_platformCalls, std::vector<std::string>{"showSip 0 0"});
}

// An application whose frame moves out of the input panel's way: the
// platform window, its host and the main frame the handler calls.
class SipGlobal : public Cy_PlatformGlobal {
public:
    Cy_Window* GetEngineWindow() const override { return window; }
    Cy_Window* window = nullptr;  // not counted
};

class SipHost : public Cy_PlatformWndHost {
public:
    int HasApplicationObject() override { return 1; }
};

class SipFrame : public Cy_FrameBase {
public:
    void RecalcPosition4SIP(Cy_Component* component, int show) override
    {
        calls.push_back({component, show, component && component->GetRefCount() > 0});
    }
    struct Call {
        Cy_Component* component;
        int show;
        bool alive;
    };
    std::vector<Call> calls;
};

// A component that tells when it is gone.
class SipComponent : public Cy_Component {
public:
    explicit SipComponent(bool* gone) : m_gone(gone) {}
    ~SipComponent() override { *m_gone = true; }

private:
    bool* m_gone;
};

// ShowSip for an application that uses the panel posts message 2912 with
// the component, counted, and the show flag, sets the owner's IME mode and
// shows the panel; the handler hands the living component to the main
// frame even after everyone else let go of it. Without the panel in use
// nothing is posted or shown but the SIP button.
TEST_F(Cy_CaretTest, ShowSipPostsTheCountedComponentToThePlatformWindow)
{
    Cy_CaretPlatform::Install(RecordingPlatform());
    Cy_ObjectPtrT<SipGlobal> global(new SipGlobal);
    SipHost host;
    Cy_ObjectPtrT<SipFrame> frame(new SipFrame);
    global->SetPlatformWndHost(&host);
    global->SetMainFrame(frame.Get());
    Cy_ObjectPtrT<Cy_PlatformWnd> platformWnd(new Cy_PlatformWnd);
    platformWnd->SetOwner(global.Get());
    ASSERT_EQ(platformWnd->Create(0x80000000, 0, 0, 10, 10, nullptr), 1);
    global->window = platformWnd.Get();

    Cy_ObjectPtrT<Cy_Component> editComponent(new Cy_Component);
    TestOwner& edit = Owner(60000);
    edit.component = editComponent.Get();
    edit.ime = {Cy_CaretImeInput::kEdit, 0x2000, 0, 0};
    ASSERT_EQ(edit.caret.CreateCaret(&edit), 1);
    g_platformCalls.clear();

    bool gone = false;
    auto* component = new SipComponent(&gone);
    component->AddRef();
    component->SetPlatformGlobal(global.Get());
    g_inputPanelInUse = 1;
    EXPECT_EQ(edit.caret.ShowSip(component, 1), 1);
    EXPECT_EQ(g_platformCalls, (std::vector<std::string>{"ime 8192", "showSip 1 0", "button 5"}));
    component->SetPlatformGlobal(nullptr);
    component->Release();
    EXPECT_FALSE(gone);  // the queued message holds it
    Pump();
    ASSERT_EQ(frame->calls.size(), 1u);
    EXPECT_EQ(frame->calls[0].component, component);
    EXPECT_EQ(frame->calls[0].show, 1);
    EXPECT_TRUE(frame->calls[0].alive);
    EXPECT_TRUE(gone);  // let go with the message

    g_platformCalls.clear();
    g_inputPanelInUse = 0;
    Cy_ObjectPtrT<Cy_Component> unused(new Cy_Component);
    unused->SetPlatformGlobal(global.Get());
    EXPECT_EQ(edit.caret.ShowSip(unused.Get(), 0), 1);
    Pump();
    EXPECT_EQ(frame->calls.size(), 1u);
    EXPECT_EQ(g_platformCalls, std::vector<std::string>{"button 5"});
    unused->SetPlatformGlobal(nullptr);

    // Its destruction would end the loop of the next test.
    global->SetHostMode(1);
    global->window = nullptr;
    platformWnd->Destroy();
    platformWnd->SetOwner(nullptr);
    Pump();
    global->SetMainFrame(nullptr);
    global->SetPlatformWndHost(nullptr);
}

}  // namespace

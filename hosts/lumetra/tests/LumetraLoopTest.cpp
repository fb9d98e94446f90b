// The message loop on the headless layer with a recording double of the
// platform global: one script idle notification per busy period after
// 500 idle rounds (and none for the messages that never restart idling),
// Alt+? giving command 104 while its key messages still arrive, and the
// stray timers of the system's browser windows killed unless the
// application hosts a browser control.
#include "LumetraFixture.h"

#include <functional>

namespace lumrt::lumetratest {
namespace {

struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
};
// Global because a window procedure is a plain function with no fixture to reach. SetUp empties
// it, and the timer test does so again for each of its rounds.
std::vector<Seen> g_seen;

// Notes the kinds of message the tests compare and still gives them their default handling. Mouse
// moves and paints lie below WM_USER and leave no entry.
LRESULT Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSKEYDOWN || message == WM_SYSCHAR || message == WM_COMMAND || message == WM_TIMER ||
        message >= WM_USER)
        g_seen.push_back({hwnd, message, wParam});
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class CountingApp : public Cy_WindowApp {
public:
    using Cy_WindowApp::Cy_WindowApp;
    // Returns the base's answer untouched, so that counting does not change how long the loop
    // idles.
    int OnIdle(int32_t count) override
    {
        ++rounds;
        return Cy_WindowApp::OnIdle(count);
    }
    int rounds = 0;
};

class LumetraLoop : public LumetraTest {
protected:
    void SetUp() override
    {
        LumetraTest::SetUp();
        g_seen.clear();
        // The last two are the class names whose timers the loop singles out. Registration results
        // are ignored, so a name still registered from an earlier test does not stop the set-up.
        for (const char16_t* name : {u"LumetraLoopWindow", u"Internet Explorer_Hidden", u"WorkerW"}) {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof(wc);
            wc.lpfnWndProc = Record;
            wc.lpszClassName = name;
            RegisterClassExW(&wc);
        }
    }
    static HWND Window(const char16_t* cls = u"LumetraLoopWindow")
    {
        return CreateWindowExW(0, cls, u"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    }
    // The engine double writes to the fixture's log, so a test can set log->idle against the
    // rounds counted here.
    std::unique_ptr<CountingApp> Counting(EngineScript script = {})
    {
        return std::make_unique<CountingApp>(std::make_unique<RecordingEngine>(log, script));
    }
};

TEST_F(LumetraLoop, EachBusyPeriodEndsWithOneScriptIdleNotification)
{
    HWND w = Window();
    auto app = Counting();
    std::vector<std::pair<int, int>> atBlocks;  // (notifications, rounds) each time the loop waits
    auto note = [&] { atBlocks.push_back({log->idle, app->rounds}); };
    // One step runs each time the loop would wait, in the order given. note comes first, so that
    // the counts are those at the wait, before the new message.
    plat::headless::ScriptWhenBlocked([&] { note(), PostMessageW(w, WM_USER + 1, 0, 0); });
    plat::headless::ScriptWhenBlocked([&] { note(), PostMessageW(w, WM_USER + 2, 0, 0); });
    // These four never restart idling.
    plat::headless::ScriptWhenBlocked([&] {
        note();
        for (UINT m : {UINT(WM_MOUSEMOVE), UINT(WM_NCMOUSEMOVE), UINT(WM_PAINT), UINT(0x0118)})
            PostMessageW(w, m, 0, 0);
    });
    plat::headless::ScriptWhenBlocked([&] { note(), PostQuitMessage(7); });
    EXPECT_EQ(7, app->Run());
    // A busy period takes 501 rounds and gives one notification: 501, 1002, 1503. The fourth wait
    // follows the third step's four messages and finds both counts unchanged.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 501}, {2, 1002}, {3, 1503}, {3, 1503}}), atBlocks);
    EXPECT_EQ(0, plat::headless::Now() - plat::headless::kClockStart) << "idling takes no time of its own";
}

TEST_F(LumetraLoop, AltQuestionMarkGivesCommand104AndStillDeliversItsKeys)
{
    HWND w = Window();
    // Key messages go to the window with the focus; without it the window would not see them.
    SetFocus(w);
    auto app = Counting();
    plat::headless::ScriptWhenBlocked([] {
        plat::headless::KeyDown(VK_MENU);
        plat::headless::KeyDown(VK_SHIFT);
        plat::headless::KeyDown(VK_OEM_2);
        plat::headless::KeyUp(VK_OEM_2);
        plat::headless::KeyUp(VK_SHIFT);
        plat::headless::KeyUp(VK_MENU);
    });
    plat::headless::ScriptWhenBlocked([] { PostQuitMessage(0); });
    EXPECT_EQ(0, app->Run());
    std::vector<std::pair<UINT, WPARAM>> got;
    for (const Seen& s : g_seen)
        if (s.hwnd == w && s.message != WM_SYSKEYDOWN)
            got.push_back({s.message, s.wParam});
    // The command comes ahead of the character. The 1 in the high word marks an accelerator, where
    // a menu gives 0. Key-down messages are left out above because Alt and Shift may add their
    // own.
    EXPECT_EQ((std::vector<std::pair<UINT, WPARAM>>{{WM_COMMAND, MAKEWPARAM(104, 1)}, {WM_SYSCHAR, u'?'}}), got);
    size_t keyDowns = 0;
    for (const Seen& s : g_seen)
        keyDowns += s.message == WM_SYSKEYDOWN && s.wParam == VK_OEM_2;
    EXPECT_EQ(1u, keyDowns);
}

TEST_F(LumetraLoop, StrayBrowserTimersAreKilledUnlessABrowserControlIsHosted)
{
    for (int controls : {0, 1}) {
        g_seen.clear();
        HWND hidden = Window(u"Internet Explorer_Hidden");
        HWND worker = Window(u"WorkerW");
        HWND plain = Window();
        for (HWND h : {hidden, worker, plain})
            SetTimer(h, 5, 10, nullptr);
        EngineScript script;
        script.webBrowserControls = controls;
        auto app = Counting(script);
        // 15 ms is past the timers' first due time of 10 and short of the second at 20, so a timer
        // left alive fires once.
        plat::headless::ScriptWhenBlocked([] { plat::headless::AdvanceClock(15); });
        plat::headless::ScriptWhenBlocked([] { PostQuitMessage(0); });
        ASSERT_EQ(0, app->Run());
        std::vector<HWND> timed;
        for (const Seen& s : g_seen)
            if (s.message == WM_TIMER)
                timed.push_back(s.hwnd);
        const std::vector<HWND> expected = controls ? std::vector<HWND>{hidden, worker, plain} : std::vector<HWND>{plain};
        // Equal sizes, together with each expected window being found, mean exactly these windows
        // fired, in whatever order.
        EXPECT_EQ(expected.size(), timed.size()) << controls;
        for (HWND h : expected)
            EXPECT_NE(timed.end(), std::find(timed.begin(), timed.end(), h)) << controls;
        // Killed: nothing left to kill.
        EXPECT_EQ(controls ? TRUE : FALSE, KillTimer(hidden, 5)) << controls;
        EXPECT_EQ(controls ? TRUE : FALSE, KillTimer(worker, 5)) << controls;
        for (HWND h : {hidden, worker, plain}) {
            // The plain window's timer is still alive in both rounds, and so are the other two
            // when a control is hosted. For a timer already killed the call merely returns FALSE.
            KillTimer(h, 5);
            DestroyWindow(h);
        }
    }
}

}  // namespace
}  // namespace lumrt::lumetratest

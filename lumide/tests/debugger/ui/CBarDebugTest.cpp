// The debug pane over the headless window layer with a scripted library:
// the Debug menu's states through a run, the steps' commands, the
// controller's messages after the run, the layout switch at start and
// end, Restart of a form and of a project run (a real child process ended
// and its end record awaited), and calls from another thread run on the
// pane's.
#include "lumide/debugger/ui/CBarDebug.h"

#include "tests/debugger/RecordingDebugHost.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/process/Process.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

using namespace lumide::debugger;
using wizardharness::Pump;

namespace debugpanetest {

// The library as a script: running and ended as the test says; ended too
// once the runtime process the IDE started is gone.
class ScriptedControl : public IDebugControl {
public:
    bool StartDebug(int, const char* first) override
    {
        std::lock_guard<std::mutex> hold(lock);
        sent.push_back(std::string("start ") + first);
        return true;
    }
    void DebugCommand(const char* command) override
    {
        std::lock_guard<std::mutex> hold(lock);
        sent.push_back(command);
    }
    std::string GetDebugMessage() override
    {
        // The reply is empty each time, so the short sleep keeps a caller that polls for messages
        // from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return std::string();
    }
    void RunDebug() override {}
    bool IsRunning() override { return running; }
    // Two sources decide. With a runtime id above zero the run is over once that process is gone,
    // and the terminate flag is not looked at; with -1, as in the menu test, the flag alone
    // answers. The id is read once, so the comparison and the process check use the same value.
    bool IsTerminate() override
    {
        const plat::ProcessId id = runtime;
        return id > 0 ? !plat::IsProcessRunning(id) : terminate.load();
    }
    std::vector<std::string> Sent()
    {
        std::lock_guard<std::mutex> hold(lock);
        return sent;
    }

    std::mutex lock;
    std::vector<std::string> sent;
    std::atomic<bool> running{false};
    std::atomic<bool> terminate{true};
    std::atomic<plat::ProcessId> runtime{-1};
};

// The panes as the recording host keeps them, the pane's own thread
// hand-over, and a runtime that is a real child process.
class PaneHost : public test::RecordingDebugHost {
public:
    // The base class notes the arguments, and then a real child that sleeps 30 seconds stands in
    // for the runtime. Returns 0 when it cannot be started, leaving both ids untouched.
    int RunQuickView(const std::string& arguments, plat::ProcessId* started) override
    {
        RecordingDebugHost::RunQuickView(arguments, nullptr);
        plat::ProcessId id = -1;
        if (!plat::StartProcess("/bin/sleep", {"30"}, nullptr, id))
            return 0;
        // Set before the id is handed back, so by the time the caller goes on IsTerminate already
        // follows the child.
        control->runtime = id;
        *started = id;
        return 1;
    }
    void ClearCurrentLineMarker() override { Log("clear current line"); }
    void ClearFrameMarker() override { Log("clear frame"); }
    void ClearCallStack() override { Log("clear call stack"); }
    void ResetVariables() override { Log("reset variables"); }
    // The watches' refresh is left under way, as while their replies come.
    void RefreshWatches() override { Log("refresh watches"); }
    // The pane's number picks the name, so kNames has to keep the order of DebugPane.
    void EnablePane(DebugPane pane, bool enable) override
    {
        static const char* const kNames[] = {"call stack", "variables", "watch"};
        Log(std::string(enable ? "enable " : "grey ") + kNames[int(pane)]);
    }
    void DebugPaneMessage(uint32_t message, const ST_BREAKPOINT* record) override
    {
        results.push_back(bar->OnControllerMessage(message, record));
    }
    void RunOnUiThread(const std::function<void()>& call) override { bar->RunOnUiThread(call); }

    void Log(const std::string& line)
    {
        std::lock_guard<std::mutex> hold(logLock);
        log.push_back(line);
    }

    CBarDebug* bar = nullptr;
    ScriptedControl* control = nullptr;
    std::vector<LRESULT> results;
    std::mutex logLock;
    std::vector<std::string> log;
};

class Site : public DebugPaneSite {
public:
    bool IsProjectOpen() override { return projectOpen; }
    bool ActiveFormView(std::string& path) override
    {
        path = formView;
        return !formView.empty();
    }
    // The path is the form's whether or not an editor is set, so a null return still fills path.
    CLumcodeedit* ActiveScriptEditor(std::string& path) override
    {
        path = formView;
        return scriptEditor;
    }
    bool QuickViewFormForDebugging(const std::string& path) override
    {
        host->Log("quick view [" + path + "]");
        return true;
    }
    void SaveLayout(int layout) override { host->Log("save layout " + std::to_string(layout)); }
    void LoadLayout(int layout) override { host->Log("load layout " + std::to_string(layout)); }
    void SaveWatches() override { host->Log("save watches"); }
    void ClearWatchValues() override { host->Log("clear watch values"); }

    PaneHost* host = nullptr;
    bool projectOpen = true;
    std::string formView;
    CLumcodeedit* scriptEditor = nullptr;
};

class DebugPaneTest : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 600, 200, nullptr, nullptr));
        auto owned = std::make_unique<ScriptedControl>();
        control = owned.get();
        bar = std::make_unique<CBarDebug>(host, site, std::move(owned), &holder);
        // The pane serves the host as controller as well, and host calls go through these
        // pointers, so they are set before the window is created.
        host.bar = bar.get();
        host.control = control;
        host.controller = bar.get();
        site.host = &host;
        ASSERT_TRUE(bar->Create(kIdDebugPaneDialog, &holder));
        ASSERT_TRUE(editor.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &holder, 7));
        editor.SetTextUtf8("a\nb\nc\nd\n");
        Pump();
    }
    void TearDown() override
    {
        // The run has to be over before the pane goes. The flag covers tests without a child;
        // where one was started IsTerminate watches the process, so that has to be ended too.
        control->terminate = true;
        const plat::ProcessId id = control->runtime;
        if (id > 0)
            (void)plat::EndProcess(id, 1000);
        bar.reset();
        editor.DestroyWindow();
        holder.DestroyWindow();
        WizardTest::TearDown();
    }
    // Asks in this fixed order, and the vectors are compared element by element, so the expected
    // lists have to name their commands in the same order.
    std::vector<UINT> Enabled()
    {
        std::vector<UINT> on;
        for (UINT id : {kCmdStartDebugging, kCmdStartFormDebugging, kCmdStopDebugging, kCmdRestartDebugging,
                        kCmdStepInto, kCmdStepOver, kCmdStepOut, kCmdRunToCursor}) {
            if (bar->IsCommandEnabled(id))
                on.push_back(id);
        }
        return on;
    }
    std::vector<std::string> Log()
    {
        std::lock_guard<std::mutex> hold(host.logLock);
        return host.log;
    }
    // Pumps while it waits, because the end of a run and calls from other threads are handled on
    // this thread and would not arrive if it only slept. Gives up after five seconds and reports
    // what done() says then.
    bool ServeUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    PaneHost host;
    Site site;
    ScriptedControl* control = nullptr;
    std::unique_ptr<CBarDebug> bar;
    CWnd holder;
    CLumcodeedit editor;
};

using Ids = std::vector<UINT>;

TEST_F(DebugPaneTest, TheMenuFollowsTheRun)
{
    // Each row sets the five conditions afresh, so the rows do not depend on one another. While
    // the script runs only stopping and restarting are left; once it is stopped Start Debugging
    // comes back to continue it, and Run to Cursor also needs a script editor. Starting a form is
    // offered only when no run exists.
    struct Row {
        const char* state;
        bool project;
        const char* formView;
        bool editor;
        bool terminate;
        bool running;
        Ids enabled;
    } rows[] = {
        {"no project", false, "", false, true, false, {}},
        {"no run", true, "", false, true, false, {kCmdStartDebugging}},
        {"no run, a form view", true, "/w/f.jfdl", false, true, false, {kCmdStartDebugging, kCmdStartFormDebugging}},
        {"running", true, "/w/f.jfdl", true, false, true, {kCmdStopDebugging, kCmdRestartDebugging}},
        {"stopped, design tab", true, "/w/f.jfdl", false, false, false,
         {kCmdStartDebugging, kCmdStopDebugging, kCmdRestartDebugging, kCmdStepInto, kCmdStepOver, kCmdStepOut}},
        {"stopped, script tab", true, "/w/f.jfdl", true, false, false,
         {kCmdStartDebugging, kCmdStopDebugging, kCmdRestartDebugging, kCmdStepInto, kCmdStepOver, kCmdStepOut,
          kCmdRunToCursor}},
    };
    for (const Row& row : rows) {
        site.projectOpen = row.project;
        site.formView = row.formView;
        site.scriptEditor = row.editor ? &editor : nullptr;
        control->terminate = row.terminate;
        control->running = row.running;
        EXPECT_EQ(Enabled(), row.enabled) << row.state;
    }

    // A stop whose panes are still refreshing lets only F5 continue.
    bar->HandleReply("[active call stack]");
    // The state is still the last row's, stopped with a script tab, so the steps and Run to Cursor
    // are missing here only because of the pending refresh.
    ASSERT_TRUE(bar->IsRefreshPending());
    EXPECT_EQ(Enabled(), (Ids{kCmdStartDebugging, kCmdStopDebugging, kCmdRestartDebugging}));
    bar->RefreshNext();
    EXPECT_FALSE(bar->IsRefreshPending());
    EXPECT_TRUE(bar->IsCommandEnabled(kCmdStepOver));

    // The frame's update request reaches the same answer.
    struct Seen : CCmdUI {
        void Enable(BOOL on) override { enabled = on; }
        // Starts at -1, neither TRUE nor FALSE, so an answer that never came can be told from a
        // disabled one.
        BOOL enabled = -1;
    } seen;
    seen.m_nID = kCmdStartFormDebugging;
    EXPECT_TRUE(bar->OnOwnerCommand(kCmdStartFormDebugging, CN_UPDATE_COMMAND_UI, &seen, nullptr));
    EXPECT_EQ(seen.enabled, FALSE);
    EXPECT_FALSE(bar->OnOwnerCommand(kCmdFind, CN_UPDATE_COMMAND_UI, &seen, nullptr));
}

TEST_F(DebugPaneTest, StepsAndRunToCursorQueueTheirCommandsOnlyFromAStop)
{
    site.scriptEditor = &editor;
    site.formView = "/w/f.jfdl";
    control->terminate = false;
    control->running = true;
    // With the script running there is nothing to step from, so both commands are dropped and the
    // mode stays idle.
    bar->RunCommand(kCmdStepOver);
    bar->RunCommand(kCmdStepInto);
    EXPECT_EQ(bar->GetStepMode(), kStepIdle);

    control->running = false;
    bar->RunCommand(kCmdStepOver);
    EXPECT_EQ(bar->GetStepMode(), kStepOver);
    // Until the stop that step ends at is shown, nothing else steps.
    bar->RunCommand(kCmdStepOut);
    EXPECT_EQ(bar->GetStepMode(), kStepOver);
    EXPECT_FALSE(bar->IsCommandEnabled(kCmdStepInto));

    // F5 while stopped continues (a run exists, so nothing starts).
    bar->RunCommand(kCmdStartDebugging);
    EXPECT_EQ(bar->GetStepMode(), kStepContinue);
    // rfind with position 0 can match only at the start, so this checks that no note begins with
    // "run ".
    for (const std::string& note : host.Notes())
        EXPECT_NE(note.rfind("run ", 0), 0u) << note;
}

TEST_F(DebugPaneTest, FindAndReplaceAreDisabledWhileThePaneHasTheFocus)
{
    struct Seen : CCmdUI {
        void Enable(BOOL on) override { enabled = on; }
        BOOL enabled = -1;
    } find;
    ::SetFocus(bar->Editor().GetSafeHwnd());
    EXPECT_TRUE(bar->OnCmdMsg(kCmdFind, CN_UPDATE_COMMAND_UI, &find, nullptr));
    EXPECT_EQ(find.enabled, FALSE);
    // Back to -1, or the answer for Find would pass as the one for Replace.
    find.enabled = -1;
    EXPECT_TRUE(bar->OnCmdMsg(kCmdReplace, CN_UPDATE_COMMAND_UI, &find, nullptr));
    EXPECT_EQ(find.enabled, FALSE);

    ::SetFocus(editor.GetSafeHwnd());
    find.enabled = -1;
    // The return value is left unchecked, and -1 and TRUE both pass: the pane must not disable
    // Find, whoever else may answer for it.
    bar->OnCmdMsg(kCmdFind, CN_UPDATE_COMMAND_UI, &find, nullptr);
    EXPECT_NE(find.enabled, FALSE);
}

TEST_F(DebugPaneTest, MessagesAfterTheRunAreRefusedButTheEnd)
{
    ST_BREAKPOINT stop;
    stop.file = "file:///w/gen/a.js";
    stop.line = 3;
    // No run exists, since terminate starts out true, so each of the three stops is refused with
    // -1 even though it carries a record.
    for (UINT message : {kMsgDebugBreak, kMsgDebugRunToCursorHit, kMsgDebugStartupHit})
        EXPECT_EQ(::SendMessageW(bar->GetSafeHwnd(), message, 0, reinterpret_cast<LPARAM>(&stop)), -1) << message;
    EXPECT_EQ(::SendMessageW(bar->GetSafeHwnd(), kMsgDebugEnded, 0, 0), 0);
    EXPECT_EQ(bar->EndedRuns(), 1);

    // In a run the start-up stop sends the breakpoints and goes on.
    control->terminate = false;
    EXPECT_EQ(::SendMessageW(bar->GetSafeHwnd(), kMsgDebugStartupHit, 0, 0), 0);
    EXPECT_TRUE(host.Noted("send all breakpoints"));
    EXPECT_EQ(bar->GetStepMode(), kStepContinue);
}

TEST_F(DebugPaneTest, StartAndEndSwitchTheLayoutAndResetThePanes)
{
    bar->StartDebugging("-S x", 1, 0);
    ASSERT_GT(control->runtime.load(), 0);
    const std::vector<std::string> start = Log();
    // Compares only the last three lines. Layout 1 is saved before 16 is loaded, so the
    // arrangement in use before the run can be brought back.
    EXPECT_EQ(std::vector<std::string>(start.end() - 3, start.end()),
              (std::vector<std::string>{"grey watch", "save layout 1", "load layout 16"}));

    host.log.clear();
    bar->RunCommand(kCmdStopDebugging);
    ASSERT_TRUE(ServeUntil([&] { return bar->EndedRuns() == 1; }));
    EXPECT_FALSE(bar->IsDebugging());
    // The order matters: watches are saved before their values are cleared, and layout 16 is saved
    // before layout 1 replaces it. The watch pane, greyed at the start, is enabled again, while
    // the other two go grey.
    EXPECT_EQ(Log(), (std::vector<std::string>{"clear current line", "clear frame", "save watches", "clear call stack",
                                               "reset variables", "clear watch values", "grey call stack",
                                               "grey variables", "enable watch", "save layout 16", "load layout 1"}));
}

TEST_F(DebugPaneTest, RestartStartsTheSameFormAgainInTheDebugLayout)
{
    site.formView = "/w/f.jfdl";
    // Only remembers the form and asks for its quick view; with this site no process starts until
    // the direct call below.
    bar->RunCommand(kCmdStartFormDebugging);
    EXPECT_EQ(bar->FormPath(), "/w/f.jfdl");
    // The view's quick view starts the run under the debugger.
    bar->StartDebugging("-S f", 1, 1);
    const plat::ProcessId first = control->runtime;
    ASSERT_GT(first, 0);
    host.log.clear();

    bar->RunCommand(kCmdRestartDebugging);
    // No pumping comes before this check: Restart has handled the old run's end by the time
    // RunCommand returns.
    EXPECT_EQ(bar->EndedRuns(), 1);
    // The flag stays set after the restart, and an end handled while it is set leaves the debug
    // layout in place.
    EXPECT_EQ(bar->RestartFlag(), 1);
    // Neither the old run's end nor anything else touched the layout.
    EXPECT_EQ(Log(), (std::vector<std::string>{"quick view [/w/f.jfdl]"}));

    // Stop Debugging clears the flag before the end is handled: the
    // normal layout comes back.
    bar->StartDebugging("-S f", 1, 1);
    host.log.clear();
    bar->RunCommand(kCmdStopDebugging);
    EXPECT_EQ(bar->RestartFlag(), 0);
    ASSERT_TRUE(ServeUntil([&] { return bar->EndedRuns() == 2; }));
    EXPECT_EQ(Log().back(), "load layout 1");
}

TEST_F(DebugPaneTest, RestartOfAProjectRunStartsTheProject)
{
    bar->RunCommand(kCmdStartDebugging);
    ASSERT_GT(control->runtime.load(), 0);
    EXPECT_TRUE(bar->FormPath().empty());
    const plat::ProcessId first = control->runtime;

    bar->RunCommand(kCmdRestartDebugging);
    // A project restart starts its child before RunCommand returns, so a new id is there at once;
    // the form restart above stops at the quick view request.
    EXPECT_NE(control->runtime.load(), first);
    EXPECT_TRUE(bar->IsDebugging());
    int runs = 0;
    for (const std::string& note : host.Notes())
        runs += note.rfind("run -S ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(control->Sent().size(), 2u); // the two starts
}

TEST_F(DebugPaneTest, CallsFromAnotherThreadRunOnThePanesThread)
{
    const DWORD ui = ::GetCurrentThreadId();
    std::atomic<DWORD> ranOn{0};
    std::atomic<bool> done{false};
    std::thread reader([&] {
        // done is set only after RunOnUiThread has returned, and the check below relies on the
        // call having run by then.
        bar->RunOnUiThread([&] { ranOn = ::GetCurrentThreadId(); });
        done = true;
    });
    // The wait has to pump on the pane's thread. Joining first would leave the reader waiting for
    // a thread that no longer serves its messages.
    EXPECT_TRUE(ServeUntil([&] { return done.load(); }));
    reader.join();
    EXPECT_EQ(ranOn.load(), ui);
}

} // namespace debugpanetest

// The controller over a recording control: the replies it is fed, in
// order, and what it sends, queues and tells the panes.
#include "RecordingDebugHost.h"

#include "lumide/debugger/core/CQDDebugCtrl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

using namespace lumide::debugger;
using lumide::debugger::test::RecordingDebugHost;

namespace {

// The library's seven operations over a queue of replies the test feeds.
class RecordingControl : public IDebugControl {
public:
    bool StartDebug(int port, const char* first) override
    {
        std::lock_guard<std::mutex> hold(lock);
        startPort = port;
        firstCommand = first;
        terminate = false;
        return true;
    }
    void DebugCommand(const char* command) override
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            sent.push_back(command);
            // As the library does: the reply is queued before the call
            // returns.
            if (answerAtOnce && std::string(command) != "continue")
                replies.push_back("[ok]");
        }
        if (answerAtOnce)
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    std::string GetDebugMessage() override
    {
        std::lock_guard<std::mutex> hold(lock);
        if (replies.empty())
            return std::string();
        std::string reply = replies.front();
        replies.pop_front();
        return reply;
    }
    void RunDebug() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
    bool IsRunning() override { return running; }
    bool IsTerminate() override { return terminate; }

    void Feed(const std::string& reply)
    {
        std::lock_guard<std::mutex> hold(lock);
        replies.push_back(reply);
    }
    std::vector<std::string> Sent()
    {
        std::lock_guard<std::mutex> hold(lock);
        return sent;
    }
    // Waits until n commands were sent; false when they were not within 5 s.
    bool WaitSent(size_t n)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Sent().size() < n && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Sent().size() >= n;
    }
    // Waits until the fed replies were all taken.
    void WaitTaken()
    {
        for (int i = 0; i < 5000; ++i) {
            {
                std::lock_guard<std::mutex> hold(lock);
                if (replies.empty())
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    std::mutex lock;
    std::deque<std::string> replies;
    std::vector<std::string> sent;
    int startPort = 0;
    std::string firstCommand;
    std::atomic<bool> running{false};
    std::atomic<bool> terminate{true};
    bool answerAtOnce = false;
};

class DebugCtrl : public ::testing::Test {
protected:
    DebugCtrl()
    {
        auto owned = std::make_unique<RecordingControl>();
        control = owned.get();
        ctrl = std::make_unique<CQDDebugCtrl>(host, std::move(owned));
        host.controller = ctrl.get();
        form = host.project + "/f.jfdl";
        host.items.insert(form);
        host.WriteScript(host.project + "/gen/f.jfdl.js", 5);
        formUrl = "file://" + host.project + "/gen/f.jfdl.js";
    }
    ~DebugCtrl() override
    {
        control->terminate = true;
        ctrl.reset();
        ReleaseLineOffsetCache();
    }
    void Start()
    {
        host.generatePath = host.project + "/gen-out";
        ctrl->StartDebugging("-S \"file:///x/start.json\" -D 4711", 4711, 0);
    }
    // Started, the start-up stop answered ("d 1", then "continue").
    bool StartPastTheStartUpStop()
    {
        Start();
        Reply("breakpoint #1\nfile:///x/start.jadl.js,1");
        Reply("cleared breakpoint #1");
        return control->WaitSent(2);
    }
    // Feeds one reply and waits until it has been handled.
    void Reply(const std::string& reply)
    {
        control->Feed(reply);
        control->WaitTaken();
    }

    // Answers every command sent until nothing more goes out.
    void AnswerAll()
    {
        size_t answered = 0;
        for (int quiet = 0; quiet < 50;) {
            const size_t sent = control->Sent().size();
            if (sent > answered) {
                answered = sent;
                Reply("[ok]");
                quiet = 0;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++quiet;
            }
        }
    }

    RecordingDebugHost host;
    RecordingControl* control = nullptr;
    std::unique_ptr<CQDDebugCtrl> ctrl;
    std::string form, formUrl;
};

TEST_F(DebugCtrl, TheStartUpStopIsAnsweredAndOnlyContinueGoesWithoutAReply)
{
    Start();
    EXPECT_TRUE(host.Noted("run -S \"file:///x/start.json\" -D 4711"));
    EXPECT_EQ(4711, control->startPort);
    EXPECT_EQ("b file://" + host.project + "/gen-out/start/start.jadl.js|1|1", control->firstCommand);

    // While starting a plain break is only continued...
    Reply("[break]\nfile:///x/start.jadl.js,1");
    ASSERT_TRUE(control->WaitSent(1));
    EXPECT_EQ("continue", control->Sent()[0]);
    EXPECT_FALSE(host.Noted("5025 ,file:///x/start.jadl.js,1"));
    // ...and the start-up breakpoint deleted before every breakpoint goes.
    Reply("breakpoint #1\nfile:///x/start.jadl.js,1");
    ASSERT_TRUE(control->WaitSent(2));
    EXPECT_EQ("d 1", control->Sent()[1]);
    EXPECT_TRUE(host.Noted("5030"));
    EXPECT_TRUE(host.Noted("send all breakpoints"));
    // "d 1" waits for its reply before the continue goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(2u, control->Sent().size());
    Reply("cleared breakpoint #1");
    ASSERT_TRUE(control->WaitSent(3));
    EXPECT_EQ("continue", control->Sent()[2]);
    // A continue waits for nothing: the next command goes at once.
    ctrl->QueueCommand("backtrace");
    ASSERT_TRUE(control->WaitSent(4));
    EXPECT_EQ("backtrace", control->Sent()[3]);
}

// A reply handled before the library's call has even returned still
// counts for its command: the next command goes.
TEST_F(DebugCtrl, AReplyBeforeTheCallReturnsFreesTheNextCommand)
{
    control->answerAtOnce = true;
    Start();
    ctrl->QueueCommand("scope 0");
    ctrl->QueueCommand("backtrace");
    ctrl->QueueCommand("frame 1");
    ASSERT_TRUE(control->WaitSent(3));
    EXPECT_EQ((std::vector<std::string>{"scope 0", "backtrace", "frame 1"}), control->Sent());
}

TEST_F(DebugCtrl, AcknowledgementsStopsAndRunToCursor)
{
    ASSERT_TRUE(StartPastTheStartUpStop());

    Reply("set breakpoint #4," + formUrl + ",8");
    ASSERT_EQ(1u, ctrl->GetBreakpoints().size());
    EXPECT_EQ("4", ctrl->GetBreakpoints()[0].id);
    EXPECT_EQ(3, ctrl->GetBreakpoints()[0].line);

    // Run to cursor: its acknowledgement fills the one-shot record, not the
    // list, and the run goes on with the mode kept.
    ctrl->RunToCursor(form, 6);
    ASSERT_TRUE(control->WaitSent(3));
    EXPECT_EQ("b " + formUrl + "|11|1", control->Sent()[2]);
    Reply("set breakpoint #5," + formUrl + ",11");
    EXPECT_EQ(1u, ctrl->GetBreakpoints().size());
    EXPECT_EQ("5", ctrl->GetRunToCursor().id);
    EXPECT_EQ(6, ctrl->GetRunToCursor().line);
    ASSERT_TRUE(control->WaitSent(4));
    EXPECT_EQ("continue", control->Sent()[3]);
    EXPECT_EQ(kStepRunToCursor, ctrl->GetStepMode());
    Reply("breakpoint #5\n" + formUrl + ",11");
    EXPECT_TRUE(host.Noted("5029 5," + formUrl + ",6"));
    EXPECT_TRUE(host.Noted("go " + form + " 6 1"));
    ASSERT_TRUE(control->WaitSent(5));
    EXPECT_EQ("d 5", control->Sent()[4]);

    // Another breakpoint first: the one-shot one is deleted, then the stop.
    Reply("cleared breakpoint #5");
    Reply("#00 Local\n");
    Reply("watchset x");
    ctrl->RunToCursor(form, 7);
    ASSERT_TRUE(control->WaitSent(7));
    Reply("set breakpoint #6," + formUrl + ",12");
    ASSERT_TRUE(control->WaitSent(8));
    Reply("breakpoint #4\n" + formUrl + ",8");
    EXPECT_TRUE(host.Noted("5025 4," + formUrl + ",3"));
    const std::vector<std::string> sent = control->Sent();
    EXPECT_NE(sent.end(), std::find(sent.begin(), sent.end(), "d 6"));

    // An id nobody set: deleted and the run goes on.
    AnswerAll();
    const size_t before = control->Sent().size();
    control->Feed("breakpoint #9\n" + formUrl + ",8");
    AnswerAll();
    const std::vector<std::string> all = control->Sent();
    const std::vector<std::string> after(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ((std::vector<std::string>{"d 9", "continue"}), after);
}

TEST_F(DebugCtrl, ValuesAndTheRefreshChain)
{
    ASSERT_TRUE(StartPastTheStartUpStop());
    Reply("set breakpoint #2," + formUrl + ",8");
    // A stop: the variables first, then the watches, then the call stack.
    Reply("breakpoint #2\n" + formUrl + ",8");
    ASSERT_TRUE(control->WaitSent(3));
    EXPECT_EQ("scope 0", control->Sent()[2]);
    Reply("#00 Local\na,1\n_x,2\nb,[object]:o3#0\nc,[object]:o0#1");
    EXPECT_TRUE(host.Noted("variables a=1;b=[object]_request:o3#0;"));
    EXPECT_TRUE(host.Noted("refresh watches"));
    ASSERT_TRUE(control->WaitSent(4));
    EXPECT_EQ("backtrace", control->Sent()[3]);
    Reply("[call stack]\nf|" + formUrl + "|7|\nx[frame end]\n");
    EXPECT_TRUE(host.Noted("call stack f|" + formUrl + "|7|\nx[frame end]\n"));
    // An empty call stack fills nothing.
    Reply("[call stack]");

    const std::pair<const char*, const char*> rows[] = {
        {"[object property]\nvariable\nm,1", "variable members m=1;"},
        {"[object property]\nwatch\nw,2", "watch members w=2;"},
        {"[object value]\nvariable\n5", "variable value 5"},
        {"[object value]\nwatch\n6", "watch value 6"},
        {"[object value]\nvariable2\nObjectArray", "variable type ObjectArray"},
        {"[object value]\nwatch2\nDataset", "watch type Dataset"},
        {"[undefined]", "watch value [undefined]"},
    };
    for (const auto& [reply, note] : rows) {
        Reply(reply);
        EXPECT_TRUE(host.Noted(note)) << reply;
    }
    ctrl->RequestTypeName("variable2", "obj.a");
    ctrl->RequestValue("watch", "a.b + 1");
    ASSERT_TRUE(control->WaitSent(5));
    Reply("[object value]\nvariable2\nObject");
    ASSERT_TRUE(control->WaitSent(6));
    EXPECT_EQ("variable2set obj.a.__proto__._type_name", control->Sent()[4]);
    EXPECT_EQ("watchset a.b + 1", control->Sent()[5]);
}

TEST_F(DebugCtrl, BreakpointsByFileAndLine)
{
    Start();
    Reply("set breakpoint #2," + formUrl + ",8");
    Reply("set breakpoint #3," + formUrl + ",8");
    ctrl->EnableBreakpoint(form, 3, 0);
    ctrl->DeleteBreakpoints(form, 3);
    EXPECT_TRUE(ctrl->GetBreakpoints().empty());
    ctrl->EnableBreakpoint(form, 4, 1);
    // Each waits for a reply the test gives.
    for (size_t n = 1; n <= 4; ++n) {
        ASSERT_TRUE(control->WaitSent(n));
        Reply("successfully changed breakpoint");
    }
    const std::vector<std::string> expected = {"dis 2", "d 2", "d 3", "b " + formUrl + "|9|1"};
    EXPECT_EQ(expected, control->Sent());
}

TEST_F(DebugCtrl, StoppingWithoutAProcessChangesNothing)
{
    ctrl->Stop(1);
    EXPECT_EQ(-1, ctrl->GetRuntimeProcessId());
    EXPECT_EQ(kStepIdle, ctrl->GetStepMode());
    EXPECT_FALSE(ctrl->IsDebugging());
}

TEST_F(DebugCtrl, ProjectStartNeedsAGeneratePathAndAFreeLoopbackPort)
{
    host.generatePath.clear();
    ctrl->StartProjectDebugging();
    EXPECT_TRUE(host.Noted("box Error: Generate Path is empty! Please set up in Options Menu. 16"));
    EXPECT_FALSE(ctrl->IsDebugging());

    const int port = CQDDebugCtrl::FindFreePort();
    EXPECT_GT(port, 0);
    EXPECT_NE(5858, port);
    host.generatePath = host.root + "/my out";
    ctrl->StartProjectDebugging();
    ASSERT_EQ(1u, host.Notes().size() - 1);
    const std::string run = host.Notes().back();
    EXPECT_EQ(0u, run.find("run -S \"file://" + host.root + "/my out/start/start.json\" -D "));
    EXPECT_EQ(std::to_string(control->startPort), run.substr(run.rfind(' ') + 1));
}

} // namespace

// The process-log receiver: long texts joined into one line, the level
// prefixes and the debugging options, a finished process ended only when
// the IDE started it, the deploy wizard's lines, the compressor's counters,
// source locations, the debugged window, records held between 1135 and
// 1136, and the listener's records reaching a frame's window; the
// generator's run and a quick view of the first generated application,
// the real runtime tracing into the output pane.
#include "tests/controls/ControlScenes.h"
#include "tests/controls/ControlsHarness.h"

#include "lumide/panes/output/CBarMessage.h"
#include "lumide/launch/RunQuickView.h"
#include "lumide/reports/ReportListener.h"
#include "lumide/reports/ReportReceiver.h"
#include "platform/ipc/HostReport.h"
#include "platform/process/Process.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/MessageBox.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace wizardharness;
using namespace lumide;

namespace ReportReceiverTest {

// Overrides only the two members these tests need. EndProcess stays the base class's own, which
// ends and reaps a real child; SelfOwner and ReapingOwner replace it. An id of -1 means that no
// process is running, so a fresh Owner matches no sender.
struct Owner : IStartedProcess {
    plat::ProcessId RunningProcessId() const override { return id; }
    void ProcessFinished() override { id = -1; }
    plat::ProcessId id = -1;
};

// Routes that record what reaches them.
struct Routes : IReportRoutes {
    CBarMessage* OutputPane() override { return output; }
    CBarMessage* DebugPane() override { return debug; }
    bool ShowErrors() override { return showError; }
    bool ShowWarnings() override { return showWarning; }
    // A test that needs its own EndProcess points generatorInstead at its owner before any record
    // arrives; with null there, the plain Owner answers.
    IStartedProcess* Generator() override { return generatorInstead ? generatorInstead : &generator; }
    IStartedProcess* ExplorerCompressor() override { return &explorer; }
    bool DeployWizardOpen() override { return wizardOpen; }
    IStartedProcess* DeployCompressor() override { return &deploy; }
    void DeployWizardLines(const Cy_XString& pending, uint32_t kind, const Cy_XString&) override
    {
        // Kind and text are kept as one string, such as "997:Compress completed : a.js", so that
        // one comparison checks the kind, the text and the order of arrival.
        wizardLines.push_back(std::to_string(kind) + ":" + pending.GetString());
    }
    // The conditional yields the counter itself, not a copy, so the increment lands on exactly one
    // of the two.
    void CountCompressed(bool completed) override { ++(completed ? compressed : failed); }
    Cy_XString GetActiveAdlPath() override { return Cy_XString(adl.c_str()); }
    bool ResolveServiceUrl(const Cy_XString& location, Cy_XString* path) override
    {
        // Two locations resolve and any other returns false with the path left untouched. That
        // lets a test reach both the resolved and the unresolved branch without a project.
        if (std::string(location.GetString()) != "Base::forms/a.jfdl" &&
            std::string(location.GetString()) != "Base::notes.txt")
            return false;
        *path = std::string(location.GetString()) == "Base::notes.txt" ? "/p/notes.txt" : "/p/forms/a.jfdl";
        return true;
    }
    bool FindProjectTreeItemByPath(const char* path, int type) override
    {
        // Only the form's path with type 38 is found. "/p/notes.txt" resolves too but has no tree
        // item, which is what sends it to the text view.
        return type == 38 && std::string(path) == "/p/forms/a.jfdl";
    }
    bool OpenFormViewOnSource(const Cy_XString& path) override
    {
        opened.push_back(std::string("form:") + path.GetString());
        return true;
    }
    bool OpenTextView(const Cy_XString& path, const Cy_XString& kind) override
    {
        // The attempt is recorded before the result is decided, so a failed opening still shows up
        // in the list. Success is reported for "/p/notes.txt" alone; another path makes the
        // receiver write its failure message.
        opened.push_back(std::string(kind.GetString()) + ":" + path.GetString());
        return std::string(path.GetString()) == "/p/notes.txt";
    }
    // Inverse of the debugging flag: with the default false, the receiver is told that no debug
    // session runs.
    bool IsTerminate() override { return !debugging; }
    bool IsDebuggedProcess(plat::ProcessId peer) override { return peer == debugged; }
    void StoreDebugWindow(uint32_t window) override { stored = window; }
    bool IsForegroundWindow(uint32_t window) override { return window == foreground; }
    void RaiseWindow(uint32_t window) override { raised.push_back(window); }

    CBarMessage* output = nullptr;
    CBarMessage* debug = nullptr;
    bool showError = true, showWarning = true, wizardOpen = false, debugging = false;
    Owner generator, explorer, deploy;
    IStartedProcess* generatorInstead = nullptr;
    std::vector<std::string> wizardLines, opened;
    int compressed = 0, failed = 0;
    std::string adl = "/p/Demo/Application.jadl";
    plat::ProcessId debugged = 0;
    uint32_t stored = 0, foreground = 0;
    std::vector<uint32_t> raised;
};

// The alphabet repeats every 26 units, so 28 units give a to z and then "ab". Because 2048 is no
// multiple of 26, long pieces that are lost, doubled or swapped change the text and fail the
// comparison.
std::u16string Letters(size_t units)
{
    std::u16string text;
    for (size_t i = 0; i < units; ++i)
        text += char16_t(u'a' + i % 26);
    return text;
}

// Cuts each UTF-16 unit down to one char, which is right for ASCII only. Test texts and locations
// passed here must stay within it.
std::string Narrow(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

// Each test gets fresh panes, routes and a receiver. The receiver keeps state from one record to
// the next, namely the pending line and whether it accepts, so the order of deliveries within a
// test matters.
class ReportReceiverSuite : public controlsharness::HolderTest {
protected:
    // The base class goes first because both panes are created as children of its holder window.
    // The routes get their pane pointers only once the windows exist.
    void SetUp() override
    {
        HolderTest::SetUp();
        ASSERT_TRUE(output.Create(kBarMessageDialogId, &holder));
        ASSERT_TRUE(debug.Create(kBarMessageDialogId, &holder));
        routes.output = &output;
        routes.debug = &debug;
    }
    // The reverse of SetUp: the panes go before the holder that is their parent.
    void TearDown() override
    {
        output.DestroyWindow();
        debug.DestroyWindow();
        HolderTest::TearDown();
    }
    // The peer is the process that sent the record, passed apart from the id written inside it.
    // The default 4000 belongs to no owner, since these start at -1. The block only borrows the
    // record's bytes, so the record must live through the call; the cast is there because the
    // structure's pointer is not const.
    BOOL Deliver(const plat::HostRecord& record, plat::ProcessId peer = 4000)
    {
        COPYDATASTRUCT data{record.dataWord, DWORD(record.bytes.size()), const_cast<uint8_t*>(record.bytes.data())};
        return receiver.OnCopyData(peer, &data);
    }
    void DeliverAll(const std::vector<plat::HostRecord>& records, plat::ProcessId peer = 4000)
    {
        for (const plat::HostRecord& record : records)
            Deliver(record, peer);
    }
    // Reading also empties the pane, so each call returns just what came since the previous one,
    // and a second call in a row returns an empty string. Messages are pumped first so that posted
    // work is done before the text is read.
    std::string Output()
    {
        Pump();
        const std::string text = output.Editor().GetTextUtf8();
        output.Clear();
        return text;
    }
    // Empties the debug pane alone. A line that went to the wrong pane stays there until that
    // pane's own reader is called, so tests of routing read both.
    std::string Debug()
    {
        Pump();
        const std::string text = debug.Editor().GetTextUtf8();
        debug.Clear();
        return text;
    }

    CBarMessage output{nullptr};
    CBarMessage debug{nullptr};
    Routes routes;
    // Declared after routes because it is constructed from it; members are initialised in the
    // order of declaration.
    ReportReceiver receiver{routes};
};

TEST_F(ReportReceiverSuite, ALongTextIsJoinedIntoOneLineWithOnePrefix)
{
    const std::u16string name = u"lumetra generator";
    struct Row {
        size_t units;
        bool exact;  // the generator's cut
        size_t records;
    } rows[] = {{5000, false, 3}, {4096, false, 2}, {4096, true, 3}, {10, false, 1}};
    // 4096 units appear twice because the two ways of cutting differ there: two records one way,
    // three the other. Both must give the same single line. 5000 units need three records and 10
    // need one.
    for (const Row& row : rows) {
        const std::u16string text = Letters(row.units);
        const auto records = row.exact ? plat::MakeHostTextRecordsExact(77, 999, name, text, 3)
                                       : plat::MakeHostTextRecords(77, 999, name, text, 3);
        ASSERT_EQ(records.size(), row.records);
        DeliverAll(records);
        EXPECT_EQ(Output(), "lumetra generator (77): " + Narrow(text) + "\n") << row.units;
        // The closing record must empty the pending line, or the next row would start with this
        // row's text.
        EXPECT_TRUE(receiver.PendingLine().IsEmpty());
    }
    // Two senders' leading parts join in arrival order.
    Deliver(plat::MakeHostRecord(103, 1, 999, name, u"one-", 2048, 3));
    // Code 103 marks a part with more to follow and 102 the part that closes the line. The sixth
    // argument counts the units with the terminator, so "end" has 4, while a 103 part states 2048
    // whatever its text.
    Deliver(plat::MakeHostRecord(103, 2, 999, u"other", u"two-", 2048, 3));
    Deliver(plat::MakeHostRecord(102, 1, 999, name, u"end", 4, 3));
    // Name and id come from the closing record alone; the middle sender's "other" and 2 leave no
    // trace.
    EXPECT_EQ(Output(), "lumetra generator (1): one-two-end\n");
}

TEST_F(ReportReceiverSuite, LevelsPrefixAndTheOptionsHoldBackOnlyTheDebuggedRuntime)
{
    // Kinds 999 and 0 go to the output pane and kind 1 to the debug pane. Levels 0, 1 and 2 add a
    // word before the text, while 3 and 7 add none. The row with kind 999, level 2 and both
    // options off still prints its warning, since the options act on kind 1 only.
    struct Row {
        uint32_t kind;
        int32_t level;
        bool showError, showWarning;
        const char* output;
        const char* debug;
    } rows[] = {
        {999, 0, true, true, "g (5): Fatal Error: t\n", ""},
        {999, 1, true, true, "g (5): Error: t\n", ""},
        {999, 2, true, true, "g (5): Warning: t\n", ""},
        {999, 3, true, true, "g (5): t\n", ""},
        {0, 7, true, true, "g (5): t\n", ""},
        {999, 2, false, false, "g (5): Warning: t\n", ""},
        {1, 2, true, true, "", "g (5): Warning: t\n"},
        {1, 2, true, false, "", ""},
        {1, 1, false, true, "", ""},
        {1, 0, true, true, "", "g (5): Fatal Error: t\n"},
    };
    // Both panes are read for every row, even where one is expected to be empty, so a line in the
    // wrong pane fails in its own row and does not leak into the next.
    for (const Row& row : rows) {
        routes.showError = row.showError;
        routes.showWarning = row.showWarning;
        // A text record is answered with FALSE whether it was shown or held back by an option;
        // TRUE is the answer for a finish that was taken.
        EXPECT_EQ(Deliver(plat::MakeHostRecord(102, 5, row.kind, u"g", u"t", 2, row.level)), FALSE);
        EXPECT_EQ(Output(), row.output) << row.kind << " " << row.level;
        EXPECT_EQ(Debug(), row.debug) << row.kind << " " << row.level;
    }
}

TEST_F(ReportReceiverSuite, AFinishedProcessIsEndedOnlyWhenTheIdeStartedIt)
{
    plat::ProcessId child = 0;
    // A real child is needed because the receiver ends and reaps an actual process. It sleeps for
    // 60 seconds so that it is still running when the finish record arrives.
    ASSERT_TRUE(plat::StartProcess("/usr/bin/sleep", {"60"}, nullptr, child));
    routes.generator.id = child;
    // The record claims another process; what counts is the peer.
    const plat::HostRecord finished = plat::MakeHostRecord(102, 12345, 999, u"lumetra generator", u"", 1, 255);
    // Level 255 marks the end of a process. With a peer that no owner holds, the owner's id must
    // stay as it was and the empty text must add no line.
    EXPECT_EQ(Deliver(finished, 999999), FALSE);
    EXPECT_EQ(routes.generator.id, child);
    EXPECT_EQ(Output(), "");
    // The same record from the child itself is taken, although the id inside it is still 12345.
    EXPECT_EQ(Deliver(finished, child), TRUE);
    EXPECT_EQ(routes.generator.id, -1);
    int32_t code = 0;
    EXPECT_FALSE(plat::WaitProcess(child, code));  // reaped already
    EXPECT_EQ(Output(), "");

    // Unknown: nothing, except from a debugged runtime (no prefix).
    Deliver(plat::MakeHostRecord(102, 8, 0, u"key", u"bye", 4, 255));
    Deliver(plat::MakeHostRecord(102, 8, 1, u"key", u"bye", 4, 255));
    EXPECT_EQ(Output(), "");
    // The missing prefix is the level word; the sender's name and id still lead the line.
    EXPECT_EQ(Debug(), "key (8): bye\n");
}

TEST_F(ReportReceiverSuite, WizardLinesCompressorCountersAndHeldRecords)
{
    // While the wizard is open its route takes the line before either the output pane or the
    // counters. Both kinds go there, the compressor's 997 and the generator's 999.
    routes.wizardOpen = true;
    Deliver(plat::MakeHostRecord(102, 3, 997, u"lumminify", u"Compress completed : a.js", 26, 3));
    Deliver(plat::MakeHostRecord(102, 3, 999, u"lumetra generator", u"made", 5, 3));
    EXPECT_EQ(routes.wizardLines, (std::vector<std::string>{"997:Compress completed : a.js", "999:made"}));
    EXPECT_EQ(Output(), "");
    routes.wizardOpen = false;

    Deliver(plat::MakeHostRecord(102, 3, 997, u"lumminify", u"Compress completed : a.js", 26, 3));
    Deliver(plat::MakeHostRecord(102, 3, 997, u"lumminify", u"Compress fail : b.js", 21, 3));
    Deliver(plat::MakeHostRecord(102, 3, 997, u"lumminify", u"other", 6, 3));
    // Exactly 1, although the same completed line was also sent while the wizard was open: a line
    // handed to the wizard is not counted. The text "other" raises neither counter.
    EXPECT_EQ(routes.compressed, 1);
    EXPECT_EQ(routes.failed, 1);
    // Lines of kind 997 appear without the sender's name and id, unlike those of kind 999.
    EXPECT_EQ(Output(), "Compress completed : a.js\nCompress fail : b.js\nother\n");

    LRESULT result = -1;
    // Holding and resuming arrive as frame messages, the same way in which the listener's records
    // do, and a TRUE return says that the receiver has dealt with the message.
    EXPECT_TRUE(receiver.HandleFrameMessage(kMsgHoldReports, 0, 0, &result));
    EXPECT_FALSE(receiver.Accepting());
    // A held record is refused, not queued. This part would otherwise stay in the pending line and
    // turn up in front of the next text after resuming.
    EXPECT_EQ(Deliver(plat::MakeHostRecord(103, 3, 999, u"g", u"held", 2048, 3)), FALSE);
    plat::ProcessId child = 0;
    ASSERT_TRUE(plat::StartProcess("/usr/bin/sleep", {"60"}, nullptr, child));
    routes.generator.id = child;
    // The very same finish record is sent twice, here while held and again after resuming. The
    // FALSE answer tells the sender that it was not taken, and the child keeps running until the
    // second delivery.
    EXPECT_EQ(Deliver(plat::MakeHostRecord(102, 3, 999, u"g", u"", 1, 255), child), FALSE);
    EXPECT_EQ(routes.generator.id, child);  // nothing changed
    EXPECT_TRUE(receiver.PendingLine().IsEmpty());
    EXPECT_TRUE(receiver.HandleFrameMessage(kMsgResumeReports, 0, 0, &result));
    EXPECT_TRUE(receiver.Accepting());
    EXPECT_EQ(Deliver(plat::MakeHostRecord(102, 3, 999, u"g", u"", 1, 255), child), TRUE);
    EXPECT_EQ(routes.generator.id, -1);

    // No block, another code, a short block.
    EXPECT_EQ(receiver.OnCopyData(1, nullptr), TRUE);
    plat::HostRecord other = plat::MakeHostRecord(101, 3, 999, u"g", u"x", 2, 3);
    other.dataWord = 101;
    EXPECT_EQ(Deliver(other), FALSE);
    // Code 102 is one the receiver accepts and the pointer leads to real bytes. Only the stated
    // length of 100 is too small for a record, so the refusal must come from the length check.
    COPYDATASTRUCT shortBlock{102, 100, other.bytes.data()};
    EXPECT_EQ(receiver.OnCopyData(1, &shortBlock), FALSE);
    EXPECT_EQ(Output(), "");
}

TEST_F(ReportReceiverSuite, SourceLocationsOpenAViewOrSayWhyNot)
{
    // The failure text is built from string 16640, so the test registers that string itself. Being
    // static, the row outlives the test's body.
    static const STRINGTABLEROW rows[] = {{16640, u"Fail to open file : \"%s\""}};
    lummfc::RegisterStringTable(nullptr, rows, 1);
    struct Row {
        const char16_t* url;
        // Matters only for a relative location without a service prefix: "c.js" is placed beside
        // the active file and becomes "/p/Demo/c.js". With no active file there is no folder to
        // start from, so the last row opens nothing and prints nothing.
        const char* adl;
        std::vector<std::string> opened;
        const char* output;
    } rows2[] = {
        {u"Base::forms/a.jfdl", "/p/Demo/Application.jadl", {"form:/p/forms/a.jfdl"}, ""},
        {u"file://Base::notes.txt", "", {"txt:/p/notes.txt"}, ""},
        {u"Nowhere::x.js", "", {"txt:Nowhere::x.js"}, "[Error:] Fail to open file : \"Nowhere::x.js\"\n"},
        {u"file:///p/Demo/b.js", "/p/Demo/Application.jadl", {"txt:/p/Demo/b.js"},
         "[Error:] Fail to open file : \"/p/Demo/b.js\"\n"},
        {u"c.js", "/p/Demo/Application.jadl", {"txt:/p/Demo/c.js"}, "[Error:] Fail to open file : \"/p/Demo/c.js\"\n"},
        {u"c.js", "", {}, ""},
    };
    for (const Row& row : rows2) {
        // The list grows with each attempt, so it is emptied to let every row compare its own
        // attempts alone.
        routes.opened.clear();
        routes.adl = row.adl;
        EXPECT_EQ(Deliver(plat::MakeHostUrlRecord(9, u"key", row.url)), FALSE);
        EXPECT_EQ(routes.opened, row.opened) << Narrow(row.url);
        EXPECT_EQ(Output(), row.output) << Narrow(row.url);
    }
}

TEST_F(ReportReceiverSuite, TheDebuggedRuntimesWindowIsRaisedOnlyForOurChild)
{
    // The window arrives as hexadecimal text. The count of 11 is the ten characters of
    // "0x0000ABCD" and the terminator.
    auto notice = [](const char16_t* text) { return plat::MakeHostRecord(105, 1, 1, u"key", text, 11, 0); };
    routes.debugged = 700;
    Deliver(notice(u"0x0000ABCD"), 700);
    EXPECT_TRUE(routes.raised.empty());  // not debugging
    // Two conditions must both hold before a window is raised: a debug session is running, and the
    // peer is the debugged process. Each delivery from here on changes one thing at a time.
    routes.debugging = true;
    Deliver(notice(u"0x0000ABCD"), 701);
    EXPECT_TRUE(routes.raised.empty());  // not the IDE's child
    Deliver(notice(u"0x0000ABCD"), 700);
    EXPECT_EQ(routes.stored, 0xABCDu);
    EXPECT_EQ(routes.raised, (std::vector<uint32_t>{0xABCD}));
    // Once the window is in front it is not raised again, so the list stays at one entry.
    routes.foreground = 0xABCD;
    Deliver(notice(u"0x0000ABCD"), 700);
    EXPECT_EQ(routes.raised.size(), 1u);
    // A text without a hexadecimal number yields no window, and nothing is raised.
    Deliver(notice(u"zz"), 700);
    EXPECT_EQ(routes.raised.size(), 1u);
}

// The listener hands records to a frame's window; its answers go back.
LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The pointer is zero until the test stores the receiver after creating the window, so the
    // messages of creation itself fall through to the default procedure.
    auto* receiver = reinterpret_cast<ReportReceiver*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    LRESULT result = 0;
    // The receiver's result becomes the window procedure's answer, and through the listener it
    // travels back to the sender. Returning 0 here would tell a sender that its finish was not
    // taken.
    if (receiver && receiver->HandleFrameMessage(message, wParam, lParam, &result))
        return result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(ReportReceiverSuite, TheListenerDeliversToTheFramesWindowWithThePeersId)
{
    const HWND frame = controlsharness::MakeTestWindow(u"ReportReceiverFrame", FrameProc, 100, 100);
    SetWindowLongPtrW(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&receiver));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("reportrecv-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left behind. Only the outer
    // folder is made here; Start must cope with the "lumetra" folder below it not being there yet.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    ReportListener listener;
    ASSERT_TRUE(listener.Start(frame, nullptr, (folder / "lumetra" / "host-1.sock").string()));

    plat::ProcessId child = 0;
    ASSERT_TRUE(plat::StartProcess("/usr/bin/sleep", {"60"}, nullptr, child));
    // The sender below is this process: its owner only notes the end.
    struct SelfOwner : Owner {
        // Overridden because the owner's id is this test's own process: the base class's
        // EndProcess would end the test run. It sets the same id of -1 that a real end leaves.
        void EndProcess() override { ended = true, id = -1; }
        bool ended = false;
    } self;
    // The sending thread belongs to this process, so the peer id that the listener finds is the
    // test's own, and the owner must hold that id for the finish to match.
    self.id = ::getpid();
    routes.generatorInstead = &self;
    std::atomic<int> answered{-1};
    // Needs no atomic: it is written before answered is stored and read only after the thread has
    // been joined.
    int32_t lastAnswer = -1;
    // Sending waits for the frame's answers, and those come only while this thread pumps. From the
    // same thread the call would wait for itself.
    std::thread sender([&] {
        auto records = plat::MakeHostTextRecords(child, 999, u"lumetra generator", u"hello", 3);
        records.push_back(plat::MakeHostRecord(102, uint32_t(child), 999, u"lumetra generator", u"", 1, 255));
        answered = plat::SendHostRecords(listener.Path(), records, 5000, nullptr, &lastAnswer);
    });
    // Runs until the sender has stored its count. Messages sent from another thread are delivered
    // inside PeekMessageW, so the call matters even when it returns nothing to dispatch.
    while (answered.load() < 0) {
        MSG m{};
        if (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&m);
    }
    sender.join();
    // One record for the short "hello" and one for the finish.
    EXPECT_EQ(answered.load(), 2);
    EXPECT_EQ(lastAnswer, 1);  // the finish was taken
    EXPECT_TRUE(self.ended);
    // The prefix shows the sleeping child's id from the record, while the finish was matched by
    // the peer. The two ids differ on purpose.
    EXPECT_EQ(Output(), "lumetra generator (" + std::to_string(child) + "): hello\n");
    // The record named the sleeping child; it was left alone.
    EXPECT_EQ(::kill(child, 0), 0);
    ::kill(child, SIGTERM);
    int32_t code = 0;
    // The wait succeeds only if nobody has reaped the child before, which confirms that the
    // receiver did not touch it.
    EXPECT_TRUE(plat::WaitProcess(child, code));
    // Stopped before the window goes, since the listener delivers to it.
    listener.Stop();
    DestroyWindow(frame);
    std::filesystem::remove_all(folder);
}

// A main frame's window with the real listener on this process's report
// number (under a scratch runtime folder), and a copy of the generator's
// fixture project.
class LiveFrame {
public:
    // The order counts: the runtime folder must exist and the environment variable must name it
    // before Start, which gets no path here and derives its own from the variable. The variable
    // belongs to the whole process, so only one LiveFrame may live at a time.
    explicit LiveFrame(ReportReceiver& receiver)
    {
        folder = std::filesystem::temp_directory_path() / ("reportgen-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "runtime");
        ::chmod((folder / "runtime").c_str(), 0700);
        // The generator gets a copy, so whatever it does to the project leaves the fixture as it
        // was.
        std::filesystem::copy(LUM_EMIT_FIXTURES "/project", folder / "project",
                              std::filesystem::copy_options::recursive);
        root = (folder / "project").string();
        out = (folder / "out").string();
        // Copied into a string at once, because the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            m_oldRuntime = old, m_hadRuntime = true;
        ::setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
        frame = controlsharness::MakeTestWindow(u"ReportReceiverFrame", FrameProc, 100, 100);
        SetWindowLongPtrW(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&receiver));
        // Kept as a flag because a constructor cannot use a fatal assertion; each test asserts it
        // first.
        started = listener.Start(frame);
    }
    ~LiveFrame()
    {
        // The listener stops while its window still exists, and the folder goes last because the
        // socket lies in it. The flag tells a variable that was unset from one that was empty, so
        // each is put back as it was.
        listener.Stop();
        DestroyWindow(frame);
        if (m_hadRuntime)
            ::setenv("XDG_RUNTIME_DIR", m_oldRuntime.c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(folder);
    }
    // The generator on the fixture project, reporting here.
    bool StartGenerator(plat::ProcessId& id) const
    {
        // The number after -Q leads the generator to this process's listener. The child's id is
        // written straight into the caller's variable, which is the owner's id in both uses, so
        // the finish record finds a match.
        return plat::StartProcess(LUM_EMIT_PROGRAM, {"-Q", std::to_string(ReportListener::ReportNumber()), "-A",
                                                     root + "/app.jadl", "-O", out},
                                  nullptr, id);
    }

    std::filesystem::path folder;
    std::string root, out;
    HWND frame = nullptr;
    ReportListener listener;
    bool started = false;

private:
    std::string m_oldRuntime;
    bool m_hadRuntime = false;
};

// A generate manager's end of its child: ended and reaped, its exit seen.
struct ReapingOwner : Owner {
    // Runs inside the delivery of the finish record, on the thread that pumps. The wait blocks
    // that thread until the child is gone, which is short because the signal comes first.
    void EndProcess() override
    {
        ::kill(id, SIGTERM);
        reaped = plat::WaitProcess(id, exitCode);
        id = -1;
    }
    bool reaped = false;
    // May show the signal instead of a normal exit if the child was still closing down after its
    // finish record, so the tests check reaped and not this value.
    int32_t exitCode = -1;
};

// The real generator on the fixture project, reporting to the real
// listener of this process's report number.
TEST_F(ReportReceiverSuite, TheGeneratorsRunArrivesLineByLineAndItsEndEndsTheChild)
{
    LiveFrame live(receiver);
    ASSERT_TRUE(live.started);
    EXPECT_EQ(live.listener.Path(),
              (live.folder / "runtime" / "lumetra" / ("host-" + std::to_string(::getpid()) + ".sock")).string());
    ReapingOwner generator;
    // Set before the start, so that even a very quick generator finds its owner in place.
    routes.generatorInstead = &generator;
    const std::string root = live.root, out = live.out;
    ASSERT_TRUE(live.StartGenerator(generator.id));
    // Saved now because EndProcess sets the owner's id to -1, while the expected lines below still
    // need the number.
    const plat::ProcessId child = generator.id;
    // Bounds the wait in case no finish record comes; the loop then ends and the check of reaped
    // fails instead of the test hanging.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (generator.id != -1 && std::chrono::steady_clock::now() < end) {
        MSG m{};
        if (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&m);
        else
            std::this_thread::yield();
    }
    EXPECT_TRUE(generator.reaped);

    std::ifstream in(LUM_EMIT_FIXTURES "/mode0_program.log");
    std::string expected;
    const std::string prefix = "lumetra generator (" + std::to_string(child) + "): ";
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        // Lines of the stored log before the first one starting with "Initialize" are skipped;
        // from there on every line counts.
        started = started || line.rfind("Initialize", 0) == 0;
        if (!started)
            continue;
        // The search resumes behind the inserted path, so a path that happened to contain the
        // marker could not loop for ever. With root "/tmp/r", "@ROOT@/a" becomes "/tmp/r/a" and
        // the search goes on at index 6.
        for (const auto& [from, to] : {std::pair{std::string("@ROOT@"), root}, {std::string("@OUT@"), out}})
            for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
                line.replace(at, from.size(), to);
        expected += prefix + line + "\n";
    }
    // The run time differs each time, so a figure such as 0.42 is replaced by the marker that the
    // stored log carries. The rest must match exactly.
    const std::string shown = std::regex_replace(Output(), std::regex("Total Time : [0-9]+\\.[0-9][0-9] sec"),
                                                 "Total Time : @TIME@ sec");
    EXPECT_EQ(shown, expected);
}

// RunQuickView asks to generate; the test generate manager runs the real
// generator, the UI thread pumps until its finish record ended it, and the
// runtime (a script in its place) starts after.
TEST_F(ReportReceiverSuite, AQuickViewGeneratesFirstWithTheRealGenerator)
{
    LiveFrame live(receiver);
    ASSERT_TRUE(live.started);
    ReapingOwner generator;
    routes.generatorInstead = &generator;
    // A local class cannot use the test's local variables, so the frame and the owner are handed
    // over as pointers before RunQuickView is called.
    struct Host : ILaunchHost {
        Cy_XString InstallFolder() override { return Cy_XString(install.c_str()); }
        LaunchProject Project() override
        {
            return LaunchProject{Cy_XString(live->out.c_str()), Cy_XString("app.jprj"),
                                 Cy_XString((live->root + "/app.jadl").c_str())};
        }
        Cy_XString GetProjectLibraryPath() override { return Cy_XString("/lib/"); }
        uint64_t ReportNumber() override { return ReportListener::ReportNumber(); }
        void RouteToGenerateManager(UINT command) override
        {
            routed.push_back(command);
            // Returns while the generator is still running. Its id is in the owner by then, so
            // GeneratorProcessId reports it until the finish record resets it to -1, and that
            // change lets the quick view go on.
            live->StartGenerator(owner->id);
        }
        plat::ProcessId GeneratorProcessId() override { return owner->id; }
        void DebugProcess(plat::ProcessId) override {}
        LiveFrame* live = nullptr;
        ReapingOwner* owner = nullptr;
        std::string install;
        std::vector<UINT> routed;
    } host;
    host.live = &live;
    host.owner = &generator;
    host.install = (live.folder / "bin").string();
    std::filesystem::create_directories(live.folder / "bin");
    const std::filesystem::path program = live.folder / "bin" / "lumetra";
    // The script writes each argument on its own line into argv.txt beside itself. The unnamed
    // stream closes at the end of the statement, so the file is complete before it is made
    // executable and run.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/argv.txt\"\n";
    ::chmod(program.c_str(), 0755);

    // Must come before the call: RunQuickView asks its question while it runs, and nobody is there
    // to press a button.
    plat::headless::AnswerMessageBox(IDYES);
    plat::ProcessId runtime = 0;
    ASSERT_EQ(RunQuickView(host, "", 0, &runtime), 1);
    EXPECT_EQ(host.routed, (std::vector<UINT>{kCmdGenerateApplication}));
    EXPECT_TRUE(generator.reaped);
    EXPECT_EQ(generator.id, -1);
    int32_t code = -1;
    // Reaps the script and also makes sure that argv.txt has been written before it is read.
    ASSERT_TRUE(plat::WaitProcess(runtime, code));
    EXPECT_EQ(code, 0);
    std::ifstream argv(live.folder / "bin" / "argv.txt");
    std::string first;
    std::getline(argv, first);
    EXPECT_EQ(first, "-q");
    EXPECT_NE(Output().find("lumetra generator ("), std::string::npos);
}

// A quick view of the first generated application: the runtime (the
// landed one, under its test driver, which clicks the form's button) is
// started by RunQuickView on the generated start file and reports to this
// process's listener; its trace "hello World" becomes a line of the output
// pane, and it ends with 0. The pane's picture is held to its reference.
TEST_F(ReportReceiverSuite, AQuickViewOfTheFirstApplicationTracesIntoThePane)
{
    const std::string backend = plat::CurrentWindowBackend().Name();
    // Without a display only the headless back end can run this test, so it is skipped, not
    // failed.
    if (backend != "headless" && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display for the " << backend << " back end";
    LiveFrame live(receiver);
    ASSERT_TRUE(live.started);
    // The child runs elsewhere: its paths are whole.
    const std::string fixture = std::filesystem::absolute(LUM_FIRST_APPLICATION).string(),
                      library = std::filesystem::absolute(LUM_FIRST_LIBRARY).string() + "/",
                      fonts = std::filesystem::absolute(LUM_FONT_CONFIG).string();
    const std::filesystem::path bin = live.folder / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(live.folder / "data");

    // Generated to the generate path first, as the Generate command leaves it.
    plat::ProcessId generator = 0;
    // No -Q is passed, so this run's lines stay out of the pane, whose text is later compared
    // whole. With nothing to deliver, the plain wait below may block this thread.
    ASSERT_TRUE(plat::StartProcess(LUM_EMIT_PROGRAM,
                                   {"-A", fixture + "/project/app.jadl", "-O", live.out, "-P", "first", "-B",
                                    library, "-M", "-L", (live.folder / "log").string()},
                                   nullptr, generator));
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(generator, code));
    ASSERT_EQ(code, 0);

    // The runtime's place beside the IDE: the driver over the real runtime.
    // On a display the driver clicks through X input.
    const std::filesystem::path program = bin / "lumetra";
    // The exec replaces the shell, so the process keeps the id that RunQuickView returns. The
    // expected prefix is built from that id, and the wait and the kill below use it too.
    std::ofstream(program) << "#!/bin/sh\n"
                           << "export XDG_DATA_HOME='" << (live.folder / "data").string() << "'\n"
                           << "export FONTCONFIG_FILE='" << fonts << "'\n"
                           << "exec '" << LUMETRA_DRIVER << "' --click 70 115 -- \"$@\"\n";
    ::chmod(program.c_str(), 0755);
    struct Host : ILaunchHost {
        Cy_XString InstallFolder() override { return Cy_XString(install.c_str()); }
        LaunchProject Project() override
        {
            return LaunchProject{Cy_XString(out.c_str()), Cy_XString("first.jprj"), Cy_XString(adl.c_str())};
        }
        Cy_XString GetProjectLibraryPath() override { return Cy_XString(library.c_str()); }
        uint64_t ReportNumber() override { return ReportListener::ReportNumber(); }
        // Only records the command. The start file already exists, so a recorded command would
        // mean that the quick view asked to generate without need.
        void RouteToGenerateManager(UINT command) override { routed.push_back(command); }
        plat::ProcessId GeneratorProcessId() override { return -1; }
        void DebugProcess(plat::ProcessId id) override { debugged.push_back(id); }
        std::string install, out, adl, library;
        std::vector<UINT> routed;
        std::vector<plat::ProcessId> debugged;
    } host;
    host.install = bin.string();
    host.out = live.out;
    host.adl = fixture + "/project/app.jadl";
    host.library = library;

    plat::ProcessId runtime = 0;
    // Names the start file that the generator has just written; the quotes keep the location in
    // one piece if the folder contains a space.
    const std::string leading = "-K first -S \"file://" + live.out + "/first/start.json\"";
    ASSERT_EQ(RunQuickView(host, leading, 0, &runtime), 1);
    EXPECT_TRUE(host.routed.empty());  // the start file was there
    EXPECT_TRUE(host.debugged.empty());

    // The runtime's records are sent to this thread: pump until it ended.
    std::atomic<bool> ended{false};
    // Written by the waiting thread before it sets ended, and read here only after the join.
    int32_t exitCode = -1;
    // Waiting blocks, and the runtime's records need this thread to pump, so the wait gets a
    // thread of its own.
    std::thread waiter([&] {
        plat::WaitProcess(runtime, exitCode);
        ended = true;
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!ended.load() && std::chrono::steady_clock::now() < end) {
        MSG m{};
        if (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&m);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // After the deadline the runtime is killed so that the waiting thread returns and the join
    // cannot hang.
    if (!ended.load())
        ::kill(runtime, SIGKILL);
    waiter.join();
    EXPECT_EQ(exitCode, 0);

    Pump();
    const std::string text = output.Editor().GetTextUtf8();
    // The application's onload traces first, then the click's handler.
    const std::string prefix = "srb (" + std::to_string(runtime) + "): ";
    EXPECT_EQ(text, prefix + "loaded onload\n" + prefix + "hello World\n");
    // Leaving out the first letter catches both "Error" and "error".
    EXPECT_EQ(text.find("rror"), std::string::npos) << text;

    // The runtime's id changes from run to run: the picture shows the
    // pane's line with a fixed stand-in for it.
    output.Clear();
    // An id such as "(4242)" becomes "(<pid>)". The text goes through "%s" so that a percent sign
    // in it is not read as a format.
    output.AddMessage("%s", std::regex_replace(text, std::regex("\\([0-9]+\\)"), "(<pid>)").c_str());
    Pump();
    // The pane alone fills its holder, as docked in the frame (the report
    // window, which never paints, moved out of the way).
    ::ShowWindow(live.frame, SW_HIDE);
    debug.ShowWindow(SW_HIDE);
    ::MoveWindow(holder.GetSafeHwnd(), 0, 0, 360, 96, TRUE);
    ::MoveWindow(output.GetSafeHwnd(), 0, 0, 360, 96, TRUE);
    output.ShowWindow(SW_SHOW);
    ::RedrawWindow(holder.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Lets the resized windows finish their pending work before the picture is taken.
    Pump();
    // A display shows what was drawn once the server has sent its exposes
    // (the runtime's window lay over the pane).
    for (const auto shown = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
         controlscenes::OnDisplay() && std::chrono::steady_clock::now() < shown;) {
        // This loop keeps the window answering for 600 ms on a display; otherwise its condition is
        // false at once and it costs nothing.
        MSG m{};
        if (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&m);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    controlscenes::ExpectShownReference(holder.GetSafeHwnd(), "../reports/quickview-pane");
}

}  // namespace ReportReceiverTest

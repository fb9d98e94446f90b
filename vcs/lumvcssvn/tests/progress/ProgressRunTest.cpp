// The progress operation with a test clock and a recording sink: runs per
// entry, where a failure stops, the rows and their colours, the time text,
// the title, and the buttons while the worker runs.
#include "progress/ProgressRun.h"

#include "SvnFixture.h"

#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

using namespace lumvcssvn;

struct Row {
    std::string text;
    RowKind kind;
    bool operator==(const Row& other) const { return text == other.text && kind == other.kind; }
};

class RecordingSink : public ProgressSink {
public:
    void AddRow(const CString& text, RowKind kind) override
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        rows.push_back({text.ToUtf8(), kind});
    }
    void Step() override { ++steps; }
    void EnableButtons(bool ok, bool cancel) override { buttons.push_back({ok, cancel}); }
    void SetStatusText(const CString& text) override { status = text.ToUtf8(); }
    void Done(int value) override { result = value; }

    std::vector<Row> rows;
    std::atomic<int> steps{0};
    std::vector<std::pair<bool, bool>> buttons;
    std::string status;
    int result = -1;

private:
    std::mutex m_mutex;
};

class FixedClock : public ProgressClock {
public:
    explicit FixedClock(std::vector<int64_t> times) : m_times(std::move(times)) {}
    int64_t Seconds() override { return m_times[std::min(m_next++, m_times.size() - 1)]; }

private:
    std::vector<int64_t> m_times;
    size_t m_next = 0;
};

class SvnProgress : public ::testing::Test {
protected:
    // A client in the test's place that writes its last argument to a log.
    SvnSession Recorder(const std::string& body = "")
    {
        const std::string path = m_scratch / "svn";
        svntest::WriteFile(path, "#!/bin/sh\n" + body + "for last; do :; done\necho \"$last\" >> \"$0.log\"\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return SvnSession{CString::FromUtf8(path), CString(), CString()};
    }
    std::string Runs() { return svntest::ReadFile(m_scratch / "svn.log"); }

    svntest::ScratchFolder m_scratch;
    RecordingSink m_sink;
};

TEST_F(SvnProgress, UpdateRunsPerEntryAndFolderUpdatePerFolder)
{
    const SvnSession session = Recorder();
    ProgressInputs inputs;
    inputs.paths = {u"/p/a.xml", u"/p/b.xml", u"/p/sub"};
    inputs.operation = kOpUpdate;
    {
        ProgressRun run(session, inputs, m_sink);
        EXPECT_EQ(run.Title(), u"SVN - UPDATE");
        EXPECT_EQ(run.Range(), 3);
        EXPECT_EQ(run.RunOperation(), 1);
    }
    EXPECT_EQ(Runs(), "/p/a.xml\n/p/b.xml\n/p/sub\n");
    EXPECT_EQ(m_sink.steps, 3);

    std::filesystem::remove(m_scratch / "svn.log");
    inputs.operation = kOpUpdateFolders;
    inputs.paths.push_back(u"/P/C.XML");   // the same folder in another case
    inputs.paths.push_back(u"/q/x.xml");   // outside the project folder
    inputs.projectFolder = u"/p";
    ProgressRun folders(session, inputs, m_sink);
    EXPECT_EQ(folders.Title(), u"SVN - UPDATE");
    EXPECT_EQ(folders.RunOperation(), 1);
    EXPECT_EQ(Runs(), "/p\n/p/sub\n");
    EXPECT_EQ(ProgressRun::CollectFolders({u"/home/u.name/p/sub", u"/p/../etc/x.js"}, u"/home/u.name/p"),
              std::vector<CString>{u"/home/u.name/p/sub"});
}

// Real deletes: the second path is no working-copy file.
TEST_F(SvnProgress, DeleteStopsAtTheFirstFailure)
{
    svntest::Repository repository(m_scratch);
    const std::string wc = repository.Checkout("wc");
    const SvnSession session = svntest::Session();
    ProgressInputs inputs;
    inputs.operation = kOpDelete;
    inputs.paths = {CString::FromUtf8(wc + "/a.js"), CString::FromUtf8(wc + "/none.js"),
                    CString::FromUtf8(wc + "/b.js")};
    ProgressRun run(session, inputs, m_sink);
    EXPECT_EQ(run.Title(), u"SVN - DELETE");
    EXPECT_EQ(run.RunOperation(), 0);
    // The first output, the second's lines in red, the blue last row.
    ASSERT_GE(m_sink.rows.size(), 3u);
    EXPECT_EQ(m_sink.rows[0], (Row{"D         " + wc + "/a.js", RowKind::Succeeded}));
    for (size_t i = 1; i + 1 < m_sink.rows.size(); ++i)
        EXPECT_EQ(m_sink.rows[i].kind, RowKind::Failed) << m_sink.rows[i].text;
    EXPECT_NE(m_sink.rows[1].text.find("svn: "), std::string::npos);
    EXPECT_EQ(m_sink.rows.back(), (Row{"Finished!", RowKind::Finished}));
    EXPECT_EQ(m_sink.steps, 1);
    EXPECT_EQ(svntest::Shell(std::string(svntest::kSvn) + " status " + svntest::Quote(wc)),
              "D       " + wc + "/a.js\n");
}

TEST_F(SvnProgress, CommitGoesOnAndEmptyListsFinish)
{
    const SvnSession session = Recorder("case \"$*\" in *bad*) echo 'svn: E155010: no'; esac\n");
    ProgressInputs inputs;
    inputs.operation = kOpCommit;
    inputs.message = u"m";
    inputs.paths = {u"/p/bad.js", u"/p/good.js"};
    ProgressRun run(session, inputs, m_sink);
    EXPECT_EQ(run.Title(), u"SVN - COMMIT");
    EXPECT_EQ(run.RunOperation(), 1);
    EXPECT_EQ(Runs(), "/p/bad.js\n/p/good.js\n");
    EXPECT_EQ(m_sink.rows.front(), (Row{"svn: E155010: no", RowKind::Failed}));
    EXPECT_EQ(m_sink.steps, 1);

    for (int operation : {int(kOpCommit), int(kOpDelete), int(kOpUpdateFolders)}) {
        RecordingSink empty;
        ProgressInputs none;
        none.operation = operation;
        ProgressRun nothing(session, none, empty);
        EXPECT_EQ(nothing.RunOperation(), 1) << operation;
        EXPECT_EQ(empty.rows, (std::vector<Row>{{"Finished!", RowKind::Finished}}));
    }
    RecordingSink other;
    ProgressInputs eleven;
    eleven.operation = 11;
    eleven.paths = {u"/p/a.js"};
    ProgressRun help(session, eleven, other);
    EXPECT_EQ(help.RunOperation(), 0);
    EXPECT_TRUE(other.rows.empty());
}

TEST_F(SvnProgress, TimeTextAndFlags)
{
    FixedClock clock({100, 165});
    ProgressInputs inputs;
    inputs.operation = kOpRevert;
    ProgressRun run(Recorder(), inputs, m_sink, &clock);
    EXPECT_EQ(run.RunOperation(), 1);
    EXPECT_EQ(m_sink.status, "1 minute(s) and 5 second(s)");
    EXPECT_EQ(m_sink.buttons, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}}));
    EXPECT_TRUE(run.Finished());
    EXPECT_FALSE(run.Running());
    EXPECT_EQ(m_sink.result, 1);
    EXPECT_EQ(ProgressRun::ElapsedText(0), u"0 minute(s) and 0 second(s)");
    EXPECT_EQ(ProgressRun::ElapsedText(3601), u"60 minute(s) and 1 second(s)");
}

// The client waits for a file the test makes: both buttons are inert until
// the worker is done; OK then joins it.
TEST_F(SvnProgress, ButtonsAreInertWhileTheWorkerRuns)
{
    const std::string gate = m_scratch / "gate";
    const SvnSession session =
        Recorder("while [ ! -e " + svntest::Quote(gate) + " ]; do sleep 0.01; done\n");
    ProgressInputs inputs;
    inputs.operation = kOpCheckout;
    inputs.checkoutUrl = u"file:///r";
    inputs.paths = {u"/p"};
    ProgressRun run(session, inputs, m_sink);
    ASSERT_TRUE(run.Start());
    while (!run.Running() && !run.Finished())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(run.PressOk(), 0);
    EXPECT_EQ(run.PressCancel(), 0);
    svntest::WriteFile(gate, "");
    while (!run.Finished())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(run.PressCancel(), IDCANCEL);
    EXPECT_EQ(run.PressOk(), IDOK);
    EXPECT_EQ(run.Result(), 1);
    EXPECT_EQ(Runs(), "/p\n");

    // Without a worker the first press only marks the run finished.
    ProgressRun never(session, inputs, m_sink);
    EXPECT_EQ(never.PressOk(), 0);
    EXPECT_EQ(never.PressOk(), IDOK);
    EXPECT_EQ(never.Result(), 0);
}

}  // namespace

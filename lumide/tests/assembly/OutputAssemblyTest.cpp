// The shell joined to the output pane and the report listener: pane 3903
// is a real output pane, a line another process sends over the report
// socket shows in it, the frame hands the hold and resume messages to the
// receiver, closing the frame stops the listener, and the program starts
// and ends headless with the pane in place. The sender is this
// test program started again with one test chosen (ReportSender below).
#include "tests/app/StudioScene.h"

#include "lumide/assembly/OutputAssembly.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/reports/ReportListener.h"
#include "lumide/reports/ReportReceiver.h"
#include "platform/ipc/HostReport.h"
#include "platform/process/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace OutputAssemblyTest_ns {

using namespace studio_scene;

constexpr const char* kSocketVariable = "LUM_TEST_REPORT_SOCKET";

// The sender process's whole work: two records of one line, then its
// exit code says how many were answered.
TEST(OutputAssemblySender, SendsTwoLinesWhenStartedAsTheSender)
{
    const char* socket = std::getenv(kSocketVariable);
    if (socket == nullptr)
        GTEST_SKIP() << "started by the frame test only";
    const std::vector<plat::HostRecord> records = {
        plat::MakeHostRecord(102, 4242, 999, u"lumetra generator", u"first line", 10, 3),
        plat::MakeHostRecord(102, 4242, 999, u"lumetra generator", u"second line", 11, 0),
    };
    ::_exit(plat::SendHostRecords(socket, records, 5000));
}

class OutputAssembly : public StudioScene {
protected:
    void SetUp() override
    {
        StudioScene::SetUp();
        lumide::InstallOutputPane();
    }
    void TearDown() override
    {
        lumide::RemoveOutputPane();
        StudioScene::TearDown();
    }
    // Starts the sender and pumps the frame's messages until it has ended;
    // its exit code.
    int RunSender(const std::string& socket)
    {
        ::setenv(kSocketVariable, socket.c_str(), 1);
        plat::ProcessId sender = 0;
        const bool started = plat::StartProcess(
            "/proc/self/exe", {"--gtest_filter=OutputAssemblySender.SendsTwoLinesWhenStartedAsTheSender"}, nullptr,
            sender);
        ::unsetenv(kSocketVariable);
        if (!started)
            return -1;
        int status = 0;
        while (::waitpid(sender, &status, WNOHANG) == 0)
            Pump();
        Pump();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(OutputAssembly, ALineSentOverTheSocketShowsInTheOutputPane)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    CBarMessage* output = lumide::FrameOutputPane(*frame);
    ASSERT_NE(nullptr, output) << "pane 3903 is the output pane";
    EXPECT_TRUE(::IsWindow(output->GetSafeHwnd()));
    ASSERT_NE(nullptr, frame->GetReportPort()) << "the frame started the listener";

    const std::string socket = plat::HostReportSocketPath(lumide::ReportListener::ReportNumber());
    ASSERT_TRUE(std::filesystem::exists(socket));
    EXPECT_EQ(2, RunSender(socket));
    Pump();
    EXPECT_EQ("lumetra generator (4242): first line\nlumetra generator (4242): Fatal Error: second line\n",
              output->Editor().GetTextUtf8());

    // Between 1135 and 1136 the frame's receiver takes no record.
    output->Clear();
    const plat::HostRecord held = plat::MakeHostRecord(102, 4242, 999, u"lumetra generator", u"held", 4, 3);
    COPYDATASTRUCT data{held.dataWord, DWORD(held.bytes.size()), const_cast<uint8_t*>(held.bytes.data())};
    frame->SendMessage(lumide::kMsgHoldReports);
    frame->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    Pump();
    EXPECT_EQ("", output->Editor().GetTextUtf8());
    frame->SendMessage(lumide::kMsgResumeReports);
    frame->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    Pump();
    EXPECT_EQ("lumetra generator (4242): held\n", output->Editor().GetTextUtf8());

    // Closed, the frame listens no more.
    Close();
    EXPECT_LE(plat::SendHostRecords(socket, {held}, 1000), 0);
}

// What the project model and the frame's opening write for the user shows
// in the output pane, each a line, an error with its mark.
TEST_F(OutputAssembly, TheProjectLinesShowInTheOutputPane)
{
    ASSERT_TRUE(Start());
    CBarMessage* output = lumide::FrameOutputPane(*Frame());
    ASSERT_NE(nullptr, output);
    output->Clear();
    lumide::project::AddOutputLine(0, 0, Cy_XString("Fail to open project : \"/p/a.jprj\""));
    lumide::project::AddOutputLine(2, 0, Cy_XString("Ready"));
    Frame()->OpenFile(Cy_XString("/nowhere/a.jadl"), nullptr);
    Pump();
    EXPECT_EQ("[Error:] Fail to open project : \"/p/a.jprj\"\nReady\nThis file is not exist : \"/nowhere/a.jadl\"\n",
              output->Editor().GetTextUtf8());
}

// The program as the start-up benchmark runs it: headless, its output
// pane and listener made with the frame, closed after the first paint.
TEST_F(OutputAssembly, TheProgramStartsHeadlessAndEndsWithZeroAfterItsFirstPaint)
{
    plat::ProcessId program = 0;
    ASSERT_TRUE(plat::StartProcess(LUM_IDE_PROGRAM, {"--backend", "headless", "--exit-after-paint"}, nullptr, program));
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(program, code));
    EXPECT_EQ(0, code);
    EXPECT_FALSE(std::filesystem::exists(plat::HostReportSocketPath(uint64_t(program))))
        << "the listener's socket goes with the frame";
}

}  // namespace OutputAssemblyTest_ns

// The deploy wizard headless over a scripted host: a cancel that comes
// while the run waits for the generator ends the generator, says so, and
// closes the wizard only once the wait has returned; nothing is written.
#include "../BuildTestHost.h"
#include "HeadlessDialogs.h"

#include "lumide/build/core/CQDGenerateManager.h"
#include "lumide/build/ui/CDlgDeployWizard.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <signal.h>

namespace lumide::build::test {
namespace {

class DeployWizardTest : public HeadlessDialogTest {
protected:
    void SetUp() override
    {
        HeadlessDialogTest::SetUp();
        host.installFolder = scratch.Path() + "/install";
        host.projectFile = scratch.Path() + "/prj/prj.jprj";
        host.projectFolder = scratch.Path() + "/prj";
        host.activeApplication = scratch.Path() + "/prj/start.jadl";
        host.settings["outputpath"] = scratch.Path() + "/out";
        std::filesystem::create_directories(site);
    }
    ScratchFolder scratch;
    ScriptedHost host;
    CQDGenerateManager manager{host};
    std::string site = scratch.Path() + "/site";
};

TEST_F(DeployWizardTest, CancelDuringTheGeneratorEndsItAndClosesAfterTheWait)
{
    // A generator that says it started and then takes its time.
    const std::string started = scratch.Path() + "/started";
    std::filesystem::permissions(
        scratch.Write("install/lumemit", "#!/bin/sh\necho $$ > '" + started + ".tmp'\nmv '" + started + ".tmp' '" +
                                             started + "'\nexec sleep 30\n"),
        std::filesystem::perms::owner_all);
    host.answers = {kBoxOk};

    CDlgDeployWizard wizard(host, manager, DeployKind::Application);
    std::atomic<HWND> shown{nullptr};
    plat::headless::ScriptWhenBlocked([&] {
        const HWND dialog = wizard.GetSafeHwnd();
        shown = dialog;
        // The folder typed, then Deploy.
        HWND edit = ControlBelow(dialog, kDeployFolderEdit);
        ASSERT_NE(edit, nullptr);
        ::SetWindowTextW(edit, CString::FromUtf8(site).GetString());
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kDeployNext, BN_CLICKED), 0);
    });
    // The user's Cancel, once the generator runs: it arrives inside the
    // run's wait.
    std::thread user([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(started) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::PostMessageW(shown.load(), WM_COMMAND, MAKEWPARAM(kDeployCancel, BN_CLICKED), 0);
    });
    const auto before = std::chrono::steady_clock::now();
    const INT_PTR answer = wizard.DoModal();
    user.join();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(20));

    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
    ASSERT_TRUE(std::filesystem::exists(started));
    int pid = 0;
    std::ifstream(started) >> pid;
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(::kill(pid, 0) == -1 && errno == ESRCH) << "the generator still runs";
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, BoxKind::Information);
    EXPECT_EQ(host.boxes[0].title, "Information");
    EXPECT_EQ(host.boxes[0].text, "Deploy has been canceled.");
    EXPECT_TRUE(std::filesystem::is_empty(site));
}

}  // namespace
}  // namespace lumide::build::test

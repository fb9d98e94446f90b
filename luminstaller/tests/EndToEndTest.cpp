// Install, make a launcher shortcut, update silently with -US true (which
// makes the lost shortcut again and restarts lumetra), then uninstall with
// the installed uninstaller: the prefix and the registry store are as they
// were before, and the shortcut and its record are gone.
#include "InstallerFixture.h"

#include "Cy_Registry.h"
#include "lumlauncherbase/Cy_QJLauncherBase.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"
#include "lumlauncherbase/Cy_QJSetupInfo.h"
#include "platform/process/Process.h"

#include <cstdlib>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST_F(InstallerRun, InstallUpdateAndUninstallLeaveNothingBehind)
{
    // On the GTK back end the installer's window needs a display.
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    if (backend && std::string(backend) == "gtk" && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    WriteFile(prefix + "/bin/other-tool", "not ours");
    // The store as any first use leaves it (its folders and lock files).
    for (plat::HKEY rootKey : {plat::HKEY_CURRENT_USER, plat::HKEY_CLASSES_ROOT}) {
        Cy_Registry scratch;
        ASSERT_TRUE(scratch.Create(rootKey, "LumScratch"));
        ASSERT_TRUE(scratch.Close());
        ASSERT_TRUE(Cy_Registry::DeleteTree(rootKey, "LumScratch"));
    }
    const auto prefixBefore = Tree(prefix);
    const auto storeBefore = Tree(config);

    ASSERT_EQ(Install(), 0);
    ASSERT_TRUE(fs::exists(folder + "/lumetra"));
    const std::string url = "http://127.0.0.1:9/app/boot.xml";

    // A page's launcher finds the installed program through the uninstall
    // entry and starts it.
    Cy_QJLauncherBase launcher;
    launcher.m_pageUrl = "http://127.0.0.1:9/app/index.html";
    launcher.m_key = "demo";
    launcher.m_bootstrap = url;
    launcher.m_engineSetupKey = "{212D7517-F389-406B-99CF-9AB3B35B428D}";
    launcher.Launch();
    ASSERT_TRUE(WaitFor(record + "/done"));
    const std::string started = ReadAll(record + "/cmdline");
    EXPECT_EQ(started.substr(0, started.find('\0')), folder + "/lumetra");
    fs::remove(record + "/done");

    const Cy_QJLauncherUtil util;
    ASSERT_EQ(util.MakeShortcutFile("Demo App", "Desktop", false, folder + "/lumetra", "demo", url, ""), 0);
    const std::string shortcut = desktop + "Demo App.desktop";
    ASSERT_TRUE(fs::exists(shortcut));
    fs::remove(shortcut);

    // The engine's update: silent, the same version, -US true.
    ASSERT_EQ(Install({"/vISSCRIPTCMDLINE=\"'/S' '-k' 'demo' '-s' '" + url + "' '-US' 'true' \""}), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(fs::exists(shortcut)) << "the shortcut was not made again";
    ASSERT_TRUE(WaitFor(record + "/done"));
    const auto [valid, output] = Run("desktop-file-validate " + Quoted(shortcut) + " 2>&1");
    EXPECT_EQ(valid, 0) << output;

    // Two installations, one count each: one uninstall takes them away.
    plat::ProcessId id = 0;
    ASSERT_TRUE(plat::StartProcess(folder + "/lumetra14_Uninstaller", {}, nullptr, id));
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(id, code));
    EXPECT_EQ(code, 0);

    EXPECT_FALSE(fs::exists(shortcut));
    EXPECT_FALSE(fs::exists(Cy_QJSetupInfo::FilePath(util)));
    EXPECT_EQ(Tree(prefix), prefixBefore);
    EXPECT_EQ(Tree(config), storeBefore);
}

TEST_F(InstallerRun, TheUninstallerLeavesOtherFilesAndOtherShortcuts)
{
    ASSERT_EQ(Install(), 0);
    WriteFile(folder + "/notes.txt", "the user's");
    const Cy_QJLauncherUtil util;
    ASSERT_EQ(util.MakeShortcutFile("Other", "Desktop", false, "/opt/elsewhere/lumetra", "k", "http://x/", ""), 0);
    plat::ProcessId id = 0;
    ASSERT_TRUE(plat::StartProcess(folder + "/lumetra14_Uninstaller", {}, nullptr, id));
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(id, code));
    EXPECT_EQ(code, 1) << "the folder stays, so not everything went";
    EXPECT_EQ(ReadAll(folder + "/notes.txt"), "the user's");
    EXPECT_FALSE(fs::exists(folder + "/lumetra"));
    EXPECT_TRUE(fs::exists(desktop + "Other.desktop"));
    std::vector<Cy_QJSetupRecord> records;
    ASSERT_EQ(Cy_QJSetupInfo::Read(Cy_QJSetupInfo::FilePath(util), records), 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, "Other");
    EXPECT_FALSE(Cy_InstallRegistration::UninstallEntryExists());
}

}  // namespace

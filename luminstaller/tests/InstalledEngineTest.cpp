// The installer with the build's own payload: the real runtime program,
// host control and plug-ins. Installed into a temporary prefix, every
// program and library finds what it links in the installation folder or
// the system's folders (never the build tree); the installed lumetra runs
// the sample application against its loopback server and ends with 0; the
// control's class keys and the plug-ins' keys are written; an engine
// update makes a lost launcher shortcut again and restarts lumetra with
// its options; the installed uninstaller removes the shortcut and its
// record and leaves the prefix and the registry store as they were.
#include "InstallerFixture.h"

#include "Cy_EngineCheck.h"
#include "Cy_Registry.h"
#include "hosts/tests/endtoend/AppServer.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"
#include "lumlauncherbase/Cy_QJSetupInfo.h"
#include "platform/process/Process.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kControlClassKey[] = "CLSID\\{6DB5422D-536F-4B80-B32C-16BEA0971512}";

// The paths whose presence or bytes differ between two trees (the files
// here are large: a failure names them only).
std::vector<std::string> Differences(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after)
{
    std::vector<std::string> out;
    for (const auto& [path, bytes] : before) {
        const auto it = after.find(path);
        if (it == after.end() || it->second != bytes)
            out.push_back(path);
    }
    for (const auto& [path, bytes] : after)
        if (!before.count(path))
            out.push_back(path);
    return out;
}

class InstalledEngine : public InstallerRun {
public:
    void SetUp() override
    {
        InstallerRun::SetUp();
        // lumetra keeps its single-instance sockets only in a runtime
        // folder of this user's alone.
        fs::permissions(root + "/run", fs::perms::owner_all, fs::perm_options::replace);
        const char* fonts = std::getenv("FONTCONFIG_FILE");
        savedFonts = fonts ? std::optional<std::string>(fonts) : std::nullopt;
        setenv("FONTCONFIG_FILE", fs::absolute(LUM_ENGINE_FONT_CONFIG).c_str(), 1);
        payload = ReadAll(LUM_ENGINE_PAYLOAD);
        ASSERT_FALSE(payload.empty());
        server = std::make_unique<lumrt::hosttest::AppServer>(fs::absolute(LUM_ENGINE_APP_SERVER).string(),
                                                              root + "/server");
        ASSERT_FALSE(server->Origin().empty()) << "the application server did not start";
    }
    void TearDown() override
    {
        server.reset();
        if (savedFonts)
            setenv("FONTCONFIG_FILE", savedFonts->c_str(), 1);
        else
            unsetenv("FONTCONFIG_FILE");
        InstallerRun::TearDown();
    }

    // The installed lumetra with the application's key and bootstrap.
    plat::ProcessId StartLumetra()
    {
        plat::ProcessId id = 0;
        EXPECT_TRUE(plat::StartProcess(folder + "/lumetra", {"-K", "demo", "-S", server->BootstrapUrl(), "-OO", "1"},
                                       nullptr, id));
        return id;
    }
    // A second start of the same application hands over to the running one,
    // which ends as its button would end it; the second's code (-2).
    int32_t StartSecondAndWait()
    {
        const plat::ProcessId second = StartLumetra();
        int32_t code = 0;
        EXPECT_TRUE(plat::WaitProcess(second, code));
        return code;
    }
    size_t Count(const std::string& request) const
    {
        const std::vector<std::string> requests = server->Requests();
        return size_t(std::count(requests.begin(), requests.end(), request));
    }
    bool WaitForCount(const std::string& request, size_t count) const
    {
        for (int i = 0; i < 6000 && Count(request) < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Count(request) >= count;
    }

    std::optional<std::string> savedFonts;
    std::unique_ptr<lumrt::hosttest::AppServer> server;
};

TEST_F(InstalledEngine, InstalledFilesLinkNothingOfTheBuildTree)
{
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    if (backend && std::string(backend) == "gtk" && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ASSERT_EQ(Install(), 0);
    const std::string build = fs::canonical(LUM_ENGINE_BUILD_TREE).string();
    size_t checked = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().string();
        const auto [isElf, header] = Run("head -c 4 " + Quoted(file) + " | od -An -c");
        if (header.find("E   L   F") == std::string::npos)
            continue;
        ++checked;
        SCOPED_TRACE(file);
        const auto [dynamicRead, dynamic] = Run("readelf -d " + Quoted(file) + " | grep -E 'RPATH|RUNPATH'");
        if (dynamicRead == 0)
            EXPECT_NE(dynamic.find("[$ORIGIN]"), std::string::npos) << dynamic;
        const auto [lddCode, resolved] = Run("ldd " + Quoted(file) + " 2>&1");
        EXPECT_EQ(lddCode, 0) << resolved;
        EXPECT_EQ(resolved.find("not found"), std::string::npos) << resolved;
        EXPECT_EQ(resolved.find(build), std::string::npos) << resolved;
        // The project's own libraries come from the installation folder.
        for (const char* ours : {"libplatform.so =>", "liblumengine.so =>", "libnode.so.108 =>"}) {
            const size_t at = resolved.find(ours);
            if (at != std::string::npos)
                EXPECT_EQ(resolved.compare(at + std::strlen(ours) + 1, folder.size() + 1, folder + "/"), 0)
                    << resolved;
        }
    }
    // The thirteen rows less the two skipped and the registry text, and the
    // five libraries they link (the window back end where the build has it).
    EXPECT_GE(checked, 14u);
}

// On the GTK back end without a display the progress window's loop ends
// at once; the installer must come back instead of waiting for its worker,
// which waits for phases nobody applies any more.
TEST_F(InstalledEngine, WithoutADisplayTheInstallerComesBack)
{
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    if (!backend || std::string(backend) != "gtk" || std::getenv("DISPLAY"))
        GTEST_SKIP() << "only on the GTK back end without a display";
    const auto started = std::chrono::steady_clock::now();
    (void)Install();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

TEST_F(InstalledEngine, InstallRunUpdateAndUninstallLeaveNothingBehind)
{
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    if (backend && std::string(backend) == "gtk" && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    for (plat::HKEY rootKey : {plat::HKEY_CURRENT_USER, plat::HKEY_CLASSES_ROOT}) {
        Cy_Registry scratch;
        ASSERT_TRUE(scratch.Create(rootKey, "LumScratch"));
        ASSERT_TRUE(scratch.Close());
        ASSERT_TRUE(Cy_Registry::DeleteTree(rootKey, "LumScratch"));
    }
    const auto prefixBefore = Tree(prefix);
    const auto storeBefore = Tree(config);

    ASSERT_EQ(Install(), 0);
    EXPECT_TRUE(Boxes().empty());

    // The control registered itself from the installed file; the plug-ins'
    // keys name the installed libraries.
    Cy_Registry server32;
    ASSERT_TRUE(server32.Open(plat::HKEY_CLASSES_ROOT, std::string(kControlClassKey) + "\\InprocServer32"));
    std::string module;
    ASSERT_TRUE(server32.GetText("", module));
    EXPECT_EQ(module, folder + "/liblumhostctl.so");
    ASSERT_TRUE(server32.Close());
    for (const auto& [key, file] : {std::pair{Cy_InstallRegistration::kHostPluginKey, "libnplumhost.so"},
                                    {Cy_InstallRegistration::kBootPluginKey, "libnplumboot.so"}}) {
        Cy_Registry plugin;
        ASSERT_TRUE(plugin.Open(plat::HKEY_CURRENT_USER, key)) << key;
        std::string path;
        ASSERT_TRUE(plugin.GetText("Path", path));
        EXPECT_EQ(path, folder + "/" + file);
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
    }

    // The installed program runs the application; a second start ends it.
    const plat::ProcessId first = StartLumetra();
    ASSERT_TRUE(server->WaitFor("/report/shown", 60000)) << ::testing::PrintToString(server->Requests());
    EXPECT_EQ(StartSecondAndWait(), -2);
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(first, code));
    EXPECT_EQ(code, 0) << ::testing::PrintToString(server->Requests());
    EXPECT_EQ(Count("/report/shown?text=Main"), 1u);
    EXPECT_EQ(Count("/report/exit"), 1u);

    // A page's launcher made a shortcut, since lost; the update makes it
    // again.
    const Cy_QJLauncherUtil util;
    ASSERT_EQ(util.MakeShortcutFile("Demo App", "Desktop", false, folder + "/lumetra", "demo", server->BootstrapUrl(),
                                    ""),
              0);
    const std::string shortcut = desktop + "Demo App.desktop";
    ASSERT_TRUE(fs::remove(shortcut));

    // The engine's update: silent, then lumetra again with its options.
    ASSERT_EQ(Install({"/vISSCRIPTCMDLINE=\"'/S' '-k' 'demo' '-s' '" + server->BootstrapUrl() +
                       "' '-OO' '1' '-US' 'true' \""}),
              0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(fs::exists(shortcut)) << "the shortcut was not made again";
    const auto [valid, validation] = Run("desktop-file-validate " + Quoted(shortcut) + " 2>&1");
    EXPECT_EQ(valid, 0) << validation;
    EXPECT_NE(ReadAll(shortcut).find("Exec=\"" + folder + "/lumetra\" "), std::string::npos) << ReadAll(shortcut);
    ASSERT_TRUE(WaitForCount("/report/shown?text=Main", 2)) << ::testing::PrintToString(server->Requests());
    const Cy_EngineCheck::Found running = Cy_EngineCheck::Scan(folder);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running.begin()->second.name, "lumetra");
    // Nothing of the build tree is mapped; on the GTK back end the window
    // layer comes from the installation folder too.
    const std::string maps = ReadAll("/proc/" + std::to_string(running.begin()->first) + "/maps");
    EXPECT_EQ(maps.find(fs::canonical(LUM_ENGINE_BUILD_TREE).string()), std::string::npos);
    if (backend && std::string(backend) == "gtk")
        EXPECT_NE(maps.find(folder + "/liblumwindowgtk.so"), std::string::npos);
    // The installer reaps the program it started: its end shows as the
    // application's exit report and the process going away.
    EXPECT_EQ(StartSecondAndWait(), -2);
    EXPECT_TRUE(WaitForCount("/report/exit", 2)) << ::testing::PrintToString(server->Requests());
    for (int i = 0; i < 1000 && !Cy_EngineCheck::Scan(folder).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Cy_EngineCheck::Scan(folder).empty());

    plat::ProcessId id = 0;
    ASSERT_TRUE(plat::StartProcess(folder + "/lumetra14_Uninstaller", {}, nullptr, id));
    ASSERT_TRUE(plat::WaitProcess(id, code));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(fs::exists(shortcut));
    EXPECT_FALSE(fs::exists(Cy_QJSetupInfo::FilePath(util)));
    Cy_Registry gone;
    EXPECT_FALSE(gone.Open(plat::HKEY_CLASSES_ROOT, kControlClassKey));
    EXPECT_EQ(Differences(prefixBefore, Tree(prefix)), std::vector<std::string>{});
    EXPECT_EQ(Differences(storeBefore, Tree(config)), std::vector<std::string>{});
}

}  // namespace

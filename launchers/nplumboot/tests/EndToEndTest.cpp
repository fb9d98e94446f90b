// From installation to a running program: the engine installer installs
// into a temporary prefix, a page in our page host embeds the launcher (the
// plug-in, then the control),
// which finds the installed program through the uninstall entry, fetches
// the splash from the page's server, writes both files, makes a shortcut
// and starts the program; the shortcut validates and, run through its Exec
// line, starts the same program with the same arguments.
//
// The payload carries no runtime program yet: the stand-in one is put into
// the installation folder after the installer ran.
#include "LaunchFixture.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr char kSetupKey[] = "{212D7517-F389-406B-99CF-9AB3B35B428D}";

class EndToEnd : public LaunchTree {
public:
    std::string Backend() const
    {
        const char* backend = std::getenv("LUM_WINDOW_BACKEND");
        return backend && std::string(backend) == "gtk" ? "gtk" : "headless";
    }
    // The installer's own allocations of the font library are not the test's.
    std::pair<int, std::string> Install()
    {
        return Run("ASAN_OPTIONS=detect_leaks=0 " + std::string(LUM_INSTALLER) + " --prefix " +
                   Quoted(root + "/.local") + " 2>&1");
    }
    std::pair<int, std::string> RunPage(const std::string& page)
    {
        WriteFile(root + "/page.json", page);
        std::filesystem::create_directories(root + "/png");
        return Run(std::string(LUMPAGE_PROGRAM) + " --backend " + Backend() + " --seconds 0 --png " +
                   Quoted(root + "/png") + " --page " + Quoted(root + "/page.json") + " 2>&1");
    }
};

TEST_F(EndToEnd, InstallThenLaunchFromAPageAndFromTheShortcut)
{
    if (Backend() == "gtk" && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    const auto [installed, installLog] = Install();
    ASSERT_EQ(installed, 0) << installLog;
    const std::string folder = root + "/.local/lib/lumetra/14/";
    ASSERT_TRUE(std::filesystem::exists(folder + "liblumengine.so")) << installLog;
    InstallProgram(folder + "lumetra");

    DownloadPeer peer;
    std::string why;
    ASSERT_TRUE(peer.Start(false, why)) << why;
    peer.Serve("splash.png", "PNG bytes");
    peer.Serve("icon.png", "icon bytes");
    const std::string bootstrap = peer.Url("/app/start.json");
    const std::string launchSettings = std::string(R"(["key", "demo"], ["bjson", ")") + bootstrap +
                                 R"("], ["splashimage", "splash.png"], ["enginesetupkey", ")" + kSetupKey + R"("])";
    // The same page with either launcher: the plug-in reports through the
    // page function, the control through its error event.
    struct Road {
        std::string name, element, shortcut, failure;
    };
    const Road roads[] = {
        {"npapi", R"("kind": "npapi", "mime": "application/lumetralauncher14-plugin", "library": "nplumboot",
                     "attributes": [)" + launchSettings + R"(, ["error", "onLauncherError"]])",
         R"({ "call": "addWebInfo", "args": [] }, { "call": "makeshortcut", "args": ["Demo", "icon.png", "desktop"] })",
         "page: onLauncherError"},
        {"activex", R"("kind": "activex", "clsid": "{A7969122-0BB8-452A-93C9-72641B76CFB7}", "library": "lumbootctl",
                       "params": [)" + launchSettings + R"(])",
         R"({ "call": "addwebinfo", "args": [] },
            { "call": "makeshortcut", "args": ["Demo", "icon.png", "desktop", false] })",
         "event: l1 error"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        std::filesystem::remove(record + "done");
        std::filesystem::remove(desktop + "Demo.desktop");
        const std::string page = R"({
          "url": ")" + peer.Url("/files/index.html") + R"(", "cookie": "sid=42; lang=en", "width": 320, "height": 120,
          "elements": [{ "id": "l1", "x": 0, "y": 0, "width": 200, "height": 60, )" + road.element + R"( }],
          "functions": { "onLauncherError": {} },
          "steps": [ { "create": "l1" }, { "attach": "l1" },
                     { "set": "globalvalue", "value": "g1:s=a" },
                     { "call": "getengineversion", "args": [")" + std::string(kSetupKey) + R"("] },
                     )" + road.shortcut + R"(,
                     { "call": "launch", "args": [] },
                     { "destroy": "l1" } ] })";
        const auto [status, log] = RunPage(page);
        EXPECT_EQ(status, 0) << log;
        EXPECT_EQ(log.find(road.failure), std::string::npos) << log;
        EXPECT_NE(log.find("getengineversion(\"" + std::string(kSetupKey) + "\") -> "), std::string::npos) << log;
        EXPECT_NE(log.find("\"14.0.0.143\"\n"), std::string::npos) << "the installed version\n" << log;

        ASSERT_TRUE(WaitForRecord()) << log;
        const std::vector<std::string> arguments = {folder + "lumetra", "-K", "demo", "-S", bootstrap};
        EXPECT_EQ(RecordedArguments(), arguments);
        EXPECT_EQ(ReadAll(record + "globalvalue"), std::string("g1:s=a,sid:s=42,lang:s=en") + '\0');
        EXPECT_EQ(ReadAll(record + "profile"), ReadAll(settings + "lumetra.xml"));
        EXPECT_NE(peer.Log().find("\"path\": \"/files/splash.png\""), std::string::npos) << peer.Log();

        const std::string shortcut = desktop + "Demo.desktop";
        ASSERT_TRUE(std::filesystem::exists(shortcut)) << log;
        const auto [valid, report] = Run("desktop-file-validate " + Quoted(shortcut) + " 2>&1");
        EXPECT_EQ(valid, 0) << report;
        EXPECT_EQ(report, "");

        // The shortcut's Exec line, cut as the desktop cuts it, starts the
        // same program with the same arguments.
        std::filesystem::remove(record + "done");
        const auto [ran, output] =
            Run("python3 -c 'import json, subprocess, sys; subprocess.run(json.loads(subprocess.check_output("
                "[\"python3\", sys.argv[1], sys.argv[2]])), check=True)' " +
                Quoted(std::filesystem::absolute(LUM_EXEC_ORACLE).string()) + " " + Quoted(shortcut) + " 2>&1");
        EXPECT_EQ(ran, 0) << output;
        ASSERT_TRUE(WaitForRecord());
        EXPECT_EQ(RecordedArguments(), arguments);
    }
}

}  // namespace

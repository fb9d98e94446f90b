// The launcher plug-in in our page host: lumpage loads it from the
// library folder, embeds it with the page's attributes and runs the page's
// steps; the plug-in downloads the splash from the page's server, writes
// the profile and the global values and starts the stand-in runtime
// program, and the page's error function hears what failed.
#include "LaunchFixture.h"

#include <cstdlib>
#include <filesystem>

namespace {

using PageRoad = LaunchTree;

TEST_F(PageRoad, LaunchesThroughThePageHost)
{
    const std::string kind = PageBackend();
    if (kind == "gtk" && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    DownloadPeer peer;
    std::string why;
    ASSERT_TRUE(peer.Start(false, why)) << why;
    peer.Serve("splash.png", "PNG bytes");
    peer.Serve("icon.png", "icon bytes");
    InstallProgram();
    const std::string bootstrap = peer.Url("/app/start.json");
    const std::string page = R"({
      "url": ")" + peer.Url("/files/index.html") + R"(", "cookie": "sid=42; lang=en", "width": 320, "height": 120,
      "elements": [{ "id": "l1", "kind": "npapi", "x": 10, "y": 10, "width": 200, "height": 60,
                     "mime": "application/lumetralauncher14-plugin", "library": "nplumboot",
                     "attributes": [["key", " demo "], ["bjson", ")" + bootstrap + R"("], ["splashimage", "splash.png"],
                                    ["commthreadcount", "8"], ["error", "onLauncherError"]] }],
      "functions": { "onLauncherError": {} },
      "steps": [ { "create": "l1" }, { "attach": "l1" },
                 { "get": "showiniterror" }, { "get": "globalvalue" }, { "get": "commthreadcount" },
                 { "set": "globalvalue", "value": "g1:s=a" },
                 { "call": "addWebInfo", "args": [] },
                 { "call": "getengineversion", "args": ["a", "b"] },
                 { "call": "makeshortcut", "args": ["Demo", "icon.png", "desktop"] },
                 { "call": "Launch", "args": [] },
                 { "call": "launch", "args": [] },
                 { "destroy": "l1" } ] })";
    const auto [status, log] = RunPage(LUMPAGE_PROGRAM, page, kind);
    EXPECT_EQ(status, 0) << log;
    for (const std::string line : {
             "road: npapi NP_GetEntryPoints -> 0 version 16", "road: npapi NP_Initialize -> 0",
             "road: npapi l1 NPP_New(5 attributes) -> 0", "road: npapi l1 get showiniterror -> true, true",
             "road: npapi l1 get globalvalue -> true, null", "road: npapi l1 get commthreadcount -> true, 8",
             "page: onLauncherError(9, \"Require more arguments.\") -> void", "road: npapi l1 Launch() -> no method, void",
             "road: npapi l1 NPP_Destroy -> 0", "road: npapi NP_Shutdown -> 0"})
        EXPECT_NE(log.find(line + "\n"), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("page: onLauncherError(9"), log.rfind("page: onLauncherError(")) << "one failure only\n" << log;

    ASSERT_TRUE(WaitForRecord()) << log;
    EXPECT_EQ(RecordedArguments(), (std::vector<std::string>{program, "-K", "demo", "-S", bootstrap}));
    EXPECT_EQ(ReadAll(record + "globalvalue"), std::string("g1:s=a,sid:s=42,lang:s=en") + '\0');
    EXPECT_EQ(ReadAll(record + "profile"), ReadAll(settings + "lumetra.xml"));
    EXPECT_NE(ReadAll(record + "profile").find("commthreadcount=\"8\""), std::string::npos) << ReadAll(record + "profile");
    EXPECT_NE(peer.Log().find("\"path\": \"/files/splash.png\""), std::string::npos) << peer.Log();
    EXPECT_TRUE(std::filesystem::exists(desktop + "Demo.desktop")) << "three arguments: per user";
    const std::string picture = root + "/png/lumpage-" + kind + ".png";
    ASSERT_TRUE(std::filesystem::exists(picture));
    // Kept for a look: a windowless launcher draws nothing on the page.
    std::filesystem::copy_file(picture, ::testing::TempDir() + "nplumboot_page_" + kind + ".png",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

// The launcher control in our page host: lumpage loads the library from
// the library folder, makes the control through DllGetClassObject, gives
// it the object tag's parameters, its client site (with the page's
// document) and an event sink, and runs the page's script steps.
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
    InstallProgram();
    const std::string pageUrl = peer.Url("/files/index.html");
    const std::string bootstrap = peer.Url("/app/start.json");
    const std::string page = R"({
      "url": ")" + pageUrl + R"(", "cookie": "sid=42; lang=en", "width": 320, "height": 120,
      "elements": [{ "id": "a1", "kind": "activex", "x": 10, "y": 10, "width": 200, "height": 60,
                     "clsid": "{A7969122-0BB8-452A-93C9-72641B76CFB7}", "library": "lumbootctl",
                     "params": [["key", " demo "], ["bjson", ")" + bootstrap + R"("], ["splashimage", "splash.png"],
                                ["commthreadcount", "8"], ["onlyone", "true"]] }],
      "steps": [ { "create": "a1" }, { "attach": "a1" },
                 { "get": "commthreadcount" }, { "get": "splashmessage" },
                 { "set": "usewininet", "value": 1 }, { "get": "usewininet" },
                 { "set": "globalvalue", "value": "g1:s=a" },
                 { "call": "download", "args": [] },
                 { "call": "addwebinfo", "args": [] },
                 { "call": "launch", "args": [] },
                 { "get": "splashimage" },
                 { "set": "key", "value": "" },
                 { "call": "launch", "args": [] },
                 { "destroy": "a1" } ] })";
    const auto [status, log] = RunPage(LUMPAGE_PROGRAM, page, kind);
    EXPECT_EQ(status, 0) << log;
    for (const std::string line : {
             "road: activex a1 DllGetClassObject -> 0x00000000", "road: activex a1 misc status 132497",
             "road: activex a1 get commthreadcount -> 0x00000000 8",
             "road: activex a1 get splashmessage -> 0x00000000 \"default\"",
             "road: activex a1 get usewininet -> 0x00000000 false",
             "road: activex a1 get splashimage -> 0x00000000 \"splash.png\"",
             "event: a1 error(102, \"Not exist key.\\nPlease input key.\")"})
        EXPECT_NE(log.find(line + "\n"), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("event: a1 error("), log.rfind("event: a1 error(")) << "one failure only\n" << log;

    ASSERT_TRUE(WaitForRecord()) << log;
    EXPECT_EQ(RecordedArguments(), (std::vector<std::string>{program, "-K", "demo", "-S", bootstrap}));
    EXPECT_EQ(ReadAll(record + "globalvalue"), std::string("g1:s=a,sid:s=42,lang:s=en") + '\0');
    const std::string profile = ReadAll(record + "profile");
    EXPECT_NE(profile.find("commthreadcount=\"8\""), std::string::npos) << profile;
    EXPECT_NE(profile.find("onlyone=\"true\""), std::string::npos) << profile;
    // download runs before the page URL is read, so the relative splash is
    // fetched only by the launch; the launch's request names the page.
    EXPECT_NE(peer.Log().find("\"path\": \"/files/splash.png\", \"referer\": \"" + pageUrl + "\""),
              std::string::npos)
        << peer.Log();
    const std::string picture = root + "/png/lumpage-" + kind + ".png";
    ASSERT_TRUE(std::filesystem::exists(picture));
    std::filesystem::copy_file(picture, ::testing::TempDir() + "lumbootctl_page_" + kind + ".png",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

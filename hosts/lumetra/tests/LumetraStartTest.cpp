// The start step on a recording double of the platform global: the usage
// box for an incomplete command line, the engine's start order and where
// each failure stops it, argument items taken as given, and the
// single-instance rule between two starts of the program.
#include "Cy_CommandItems.h"
#include "LumetraFixture.h"

#include "platform/window/MessageBox.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace lumrt::lumetratest {
namespace {

using Calls = std::vector<std::string>;

// What a user types at a terminal: the values of the path options taken
// from the current folder, a file:// address with a relative path too;
// other options' values, absolute paths and other schemes as they were.
TEST(LumetraCommandItems, RelativePathsAreTakenFromTheCurrentFolder)
{
    const std::string here = std::filesystem::current_path().string();
    const struct {
        const char* value;
        std::string expected;
    } rows[] = {
        {"gen/start/start.json", here + "/gen/start/start.json"},
        {"file://gen/start/start.json", "file://" + here + "/gen/start/start.json"},
        {"./out/../lib/framework/", here + "/lib/framework/"},
        {"file:///srv/start.json", "file:///srv/start.json"},
        {"file://localhost/srv/start.json", "file://localhost/srv/start.json"},
        {"/opt/lib/component/", "/opt/lib/component/"},
        {"C:\\app\\boot.json", "C:\\app\\boot.json"},
        {"http://h/app/start.json", "http://h/app/start.json"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FromCurrentFolder(row.value), row.expected) << row.value;

    const std::vector<Cy_XString> items =
        CommandItems({"-K", "key/part", "-s", "gen/start.json", "-FJ", "fw/", "-V", "a/b", "-OO", "1"});
    std::vector<std::string> texts;
    for (const Cy_XString& item : items)
        texts.push_back(item.ToUtf8String());
    EXPECT_EQ(texts, (std::vector<std::string>{"-K", "key/part", "-s", here + "/gen/start.json", "-FJ", here + "/fw/",
                                               "-V", "a/b", "-OO", "1"}));
}

TEST_F(LumetraTest, AnIncompleteCommandLineShowsTheUsageBoxAndTouchesNoProfile)
{
    const std::vector<std::vector<Cy_XString>> lines = {
        Items({"-K", "demo"}), Items({"-S", "http://h/boot/start.json"}), Items({}), Items({"-k", "", "-s", ""})};
    for (const auto& line : lines) {
        plat::headless::ResetServices();
        plat::headless::AnswerMessageBox(IDOK);
        EXPECT_EQ(kExitStartRefused, LumetraMain(line, std::make_unique<RecordingEngine>(log, EngineScript{})));
        const auto boxes = plat::headless::MessageBoxesShown();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(nullptr, boxes[0].owner);
        EXPECT_EQ(u"lumetra platform", boxes[0].caption);
        EXPECT_EQ(u"Input error. Please Check input arguments.\n \n lumetra.exe -K \"Key\" -S \"Bootstrap\" \n",
                  boxes[0].text);
        EXPECT_EQ(UINT(MB_OK), boxes[0].type);
    }
    EXPECT_TRUE(log->calls.empty());
    EXPECT_FALSE(fs::exists(ProfilePath()));
}

const Calls kFullStart = {"new",
                          "Init demo",
                          "app url http://h/boot/start.json",
                          "prerender Init Start",
                          "SetDuplicateExcutionMsg 0",
                          "CreatePlatformWindow",
                          "CreateSplashWindow",
                          "SetLoadMessage Load Bootstrap",
                          "StartManagers",
                          "bootstrap?",
                          "Download http://h/boot/start.json",
                          "GetJADL",
                          "PrepareExecutionEnvironment []",
                          "LoadGlobalValueFile",
                          "LoadApplication demo http://h/app/app.jadl [] 0"};

// The calls up to and including the named one.
Calls Until(const std::string& last)
{
    Calls calls;
    for (const std::string& call : kFullStart) {
        calls.push_back(call);
        if (call == last)
            break;
    }
    return calls;
}

// Whatever fails, the loop is still to run: the engine shows the failure
// on its splash and the user closes it.
TEST_F(LumetraTest, TheEngineStartsInItsOrderAndEachFailureStopsItThere)
{
    struct Case {
        const char* name;
        EngineScript script;
        Calls calls;
    };
    EngineScript managers, noBootstrap, download, prepare, allocation;
    managers.startManagers = 1;
    noBootstrap.hasBootstrap = false;
    download.download = 0;
    prepare.prepare = -1;
    allocation.allocates = false;
    const Case cases[] = {
        {"all", {}, kFullStart},
        {"managers", managers, Until("StartManagers")},
        {"no bootstrap object", noBootstrap, Until("bootstrap?")},
        {"download", download, Until("GetJADL")},
        {"prepare", prepare, Until("PrepareExecutionEnvironment []")},
        {"allocation", allocation, Until("new")},
    };
    for (const Case& c : cases) {
        log->calls.clear();
        auto app = App(c.script);
        EXPECT_EQ(1, app->StartApp(Items({"-K", "demo", "-S", "http://h/boot/start.json"}))) << c.name;
        EXPECT_EQ(c.calls, log->calls) << c.name;
    }
    // The profile was merged and saved before the engine started.
    EXPECT_NE(std::string::npos, ReadText(ProfilePath()).find("demo"));
}

// Items arrive split: a value keeps its blanks and its quotes, and is
// never split again.
TEST_F(LumetraTest, ArgumentItemsAreTakenAsGiven)
{
    auto app = App();
    ASSERT_EQ(1, app->StartApp(Items({"-k", "my key", "-S", "http://h/boot/start.json"})));
    EXPECT_EQ("Init my key", log->calls.at(1));
    log->calls.clear();
    auto quoted = App();
    ASSERT_EQ(1, quoted->StartApp(Items({"-K", "'q'", "-S", "http://h/boot/start.json", "-OO", "0"})));
    EXPECT_EQ("Init 'q'", log->calls.at(1));
}

// A top-level window of the first instance, to see the hand-over arrive.
UINT g_seen = 0;
LRESULT Watch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= 0xC000)
        g_seen = message;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class LumetraSingleInstance : public LumetraTest {
protected:
    void SetUp() override
    {
        LumetraTest::SetUp();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = Watch;
        wc.lpszClassName = u"LumetraWatch";
        RegisterClassExW(&wc);
        watcher = CreateWindowExW(0, u"LumetraWatch", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        g_seen = 0;
    }
    // Runs the queue until the hand-over arrived or a second passed.
    static UINT Arrived()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        MSG msg{};
        while (g_seen == 0 && std::chrono::steady_clock::now() < until) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return g_seen;
    }
    HWND watcher = nullptr;
};

TEST_F(LumetraSingleInstance, ASecondStartOfTheSameApplicationHandsOverAndEnds)
{
    auto first = App();
    ASSERT_EQ(1, first->StartApp(Items({"-K", "demo", "-S", "http://h/boot/start.json", "-OO", "1"})));
    EXPECT_EQ("SetDuplicateExcutionMsg registered", log->calls.at(4));
    EXPECT_EQ(RegisterWindowMessageW(u"demohttp:hbootstart.json"), first->SingleInstanceMessage());
    const std::string profileBefore = ReadText(ProfilePath());
    log->calls.clear();

    // The address written with backslashes is the same application.
    EXPECT_EQ(kExitStartRefused, LumetraMain(Items({"-K", "demo", "-S", "http://h\\boot\\start.json", "-OO", "1"}),
                                             std::make_unique<RecordingEngine>(log, EngineScript{})));
    EXPECT_TRUE(log->calls.empty()) << "the engine never started";
    EXPECT_EQ(first->SingleInstanceMessage(), Arrived());
    EXPECT_EQ(profileBefore, ReadText(ProfilePath())) << "no global values: the profile is not written";

    // Another key, or the rule switched off, runs beside it.
    auto other = App();
    EXPECT_EQ(1, other->StartApp(Items({"-K", "other", "-S", "http://h/boot/start.json", "-OO", "1"})));
    auto free = App();
    EXPECT_EQ(1, free->StartApp(Items({"-K", "demo", "-S", "http://h/boot/start.json", "-OO", "false"})));
}

TEST_F(LumetraSingleInstance, TheProfilesOnlyOneAppliesWhenTheOptionIsAbsent)
{
    auto first = App();
    ASSERT_EQ(1, first->StartApp(Items({"-K", "demo", "-S", "http://h/boot/start.json", "-OO", "1"})));
    // The first start wrote onlyone="true" for its key: a start without the
    // option follows it.
    EXPECT_NE(std::string::npos, ReadText(ProfilePath()).find("onlyone=\"true\""));
    auto second = App();
    EXPECT_EQ(0, second->StartApp(Items({"-K", "demo", "-S", "http://h/boot/start.json"})));
    std::string text = ReadText(ProfilePath());
    text.replace(text.find("onlyone=\"true\""), 14, "onlyone=\"false\"");
    std::ofstream(ProfilePath(), std::ios::binary) << text;
    auto third = App();
    EXPECT_EQ(1, third->StartApp(Items({"-K", "demo", "-S", "http://h/boot/start.json"})));
}

TEST_F(LumetraSingleInstance, GlobalValuesGoThroughOneNewFileRecordedInTheProfile)
{
    auto first = App();
    ASSERT_EQ(1, first->StartApp(Items({"-K", "demo", "-S", "http://h/boot/start.json", "-OO", "1"})));
    const fs::path cache = TestHome() / "data" / "lumetra" / "14" / "Cache";
    auto files = [&] {
        std::vector<fs::path> found;
        if (fs::exists(cache))
            for (const auto& entry : fs::directory_iterator(cache))
                if (entry.is_regular_file())
                    found.push_back(entry.path());
        return found;
    };
    const size_t before = files().size();
    EXPECT_EQ(0, App()->StartApp(Items({"-K", "demo", "-S", "http://h/boot/start.json", "-OO", "1", "-V",
                                        "a:s=1,b:s=two"})));
    const std::vector<fs::path> after = files();
    ASSERT_EQ(before + 1, after.size());
    fs::path made;
    for (const fs::path& path : after)
        if (ReadText(path) == "a:s=1,b:s=two")
            made = path;
    ASSERT_FALSE(made.empty());
    EXPECT_NE(std::string::npos, ReadText(ProfilePath()).find("globalvalue=\"" + made.filename().string() + "\""));
    EXPECT_EQ(first->SingleInstanceMessage(), Arrived());
}

}  // namespace
}  // namespace lumrt::lumetratest

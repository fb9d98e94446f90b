// The start step on a recording double of the platform global: the usage
// box for an incomplete command line, the engine's start order and where
// each failure stops it, argument items taken as given, and the
// single-instance rule between two starts of the program.
#include "Cy_CommandItems.h"
#include "LumetraFixture.h"

#include "platform/window/MessageBox.h"

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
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
        // A file address's path is percent-decoded; a plain path is not.
        {"file:///srv/my%20app/start.json", "file:///srv/my app/start.json"},
        {"file:///srv/my app/start.json", "file:///srv/my app/start.json"},
        {"file://my%20app/start.json", "file://" + here + "/my app/start.json"},
        {"file:///x/%41%2f%25%c3%a9", "file:///x/A/%\xc3\xa9"},
        {"file://localhost/a%20b", "file://localhost/a b"},
        {"/srv/my%20app/start.json", "/srv/my%20app/start.json"},
        {"http://h/my%20app/start.json", "http://h/my%20app/start.json"},
        // A service's address (QuickView's form, -i) is the application's
        // to resolve, not a file of the current folder.
        {"Base::Form0.jfdl", "Base::Form0.jfdl"},
        {"forms::sub/entry.jfdl", "forms::sub/entry.jfdl"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FromCurrentFolder(row.value), row.expected) << row.value;
    for (const char* bad : {"file:///a%2", "file:///a%", "file:///a%zz/b", "file:///a%g0", "file:///a%00b"})
        EXPECT_THROW(FromCurrentFolder(bad), std::invalid_argument) << bad;
    EXPECT_THROW(CommandItems({"-K", "k", "-S", "file:///a%2x/start.json"}), std::invalid_argument);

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
        // The engine or the start file failing; the environment's failure
        // is the engine's to show.
        const std::string name = c.name;
        EXPECT_EQ(name != "all" && name != "prepare", app->StartFailed()) << c.name;
    }
    // The profile was merged and saved before the engine started.
    EXPECT_NE(std::string::npos, ReadText(ProfilePath()).find("demo"));
}

// Where no one can click the failure's notice away, a failed start ends
// at once instead of running a loop that only the notice's click ends.
TEST_F(LumetraTest, AFailedStartEndsAtOnceWhenAsked)
{
    EngineScript download;
    download.download = 0;
    EXPECT_EQ(kExitStartFailed,
              LumetraMain(Items({"-K", "demo", "-S", "http://h/boot/start.json"}),
                          std::make_unique<RecordingEngine>(log, download), true));
    EXPECT_EQ(Until("GetJADL"), log->calls);
}

struct ProgramRun {
    int status = -1;
    std::string output;
    double seconds = 0;
};

// The program headless with its output and stderr, its status and time.
ProgramRun RunHeadless(const std::string& bootstrap)
{
    const std::string command = std::string("timeout 60 '") + LUMETRA_PROGRAM +
                                "' --backend headless -K start-test -S '" + bootstrap + "' 2>&1";
    const auto begun = std::chrono::steady_clock::now();
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    return run;
}

// A start file named with an escaped blank is the file with the blank; one
// that is not there says so and ends well within the layer's wait for
// other threads (10 s); a bad escape is a usage error.
TEST_F(LumetraTest, TheProgramDecodesFileAddressesAndEndsAFailedStartAtOnce)
{
    const fs::path folder = TestHome() / "no such folder";
    const std::string missing = "file://" + (TestHome() / "no%20such%20folder/start.json").string();
    const ProgramRun gone = RunHeadless(missing);
    EXPECT_EQ(kExitStartFailed, gone.status) << gone.output;
    EXPECT_NE(std::string::npos,
              gone.output.find("lumetra: the start file did not load or read: file://" +
                               (folder / "start.json").string() + "\n"))
        << gone.output;
    EXPECT_LT(gone.seconds, 8.0);

    const ProgramRun bad = RunHeadless("file:///srv/a%2g/start.json");
    EXPECT_EQ(2, bad.status);
    EXPECT_EQ("lumetra: a bad file address: a \"%\" not followed by two hexadecimal digits in "
              "\"/srv/a%2g/start.json\"\n",
              bad.output);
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

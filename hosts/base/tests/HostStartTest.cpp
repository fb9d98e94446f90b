// The base through the real engine: a host started over a file bootstrap
// runs the framework script with the script API module, registers the
// bridge, answers the page operations and hands the application's events
// to the page; the start's errors and a second start's error 4; the ids a
// script may rewrite reach nothing; stopping releases the application.
#include "RecordingHost.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "platform/com/ComInit.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <chrono>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lumrt {
namespace {

namespace fs = std::filesystem;
using hosttest::RecordingHost;
using hosttest::X;

// The user's folders in a tree of this run, and the fixtures' place, fixed
// before anything asks (the hosts move the current directory).
struct Folders {
    fs::path root;
    fs::path www;
    Folders()
    {
        root = fs::temp_directory_path() / ("lumhostbase-" + std::to_string(::getpid()));
        fs::create_directories(root / "data");
        fs::create_directories(root / "config");
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        www = fs::weakly_canonical(fs::absolute(LUM_HOSTBASE_FIXTURES) / "www");
    }
};

Folders& TheFolders()
{
    static Folders folders;
    return folders;
}
const bool kFoldersSet = (TheFolders(), true);

// The fixtures served on the loopback address, as a page's server would.
class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const fs::path portFile = TheFolders().root / "port";
        m_server = ::fork();
        if (m_server == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            const std::string root = TheFolders().www.string(), log = (TheFolders().root / "requests.log").string(),
                              port = portFile.string();
            ::execlp("python3", "python3", LUM_HOSTBASE_PEER, "--root", root.c_str(), "--log", log.c_str(),
                     "--port-file", port.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 1000 && !fs::exists(portFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(portFile);
        std::string port;
        in >> port;
        s_origin = "http://127.0.0.1:" + port;
    }
    void TearDown() override
    {
        if (m_server > 0) {
            ::kill(m_server, SIGTERM);
            ::waitpid(m_server, nullptr, 0);
        }
        Cy_PreRenderManager::GetManager()->Stop();
        Cy_ScriptEngine::Shutdown();
        std::error_code ignored;
        fs::remove_all(TheFolders().root, ignored);
    }
    static std::string s_origin;

private:
    pid_t m_server = -1;
};
std::string EngineEnvironment::s_origin;
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

std::string Served(const char* name)
{
    return EngineEnvironment::s_origin + "/" + name;
}

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

class HostStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        Cy_PlatformGlobal::SetTraceObserver([](const Cy_XString& text, int level) {
            std::printf("trace %d: %s\n", level, text.ToUtf8String().c_str());
        });
    }
    void TearDown() override
    {
        // The hosts go first, then the page's windows, as a browser ends a
        // page.
        std::vector<HWND> windows;
        for (auto& host : hosts)
            windows.push_back(host->window);
        hosts.clear();
        for (HWND window : windows)
            if (window)
                DestroyWindow(window);
        Pump();
        EXPECT_EQ(0, Cy_PlatformGlobal::GetLiveCount());
        plat::headless::Reset();
    }
    // A started host on bootstrap (a fixture's name), its page cookies
    // given; null when it did not start.
    RecordingHost* Started(const char* bootstrap = "start.json", const char* cookies = "", const char* key = "hostkey")
    {
        auto host = std::make_unique<RecordingHost>();
        host->m_hostKind = kHostKindPlugin;
        host->window = PageWindow();
        if (key)
            host->m_key = X(key);
        host->m_pageUrl = X(Served("index.html").c_str());
        host->ResolveBootstrapUrl(X(bootstrap));
        host->SetPageCookies(X(cookies));
        EXPECT_EQ(0, host->Run());
        EXPECT_TRUE(host->IsRunning()) << (host->events.empty() ? "" : host->events[0]);
        if (!host->IsRunning())
            return nullptr;
        hosts.push_back(std::move(host));
        return hosts.back().get();
    }
    // The page's window a host is given, as the browser gives it.
    static HWND PageWindow()
    {
        static const bool registered = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = &DefWindowProcW;
            wc.lpszClassName = u"HostStartPage";
            return RegisterClassExW(&wc) != 0;
        }();
        EXPECT_TRUE(registered);
        return CreateWindowExW(0, u"HostStartPage", u"page", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                               nullptr, nullptr);
    }
    // A script expression's value as text, through the page operations.
    std::string Eval(RecordingHost& host, const std::string& expression)
    {
        EXPECT_EQ(0, host.CallScript(X(("vars.__e = String(" + expression + ");").c_str()))) << expression;
        Cy_HostScriptValue value;
        EXPECT_EQ(0, host.GetVariableValue(X("__e"), value));
        return value.text.ToUtf8String();
    }
    std::string TakeLog(RecordingHost& host)
    {
        const std::string text = Eval(host, "log.join('|')");
        host.CallScript(X("log = [];"));
        return text;
    }
    std::vector<std::unique_ptr<RecordingHost>> hosts;
};

TEST_F(HostStart, StartsTheApplicationAndRegistersTheBridge)
{
    const int32_t depth = plat::ComInitDepth();
    // No key given: the host's default.
    RecordingHost* started = Started("start.json", "a=1; b = 2;c", nullptr);
    ASSERT_TRUE(started);
    RecordingHost& host = *started;
    EXPECT_TRUE(host.Take().empty());
    EXPECT_EQ(Served("app.jadl"), host.m_appDefUrl.ToUtf8String());
    EXPECT_EQ(depth + 1, plat::ComInitDepth());
    EXPECT_EQ(kHostKindPlugin | kHostKindAutoSize, host.GetPlatformGlobal()->m_embeddingMode);
    // The engine's windows stand inside the page's.
    ASSERT_NE(nullptr, host.window);
    EXPECT_EQ(reinterpret_cast<intptr_t>(host.window), host.GetPlatformGlobal()->m_hostWindow);
    // The nine events in their order, each with its own native, on the
    // application; the load got the key, the definition address and the
    // cookies as global values.
    EXPECT_EQ("load demo " + Served("app.jadl") + " [a:s=1 b:s= 2 ]|"
              "onload function true true|onloadingglobalvariables function true true|"
              "onloadtypedefinition function true true|onerror function true true|"
              "onbeforeexit function true true|onexit function true true|"
              "oncommunication function true true|onusernotify function true true|"
              "onaddlog function true true",
              TakeLog(host));
    EXPECT_EQ("true", Eval(host, "handlers.onload === __onPluginLoad && handlers.onaddlog === __onPluginAddLog && "
                                 "handlers.onusernotify === __onPluginUserNotify"));
    EXPECT_EQ(std::to_string(host.GetHostId()), Eval(host, "lumetra._lumetra_plugin_handle"));
    // The profile was saved with the key's element.
    Cy_XString settings;
    ASSERT_EQ(0, Cy_SystemUtil::GetSettingXmlPath(settings));
    std::ifstream profile(settings.ToUtf8String() + "lumetra.xml");
    const std::string xml((std::istreambuf_iterator<char>(profile)), {});
    EXPECT_NE(std::string::npos, xml.find("\"demo\"")) << xml;

    // A second start reports error 4 and leaves the application alone.
    Cy_PlatformGlobal* running = host.GetPlatformGlobal();
    EXPECT_EQ(0, host.Run());
    EXPECT_EQ(std::vector<std::string>{"error 4 [Already running.]"}, host.Take());
    EXPECT_EQ(running, host.GetPlatformGlobal());
    EXPECT_EQ("", TakeLog(host));

    host.StopRuntime();
    EXPECT_FALSE(host.IsRunning());
    EXPECT_EQ(depth, plat::ComInitDepth());
    Pump();
    EXPECT_EQ(0, Cy_PlatformGlobal::GetLiveCount());
    // Released, it starts again.
    host.Take();
    EXPECT_EQ(0, host.Run());
    EXPECT_TRUE(host.IsRunning());
}

// On a file page a rooted bootstrap text is a path from the file system's
// root: the application starts from the disk.
TEST_F(HostStart, ARootedBootstrapOnAFilePageStartsFromTheDisk)
{
    RecordingHost host;
    host.m_pageUrl = X(("file://" + TheFolders().www.string() + "/index.html").c_str());
    host.ResolveBootstrapUrl(X((TheFolders().www.string() + "/start.json").c_str()));
    EXPECT_EQ("file://" + TheFolders().www.string() + "/start.json", host.m_bootstrapUrl.ToUtf8String());
    ASSERT_EQ(0, host.Run());
    EXPECT_TRUE(host.Take().empty());
    EXPECT_EQ("file://" + TheFolders().www.string() + "/app.jadl", host.m_appDefUrl.ToUtf8String());
    EXPECT_EQ(0, host.CallScript(X("vars.first = log[0];")));
    Cy_HostScriptValue first;
    ASSERT_EQ(0, host.GetVariableValue(X("first"), first));
    EXPECT_EQ("load demo file://" + TheFolders().www.string() + "/app.jadl []", first.text.ToUtf8String());
    host.StopRuntime();
}

TEST_F(HostStart, TheApplicationsEventsReachThePage)
{
    RecordingHost* started = Started();
    ASSERT_TRUE(started);
    RecordingHost& host = *started;
    const struct {
        const char* script;
        const char* event;  // "" for none
    } rows[] = {
        {"application.fire('onload', {url: 'http://x/app.jadl'})", "load http://x/app.jadl"},
        {"application.fire('onload', {url: 5})", "load "},
        {"__onPluginLoad({url: 'one argument'})", "load "},
        {"__onPluginLoad(application, 'not an object')", "load "},
        {"application.fire('onloadingglobalvariables', {url: 'g'})", "loadingglobalvariables g"},
        {"application.fire('onloadtypedefinition', {url: 't'})", "loadtypedefinition t"},
        {"application.fire('onerror', {errorcode: 'E1', errormsg: 'bad'})", "error E1 [bad]"},
        {"application.fire('onerror', {errorcode: 'E2'})", "error E2 []"},
        {"application.fire('onexit', {})", "exit"},
        {"application.fire('oncommunication', {state: 0})", "communication 1"},
        {"application.fire('oncommunication', {state: 1})", "communication 0"},
        {"application.fire('oncommunication', {state: 2})", ""},
        {"application.fire('oncommunication', {state: '0'})", ""},
        {"application.fire('oncommunication', {})", ""},
        {"application.fire('onusernotify', {notifyid: 42, message: 'm'})", "usernotify 42 m"},
        {"application.fire('onusernotify', {notifyid: '17', message: 'n'})", "usernotify 17 n"},
        {"application.fire('onusernotify', {message: 'o'})", "usernotify 0 o"},
        {"application.fire('onaddlog', {message: 'logged'})", "addlog logged"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ("undefined", Eval(host, row.script)) << row.script;
        const std::vector<std::string> expected =
            *row.event ? std::vector<std::string>{row.event} : std::vector<std::string>{};
        EXPECT_EQ(expected, host.Take()) << row.script;
    }
    // The before-exit answer: true unless the page cleared the flag.
    EXPECT_EQ("true", Eval(host, "application.fire('onbeforeexit', {})"));
    host.beforeExitAnswer = 0;
    EXPECT_EQ("false", Eval(host, "application.fire('onbeforeexit', {})"));
    EXPECT_EQ((std::vector<std::string>{"beforeexit 1", "beforeexit 1"}), host.Take());
}

// The id on the script object is all a native goes by: any other value a
// script writes there reaches no host (and no address), and a host never
// answers for another application's script.
TEST_F(HostStart, ARewrittenIdReachesNothing)
{
    RecordingHost* first = Started();
    RecordingHost* second = Started();
    ASSERT_TRUE(first && second);
    RecordingHost& host = *first;
    RecordingHost& other = *second;
    const std::string own = std::to_string(host.GetHostId());
    const std::string others = std::to_string(other.GetHostId());
    const std::string address = std::to_string(reinterpret_cast<uintptr_t>(&host));
    for (const std::string& value : {std::string("0"), std::string("-1"), std::to_string(host.GetHostId() + 1),
                                     "'" + own + "'", own + ".5", address, others, std::string("undefined")}) {
        Eval(host, "lumetra._lumetra_plugin_handle = " + value);
        EXPECT_EQ("undefined", Eval(host, "__onPluginBeforeExit(application, {})")) << value;
        Eval(host, "application.fire('onaddlog', {message: 'x'})");
        EXPECT_TRUE(host.Take().empty()) << value;
        EXPECT_TRUE(other.Take().empty()) << value;
    }
    Eval(host, "delete lumetra._lumetra_plugin_handle");
    Eval(host, "__onPluginExit()");
    Eval(host, "lumetra._lumetra_plugin_handle = " + own);
    Eval(host, "__onPluginExit()");
    EXPECT_EQ(std::vector<std::string>{"exit"}, host.Take());
    // The other application's events still reach its own page.
    Eval(other, "__onPluginExit()");
    EXPECT_EQ(std::vector<std::string>{"exit"}, other.Take());
    EXPECT_TRUE(host.Take().empty());
}

TEST_F(HostStart, VariablesAreReadAndWrittenThroughTheApplication)
{
    RecordingHost* started = Started();
    ASSERT_TRUE(started);
    RecordingHost& host = *started;
    using Kind = Cy_HostScriptValue::Kind;
    const struct {
        const char* name;
        Kind kind;
        const char* text;
        int32_t int32;
        double number;
    } rows[] = {
        {"count", Kind::kInt32, "", 7, 7},        {"ratio", Kind::kNumber, "", 2, 2.5},
        {"big", Kind::kNumber, "", 705032704, 5e9}, {"name", Kind::kString, "n", 0, 0},
        {"obj", Kind::kObject, "", 0, 0},         {"nothing", Kind::kNull, "", 0, 0},
        {"unknown", Kind::kOther, "", 0, 0},
    };
    for (const auto& row : rows) {
        Cy_HostScriptValue value;
        ASSERT_EQ(0, host.GetVariableValue(X(row.name), value)) << row.name;
        EXPECT_EQ(row.kind, value.kind) << row.name;
        EXPECT_EQ(row.text, value.text.ToUtf8String()) << row.name;
        EXPECT_EQ(row.int32, value.int32) << row.name;
        EXPECT_EQ(row.number, value.number) << row.name;
    }
    Cy_HostScriptValue flag;
    ASSERT_EQ(0, host.GetVariableValue(X("flag"), flag));
    EXPECT_EQ(Kind::kBoolean, flag.kind);
    EXPECT_TRUE(flag.boolean);

    EXPECT_EQ(0, host.SetVariableValue(X("name"), X("changed")));
    EXPECT_EQ("changed", Eval(host, "vars.name"));
    // A name the application does not know: -1 and no error event.
    EXPECT_EQ(-1, host.SetVariableValue(X("stranger"), X("x")));
    EXPECT_EQ("false", Eval(host, "'stranger' in vars"));
    EXPECT_TRUE(host.Take().empty());

    // A function that throws is error 9; one that is gone, error 8.
    Eval(host, "application.setVariable = function () { throw new Error('no'); }");
    EXPECT_EQ(-1, host.SetVariableValue(X("name"), X("y")));
    EXPECT_EQ(0, host.CallScript(X("application._getVariable = 3;")));
    Cy_HostScriptValue value;
    EXPECT_EQ(-1, host.GetVariableValue(X("name"), value));
    EXPECT_EQ((std::vector<std::string>{"error 9 [ScriptEngine error]", "error 8 [Not exist function in Framework]"}),
              host.Take());
}

TEST_F(HostStart, QuitStopAndScriptText)
{
    RecordingHost* started = Started();
    ASSERT_TRUE(started);
    RecordingHost& host = *started;
    TakeLog(host);
    EXPECT_EQ(0, host.Quit());
    EXPECT_EQ(0, host.StopTransactions());
    EXPECT_EQ("exit|stop", TakeLog(host));
    // Text that does not compile is -1; text that throws still ran.
    EXPECT_EQ(-1, host.CallScript(X("var = ;")));
    EXPECT_EQ(0, host.CallScript(X("log.push('ran'); throw new Error('thrown');")));
    EXPECT_EQ("ran", TakeLog(host));
    EXPECT_TRUE(host.Take().empty());

    EXPECT_EQ(0, host.CallScript(X("application.exit = function () { throw 1; };"
                                   "delete lumetra._stopTransactionAll;")));
    EXPECT_EQ(-1, host.Quit());
    EXPECT_EQ(-1, host.StopTransactions());
    EXPECT_EQ(0, host.CallScript(X("application = undefined;")));
    EXPECT_EQ(-1, host.Quit());
    EXPECT_EQ((std::vector<std::string>{"error 9 [ScriptEngine error]", "error 8 [Not exist function in Framework]",
                                        "error 8 [Not exist function in Framework]"}),
              host.Take());
}

TEST_F(HostStart, WithoutTheFrameworksRegistrationNothingIsRegistered)
{
    RecordingHost* started = Started("bare/start.json");
    ASSERT_TRUE(started);
    RecordingHost& host = *started;
    EXPECT_TRUE(host.Take().empty());
    // The natives stand, the id too; no event was registered or reported.
    EXPECT_EQ(0, host.CallScript(X("log.push(typeof __onPluginLoad, lumetra._lumetra_plugin_handle);")));
    Cy_HostScriptValue value;
    EXPECT_EQ(-1, host.GetVariableValue(X("log"), value));
    EXPECT_EQ((std::vector<std::string>{"error 8 [Not exist function in Framework]"}), host.Take());
    EXPECT_EQ(-1, host.Quit());
    EXPECT_EQ((std::vector<std::string>{"error 8 [Not exist function in Framework]"}), host.Take());
}

TEST_F(HostStart, AFailedStartReportsAndReleases)
{
    for (const char* bootstrap : {"missing.json", "bare/NoLoad.json"}) {
        RecordingHost host;
        host.m_pageUrl = X(Served("index.html").c_str());
        host.ResolveBootstrapUrl(X(bootstrap));
        const int32_t depth = plat::ComInitDepth();
        EXPECT_EQ(-1, host.Run()) << bootstrap;
        EXPECT_EQ(std::vector<std::string>{"error 7 [Failed to init]"}, host.Take()) << bootstrap;
        EXPECT_FALSE(host.IsRunning());
        EXPECT_EQ(depth, plat::ComInitDepth());
        Pump();
        EXPECT_EQ(0, Cy_PlatformGlobal::GetLiveCount()) << bootstrap;
    }
}

}  // namespace
}  // namespace lumrt

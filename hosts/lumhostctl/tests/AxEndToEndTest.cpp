// The control end to end: lumpage loads liblumhostctl.so from the build's
// library folder, creates the control from the library's own class object
// and plays a page against the sample application's server, on the window
// back end the test runs on (headless, or GTK under Xvfb). The page's log
// shows, in order, the placeholder before the application, the start, the
// element sized to the main window, the load event, the conversions of
// getvariablevalue, callscript's answers, error 4 for a second start, the
// button's click ending the application with its events, error 4 again
// before the watch timer released it, and a new start after it. The
// pictures are the committed headless ones on every back end
// (LUMHOSTCTL_E2E_UPDATE writes them anew from a headless run).
#include "hosts/tests/endtoend/AppServer.h"

#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

namespace fs = std::filesystem;
using hosttest::AppServer;

std::string Absolute(const char* path)
{
    char resolved[PATH_MAX];
    return realpath(path, resolved) ? resolved : path;
}

// Taken when the program starts: a control made by another test moves the
// current directory to its library's folder.
const std::string kAppServer = Absolute(LUMHOSTCTL_APP_SERVER);
const std::string kFontConfig = Absolute(LUMHOSTCTL_FONT_CONFIG);
const std::string kPictures = Absolute(LUMHOSTCTL_E2E_PICTURES);

std::string PageText(const std::string& origin)
{
    return R"page({ "url": ")page" + origin + R"page(/app/index.html", "cookie": "who=page; n = 2",
  "width": 800, "height": 600,
  "elements": [ { "id": "a1", "kind": "activex", "x": 20, "y": 20, "width": 640, "height": 480,
                  "clsid": "{6DB5422D-536F-4B80-B32C-16BEA0971512}", "library": "lumhostctl",
                  "params": [["key", "demo"], ["bjson", "../boot/start.json"]] } ],
  "functions": { "load": {}, "communication": {}, "exit": {}, "error": {}, "usernotify": {}, "beforeexit": {} },
  "steps": [ { "create": "a1" }, { "attach": "a1" }, { "wait": 200 }, { "png": "placeholder" },
             { "call": "addwebinfo" }, { "call": "run" }, { "until": "load", "timeout": 60000 }, { "wait": 300 },
             { "png": "loaded" },
             { "call": "getvariablevalue", "args": ["who"] },
             { "call": "callscript", "args": ["var v = application._variables; v.flag = true; v.num = 7; v.dbl = 2.5; v.obj = {}; v.nul = null;"] },
             { "call": "getvariablevalue", "args": ["flag"] }, { "call": "getvariablevalue", "args": ["num"] },
             { "call": "getvariablevalue", "args": ["dbl"] }, { "call": "getvariablevalue", "args": ["obj"] },
             { "call": "getvariablevalue", "args": ["nul"] },
             { "call": "callscript", "args": ["throw new Error('thrown')"] },
             { "call": "callscript", "args": ["(("] },
             { "call": "setvariablevalue", "args": ["nosuch", "1"] },
             { "call": "setvariablevalue", "args": ["who", "set"] },
             { "call": "getvariablevalue", "args": ["who"] },
             { "call": "run" },
             { "click": [180, 160] }, { "until": "exit", "timeout": 10000 },
             { "call": "run" }, { "wait": 1500 }, { "call": "run" },
             { "until": "load", "timeout": 60000, "count": 2 },
             { "destroy": "a1" } ] })page";
}

// The lines of want, in their order, somewhere among the lines of text;
// the first one missing, or empty when all are there.
std::string MissingInOrder(const std::string& text, const std::vector<std::string>& want)
{
    size_t at = 0;
    for (const std::string& line : want) {
        const size_t found = text.find(line + "\n", at);
        if (found == std::string::npos)
            return line;
        at = found + line.size();
    }
    return {};
}

class AxEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = plat::CurrentWindowBackend().Name();
        if (backend != "headless" && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << backend << " back end";
        home = fs::path(::testing::TempDir()) / ("lumhostctl-e2e-" + std::to_string(::getpid()));
        fs::remove_all(home);
        for (const char* sub : {"data", "run", "config", "png"})
            fs::create_directories(home / sub);
        fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
        server = std::make_unique<AppServer>(kAppServer, home / "server");
        ASSERT_FALSE(server->Origin().empty()) << "the application server did not start";
    }
    void TearDown() override
    {
        server.reset();
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    // Runs lumpage over the page; its exit code (999 after the time-out).
    int RunPage(const std::string& page, std::string& out, std::string& err)
    {
        const std::string pagePath = (home / "page.json").string();
        std::ofstream(pagePath) << page;
        const std::string outPath = (home / "out.txt").string(), errPath = (home / "err.txt").string();
        const std::string data = (home / "data").string(), run = (home / "run").string(),
                          config = (home / "config").string(), fonts = kFontConfig,
                          png = (home / "png").string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            ::dup2(::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            ::setenv("XDG_DATA_HOME", data.c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            ::setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            ::execl(LUMPAGE_PROGRAM, LUMPAGE_PROGRAM, "--backend", backend.c_str(), "--page", pagePath.c_str(),
                    "--png", png.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(180);
        int status = 0;
        int code = 999;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                status = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (status != -1)
            code = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
        out = AppServer::Read(outPath);
        err = AppServer::Read(errPath);
        return code;
    }
    std::string Picture(const std::string& name) const { return (home / "png" / (name + "-" + backend + ".png")).string(); }

    std::string backend;
    fs::path home;
    std::unique_ptr<AppServer> server;
};

TEST_F(AxEndToEnd, ThePageRunsTheApplicationThroughTheControl)
{
    std::string out, err;
    const int code = RunPage(PageText(server->Origin()), out, err);
    EXPECT_EQ(code, 0) << out << err;
    const std::string origin = server->Origin();
    const std::string error4 = "event: a1 error(\"4\", \"Already running.\")";
    const std::vector<std::string> want = {
        "road: activex a1 DllGetClassObject -> 0x00000000",
        "road: activex a1 misc status 131473",
        "road: activex a1 DoVerb(in-place activate) -> 0x00000000",
        "png: " + Picture("placeholder"),
        "page: document.cookie -> \"who=page; n = 2\"",
        "road: activex a1 call run() -> 0x00000000 vt 0 void",
        // The definition's transfer ends (the bridge is registered after
        // the load call, so its start is not seen).
        "event: a1 communication(false)",
        // The element follows the main window's size before the load event.
        "attribute: a1 width=320",
        "attribute: a1 height=200",
        "event: a1 load(\"" + origin + "/app/app.jadl\")",
        "png: " + Picture("loaded"),
        "road: activex a1 call getvariablevalue(\"who\") -> 0x00000000 vt 8 \"page\"",
        "road: activex a1 call getvariablevalue(\"flag\") -> 0x00000000 vt 11 true",
        "road: activex a1 call getvariablevalue(\"num\") -> 0x00000000 vt 22 7",
        "road: activex a1 call getvariablevalue(\"dbl\") -> 0x00000000 vt 22 2",
        "road: activex a1 call getvariablevalue(\"obj\") -> 0x00000000 vt 0 void",
        "road: activex a1 call getvariablevalue(\"nul\") -> 0x00000000 vt 1 null",
        "road: activex a1 call callscript(\"throw new Error('thrown')\") -> 0x00000000 vt 11 true",
        "road: activex a1 call callscript(\"((\") -> 0x00000000 vt 11 false",
        "road: activex a1 call setvariablevalue(\"nosuch\", \"1\") -> 0x00000000 vt 11 false",
        "road: activex a1 call setvariablevalue(\"who\", \"set\") -> 0x00000000 vt 11 true",
        "road: activex a1 call getvariablevalue(\"who\") -> 0x00000000 vt 8 \"set\"",
        error4,
        "input: click 180 160",
        "event: a1 usernotify(1, \"clicked\")",
        "event: a1 beforeexit()",
        "event: a1 exit()",
        // Before the watch timer released the ended application.
        error4,
        "road: activex a1 call run() -> 0x00000000 vt 0 void",
        "road: activex a1 call run() -> 0x00000000 vt 0 void",
        "event: a1 load(\"" + origin + "/app/app.jadl\")",
        "road: activex a1 destroyed; DllCanUnloadNow -> 0x00000000",
        "result: ok",
    };
    EXPECT_EQ(MissingInOrder(out, want), "") << out;
    // Only the two starts while running raised an error; the unknown name
    // and the script that threw did not.
    size_t errors = 0;
    for (size_t at = out.find("event: a1 error("); at != std::string::npos; at = out.find("event: a1 error(", at + 1))
        ++errors;
    EXPECT_EQ(errors, 2u) << out;
    EXPECT_NE(err.find("[DBG] SetClientSite=(0x"), std::string::npos) << err;
    EXPECT_NE(err.find("[DBG] InPlaceActivate=(-5)\n"), std::string::npos) << err;

    const std::vector<std::string> requests = server->Requests();
    EXPECT_EQ(std::vector<std::string>(requests.begin(), requests.begin() + 3), AppServer::StartRequests())
        << ::testing::PrintToString(requests);
    const std::string load = "/report/load" + AppServer::ReportText("demo " + origin + "/app/app.jadl");
    EXPECT_EQ(std::count(requests.begin(), requests.end(), load), 2) << ::testing::PrintToString(requests);
    for (const char* report : {"/report/click", "/report/exit"})
        EXPECT_EQ(std::count(requests.begin(), requests.end(), report), 1) << report;

    for (const char* name : {"placeholder", "loaded"}) {
        const std::string reference = kPictures + "/" + name + ".png";
        if (std::getenv("LUMHOSTCTL_E2E_UPDATE") && backend == "headless")
            fs::copy_file(Picture(name), reference, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(AppServer::Read(reference) == AppServer::Read(Picture(name)))
            << Picture(name) << " differs from " << reference;
    }
}

// autostart from the page's params: the application starts at the first
// in-place activation, and a later put of autostart and a new layout of
// the element start nothing more.
TEST_F(AxEndToEnd, AutoStartStartsOnceAtTheFirstActivation)
{
    const std::string page = R"page({ "url": ")page" + server->Origin() + R"page(/app/index.html",
  "elements": [ { "id": "a1", "kind": "activex", "width": 640, "height": 480,
                  "clsid": "{6DB5422D-536F-4B80-B32C-16BEA0971512}", "library": "lumhostctl",
                  "params": [["bjson", "/boot/start.json"], ["AutoStart", "true"]] } ],
  "functions": { "load": {}, "error": {} },
  "steps": [ { "create": "a1" }, { "attach": "a1" }, { "until": "load", "timeout": 60000 },
             { "set": "autostart", "value": true }, { "resize": "a1", "width": 400, "height": 300 },
             { "wait": 1000 }, { "get": "bjson" }, { "destroy": "a1" } ] })page";
    std::string out, err;
    EXPECT_EQ(RunPage(page, out, err), 0) << out << err;
    const std::vector<std::string> want = {
        "road: activex a1 param AutoStart read",
        "road: activex a1 DoVerb(in-place activate) -> 0x00000000",
        "event: a1 load(\"" + server->Origin() + "/app/app.jadl\")",
        "road: activex a1 set autostart=true -> 0x00000000",
        "road: activex a1 get bjson -> 0x00000000 \"/boot/start.json\"",
        "result: ok",
    };
    EXPECT_EQ(MissingInOrder(out, want), "") << out;
    EXPECT_EQ(out.find("event: a1 load("), out.rfind("event: a1 load(")) << "one start only\n" << out;
    EXPECT_EQ(out.find("event: a1 error("), std::string::npos) << out;
    const std::vector<std::string> requests = server->Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/boot/start.json"), 1);
    // The key the page did not give is the default one.
    EXPECT_EQ(std::count(requests.begin(), requests.end(),
                         "/report/load" + AppServer::ReportText("demo " + server->Origin() + "/app/app.jadl")),
              1)
        << ::testing::PrintToString(requests);
}

// A bootstrap that does not load: error 7, and the runtime is released at
// once, so a second run tries again (error 7, not 4).
TEST_F(AxEndToEnd, AFailedStartReleasesTheRuntimeAtOnce)
{
    const std::string page = R"page({ "url": ")page" + server->Origin() + R"page(/app/index.html",
  "elements": [ { "id": "a1", "kind": "activex", "width": 320, "height": 240,
                  "clsid": "{6DB5422D-536F-4B80-B32C-16BEA0971512}", "library": "lumhostctl",
                  "params": [["key", "k"], ["bjson", "../boot/missing.json"]] } ],
  "functions": { "error": {} },
  "steps": [ { "create": "a1" }, { "attach": "a1" }, { "call": "run" }, { "until": "error", "timeout": 60000 },
             { "call": "run" }, { "until": "error", "timeout": 60000, "count": 2 }, { "destroy": "a1" } ] })page";
    std::string out, err;
    EXPECT_EQ(RunPage(page, out, err), 0) << out << err;
    const std::string error7 = "event: a1 error(\"7\", \"Failed to init\")";
    EXPECT_EQ(MissingInOrder(out, {error7, error7, "result: ok"}), "") << out;
    EXPECT_EQ(out.find("Already running."), std::string::npos) << out;
    const std::vector<std::string> requests = server->Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/boot/missing.json"), 2)
        << ::testing::PrintToString(requests);
}

// autosize false: the element keeps the page's size through the load and
// a new layout of the element (which moves the application's main window
// to fill it instead).
TEST_F(AxEndToEnd, WithoutAutoSizeTheApplicationFollowsTheElement)
{
    const std::string page = R"page({ "url": ")page" + server->Origin() + R"page(/app/index.html",
  "width": 640, "height": 480,
  "elements": [ { "id": "a1", "kind": "activex", "width": 480, "height": 360,
                  "clsid": "{6DB5422D-536F-4B80-B32C-16BEA0971512}", "library": "lumhostctl",
                  "params": [["bjson", "../boot/start.json"], ["autosize", "false"]] } ],
  "functions": { "load": {} },
  "steps": [ { "create": "a1" }, { "attach": "a1" }, { "call": "run" }, { "until": "load", "timeout": 60000 },
             { "resize": "a1", "width": 400, "height": 300 }, { "wait": 500 },
             { "get": "autosize" }, { "destroy": "a1" } ] })page";
    std::string out, err;
    EXPECT_EQ(RunPage(page, out, err), 0) << out << err;
    EXPECT_EQ(out.find("attribute: a1 "), std::string::npos) << "the element was not sized\n" << out;
    EXPECT_EQ(MissingInOrder(out, {"road: activex a1 SetObjectRects 400x300 -> 0x00000000",
                                   "road: activex a1 get autosize -> 0x00000000 false", "result: ok"}),
              "")
        << out;
}

}  // namespace
}  // namespace lumrt

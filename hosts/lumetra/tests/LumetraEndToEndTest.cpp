// lumetra end to end against the sample application's server, on the
// window back end the test runs on (headless, or GTK under Xvfb): the
// start's requests in order, the main window's picture (the committed
// headless one on every back end; LUMETRA_E2E_UPDATE writes it anew), a
// click on the button running its handler and ending the process with 0;
// a second start of the same application handing its global values over
// to the first; a failed bootstrap keeping the process until its splash
// is closed.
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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

namespace fs = std::filesystem;
using hosttest::AppServer;

// Links and relative parts are resolved against the current folder; a path realpath cannot
// resolve, such as one that does not exist, comes back as it was given.
std::string Absolute(const char* path)
{
    char resolved[PATH_MAX];
    return realpath(path, resolved) ? resolved : path;
}

// pid stays -1 until Start has forked. Standard error is not redirected, so what the driver traces
// there does not end up in output.
struct Child {
    pid_t pid = -1;
    std::string output;  // the file its standard output goes to
};

class LumetraEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = plat::CurrentWindowBackend().Name();
        // A skip leaves home empty and server null, yet TearDown still runs: resetting a null
        // pointer does nothing, and its remove_all takes an error code instead of throwing.
        if (backend != "headless" && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << backend << " back end";
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, hence the removal first.
        home = fs::path(::testing::TempDir()) / ("lumetra-e2e-" + std::to_string(::getpid()));
        fs::remove_all(home);
        for (const char* sub : {"data", "run"})
            fs::create_directories(home / sub);
        // The XDG base directory rules want the runtime folder open to its owner alone; replace
        // sets exactly 0700, whatever the umask left.
        fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
        // A new server for each test, because the tests compare the request list from its very
        // beginning.
        server = std::make_unique<AppServer>(Absolute(LUMETRA_APP_SERVER), home / "server");
        ASSERT_FALSE(server->Origin().empty()) << "the application server did not start";
    }
    void TearDown() override
    {
        server.reset();
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    // Programs started by one test share the data and runtime folders, which the hand-over between
    // two starts relies on. Their names must differ, since O_TRUNC would empty an output file
    // already in use.
    Child Start(const std::string& program, const std::vector<std::string>& args, const std::string& name)
    {
        Child child;
        child.output = (home / (name + ".out")).string();
        const std::string data = (home / "data").string(), run = (home / "run").string(),
                          fonts = Absolute(LUMETRA_FONT_CONFIG);
        child.pid = ::fork();
        if (child.pid == 0) {
            const int fd = ::open(child.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, 1);
            ::setenv("XDG_DATA_HOME", data.c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
            ::setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
            ::setenv("LUM_WINDOW_BACKEND", backend.c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& arg : args)
                argv.push_back(const_cast<char*>(arg.c_str()));
            // execv needs the closing null and returns only on failure; _exit then ends the child
            // with 127, so that it does not go on as a second copy of the test.
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        return child;
    }
    // The child's exit code as the program returned it (-2 stays -2);
    // killed and 999 after the time-out.
    static int Wait(const Child& child, int seconds = 90)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (::waitpid(child.pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(child.pid, SIGKILL);
                ::waitpid(child.pid, &status, 0);
                // This cannot be mistaken for another result: exit codes lie between -128 and 127,
                // and deaths by signal start above 1000. The blocking waitpid has already reaped
                // the child.
                return 999;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The system keeps eight bits of an exit code: -2 arrives as 254, and the cast makes it -2
        // again. Death by signal 11 gives 1011.
        return WIFEXITED(status) ? static_cast<signed char>(WEXITSTATUS(status)) : 1000 + WTERMSIG(status);
    }
    std::vector<std::string> Requests() const { return server->Requests(); }
    std::string backend;
    fs::path home;
    std::unique_ptr<AppServer> server;
};

TEST_F(LumetraEndToEnd, TheApplicationStartsShowsItsFormAndEndsWithItsButton)
{
    const std::string png = (fs::path(::testing::TempDir()) / ("lumetra-main-" + backend + ".png")).string();
    // The driver clicks after four equal looks at the window, more than 100 ms apart, so the point
    // must lie on the button in the settled form.
    const Child run = Start(LUMETRA_DRIVER, {"--png", png, "--click", "160", "140", "--", "-K", "demo", "-S",
                                             server->BootstrapUrl()}, "run");
    const int code = Wait(run);
    const std::string said = AppServer::Read(run.output);
    EXPECT_EQ(0, code) << said;
    EXPECT_NE(std::string::npos, said.find("backend: " + backend)) << said;
    EXPECT_NE(std::string::npos, said.find("png: " + png)) << said;

    const std::vector<std::string> requests = Requests();
    // Three requests are cut off at each end below; with fewer than six the middle range would run
    // backwards.
    ASSERT_GE(requests.size(), 6u) << ::testing::PrintToString(requests);
    const std::vector<std::string> start = AppServer::StartRequests();
    EXPECT_EQ(start, std::vector<std::string>(requests.begin(), requests.begin() + 3));
    EXPECT_EQ((std::vector<std::string>{"/report/shown?text=Main", "/report/click", "/report/exit"}),
              std::vector<std::string>(requests.end() - 3, requests.end()));
    const std::vector<std::string> middle(requests.begin() + 3, requests.end() - 3);
    const std::string load = "/report/load" + AppServer::ReportText("demo " + server->Origin() + "/app/app.jadl");
    EXPECT_EQ(1, std::count(middle.begin(), middle.end(), load)) << ::testing::PrintToString(requests);
    EXPECT_EQ(0, std::count_if(middle.begin(), middle.end(),
                               [](const std::string& r) { return r.rfind("/report/error", 0) == 0; }));
    for (const char* file : {"/app/app.jadl", "/form/Main.js"})
        EXPECT_NE(middle.end(), std::find(middle.begin(), middle.end(), file)) << file;

    const std::string reference = std::string(LUMETRA_E2E_PICTURES) + "/main.png";
    // Other back ends are compared with the headless picture but cannot replace it. Right after an
    // update the comparison below passes trivially.
    if (std::getenv("LUMETRA_E2E_UPDATE") && backend == "headless")
        fs::copy_file(png, reference, fs::copy_options::overwrite_existing);
    EXPECT_TRUE(AppServer::Read(reference) == AppServer::Read(png)) << png << " differs from " << reference;
}

TEST_F(LumetraEndToEnd, ASecondStartHandsItsGlobalValuesToTheFirstAndEnds)
{
    const Child first = Start(LUMETRA_PROGRAM, {"-K", "demo", "-S", server->BootstrapUrl(), "-OO", "1"}, "first");
    ASSERT_TRUE(server->WaitFor("/report/shown", 60000)) << ::testing::PrintToString(Requests());
    // The same address with backslashes after the scheme.
    std::string spelt = server->BootstrapUrl();
    // The search begins behind the scheme's own slashes, so these stay: after them,
    // h/boot/start.json becomes h\boot\start.json.
    for (size_t at = spelt.find('/', spelt.find("://") + 3); at != std::string::npos; at = spelt.find('/', at + 1))
        spelt[at] = '\\';
    const Child second =
        Start(LUMETRA_PROGRAM, {"-K", "demo", "-S", spelt, "-OO", "1", "-V", "x:s=42"}, "second");
    // The second start is refused with -2 while the first is still running; the first then reports
    // the values it was handed and ends with 0.
    EXPECT_EQ(-2, Wait(second, 60));
    EXPECT_EQ(0, Wait(first, 60)) << AppServer::Read(first.output);
    const std::vector<std::string> requests = Requests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{"/report/duplicate" + AppServer::ReportText("x:s=42"), "/report/exit"}),
              std::vector<std::string>(requests.end() - 2, requests.end()));
    // The second start loaded nothing.
    EXPECT_EQ(1, std::count(requests.begin(), requests.end(), "/boot/start.json"));
}

TEST_F(LumetraEndToEnd, AFailedBootstrapKeepsTheProcessUntilTheSplashIsClosed)
{
    // Taken before the fork, while the driver counts its 1.5 s from its own later start, so a slow
    // start cannot break the lower bound of 1500 ms.
    const auto begun = std::chrono::steady_clock::now();
    const Child run = Start(LUMETRA_DRIVER, {"--close-splash", "1.5", "--", "-K", "demo", "-S",
                                             server->Origin() + "/boot/missing.json"}, "failed");
    EXPECT_EQ(0, Wait(run)) << AppServer::Read(run.output);
    EXPECT_GE(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(1500));
    EXPECT_NE(std::string::npos, AppServer::Read(run.output).find("splash: clicked"));
    // This is the whole list: the failed file is not asked for again, and no application was
    // loaded that could report anything.
    EXPECT_EQ((std::vector<std::string>{"/boot/missing.json"}), Requests());
}

}  // namespace
}  // namespace lumrt

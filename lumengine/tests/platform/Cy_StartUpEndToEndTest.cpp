// The start-up end to end: lumrtrun against the application server on the
// loopback address (bootstrap, two framework scripts, a component script,
// a form script and the definition), on the window back end the test runs
// on. The requests come in bootstrap order, the stages follow each other,
// "load" gets the key and the definition URL, the script's window shows
// the committed picture (the headless one on every back end) and its
// handlers see the user's click and key (injected headless, xdotool on a
// display) as the same event log; the failure
// runs end on text 112, and on a display a click on the splash ends them.
#include "lumengine/window/Cy_SplashWindow.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lumrt {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

const char* kSecond = R"(var application = { load: function (key, url) {
  lumetra.__log("load " + key + " " + url);
  var w = lumetra.__createWindow(40, 40, 240, 120);
  lumetra.__addNode(w, 10, 10, 220, 40, 0x2060c0, "Hello from " + key);
  lumetra.__addNode(w, 10, 60, 100, 50, 0xc04020, "left");
  lumetra.__addNode(w, 120, 60, 110, 50, 0x209040, "right");
  lumetra.__refresh(w);
  ["onlbuttondown", "onlbuttonup", "onclick"].forEach(function (name) {
    lumetra.__on(w, name, function (win, el, button, alt, ctrl, shift, x, y) { lumetra.__log(name + " " + x + " " + y); });
  });
  ["onkeydown", "onchar", "onkeyup"].forEach(function (name) {
    lumetra.__on(w, name, function (win, el, a) { lumetra.__log(name + " " + a); });
  });
  lumetra.__on(w, "onduplicateexcution", function (win, text) { lumetra.__log("onduplicateexcution [" + text + "]"); });
} };
)";

class StartUpEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = plat::CurrentWindowBackend().Name();
        if (backend != "headless" && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << backend << " back end";
        dir = fs::path(::testing::TempDir()) / ("lumrt-startup-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        for (const char* sub : {"www/app", "www/fw", "www/comp", "www/form", "png", "home"})
            fs::create_directories(dir / sub);
        Write("app/start.json",
              R"({"version":"1.0","runtime":{"framework":["@ORIGIN@/fw/Framework.js","../fw/Second.js"],)"
              R"("component":["../comp/Comp.js"],"form":["../form/Form.js"],"jadl":{"launch":"./app.jadl"}}})");
        Write("fw/Framework.js", "lumetra.__log('framework one');");
        Write("fw/Second.js", kSecond);
        Write("comp/Comp.js", "lumetra.__log('component');");
        Write("form/Form.js", "lumetra.__log('form ran');");
        Write("app/app.jadl", "<jadl/>");

        const fs::path portFile = dir / "port";
        server = ::fork();
        if (server == 0) {
            const std::string root = (dir / "www").string(), log = (dir / "requests.log").string(),
                              port = portFile.string();
            ::execlp("python3", "python3", LUMENGINE_STARTUP_PEER, "--root", root.c_str(), "--log", log.c_str(),
                     "--port-file", port.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 500 && !fs::exists(portFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        origin = "http://127.0.0.1:" + ReadAll(portFile);
        ASSERT_TRUE(fs::exists(portFile));
    }
    void TearDown() override
    {
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(dir / "www" / name, std::ios::binary) << text;
    }
    // Runs lumrtrun; with click, clicks the splash two seconds in; with
    // user, the user clicks into the window and types "a" (injected
    // headless, through xdotool on a display), and a second start of the
    // application reaches the main window.
    // steps, when given, are headless input steps of their own.
    std::string Run(double seconds, bool click = false, bool user = false, const std::string& steps = "")
    {
        fs::remove(dir / "requests.log");
        const std::string command = "FONTCONFIG_FILE=" + fs::absolute(LUMENGINE_FONT_CONFIG).string() +
                                    " HOME=" + (dir / "home").string() + " XDG_CONFIG_HOME=" +
                                    (dir / "home/.config").string() + " XDG_CACHE_HOME=" +
                                    (dir / "home/.cache").string() + " " + LUMENGINE_LUMRTRUN + " --backend " +
                                    backend + " --seconds " + std::to_string(seconds) + " --png " +
                                    (dir / "png").string() + " --modules " + LUMENGINE_TEST_MODULES +
                                    (user ? " --duplicate --input 'click 90 70;key 65'" : "") +
                                    (steps.empty() ? "" : " --input '" + steps + "'") + " -K demo -S " +
                                    origin + "/app/start.json";
        std::thread clicker;
        if (click || (user && backend != "headless"))
            clicker = std::thread([click] {
                std::this_thread::sleep_for(std::chrono::seconds(2));
                // The splash stands centred on the screen.
                (void)std::system(click ? "xdotool mousemove $(xdotool getdisplaygeometry | "
                                          "awk '{print int($1 / 2), int($2 / 2)}') click 1"
                                        : "xdotool mousemove 90 70 click 1 sleep 0.2 key a");
            });
        std::string out;
        if (FILE* pipe = ::popen((command + " 2>>" + (dir / "stderr.log").string()).c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                out.append(buffer, n);
            lastStatus = ::pclose(pipe);
        }
        if (clicker.joinable())
            clicker.join();
        return out;
    }
    // The requests, each kind's files sorted: the loads of one kind run
    // side by side on the load workers, the kinds one after the other.
    std::vector<std::string> Requests()
    {
        std::vector<std::string> lines = Lines(ReadAll(dir / "requests.log"));
        const auto group = [](const std::string& path) {
            static const std::map<std::string, int> groups{{"/app/start.json", 0}, {"/fw/Framework.js", 1},
                                                           {"/fw/Second.js", 1},   {"/comp/Comp.js", 2},
                                                           {"/form/Form.js", 3},   {"/app/app.jadl", 3}};
            const auto found = groups.find(path);
            return found != groups.end() ? found->second : path.compare(0, 4, "/fw/") == 0 ? 1 : 9;
        };
        // Kinds out of order show as they came.
        for (size_t i = 1; i < lines.size(); ++i)
            if (group(lines[i]) < group(lines[i - 1]))
                return lines;
        std::sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
            return std::make_pair(group(a), a) < std::make_pair(group(b), b);
        });
        return lines;
    }
    static std::vector<std::string> Matching(const std::string& out, const std::string& prefix)
    {
        std::vector<std::string> lines;
        for (const std::string& line : Lines(out))
            if (line.compare(0, prefix.size(), prefix) == 0)
                lines.push_back(line.substr(prefix.size()));
        return lines;
    }

    std::string backend;
    fs::path dir;
    pid_t server = -1;
    std::string origin;
    int lastStatus = -1;
};

TEST_F(StartUpEndToEnd, TheApplicationStartsAndShowsItsWindow)
{
    const std::string out = Run(backend == "headless" ? 1.5 : 4, false, true);
    EXPECT_EQ(0, WEXITSTATUS(lastStatus)) << out << ReadAll(dir / "stderr.log");
    EXPECT_EQ(std::vector<std::string>{backend}, Matching(out, "backend: "));
    EXPECT_EQ((std::vector<std::string>{"/app/start.json", "/fw/Framework.js", "/fw/Second.js", "/comp/Comp.js",
                                        "/app/app.jadl", "/form/Form.js"}),
              Requests());
    EXPECT_EQ((std::vector<std::string>{"Load Bootstrap", "Start Initialization", "Load Framework Module",
                                        "Execute Framework Script", "Load Application"}),
              Matching(out, "stage: "));
    // The user's click and key as the script's handlers saw them; the
    // second start, whenever it came, once with no global values.
    std::vector<std::string> logged = Matching(out, "log: ");
    const auto duplicates = std::remove(logged.begin(), logged.end(), "onduplicateexcution []");
    EXPECT_EQ(1, logged.end() - duplicates) << out;
    logged.erase(duplicates, logged.end());
    EXPECT_EQ((std::vector<std::string>{"framework one", "component", "load demo " + origin + "/app/app.jadl",
                                        "onlbuttondown 50 30", "onlbuttonup 50 30", "onclick 50 30",
                                        "onkeydown 65", "onchar a", "onkeyup 65"}),
              logged)
        << out;
    const std::vector<std::string> pngs = Matching(out, "png: ");
    ASSERT_EQ(1u, pngs.size()) << out;
    const std::string shown = ReadAll(pngs[0]);
    const fs::path reference = fs::path(LUMENGINE_STARTUP_E2E) / "lumrtrun-window0-headless.png";
    const fs::path kept = fs::path(::testing::TempDir()) / ("lumrtrun-window0-" + backend + ".png");
    std::ofstream(kept, std::ios::binary) << shown;
    std::printf("shown: %s\n", kept.c_str());
    if (std::getenv("LUMENGINE_STARTUP_E2E_UPDATE") && backend == "headless")
        std::ofstream(reference, std::ios::binary) << shown;
    EXPECT_TRUE(ReadAll(reference) == shown) << "differs from " << reference;
}

// A form of controls: a title box, an input in its field, two shadowed
// buttons and a hosted component; the pointer rests on "Save" and the
// script's handler of the pointer's moves asks for its tooltip.
const char* kForm = R"(var application = { load: function (key, url) {
  var w = lumetra.__createWindow(40, 40, 320, 200);
  lumetra.__addNode(w, 10, 10, 300, 30, 0x2060c0, "Order of " + key);
  lumetra.__addControl(w, 2, 20, 60, 180, 28, 0xffffff, "alice");
  lumetra.__addControl(w, 3, 240, 56, 64, 48, 0, "");
  lumetra.__addControl(w, 1, 20, 160, 100, 36, 0x2878c8, "Save", "Saves the order");
  lumetra.__addControl(w, 1, 140, 160, 100, 36, 0xbe3c3c, "Cancel", "");
  lumetra.__refresh(w);
  lumetra.__on(w, "onmousemove", function (win, el, button, alt, ctrl, shift, x, y) {
    lumetra.__log("move " + x + " " + y + " tooltip " + lumetra.__tooltip(w, x, y));
  });
} };
)";

TEST_F(StartUpEndToEnd, TheFormShowsItsControlsAndTheTooltipOverSave)
{
    Write("fw/Second.js", kForm);
    // Over "Save" at client (50, 195): screen (90, 235). The tooltip stands
    // below the pointer, clear of the window, whose picture the screen
    // gives on a display.
    std::thread pointer;
    if (backend != "headless")
        pointer = std::thread([] {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            (void)std::system("xdotool mousemove 80 235 sleep 0.1 mousemove 90 235");
        });
    const std::string out = Run(backend == "headless" ? 2.5 : 5, false, false, "move 80 235;move 90 235");
    if (pointer.joinable())
        pointer.join();
    EXPECT_EQ(0, WEXITSTATUS(lastStatus)) << out << ReadAll(dir / "stderr.log");
    const std::vector<std::string> logged = Matching(out, "log: ");
    EXPECT_NE(std::find(logged.begin(), logged.end(), "move 50 195 tooltip 1"), logged.end()) << out;
    const std::vector<std::string> pngs = Matching(out, "png: ");
    const char* names[] = {"form", "form-tooltip"};
    for (size_t i = 0; i < pngs.size() && i < 2; ++i) {
        const std::string name = names[i];
        const std::string shown = ReadAll(pngs[i]);
        const fs::path reference = fs::path(LUMENGINE_STARTUP_E2E) / ("lumrtrun-" + name + "-headless.png");
        const fs::path kept = fs::path(::testing::TempDir()) / ("lumrtrun-" + name + "-" + backend + ".png");
        std::ofstream(kept, std::ios::binary) << shown;
        std::printf("shown: %s\n", kept.c_str());
        if (std::getenv("LUMENGINE_STARTUP_E2E_UPDATE") && backend == "headless")
            std::ofstream(reference, std::ios::binary) << shown;
        EXPECT_TRUE(ReadAll(reference) == shown) << "differs from " << reference;
    }
    EXPECT_EQ(2u, pngs.size()) << out;
}

TEST_F(StartUpEndToEnd, FailedStartsEndOnTheFailureText)
{
    const struct {
        const char* name;
        const char* file;
        const char* text;  // null: removed
        std::vector<std::string> requests;
        std::vector<std::string> logs;
    } rows[] = {
        {"missing framework file", "fw/Second.js", nullptr,
         {"/app/start.json", "/fw/Framework.js", "/fw/Second.js"}, {}},
        {"one of five framework files missing", "app/start.json",
         R"({"runtime":{"framework":["../fw/1.js","../fw/2.js","../fw/3.js","../fw/4.js","../fw/5.js"],)"
         R"("component":["../comp/Comp.js"]}})",
         {"/app/start.json", "/fw/1.js", "/fw/2.js", "/fw/3.js", "/fw/4.js", "/fw/5.js"}, {}},
        {"JSON error", "app/start.json", R"({"runtime":)", {"/app/start.json"}, {}},
        {"throwing script", "fw/Second.js", "throw new Error('second broke');",
         {"/app/start.json", "/fw/Framework.js", "/fw/Second.js", "/comp/Comp.js", "/app/app.jadl", "/form/Form.js"},
         {"framework one"}},
    };
    const bool display = backend != "headless";
    for (const char* name : {"fw/1.js", "fw/2.js", "fw/4.js", "fw/5.js"})
        Write(name, "lumetra.__log('never');");
    for (const auto& row : rows) {
        if (row.text)
            Write(row.file, row.text);
        else
            fs::remove(dir / "www" / row.file);
        const auto started = std::chrono::steady_clock::now();
        const std::string out = Run(display ? 20 : 1, display);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(2, WEXITSTATUS(lastStatus)) << row.name << "\n" << out;
        EXPECT_EQ(row.requests, Requests()) << row.name;
        EXPECT_EQ(row.logs, Matching(out, "log: ")) << row.name;
        const std::vector<std::string> stages = Matching(out, "stage: ");
        ASSERT_FALSE(stages.empty()) << row.name;
        EXPECT_EQ("Load Application Initialization Failure. Click And Close", stages.back()) << row.name;
        if (display) {
            EXPECT_EQ(1u, Matching(out, "clicked: splash").size()) << row.name << "\n" << out;
            EXPECT_LT(took, 15) << row.name;
        }
        Write("fw/Second.js", kSecond);
        Write("app/start.json",
              R"({"version":"1.0","runtime":{"framework":["@ORIGIN@/fw/Framework.js","../fw/Second.js"],)"
              R"("component":["../comp/Comp.js"],"form":["../form/Form.js"],"jadl":{"launch":"./app.jadl"}}})");
    }
}

}  // namespace
}  // namespace lumrt

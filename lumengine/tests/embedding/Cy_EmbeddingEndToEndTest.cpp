// The embedded controls end to end: lumrtrun with the test module and the
// shared test controls runs an application (served on the loopback address)
// whose window hosts the windowless and the windowed ActiveX test control
// and the windowless test plug-in. Script sets and reads properties, calls
// methods with optional and by-reference arguments, hears
// "on_plugin_event" from a fired control event and the plug-in's call of
// its bound event function; a missing class with a codebase ends in the
// refused download and a failed creation, and the server is never asked
// for the cabinet. The window's picture (snapshots and the live windowed
// control) is the committed headless one on every back end.
#include "platform/registry/Registry.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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

// Binary mode keeps PNG bytes unchanged. A file that can't be opened yields an empty string rather
// than an error, so a missing stderr.log adds nothing to a failure message and a missing reference
// picture simply fails to match.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A final newline makes no extra entry, and empty text gives an empty list; blank lines in the
// middle are kept. An absent request log therefore reads as no requests.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The form: a title box, the three hosted controls and the missing one,
// then what script does with them, each answer logged.
const char* kForm = R"JS(var application = { load: function (key, url) {
  var log = function (t) { lumetra.__log(t); };
  var W = function () { return lumetra.__wrapper.apply(null, arguments); };
  var w = lumetra.__createWindow(40, 40, 320, 140);
  lumetra.__addNode(w, 0, 0, 320, 140, 0x303848, "");
  lumetra.__addNode(w, 10, 8, 300, 28, 0x2060c0, "Hosted controls");
  var onEvent = function (name, x) { log("on_plugin_event " + this.tag + " " + name + " " + x); };
  var axl = W("add", w, {tag: "windowless", x: 10, y: 48, width: 90, height: 60, classId: "AxTest.Windowless",
                         adjustAlpha: 1, params: {Text: "from param", BackColor: 0xc08020},
                         handlers: {on_plugin_event: onEvent}});
  var axw = W("add", w, {tag: "windowed", x: 112, y: 48, width: 90, height: 60, classId: "AxTest.Windowed",
                         windowed: 1, params: {BackColor: 0x2080e0}});
  var np = W("add", w, {tag: "plugin", x: 214, y: 48, width: 96, height: 60, mime: "application/x-lumtest",
                        params: {title: "plug"}, events: ["onready"], componentId: "plug1", frame: 0,
                        handlers: {onready: function () { log("onready on " + this.tag); return 42; }}});
  var gone = W("add", w, {tag: "missing", x: 0, y: 0, width: 10, height: 10,
                          classId: "{A7000099-1111-2222-3333-444455556666}",
                          codebase: "@ORIGIN@/cab/missing.cab#Version=1,2,3,4"});
  log("created " + axl[1] + " " + axw[1] + " " + np[1] + " " + gone[1]);
  log("missing installed " + W("installed", gone[0]) + " loaded " + W("loaded", gone[0]) +
      " stage " + W("installStage", gone[0]));
  var l = axl[0];
  log("Text " + W("get", l, "Text"));
  W("set", l, "Text", "changed");
  log("Text " + W("get", l, "Text"));
  var h = W("handle", l);
  log("Append " + W("invoke", h, "Append", "+x") + " Text " + W("hget", h, "Text"));
  log("TakeFlags " + W("invoke", h, "TakeFlags", 7));
  log("Sum " + W("invoke", h, "Sum", 2, 3, "shDark"));
  log("Swap " + W("invoke", h, "Swap", 3, "hi"));
  log("fire " + W("fire", l, 17));
  log("windowed Text " + W("get", axw[0], "Text"));
  var p = np[0];
  log("value " + W("get", p, "value"));
  W("set", p, "value", 9);
  log("value " + W("get", p, "value"));
  log("add " + W("call", p, 0, "add", 2, 3));
  var binding = '_pApplication.mainframe.frames[0].form.components.get_item("plug1")' +
                '._events.get_item("onready").call();';
  log("fire " + W("call", p, 0, "fire", binding));
  lumetra.__refresh(w);
} };
)JS";

class EmbeddingEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name read here is also passed to lumrtrun as --backend, so both processes use the
        // same back end. The skip comes before anything is created; TearDown still runs after it
        // and finds server at -1.
        backend = plat::CurrentWindowBackend().Name();
        if (backend != "headless" && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << backend << " back end";
        // The process id keeps test processes running side by side in separate trees. Anything
        // left by an earlier process with the same id is cleared first.
        dir = fs::path(::testing::TempDir()) / ("lumrt-embedding-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        for (const char* sub : {"www/app", "www/fw", "www/comp", "www/form", "png", "home/.config", "system"})
            fs::create_directories(dir / sub);
        // The paths are relative to the folder of start.json: from /app/, "../fw/Form.js" becomes
        // /fw/Form.js and "./app.jadl" becomes /app/app.jadl. These are the targets the test later
        // expects in the request log, so a change here must be made there too.
        Write("app/start.json",
              R"({"version":"1.0","runtime":{"framework":["../fw/Form.js"],)"
              R"("component":["../comp/Comp.js"],"form":["../form/Form.js"],"jadl":{"launch":"./app.jadl"}}})");
        Write("fw/Form.js", kForm);
        Write("comp/Comp.js", "lumetra.__log('component');");
        Write("form/Form.js", "");
        Write("app/app.jadl", "<jadl/>");
        RegisterPlugin();

        const fs::path portFile = dir / "port";
        // The peer runs as a child process so that it can serve while the test waits for lumrtrun.
        // If python3 can't be started, the child leaves through _exit, which runs none of the exit
        // handlers and flushes none of the buffers copied from the test process.
        server = ::fork();
        if (server == 0) {
            const std::string root = (dir / "www").string(), log = (dir / "requests.log").string(),
                              port = portFile.string();
            ::execlp("python3", "python3", LUMENGINE_STARTUP_PEER, "--root", root.c_str(), "--log", log.c_str(),
                     "--port-file", port.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The port is known only once the peer has written its file. The wait is at most 500
        // rounds of 10 ms, about 5 seconds; if the child ended early the file never appears and
        // the assertion below stops the test.
        for (int i = 0; i < 500 && !fs::exists(portFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(fs::exists(portFile));
        // The file's text goes into the address as it stands, so it has to be the bare port
        // number.
        origin = "http://127.0.0.1:" + ReadAll(portFile);
    }
    void TearDown() override
    {
        // The check matters because kill with -1 would signal every process the user may signal,
        // and -1 is the value both before the fork and after a failed one. Waiting for the child
        // reaps it and makes sure it has ended before its folder is removed.
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
        fs::remove_all(dir);
    }
    // The name is relative to the served root. Its folder must exist already, since opening a
    // stream creates no directories; SetUp makes the four that are used.
    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(dir / "www" / name, std::ios::binary) << text;
    }
    // The test plug-in under the machine's plug-in keys lumrtrun reads:
    // written as user keys here, then published as the read-only machine
    // part of lumrtrun's store.
    void RegisterPlugin()
    {
        const char* saved = std::getenv("XDG_CONFIG_HOME");
        // The value is copied because a later setenv or unsetenv may invalidate the pointer getenv
        // returned. An absent variable is kept apart from an empty one, so that it can be unset
        // again at the end.
        const std::optional<std::string> keep = saved ? std::optional<std::string>(saved) : std::nullopt;
        const fs::path work = dir / "regwork";
        fs::create_directories(work);
        // While this is set, keys under HKEY_CURRENT_USER land below the work folder, where the
        // copy at the end picks them up, and not in the registry store of whoever runs the tests.
        setenv("XDG_CONFIG_HOME", work.c_str(), 1);
        plat::HKEY key = nullptr;
        ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, u"Software\\MozillaPlugins\\TestPlug", 0, nullptr,
                                        0, plat::KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  0u);
        const std::u16string path = u"lumnptest", types = u"application/x-lumtest";
        // A REG_SZ size counts bytes and includes the terminator: "lumnptest" has 9 characters, so
        // (9 + 1) * 2 = 20.
        plat::RegSetValueExW(key, u"Path", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(path.c_str()),
                             uint32_t((path.size() + 1) * 2));
        plat::RegSetValueExW(key, u"MIMEType", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(types.c_str()),
                             uint32_t((types.size() + 1) * 2));
        plat::RegCloseKey(key);
        if (keep)
            setenv("XDG_CONFIG_HOME", keep->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        // Run passes the "system" folder as XDG_CONFIG_DIRS, which is how lumrtrun comes to see
        // these keys.
        const fs::path machine = dir / "system/lumetra/registry/LocalMachine";
        fs::create_directories(machine);
        for (const auto& entry : fs::directory_iterator(work / "lumetra/registry/CurrentUser"))
            fs::copy(entry.path(), machine / entry.path().filename(), fs::copy_options::recursive);
    }
    std::string Run(double seconds)
    {
        // Dropping an earlier log means the requests compared afterwards belong to this run.
        fs::remove(dir / "requests.log");
        // The variables are written in front of the command, so they apply to lumrtrun alone.
        // Home, configuration and cache all point into the test's folder, which keeps the user's
        // own settings and cached files out of the result; the fixed font configuration serves the
        // picture comparison.
        const std::string command =
            "FONTCONFIG_FILE=" + fs::absolute(LUMENGINE_FONT_CONFIG).string() + " HOME=" + (dir / "home").string() +
            " XDG_CONFIG_HOME=" + (dir / "home/.config").string() + " XDG_CONFIG_DIRS=" + (dir / "system").string() +
            " XDG_CACHE_HOME=" + (dir / "home/.cache").string() + " " + LUMENGINE_LUMRTRUN + " --backend " + backend +
            " --seconds " + std::to_string(seconds) + " --png " + (dir / "png").string() + " --modules " +
            LUMENGINE_TEST_MODULES + " --test-controls -K demo -S " + origin + "/app/start.json";
        std::string out;
        // Standard error goes to a file, so the captured output holds only what lumrtrun prints to
        // standard output, where Matching looks for its prefixes. Closing the pipe waits for the
        // process and gives its wait status.
        if (FILE* pipe = ::popen((command + " 2>>" + (dir / "stderr.log").string()).c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                out.append(buffer, n);
            lastStatus = ::pclose(pipe);
        }
        return out;
    }
    // Keeps the order of the output and cuts the prefix off: with "log: ", the line "log: Sum 5"
    // becomes "Sum 5". Lines without the prefix at their very start are ignored.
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
    // A raw wait status, to be read with WEXITSTATUS. If the pipe can't be opened it stays -1,
    // which WEXITSTATUS turns into 255, so the exit check still fails.
    int lastStatus = -1;
};

TEST_F(EmbeddingEndToEnd, AFormHostsControlsAndAPluginAndShowsThem)
{
    const std::string out = Run(backend == "headless" ? 1.5 : 4);
    EXPECT_EQ(0, WEXITSTATUS(lastStatus)) << out << ReadAll(dir / "stderr.log");
    const std::vector<std::string> logged = Matching(out, "log: ");
    // The order is part of the test. Event lines come before the "fire" line of the call that
    // caused them, because the handler runs inside that call; the 42 in the last line is the
    // handler's own return value carried back through the plug-in. "changed+x" shows Append
    // working on the text set just before.
    EXPECT_EQ((std::vector<std::string>{
                  "component",
                  "created 0 0 0 -1",
                  // The class is not registered, its download refused:
                  // the binding was asked for and stopped, nothing made.
                  "missing installed 0 loaded 0 stage 2",
                  "Text from param",
                  "Text changed",
                  "Append 0 Text changed+x",
                  "TakeFlags 7",
                  "Sum 5",
                  "Swap 0",
                  "on_plugin_event windowless Clicked 17",
                  "fire 0",
                  "windowed Text start",
                  "value 7",
                  "value 9",
                  "add 5",
                  "onready on plugin",
                  "fire 42",
              }),
              logged)
        << out << ReadAll(dir / "stderr.log");
    // Only the application's files: the cabinet was never asked for.
    std::vector<std::string> requests = Lines(ReadAll(dir / "requests.log"));
    // Sorting makes the comparison independent of the order in which the files were fetched.
    // Duplicates stay, so a file fetched twice fails the test too.
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ((std::vector<std::string>{"/app/app.jadl", "/app/start.json", "/comp/Comp.js", "/form/Form.js",
                                        "/fw/Form.js"}),
              requests);

    const std::vector<std::string> pngs = Matching(out, "png: ");
    ASSERT_EQ(1u, pngs.size()) << out;
    const std::string shown = ReadAll(pngs[0]);
    // The reference is the headless picture whichever back end runs, while the kept copy carries
    // the back end's name, so runs on different back ends don't overwrite each other's.
    const fs::path reference = fs::path(LUMENGINE_EMBEDDING_E2E) / "lumrtrun-embedding-headless.png";
    const fs::path kept = fs::path(::testing::TempDir()) / ("lumrtrun-embedding-" + backend + ".png");
    // Written before the comparison and outside the test's folder, so the picture is still there
    // after a failure and after TearDown.
    std::ofstream(kept, std::ios::binary) << shown;
    std::printf("shown: %s\n", kept.c_str());
    // In update mode the new picture replaces the reference before it is read below, so that run
    // compares the picture with itself. Only a headless run may replace it.
    if (std::getenv("LUMENGINE_EMBEDDING_E2E_UPDATE") && backend == "headless")
        std::ofstream(reference, std::ios::binary) << shown;
    // Comparing inside EXPECT_TRUE keeps the PNG bytes out of the failure message.
    EXPECT_TRUE(ReadAll(reference) == shown) << "differs from " << reference;
}

}  // namespace
}  // namespace lumrt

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
#include "hosts/tests/endtoend/AppServer.h"
#include "platform/image/ImageCodecs.h"
#include "platform/image/PngWrite.h"

#ifndef LUM_E2E_READS_X11
#define LUM_E2E_READS_X11 0
#endif

#if LUM_E2E_READS_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <filesystem>
#include <thread>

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
    // Installs, then puts the runtime program into the installation folder;
    // the folder, or empty when the installer failed.
    std::string InstallWith(const std::string& program)
    {
        const auto [installed, installLog] = Install();
        EXPECT_EQ(installed, 0) << installLog;
        const std::string folder = root + "/.local/lib/lumetra/14/";
        if (installed != 0 || !std::filesystem::exists(folder + "liblumengine.so"))
            return std::string();
        std::filesystem::copy_file(program, folder + "lumetra", std::filesystem::copy_options::overwrite_existing);
        return folder;
    }
    std::pair<int, std::string> RunPage(const std::string& page)
    {
        WriteFile(root + "/page.json", page);
        std::filesystem::create_directories(root + "/png");
        // The log goes through a file: the program the page starts keeps the
        // host's output open, and a pipe would wait for it to end.
        const std::string out = Quoted(root + "/lumpage.out");
        return Run(std::string(LUMPAGE_PROGRAM) + " --backend " + Backend() + " --seconds 0 --png " +
                   Quoted(root + "/png") + " --page " + Quoted(root + "/page.json") + " > " + out +
                   " 2>&1; status=$?; cat " + out + "; exit $status");
    }
};

TEST_F(EndToEnd, InstallThenLaunchFromAPageAndFromTheShortcut)
{
    if (Backend() == "gtk" && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    const std::string folder = InstallWith(LUM_FAKE_LUMETRA);
    ASSERT_FALSE(folder.empty());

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

// The processes whose argument vector begins with program, by id.
std::vector<pid_t> ProcessesOf(const std::string& program)
{
    std::vector<pid_t> out;
    DIR* proc = opendir("/proc");
    if (!proc)
        return out;
    while (dirent* entry = readdir(proc)) {
        const pid_t pid = pid_t(std::atoi(entry->d_name));
        if (pid <= 0)
            continue;
        const std::string cmdline = LauncherTree::ReadAll("/proc/" + std::string(entry->d_name) + "/cmdline");
        if (cmdline.compare(0, program.size() + 1, program + '\0') == 0)
            out.push_back(pid);
    }
    closedir(proc);
    return out;
}

std::vector<std::string> ArgumentsOf(pid_t pid)
{
    std::vector<std::string> out;
    const std::string bytes = LauncherTree::ReadAll("/proc/" + std::to_string(pid) + "/cmdline");
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find('\0', start);
        out.push_back(bytes.substr(start, end - start));
        start = end == std::string::npos ? bytes.size() : end + 1;
    }
    return out;
}

// The picture's pixels as 0xRRGGBB, top down; empty when it does not decode.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
};

Picture ReadPicture(const std::string& path)
{
    struct Heap final : cy_image::FrameAllocator {
        bool Allocate(cy_image::Frame& frame) override
        {
            frame.pixels = static_cast<uint8_t*>(std::malloc(size_t(frame.size)));
            frame.owner = frame.pixels;
            return frame.pixels != nullptr;
        }
        void Release(cy_image::Frame& frame) override { std::free(frame.owner); }
    } heap;
    Picture out;
    const std::string bytes = LauncherTree::ReadAll(path);
    cy_image::FrameSink sink(heap, int64_t(1) << 26);
    cy_image::DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sink);
    if (cy_image::Frame* frame = sink.At(0)) {
        out.width = frame->width;
        out.height = frame->height;
        for (int64_t i = 0; i < int64_t(frame->width) * frame->height; ++i) {
            const uint8_t* p = frame->pixels + i * 4;
            out.rgb.push_back(uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
        }
        heap.Release(*frame);
    }
    return out;
}

// What the X display shows of the viewable window of that process and
// size (the runtime program's main window, drawn by another process).
Picture ScreenPictureOf(pid_t pid, int width, int height)
{
    Picture out;
#if !LUM_E2E_READS_X11
    (void)pid, (void)width, (void)height;
#else
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return out;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    std::vector<Window> todo = {DefaultRootWindow(display)};
    while (!todo.empty() && out.rgb.empty()) {
        const Window window = todo.back();
        todo.pop_back();
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count)) {
            todo.insert(todo.end(), children, children + count);
            if (children)
                XFree(children);
        }
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* value = nullptr;
        const bool ours = pidAtom != None &&
                          XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                             &items, &left, &value) == Success &&
                          value && items == 1 && pid_t(*reinterpret_cast<unsigned long*>(value)) == pid;
        if (value)
            XFree(value);
        XWindowAttributes attributes {};
        if (!ours || !XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
            attributes.width != width || attributes.height != height)
            continue;
        XImage* image = XGetImage(display, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
        if (!image)
            continue;
        out.width = width;
        out.height = height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out.rgb.push_back(uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
#endif
    return out;
}

// The runtime program itself, started by each launcher from its page:
// its argument vector as the system shows it, and the sample application
// loaded and its form shown, as the application's server hears.
TEST_F(EndToEnd, TheRuntimeProgramShowsTheApplication)
{
    if (Backend() == "gtk" && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    const std::string folder = InstallWith(LUMETRA_PROGRAM);
    ASSERT_FALSE(folder.empty());
    const std::string program = folder + "lumetra";
    std::filesystem::create_directories(root + "/run");
    std::filesystem::permissions(root + "/run", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
    setenv("FONTCONFIG_FILE", std::filesystem::absolute(LUMETRA_FONT_CONFIG).c_str(), 1);

    const std::pair<const char*, std::string> roads[] = {
        {"npapi", R"("kind": "npapi", "mime": "application/lumetralauncher14-plugin", "library": "nplumboot",
                    "attributes": [)"},
        {"activex", R"("kind": "activex", "clsid": "{A7969122-0BB8-452A-93C9-72641B76CFB7}",
                      "library": "lumbootctl", "params": [)"},
    };
    for (const auto& [name, element] : roads) {
        SCOPED_TRACE(name);
        lumrt::hosttest::AppServer server(std::filesystem::absolute(LUMETRA_APP_SERVER).string(),
                                          root + "/server-" + name);
        ASSERT_FALSE(server.Origin().empty());
        const std::string page = R"({ "url": ")" + server.Origin() + R"(/page/index.html", "width": 320, "height": 120,
          "elements": [{ "id": "l1", "x": 0, "y": 0, "width": 200, "height": 60, )" + element +
                                 R"(["key", "demo"], ["bjson", ")" + server.BootstrapUrl() +
                                 R"("], ["enginesetupkey", ")" + kSetupKey + R"("], ["splashimage", "NONE"]] }],
          "steps": [ { "create": "l1" }, { "call": "launch", "args": [] }, { "destroy": "l1" } ] })";
        const auto [status, log] = RunPage(page);
        EXPECT_EQ(status, 0) << log;
        // Looked at while it runs: on the headless layer the program ends by
        // itself once its form is shown and nothing more can happen.
        std::vector<pid_t> running;
        std::vector<std::string> arguments;
        for (int i = 0; i < 3000 && arguments.empty(); ++i) {
            running = ProcessesOf(program);
            if (!running.empty())
                arguments = ArgumentsOf(running[0]);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(running.size(), 1u) << log << ::testing::PrintToString(server.Requests());
        EXPECT_EQ(arguments, (std::vector<std::string>{program, "-K", "demo", "-S", server.BootstrapUrl()}));
        const bool shown = server.WaitFor("/report/shown?text=Main", 60000);
        EXPECT_TRUE(shown) << ::testing::PrintToString(server.Requests());
        const std::vector<std::string> requests = server.Requests();
        const std::string load =
            "/report/load" + lumrt::hosttest::AppServer::ReportText("demo " + server.Origin() + "/app/app.jadl");
        EXPECT_NE(std::find(requests.begin(), requests.end(), load), requests.end())
            << ::testing::PrintToString(requests);
        // On a display the application's main window shows what the
        // runtime program shows on its own, headless.
        if (Backend() == "gtk" && LUM_E2E_READS_X11) {
            const Picture reference = ReadPicture(LUMETRA_E2E_PICTURE);
            ASSERT_EQ(reference.width, 320);
            Picture shown;
            for (int i = 0; i < 100 && shown.rgb != reference.rgb; ++i) {
                shown = ScreenPictureOf(running[0], reference.width, reference.height);
                if (shown.rgb != reference.rgb)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            ASSERT_EQ(shown.rgb.size(), reference.rgb.size()) << "no main window of the program on the display";
            size_t differing = 0;
            for (size_t i = 0; i < shown.rgb.size(); ++i)
                differing += shown.rgb[i] != reference.rgb[i];
            EXPECT_EQ(differing, 0u) << "pixels that differ from the headless picture";
            std::ofstream(::testing::TempDir() + "lumlaunchers_app_" + name + ".png", std::ios::binary)
                << plat::EncodePng(std::vector<uint32_t>(shown.rgb).data(), shown.width, shown.height, shown.width * 4,
                                   plat::PixelOrder::BGRA, false);
        }
        // Under a display the application waits for its button; the test
        // ends the program it had started.
        if (!ProcessesOf(program).empty())
            kill(running[0], SIGKILL);
        for (int i = 0; i < 500 && !ProcessesOf(program).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

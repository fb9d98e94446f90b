// lumrtrun: the runtime's start-up order as the stand-alone program keeps
// it, on the test module, for the end-to-end runs.
//
//   lumrtrun [--backend headless|gtk] [--png DIR] [--seconds N]
//            [--modules DIR] [--input STEPS] [--duplicate]
//            -K key -S url [options]
//
// The settings after lumrtrun's own options are the program's command
// line. It prints what the start-up traced ("trace N: ..."), what the
// scripts logged ("log: ..."), the stage texts the splash showed
// ("stage: ..."), the pictures written ("png: ...") and "result: ok" or
// "result: failed". The run ends after N seconds (default 5), when the
// scripts' windows are all closed, or when the splash is clicked after a
// start-up failure. Exit status 0 when the application's load ran.
// On the headless back end, --input gives the user's steps, separated by
// ";", run half a second after the load ran: "move X Y", "click X Y",
// "key VK" (down and up), "chars TEXT", at screen coordinates.
// --duplicate stands in for the single-instance channel: half a second
// after the load ran, on either back end, the main window receives the
// duplicate-execution message a second start of the application sends.
#include "LumRtRunHost.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/window/Cy_SplashWindow.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>

using namespace lumrt;

namespace {

struct Options {
    std::string backend = "headless";
    std::string png;
    std::string modules;
    double seconds = 5;
    std::string input;
    bool duplicate = false;
    std::string commandLine;
};

// The registered message of a second start; the name is lumrtrun's own.
UINT DuplicateExecutionMessage()
{
    static const UINT message = RegisterWindowMessageW(u"lumrtrun.duplicate-execution");
    return message;
}

bool ParseOptions(int argc, char** argv, Options& out)
{
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--backend" && hasValue)
            out.backend = argv[++i];
        else if (arg == "--png" && hasValue)
            out.png = argv[++i];
        else if (arg == "--seconds" && hasValue)
            out.seconds = std::atof(argv[++i]);
        else if (arg == "--input" && hasValue)
            out.input = argv[++i];
        else if (arg == "--modules" && hasValue)
            out.modules = argv[++i];
        else if (arg == "--duplicate")
            out.duplicate = true;
        else
            break;
    }
    for (; i < argc; ++i) {
        // Each token quoted, so values keep their blanks.
        out.commandLine += out.commandLine.empty() ? "\"" : " \"";
        out.commandLine += argv[i];
        out.commandLine += "\"";
    }
    return out.backend == "headless" || out.backend == "gtk";
}

void PrintTrace(const Cy_XString& text, int level)
{
    std::string line = text.ToUtf8String();
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    std::printf("trace %d: %s\n", level, line.c_str());
    std::fflush(stdout);
}

// Runs the messages until the deadline, a click on a failed splash, or
// (after the load ran) the scripts' windows all closed. The waits are in
// GetMessageW, where a native back end serves its display; a ticker keeps
// a message coming so that no wait outlasts the deadline.
// The --input steps on the headless back end.
void RunInput(const std::string& steps)
{
    std::istringstream list(steps);
    for (std::string step; std::getline(list, step, ';');) {
        std::istringstream words(step);
        std::string verb;
        words >> verb;
        int x = 0, y = 0;
        if (verb == "move" && words >> x >> y)
            plat::headless::MouseMove(x, y);
        else if (verb == "click" && words >> x >> y)
            plat::headless::Click(x, y);
        else if (verb == "key" && words >> x) {
            plat::headless::KeyDown(static_cast<UINT>(x));
            plat::headless::KeyUp(static_cast<UINT>(x));
        } else if (verb == "chars") {
            std::string text;
            std::getline(words >> std::ws, text);
            plat::headless::Characters(std::u16string(text.begin(), text.end()));
        }
    }
}

// The program's pre-translation: a message for an engine window goes to
// its focused element first; a key for another window (a hosted control's
// own) goes to the embedded controls of the top-level engine window above
// it, and then to the engine window it sits in. True when consumed.
bool PreTranslated(MSG& msg)
{
    if (Cy_Window* target = Cy_Window::GetWindowObject(msg.hwnd))
        return target->WalkPreTranslateTree(msg) != 0;
    if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP)
        return false;
    Cy_Window* top = nullptr;
    for (HWND up = msg.hwnd; up; up = GetParent(up)) {
        if (Cy_Window* found = Cy_Window::GetWindowObject(up)) {
            top = found;
            if (!found->parentHwnd)
                break;
        }
    }
    if (!top)
        return false;
    if (top->TranslateAcceleratorW(msg) == 1)
        return true;
    Cy_Window* holder = nullptr;
    for (HWND up = msg.hwnd; up && !holder; up = GetParent(up))
        holder = Cy_Window::GetWindowObject(up);
    return holder && holder->WalkPreTranslateTree(msg) != 0;
}

void MessageLoop(Cy_PlatformGlobal& global, double seconds, bool loaded, const std::string& input, bool duplicate)
{
    const auto begun = std::chrono::steady_clock::now();
    const auto until = begun + std::chrono::duration<double>(seconds);
    bool inputDone = (input.empty() && !duplicate) || !loaded;
    auto lastIdle = begun;
    const DWORD self = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop) {
            PostThreadMessageW(self, WM_NULL, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    bool hadWindows = false;
    while (std::chrono::steady_clock::now() < until) {
        MSG msg{};
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0)
            break;
        Cy_SplashWindow* splash = global.GetSplashWindow();
        if (msg.message == WM_LBUTTONDOWN && splash && msg.hwnd == splash->hwnd && splash->IsClickToClose()) {
            std::printf("clicked: splash\n");
            break;
        }
        if (!PreTranslated(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Cy_ScriptEngine::DrainReleased();
        const int open = lumrtrun::OpenWindowCount();
        hadWindows = hadWindows || open > 0;
        if (loaded && hadWindows && open == 0)
            break;
        // Idle: nothing else waiting; V8 gets its idle time once a second.
        MSG next{};
        if (!PeekMessageW(&next, nullptr, 0, 0, PM_NOREMOVE) &&
            std::chrono::steady_clock::now() - lastIdle > std::chrono::seconds(1)) {
            lastIdle = std::chrono::steady_clock::now();
            global.OnIdle();
        }
        if (!inputDone && std::chrono::steady_clock::now() - begun > std::chrono::milliseconds(500)) {
            inputDone = true;
            RunInput(input);
            if (duplicate)
                if (HWND main = lumrtrun::MainWindowHandle())
                    PostMessageW(main, DuplicateExecutionMessage(), 0, 0);
        }
    }
    stop = true;
    ticker.join();
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: lumrtrun [--backend headless|gtk] [--png DIR] [--seconds N] "
                             "[--modules DIR] [--input STEPS] [--duplicate] -K key -S url [options]\n");
        return 64;
    }
    setenv("LUM_WINDOW_BACKEND", options.backend.c_str(), 1);
    // The back end loads from the library's own folder, before the module
    // folder moves to the test module's.
    std::printf("backend: %s\n", plat::CurrentWindowBackend().Name());
    if (!options.modules.empty())
        plat::SetModuleFolder(options.modules.c_str());
    Cy_PlatformGlobal::SetTraceObserver(PrintTrace);
    if (!lumrtrun::InstallHost()) {
        std::fprintf(stderr, "lumrtrun: no test module in %s\n", plat::ModuleFolder().c_str());
        return 69;
    }

    Cy_ParsedCmd cmd;
    Cy_XString line;
    line.SetUtf8(options.commandLine.c_str());
    cmd.ParseCommandLineWithOption(line);
    if (!cmd.IsValid()) {
        std::fprintf(stderr, "lumrtrun: -K and -S are required\n");
        return 64;
    }

    // The stand-alone program's order.
    auto* global = new Cy_PlatformGlobal;
    global->AddRef();
    global->Init(&cmd);
    global->m_appDefUrl = cmd.m_bootstrapUrl;
    Cy_PreRenderManager::GetManager()->Init();
    if (Cy_PreRenderManager::GetManager()->Start() != 0)
        std::fprintf(stderr, "lumrtrun: the pre-render thread did not start\n");
    global->SetDuplicateExcutionMsg(DuplicateExecutionMessage());
    global->CreatePlatformWindow();
    global->CreateSplashWindow();
    global->SetLoadMessage(Cy_XString(u"Load Bootstrap"));
    global->StartManagers();
    bool loaded = false;
    if (global->GetBootstrap()->Download(cmd.m_bootstrapUrl)) {
        cmd.m_appDefUrl = global->GetBootstrap()->GetJADL();
        if (global->PrepareExecutionEnvironment(Cy_XString()) == 0) {
            global->LoadGlobalValueFile();
            loaded = global->LoadApplication(global->m_key, cmd.m_appDefUrl, Cy_XString(), 0) == 0;
        }
    }
    MessageLoop(*global, options.seconds, loaded, options.backend == "headless" ? options.input : std::string(),
                options.duplicate);

    if (Cy_SplashWindow* splash = global->GetSplashWindow())
        for (const Cy_XString& stage : splash->GetStages())
            std::printf("stage: %s\n", stage.ToUtf8String().c_str());
    if (!options.png.empty())
        for (const std::string& path : lumrtrun::WritePictures(options.png, options.backend.c_str()))
            std::printf("png: %s\n", path.c_str());
    std::printf("result: %s\n", loaded ? "ok" : "failed");
    std::fflush(stdout);
    lumrtrun::DestroyWindows();
    global->Destroy();
    global->Release();
    Cy_PreRenderManager::GetManager()->Stop();
    Cy_PlatformGlobal::SetTraceObserver(nullptr);
    Cy_ScriptEngine::Shutdown();
    return loaded ? 0 : 2;
}

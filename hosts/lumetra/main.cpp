// lumetra: the stand-alone runtime program. Its arguments are the
// options, each value one argument as the shell or the launcher split
// them (-K key -S bootstrap and the rest); it runs one application and
// exits with the application's quit code, -2 when the start was refused.
//
// Started by hand, it takes what a user types: a relative path (or a
// file:// address with one) is taken from the current folder, --help
// prints the usage, and --backend chooses where the windows go. Without
// --backend, LUM_WINDOW_BACKEND decides and, unset, the desktop when there
// is a display. Headless, nothing can come in once the application waits
// for input: the program then says so, closes its windows and ends with
// status 3 (also after an error of the start, printed above) instead of
// waiting for ever.
#include "Cy_CommandItems.h"
#include "Cy_WindowApp.h"

#include "lumengine/platform/Cy_ParsedCmd.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitBackend = 1;
constexpr int kExitNothingToWaitFor = 3;
constexpr uint32_t kGraceAfterClosing = 500;

const char kUsage[] =
    "usage: lumetra [--backend headless|gtk] -K KEY -S BOOTSTRAP [OPTION VALUE]...\n"
    "       lumetra --help\n"
    "Runs the application whose start file (start.json) is at BOOTSTRAP, a file, a file:// or an http(s)\n"
    "address, under the key KEY. A relative path, also after file://, is taken from the current folder.\n"
    "  --backend headless|gtk  where windows go: memory images or the desktop (default: the desktop\n"
    "                          when there is a display)\n"
    "  -K KEY                  the application's key (its profile and single-instance name)\n"
    "  -S BOOTSTRAP            the start file\n"
    "  -FJ FOLDER              the framework scripts' folder, in place of the start file's\n"
    "  -CJ FOLDER              the component scripts' folder, in place of the start file's\n"
    "  -C FOLDER               the component modules' folder\n"
    "  -OO 1                   one instance only: a second start hands its -V values to the first\n"
    "  -V VALUES               global values for the application\n"
    "  -Q PORT                 send traces to the IDE's report socket on PORT\n"
    "  --help, -h              print this text\n"
    "Exit status: the application's quit code (0 when its main frame closed); 1 when the window back end\n"
    "could not start; 2 for a usage error; 3 headless, when nothing could come in any more (also after an\n"
    "error of the start, printed before); 254 when the start was refused (no key or start file, or\n"
    "another instance took over).\n";

std::atomic<bool> g_endedHeadless{false};

BOOL CloseShown(HWND hwnd, LPARAM)
{
    if (IsWindowVisible(hwnd))
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
    return TRUE;
}

// Called on the main thread when its loop would wait for ever. The shown
// windows are closed as a user would close them, so the application ends
// and shuts down in its own order; should that leave the loop waiting
// again, the quit message ends it.
void EndWhenNothingCanCome(const char*)
{
    if (!g_endedHeadless.exchange(true)) {
        std::fprintf(stderr, "lumetra: headless and nothing can come in (no input, timer or message of another "
                             "thread); closing\n");
        std::fflush(stderr);
        EnumWindows(&CloseShown, 0);
        // Closing runs in the application's own order; once that has left
        // the loop waiting again, nothing else can come, so the second wait
        // is short. A failed start keeps its notice window, which only a
        // click closes: it ends here too.
        plat::headless::SetBlockGrace(kGraceAfterClosing);
        return;
    }
    PostQuitMessage(kExitNothingToWaitFor);
}

bool SameText(const char* a, const char* b)
{
    return std::strcmp(a, b) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments;
    const char* backend = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (SameText(argv[i], "--help") || SameText(argv[i], "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (SameText(argv[i], "--backend")) {
            backend = i + 1 < argc ? argv[++i] : "";
            if (!SameText(backend, "headless") && !SameText(backend, "gtk")) {
                std::fprintf(stderr, "lumetra: --backend takes headless or gtk, not \"%s\"\n", backend);
                return kExitUsage;
            }
            continue;
        }
        arguments.emplace_back(argv[i]);
    }
    std::vector<lumrt::Cy_XString> items;
    try {
        items = lumrt::CommandItems(arguments);
    } catch (const std::invalid_argument& bad) {
        std::fprintf(stderr, "lumetra: a bad file address: %s\n", bad.what());
        return kExitUsage;
    }
    // The window layer picks its back end at its first use, from the
    // environment.
    if (!backend && !std::getenv("LUM_WINDOW_BACKEND"))
        backend = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ? "gtk" : "headless";
    if (backend)
        setenv("LUM_WINDOW_BACKEND", backend, 1);
    const char* chosen = plat::CurrentWindowBackend().Name();
    if (backend && (!SameText(chosen, backend) || !plat::CurrentWindowBackend().Usable())) {
        std::fprintf(stderr, "lumetra: the %s window back end could not start (%s)\n", backend,
                     std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")
                         ? "the display did not open or the back end's module did not load"
                         : "no display");
        return kExitBackend;
    }
    {
        lumrt::Cy_ParsedCmd cmd;
        (void)cmd.ParseItems(items);
        // The usage box tells a desktop user; a terminal is told too.
        if (!cmd.IsValid())
            std::fprintf(stderr, "lumetra: the start needs -K KEY and -S BOOTSTRAP\n%s", kUsage);
    }
    // Headless, no one can click a failed start's notice away: it ends at
    // once, after the line saying what failed.
    const bool headless = SameText(chosen, "headless");
    if (headless)
        plat::headless::SetFailureHook(&EndWhenNothingCanCome);
    const int code = lumrt::LumetraMain(items, lumrt::MakePlatformEngine(), headless);
    return g_endedHeadless.load() ? kExitNothingToWaitFor : code;
}

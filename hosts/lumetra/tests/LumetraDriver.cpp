// lumetra_driver: the program exactly as lumetra runs it, with a test's
// eyes and hands added from outside its code: a hook on the start
// thread's messages watches for the application's main window and, once
// its picture has settled, writes it as a PNG and clicks the form's
// button; or, for a start that fails, clicks the failed splash after a
// while. A ticker keeps a message coming so the watch never waits long.
//
//   lumetra_driver [--png FILE] [--click X Y] [--close-splash SECONDS] -- <lumetra's arguments>
//
// X and Y are client coordinates in the main window. The click is
// injected on the headless back end and given by xdotool on a display.
// It prints "backend: NAME", "png: FILE", "clicked: X Y" and "splash: clicked", and what
// the engine traces on the standard error.
#include "Cy_WindowApp.h"
#include "WatchedRun.h"

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WindowBackend.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace lumrt;

namespace {

using Clock = std::chrono::steady_clock;

struct Watch {
    std::string png;
    bool click = false;
    POINT at{};
    double closeSplash = -1;
    Clock::time_point begun = Clock::now();
    Clock::time_point lastLook{};
    std::vector<uint8_t> last;
    int same = 0;
    bool done = false;
    bool inside = false;
};
Watch g_watch;

bool Headless()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0;
}

BOOL FindMain(HWND hwnd, LPARAM out)
{
    Cy_Window* window = Cy_Window::GetWindowObject(hwnd);
    if (window && window->mainWindow && IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(out) = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL FindSplash(HWND hwnd, LPARAM out)
{
    // After a failed start the splash is the one engine window shown.
    Cy_Window* window = Cy_Window::GetWindowObject(hwnd);
    if (window && !window->mainWindow && IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(out) = hwnd;
        return FALSE;
    }
    return TRUE;
}

void ClickAt(POINT screen)
{
    std::printf("clicked: %ld %ld\n", long(screen.x), long(screen.y));
    std::fflush(stdout);
    if (Headless()) {
        plat::headless::Click(screen.x, screen.y);
        return;
    }
    const std::string command = "xdotool mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) +
                                " click 1";
    std::thread([command] { (void)std::system(command.c_str()); }).detach();
}

void LookAtMain(HWND main)
{
    plat::WindowPixels shown;
    if (!plat::ReadWindowPixels(main, &shown) || shown.bgra.empty())
        return;
    g_watch.same = shown.bgra == g_watch.last ? g_watch.same + 1 : 0;
    g_watch.last = shown.bgra;
    if (g_watch.same < 3)
        return;
    g_watch.done = true;
    if (!g_watch.png.empty()) {
        const std::string png =
            plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, false);
        std::ofstream(g_watch.png, std::ios::binary) << png;
        std::printf("png: %s\n", g_watch.png.c_str());
    }
    if (g_watch.click) {
        POINT screen = g_watch.at;
        ClientToScreen(main, &screen);
        ClickAt(screen);
    }
}

LRESULT Watching(int code, WPARAM wParam, LPARAM lParam)
{
    const Clock::time_point now = Clock::now();
    if (!g_watch.done && !g_watch.inside && now - g_watch.lastLook > std::chrono::milliseconds(100)) {
        g_watch.inside = true;
        g_watch.lastLook = now;
        HWND found = nullptr;
        if (g_watch.closeSplash >= 0) {
            if (now - g_watch.begun > std::chrono::duration<double>(g_watch.closeSplash)) {
                EnumWindows(FindSplash, reinterpret_cast<LPARAM>(&found));
                if (found) {
                    RECT r{};
                    GetWindowRect(found, &r);
                    g_watch.done = true;
                    std::printf("splash: clicked\n");
                    ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                }
            }
        } else {
            EnumWindows(FindMain, reinterpret_cast<LPARAM>(&found));
            if (found)
                LookAtMain(found);
        }
        g_watch.inside = false;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// What the engine traced (script errors among it), for the test's log.
void PrintTrace(const Cy_XString& text, int level)
{
    std::fprintf(stderr, "trace %d: %s", level, text.ToUtf8String().c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--png" && i + 1 < argc)
            g_watch.png = argv[++i];
        else if (arg == "--click" && i + 2 < argc) {
            g_watch.click = true;
            g_watch.at = {std::atoi(argv[i + 1]), std::atoi(argv[i + 2])};
            i += 2;
        } else if (arg == "--close-splash" && i + 1 < argc)
            g_watch.closeSplash = std::atof(argv[++i]);
        else if (arg == "--") {
            ++i;
            break;
        } else {
            std::fprintf(stderr, "usage: lumetra_driver [--png FILE] [--click X Y] [--close-splash S] -- args\n");
            return 64;
        }
    }
    const std::vector<Cy_XString> items = hosttest::ItemsOf(i, argc, argv);
    std::printf("backend: %s\n", plat::CurrentWindowBackend().Name());
    Cy_PlatformGlobal::SetTraceObserver(PrintTrace);
    const int code = hosttest::RunWatched(items, Watching, std::chrono::milliseconds(20));
    std::printf("exit: %d\n", code);
    std::fflush(stdout);
    return code;
}

// hosts_start_probe: lumetra's own start, unchanged, watched from a hook
// on its messages: when the application's main window has presented its
// first frame the probe prints "painted" and ends the application the way
// its quit does, so the benchmark can time a start to the first frame.
#include "Cy_WindowApp.h"
#include "hosts/lumetra/tests/WatchedRun.h"

#include "lumengine/window/Cy_Window.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace lumrt;

namespace {

bool g_painted = false;

BOOL FindMain(HWND hwnd, LPARAM out)
{
    Cy_Window* window = Cy_Window::GetWindowObject(hwnd);
    if (window && window->mainWindow) {
        *reinterpret_cast<HWND*>(out) = hwnd;
        return FALSE;
    }
    return TRUE;
}

LRESULT Watching(int code, WPARAM wParam, LPARAM lParam)
{
    if (!g_painted) {
        HWND main = nullptr;
        EnumWindows(FindMain, reinterpret_cast<LPARAM>(&main));
        plat::WindowPixels shown;
        if (main && plat::ReadPresentedPixels(main, &shown) && !shown.bgra.empty()) {
            g_painted = true;
            std::printf("painted\n");
            std::fflush(stdout);
            PostQuitMessage(0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv)
{
    const int code = hosttest::RunWatched(hosttest::ItemsOf(1, argc, argv), Watching, std::chrono::milliseconds(1));
    return g_painted ? code : 3;
}

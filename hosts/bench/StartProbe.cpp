// hosts_start_probe: lumetra's own start, unchanged, watched from a hook
// on its messages: when the application's main window has presented its
// first frame the probe prints "painted" and ends the application the way
// its quit does, so the benchmark can time a start to the first frame.
#include "Cy_WindowApp.h"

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
    std::vector<Cy_XString> items;
    for (int i = 1; i < argc; ++i) {
        Cy_XString item;
        item.SetUtf8(argv[i]);
        items.push_back(item);
    }
    const DWORD self = GetCurrentThreadId();
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, Watching, nullptr, self);
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop) {
            PostThreadMessageW(self, WM_NULL, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const int code = LumetraMain(items, MakePlatformEngine());
    stop = true;
    ticker.join();
    UnhookWindowsHookEx(hook);
    return g_painted ? code : 3;
}

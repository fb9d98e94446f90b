// The program's main run with a get-message hook watching its thread, for
// the test driver and the start benchmark: a ticker posts a null message
// every tick, so the hook sees the thread even while its queue is idle.
#pragma once

#include "Cy_CommandItems.h"
#include "Cy_EngineCalls.h"
#include "Cy_WindowApp.h"

#include "lumv8base/text/Cy_XString.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace lumrt::hosttest {

// argv[first..argc) as the program's items (never joined and split again),
// relative paths taken from the current folder as the program takes them.
inline std::vector<Cy_XString> ItemsOf(int first, int argc, char** argv)
{
    return CommandItems(std::vector<std::string>(argv + first, argv + argc));
}

// LumetraMain on the real engine with watching hooked in; its exit code.
inline int RunWatched(const std::vector<Cy_XString>& items, HOOKPROC watching, std::chrono::milliseconds tick)
{
    const DWORD self = GetCurrentThreadId();
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, watching, nullptr, self);
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop) {
            PostThreadMessageW(self, WM_NULL, 0, 0);
            std::this_thread::sleep_for(tick);
        }
    });
    const int code = LumetraMain(items, MakePlatformEngine());
    stop = true;
    ticker.join();
    UnhookWindowsHookEx(hook);
    return code;
}

}  // namespace lumrt::hosttest

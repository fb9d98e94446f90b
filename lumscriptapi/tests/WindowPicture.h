// What a window shows once its queued paints have reached it, read back
// on either window back end: the thread's messages run as a message loop
// runs them (a native back end serves its display only from a waiting
// loop), and the picture counts once it stays the same over a few rounds.
#pragma once

#include "LumetraFixture.h"

#include "platform/window/WindowBackend.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace lumrt::testapi {

inline void PumpFor(std::chrono::milliseconds span)
{
    const DWORD self = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop) {
            PostThreadMessageW(self, WM_NULL, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const auto until = std::chrono::steady_clock::now() + span;
    MSG msg{};
    while (std::chrono::steady_clock::now() < until)
        if (GetMessageW(&msg, nullptr, 0, 0) > 0)
            DispatchMessageW(&msg);
    stop = true;
    ticker.join();
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// drain runs what is queued for the window's pre-render thread.
template <class Drain>
plat::WindowPixels ShownPicture(HWND hwnd, int32_t width, int32_t height, Drain drain)
{
    plat::WindowPixels shown;
    plat::WindowPixels before;
    int same = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (same < 3 && std::chrono::steady_clock::now() < until) {
        drain();
        PumpFor(std::chrono::milliseconds(30));
        if (!plat::ReadWindowPixels(hwnd, &shown) || shown.width != width || shown.height != height)
            continue;
        same = shown.bgra == before.bgra ? same + 1 : 0;
        before = shown;
    }
    return shown;
}

}  // namespace lumrt::testapi

// Whether the whole process runs in design mode: the IDE's design surface,
// where forms are laid out rather than run. Once on, it stays on (a host
// never leaves design mode; test programs that run one application after
// another turn it off between them). Cy_PlatformApp in the App area sets it;
// every area may read it here.
#pragma once

#include <atomic>

class Cy_DesignMode {
public:
    static int IsOn() noexcept { return s_mode.load(std::memory_order_relaxed); }
    // Takes the mode unless design mode is on already.
    static void Set(int mode) noexcept
    {
        if (s_mode.load(std::memory_order_relaxed) != 1)
            s_mode.store(mode, std::memory_order_relaxed);
    }
    static void Clear() noexcept { s_mode.store(0, std::memory_order_relaxed); }

private:
    static inline std::atomic<int> s_mode{0};
};

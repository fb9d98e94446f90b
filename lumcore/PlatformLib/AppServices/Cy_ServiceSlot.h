// Where a lower area finds a service of its application. Windows, canvases,
// components and forms hold their application as a Cy_PlatformGlobal
// pointer, a type that lives above them; they may not convert it to one of
// its service interfaces themselves. The App area registers, once per
// service, the function that does, and the lower areas read it here:
//
//   Cy_ServiceSlot<Cy_FocusState>::Register(finder);   // App, when a platform global is made
//   Cy_FocusState* focus = Cy_ServiceSlot<Cy_FocusState>::Find(global);   // any area
//
// Find answers null for a null application and while nothing is
// registered, so a lower area that finds no service acts as it does with no
// application. Reset forgets the finder again (between tests; the next
// platform global registers anew).
#pragma once

#include <atomic>

class Cy_PlatformGlobal;

template <class Service>
class Cy_ServiceSlot {
public:
    using Finder = Service* (*)(Cy_PlatformGlobal* global);

    static void Register(Finder finder) noexcept { s_finder.store(finder, std::memory_order_release); }
    static void Reset() noexcept { s_finder.store(nullptr, std::memory_order_release); }
    static bool IsRegistered() noexcept { return s_finder.load(std::memory_order_acquire) != nullptr; }

    static Service* Find(Cy_PlatformGlobal* global) noexcept
    {
        if (!global)
            return nullptr;
        const Finder finder = s_finder.load(std::memory_order_acquire);
        return finder ? finder(global) : nullptr;
    }

private:
    static inline std::atomic<Finder> s_finder{nullptr};
};

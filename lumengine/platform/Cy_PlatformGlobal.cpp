// The process-wide settings, held as atomics because the pre-render thread
// reads them while the designer's thread may switch them.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include <atomic>

namespace lumrt {

namespace {
std::atomic<int> s_designMode{0};
}

int Cy_PlatformGlobal::GetDesignMode()
{
    return s_designMode.load(std::memory_order_relaxed);
}

void Cy_PlatformGlobal::SetDesignMode(int on)
{
    s_designMode.store(on ? 1 : 0, std::memory_order_relaxed);
}

}  // namespace lumrt

// The design flag's one copy.
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"

#include <atomic>

namespace {
// Accessed relaxed: seeing the flag set orders no other memory.
std::atomic<int> g_designMode{0};
}  // namespace

int IsDesign()
{
    return g_designMode.load(std::memory_order_relaxed);
}

void CySetDesignMode(int design)
{
    // Folds any non-zero value to 1, so setting 5 reads back as 1.
    g_designMode.store(design ? 1 : 0, std::memory_order_relaxed);
}

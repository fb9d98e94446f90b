// Counts of the thread's COM initialisation (ComInit.h).
#include "platform/com/ComInit.h"

#include <atomic>

namespace {

// Two counters are the whole state: a depth per thread, which alone picks S_OK or S_FALSE, and a
// process-wide tally.
thread_local int32_t t_depth = 0;
std::atomic<int64_t> s_freeCalls{0};

}  // namespace

HRESULT CoInitialize(void*)
{
    return t_depth++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    if (t_depth > 0)
        --t_depth;
}

void CoFreeUnusedLibraries()
{
    // Relaxed order is enough, as no other data depends on this count.
    s_freeCalls.fetch_add(1, std::memory_order_relaxed);
}

namespace plat {

int32_t ComInitDepth()
{
    return t_depth;
}

int64_t ComFreeUnusedCalls()
{
    return s_freeCalls.load(std::memory_order_relaxed);
}

}  // namespace plat

// The counts behind CoInitialize, CoUninitialize and CoFreeUnusedLibraries.
#include "platform/com/ComInit.h"

#include <atomic>

namespace {

thread_local int t_initialized = 0;
std::atomic<int> g_freeUnused{0};

}  // namespace

HRESULT CoInitialize(LPVOID)
{
    return t_initialized++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    if (t_initialized > 0)
        --t_initialized;
}

void CoFreeUnusedLibraries()
{
    g_freeUnused.fetch_add(1, std::memory_order_relaxed);
}

int plat::ComInitializedCount()
{
    return t_initialized;
}

int plat::ComFreeUnusedLibrariesCount()
{
    return g_freeUnused.load(std::memory_order_relaxed);
}

// The thread's COM initialisation: CoInitialize, CoUninitialize and
// CoFreeUnusedLibraries. There are no apartments and no libraries to free
// here; the calls keep the system's results and are counted, so a caller's
// pairing can be checked, and do nothing else.
#pragma once

#include "platform/com/ComBase.h"

#include <cstdint>

// S_OK for the thread's first initialisation, S_FALSE for a nested one.
HRESULT CoInitialize(void* reserved);
// Ends one initialisation of the thread; an unmatched call does nothing.
void CoUninitialize();
void CoFreeUnusedLibraries();

namespace plat {

// How often the calling thread is initialised (CoInitialize calls not yet
// matched by CoUninitialize).
int32_t ComInitDepth();
// CoFreeUnusedLibraries calls in the process so far.
int64_t ComFreeUnusedCalls();
// The same two counts under the names the runtime program's tests use.
inline int ComInitializedCount()
{
    return static_cast<int>(ComInitDepth());
}
inline int ComFreeUnusedLibrariesCount()
{
    return static_cast<int>(ComFreeUnusedCalls());
}

}  // namespace plat

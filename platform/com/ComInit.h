// COM's initialisation calls as this layer has them: there is one
// apartment and nothing to set up, so the calls only count, per thread
// (CoInitialize, CoUninitialize) and per process (CoFreeUnusedLibraries,
// which never unloads a library: the layer loads none by itself). The
// counts let a host's tests see that each initialisation is paired.
#pragma once

#include "platform/com/ComBase.h"

// S_OK for the thread's first call, S_FALSE for each further one.
HRESULT CoInitialize(LPVOID reserved);
// Undoes one CoInitialize of the calling thread; nothing when none is left.
void CoUninitialize();
void CoFreeUnusedLibraries();

namespace plat {

// CoInitialize calls of the calling thread not yet undone.
int ComInitializedCount();
// CoFreeUnusedLibraries calls of this process.
int ComFreeUnusedLibrariesCount();

}  // namespace plat

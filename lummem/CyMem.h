// The memory calls of the script runtime's libraries.
//
// The runtime shares the native engine's pool (one allocator per process):
// CyMemAlloc, CyMemFree and CyMemRealloc are lummempool's, and a block may be
// released by any library of either engine and from any thread. The runtime
// adds one call of its own, the release of a counted text block's storage
// node when its last reference goes.
#pragma once

#include "lummempool/CyMemPool.h"

namespace lumrt {

// Releases the storage node of a counted text block (a block from
// CyMemAlloc whose first word is its reference count); a null node is
// ignored.
void CyMemFreeHeapNode(void* node);

}  // namespace lumrt

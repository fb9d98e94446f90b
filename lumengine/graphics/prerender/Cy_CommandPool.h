// The records of the command road: commands and the queue nodes that carry
// them. They are made on the script and worker threads and freed on the
// pre-render thread, hundreds of thousands a second when a script moves
// things, so each thread keeps the records it freed by size and the
// threads trade them in whole batches through one depot: a record costs
// no lock, a batch of them one.
//
// A record is an ordinary CyMemAlloc block of at least the size asked for:
// whoever holds one may still give it back with CyMemFree. Records too big
// for the size classes, and any freed while the freeing thread is ending,
// go straight back to the heap.
#pragma once

#include "lumengine/LumEngineExport.h"

#include <cstddef>

namespace lumrt {

// A block of at least size bytes from CyMemAlloc; null when memory is
// exhausted.
LUMRT_API void* CyCommandPoolAlloc(size_t size) noexcept;
// Takes back, on any thread, a block of CyCommandPoolAlloc given the same
// size; null is ignored.
LUMRT_API void CyCommandPoolFree(void* block, size_t size) noexcept;

}  // namespace lumrt

// How much of the calling thread's stack is left: code that recurses on
// input (a compiler, a nested build) stops while a reserve is left, so that
// small stacks (a worker's, a host's own thread's) are safe as well as the
// main thread's. A reserve is given for the plain build and scaled for the
// sanitizers' larger frames (kStackFrameScale).
#pragma once

#include "platform/thread/Thread.h"

#include <cstdint>

namespace plat {

// Whether more than reserve bytes (for the plain build, scaled for the
// sanitizers') of the calling thread's stack lie below the caller; true
// when the system does not tell where the stack is.
inline bool StackLeftAbove(uintptr_t reserve)
{
    thread_local uintptr_t stackLow = 0;  // the stack's lowest address; 1 when unknown
    if (!stackLow) {
        uintptr_t low = 0, high = 0;
        stackLow = CurrentThreadStack(low, high) && low ? low : 1;
    }
    char probe = 0;
    const uintptr_t here = reinterpret_cast<uintptr_t>(&probe);
    return stackLow <= 1 || here < stackLow || here - stackLow > reserve * kStackFrameScale;
}

}  // namespace plat

// The counted references that commands hold on their receiver window. A
// command counts its window from construction to destruction, so a window
// object that waits here until nothing counts it is never deleted while a
// queued, coalesced or purged command still names it; the destroy
// hand-shake and the pre-render thread's dropping of a closing window's
// commands bring the count to zero.
#pragma once

#include "lumengine/LumEngineExport.h"

#include <cstdint>

namespace lumrt {

class Cy_Window;

LUMRT_API void CySGRetainReceiver(Cy_Window* window);
LUMRT_API void CySGReleaseReceiver(Cy_Window* window);
// How many commands count the window now.
LUMRT_API int32_t CySGReceiverRefs(Cy_Window* window);
// Waits until no command counts the window, at most timeoutMs (negative:
// without limit); 0 when none does, -1 when the time ran out. The window's
// destruction calls it after its destroy hand-shake.
LUMRT_API int CySGWaitReceiverFree(Cy_Window* window, int32_t timeoutMs);

// Lets the calling thread gather its releases of one window and give them
// back together: at the next release of another window, at
// CySGFlushReleases, or when gathering stops. The pre-render thread
// gathers over each batch it runs, so the window's count is written once a
// batch instead of once a command. While releases are gathered the count
// reads higher than the commands alive.
LUMRT_API void CySGGatherReleases(bool on);
LUMRT_API void CySGFlushReleases();

}  // namespace lumrt

// The debugger option's agent. Without the option nothing starts.
#include "lumengine/platform/Cy_PlatformGlobal.h"

namespace lumrt {

void Cy_PlatformGlobal::StartDebuggerAgent() {}

void Cy_PlatformGlobal::StopDebuggerAgent() {}

}  // namespace lumrt

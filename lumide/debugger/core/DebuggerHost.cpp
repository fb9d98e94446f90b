// The host's foreground calls (DebuggerHost.h).
#include "lumide/debugger/core/DebuggerHost.h"

#include "platform/window/WinUser.h"

namespace lumide::debugger {

// Brings the main frame or the runtime's window to the foreground, leaving out the call for a null
// handle or a window already in front.
void DebuggerHost::RaiseMainFrame()
{
    HWND frame = MainFrame();
    if (frame && ::GetForegroundWindow() != frame)
        ::SetForegroundWindow(frame);
}

void DebuggerHost::RaiseRuntimeWindow(HWND runtimeWindow)
{
    if (runtimeWindow && ::GetForegroundWindow() != runtimeWindow)
        ::SetForegroundWindow(runtimeWindow);
}

} // namespace lumide::debugger

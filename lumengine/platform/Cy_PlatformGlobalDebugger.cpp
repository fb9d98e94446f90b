// The debugger option's agent: with it, the start-up waits for one
// debugger session on the loopback address and the debugger port before
// the framework scripts run.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/platform/Cy_DebuggerAgent.h"

namespace lumrt {

void Cy_PlatformGlobal::StartDebuggerAgent()
{
    if (!m_debuggerWanted || m_debugger)
        return;
    m_debugger = new Cy_DebuggerAgent;
    if (m_debugger->StartAndWait(m_scriptContext.GetContext(), m_debuggerPort) != 0) {
        TraceLevel(Cy_XString(u"debugger: the port cannot be opened\n"), 1);
        StopDebuggerAgent();
    }
}

void Cy_PlatformGlobal::StopDebuggerAgent()
{
    delete m_debugger;
    m_debugger = nullptr;
}

void Cy_PlatformGlobal::PumpDebuggerAgent()
{
    if (m_debugger)
        m_debugger->Pump();
}

}  // namespace lumrt

// The debugger option's agent: with it, the start-up waits for one
// inspector session on the loopback address and the debugger port before
// the framework scripts run.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/platform/Cy_InspectorAgent.h"

namespace lumrt {

void Cy_PlatformGlobal::StartDebuggerAgent()
{
    if (!m_debuggerWanted || m_inspector)
        return;
    m_inspector = new Cy_InspectorAgent;
    if (m_inspector->StartAndWait(m_scriptContext.GetContext(), m_debuggerPort) != 0) {
        TraceLevel(Cy_XString(u"debugger: the port cannot be opened\n"), 1);
        StopDebuggerAgent();
    }
}

void Cy_PlatformGlobal::StopDebuggerAgent()
{
    delete m_inspector;
    m_inspector = nullptr;
}

void Cy_PlatformGlobal::PumpDebuggerAgent()
{
    if (m_inspector)
        m_inspector->Pump();
}

}  // namespace lumrt

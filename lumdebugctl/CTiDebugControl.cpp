// The debug run over the runtime's debugger session (CTiDebugControl.h).

#include "lumdebugctl/CTiDebugControl.h"

#include "lumdebugctl/CommandMap.h"
#include "lumdebugctl/DebugControlOptions.h"
#include "lumdebugctl/DebugSession.h"

// Forwards the public calls to the one Session that the constructor makes and the object owns for
// its lifetime; process and user have to be set before StartDebug, because the session's starting
// thread reads them when it checks the listener.
void SetDebugRuntimeProcess(CTiDebugControl& control, pid_t pid)
{
    DebugControlAccess::Of(control).SetRuntimeProcess(pid);
}

void SetDebugTrustedUser(CTiDebugControl& control, uid_t uid)
{
    DebugControlAccess::Of(control).SetTrustedUser(uid);
}

CTiDebugControl::CTiDebugControl() : m_session(std::make_unique<Session>()) {}

CTiDebugControl::~CTiDebugControl() = default;

bool CTiDebugControl::StartDebug(int port, const char* firstCommand)
{
    // A null first command becomes empty text, which the session skips.
    return m_session->Start(port, firstCommand ? firstCommand : "");
}

void CTiDebugControl::DebugCommand(const char* command)
{
    if (command)
        m_session->RunCommand(command);
}

const char* CTiDebugControl::GetDebugMessage()
{
    return m_session->NextReply();
}

void CTiDebugControl::RunDebug()
{
    m_session->Run();
}

bool CTiDebugControl::IsRunning()
{
    return m_session->IsRunning();
}

bool CTiDebugControl::IsTerminate()
{
    return m_session->IsTerminate();
}

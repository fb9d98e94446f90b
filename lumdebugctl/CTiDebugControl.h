// CTiDebugControl: the IDE's end of a debug run. It connects to the debugger
// port of a runtime the IDE started ("lumetra -D <port>"), speaks the
// runtime's debugger protocol there (JSON, one message a line, UTF-8) and
// offers the IDE the script debugger's text commands and replies:
//   "b <url>|<line>|<col>", "d <n>", "dis <n>", "en <n>", "continue",
//   "step", "next", "finish", "frame <i>", "backtrace", "scope 0",
//   "<kind>set <expression or handle>"
// Every command except "continue" gets exactly one reply; stops of the
// runtime arrive as replies of their own ("breakpoint #<n>", "[break]").
// The UI thread, the IDE's command sender and its reply reader call one
// object at the same time; every operation is safe under that use.
#pragma once

#include <memory>

class CTiDebugControl {
public:
    CTiDebugControl();
    ~CTiDebugControl();
    CTiDebugControl(const CTiDebugControl&) = delete;
    CTiDebugControl& operator=(const CTiDebugControl&) = delete;

    // Opens a debug run on 127.0.0.1:port with a first command (UTF-8);
    // returns at once, the connection is made in the background. false
    // while a run exists.
    bool StartDebug(int port, const char* firstCommand);
    // Sends one command and waits until its reply is queued.
    void DebugCommand(const char* command);
    // The next reply, or "" when none waits; valid until the next call.
    const char* GetDebugMessage();
    // The library's pending work: the end of the run, a step's time-out.
    // Waits at most a few milliseconds for something to happen.
    void RunDebug();
    bool IsRunning();
    bool IsTerminate();

    struct Session;

private:
    friend struct DebugControlAccess;
    std::unique_ptr<Session> m_session;
};

// The debugger option's agent: V8's debugging interface under the name "lumetra",
// reached over a small socket transport of our own on 127.0.0.1 and the
// debugger port. Messages are V8's debugging protocol in JSON, one message
// a line (JSON text holds no raw line break) in UTF-8 both ways.
//
// Any local user could otherwise run code in the application, so the
// agent listens on the loopback address only, takes one session (the
// listening socket closes once it has one, so a second connection is
// refused), and only from a socket of the same user: the peer socket's
// owner comes from the kernel's socket diagnostics, and a connection of
// another user is closed unanswered while the agent goes on waiting.
#pragma once

#include "lumv8base/text/Cy_XString.h"

#include <v8.h>

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace lumrt {

class Cy_DebuggerAgent {
public:
    Cy_DebuggerAgent();
    ~Cy_DebuggerAgent();
    Cy_DebuggerAgent(const Cy_DebuggerAgent&) = delete;
    Cy_DebuggerAgent& operator=(const Cy_DebuggerAgent&) = delete;

    // Listens on 127.0.0.1:port, takes the first session of this user and
    // serves it until the debugger sends Runtime.runIfWaitingForDebugger
    // (or goes away); 0, or -1 when the port cannot be opened.
    int StartAndWait(v8::Local<v8::Context> context, int port);
    // Serves what the session sent since; on the script thread.
    void Pump();
    void Stop();

    // The owner of the TCP socket at the other end of fd (a connection on
    // the loopback address), from the kernel's socket diagnostics; -1
    // when it cannot be found.
    static int64_t PeerUid(int fd);
    // The user whose sockets are taken (this process's by default); read at
    // each connection.
    void SetAllowedUid(uid_t uid) { m_allowedUid = uid; }

    struct State;

private:
    std::unique_ptr<State> m_state;
    std::atomic<uid_t> m_allowedUid;
};

}  // namespace lumrt

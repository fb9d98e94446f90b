// The debugger session over a line-per-message loopback socket.
#include "lumengine/platform/Cy_DebuggerAgent.h"

#include "lumv8base/script/Cy_ScriptEngine.h"
#include "platform/net/Socket.h"

#include <v8-inspector.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// V8's debugging interface (its header and namespace carry V8's own name
// for it), under names of our own.
namespace v8dbg = v8_inspector;
using DebugClient = v8dbg::V8InspectorClient;
using DebugEngine = v8dbg::V8Inspector;
using DebugSession = v8dbg::V8InspectorSession;

namespace lumrt {

namespace {

// The context is announced and the session connected under this same group, which is how the
// session gets to see the context.
constexpr int kContextGroup = 1;
// A line longer than this ends the session (nothing waits on it forever).
constexpr size_t kMaxMessage = 16 * 1024 * 1024;

std::string ToUtf8(const v8dbg::StringView& view)
{
    if (view.is8Bit())
        return std::string(reinterpret_cast<const char*>(view.characters8()), view.length());
    Cy_XString text(reinterpret_cast<const char16_t*>(view.characters16()), static_cast<int32_t>(view.length()));
    return text.ToUtf8String();
}

// send may take only part of the bytes, so it is repeated from where it stopped. MSG_NOSIGNAL
// turns a closed connection into an error return instead of a SIGPIPE that would end the process.
bool SendAll(int fd, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// The session's sockets and V8 objects, and at once the client and the channel V8 calls back.
// Lines go from ReadLine through Dispatch into V8, whose answers come back through sendResponse
// and sendNotification to Send. The engine and the session hold a plain pointer to this object, so
// both must be gone before it is.
struct Cy_DebuggerAgent::State : DebugClient, DebugEngine::Channel {
    int listenFd = -1;
    int sessionFd = -1;
    std::unique_ptr<DebugEngine> engine;
    std::unique_ptr<DebugSession> session;
    // Holds StartAndWait until the debugger lets the script run; V8 clears it through
    // runIfWaitingForDebugger during a Dispatch.
    bool waiting = true;
    bool paused = false;
    std::string pending;  // bytes after the last whole line
    v8::Global<v8::Context> context;
    // Covers writing to the session's socket and closing it, so Stop cannot close the descriptor
    // in the middle of a message.
    std::mutex sendLock;

    // A whole line from the session, blocking up to timeoutMs (-1: no
    // limit); false when the session went away.
    bool ReadLine(std::string& line, int timeoutMs)
    {
        // Lines already received are served before the socket is read again: with "a\nb" pending
        // the call returns "a" and keeps "b" until its line break arrives.
        for (;;) {
            const size_t end = pending.find('\n');
            if (end != std::string::npos) {
                line = pending.substr(0, end);
                pending.erase(0, end + 1);
                return true;
            }
            if (pending.size() > kMaxMessage)
                return false;
            pollfd p{sessionFd, POLLIN, 0};
            // The time limit applies to each wait, so a line that arrives in pieces can take
            // longer in all.
            const int ready = ::poll(&p, 1, timeoutMs);
            if (ready == 0) {
                // An empty line with true means that nothing came in time, as opposed to false for
                // a lost session.
                line.clear();
                return true;  // nothing yet
            }
            char buffer[65536];
            const ssize_t n = ready < 0 ? -1 : ::recv(sessionFd, buffer, sizeof buffer, 0);
            // 0 means that the other end closed the connection, a negative value an error; both
            // end the session.
            if (n <= 0)
                return false;
            pending.append(buffer, static_cast<size_t>(n));
        }
    }
    void Dispatch(const std::string& line)
    {
        // V8 is given UTF-16, so the UTF-8 line is converted first. The view only points into
        // text, which has to live until the call returns.
        Cy_XString text;
        text.SetUtf8(line.c_str(), static_cast<int32_t>(line.size()));
        session->dispatchProtocolMessage(v8dbg::StringView(
            reinterpret_cast<const uint16_t*>(text.GetString()), static_cast<size_t>(text.GetLength())));
    }
    // Serves the session until done() or it goes away; false then.
    template <typename Done>
    bool Serve(Done done)
    {
        // The condition is tested before each read, so the message that fulfils it ends the loop
        // without waiting for another.
        while (!done()) {
            std::string line;
            if (!ReadLine(line, -1))
                return false;
            if (!line.empty())
                Dispatch(line);
        }
        return true;
    }
    void Send(const v8dbg::StringView& view)
    {
        std::lock_guard<std::mutex> hold(sendLock);
        // The line break marks the end of the message for the reader. A failed send is not
        // reported here.
        if (sessionFd >= 0)
            (void)SendAll(sessionFd, ToUtf8(view) + "\n");
    }

    // V8 calls this when the script stops at a breakpoint, and the script stays stopped until it
    // returns. The nested Serve goes on taking messages until one of them makes V8 call
    // quitMessageLoopOnPause. If the session is lost the flag is cleared too, and the script runs
    // on.
    void runMessageLoopOnPause(int) override
    {
        paused = true;
        if (!Serve([this] { return !paused; }))
            paused = false;
    }
    void quitMessageLoopOnPause() override { paused = false; }
    void runIfWaitingForDebugger(int) override { waiting = false; }
    v8::Local<v8::Context> ensureDefaultContextInGroup(int) override
    {
        return context.Get(v8::Isolate::GetCurrent());
    }
    void sendResponse(int, std::unique_ptr<v8dbg::StringBuffer> message) override { Send(message->string()); }
    void sendNotification(std::unique_ptr<v8dbg::StringBuffer> message) override { Send(message->string()); }
    void flushProtocolNotifications() override {}
};

Cy_DebuggerAgent::Cy_DebuggerAgent() : m_allowedUid(::getuid()) {}

Cy_DebuggerAgent::~Cy_DebuggerAgent()
{
    Stop();
}

int64_t Cy_DebuggerAgent::PeerUid(int fd)
{
    uint32_t uid = 0;
    // The wider signed type keeps -1 apart from every 32-bit user id, so a failed lookup can never
    // match the allowed user.
    return plat::LocalPeerOwner(fd, &uid, nullptr) ? static_cast<int64_t>(uid) : -1;
}

// Blocks the calling thread twice: until a connection of the allowed user arrives, then until the
// debugger starts the script.
int Cy_DebuggerAgent::StartAndWait(v8::Local<v8::Context> context, int port)
{
    // An earlier session is ended first, so the agent has one at a time.
    Stop();
    auto state = std::make_unique<State>();
    state->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (state->listenFd < 0)
        return -1;
    // Lets the port be bound again soon after an earlier session, while its old connections are
    // still in TIME_WAIT.
    const int on = 1;
    ::setsockopt(state->listenFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The range is tested on the int, because the cast above keeps only 16 bits: 65537 would
    // become port 1.
    if (port <= 0 || port > 65535 ||
        ::bind(state->listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(state->listenFd, 4) != 0) {
        ::close(state->listenFd);
        return -1;
    }
    // The first connection of this user is the session; others are closed.
    while (state->sessionFd < 0) {
        const int fd = ::accept4(state->listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        if (PeerUid(fd) == static_cast<int64_t>(m_allowedUid))
            state->sessionFd = fd;
        else
            ::close(fd);
    }
    ::close(state->listenFd);
    // Marks the socket as closed, so that Stop does not close the same number again.
    state->listenFd = -1;

    v8::Isolate* isolate = context->GetIsolate();
    state->engine = DebugEngine::create(isolate, state.get());
    state->context.Reset(isolate, context);
    static const char kName[] = "lumetra";
    v8dbg::V8ContextInfo info(context, kContextGroup,
                                     v8dbg::StringView(reinterpret_cast<const uint8_t*>(kName), sizeof kName - 1));
    // The default context of its group: evaluations without a context id
    // run here.
    static const char kAux[] = "{\"isDefault\":true}";
    info.auxData = v8dbg::StringView(reinterpret_cast<const uint8_t*>(kAux), sizeof kAux - 1);
    // The context is announced before the session connects, so it already exists when the first
    // message is dispatched.
    state->engine->contextCreated(info);
    state->session = state->engine->connect(kContextGroup, state.get(), v8dbg::StringView());
    // The plain pointer stays valid after the move, since only the ownership passes to m_state.
    State* live = state.get();
    m_state = std::move(state);
    // The result is not looked at: if the debugger goes away here, the script simply starts and
    // the call still returns 0.
    live->Serve([live] { return !live->waiting; });
    return 0;
}

// Takes all whole lines that are there and returns without waiting, because a limit of 0 makes
// ReadLine give an empty line once nothing is left.
void Cy_DebuggerAgent::Pump()
{
    if (!m_state || m_state->sessionFd < 0)
        return;
    std::string line;
    while (m_state->ReadLine(line, 0) && !line.empty())
        m_state->Dispatch(line);
}

// Session, engine and context go before the State they refer to. Without a session there is
// nothing to do, so it may be called repeatedly.
void Cy_DebuggerAgent::Stop()
{
    if (!m_state)
        return;
    m_state->session.reset();
    m_state->engine.reset();
    m_state->context.Reset();
    {
        std::lock_guard<std::mutex> hold(m_state->sendLock);
        if (m_state->sessionFd >= 0)
            ::close(m_state->sessionFd);
        m_state->sessionFd = -1;
    }
    if (m_state->listenFd >= 0)
        ::close(m_state->listenFd);
    m_state.reset();
}

}  // namespace lumrt

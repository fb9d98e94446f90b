// The debugger option's session: the start-up waits for it
// before the framework scripts run, the session's protocol messages are
// answered, a second session and another user's socket are refused.
#include "PlatformGlobalFixture.h"

#include "lumengine/platform/Cy_DebuggerAgent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumrt {
namespace {

// Binding with port 0, as the zeroed address has it, lets the kernel choose an unused loopback
// port, and getsockname reads the choice back. The socket is closed before returning, so the
// number is not reserved: the caller binds it next.
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // getsockname reads this as the room available and overwrites it with the size it filled in.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// -1 when refused.
int Connect(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed connect closes its own socket, so a caller that gets -1 has nothing to release.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Tries up to 1000 times with 5 ms between, about five seconds in all, because the debugger thread
// may run before the other thread has begun to listen. The result is -1 if no attempt succeeds.
int ConnectWhenListening(int port)
{
    for (int i = 0; i < 1000; ++i) {
        if (const int fd = Connect(port); fd >= 0)
            return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

void Send(int fd, const std::string& line)
{
    // The newline ends a message, as Reply expects in the other direction. MSG_NOSIGNAL turns a
    // write to a closed peer into a failed assertion here; without it SIGPIPE would end the whole
    // test process.
    const std::string bytes = line + "\n";
    ASSERT_EQ(static_cast<ssize_t>(bytes.size()), ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

// The reply line holding "id":id; empty on end of stream or after 10 s.
std::string Reply(int fd, int id)
{
    std::string buffer;
    // The comma is part of the mark so that id 1 does not match a reply to id 10. Lines that begin
    // otherwise, such as notifications, are dropped while looking.
    const std::string mark = "{\"id\":" + std::to_string(id) + ",";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        // One recv may bring several lines or part of one. Complete lines are cut off the front;
        // an unfinished tail stays in the buffer for the next chunk.
        for (size_t end; (end = buffer.find('\n')) != std::string::npos;) {
            const std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            if (line.compare(0, mark.size(), mark) == 0)
                return line;
        }
        pollfd p{fd, POLLIN, 0};
        // Waiting at most 100 ms at a time brings the loop back to its deadline even when the peer
        // stays silent.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // An orderly close (0) and a reset (negative) both give the empty string, which is how the
        // refused session below is recognised.
        if (n <= 0)
            return "";
        buffer.append(chunk, static_cast<size_t>(n));
    }
    return "";
}

class DebuggerAgentTest : public testpg::PlatformGlobalTest {};

// PrepareExecutionEnvironment blocks this thread while a second thread plays the debugger. The
// module log is read once before the run message and once after the start-up returns, which shows
// on which side of the wait the framework script ran.
TEST_F(DebuggerAgentTest, TheStartUpWaitsForTheSessionBeforeTheScriptsRun)
{
    const int port = FreePort();
    auto* pg = new Cy_PlatformGlobal;
    pg->AddRef();
    testpg::TableLoads loads(*pg);
    pg->SetBootstrapLoads(&loads);
    loads.texts["http://h/fw/a.js"] = "lumetra.__log('ran');";
    Cy_XString json(u"{\"runtime\":{\"framework\":[\"http://h/fw/a.js\"]}}");
    ASSERT_EQ(0, pg->GetBootstrap()->Parse(json, Cy_XString(u"http://h/s.json")));
    pg->m_debuggerWanted = 1;
    pg->m_debuggerPort = port;

    std::string beforeRun, evaluated, enabled;
    int second = 0;
    std::thread debugger([&] {
        const int fd = ConnectWhenListening(port);
        ASSERT_GE(fd, 0);
        Send(fd, R"({"id":1,"method":"Runtime.enable"})");
        enabled = Reply(fd, 1);
        // The reply to id 1 proves that the first session is being served. Connect returns -1 only
        // when the connection itself fails, so by now the port must no longer accept anyone.
        second = Connect(port);
        Send(fd, R"({"id":2,"method":"Runtime.evaluate","params":{"expression":"typeof lumetra + '/' + 6*7"}})");
        evaluated = Reply(fd, 2);
        // Read before message 3 is sent, while the start-up is still held; reading later would
        // race with the script.
        beforeRun = ModuleLog();
        Send(fd, R"({"id":3,"method":"Runtime.runIfWaitingForDebugger"})");
        Reply(fd, 3);
        ::close(fd);
    });
    EXPECT_EQ(0, pg->PrepareExecutionEnvironment(Cy_XString()));
    // The strings and the second descriptor are written by the debugger thread, so they are read
    // only after the join.
    debugger.join();
    EXPECT_NE(std::string::npos, enabled.find("\"result\":{}")) << enabled;
    // The expression joins "object" and 6*7 = 42. It also shows that the lumetra global exists
    // before any framework script has run.
    EXPECT_NE(std::string::npos, evaluated.find("\"value\":\"object/42\"")) << evaluated;
    EXPECT_EQ(-1, second);
    EXPECT_EQ("", beforeRun);
    EXPECT_EQ("ran\n", ModuleLog());
    loads.Join();
    pg->Destroy();
    pg->Release();
}

TEST_F(DebuggerAgentTest, AnotherUsersSocketIsClosedUnanswered)
{
    // Our own connection's owner as the kernel reports it.
    const int port = FreePort();
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address));
        // With a backlog the kernel completes the loopback connect before accept is called, so a
        // single thread can play both ends.
        ASSERT_EQ(0, ::listen(listener, 1));
        const int client = Connect(port);
        const int served = ::accept(listener, nullptr, nullptr);
        EXPECT_EQ(static_cast<int64_t>(::getuid()), Cy_DebuggerAgent::PeerUid(served));
        for (int fd : {client, served, listener})
            ::close(fd);
    }

    ASSERT_EQ(0, Cy_ScriptEngine::Initialize());
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    v8::HandleScope scope(isolate);
    Cy_ScriptContext context;
    ASSERT_EQ(0, context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>()));
    Cy_DebuggerAgent agent;
    // Any uid but our own makes this process's connection count as another user's, so no second
    // account is needed.
    agent.SetAllowedUid(::getuid() + 1);
    // "unset" tells a debugger thread that never got its answer from one that was refused with an
    // empty reply.
    std::string refused = "unset", accepted;
    std::thread debugger([&] {
        const int other = ConnectWhenListening(port);
        ASSERT_GE(other, 0);
        Send(other, R"({"id":1,"method":"Runtime.enable"})");
        refused = Reply(other, 1);
        ::close(other);
        // The uid changes only after the first socket has ended, and before the next connect, so
        // each connection meets one known setting. StartAndWait is still waiting meanwhile: a
        // refused socket does not end the wait.
        agent.SetAllowedUid(::getuid());
        const int fd = ConnectWhenListening(port);
        ASSERT_GE(fd, 0);
        Send(fd, R"({"id":1,"method":"Runtime.enable"})");
        accepted = Reply(fd, 1);
        Send(fd, R"({"id":2,"method":"Runtime.runIfWaitingForDebugger"})");
        Reply(fd, 2);
        ::close(fd);
    });
    EXPECT_EQ(0, agent.StartAndWait(context.GetContext(), port));
    debugger.join();
    EXPECT_EQ("", refused);
    EXPECT_NE(std::string::npos, accepted.find("\"id\":1,")) << accepted;
    // The agent was started on this context, so it is stopped before the context is destroyed.
    agent.Stop();
    context.DestroyContext();
}

}  // namespace
}  // namespace lumrt

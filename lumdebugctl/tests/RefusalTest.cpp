// What the library refuses: a listener of another user or another process,
// and inbound lines that are too long, not JSON, of unknown methods or
// answering nothing it asked. The peer is a small debugger peer of the test's
// own, since the runtime never misbehaves so.
#include "DebugRuntime.h"

#include "lumdebugctl/CTiDebugControl.h"
#include "lumdebugctl/DebugControlOptions.h"

#include <gtest/gtest.h>
#include <jansson.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace lumdebugctl::test;

namespace {

// A listener on 127.0.0.1 that answers every request with an empty result
// (a breakpoint request with the id "bp1"), sending first the lines it was
// given. It counts the bytes it received.
class FakeDebugPeer {
public:
    explicit FakeDebugPeer(std::vector<std::string> before = {}) : m_before(std::move(before))
    {
        // The address keeps port 0, so the kernel picks a free port and getsockname reads it back.
        // Listening starts here in the constructor, so a client can connect as soon as the object
        // exists, even before Serve accepts.
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listen, 1);
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, since Serve reads m_listen from the new thread.
        m_thread = std::thread([this] { Serve(); });
    }
    ~FakeDebugPeer()
    {
        // The flag goes up before the join, and Serve looks at it between polls of 50 ms. The
        // listener is closed only after the join, because Serve may still be polling it.
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }

    int port = 0;
    // Atomic because the test reads it while Serve's thread adds to it.
    std::atomic<size_t> received{0};

private:
    // Serves a single connection on the peer's own thread until the client closes it or the
    // destructor sets m_stop.
    void Serve()
    {
        pollfd p{m_listen, POLLIN, 0};
        // poll gives 0 on a timeout, so the loop ends on a connection, an error or a stop.
        while (!m_stop && ::poll(&p, 1, 50) == 0) {
        }
        if (m_stop)
            return;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        std::string pending;
        bool sentBefore = false;
        while (!m_stop) {
            pollfd q{fd, POLLIN, 0};
            // A quiet 50 ms only leads back to the check of m_stop.
            if (::poll(&q, 1, 50) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            received += static_cast<size_t>(n);
            pending.append(buffer, static_cast<size_t>(n));
            // One recv may bring several requests or part of one. Two whole lines and the start of
            // a third give two answers, and the start stays in pending until its newline comes.
            for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
                json_t* request = json_loadb(pending.data(), end, 0, nullptr);
                pending.erase(0, end + 1);
                // The given lines wait for the first request and go out ahead of its answer, so
                // the control meets them while that request is still open.
                if (!sentBefore) {
                    for (const std::string& line : m_before)
                        Send(fd, line);
                    sentBefore = true;
                }
                // Jansson's getters accept null, so a line that does not parse gives no method and
                // id 0, and is still answered.
                const char* method = json_string_value(json_object_get(request, "method"));
                const json_int_t id = json_integer_value(json_object_get(request, "id"));
                // The braces left open here are closed at the send: id 4 gives
                // {"id":4,"result":{}}.
                std::string answer = "{\"id\":" + std::to_string(id) + ",\"result\":{";
                if (method && std::string(method) == "Debugger.setBreakpointByUrl")
                    answer += "\"breakpointId\":\"bp1\",\"locations\":[]";
                Send(fd, answer + "}}");
                // Released only now, because method points into the request.
                json_decref(request);
            }
        }
        ::close(fd);
    }
    static void Send(int fd, const std::string& line)
    {
        const std::string bytes = line + "\n";
        size_t sent = 0;
        // send may take only part of a long line, so the rest is offered again. MSG_NOSIGNAL turns
        // a closed connection into an error return instead of a SIGPIPE that would end the test
        // program.
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<size_t>(n);
        }
    }

    std::vector<std::string> m_before;
    int m_listen = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

// Every reply the control gives until its run has been quiet for a while.
std::vector<std::string> Replies(CTiDebugControl& control, std::chrono::milliseconds quiet)
{
    std::vector<std::string> replies;
    for (;;) {
        // Each reply starts the quiet period afresh; an empty string means that nothing came
        // within it.
        const std::string reply = WaitReply(control, quiet);
        if (reply.empty())
            return replies;
        replies.push_back(reply);
    }
}

TEST(DebugRefusals, InboundLinesThatAnswerNothingAreDropped)
{
    // Over 64 MiB on one line, malformed JSON, an unknown method and ids
    // that match no request; then the real answers.
    FakeDebugPeer peer({std::string(64u * 1024 * 1024 + 10, 'x'), "{not json", "[1,2]", "{\"method\":\"Foo.bar\"}",
                        "{\"id\":999,\"result\":{}}", "{\"id\":\"1\",\"result\":{}}"});
    // Declared after the peer and so destroyed before it: the peer is still serving while the
    // control shuts down.
    CTiDebugControl control;
    ASSERT_TRUE(control.StartDebug(peer.port, "b file:///w/a.js|3|1"));
    // The wait is long because the line of over 64 MiB has to pass through before the real answer
    // can be read.
    EXPECT_EQ("set breakpoint #1,file:///w/a.js,3", WaitReply(control, std::chrono::seconds(20)));
    // An empty list shows that none of the six stray lines led to a reply of its own.
    EXPECT_EQ(std::vector<std::string>{}, Replies(control, std::chrono::milliseconds(500)));
    // A further command and its reply show that the connection outlived the stray lines.
    control.DebugCommand("d 1");
    EXPECT_EQ("cleared breakpoint #1", WaitReply(control));
    EXPECT_FALSE(control.IsTerminate());
}

// A step whose pause never comes (the handler went back to the runtime's
// loop) answers "[running]" after half a second rather than never.
TEST(DebugSteps, AStepWithoutAPauseAnswersRunning)
{
    FakeDebugPeer peer({"{\"method\":\"Debugger.paused\",\"params\":{\"reason\":\"other\",\"callFrames\":["
                        "{\"callFrameId\":\"c1\",\"functionName\":\"onclick\",\"url\":\"file:///w/a.js\","
                        "\"location\":{\"scriptId\":\"3\",\"lineNumber\":4,\"columnNumber\":0},\"scopeChain\":[]}]}}"});
    CTiDebugControl control;
    ASSERT_TRUE(control.StartDebug(peer.port, ""));
    // The protocol counts lines from 0 and the reply from 1, so lineNumber 4 is shown as 5.
    EXPECT_EQ("[break]\nfile:///w/a.js,5", WaitReply(control));
    // The comma operator sends the command before the wait for its reply begins.
    EXPECT_EQ("[active call stack]\n0", (control.DebugCommand("frame 0"), WaitReply(control)));
    const auto asked = std::chrono::steady_clock::now();
    control.DebugCommand("step");
    EXPECT_EQ("[running]", WaitReply(control, std::chrono::seconds(3)));
    const auto took = std::chrono::steady_clock::now() - asked;
    // Slightly under the half second, to leave room for timing; the upper bound is wide for a
    // loaded machine.
    EXPECT_GE(took, std::chrono::milliseconds(450));
    EXPECT_LT(took, std::chrono::milliseconds(2000));
    // Longer than the half second, so a second timed answer would show up here.
    EXPECT_EQ("", WaitReply(control, std::chrono::milliseconds(700))) << "one reply only";
}

TEST(DebugRefusals, AListenerOfAnotherProcessOrUserGetsNothing)
{
    struct Row {
        const char* what;
        bool otherUser;
        bool otherProcess;
    };
    // One mismatch a row, so each check has to refuse on its own.
    const Row rows[] = {{"another user", true, false}, {"another process", false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FakeDebugPeer peer;
        CTiDebugControl control;
        pid_t other = -1;
        // The peer runs in the test process under the test's uid, so any other uid is a mismatch.
        if (row.otherUser)
            SetDebugTrustedUser(control, ::getuid() + 1);
        if (row.otherProcess) {
            // A live process that does not own the listener; its 30 seconds outlast the waits
            // below.
            other = Spawn({"/bin/sleep", "30"}, "/dev/null");
            SetDebugRuntimeProcess(control, other);
        }
        // StartDebug still returns true; the refusal shows afterwards, as the run's termination.
        ASSERT_TRUE(control.StartDebug(peer.port, "b file:///w/a.js|3|1"));
        EXPECT_TRUE(WaitTerminate(control, std::chrono::seconds(5)));
        // Read after the termination: not even the first request may have reached the peer.
        EXPECT_EQ(0u, peer.received.load());
        EndProgram(other);
    }
    // The listener's own process is accepted.
    FakeDebugPeer peer;
    CTiDebugControl control;
    // The peer is a thread of this process, so the test's own pid is the listener's.
    SetDebugRuntimeProcess(control, ::getpid());
    ASSERT_TRUE(control.StartDebug(peer.port, "b file:///w/a.js|3|1"));
    EXPECT_EQ("set breakpoint #1,file:///w/a.js,3", WaitReply(control));
}

// The same refusal of a listener that really runs as another user, where
// this machine lets the test start one.
TEST(DebugRefusals, AListenerRunAsAnotherUserGetsNothing)
{
    if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0 || ::access("/usr/bin/python3", X_OK) != 0)
        GTEST_SKIP() << "needs root and setpriv to run a listener as another user";
    // Chosen beforehand, because the script needs the number in its text.
    const int port = FreeLoopbackPort();
    const std::string scratch = std::filesystem::temp_directory_path() / ("lumdebugctl-user-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    // The listener runs as uid 65534 and has to create its files in a directory that root made.
    std::filesystem::permissions(scratch, std::filesystem::perms::all);
    const std::string count = scratch + "/count";
    // The script marks itself ready once it listens, takes one connection, counts bytes until the
    // close or two seconds of silence, and writes the count last.
    const std::string script =
        "import socket,sys\n"
        "s=socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
        "s.bind(('127.0.0.1'," + std::to_string(port) + ")); s.listen(1)\n"
        "open(sys.argv[1]+'.ready','w').close()\n"
        "c,_=s.accept(); c.settimeout(2); n=0\n"
        "try:\n"
        "    while True:\n"
        "        b=c.recv(4096)\n"
        "        if not b: break\n"
        "        n+=len(b)\n"
        "except OSError: pass\n"
        "open(sys.argv[1],'w').write(str(n))\n";
    // setpriv replaces itself with Python, so this pid is the listener's own.
    const pid_t listener = Spawn({"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                  "/usr/bin/python3", "-c", script, count},
                                 scratch + "/listener.log");
    ASSERT_GT(listener, 0);
    // Waits up to 200 times 25 ms, five seconds, for the ready file; connecting sooner could find
    // no listener.
    for (int i = 0; i < 200 && !std::filesystem::exists(count + ".ready"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    CTiDebugControl control;
    ASSERT_TRUE(control.StartDebug(port, "b file:///w/a.js|3|1"));
    EXPECT_TRUE(WaitTerminate(control, std::chrono::seconds(5)));
    // The count is written just before the script exits, so it must be waited for before the file
    // is read.
    int status = 0;
    ::waitpid(listener, &status, 0);
    std::ifstream in(count);
    std::string received;
    // Without a count file the string stays empty and the comparison with "0" fails, so a script
    // that broke down does not pass as a refusal.
    std::getline(in, received);
    EXPECT_EQ("0", received);
    std::filesystem::remove_all(scratch);
}

} // namespace

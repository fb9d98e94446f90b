// Sockets over the loopback interface: the blocking TCP socket's connect,
// receive forms and failures, the asynchronous socket's callbacks and the
// threads they come on (with more sockets than one wait could take on
// Windows), and the datagram socket.
#include "lumbase/net/Cy_Socket.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"

#include "platform/clock/Clock.h"
#include "platform/net/Socket.h"
#include "platform/thread/Thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string Text(const Cy_Buffer& buffer, int32_t count)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), static_cast<size_t>(count));
}

int32_t SendText(Cy_Socket& socket, const char* text)
{
    return socket.SendPacket(reinterpret_cast<const unsigned char*>(text), static_cast<int32_t>(strlen(text)));
}

// The port a socket is bound to: the object lends its handle for a moment.
int32_t LocalPort(Cy_Socket& socket)
{
    int32_t handle = socket.Detach();
    plat::SockAddrIn at{};
    plat::SocketName(handle, &at);
    socket.AttachSocket(handle);
    return plat::SockAddrPort(at);
}

// A listener on 127.0.0.1 at a port the system chooses.
int32_t ListenLoopback(Cy_Socket& server)
{
    if (server.Listen(0, "127.0.0.1", 0, 128) != 0)
        return -1;
    return LocalPort(server);
}

// A free loopback port: bound by the system, then let go.
int32_t FreePort(int32_t type)
{
    plat::SOCKET s = plat::SocketOpen(plat::kFamilyIPv4, type, 0);
    uint32_t loopback = 0;
    plat::ParseDottedIPv4("127.0.0.1", &loopback);
    plat::SockAddrIn at{};
    plat::BindSocket(s, plat::MakeSockAddr(loopback, 0));
    plat::SocketName(s, &at);
    plat::CloseSocket(s);
    return plat::SockAddrPort(at);
}

// A connected pair: client connected through server's listener, peer the
// accepted end.
struct TcpPair {
    Cy_Socket server;
    Cy_Socket client;
    Cy_Socket peer;
    int32_t port = -1;

    bool Connect()
    {
        port = ListenLoopback(server);
        if (port <= 0 || client.Connect("127.0.0.1", port, 1, 2) != 0)
            return false;
        Cy_XString address;
        int32_t handle = server.Accept(address);
        if (handle < 0)
            return false;
        peer.AttachSocket(handle);
        return true;
    }
};

template <typename Predicate>
bool WaitUntil(Predicate done, int32_t timeoutMs = 5000)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

TEST(Cy_Socket, ConnectSendAndReceiveLines)
{
    TcpPair pair;
    ASSERT_TRUE(pair.Connect());
    EXPECT_EQ(pair.client.GetRole(), 1);

    Cy_Buffer line;
    ASSERT_EQ(SendText(pair.client, "ab\ncd"), 0);
    ASSERT_EQ(pair.peer.RecvLine(line, 100, 2), 3);
    EXPECT_EQ(line.GetLength(), 3);
    EXPECT_EQ(Text(line, 3), "ab\n");
    // "cd" waits; the next line ends when its line feed comes.
    EXPECT_EQ(pair.peer.IsExistRecvData(), 1);
    ASSERT_EQ(SendText(pair.client, "\nxyz\n"), 0);
    ASSERT_EQ(pair.peer.RecvLine(line, 100, 2), 3);
    EXPECT_EQ(Text(line, 3), "cd\n");
    // The largest line cuts a longer one.
    ASSERT_EQ(pair.peer.RecvLine(line, 2, 2), 2);
    EXPECT_EQ(Text(line, 2), "xy");
    ASSERT_EQ(pair.peer.RecvData(line, 100, 2), 2);
    EXPECT_EQ(Text(line, 2), "z\n");
    EXPECT_EQ(pair.peer.IsExistRecvData(), 0);
    ASSERT_EQ(SendText(pair.client, "q"), 0);
    EXPECT_EQ(pair.peer.WaitForRead(2), 1);
}

TEST(Cy_Socket, AcceptReportsThePeerAddressAndPort)
{
    Cy_Socket server;
    int32_t port = ListenLoopback(server);
    ASSERT_GT(port, 0);
    EXPECT_EQ(server.GetRole(), 2);
    Cy_Socket client;
    ASSERT_EQ(client.Connect("127.0.0.1", port, 1, 2), 0);
    Cy_XString address;
    int32_t peerPort = 0;
    int32_t handle = server.Accept(address, peerPort);
    ASSERT_GE(handle, 0);
    EXPECT_STREQ(address.GetString(), "127.0.0.1");
    EXPECT_EQ(peerPort, LocalPort(client));
    plat::CloseSocket(handle);
}

// Big sends go out in chunks; an exact receive gathers them all.
TEST(Cy_Socket, LargeSendArrivesWhole)
{
    TcpPair pair;
    ASSERT_TRUE(pair.Connect());
    const int32_t size = 300000;
    std::vector<unsigned char> data(size);
    for (int32_t i = 0; i < size; ++i)
        data[i] = static_cast<unsigned char>(i * 7);
    Cy_Buffer payload(data.data(), size);
    int32_t sent = -2;
    std::thread sender([&] { sent = pair.client.SendPacket(payload); });
    Cy_Buffer got;
    int32_t received = pair.peer.RecvPacket(got, size, 5);
    sender.join();
    EXPECT_EQ(sent, 0);
    ASSERT_EQ(received, size);
    ASSERT_EQ(got.GetLength(), size);
    EXPECT_EQ(memcmp(got.GetData(), data.data(), size), 0);
}

TEST(Cy_Socket, PeerClosingEndsAReceiveWithWhatCame)
{
    TcpPair pair;
    ASSERT_TRUE(pair.Connect());
    ASSERT_EQ(SendText(pair.peer, "abcd"), 0);
    ASSERT_EQ(pair.peer.Close(), 0);
    Cy_Buffer got;
    ASSERT_EQ(pair.client.RecvPacket(got, 10, 2), 4);
    EXPECT_EQ(got.GetLength(), 4);
    EXPECT_EQ(Text(got, 4), "abcd");
    EXPECT_EQ(pair.client.RecvData(got, 10, 2), 0);
}

// Another thread's Close ends a receive that waits without a limit, on the
// connecting side as on the accepted one, and the peer sees the end.
TEST(Cy_Socket, CloseFromAnotherThreadEndsAWaitingReceive)
{
    for (const bool clientSide : {true, false}) {
        SCOPED_TRACE(clientSide ? "client" : "accepted");
        TcpPair pair;
        ASSERT_TRUE(pair.Connect());
        Cy_Socket& waiting = clientSide ? pair.client : pair.peer;
        Cy_Socket& other = clientSide ? pair.peer : pair.client;
        std::atomic<int32_t> received{-2};
        std::thread reader([&] {
            Cy_Buffer got;
            received = waiting.RecvPacket(got, 10, 0);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const uint64_t start = plat::GetTickCount64();
        EXPECT_EQ(waiting.Close(), 0);
        EXPECT_TRUE(WaitUntil([&] { return received.load() != -2; }, 2000));
        reader.join();
        EXPECT_LT(plat::GetTickCount64() - start, 2000u);
        EXPECT_LE(received.load(), 0);
        EXPECT_EQ(waiting.GetHandle(), -1);
        // Closed once: a second close says so and touches no other handle.
        EXPECT_EQ(waiting.Close(), -1);
        Cy_Buffer tail;
        EXPECT_EQ(other.RecvData(tail, 10, 2), 0);
    }
}

// Shutdown from another thread ends a waiting receive as Close does but
// keeps the handle, so that the reading thread closes it after its call
// returned; the peer sees the end at once.
TEST(Cy_Socket, ShutdownFromAnotherThreadEndsAWaitingReceiveAndKeepsTheHandle)
{
    TcpPair pair;
    ASSERT_TRUE(pair.Connect());
    const int32_t handle = pair.client.GetHandle();
    std::atomic<int32_t> received{-2};
    std::thread reader([&] {
        Cy_Buffer got;
        received = pair.client.RecvPacket(got, 10, 0);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(pair.client.Shutdown(), 0);
    EXPECT_TRUE(WaitUntil([&] { return received.load() != -2; }, 2000));
    reader.join();
    EXPECT_LE(received.load(), 0);
    EXPECT_EQ(pair.client.GetHandle(), handle);
    Cy_Buffer tail;
    EXPECT_EQ(pair.peer.RecvData(tail, 10, 2), 0);
    EXPECT_EQ(pair.client.Close(), 0);
    EXPECT_EQ(pair.client.GetHandle(), -1);
    // Closed: there is nothing left to shut down.
    EXPECT_EQ(pair.client.Shutdown(), -1);
    EXPECT_EQ(pair.client.GetLastError(), 10009);
}

TEST(Cy_Socket, ReceiveRunsOutOfTime)
{
    TcpPair pair;
    ASSERT_TRUE(pair.Connect());
    Cy_Buffer got;
    uint64_t start = plat::GetTickCount64();
    EXPECT_EQ(pair.client.RecvData(got, 10, 1), -1);
    EXPECT_EQ(pair.client.GetLastError(), 10060);
    EXPECT_GE(plat::GetTickCount64() - start, 990u);
    // A requested size of 0 returns at once, with no error.
    EXPECT_EQ(pair.client.RecvLine(got, 0, 1), 0);
    EXPECT_EQ(pair.client.GetLastError(), 0);
}

// Two threads on one connection each read the error of their own calls: a
// reader's failure is not overwritten by what a writer's calls leave
// meanwhile, a failure of its own or a call that succeeded.
TEST(Cy_Socket, EachThreadReadsTheErrorOfItsOwnCalls)
{
    TcpPair pair;
    ASSERT_TRUE(pair.Connect());
    std::mutex lock;
    std::condition_variable changed;
    int step = 0;
    const auto reach = [&](int next) {
        const std::lock_guard<std::mutex> hold(lock);
        step = next;
        changed.notify_all();
    };
    const auto await = [&](int wanted) {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, std::chrono::seconds(10), [&] { return step >= wanted; });
    };
    std::vector<int32_t> readerSaw;
    std::thread reader([&] {
        // A receive deadline already past: the read fails at once.
        pair.client.SetRecvDeadline(1);
        Cy_Buffer got;
        (void)pair.client.RecvData(got, 10, 1);
        readerSaw.push_back(pair.client.GetLastError());
        reach(1);
        if (await(2))
            readerSaw.push_back(pair.client.GetLastError());
        reach(3);
        if (await(4))
            readerSaw.push_back(pair.client.GetLastError());
    });
    ASSERT_TRUE(await(1));
    EXPECT_EQ(pair.client.GetLastError(), 0);
    EXPECT_EQ(pair.client.SendPacket(nullptr, 3), -1);
    EXPECT_EQ(pair.client.GetLastError(), 10014);
    reach(2);
    ASSERT_TRUE(await(3));
    Cy_Buffer none;
    EXPECT_EQ(pair.client.RecvLine(none, 0, 1), 0);
    EXPECT_EQ(pair.client.GetLastError(), 0);
    reach(4);
    reader.join();
    EXPECT_EQ(readerSaw, (std::vector<int32_t>{10060, 10060, 10060}));
}

// The bounds of a whole exchange: a peer that drips a byte at a time never
// lets the time limit of one wait run out, but the deadline ends the
// receive; a cancel from another thread ends one that would wait long.
TEST(Cy_Socket, BoundsEndAReceiveThatTheTimeLimitNeverWould)
{
    TcpPair pair;
    ASSERT_TRUE(pair.Connect());
    std::atomic<bool> stop{false};
    // 100 bytes 20 ms apart: two seconds in all, unless the receive goes.
    std::thread dripper([&] {
        for (int i = 0; i < 100 && !stop.load(); ++i) {
            if (SendText(pair.peer, "x") != 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    Cy_Buffer got;
    pair.client.SetBounds(nullptr, plat::GetTickCount64() + 150);
    EXPECT_EQ(pair.client.RecvPacket(got, 100, 5), -1);
    EXPECT_EQ(pair.client.GetLastError(), 10060);
    // Each line is a byte at a time; the deadline is looked at for each.
    EXPECT_EQ(pair.client.RecvLine(got, 100, 5), -1);
    EXPECT_EQ(pair.client.GetLastError(), 10060);
    stop = true;
    dripper.join();

    // Nothing comes: a cancel set on another thread ends the wait at once
    // where the time limit would have taken five seconds.
    std::atomic<int32_t> cancel{0};
    pair.client.SetBounds(&cancel, 0);
    std::thread canceller([&] { cancel = 1; });
    EXPECT_EQ(pair.client.RecvData(got, 10, 5), -1);
    EXPECT_EQ(pair.client.GetLastError(), 10004);
    canceller.join();
    // A cancelled socket connects no more.
    Cy_Socket again;
    again.SetBounds(&cancel, 0);
    EXPECT_EQ(again.Connect("127.0.0.1", pair.port, 3, 2), -1);
    EXPECT_EQ(again.GetLastError(), 10004);

    // Without bounds the time limit is the only one again.
    pair.client.SetBounds(nullptr, 0);
    ASSERT_EQ(SendText(pair.peer, "ok"), 0);
    EXPECT_EQ(pair.client.RecvPacket(got, 2, 5), 2);
}

// A peer that never reads fills the buffers; a bound send then waits for
// room only until the deadline or a cancel, never for good.
TEST(Cy_Socket, BoundsEndASendThatAPeerNeverTakes)
{
    TcpPair pair;
    ASSERT_TRUE(pair.Connect());
    // Far more than the two buffers of a loopback connection hold.
    const std::vector<unsigned char> data(32 << 20, 'z');
    pair.client.SetBounds(nullptr, plat::GetTickCount64() + 150);
    EXPECT_EQ(pair.client.SendPacket(data.data(), int32_t(data.size())), -1);
    EXPECT_EQ(pair.client.GetLastError(), 10060);

    std::atomic<int32_t> cancel{0};
    pair.client.SetBounds(&cancel, 0);
    std::thread canceller([&] { cancel = 1; });
    EXPECT_EQ(pair.client.SendPacket(data.data(), int32_t(data.size())), -1);
    EXPECT_EQ(pair.client.GetLastError(), 10004);
    canceller.join();
}

TEST(Cy_Socket, OpenAndCloseErrors)
{
    Cy_Socket never;
    EXPECT_EQ(never.Close(), -1);
    EXPECT_EQ(never.GetLastError(), 10009);
    // Nothing to send: 0, without a socket to send on.
    EXPECT_EQ(never.SendPacket(reinterpret_cast<const unsigned char*>("x"), 0), 0);

    Cy_Socket twice;
    ASSERT_EQ(twice.Open(1, 2, 0), 0);
    EXPECT_EQ(twice.Open(1, 2, 0), -1);
    EXPECT_EQ(twice.GetLastError(), 10056);

    // A closed listener's port can be bound again at once.
    Cy_Socket server;
    int32_t port = ListenLoopback(server);
    ASSERT_GT(port, 0);
    EXPECT_EQ(server.Close(), 0);
    EXPECT_EQ(server.GetRole(), 0);
    EXPECT_EQ(server.Listen(port, "127.0.0.1", 0, 5), 0);
    Cy_Socket bad;
    EXPECT_EQ(bad.Listen(0, "not an address", 0, 5), -1);
    EXPECT_EQ(bad.GetLastError(), 10049);
}

TEST(Cy_Socket, ConnectFailures)
{
    Cy_Socket client;
    uint64_t start = plat::GetTickCount64();
    EXPECT_EQ(client.Connect("nohost.invalid", 80, 1, 1), -1);
    EXPECT_EQ(client.GetLastError(), 10049);
    EXPECT_LT(plat::GetTickCount64() - start, 500u);

    // Nothing listens there: every attempt is refused, and the object can
    // connect again afterwards.
    int32_t deadPort = FreePort(plat::kStreamSocket);
    start = plat::GetTickCount64();
    EXPECT_EQ(client.Connect("127.0.0.1", deadPort, 3, 1), -1);
    EXPECT_EQ(client.GetLastError(), 10060);
    EXPECT_LT(plat::GetTickCount64() - start, 3000u);

    Cy_Socket server;
    int32_t port = ListenLoopback(server);
    ASSERT_GT(port, 0);
    EXPECT_EQ(client.Connect("127.0.0.1", port, 1, 2), 0);
    EXPECT_EQ(client.GetLastError(), 0);
    Cy_Socket other;
    EXPECT_EQ(other.Connect("127.0.0.1", 70000, 1, 1), -1);
    EXPECT_EQ(other.GetLastError(), 10049);
}

// Without MSG_NOSIGNAL the second send would end the test program.
TEST(Cy_Socket, SendingToAClosedPeerFailsWithoutSignal)
{
    struct sigaction current {};
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &current), 0);
    ASSERT_EQ(current.sa_handler, SIG_DFL);

    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "peer reset" : "peer closed");
        TcpPair pair;
        ASSERT_TRUE(pair.Connect());
        if (reset) {
            int32_t handle = pair.peer.Detach();
            plat::SetLinger(handle, true, 0);
            pair.peer.AttachSocket(handle);
        }
        pair.peer.Close();
        int32_t rc = 0;
        ASSERT_TRUE(WaitUntil([&] {
            rc = SendText(pair.client, "data");
            return rc != 0;
        }));
        EXPECT_EQ(rc, -1);
        EXPECT_EQ(pair.client.GetLastError(), 10054);
        // The reset connection was closed and forgotten.
        EXPECT_EQ(pair.client.Close(), -1);
        EXPECT_EQ(pair.client.GetLastError(), 10009);
    }
}

// A send that meets a reset closes the socket while another thread reads
// from it and a third keeps opening sockets that carry bytes of their own:
// the reader's handle must stay its own until its call returns, so that it
// never reads from a socket that took the handle's number. Both resets: the
// peer closing at once (no linger), and the peer closing with bytes it never
// read.
TEST(Cy_Socket, AResetSendsCloseLeavesTheHandleToAReaderStillOnIt)
{
    struct Row {
        const char* name;
        bool unreadBytes;
    };
    const Row rows[] = {{"no linger", false}, {"unread bytes", true}};
    Cy_Socket others;
    const int32_t othersPort = ListenLoopback(others);
    ASSERT_GT(othersPort, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE(round);
            TcpPair pair;
            ASSERT_TRUE(pair.Connect());
            if (row.unreadBytes) {
                ASSERT_EQ(SendText(pair.client, "never read"), 0);
                ASSERT_TRUE(WaitUntil([&] { return pair.peer.IsExistRecvData() == 1; }));
            }
            std::atomic<bool> reading{false};
            std::atomic<bool> done{false};
            std::string read;
            std::thread reader([&] {
                reading = true;
                Cy_Buffer got;
                const int32_t n = pair.client.RecvPacket(got, 16, 5);
                if (n > 0)
                    read = Text(got, n);
                done = true;
            });
            // Each socket opened here, and its peer, has a Z to read.
            std::thread opener([&] {
                while (!done.load()) {
                    Cy_Socket near;
                    Cy_Socket far;
                    Cy_XString address;
                    if (near.Connect("127.0.0.1", othersPort, 1, 2) != 0)
                        continue;
                    far.AttachSocket(others.Accept(address));
                    SendText(near, "Z");
                    SendText(far, "Z");
                }
            });
            ASSERT_TRUE(WaitUntil([&] { return reading.load(); }));
            const int32_t peerHandle = pair.peer.Detach();
            if (!row.unreadBytes)
                plat::SetLinger(peerHandle, true, 0);
            plat::CloseSocket(peerHandle);
            int32_t rc = 0;
            // The error is the object's, which the reader sets too.
            EXPECT_TRUE(WaitUntil([&] { return (rc = SendText(pair.client, "x")) != 0; }));
            EXPECT_EQ(rc, -1);
            EXPECT_EQ(pair.client.GetHandle(), -1);
            reader.join();
            opener.join();
            EXPECT_EQ(read.find('Z'), std::string::npos) << read;
        }
    }
}

namespace {

// Records what an asynchronous socket's callbacks reported and on which
// threads.
class Listener : public Cy_Object {
public:
    std::mutex lock;
    std::condition_variable changed;
    int connected = 0;
    int dataArrived = 0;
    int errors = 0;
    int32_t lastBytes = 0;
    int32_t lastError = 0;
    uint32_t connectedThread = 0;
    uint32_t dataThread = 0;
    uint32_t errorThread = 0;

    static void OnConnected(Cy_Object* owner)
    {
        auto* self = static_cast<Listener*>(owner);
        std::lock_guard<std::mutex> hold(self->lock);
        ++self->connected;
        self->connectedThread = plat::CurrentThreadId();
        self->changed.notify_all();
    }
    static void OnData(Cy_Object* owner, int32_t bytes)
    {
        auto* self = static_cast<Listener*>(owner);
        std::lock_guard<std::mutex> hold(self->lock);
        ++self->dataArrived;
        self->lastBytes = bytes;
        self->dataThread = plat::CurrentThreadId();
        self->changed.notify_all();
    }
    static void OnError(Cy_Object* owner, int32_t error)
    {
        auto* self = static_cast<Listener*>(owner);
        std::lock_guard<std::mutex> hold(self->lock);
        ++self->errors;
        self->lastError = error;
        self->errorThread = plat::CurrentThreadId();
        self->changed.notify_all();
    }

    void Attach(Cy_AsyncSocket& socket)
    {
        socket.SetConnectedCallProc(this, OnConnected);
        socket.SetDataArrivedCallProc(this, OnData);
        socket.SetSocketErrorCallProc(this, OnError);
    }

    template <typename Predicate>
    bool Await(Predicate done, int32_t timeoutMs = 5000)
    {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] { return done(*this); });
    }
};

}  // namespace

TEST(Cy_AsyncSocket, CallbacksComeOnTheConnectAndEventThreads)
{
    Cy_Socket server;
    int32_t port = ListenLoopback(server);
    ASSERT_GT(port, 0);
    Listener listener;
    Cy_AsyncSocket socket;
    listener.Attach(socket);

    // Whether the connect still runs when this thread next looks is up to
    // the scheduler: a second Connect is only checked once it has finished
    // (ConnectWhileConnectingIsRefused holds one in progress).
    ASSERT_EQ(socket.Connect("127.0.0.1", port, 0, 2), 0);
    ASSERT_TRUE(listener.Await([](Listener& l) { return l.connected == 1; }));
    EXPECT_NE(listener.connectedThread, plat::CurrentThreadId());
    EXPECT_EQ(socket.Connect("127.0.0.1", port, 0, 2), -1);
    EXPECT_EQ(socket.GetLastError(), 10056);
    EXPECT_GT(socket.SendBufSize(), 0);

    Cy_XString address;
    Cy_Socket peer;
    peer.AttachSocket(server.Accept(address));
    ASSERT_EQ(SendText(peer, "hi"), 0);
    ASSERT_TRUE(listener.Await([](Listener& l) { return l.dataArrived > 0; }));
    EXPECT_EQ(listener.lastBytes, 2);
    EXPECT_NE(listener.dataThread, plat::CurrentThreadId());
    EXPECT_NE(listener.dataThread, listener.connectedThread);

    Cy_Buffer got;
    EXPECT_EQ(socket.RecvData(got, 0, 1), 0);  // bytes wait, none read
    ASSERT_EQ(socket.RecvData(got, 10, 2), 2);
    EXPECT_EQ(Text(got, 2), "hi");
    EXPECT_EQ(socket.GetState(), 0);
    EXPECT_EQ(socket.RecvData(got, 0, 1), -1);
    ASSERT_EQ(SendText(socket, "back"), 0);
    ASSERT_EQ(peer.RecvPacket(got, 4, 2), 4);

    // The peer goes: one socket-error, no data-arrived for the end.
    int dataBefore;
    {
        std::lock_guard<std::mutex> hold(listener.lock);
        dataBefore = listener.dataArrived;
    }
    peer.Close();
    ASSERT_TRUE(listener.Await([](Listener& l) { return l.errors > 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        std::lock_guard<std::mutex> hold(listener.lock);
        EXPECT_EQ(listener.errors, 1);
        EXPECT_EQ(listener.lastError, 10054);
        EXPECT_EQ(listener.dataArrived, dataBefore);
        EXPECT_EQ(listener.errorThread, listener.dataThread);
    }
    EXPECT_EQ(socket.GetState(), 0);
    EXPECT_EQ(socket.Close(), 0);
    EXPECT_EQ(socket.GetState(), -1);
    EXPECT_EQ(SendText(socket, "x"), -1);
    EXPECT_EQ(socket.GetLastError(), 10009);
}

// Bytes that arrive while the owner receives are the owner's: the event
// thread neither reports them nor takes their disappearance for a closed
// connection.
TEST(Cy_AsyncSocket, EventThreadKeepsOutOfASynchronousReceive)
{
    Cy_Socket server;
    int32_t port = ListenLoopback(server);
    ASSERT_GT(port, 0);
    Listener listener;
    Cy_AsyncSocket socket;
    listener.Attach(socket);
    ASSERT_EQ(socket.Connect("127.0.0.1", port, 0, 2), 0);
    ASSERT_TRUE(listener.Await([](Listener& l) { return l.connected == 1; }));
    Cy_XString address;
    Cy_Socket peer;
    peer.AttachSocket(server.Accept(address));

    for (int round = 0; round < 5; ++round) {
        // Data that arrives while no receive runs is the event thread's to
        // report; send only once the receive has begun.
        std::thread sender([&] {
            WaitUntil([&] { return socket.GetState() == 2; });
            SendText(peer, "ab");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            SendText(peer, "cde");
        });
        Cy_Buffer got;
        EXPECT_EQ(socket.RecvPacket(got, 5, 2), 5);
        sender.join();
        EXPECT_EQ(Text(got, 5), "abcde");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard<std::mutex> hold(listener.lock);
    EXPECT_EQ(listener.dataArrived, 0);
    EXPECT_EQ(listener.errors, 0);
}

namespace {

// Runs an action once, from the socket-error callback of a refused connect:
// on that connect's thread, holding the socket's lock. A connect the action
// begins cannot report before the action returns, so while the action runs
// that connect is certainly in progress.
class InErrorCallback : public Cy_Object {
public:
    std::function<void()> action;
    std::atomic<int> calls{0};

    // Takes over socket's socket-error callback and connects where nothing
    // listens.
    bool Start(Cy_AsyncSocket& socket)
    {
        socket.SetSocketErrorCallProc(this, OnError);
        return socket.Connect("127.0.0.1", FreePort(plat::kStreamSocket), 0, 2) == 0;
    }

private:
    static void OnError(Cy_Object* owner, int32_t)
    {
        auto* self = static_cast<InErrorCallback*>(owner);
        if (self->calls++ == 0 && self->action)
            self->action();
    }
};

// Accepts the next connection and waits for it to end: a connect thread
// closes its own socket only once it has decided what to report.
bool AwaitConnectionEnd(Cy_Socket& server)
{
    Cy_XString address;
    Cy_Socket peer;
    peer.AttachSocket(server.Accept(address));
    Cy_Buffer got;
    return peer.RecvData(got, 10, 5) == 0;
}

}  // namespace

TEST(Cy_AsyncSocket, ConnectWhileConnectingIsRefused)
{
    Cy_Socket server;
    int32_t port = ListenLoopback(server);
    ASSERT_GT(port, 0);
    Listener listener;
    InErrorCallback inCallback;
    Cy_AsyncSocket socket;
    listener.Attach(socket);
    // Read by this thread after the connected callback, which the new
    // connect's thread makes only after taking the socket's lock.
    int32_t started = 0;
    int32_t stateWhileConnecting = 0;
    int32_t again = 0;
    int32_t againError = 0;
    inCallback.action = [&] {
        started = socket.Connect("127.0.0.1", port, 0, 2);
        stateWhileConnecting = socket.GetState();
        again = socket.Connect("127.0.0.1", port, 0, 2);
        againError = socket.GetLastError();
    };
    ASSERT_TRUE(inCallback.Start(socket));
    ASSERT_TRUE(listener.Await([](Listener& l) { return l.connected == 1; }));
    EXPECT_EQ(inCallback.calls.load(), 1);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(stateWhileConnecting, 1);
    EXPECT_EQ(again, -1);
    EXPECT_EQ(againError, 10037);

    EXPECT_EQ(socket.GetState(), 0);
    EXPECT_EQ(socket.Connect("127.0.0.1", port, 0, 2), -1);
    EXPECT_EQ(socket.GetLastError(), 10056);
    EXPECT_EQ(socket.Close(), 0);
}

TEST(Cy_AsyncSocket, FailedConnectReportsOnTheConnectThread)
{
    Listener listener;
    Cy_AsyncSocket socket;
    listener.Attach(socket);
    ASSERT_EQ(socket.Connect("nohost.invalid", 80, 0, 1), 0);
    ASSERT_TRUE(listener.Await([](Listener& l) { return l.errors == 1; }));
    EXPECT_EQ(listener.lastError, 10049);
    EXPECT_NE(listener.errorThread, plat::CurrentThreadId());
    EXPECT_EQ(listener.connected, 0);
    EXPECT_TRUE(WaitUntil([&] { return socket.GetState() == -1; }));
    Cy_Buffer got;
    EXPECT_EQ(socket.RecvData(got, 10, 1), -1);
    EXPECT_EQ(socket.GetLastError(), 10009);
}

// An object closed or destroyed while its connect runs hears nothing more.
TEST(Cy_AsyncSocket, ConnectOutlivedByItsObject)
{
    Cy_Socket server;
    int32_t port = ListenLoopback(server);
    ASSERT_GT(port, 0);
    Listener listener;
    auto heard = [&] {
        std::lock_guard<std::mutex> hold(listener.lock);
        return listener.connected + listener.errors + listener.dataArrived;
    };

    // Closed while its connect certainly runs; from then on every callback
    // would reach the listener.
    {
        InErrorCallback inCallback;
        Cy_AsyncSocket closed;
        inCallback.action = [&] {
            listener.Attach(closed);
            closed.Connect("127.0.0.1", port, 0, 2);
            closed.Close();
        };
        ASSERT_TRUE(inCallback.Start(closed));
        ASSERT_TRUE(AwaitConnectionEnd(server));
        EXPECT_EQ(inCallback.calls.load(), 1);
        EXPECT_EQ(closed.GetState(), -1);
        EXPECT_EQ(heard(), 0);
    }

    // Destroyed at whatever point its connect has reached: what came before
    // the destructor returned may be heard, nothing after.
    auto destroyed = std::make_unique<Cy_AsyncSocket>();
    listener.Attach(*destroyed);
    ASSERT_EQ(destroyed->Connect("127.0.0.1", port, 0, 2), 0);
    destroyed.reset();
    const int before = heard();
    ASSERT_TRUE(AwaitConnectionEnd(server));
    EXPECT_EQ(heard(), before);
}

// More sockets than a single Windows wait could take: every one is served,
// all from the one event thread.
TEST(Cy_AsyncSocket, EventThreadServesManySockets)
{
    constexpr int kCount = 70;
    Cy_Socket server;
    int32_t port = ListenLoopback(server);
    ASSERT_GT(port, 0);
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<std::unique_ptr<Cy_AsyncSocket>> sockets;
    std::vector<std::unique_ptr<Cy_Socket>> peers;
    for (int i = 0; i < kCount; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        sockets.push_back(std::make_unique<Cy_AsyncSocket>());
        listeners[i]->Attach(*sockets[i]);
        ASSERT_EQ(sockets[i]->Connect("127.0.0.1", port, 0, 2), 0);
    }
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(listeners[i]->Await([](Listener& l) { return l.connected == 1; })) << i;
        Cy_XString address;
        peers.push_back(std::make_unique<Cy_Socket>());
        peers[i]->AttachSocket(server.Accept(address));
    }
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(SendText(*peers[i], "!"), 0);
    uint32_t eventThread = 0;
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(listeners[i]->Await([](Listener& l) { return l.dataArrived > 0; })) << i;
        std::lock_guard<std::mutex> hold(listeners[i]->lock);
        EXPECT_EQ(listeners[i]->lastBytes, 1);
        if (i == 0)
            eventThread = listeners[i]->dataThread;
        EXPECT_EQ(listeners[i]->dataThread, eventThread) << i;
        EXPECT_NE(listeners[i]->dataThread, plat::CurrentThreadId());
    }
    for (auto& socket : sockets)
        EXPECT_EQ(socket->Close(), 0);
}

TEST(Cy_UdpSocket, DatagramsBothWays)
{
    int32_t port = FreePort(plat::kDatagramSocket);
    Cy_UdpSocket server;
    ASSERT_EQ(server.CreateServerPort(port), 0);
    Cy_UdpSocket client;
    ASSERT_EQ(client.Connect("127.0.0.1", port), 0);

    const unsigned char hello[] = "hello";
    Cy_Buffer data(hello, 5);
    EXPECT_EQ(client.SendPacket(data, 3), 3);
    EXPECT_EQ(client.SendPacket(data, -1), 5);
    Cy_Buffer got;
    ASSERT_EQ(server.RecvPacket(got, 2, false), 3);
    EXPECT_EQ(got.GetLength(), 3);
    EXPECT_EQ(server.GetSenderPort(), -1);
    ASSERT_EQ(server.RecvPacket(got, 2, true), 5);
    EXPECT_EQ(Text(got, 5), "hello");
    EXPECT_STREQ(server.GetSenderAddr().GetString(), "127.0.0.1");
    ASSERT_GT(server.GetSenderPort(), 0);

    // An answer to the sender it just heard from.
    Cy_Buffer reply(reinterpret_cast<const unsigned char*>("ok"), 2);
    EXPECT_EQ(server.SendPacket(reply, server.GetSenderAddr().GetString(), server.GetSenderPort()), 2);
    ASSERT_EQ(client.RecvPacket(got, 2, false), 2);
    EXPECT_EQ(Text(got, 2), "ok");

    EXPECT_EQ(client.RecvPacket(got, 1, false), -1);
    EXPECT_EQ(client.GetLastError(), 10060);
}

TEST(Cy_UdpSocket, SizesAndTargets)
{
    Cy_UdpSocket socket;
    EXPECT_EQ(socket.GetMaxPacketSize(), 40960);
    Cy_Buffer small(reinterpret_cast<const unsigned char*>("x"), 1);
    EXPECT_EQ(socket.SendPacket(small, -1), -1);  // no socket
    EXPECT_EQ(socket.Close(), -1);
    EXPECT_EQ(socket.CreateServerPort(0), -1);

    int32_t port = FreePort(plat::kDatagramSocket);
    ASSERT_EQ(socket.Connect("127.0.0.1", port), 0);
    socket.SetMaxPacketSize(10);
    EXPECT_EQ(socket.GetMaxPacketSize(), 128);
    std::vector<unsigned char> bytes(129, 'a');
    Cy_Buffer big(bytes.data(), 129);
    EXPECT_EQ(socket.SendPacket(big, -1), -1);
    EXPECT_EQ(socket.SendPacket(big, 128), 128);
    // Never past the buffer's end.
    EXPECT_EQ(socket.SendPacket(small, 100), -1);

    Cy_UdpSocket unnamed;
    ASSERT_EQ(unnamed.Connect("nohost.invalid", port), 0);
    EXPECT_EQ(unnamed.SendPacket(small, -1), -1);
    EXPECT_EQ(unnamed.GetLastError(), 11001);
    Cy_UdpSocket noPort;
    ASSERT_EQ(noPort.Connect("127.0.0.1", 0), 0);
    EXPECT_EQ(noPort.SendPacket(small, -1), -1);
    EXPECT_EQ(noPort.SendPacket(small, "127.0.0.1", 0), -1);

    EXPECT_EQ(socket.SetPortW(-5), -1);
    EXPECT_EQ(socket.SetPortW(4000), 4000);
    EXPECT_EQ(socket.SetTargetPort(0), 0);  // keeps the port set by Connect
    EXPECT_EQ(noPort.SetTargetPort(-1), -1);
    EXPECT_EQ(socket.Close(), 0);
}

// A listener whose queue is full keeps a new connect waiting: a cancel set
// on another thread ends that wait within a slice, where the time limit
// would have taken five seconds; the deadline ends it the same way.
TEST(Cy_Socket, BoundsEndAConnectThatThePeerKeepsWaiting)
{
    Cy_Socket server;
    ASSERT_EQ(server.Listen(0, "127.0.0.1", 0, 0), 0);
    const int32_t port = LocalPort(server);
    // The first connect fills the queue of one; the kernel holds the
    // handshakes of later ones back.
    Cy_Socket first;
    ASSERT_EQ(first.Connect("127.0.0.1", port, 1, 2), 0);

    std::atomic<int32_t> cancel{0};
    Cy_Socket waiting;
    waiting.SetBounds(&cancel, 0);
    const auto start = std::chrono::steady_clock::now();
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel = 1;
    });
    EXPECT_EQ(waiting.Connect("127.0.0.1", port, 3, 5), -1);
    canceller.join();
    EXPECT_EQ(waiting.GetLastError(), 10004);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));

    Cy_Socket late;
    late.SetBounds(nullptr, plat::GetTickCount64() + 150);
    EXPECT_EQ(late.Connect("127.0.0.1", port, 3, 5), -1);
    EXPECT_EQ(late.GetLastError(), 10060);
}

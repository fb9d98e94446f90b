// Sockets: the Windows Sockets numbers callers compare with, names that must
// never reach a resolver, a connect that runs out of time, and datagrams too
// long for the receiver's buffer.
#include "platform/net/Socket.h"

#include "platform/clock/Clock.h"
#include "platform/error/LastError.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

using namespace plat;

namespace {

uint32_t Loopback()
{
    uint32_t addr = 0;
    ParseDottedIPv4("127.0.0.1", &addr);
    return addr;
}

// A socket bound to 127.0.0.1 on a port the system chose; its port out.
SOCKET BoundLoopback(int32_t type, uint16_t* port)
{
    SOCKET s = SocketOpen(kFamilyIPv4, type, 0);
    if (s == INVALID_SOCKET)
        return s;
    SockAddrIn at{};
    if (BindSocket(s, MakeSockAddr(Loopback(), 0)) != 0 || SocketName(s, &at) != 0) {
        CloseSocket(s);
        return INVALID_SOCKET;
    }
    *port = SockAddrPort(at);
    return s;
}

}  // namespace

TEST(Net, ErrnoMapsToWindowsSocketsNumbers)
{
    struct Row {
        int err;
        int32_t code;
    };
    const Row rows[] = {
        {EWOULDBLOCK, 10035}, {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049}, {ECONNABORTED, 10053},
        {ECONNRESET, 10054},  {EPIPE, 10054},        {EISCONN, 10056},       {ENOTCONN, 10057},
        {ETIMEDOUT, 10060},   {ECONNREFUSED, 10061}, {EHOSTUNREACH, 10065},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WsaErrorFromErrno(row.err), row.code) << strerror(row.err);
}

TEST(Net, ReservedInvalidNamesFailAtOnce)
{
    const char* names[] = {"nohost.invalid", "NoHost.INVALID.", "invalid", ""};
    for (const char* name : names) {
        uint32_t addr = 0;
        uint64_t start = GetTickCount64();
        EXPECT_EQ(ResolveHostIPv4(name, &addr), -1) << name;
        EXPECT_EQ(WSAGetLastError(), WSAHOST_NOT_FOUND) << name;
        EXPECT_LT(GetTickCount64() - start, 100u) << name;
    }
    uint32_t addr = 0;
    EXPECT_FALSE(ParseDottedIPv4("1.2.3", &addr));
    EXPECT_FALSE(ParseDottedIPv4("1.2.3.256", &addr));
    ASSERT_TRUE(ParseDottedIPv4("10.0.0.1", &addr));
    char text[kDottedIPv4Size];
    ASSERT_TRUE(FormatDottedIPv4(addr, text, sizeof text));
    EXPECT_STREQ(text, "10.0.0.1");
    EXPECT_FALSE(FormatDottedIPv4(addr, text, 8));
    EXPECT_STREQ(text, "");
}

// A listener with a backlog of 0 takes one connection into its queue and
// drops the handshakes after it, so the next connect never completes.
TEST(Net, ConnectRunsOutOfTimeAndLeavesTheSocketBlocking)
{
    uint16_t port = 0;
    SOCKET listener = BoundLoopback(kStreamSocket, &port);
    ASSERT_NE(listener, INVALID_SOCKET);
    ASSERT_EQ(ListenSocket(listener, 0), 0);
    SOCKET first = SocketOpen(kFamilyIPv4, kStreamSocket, 0);
    ASSERT_EQ(ConnectTimed(first, MakeSockAddr(Loopback(), port), 2000), 0);

    SOCKET second = SocketOpen(kFamilyIPv4, kStreamSocket, 0);
    SOCKET third = SocketOpen(kFamilyIPv4, kStreamSocket, 0);
    // Whichever of the two the queue still takes, the other must time out.
    int32_t a = ConnectTimed(second, MakeSockAddr(Loopback(), port), 300);
    uint64_t start = GetTickCount64();
    int32_t b = ConnectTimed(third, MakeSockAddr(Loopback(), port), 300);
    int32_t error = WSAGetLastError();
    ASSERT_TRUE(a == -1 || b == -1);
    if (b == -1) {
        EXPECT_EQ(error, WSAETIMEDOUT);
        EXPECT_GE(GetTickCount64() - start, 290u);
    }
    // Blocking again: a receive waits rather than failing with 10035.
    EXPECT_EQ(WaitReadable(first, 0), 0);
    char byte = 0;
    SOCKET accepted = AcceptSocket(listener, nullptr);
    ASSERT_NE(accepted, INVALID_SOCKET);
    ASSERT_EQ(SendBytes(accepted, "x", 1), 1);
    EXPECT_EQ(RecvBytes(first, &byte, 1), 1);
    for (SOCKET s : {listener, first, second, third, accepted})
        CloseSocket(s);
}

TEST(Net, DatagramLongerThanTheBufferFailsWithMessageSize)
{
    uint16_t port = 0;
    SOCKET receiver = BoundLoopback(kDatagramSocket, &port);
    ASSERT_NE(receiver, INVALID_SOCKET);
    SOCKET sender = SocketOpen(kFamilyIPv4, kDatagramSocket, 0);
    char data[200] = {};
    ASSERT_EQ(SendTo(sender, data, 200, MakeSockAddr(Loopback(), port)), 200);
    ASSERT_EQ(SendTo(sender, data, 100, MakeSockAddr(Loopback(), port)), 100);
    char buffer[128];
    EXPECT_EQ(RecvFrom(receiver, buffer, sizeof buffer, nullptr), -1);
    EXPECT_EQ(WSAGetLastError(), WSAEMSGSIZE);
    SockAddrIn from{};
    EXPECT_EQ(RecvFrom(receiver, buffer, sizeof buffer, &from), 100);
    EXPECT_EQ(WSAGetLastError(), 0);
    char text[kDottedIPv4Size];
    ASSERT_TRUE(FormatDottedIPv4(from.addr, text, sizeof text));
    EXPECT_STREQ(text, "127.0.0.1");
    CloseSocket(sender);
    CloseSocket(receiver);
}

TEST(Net, InvalidHandleIsNotASocket)
{
    EXPECT_EQ(SendBytes(INVALID_SOCKET, "x", 1), -1);
    EXPECT_EQ(WSAGetLastError(), WSAENOTSOCK);
    EXPECT_EQ(CloseSocket(INVALID_SOCKET), -1);
    EXPECT_EQ(WSAGetLastError(), WSAENOTSOCK);
}

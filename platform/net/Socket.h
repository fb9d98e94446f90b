// IPv4 sockets with Windows Sockets semantics over BSD sockets.
//
// Callers were written against Windows Sockets: they compare failures with
// its error numbers (10049, 10054, 10060 ...) read from the calling thread's
// last error, and they expect that writing to a connection the peer has
// dropped fails with an error instead of killing the process. So:
//
//   1. Every call here reports failure as -1 (INVALID_SOCKET for handles)
//      and sets the thread's last error (plat::GetLastError) to a Windows
//      Sockets number; success sets it to 0.
//   2. Sends never raise SIGPIPE (MSG_NOSIGNAL, or SO_NOSIGPIPE where the
//      system has it).
//   3. Handles are file descriptors; the invalid handle is -1.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

using SOCKET = int;
inline constexpr SOCKET INVALID_SOCKET = -1;

enum : int32_t {
    WSAEINTR = 10004,
    WSAEBADF = 10009,
    WSAEACCES = 10013,
    WSAEFAULT = 10014,
    WSAEINVAL = 10022,
    WSAEMFILE = 10024,
    WSAEWOULDBLOCK = 10035,
    WSAEINPROGRESS = 10036,
    WSAEALREADY = 10037,
    WSAENOTSOCK = 10038,
    WSAEDESTADDRREQ = 10039,
    WSAEMSGSIZE = 10040,
    WSAEPROTOTYPE = 10041,
    WSAENOPROTOOPT = 10042,
    WSAEPROTONOSUPPORT = 10043,
    WSAESOCKTNOSUPPORT = 10044,
    WSAEOPNOTSUPP = 10045,
    WSAEPFNOSUPPORT = 10046,
    WSAEAFNOSUPPORT = 10047,
    WSAEADDRINUSE = 10048,
    WSAEADDRNOTAVAIL = 10049,
    WSAENETDOWN = 10050,
    WSAENETUNREACH = 10051,
    WSAENETRESET = 10052,
    WSAECONNABORTED = 10053,
    WSAECONNRESET = 10054,
    WSAENOBUFS = 10055,
    WSAEISCONN = 10056,
    WSAENOTCONN = 10057,
    WSAESHUTDOWN = 10058,
    WSAETIMEDOUT = 10060,
    WSAECONNREFUSED = 10061,
    WSAELOOP = 10062,
    WSAENAMETOOLONG = 10063,
    WSAEHOSTDOWN = 10064,
    WSAEHOSTUNREACH = 10065,
    WSANOTINITIALISED = 10093,
    WSAHOST_NOT_FOUND = 11001,
    WSATRY_AGAIN = 11002,
    WSANO_RECOVERY = 11003,
    WSANO_DATA = 11004,
};

// The values callers pass to SocketOpen; they equal the Windows ones.
inline constexpr int32_t kFamilyIPv4 = 2;
inline constexpr int32_t kStreamSocket = 1;
inline constexpr int32_t kDatagramSocket = 2;

// An IPv4 socket address exactly as the 16-byte Windows record: family in
// host order, port and address in network order, eight zero bytes.
struct SockAddrIn {
    uint16_t family;
    uint16_t port;
    uint32_t addr;
    uint8_t zero[8];
};
static_assert(sizeof(SockAddrIn) == 16, "the IPv4 socket address record is 16 bytes");

// Builds an AF_INET record from an address in network order and a port in
// host order.
SockAddrIn MakeSockAddr(uint32_t addrNetOrder, uint16_t port);
// The record's port in host order.
uint16_t SockAddrPort(const SockAddrIn& at);

// The Windows Sockets number for an errno value; errno values without one
// map as plat::ErrorFromErrno does.
int32_t WsaErrorFromErrno(int err);

// The thread's last error as a Windows Sockets number (the same slot as
// plat::GetLastError).
int32_t WSAGetLastError();
void WSASetLastError(int32_t code);

// Nothing needs starting here; the counts only keep WSACleanup's answer
// (WSANOTINITIALISED once every start has been ended).
int32_t WSAStartup(uint16_t version);
int32_t WSACleanup();

// Strict dotted IPv4 text ("a.b.c.d") to an address in network order.
bool ParseDottedIPv4(const char* text, uint32_t* addrNetOrder);
// Dotted text of an address in network order, into text (at least
// kDottedIPv4Size bytes); false (text empty) when it does not fit.
inline constexpr size_t kDottedIPv4Size = 16;
bool FormatDottedIPv4(uint32_t addrNetOrder, char* text, size_t size);
// The first IPv4 address of a host name (bytes as the resolver takes them).
// Names under the reserved "invalid" top-level domain fail at once without
// a query. Failure: -1 with WSAHOST_NOT_FOUND or WSATRY_AGAIN.
int32_t ResolveHostIPv4(const char* name, uint32_t* addrNetOrder);

SOCKET SocketOpen(int32_t family, int32_t type, int32_t protocol);
int32_t CloseSocket(SOCKET s);
// how: 0 receive, 1 send, 2 both (SD_RECEIVE, SD_SEND, SD_BOTH).
int32_t ShutdownSocket(SOCKET s, int32_t how);

// Connects, giving up after timeoutMs (negative: no limit) with
// WSAETIMEDOUT; the socket is blocking again afterwards, whatever the
// outcome.
int32_t ConnectTimed(SOCKET s, const SockAddrIn& to, int32_t timeoutMs);
// A connect in two steps, for callers that wait in their own way:
// ConnectStart answers 0 when connected at once, 1 while the connect goes
// on (the socket is then non-blocking: wait for it to be writable and ask
// ConnectResult), -1 with the last error set when it failed. ConnectResult
// answers 0 or -1 with the connect's error; after either answer of 0 or
// -1 the socket is blocking again.
int32_t ConnectStart(SOCKET s, const SockAddrIn& to);
int32_t ConnectResult(SOCKET s);

int32_t BindSocket(SOCKET s, const SockAddrIn& at);
int32_t ListenSocket(SOCKET s, int32_t backlog);
// Blocks for the next connection; from (may be null) receives the peer.
SOCKET AcceptSocket(SOCKET s, SockAddrIn* from);
// The address the socket is bound to.
int32_t SocketName(SOCKET s, SockAddrIn* at);

// Bytes sent (at least 1 for a length above 0), or -1.
int32_t SendBytes(SOCKET s, const void* data, int32_t length);
// As SendBytes, but never waits: -1 with WSAEWOULDBLOCK when no byte fits
// the send buffer now.
int32_t SendBytesNow(SOCKET s, const void* data, int32_t length);
// Bytes received, 0 when the peer closed the connection, or -1.
int32_t RecvBytes(SOCKET s, void* data, int32_t length);
int32_t SendTo(SOCKET s, const void* data, int32_t length, const SockAddrIn& to);
// One datagram; a datagram longer than length fails with WSAEMSGSIZE, as
// Windows Sockets reports it (the rest of it is lost).
int32_t RecvFrom(SOCKET s, void* data, int32_t length, SockAddrIn* from);

// 1 readable (data, end of stream or a pending error), 0 when timeoutMs
// passed (negative: no limit), -1 on failure.
int32_t WaitReadable(SOCKET s, int32_t timeoutMs);
// 1 writable (room in the send buffer, or a pending error), 0 when
// timeoutMs passed (negative: no limit), -1 on failure.
int32_t WaitWritable(SOCKET s, int32_t timeoutMs);
// Bytes waiting to be read (FIONREAD); -1 on failure.
int32_t BytesWaiting(SOCKET s);
// The socket's pending error as a Windows Sockets number (0 when none);
// reading it clears it.
int32_t PendingError(SOCKET s);
// The user owning the other end of a TCP connection on this machine, and
// that socket's inode (0 until its listener has accepted it), from the
// kernel's socket diagnostics; false when it cannot be found (not IPv4,
// or the peer is not a local socket).
bool LocalPeerOwner(SOCKET s, uint32_t* uid, uint64_t* inode);

int32_t SetReuseAddress(SOCKET s, bool on);
int32_t SetKeepAlive(SOCKET s, bool on);
int32_t SetLinger(SOCKET s, bool on, int32_t seconds);
// The send-buffer size the system reports, or -1.
int32_t SendBufferSize(SOCKET s);

// One round of readiness over many sockets, with no limit on their number.
struct SocketPollEntry {
    SOCKET socket;
    // Out: readable (data, end of stream or error), or the handle is not an
    // open descriptor any more.
    bool readable;
    bool invalid;
};

// Tests every entry for readability, waiting up to timeoutMs (negative: no
// limit) for the first; a Waker's handle may be among them. The number of
// ready entries, 0 on timeout, -1 on failure.
int32_t PollReadable(SocketPollEntry* entries, size_t count, int32_t timeoutMs);

// Interrupts a thread blocked in PollReadable: its handle turns readable on
// Signal and stays so until Drain.
class Waker {
public:
    Waker();
    ~Waker();
    Waker(const Waker&) = delete;
    Waker& operator=(const Waker&) = delete;

    // INVALID_SOCKET when the system could not make one.
    SOCKET Handle() const { return fd_; }
    void Signal();
    void Drain();

private:
    int fd_;
};

}  // namespace plat

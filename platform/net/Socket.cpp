// IPv4 sockets over BSD sockets, poll and getaddrinfo, with errno mapped to
// the Windows Sockets numbers.
#include "platform/net/Socket.h"

#include "platform/clock/Clock.h"
#include "platform/error/LastError.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netdb.h>
#include <netinet/in.h>
#include <new>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

// Wraps the system's socket calls so that a caller gets a plain result and a Windows Sockets
// number as the last error. Results commonly leave through Succeed, which clears the last error,
// or Fail, which stores a code and returns -1; a few functions answer by return value alone. A
// connect runs in steps: ConnectStart makes the socket non-blocking, the caller waits until it is
// writable, and ConnectResult reads the outcome and makes it blocking again, or ConnectTimed does
// all three. Waker gives a poll loop a descriptor that another thread can make readable, and
// LocalPeerOwner asks the kernel who owns the far end of a local TCP connection.
static_assert(AF_INET == kFamilyIPv4 && SOCK_STREAM == kStreamSocket && SOCK_DGRAM == kDatagramSocket,
              "the socket constants callers pass must mean the same here");

#ifdef MSG_NOSIGNAL
// Without this flag, a send on a connection the peer has dropped raises SIGPIPE, which by default
// ends the process. With it, send fails with EPIPE and the table below turns that into
// WSAECONNRESET.
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;
#endif

// WSAStartup calls not yet matched by a WSACleanup. The socket functions here do not consult it;
// it only lets an unmatched cleanup be reported.
std::atomic<int32_t> startCount{0};

// The table is searched from the top and the first match wins. Several errno values may share one
// code, as EACCES and EPERM do, so the mapping cannot be reversed.
struct ErrnoRow {
    int err;
    int32_t code;
};

// EPIPE is what a send to a connection the peer has dropped gives here;
// Windows Sockets reports that as a reset.
constexpr ErrnoRow kErrnoTable[] = {
    {0, 0},
    {EINTR, WSAEINTR},
    {EBADF, WSAEBADF},
    {EACCES, WSAEACCES},
    {EPERM, WSAEACCES},
    {EFAULT, WSAEFAULT},
    {EINVAL, WSAEINVAL},
    {EMFILE, WSAEMFILE},
    {ENFILE, WSAEMFILE},
    {EAGAIN, WSAEWOULDBLOCK},
    {EINPROGRESS, WSAEINPROGRESS},
    {EALREADY, WSAEALREADY},
    {ENOTSOCK, WSAENOTSOCK},
    {EDESTADDRREQ, WSAEDESTADDRREQ},
    {EMSGSIZE, WSAEMSGSIZE},
    {EPROTOTYPE, WSAEPROTOTYPE},
    {ENOPROTOOPT, WSAENOPROTOOPT},
    {EPROTONOSUPPORT, WSAEPROTONOSUPPORT},
    {ESOCKTNOSUPPORT, WSAESOCKTNOSUPPORT},
    {EOPNOTSUPP, WSAEOPNOTSUPP},
    {EPFNOSUPPORT, WSAEPFNOSUPPORT},
    {EAFNOSUPPORT, WSAEAFNOSUPPORT},
    {EADDRINUSE, WSAEADDRINUSE},
    {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
    {ENETDOWN, WSAENETDOWN},
    {ENETUNREACH, WSAENETUNREACH},
    {ENETRESET, WSAENETRESET},
    {ECONNABORTED, WSAECONNABORTED},
    {ECONNRESET, WSAECONNRESET},
    {EPIPE, WSAECONNRESET},
    {ENOBUFS, WSAENOBUFS},
    {ENOMEM, WSAENOBUFS},
    {EISCONN, WSAEISCONN},
    {ENOTCONN, WSAENOTCONN},
    {ESHUTDOWN, WSAESHUTDOWN},
    {ETIMEDOUT, WSAETIMEDOUT},
    {ECONNREFUSED, WSAECONNREFUSED},
    {ELOOP, WSAELOOP},
    {ENAMETOOLONG, WSAENAMETOOLONG},
    {EHOSTDOWN, WSAEHOSTDOWN},
    {EHOSTUNREACH, WSAEHOSTUNREACH},
};

// The -1 serves both as the failure result of the int32_t functions and as the invalid handle of
// those returning a SOCKET, which IsSocketHandle then refuses.
int32_t Fail(int32_t code)
{
    SetLastError(static_cast<uint32_t>(code));
    return -1;
}

// Call this directly after the failing system call, since any call in between may overwrite errno.
int32_t FailErrno()
{
    return Fail(WsaErrorFromErrno(errno));
}

// Clearing the last error means that WSAGetLastError after a success gives 0, not the code of some
// older failure.
template <typename T>
T Succeed(T value)
{
    SetLastError(0);
    return value;
}

// Port and address are in network byte order on both sides, so they are copied without swapping; a
// swap here would undo the htons in MakeSockAddr.
sockaddr_in ToSystem(const SockAddrIn& from)
{
    sockaddr_in to{};
    to.sin_family = from.family;
    to.sin_port = from.port;
    to.sin_addr.s_addr = from.addr;
    return to;
}

SockAddrIn FromSystem(const sockaddr_in& from)
{
    SockAddrIn to{};
    to.family = from.sin_family;
    to.port = from.sin_port;
    to.addr = from.sin_addr.s_addr;
    return to;
}

// Changes only O_NONBLOCK and keeps the other status flags, skipping the second fcntl when the
// mode is already right. On false, errno still holds the reason, which ConnectStart reports.
bool SetBlocking(SOCKET s, bool blocking)
{
    int flags = fcntl(s, F_GETFL, 0);
    if (flags < 0)
        return false;
    int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    return wanted == flags || fcntl(s, F_SETFL, wanted) == 0;
}

// True for a name under the reserved top-level domain "invalid" (with or
// without the closing dot), which no resolver may answer.
bool IsReservedInvalidName(const char* name)
{
    size_t length = strlen(name);
    if (length > 0 && name[length - 1] == '.')
        --length;
    constexpr char kSuffix[] = "invalid";
    constexpr size_t kSuffixLength = sizeof kSuffix - 1;
    if (length < kSuffixLength || strncasecmp(name + length - kSuffixLength, kSuffix, kSuffixLength) != 0)
        return false;
    // The suffix must be the whole name or follow a dot. For "foo.invalid." the closing dot is
    // dropped, leaving 11 characters, and the one at 11 - 7 - 1 = 3 is '.', so it matches; in
    // "notinvalid" the character at 2 is 't', so it does not.
    return length == kSuffixLength || name[length - kSuffixLength - 1] == '.';
}

// poll with the time still left after an interruption.
int PollRetrying(pollfd* fds, nfds_t count, int32_t timeoutMs)
{
    // A fixed deadline keeps repeated signals from stretching the wait: with 500 ms asked and an
    // interruption after 200, the next poll gets 300. A negative timeout waits without limit and
    // leaves the deadline unused.
    uint64_t deadline = timeoutMs < 0 ? 0 : GetTickCount64() + static_cast<uint64_t>(timeoutMs);
    for (;;) {
        int wait = -1;
        if (timeoutMs >= 0) {
            uint64_t now = GetTickCount64();
            // Once the time is up, poll still runs with 0, so a zero timeout tests readiness
            // without waiting. The difference never exceeds timeoutMs, so it fits an int.
            wait = now >= deadline ? 0 : static_cast<int>(deadline - now);
        }
        int ready = poll(fds, count, wait);
        if (ready >= 0 || errno != EINTR)
            return ready;
    }
}

// Tells only that the number could be a descriptor. A closed or non-socket descriptor passes and
// is left for the system call to refuse.
bool IsSocketHandle(SOCKET s)
{
    return s >= 0;
}

}  // namespace

// The two arguments differ in byte order: the address is already in network order, as
// ParseDottedIPv4 gives it, while the port is in host order and is swapped here. SockAddrPort is
// the way back for the port.
SockAddrIn MakeSockAddr(uint32_t addrNetOrder, uint16_t port)
{
    SockAddrIn at{};
    at.family = AF_INET;
    at.port = htons(port);
    at.addr = addrNetOrder;
    return at;
}

uint16_t SockAddrPort(const SockAddrIn& at)
{
    return ntohs(at.port);
}

int32_t WsaErrorFromErrno(int err)
{
    // Tested apart from the table because a system may give EWOULDBLOCK a number other than
    // EAGAIN. On Linux the two are equal.
    if (err == EWOULDBLOCK)
        return WSAEWOULDBLOCK;
    for (const ErrnoRow& row : kErrnoTable) {
        if (row.err == err)
            return row.code;
    }
    // Errors outside the table fall back to the general mapping, so the result may be a code that
    // is not a Windows Sockets number.
    return static_cast<int32_t>(ErrorFromErrno(err));
}

int32_t WSAGetLastError()
{
    return static_cast<int32_t>(GetLastError());
}

void WSASetLastError(int32_t code)
{
    SetLastError(static_cast<uint32_t>(code));
}

int32_t WSAStartup(uint16_t)
{
    startCount.fetch_add(1);
    return 0;
}

int32_t WSACleanup()
{
    // The compare-and-exchange loop lowers the count only while it is above zero, even with
    // several threads cleaning up at once. A failed exchange reloads count, so the test is
    // repeated on the fresh value; a plain decrement could go below zero.
    int32_t count = startCount.load();
    while (count > 0) {
        if (startCount.compare_exchange_weak(count, count - 1))
            return Succeed(0);
    }
    return Fail(WSANOTINITIALISED);
}

// inet_pton takes only the full four-part decimal form, so "127.1" is refused. On false the output
// is untouched and the last error is not set.
bool ParseDottedIPv4(const char* text, uint32_t* addrNetOrder)
{
    in_addr parsed{};
    if (!text || inet_pton(AF_INET, text, &parsed) != 1)
        return false;
    *addrNetOrder = parsed.s_addr;
    return true;
}

bool FormatDottedIPv4(uint32_t addrNetOrder, char* text, size_t size)
{
    if (!text || size == 0)
        return false;
    in_addr addr{};
    addr.s_addr = addrNetOrder;
    if (!inet_ntop(AF_INET, &addr, text, static_cast<socklen_t>(size))) {
        text[0] = 0;
        return false;
    }
    return true;
}

// Blocks the calling thread until the resolver answers. Names under "invalid" fail at once without
// a query.
int32_t ResolveHostIPv4(const char* name, uint32_t* addrNetOrder)
{
    if (!name || !*name || IsReservedInvalidName(name))
        return Fail(WSAHOST_NOT_FOUND);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(name, nullptr, &hints, &found);
    // Only a temporary resolver failure gives WSATRY_AGAIN, so a caller can tell when a retry is
    // worthwhile; other failures count as an unknown host.
    if (rc != 0 || !found)
        return Fail(rc == EAI_AGAIN ? WSATRY_AGAIN : WSAHOST_NOT_FOUND);
    // Assumes no usable row until the loop finds one. The first IPv4 row wins, and Succeed then
    // clears the code stored here.
    int32_t result = Fail(WSANO_DATA);
    for (addrinfo* row = found; row; row = row->ai_next) {
        if (row->ai_family == AF_INET && row->ai_addrlen >= sizeof(sockaddr_in)) {
            sockaddr_in at{};
            memcpy(&at, row->ai_addr, sizeof at);
            *addrNetOrder = at.sin_addr.s_addr;
            result = Succeed(0);
            break;
        }
    }
    freeaddrinfo(found);
    return result;
}

SOCKET SocketOpen(int32_t family, int32_t type, int32_t protocol)
{
    // Setting close-on-exec as part of the creation leaves no moment in which another thread's
    // fork and exec could pass the socket to a child process.
    SOCKET s = socket(family, type | SOCK_CLOEXEC, protocol);
    if (s < 0)
        return FailErrno();
#ifdef SO_NOSIGPIPE
    int on = 1;
    setsockopt(s, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    return Succeed(s);
}

int32_t CloseSocket(SOCKET s)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    // The descriptor is gone even when close reports an interruption; it
    // must not be closed twice.
    if (close(s) != 0 && errno != EINTR)
        return FailErrno();
    return Succeed(0);
}

int32_t ShutdownSocket(SOCKET s, int32_t how)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    // 0 stops receiving and 1 stops sending; any other value, 2 included, stops both.
    int sysHow = how == 0 ? SHUT_RD : how == 1 ? SHUT_WR : SHUT_RDWR;
    if (shutdown(s, sysHow) != 0)
        return FailErrno();
    return Succeed(0);
}

// Returns 0 when connected at once, 1 when the attempt is under way, and -1 on failure. After a 1
// the socket stays non-blocking, and ConnectResult must be called to finish and restore it.
int32_t ConnectStart(SOCKET s, const SockAddrIn& to)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    if (!SetBlocking(s, false))
        return FailErrno();
    sockaddr_in at = ToSystem(to);
    if (connect(s, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0) {
        SetBlocking(s, true);
        return Succeed(0);
    }
    // An interrupted connect goes on in the background just as one in progress does, so both are
    // waited for. Calling connect again would give EALREADY instead of the outcome.
    if (errno == EINPROGRESS || errno == EINTR)
        return Succeed(1);
    // The code is taken before SetBlocking, whose fcntl calls may change errno.
    const int32_t code = WsaErrorFromErrno(errno);
    SetBlocking(s, true);
    return Fail(code);
}

// Call this only once the socket polls writable. While the attempt is still pending SO_ERROR is 0,
// which would read as a successful connection.
int32_t ConnectResult(SOCKET s)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    int err = 0;
    socklen_t length = sizeof err;
    if (getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &length) != 0)
        err = errno;
    SetBlocking(s, true);
    return err == 0 ? Succeed(0) : Fail(WsaErrorFromErrno(err));
}

int32_t ConnectTimed(SOCKET s, const SockAddrIn& to, int32_t timeoutMs)
{
    const int32_t started = ConnectStart(s, to);
    // Both 0 (already connected) and -1 (failed, last error set) are final, and ConnectStart has
    // put the socket back to blocking where it could.
    if (started != 1)
        return started;
    pollfd fd{s, POLLOUT, 0};
    const int ready = PollRetrying(&fd, 1, timeoutMs);
    // Ready does not mean connected: a refused connection also wakes the poll, and ConnectResult
    // tells the two apart.
    if (ready > 0)
        return ConnectResult(s);
    const int32_t code = ready == 0 ? WSAETIMEDOUT : WsaErrorFromErrno(errno);
    // Running out of time does not cancel the attempt in the kernel. The caller should close the
    // socket rather than use it for another connect.
    SetBlocking(s, true);
    return Fail(code);
}

int32_t BindSocket(SOCKET s, const SockAddrIn& at)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    sockaddr_in sysAt = ToSystem(at);
    if (bind(s, reinterpret_cast<const sockaddr*>(&sysAt), sizeof sysAt) != 0)
        return FailErrno();
    return Succeed(0);
}

int32_t ListenSocket(SOCKET s, int32_t backlog)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    if (listen(s, backlog) != 0)
        return FailErrno();
    return Succeed(0);
}

SOCKET AcceptSocket(SOCKET s, SockAddrIn* from)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    for (;;) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        // Close-on-exec is not inherited from the listening socket, so it is asked for again on
        // each accepted one.
        SOCKET accepted = accept4(s, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (accepted >= 0) {
#ifdef SO_NOSIGPIPE
            int on = 1;
            setsockopt(accepted, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
            if (from)
                *from = FromSystem(peer);
            return Succeed(accepted);
        }
        if (errno != EINTR)
            return FailErrno();
    }
}

// After binding to port 0, this is how to learn the port the system chose.
int32_t SocketName(SOCKET s, SockAddrIn* at)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(s, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return FailErrno();
    if (at)
        *at = FromSystem(local);
    return Succeed(0);
}

namespace {

// May send fewer bytes than asked, and the caller must send the rest. An interruption is retried
// only when nothing was sent, since a partial send returns its count; no byte is sent twice.
int32_t SendWithFlags(SOCKET s, const void* data, int32_t length, int flags)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    if (length < 0 || (!data && length > 0))
        return Fail(WSAEFAULT);
    for (;;) {
        ssize_t sent = send(s, data, static_cast<size_t>(length), flags);
        if (sent >= 0)
            return Succeed(static_cast<int32_t>(sent));
        if (errno != EINTR)
            return FailErrno();
    }
}

}  // namespace

int32_t SendBytes(SOCKET s, const void* data, int32_t length)
{
    return SendWithFlags(s, data, length, kSendFlags);
}

// Never waits, even on a blocking socket: when the send buffer is full it fails with
// WSAEWOULDBLOCK.
int32_t SendBytesNow(SOCKET s, const void* data, int32_t length)
{
    return SendWithFlags(s, data, length, kSendFlags | MSG_DONTWAIT);
}

// On a stream socket, 0 for a nonzero length means that the peer has finished sending, not that
// nothing has arrived yet.
int32_t RecvBytes(SOCKET s, void* data, int32_t length)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    if (length < 0 || (!data && length > 0))
        return Fail(WSAEFAULT);
    for (;;) {
        ssize_t got = recv(s, data, static_cast<size_t>(length), 0);
        if (got >= 0)
            return Succeed(static_cast<int32_t>(got));
        if (errno != EINTR)
            return FailErrno();
    }
}

int32_t SendTo(SOCKET s, const void* data, int32_t length, const SockAddrIn& to)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    if (length < 0 || (!data && length > 0))
        return Fail(WSAEFAULT);
    sockaddr_in at = ToSystem(to);
    for (;;) {
        ssize_t sent = sendto(s, data, static_cast<size_t>(length), kSendFlags, reinterpret_cast<const sockaddr*>(&at),
                              sizeof at);
        if (sent >= 0)
            return Succeed(static_cast<int32_t>(sent));
        if (errno != EINTR)
            return FailErrno();
    }
}

// For datagram sockets only: on TCP, Linux takes MSG_TRUNC to mean that received bytes are
// discarded, not copied.
int32_t RecvFrom(SOCKET s, void* data, int32_t length, SockAddrIn* from)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    if (length < 0 || (!data && length > 0))
        return Fail(WSAEFAULT);
    for (;;) {
        sockaddr_in peer{};
        socklen_t peerLength = sizeof peer;
        // MSG_TRUNC makes the system report the datagram's real length, so
        // an oversized one is told apart from one that just fits.
        ssize_t got = recvfrom(s, data, static_cast<size_t>(length), MSG_TRUNC, reinterpret_cast<sockaddr*>(&peer),
                               &peerLength);
        if (got >= 0) {
            if (from)
                *from = FromSystem(peer);
            // With a 100-byte buffer and a 150-byte datagram, got is 150: the buffer holds the
            // first 100 bytes, the rest is lost, and the call fails. The sender's address has been
            // filled in by then.
            if (got > length)
                return Fail(WSAEMSGSIZE);
            return Succeed(static_cast<int32_t>(got));
        }
        if (errno != EINTR)
            return FailErrno();
    }
}

namespace {

// 1 when the socket is ready for events within the time, 0 when not.
int32_t WaitFor(SOCKET s, short events, int32_t timeoutMs)
{
    // poll skips negative descriptors, so without this test a bad handle would wait out the whole
    // time and look merely not ready.
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    pollfd fd{s, events, 0};
    int ready = PollRetrying(&fd, 1, timeoutMs);
    if (ready < 0)
        return FailErrno();
    if (ready > 0 && (fd.revents & POLLNVAL))
        return Fail(WSAENOTSOCK);
    // An error or hang-up also counts as ready, whichever event was asked for. The following send
    // or receive then reports it without blocking.
    return Succeed(ready > 0 ? 1 : 0);
}

}  // namespace

int32_t WaitReadable(SOCKET s, int32_t timeoutMs)
{
    return WaitFor(s, POLLIN, timeoutMs);
}

int32_t WaitWritable(SOCKET s, int32_t timeoutMs)
{
    return WaitFor(s, POLLOUT, timeoutMs);
}

int32_t BytesWaiting(SOCKET s)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    int count = 0;
    if (ioctl(s, FIONREAD, &count) != 0)
        return FailErrno();
    return Succeed(static_cast<int32_t>(count));
}

// Returns the code itself and leaves the last error alone, unlike its neighbours; 0 means no
// error. Reading SO_ERROR also clears it, so a second call does not see the same error again.
int32_t PendingError(SOCKET s)
{
    if (!IsSocketHandle(s))
        return WSAENOTSOCK;
    int err = 0;
    socklen_t length = sizeof err;
    if (getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &length) != 0)
        return WsaErrorFromErrno(errno);
    return WsaErrorFromErrno(err);
}

namespace {

int32_t SetIntOption(SOCKET s, int level, int name, int value)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    if (setsockopt(s, level, name, &value, sizeof value) != 0)
        return FailErrno();
    return Succeed(0);
}

}  // namespace

int32_t SetReuseAddress(SOCKET s, bool on)
{
    return SetIntOption(s, SOL_SOCKET, SO_REUSEADDR, on ? 1 : 0);
}

int32_t SetKeepAlive(SOCKET s, bool on)
{
    return SetIntOption(s, SOL_SOCKET, SO_KEEPALIVE, on ? 1 : 0);
}

int32_t SetLinger(SOCKET s, bool on, int32_t seconds)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    // Windows keeps the seconds in 16 bits.
    linger value{};
    value.l_onoff = on ? 1 : 0;
    // Clamps to 0 to 65535, so 70000 becomes 65535 and -5 becomes 0. With lingering on and 0
    // seconds, closing a TCP connection drops unsent data and resets it.
    value.l_linger = seconds < 0 ? 0 : seconds > 0xFFFF ? 0xFFFF : seconds;
    if (setsockopt(s, SOL_SOCKET, SO_LINGER, &value, sizeof value) != 0)
        return FailErrno();
    return Succeed(0);
}

int32_t SendBufferSize(SOCKET s)
{
    if (!IsSocketHandle(s))
        return Fail(WSAENOTSOCK);
    int size = 0;
    socklen_t length = sizeof size;
    if (getsockopt(s, SOL_SOCKET, SO_SNDBUF, &size, &length) != 0)
        return FailErrno();
    return Succeed(static_cast<int32_t>(size));
}

// The result counts entries with any event, invalid ones included, so it can exceed the number
// marked readable. A negative socket is skipped by poll and ends up neither readable nor invalid.
// On failure the entries keep their old flags.
int32_t PollReadable(SocketPollEntry* entries, size_t count, int32_t timeoutMs)
{
    if (!entries && count > 0)
        return Fail(WSAEFAULT);
    try {
        std::vector<pollfd> fds(count);
        for (size_t i = 0; i < count; ++i)
            fds[i] = pollfd{entries[i].socket, POLLIN, 0};
        int ready = PollRetrying(fds.data(), static_cast<nfds_t>(count), timeoutMs);
        if (ready < 0)
            return FailErrno();
        for (size_t i = 0; i < count; ++i) {
            entries[i].invalid = (fds[i].revents & POLLNVAL) != 0;
            // Hang-ups and errors count as readable too, so that the caller receives from the
            // socket and learns of the end or the error.
            entries[i].readable = !entries[i].invalid && fds[i].revents != 0;
        }
        return Succeed(static_cast<int32_t>(ready));
    } catch (const std::bad_alloc&) {
        return Fail(WSAENOBUFS);
    } catch (const std::length_error&) {
        // The vector throws length_error, not bad_alloc, for a count beyond its largest size; both
        // become the same code.
        return Fail(WSAENOBUFS);
    }
}

// If the eventfd cannot be made, fd_ is negative and Signal and Drain do nothing; the constructor
// does not throw.
Waker::Waker() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Waker::~Waker()
{
    if (fd_ >= 0)
        close(fd_);
}

void Waker::Signal()
{
    if (fd_ < 0)
        return;
    // An eventfd takes and gives 8-byte values, hence uint64_t here and in Drain.
    uint64_t one = 1;
    // A full counter already wakes the poller; nothing is lost by a failure.
    [[maybe_unused]] ssize_t written = write(fd_, &one, sizeof one);
}

// One read resets the counter to 0, so three Signals need one Drain; with nothing pending, the
// non-blocking read returns at once. Drain before looking for the work signalled, or a Signal
// arriving in between is wiped out with its work unseen.
void Waker::Drain()
{
    if (fd_ < 0)
        return;
    uint64_t value = 0;
    [[maybe_unused]] ssize_t got = read(fd_, &value, sizeof value);
}

// Works only for a connected IPv4 TCP socket whose peer is on this machine, as the kernel can
// describe only its own sockets. The outputs are optional and are written only when the result is
// true.
bool LocalPeerOwner(SOCKET s, uint32_t* uid, uint64_t* inode)
{
    sockaddr_in local{}, peer{};
    socklen_t length = sizeof local;
    if (::getsockname(s, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET)
        return false;
    length = sizeof peer;
    if (::getpeername(s, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return false;
    const int diag = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (diag < 0)
        return false;
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } ask{};
    ask.header.nlmsg_len = sizeof ask;
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST;
    ask.request.sdiag_family = AF_INET;
    ask.request.sdiag_protocol = IPPROTO_TCP;
    // All bits set accepts a peer socket in any TCP state, not just an established one.
    ask.request.idiag_states = ~0u;
    // The peer's own socket: its source is our peer address, its
    // destination our local one.
    ask.request.id.idiag_sport = peer.sin_port;
    // For a server on port 80 with a client on 50000, the request asks for source 50000 and
    // destination 80. Swapped, it would find our own socket and give our own user. Both sides use
    // network byte order, so nothing is converted.
    ask.request.id.idiag_dport = local.sin_port;
    ask.request.id.idiag_src[0] = peer.sin_addr.s_addr;
    ask.request.id.idiag_dst[0] = local.sin_addr.s_addr;
    // The no-cookie value makes the kernel find the socket by its addresses and ports alone.
    ask.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    ask.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    bool found = false;
    if (::sendto(diag, &ask, sizeof ask, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) == sizeof ask) {
        alignas(nlmsghdr) char answer[8192];
        pollfd p{diag, POLLIN, 0};
        // Waits at most one second for the answer. A timeout or failed receive sets left to -1, so
        // the loop is skipped and the result stays false.
        ssize_t left = ::poll(&p, 1, 1000) > 0 ? ::recv(diag, answer, sizeof answer, 0) : -1;
        for (auto* h = reinterpret_cast<nlmsghdr*>(answer); left > 0 && NLMSG_OK(h, static_cast<unsigned>(left));
             h = NLMSG_NEXT(h, left)) {
            // An error answer, such as for a socket the kernel does not find, has another message
            // type and ends the search with false.
            if (h->nlmsg_type != SOCK_DIAG_BY_FAMILY)
                break;
            const auto* msg = static_cast<const inet_diag_msg*>(NLMSG_DATA(h));
            // Checks that the answer is about the peer's end before its owner is taken.
            if (msg->id.idiag_sport == peer.sin_port && msg->id.idiag_dport == local.sin_port) {
                if (uid)
                    *uid = msg->idiag_uid;
                if (inode)
                    *inode = msg->idiag_inode;
                found = true;
                break;
            }
        }
    }
    ::close(diag);
    return found;
}

}  // namespace plat

// The blocking TCP socket: connect with a time limit and retries, listen and
// accept, whole-buffer sends and the three bounded receives.
#include "lumbase/net/Cy_Socket.h"

#include "lumbase/text/Cy_Buffer.h"
#include "net/Cy_SocketWatch_p.h"

#include "platform/clock/Clock.h"
#include "platform/net/Socket.h"

#include <algorithm>
#include <climits>
#include <new>

namespace {

constexpr int32_t kSendChunk = 65536;

bool IsPort(int32_t port)
{
    return port >= 0 && port <= 0xFFFF;
}

}  // namespace

int32_t Cy_SocketLimitMs(int32_t timeLimit)
{
    if (timeLimit <= 0)
        return -1;
    int64_t ms = static_cast<int64_t>(timeLimit) * 1000;
    return ms > INT32_MAX ? INT32_MAX : static_cast<int32_t>(ms);
}

int32_t Cy_SocketResolve(const char* host, uint32_t* addrNetOrder)
{
    if (!host)
        host = "";
    if (plat::ParseDottedIPv4(host, addrNetOrder))
        return 0;
    // The resolver takes names in the locale's code page.
    Cy_AString local(0u, host, -1);
    return plat::ResolveHostIPv4(local.GetString(), addrNetOrder);
}

Cy_Socket::Cy_Socket() : m_socket(plat::INVALID_SOCKET), m_role(0)
{
    InitSocketEnv();
}

Cy_Socket::~Cy_Socket()
{
    if (m_socket != plat::INVALID_SOCKET)
        Cy_Socket::Close();
    CloseDeferred();
    CleanUpSocketEnv();
}

Cy_Socket::HandleUse::HandleUse(Cy_Socket& socket)
    : m_owner(socket), handle(Enter(socket))
{
}

int32_t Cy_Socket::HandleUse::Enter(Cy_Socket& socket)
{
    socket.m_callsInProgress.fetch_add(1);
    return socket.m_socket.load();
}

Cy_Socket::HandleUse::~HandleUse()
{
    if (m_owner.m_callsInProgress.fetch_sub(1) == 1 && m_owner.m_anyDeferred.load())
        m_owner.CloseDeferred();
}

int32_t Cy_Socket::Release(int32_t handle, int32_t quietHow)
{
    // Seen after the handle left m_socket: a call that loaded it is counted.
    if (m_callsInProgress.load() == 0) {
        if (quietHow >= 0)
            plat::ShutdownSocket(handle, quietHow);
        return plat::CloseSocket(handle);
    }
    // The call's wait must end by itself now that no close will wake it.
    plat::ShutdownSocket(handle, 2);
    {
        Cy_CriticalSectionLock hold(&m_deferredLock);
        try {
            m_deferred.push_back(handle);
        } catch (const std::bad_alloc&) {
            // Out of memory the handle goes at once, as it went before
            // calls were counted.
            hold.Unlock();
            return plat::CloseSocket(handle);
        }
        m_anyDeferred.store(true);
    }
    // Every call may have left before the handle was deferred.
    CloseDeferred();
    return 0;
}

void Cy_Socket::CloseDeferred()
{
    std::vector<int32_t> handles;
    {
        Cy_CriticalSectionLock hold(&m_deferredLock);
        // A call counted now began after these handles left m_socket, so
        // none of them is its; one counted still may have loaded one.
        if (m_callsInProgress.load() != 0 || m_deferred.empty())
            return;
        handles.swap(m_deferred);
        m_anyDeferred.store(false);
    }
    for (const int32_t handle : handles)
        plat::CloseSocket(handle);
}

void Cy_Socket::Discard()
{
    const int32_t handle = m_socket.exchange(plat::INVALID_SOCKET);
    if (handle != plat::INVALID_SOCKET)
        Release(handle, -1);
}

uint64_t Cy_Socket::ThreadKey()
{
    static std::atomic<uint64_t> next{0};
    thread_local const uint64_t key = ++next;
    return key;
}

void Cy_Socket::SetError(int32_t error)
{
    SetErrorFor(ThreadKey(), error);
}

void Cy_Socket::SetErrorFor(uint64_t thread, int32_t error)
{
    Cy_CriticalSectionLock hold(&m_errorLock);
    ThreadError* slot = nullptr;
    for (ThreadError& entry : m_errors) {
        if (entry.thread == thread) {
            slot = &entry;
            break;
        }
        if (!slot || entry.stamp < slot->stamp)
            slot = &entry;
    }
    slot->thread = thread;
    slot->error = error;
    slot->stamp = ++m_errorStamp;
}

int32_t Cy_Socket::GetLastError() const
{
    const uint64_t thread = ThreadKey();
    Cy_CriticalSectionLock hold(&m_errorLock);
    for (const ThreadError& entry : m_errors)
        if (entry.thread == thread)
            return entry.error;
    return 0;
}

int32_t Cy_Socket::InitSocketEnv()
{
    return plat::WSAStartup(0x0202) == 0 ? 1 : 0;
}

void Cy_Socket::CleanUpSocketEnv()
{
    plat::WSACleanup();
}

int32_t Cy_Socket::KeepError()
{
    SetError(plat::WSAGetLastError());
    return -1;
}

int32_t Cy_Socket::Open(int32_t type, int32_t family, int32_t protocol)
{
    if (m_socket != plat::INVALID_SOCKET) {
        SetError(plat::WSAEISCONN);
        return -1;
    }
    plat::SOCKET s = plat::SocketOpen(family, type, protocol);
    if (s == plat::INVALID_SOCKET && plat::WSAGetLastError() == plat::WSANOTINITIALISED) {
        InitSocketEnv();
        s = plat::SocketOpen(family, type, protocol);
    }
    if (s == plat::INVALID_SOCKET)
        return KeepError();
    m_socket = s;
    SetError(0);
    return 0;
}

void Cy_Socket::SetBounds(const std::atomic<int32_t>* cancel, uint64_t deadlineMs)
{
    m_cancel = cancel;
    m_deadlineMs = deadlineMs;
}

uint64_t Cy_Socket::DeadlineFor(bool forWrite) const
{
    const uint64_t recv = forWrite ? 0 : GetRecvDeadline();
    if (recv == 0 || (m_deadlineMs != 0 && m_deadlineMs < recv))
        return m_deadlineMs;
    return recv;
}

int32_t Cy_Socket::CheckBounds(uint64_t deadlineMs)
{
    if (m_cancel && m_cancel->load() != 0) {
        SetError(plat::WSAEINTR);
        return -1;
    }
    if (deadlineMs != 0 && plat::GetTickCount64() >= deadlineMs) {
        SetError(plat::WSAETIMEDOUT);
        return -1;
    }
    return 0;
}

int32_t Cy_Socket::WaitBounded(int32_t handle, bool forWrite, int32_t limitMs)
{
    const uint64_t start = plat::GetTickCount64();
    const uint64_t deadlineMs = DeadlineFor(forWrite);
    for (;;) {
        if (CheckBounds(deadlineMs) != 0)
            return -1;
        // One wait is cut into slices short enough that a cancel is seen
        // soon and the deadline is not overrun; only the whole wait counts
        // against limitMs.
        const uint64_t now = plat::GetTickCount64();
        int64_t slice = -1;
        if (limitMs >= 0) {
            slice = int64_t(limitMs) - int64_t(now - start);
            if (slice <= 0)
                return 0;
        }
        if (deadlineMs != 0) {
            const int64_t left = std::max<int64_t>(1, int64_t(deadlineMs) - int64_t(now));
            slice = slice < 0 ? left : std::min(slice, left);
        }
        if (m_cancel)
            slice = slice < 0 ? kCancelPollMs : std::min<int64_t>(slice, kCancelPollMs);
        const int32_t waitMs = slice < 0 ? -1 : int32_t(slice);
        const int32_t ready = forWrite ? plat::WaitWritable(handle, waitMs) : plat::WaitReadable(handle, waitMs);
        if (ready < 0)
            return KeepError();
        if (ready > 0)
            return 1;
    }
}

int32_t Cy_Socket::ConnectOnce(int32_t handle, const plat::SockAddrIn& to, int32_t timeLimit)
{
    if (CheckBounds(m_deadlineMs) != 0)
        return -1;
    int32_t limitMs = Cy_SocketLimitMs(timeLimit);
    if (m_deadlineMs != 0) {
        const int64_t left = std::max<int64_t>(1, int64_t(m_deadlineMs) - int64_t(plat::GetTickCount64()));
        if (limitMs < 0 || left < limitMs)
            limitMs = int32_t(left);
    }
    if (!m_cancel && m_deadlineMs == 0)
        return plat::ConnectTimed(handle, to, limitMs) != 0 ? KeepError() : 0;
    // Bounded: the connect's wait is sliced like every other one, so a
    // cancel ends it within a slice.
    const int32_t started = plat::ConnectStart(handle, to);
    if (started < 0)
        return KeepError();
    if (started == 0)
        return 0;
    const int32_t ready = WaitBounded(handle, true, limitMs);
    if (ready < 0)
        return -1;
    if (ready == 0) {
        SetError(plat::WSAETIMEDOUT);
        return -1;
    }
    return plat::ConnectResult(handle) != 0 ? KeepError() : 0;
}

int32_t Cy_Socket::Connect(const char* host, int32_t port, int32_t attempts, int32_t timeLimit)
{
    if (Open(plat::kStreamSocket, plat::kFamilyIPv4, 0) != 0)
        return -1;
    if (attempts <= 0)
        attempts = 1;
    uint32_t addr = 0;
    bool resolved = Cy_SocketResolve(host, &addr) == 0;
    if (!resolved || !IsPort(port)) {
        Discard();
        SetError(plat::WSAEADDRNOTAVAIL);
        return -1;
    }
    plat::SockAddrIn to = plat::MakeSockAddr(addr, static_cast<uint16_t>(port));
    for (int32_t attempt = 0; attempt < attempts; ++attempt) {
        // A socket whose connect failed may not connect again: each later
        // attempt starts from a fresh one.
        if (attempt > 0) {
            Discard();
            if (Open(plat::kStreamSocket, plat::kFamilyIPv4, 0) != 0)
                return -1;
        }
        bool connected;
        {
            HandleUse use(*this);
            connected = ConnectOnce(use.handle, to, timeLimit) == 0;
        }
        if (connected) {
            m_role = 1;
            SetError(0);
            return 0;
        }
        // Cancelled or past the deadline: no further attempt.
        if (CheckBounds(m_deadlineMs) != 0) {
            const int32_t why = GetLastError();
            Discard();
            SetError(why);
            return -1;
        }
    }
    // Left open, the socket would make the next Connect fail as "already
    // open".
    Discard();
    SetError(plat::WSAETIMEDOUT);
    return -1;
}

int32_t Cy_Socket::Listen(int32_t port, const char* address, int32_t lingerSeconds, int32_t backlog)
{
    if (Open(plat::kStreamSocket, plat::kFamilyIPv4, 0) != 0)
        return -1;
    uint32_t addr = 0;  // any local address
    bool ok = true;
    if (address && *address && !plat::ParseDottedIPv4(address, &addr)) {
        plat::WSASetLastError(plat::WSAEADDRNOTAVAIL);
        ok = false;
    }
    if (ok && !IsPort(port)) {
        plat::WSASetLastError(plat::WSAEADDRNOTAVAIL);
        ok = false;
    }
    {
        HandleUse use(*this);
        const int32_t s = use.handle;
        ok = ok && plat::SetReuseAddress(s, true) == 0 && plat::SetKeepAlive(s, true) == 0 &&
             plat::SetLinger(s, true, lingerSeconds) == 0 &&
             plat::BindSocket(s, plat::MakeSockAddr(addr, static_cast<uint16_t>(port))) == 0 &&
             plat::ListenSocket(s, backlog) == 0;
        if (!ok)
            KeepError();
    }
    if (!ok) {
        Discard();
        return -1;
    }
    m_role = 2;
    SetError(0);
    return 0;
}

int32_t Cy_Socket::Accept(Cy_XString& address, int32_t& port)
{
    plat::SockAddrIn from{};
    plat::SOCKET s;
    {
        HandleUse use(*this);
        s = plat::AcceptSocket(use.handle, &from);
        if (s == plat::INVALID_SOCKET) {
            KeepError();
            return plat::INVALID_SOCKET;
        }
    }
    plat::SetLinger(s, false, 0);
    plat::SetKeepAlive(s, true);
    char text[plat::kDottedIPv4Size];
    plat::FormatDottedIPv4(from.addr, text, sizeof text);
    address.Set(text);
    port = plat::SockAddrPort(from);
    m_role = 2;
    SetError(0);
    return s;
}

int32_t Cy_Socket::Accept(Cy_XString& address)
{
    int32_t port = 0;
    return Accept(address, port);
}

void Cy_Socket::AttachSocket(int32_t handle)
{
    if (handle == m_socket)
        return;
    if (m_socket != plat::INVALID_SOCKET)
        Close();
    m_socket = handle;
}

int32_t Cy_Socket::Detach()
{
    const int32_t handle = m_socket.exchange(plat::INVALID_SOCKET);
    SetError(0);
    return handle;
}

int32_t Cy_Socket::Shutdown()
{
    HandleUse use(*this);
    if (use.handle == plat::INVALID_SOCKET) {
        SetError(plat::WSAEBADF);
        return -1;
    }
    // The error a waiting call then reports is its own; none is kept here.
    (void)plat::ShutdownSocket(use.handle, 2);
    return 0;
}

int32_t Cy_Socket::Close()
{
    const int32_t handle = m_socket.exchange(plat::INVALID_SOCKET);
    if (handle == plat::INVALID_SOCKET) {
        SetError(plat::WSAEBADF);
        return -1;
    }
    // A listening or accepted socket that no call uses only stops sending,
    // so that what it sent still reaches the peer.
    if (Release(handle, m_role == 2 ? 1 : 2) != 0)
        return KeepError();
    m_role = 0;
    SetError(0);
    return 0;
}

int32_t Cy_Socket::SendPacket(const unsigned char* data, int32_t count)
{
    if (count <= 0)
        return 0;
    if (!data) {
        SetError(plat::WSAEFAULT);
        return -1;
    }
    // Bound, a send waits for room only as a receive waits for bytes, so
    // that a peer that never reads cannot hold it past a cancel or the
    // deadline.
    const bool bounded = m_cancel || m_deadlineMs != 0;
    // A reset closes the socket from inside the call: the handle then goes
    // when this call (and any other) has left it.
    HandleUse use(*this);
    int32_t sent = 0;
    while (sent < count) {
        int32_t chunk = count - sent < kSendChunk ? count - sent : kSendChunk;
        if (bounded && WaitBounded(use.handle, true, -1) < 0)
            return -1;
        int32_t n = bounded ? plat::SendBytesNow(use.handle, data + sent, chunk)
                            : plat::SendBytes(use.handle, data + sent, chunk);
        if (n < 0 && bounded && plat::WSAGetLastError() == plat::WSAEWOULDBLOCK)
            continue;
        if (n <= 0) {
            int32_t error = plat::WSAGetLastError();
            if (error == plat::WSAECONNRESET)
                Close();
            SetError(error);
            return -1;
        }
        sent += n;
    }
    return 0;
}

int32_t Cy_Socket::SendPacket(const Cy_Buffer& data)
{
    return SendPacket(data.GetData(), data.GetLength());
}

int32_t Cy_Socket::Receive(RecvKind kind, Cy_Buffer& out, int32_t size, int32_t timeLimit)
{
    SetError(0);
    if (size <= 0)
        return 0;
    char* buffer = out.SetDataLength(size);
    if (!buffer) {
        SetError(plat::WSAENOBUFS);
        return -1;
    }
    int32_t limitMs = Cy_SocketLimitMs(timeLimit);
    HandleUse use(*this);
    int32_t got = 0;
    while (got < size) {
        int32_t readable = WaitBounded(use.handle, false, limitMs);
        if (readable == 0) {
            SetError(plat::WSAETIMEDOUT);
            return -1;
        }
        if (readable < 0)
            return -1;
        int32_t want = kind == RecvKind::Line ? 1 : size - got;
        int32_t n = plat::RecvBytes(use.handle, buffer + got, want);
        if (n < 0)
            return KeepError();
        if (n == 0) {  // the peer closed the connection
            SetError(plat::WSAGetLastError());
            break;
        }
        got += n;
        if (kind == RecvKind::Once || (kind == RecvKind::Line && buffer[got - 1] == '\n'))
            break;
    }
    if (got > 0)
        out.SetDataLength(got);
    return got;
}

int32_t Cy_Socket::RecvLine(Cy_Buffer& out, int32_t largest, int32_t timeLimit)
{
    return Receive(RecvKind::Line, out, largest, timeLimit);
}

int32_t Cy_Socket::RecvPacket(Cy_Buffer& out, int32_t count, int32_t timeLimit)
{
    return Receive(RecvKind::Exact, out, count, timeLimit);
}

int32_t Cy_Socket::RecvData(Cy_Buffer& out, int32_t largest, int32_t timeLimit)
{
    return Receive(RecvKind::Once, out, largest, timeLimit);
}

int32_t Cy_Socket::IsExistRecvData()
{
    HandleUse use(*this);
    return plat::BytesWaiting(use.handle) > 0 ? 1 : 0;
}

int32_t Cy_Socket::WaitForRead(int32_t timeLimit)
{
    HandleUse use(*this);
    return plat::WaitReadable(use.handle, Cy_SocketLimitMs(timeLimit)) == 1 ? 1 : 0;
}

// The asynchronous TCP socket: a background connect on a thread of its own,
// then notifications from the socket event thread.
//
// The connect thread never touches the object directly: it connects a socket
// of its own and hands the handle over under the object's lock, and only
// when the object still exists and still waits for this very connect (the
// serial). An object closed or destroyed meanwhile leaves the thread to
// close its socket alone.
#include "lumbase/net/Cy_Socket.h"

#include "net/Cy_SocketWatch_p.h"

#include "platform/net/Socket.h"

#include <new>

namespace {

struct ConnectJob {
    std::shared_ptr<Cy_AsyncSocketShared> shared;
    Cy_XString host;
    int32_t port;
    int32_t timeLimit;
    uint64_t serial;
};

constexpr uint32_t kConnectStackSize = 2048;

}  // namespace

Cy_AsyncSocket::Cy_AsyncSocket()
    : m_state(-1), m_port(-1), m_timeLimit(10), m_connectedOwner(nullptr), m_connectedProc(nullptr),
      m_dataArrivedOwner(nullptr), m_dataArrivedProc(nullptr), m_errorOwner(nullptr), m_errorProc(nullptr)
{
    try {
        m_shared = std::make_shared<Cy_AsyncSocketShared>();
        m_shared->owner = this;
    } catch (const std::bad_alloc&) {
        // Without it the socket cannot connect; Connect reports 10055.
    }
}

Cy_AsyncSocket::~Cy_AsyncSocket()
{
    Close();
    if (!m_shared)
        return;
    // Waits for a callback running on the connect thread to return.
    Cy_CriticalSectionLock own(Lock());
    m_shared->owner = nullptr;
}

Cy_CriticalSection* Cy_AsyncSocket::Lock() const
{
    return m_shared ? &m_shared->lock : nullptr;
}

void Cy_AsyncSocket::SetConnectedCallProc(Cy_Object* owner, Cy_SocketConnectedProc proc)
{
    Cy_CriticalSectionLock own(Lock());
    m_connectedOwner = owner;
    m_connectedProc = proc;
}

void Cy_AsyncSocket::SetDataArrivedCallProc(Cy_Object* owner, Cy_SocketDataArrivedProc proc)
{
    Cy_CriticalSectionLock own(Lock());
    m_dataArrivedOwner = owner;
    m_dataArrivedProc = proc;
}

void Cy_AsyncSocket::SetSocketErrorCallProc(Cy_Object* owner, Cy_SocketErrorProc proc)
{
    Cy_CriticalSectionLock own(Lock());
    m_errorOwner = owner;
    m_errorProc = proc;
}

int32_t Cy_AsyncSocket::GetState() const
{
    Cy_CriticalSectionLock own(Lock());
    return m_state;
}

int32_t Cy_AsyncSocket::Connect(const char* host, int32_t port, int32_t, int32_t timeLimit)
{
    Cy_CriticalSectionLock own(Lock());
    if (m_state == 1) {
        SetError(plat::WSAEALREADY);
        return -1;
    }
    if (m_state != -1 || m_socket != plat::INVALID_SOCKET) {
        SetError(plat::WSAEISCONN);
        return -1;
    }
    if (!m_shared) {
        SetError(plat::WSAENOBUFS);
        return -1;
    }
    m_host.Set(host ? host : "");
    m_connectingThread = ThreadKey();
    m_port = port;
    m_timeLimit = timeLimit;
    m_state = 1;
    ConnectJob* job = new (std::nothrow) ConnectJob{m_shared, Cy_XString(m_host.GetString(), m_host.GetLength()),
                                                    port, timeLimit, ++m_shared->connectSerial};
    Cy_Thread thread;
    if (!job || thread.CreateThread(ConnectThread, job, kConnectStackSize, 0, 1) != 0) {
        delete job;
        m_state = -1;
        SetError(plat::WSAEFAULT);
        return -1;
    }
    return 0;
}

uint32_t Cy_AsyncSocket::ConnectThread(void* arg)
{
    std::unique_ptr<ConnectJob> job(static_cast<ConnectJob*>(arg));
    Cy_AsyncSocketShared& shared = *job->shared;
    Cy_Socket trial;
    int32_t rc = trial.Connect(job->host.GetString(), job->port, 1, job->timeLimit);

    Cy_CriticalSectionLock own(&shared.lock);
    Cy_AsyncSocket* self = shared.owner;
    // Closed, destroyed or connecting anew since: the result is not wanted,
    // and the trial socket closes with it.
    if (!self || shared.connectSerial != job->serial)
        return 0;
    self->OwnLockHeld();
    if (self->m_state != 1)
        return 0;
    if (rc != 0) {
        int32_t error = trial.GetLastError();
        self->m_state = -1;
        self->SetErrorFor(self->m_connectingThread, error);
        if (error != 0 && self->m_errorOwner && self->m_errorProc)
            self->m_errorProc(self->m_errorOwner, error);
        return 0;
    }
    self->m_socket = trial.Detach();
    self->m_role = 1;
    self->SetErrorFor(self->m_connectingThread, 0);
    self->m_state = 0;
    if (self->m_connectedOwner && self->m_connectedProc)
        self->m_connectedProc(self->m_connectedOwner);
    own.Unlock();

    // The callback may have closed or destroyed the socket; Register checks.
    Cy_SocketWatch* watch = Cy_SocketWatch::Instance();
    if (watch && watch->Register(job->shared, job->serial) >= 0)
        return 0;
    Cy_CriticalSectionLock again(&shared.lock);
    self = shared.owner;
    if (!self || shared.connectSerial != job->serial)
        return 0;
    self->OwnLockHeld();
    if (self->m_state != 0)
        return 0;
    self->Close();
    self->SetErrorFor(self->m_connectingThread, plat::WSAECONNABORTED);
    if (self->m_errorOwner && self->m_errorProc)
        self->m_errorProc(self->m_errorOwner, plat::WSAECONNABORTED);
    return 0;
}

int32_t Cy_AsyncSocket::Close()
{
    int32_t previous;
    {
        Cy_CriticalSectionLock own(Lock());
        previous = m_state;
        m_state = -1;
    }
    if (Cy_SocketWatch* watch = Cy_SocketWatch::Instance())
        watch->Unregister(this);
    // A background connect still running is abandoned: its thread closes
    // the socket it made.
    if (previous == 1 && m_socket == plat::INVALID_SOCKET) {
        SetError(0);
        return 0;
    }
    return Cy_Socket::Close();
}

int32_t Cy_AsyncSocket::CheckIdle()
{
    Cy_CriticalSectionLock own(Lock());
    if (m_state == -1) {
        SetError(plat::WSAEBADF);
        return -1;
    }
    if (m_state != 0) {
        SetError(plat::WSAEALREADY);
        return -1;
    }
    return 0;
}

int32_t Cy_AsyncSocket::BeginReceive()
{
    Cy_CriticalSectionLock own(Lock());
    if (CheckIdle() != 0)
        return -1;
    m_state = 2;
    return 0;
}

void Cy_AsyncSocket::EndReceive()
{
    Cy_CriticalSectionLock own(Lock());
    if (m_state == 2)
        m_state = 0;
}

template <class RECEIVE>
int32_t Cy_AsyncSocket::Receiving(RECEIVE receive)
{
    if (BeginReceive() != 0)
        return -1;
    const int32_t rc = receive();
    EndReceive();
    return rc;
}

int32_t Cy_AsyncSocket::SendPacket(const unsigned char* data, int32_t count)
{
    if (CheckIdle() != 0)
        return -1;
    return Cy_Socket::SendPacket(data, count);
}

int32_t Cy_AsyncSocket::SendPacket(const Cy_Buffer& data)
{
    if (CheckIdle() != 0)
        return -1;
    return Cy_Socket::SendPacket(data);
}

int32_t Cy_AsyncSocket::RecvLine(Cy_Buffer& out, int32_t largest, int32_t timeLimit)
{
    return Receiving([&] { return Cy_Socket::RecvLine(out, largest, timeLimit); });
}

int32_t Cy_AsyncSocket::RecvPacket(Cy_Buffer& out, int32_t count, int32_t timeLimit)
{
    return Receiving([&] { return Cy_Socket::RecvPacket(out, count, timeLimit); });
}

int32_t Cy_AsyncSocket::RecvData(Cy_Buffer& out, int32_t largest, int32_t timeLimit)
{
    if (largest == 0) {
        if (CheckIdle() != 0)
            return -1;
        return IsExistRecvData() ? 0 : -1;
    }
    return Receiving([&] { return Cy_Socket::RecvData(out, largest, timeLimit); });
}

int32_t Cy_AsyncSocket::SendBufSize()
{
    if (GetState() == -1)
        return 0;
    HandleUse use(*this);
    if (use.handle == plat::INVALID_SOCKET)
        return 0;
    int32_t size = plat::SendBufferSize(use.handle);
    return size < 0 ? 0 : size;
}

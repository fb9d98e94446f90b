// IPv4 sockets: a blocking TCP socket, its asynchronous variant watched by
// one event thread per process, and a datagram socket.
//
// Every failure is -1 (the invalid handle for Accept) with a Windows Sockets
// error number kept in the object for the calling thread: 10049 a host that
// does not resolve, 10060 a time limit that ran out or a connect that never
// succeeded, 10009 no socket, 10037 busy, 10056 already open. No call
// throws. Threads that share a socket (a reader and a writer) each read the
// error their own last call on it left, never one another's.
//
// Time limits are in seconds; 0 (or less) means no limit. Each limit
// bounds one wait for the network; SetBounds adds what bounds them all: a
// cancel flag and a deadline for the whole exchange.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_Thread.h"

#include "platform/sync/ThreadSafety.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class Cy_AsyncSocket;
class Cy_Buffer;
class Cy_Object;

namespace plat {
struct SockAddrIn;
}

class Cy_Socket {
public:
    Cy_Socket();
    virtual ~Cy_Socket();
    Cy_Socket(const Cy_Socket&) = delete;
    Cy_Socket& operator=(const Cy_Socket&) = delete;

    static int32_t InitSocketEnv();
    static void CleanUpSocketEnv();

    // type, family and protocol take the Windows values (1 stream, 2
    // datagram; 2 IPv4).
    int32_t Open(int32_t type, int32_t family, int32_t protocol);

    // A dotted IPv4 address or a host name; attempts of 0 or less count as
    // one. Role 1 on success.
    virtual int32_t Connect(const char* host, int32_t port, int32_t attempts, int32_t timeLimit);
    // address null (or empty) listens on every local address. Role 2.
    int32_t Listen(int32_t port, const char* address, int32_t lingerSeconds, int32_t backlog);
    // The new connection's handle, for AttachSocket on another object.
    int32_t Accept(Cy_XString& address, int32_t& port);
    int32_t Accept(Cy_XString& address);
    void AttachSocket(int32_t handle);
    // The handle passes to the caller as it is: a call another thread has
    // in progress on it is the caller's to wait for.
    int32_t Detach();
    // Another thread may close the socket while a call (a receive, a send,
    // a wait, an accept) runs on it: the socket reads as closed (handle -1)
    // at once, the connection is shut down both ways so that the call ends
    // at once, and the handle itself is given up, exactly once, when the
    // last call on it has returned, so that its number cannot be given to
    // another socket under a call that still uses it. Closed while no call
    // runs, the handle goes at once; a listening or accepted socket then
    // only stops sending, so that what it sent still reaches the peer.
    virtual int32_t Close();
    // Ends the connection both ways but keeps the handle: a receive or a
    // send that another thread has in progress returns at once, and the
    // handle's number cannot be given to another socket meanwhile. For a
    // caller that ends another thread's call first and closes once it has
    // returned. -1 (10009) when closed.
    int32_t Shutdown();

    // 0 once every byte is sent (in chunks of at most 64 KiB). A reset
    // connection closes the socket.
    virtual int32_t SendPacket(const unsigned char* data, int32_t count);
    virtual int32_t SendPacket(const Cy_Buffer& data);

    // Each returns the count received and cuts the buffer to it: up to and
    // including a line feed (at most largest bytes), exactly count bytes, or
    // whatever one read brings (at most count). Fewer when the peer closes;
    // -1 with 10060 when nothing is readable within the limit.
    virtual int32_t RecvLine(Cy_Buffer& out, int32_t largest, int32_t timeLimit);
    virtual int32_t RecvPacket(Cy_Buffer& out, int32_t count, int32_t timeLimit);
    virtual int32_t RecvData(Cy_Buffer& out, int32_t largest, int32_t timeLimit);

    int32_t IsExistRecvData();
    int32_t WaitForRead(int32_t timeLimit);

    // Bounds every later connect, send and receive until changed. cancel
    // (not owned; null: none) is a flag another thread may set: a receive or
    // a send then fails with 10004 within kCancelPollMs, and a connect
    // before its next attempt. deadlineMs is a time of the monotonic clock
    // (plat::GetTickCount64; 0: none): past it a receive or a send fails
    // with 10060 whatever its own time limit, however steadily bytes go.
    void SetBounds(const std::atomic<int32_t>* cancel, uint64_t deadlineMs);
    // The bounds in force, so that a caller who tightens them for one
    // exchange can put them back.
    const std::atomic<int32_t>* GetCancelBound() const { return m_cancel; }
    uint64_t GetDeadlineBound() const { return m_deadlineMs; }
    // A deadline of the receives alone (a time of the monotonic clock; 0:
    // none), for a reader that bounds one message while another thread
    // sends on the same connection: sends and connects never see it. Set
    // and read by the receiving thread.
    void SetRecvDeadline(uint64_t deadlineMs) { m_recvDeadlineMs.store(deadlineMs, std::memory_order_relaxed); }
    uint64_t GetRecvDeadline() const { return m_recvDeadlineMs.load(std::memory_order_relaxed); }
    static constexpr int32_t kCancelPollMs = 50;

    // What the calling thread's last call on this socket left (0 when it
    // made none, or when more than kErrorThreads other threads have called
    // since).
    int32_t GetLastError() const;
    static constexpr size_t kErrorThreads = 8;
    // The system handle, -1 while closed.
    int32_t GetHandle() const { return m_socket; }
    // 0 none, 1 connected as client, 2 listening or accepted.
    int32_t GetRole() const { return m_role; }

protected:
    // A call on the handle: counted from before the handle is loaded until
    // the call is done with it (the handle, -1 when closed, is the one
    // loaded). While any call is counted a Close leaves the handle's close
    // to the last one leaving:
    //
    //   1. A call adds itself to m_callsInProgress, then loads m_socket.
    //   2. Close takes the handle out of m_socket, then looks at the count:
    //      0 means no call loaded the handle or every one has left, and
    //      the handle goes at once; else it joins m_deferred.
    //   3. Whoever finds the count 0 with handles deferred (the last call
    //      leaving, or Close itself after deferring) checks the count
    //      again under m_deferredLock and closes them all.
    class HandleUse {
        // First: counted before the handle is loaded.
        Cy_Socket& m_owner;
        static int32_t Enter(Cy_Socket& socket);

    public:
        explicit HandleUse(Cy_Socket& socket);
        ~HandleUse();
        HandleUse(const HandleUse&) = delete;
        HandleUse& operator=(const HandleUse&) = delete;
        const int32_t handle;
    };

    // Keeps error as the calling thread's last error, or as that of the
    // thread whose key is given (ThreadKey): for the asynchronous socket's
    // connect and event threads, which report to the thread that connected.
    void SetError(int32_t error);
    void SetErrorFor(uint64_t thread, int32_t error);
    // The calling thread's key: never 0, never given to another thread.
    static uint64_t ThreadKey();

    // Atomic: another thread's Close gives it up while a receive reads it.
    std::atomic<int32_t> m_socket;
    // Atomic: a send that meets a reset closes the socket while another
    // thread connects it.
    std::atomic<int32_t> m_role;
    const std::atomic<int32_t>* m_cancel = nullptr;
    uint64_t m_deadlineMs = 0;
    std::atomic<uint64_t> m_recvDeadlineMs{0};

private:
    enum class RecvKind { Line, Exact, Once };
    int32_t Receive(RecvKind kind, Cy_Buffer& out, int32_t size, int32_t timeLimit);
    // Waits until the socket is readable (writable) within the bounds: 1;
    // 0 when limitMs (-1: none) passed first; -1 with the error kept (10004
    // cancelled, 10060 past the deadline, or the system's).
    int32_t WaitBounded(int32_t handle, bool forWrite, int32_t limitMs);
    // 0 within the bounds, else -1 with the error kept as above.
    int32_t CheckBounds(uint64_t deadlineMs);
    // The deadline a wait keeps: the exchange's, and for a read also the
    // receives' own, whichever comes first (0: none).
    uint64_t DeadlineFor(bool forWrite) const;
    int32_t ConnectOnce(int32_t handle, const plat::SockAddrIn& to, int32_t timeLimit);
    int32_t KeepError();
    // Takes the handle out of m_socket and gives it up as Close does,
    // keeping no error: for a socket that failed to connect or listen.
    void Discard();
    // Gives up a handle already taken out of m_socket: shut down both ways
    // when a call runs on it (else as quietHow says; -1 not at all), then
    // closed at once or deferred. The close's result when made at once,
    // else 0.
    int32_t Release(int32_t handle, int32_t quietHow);
    // Closes the deferred handles when no call runs.
    void CloseDeferred();

    // The last error of each of the threads that called last, the oldest
    // given up for a new one.
    struct ThreadError {
        uint64_t thread = 0;
        int32_t error = 0;
        uint64_t stamp = 0;
    };
    mutable Cy_CriticalSection m_errorLock;
    std::array<ThreadError, kErrorThreads> m_errors LUM_GUARDED_BY(m_errorLock){};
    uint64_t m_errorStamp LUM_GUARDED_BY(m_errorLock) = 0;

    std::atomic<int32_t> m_callsInProgress{0};
    // Set while m_deferred holds a handle, so that a call leaving need not
    // take the lock.
    std::atomic<bool> m_anyDeferred{false};
    Cy_CriticalSection m_deferredLock;
    std::vector<int32_t> m_deferred LUM_GUARDED_BY(m_deferredLock);
};

// Stored callbacks; each runs only when both its owner and procedure are set.
typedef void (*Cy_SocketConnectedProc)(Cy_Object* owner);
typedef void (*Cy_SocketDataArrivedProc)(Cy_Object* owner, int32_t bytesWaiting);
typedef void (*Cy_SocketErrorProc)(Cy_Object* owner, int32_t error);

// What an asynchronous socket shares with its connect threads and the event
// thread. Lives as long as the object or one of its connect threads,
// whichever is longer; owner turns null when the object goes. Declared here
// so that the object's members can name the lock that guards them.
struct Cy_AsyncSocketShared {
    // The object's lock: guards its state and owner, and the callbacks
    // while a thread calls them.
    Cy_CriticalSection lock;
    Cy_AsyncSocket* owner LUM_GUARDED_BY(lock) = nullptr;
    // Raised by each Connect, so that a connect thread of an earlier
    // Connect knows its result is no longer wanted.
    uint64_t connectSerial LUM_GUARDED_BY(lock) = 0;
};

// A TCP socket that connects in the background and is then watched by the
// process's socket event thread:
//
//   closed (-1) --Connect--> connecting (1) --success--> idle (0)
//   connecting --failure--> closed
//   idle --RecvLine/RecvPacket/RecvData--> receiving (2) --> idle
//   any --Close--> closed
//
// The errors the connect and event threads find are kept as the last error
// of the thread that called Connect, the one the callbacks report to.
// The connected callback and a connect failure come on the connect thread;
// data-arrived and socket-error callbacks come on the event thread, which
// never reads and never reports data while a receive runs. A connection the
// event thread sees end only reaches the owner through the socket-error
// callback (10054 when the system gives no code); the state stays idle until
// the owner closes. The event thread's callbacks run while it holds its
// registry lock: a callback may close its own socket (the lock is
// re-entrant) but must not wait for another thread that closes a socket.
class Cy_AsyncSocket : public Cy_Socket {
public:
    Cy_AsyncSocket();
    ~Cy_AsyncSocket() override;

    void SetConnectedCallProc(Cy_Object* owner, Cy_SocketConnectedProc proc);
    void SetDataArrivedCallProc(Cy_Object* owner, Cy_SocketDataArrivedProc proc);
    void SetSocketErrorCallProc(Cy_Object* owner, Cy_SocketErrorProc proc);

    // attempts is ignored: the background connect tries once. 0 once the
    // connect thread runs; -1 with 10037 (connecting), 10056 (not closed)
    // or 10014 (no thread).
    int32_t Connect(const char* host, int32_t port, int32_t attempts, int32_t timeLimit) override;
    int32_t Close() override;
    int32_t SendPacket(const unsigned char* data, int32_t count) override;
    int32_t SendPacket(const Cy_Buffer& data) override;
    int32_t RecvLine(Cy_Buffer& out, int32_t largest, int32_t timeLimit) override;
    int32_t RecvPacket(Cy_Buffer& out, int32_t count, int32_t timeLimit) override;
    // A count of 0 reads nothing: 0 when bytes are waiting, else -1.
    int32_t RecvData(Cy_Buffer& out, int32_t largest, int32_t timeLimit) override;

    int32_t SendBufSize();
    int32_t GetState() const;

private:
    friend struct Cy_AsyncSocketShared;
    friend class Cy_SocketWatch;

    // Enters the receiving state; -1 with the error when the socket is not
    // idle.
    int32_t BeginReceive();
    void EndReceive();
    // Runs receive (a blocking read of the base socket) in the receiving
    // state: its result, or -1 as BeginReceive.
    template <class RECEIVE>
    int32_t Receiving(RECEIVE receive);
    int32_t CheckIdle();
    // The object's lock; null (no locking) only when memory ran out at
    // construction, when the socket never connects.
    Cy_CriticalSection* Lock() const LUM_RETURN_CAPABILITY(m_shared->lock);
    // For a thread that took the shared block's lock and found this object
    // its owner: the block's lock is this object's, which the analysis
    // cannot see through the owner pointer.
    void OwnLockHeld() const LUM_ASSERT_CAPABILITY(m_shared->lock) {}
    static uint32_t ConnectThread(void* arg);

    int32_t m_state LUM_GUARDED_BY(m_shared->lock);
    // The thread that asked for the connect: the connect and event threads
    // keep their errors as its.
    uint64_t m_connectingThread LUM_GUARDED_BY(m_shared->lock) = 0;
    Cy_XString m_host LUM_GUARDED_BY(m_shared->lock);
    int32_t m_port LUM_GUARDED_BY(m_shared->lock);
    int32_t m_timeLimit LUM_GUARDED_BY(m_shared->lock);
    Cy_Object* m_connectedOwner LUM_GUARDED_BY(m_shared->lock);
    Cy_SocketConnectedProc m_connectedProc LUM_GUARDED_BY(m_shared->lock);
    Cy_Object* m_dataArrivedOwner LUM_GUARDED_BY(m_shared->lock);
    Cy_SocketDataArrivedProc m_dataArrivedProc LUM_GUARDED_BY(m_shared->lock);
    Cy_Object* m_errorOwner LUM_GUARDED_BY(m_shared->lock);
    Cy_SocketErrorProc m_errorProc LUM_GUARDED_BY(m_shared->lock);
    // The lock and what the connect and event threads read lives in a block
    // they share, so that a connect thread that outlives the object never
    // touches freed memory.
    std::shared_ptr<Cy_AsyncSocketShared> m_shared;
};

class Cy_UdpSocket {
public:
    Cy_UdpSocket();
    virtual ~Cy_UdpSocket();
    Cy_UdpSocket(const Cy_UdpSocket&) = delete;
    Cy_UdpSocket& operator=(const Cy_UdpSocket&) = delete;

    int32_t InitWSA();
    void SetMaxPacketSize(int32_t bytes);
    int32_t SetPortW(int32_t port);
    int32_t SetTargetPort(int32_t port);
    int32_t SetTargetAddr(const char* address);

    int32_t CreateServerPort(int32_t port);
    int32_t Connect(const char* address, int32_t port);

    // The bytes sent, or -1.
    int32_t SendPacket(const Cy_Buffer& data, int32_t count);
    int32_t SendPacket(const Cy_Buffer& data, const plat::SockAddrIn* to);
    int32_t SendPacket(const Cy_Buffer& data, const char* address, int32_t port);
    // One datagram's length (the buffer cut to it), or -1.
    int32_t RecvPacket(Cy_Buffer& out, int32_t timeLimit, bool keepSender);
    int32_t Close();

    int32_t GetLastError() const { return m_lastError; }
    int32_t GetMaxPacketSize() const { return m_maxPacketSize; }
    int32_t GetPort() const { return m_port; }
    const Cy_XString& GetSenderAddr() const { return m_senderAddr; }
    int32_t GetSenderPort() const { return m_senderPort; }

private:
    int32_t OpenBound(int32_t localPort);
    int32_t Fail();

    int32_t m_socket;
    int32_t m_lastError;
    int32_t m_port;
    int32_t m_maxPacketSize;
    int32_t m_targetPort;
    Cy_XString m_targetAddr;
    Cy_XString m_senderAddr;
    int32_t m_senderPort;
};

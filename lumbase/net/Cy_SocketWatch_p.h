// What the socket classes share inside the library: the process's socket
// event thread and small helpers.
#pragma once

#include "lumbase/net/Cy_Socket.h"
#include "lumbase/thread/Cy_Thread.h"

#include "platform/sync/ThreadSafety.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace plat {
class Thread;
class Waker;
}  // namespace plat

// Seconds to milliseconds for the platform waits; 0 or less: -1 (no limit).
int32_t Cy_SocketLimitMs(int32_t timeLimit);
// A dotted IPv4 address, or else the first address of the host name; -1
// with the resolver's error in the thread's last error.
int32_t Cy_SocketResolve(const char* host, uint32_t* addrNetOrder);

// The socket event thread and its registry of connected asynchronous
// sockets. Lock order: the registry lock, then a socket's lock; a socket's
// lock is never held while waiting for the registry lock, except by a
// callback on a socket that is not registered.
//
// 1. A round gathers every registered handle (no limit on their number)
//    under the registry lock, then waits outside it for one to turn
//    readable, or for a registration change to wake it.
// 2. Under the registry lock, each readable socket still registered under
//    the same serial, and idle under its own lock, is tested again and asked
//    how many bytes wait: more than 0 calls data-arrived; none means the
//    connection is gone: it is taken out and gets socket-error, and the
//    round ends.
// 3. A round that saw anything readable is followed by a 1 ms pause, so a
//    socket whose owner has not read yet is reported about once a
//    millisecond, not in a busy loop.
// 4. The thread ends when it finds the registry empty, deciding that under
//    the registry lock; a registration starts a thread under the same lock
//    when none runs.
class Cy_SocketWatch {
public:
    // Null only when memory ran out making it.
    static Cy_SocketWatch* Instance();

    // Watches the socket when its owner is alive, the serial is the current
    // connect and its state is idle: 1. Nothing to watch: 0. Refused (no
    // memory or no thread): -1.
    int32_t Register(const std::shared_ptr<Cy_AsyncSocketShared>& shared, uint64_t serial);
    // Stops watching the socket (no effect when it is not watched).
    void Unregister(Cy_AsyncSocket* socket);
    // Empties the registry and waits a moment for the thread to end.
    void Shutdown();

private:
    Cy_SocketWatch();
    ~Cy_SocketWatch() = default;

    struct Entry {
        Cy_AsyncSocket* socket;
        uint64_t serial;
    };

    uint32_t Run();
    // Takes an entry out and reports error to its owner.
    void Drop(int32_t handle, int32_t error) LUM_REQUIRES(m_lock);

    Cy_CriticalSection m_lock;
    std::unordered_map<int32_t, Entry> m_entries LUM_GUARDED_BY(m_lock);
    uint64_t m_nextSerial LUM_GUARDED_BY(m_lock);
    bool m_running LUM_GUARDED_BY(m_lock);
    std::unique_ptr<plat::Thread> m_thread LUM_GUARDED_BY(m_lock);
    std::unique_ptr<plat::Waker> m_waker;
};

// The process's socket event thread: one thread watches every connected
// asynchronous socket and tells their owners when data arrives or the
// connection ends.
#include "net/Cy_SocketWatch_p.h"

#include "platform/net/Socket.h"
#include "platform/sync/Wait.h"
#include "platform/thread/Thread.h"

#include <atomic>
#include <new>
#include <vector>

namespace {

// Longest wait of an idle round; registrations and unload wake it earlier.
constexpr int32_t kIdleWaitMs = 500;
// How long unload waits for the thread to notice the empty registry.
constexpr uint32_t kShutdownWaitMs = 1000;

std::atomic<bool> g_watchMade{false};

// At unload the registry is emptied so the thread ends before the library's
// code goes away.
struct WatchShutdown {
    ~WatchShutdown()
    {
        if (g_watchMade.load())
            Cy_SocketWatch::Instance()->Shutdown();
    }
} g_watchShutdown;

}  // namespace

Cy_SocketWatch* Cy_SocketWatch::Instance()
{
    // Never destroyed: the thread may still be leaving it after unload.
    static Cy_SocketWatch* watch = [] {
        Cy_SocketWatch* made = nullptr;
        try {
            made = new Cy_SocketWatch;
        } catch (const std::bad_alloc&) {
            return static_cast<Cy_SocketWatch*>(nullptr);
        }
        g_watchMade.store(true);
        return made;
    }();
    return watch;
}

Cy_SocketWatch::Cy_SocketWatch() : m_nextSerial(0), m_running(false), m_waker(std::make_unique<plat::Waker>()) {}

int32_t Cy_SocketWatch::Register(const std::shared_ptr<Cy_AsyncSocketShared>& shared, uint64_t serial)
{
    Cy_CriticalSectionLock registry(&m_lock);
    Cy_CriticalSectionLock own(&shared->lock);
    Cy_AsyncSocket* socket = shared->owner;
    if (!socket || shared->connectSerial != serial)
        return 0;
    socket->OwnLockHeld();
    if (socket->m_state != 0 || socket->m_socket == plat::INVALID_SOCKET)
        return 0;
    try {
        m_entries[socket->m_socket] = Entry{socket, ++m_nextSerial};
        if (!m_running) {
            std::unique_ptr<plat::Thread> thread = plat::Thread::Create([this] { return Run(); });
            if (!thread) {
                m_entries.erase(socket->m_socket);
                return -1;
            }
            // A thread that found the registry empty has already let go of
            // it; its handle is just dropped.
            m_thread = std::move(thread);
            m_running = true;
        }
    } catch (const std::bad_alloc&) {
        m_entries.erase(socket->m_socket);
        return -1;
    }
    m_waker->Signal();
    return 1;
}

void Cy_SocketWatch::Unregister(Cy_AsyncSocket* socket)
{
    Cy_CriticalSectionLock registry(&m_lock);
    bool removed = false;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.socket == socket) {
            it = m_entries.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // The thread must not go on waiting on a handle that is about to close.
    if (removed)
        m_waker->Signal();
}

void Cy_SocketWatch::Shutdown()
{
    Cy_CriticalSectionLock registry(&m_lock);
    m_entries.clear();
    m_waker->Signal();
    std::unique_ptr<plat::Thread> thread = std::move(m_thread);
    registry.Unlock();
    if (thread)
        thread->Wait(kShutdownWaitMs);
}

void Cy_SocketWatch::Drop(int32_t handle, int32_t error)
{
    auto it = m_entries.find(handle);
    if (it == m_entries.end())
        return;
    Cy_AsyncSocket* socket = it->second.socket;
    m_entries.erase(it);
    Cy_CriticalSectionLock own(&socket->m_shared->lock);
    socket->SetErrorFor(socket->m_connectingThread, error);
    Cy_Object* owner = socket->m_errorOwner;
    Cy_SocketErrorProc proc = socket->m_errorProc;
    own.Unlock();
    if (owner && proc)
        proc(owner, error);
}

uint32_t Cy_SocketWatch::Run()
{
    struct Watched {
        int32_t handle;
        uint64_t serial;
    };
    std::vector<Watched> watched;
    std::vector<plat::SocketPollEntry> polls;
    bool busy = false;
    for (;;) {
        if (busy)
            plat::Sleep(1);
        {
            Cy_CriticalSectionLock registry(&m_lock);
            if (m_entries.empty()) {
                m_running = false;
                return 0;
            }
            try {
                watched.clear();
                for (const auto& [handle, entry] : m_entries)
                    watched.push_back(Watched{handle, entry.serial});
                polls.assign(watched.size() + 1, plat::SocketPollEntry{});
            } catch (const std::bad_alloc&) {
                busy = true;
                continue;
            }
            // Signals that came before this gathering are covered by it.
            m_waker->Drain();
        }
        for (size_t i = 0; i < watched.size(); ++i)
            polls[i].socket = watched[i].handle;
        polls.back().socket = m_waker->Handle();

        int32_t ready = plat::PollReadable(polls.data(), polls.size(), busy ? 0 : kIdleWaitMs);
        busy = false;

        Cy_CriticalSectionLock registry(&m_lock);
        auto current = [&](size_t i) LUM_REQUIRES(m_lock) {
            auto it = m_entries.find(watched[i].handle);
            return it != m_entries.end() && it->second.serial == watched[i].serial;
        };
        if (ready < 0) {
            int32_t error = plat::WSAGetLastError();
            busy = true;
            if (error == plat::WSAEINTR || error == plat::WSAETIMEDOUT)
                continue;
            for (size_t i = 0; i < watched.size(); ++i) {
                if (current(i)) {
                    Drop(watched[i].handle, error);
                    break;
                }
            }
            continue;
        }
        for (size_t i = 0; i < watched.size(); ++i) {
            const plat::SocketPollEntry& poll = polls[i];
            if (!poll.readable && !poll.invalid)
                continue;
            busy = true;
            if (!current(i))
                continue;
            if (poll.invalid) {
                Drop(watched[i].handle, plat::WSAENOTSOCK);
                break;
            }
            Cy_AsyncSocket* socket = m_entries.find(watched[i].handle)->second.socket;
            Cy_CriticalSectionLock own(&socket->m_shared->lock);
            if (socket->m_state != 0)
                continue;
            // Tested again under the socket's lock: a receive that ran since
            // the wait may have taken every byte, which is not the end of
            // the connection.
            int32_t stillReadable = plat::WaitReadable(watched[i].handle, 0);
            if (stillReadable == 0)
                continue;
            int32_t waiting = stillReadable > 0 ? plat::BytesWaiting(watched[i].handle) : -1;
            if (waiting > 0) {
                Cy_Object* owner = socket->m_dataArrivedOwner;
                Cy_SocketDataArrivedProc proc = socket->m_dataArrivedProc;
                own.Unlock();
                if (owner && proc)
                    proc(owner, waiting);
                continue;
            }
            int32_t error = waiting < 0 ? plat::WSAGetLastError() : plat::PendingError(watched[i].handle);
            if (error == 0)
                error = plat::WSAECONNRESET;
            own.Unlock();
            Drop(watched[i].handle, error);
            break;
        }
    }
}

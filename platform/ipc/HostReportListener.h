// The host's side of the host report channel: a socket a program's engine
// sends its process log records to (see HostReport.h for the record and the
// exchange), read by one thread of the host's own.
//
// What the listener takes, and what it closes at once:
// 1. The socket lives in a folder of this user with no access for others
//    (0700; made so when missing), the socket itself 0600. A folder that is
//    someone else's or open to others is refused, as the sender refuses it.
// 2. A peer that runs as another user (SO_PEERCRED) is closed unread.
// 3. Each record (4 bytes of data word, 4636 bytes of record) must arrive
//    within readTimeoutMs of the connection's start or of the previous
//    answer; a connection that stalls, ends inside a record or sends more
//    than bytesPerSecond in one second is closed.
// 4. At most maxConnections connections are open at once; one beyond them
//    is closed at once.
// The handler runs on the listener thread, one record at a time, with the
// kernel's id of the peer process (never what the record claims); its
// answer goes back as 4 bytes.
#pragma once

#include "platform/ipc/HostReport.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <thread>

namespace plat {

struct HostReportLimits {
    size_t maxConnections = 64;
    size_t bytesPerSecond = 1 << 20;
    uint32_t readTimeoutMs = kHostAnswerTimeoutMs;
    // The user a peer must run as; the listener's own unless a test says.
    uid_t peerUser = uid_t(-1);
};

class HostReportListener {
public:
    // record points at kHostRecordSize bytes valid for the call.
    using Handler = std::function<int32_t(uint32_t dataWord, const uint8_t* record, int32_t peerProcessId)>;

    HostReportListener() = default;
    ~HostReportListener();
    HostReportListener(const HostReportListener&) = delete;
    HostReportListener& operator=(const HostReportListener&) = delete;

    // Binds socketPath (replacing a stale socket left there) and starts the
    // thread. False, with why set, for a name too long or empty (BadName),
    // a folder that is not private (UnsafeFolder) or a socket that cannot
    // be bound (Unreachable); false as well when already listening.
    bool Start(const std::string& socketPath, Handler handler, HostRefusal* why = nullptr,
               HostReportLimits limits = {});
    // Ends the thread, closes every connection and removes the socket.
    void Stop();

    bool Listening() const { return m_thread.joinable(); }
    const std::string& Path() const { return m_path; }
    // Connections closed for a foreign peer, a stall, a cut record, too
    // many bytes or too many connections.
    size_t ClosedConnections() const { return m_closed.load(); }

private:
    void Run();

    std::string m_path;
    Handler m_handler;
    HostReportLimits m_limits;
    int m_socket = -1;
    int m_wake = -1;
    std::thread m_thread;
    std::atomic<size_t> m_closed{0};
};

}  // namespace plat

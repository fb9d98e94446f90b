// The socket of a debug run: a TCP connection to the runtime's debugger
// port on 127.0.0.1, whose other end must belong to this user (and, when
// the runtime's process is known, to that process), carrying one JSON
// message a line in UTF-8 both ways.
//
// Inbound lines are bounded: a line over kMaxInboundLine bytes is dropped
// whole (its bytes are skipped up to the next line feed), so a peer can
// neither grow our memory without end nor make us parse half a line.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace lumdebugctl {

constexpr size_t kMaxInboundLine = 64u * 1024 * 1024;

class DebugChannel {
public:
    DebugChannel() = default;
    ~DebugChannel();
    DebugChannel(const DebugChannel&) = delete;
    DebugChannel& operator=(const DebugChannel&) = delete;

    // Connects to 127.0.0.1:port, trying again every 50 ms for at most
    // timeoutMs or until *stop; false when no connection came.
    bool Connect(int port, int timeoutMs, const std::atomic<bool>& stop);
    // Whether the listener's end of the connection belongs to uid and,
    // when pid is not 0, to that process.
    bool PeerIsTrusted(uid_t uid, pid_t pid) const;

    // Sends one message and its line feed; false when the socket failed.
    bool SendLine(const std::string& line);
    // Waits up to timeoutMs for a whole line. 1 with a line, 0 with none
    // yet, -1 when the connection ended.
    int ReadLine(std::string& line, int timeoutMs);
    // Ends the connection; a ReadLine waiting on another thread returns -1.
    void Shutdown();
    void Close();

    // The owner of the TCP peer of fd on the loopback address, from the
    // kernel's socket diagnostics, with the peer socket's inode; false when
    // it cannot be found.
    static bool PeerOwner(int fd, uid_t& uid, uint64_t& inode);
    // Whether process pid holds the socket of that inode.
    static bool ProcessHoldsSocket(pid_t pid, uint64_t inode);

private:
    int m_fd = -1;
    std::mutex m_sendLock;
    std::string m_pending;   // bytes after the last whole line
    size_t m_scanned = 0;    // of them, those known to hold no line feed
    bool m_skipping = false; // inside a line too long to keep
};

} // namespace lumdebugctl

// The debug run's socket (DebugChannel.h).
#include "lumdebugctl/DebugChannel.h"

#include "platform/net/Socket.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace lumdebugctl {

namespace {

// How long a listener's process may take to accept our connection.
constexpr int kAcceptWaitMs = 3000;

} // namespace

DebugChannel::~DebugChannel()
{
    Close();
}

bool DebugChannel::Connect(int port, int timeoutMs, const std::atomic<bool>& stop)
{
    // Checked before the cast to 16 bits below, which would turn 65537 into port 1.
    if (port <= 0 || port > 65535)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // A new socket for each attempt, since one whose connect failed is not reliably usable
        // again; SOCK_CLOEXEC keeps programs started by this process from inheriting it.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            m_fd = fd;
            // Bytes left from an earlier connection would otherwise become the head of the first
            // message.
            m_pending.clear();
            m_scanned = 0;
            m_skipping = false;
            return true;
        }
        ::close(fd);
        // Gives up when the next pause would pass the deadline: with 10000 ms, a failure at 9960
        // ms is the last, as 10010 is over.
        if (stop.load() || std::chrono::steady_clock::now() + std::chrono::milliseconds(50) > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool DebugChannel::PeerOwner(int fd, uid_t& uid, uint64_t& inode)
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sin_family != AF_INET ||
        peer.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
        return false;
    uint32_t owner = 0;
    if (!plat::LocalPeerOwner(fd, &owner, &inode))
        return false;
    uid = owner;
    return true;
}

bool DebugChannel::ProcessHoldsSocket(pid_t pid, uint64_t inode)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    const std::string wanted = "socket:[" + std::to_string(inode) + "]";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    bool held = false;
    while (dirent* entry = ::readdir(dir)) {
        char target[128];
        const std::string link = folder + "/" + entry->d_name;
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        // readlink adds no terminating zero, so n bounds the comparison, which covers the whole
        // text: inode 123 does not match 1234. The entries "." and ".." are no links and give -1.
        if (n > 0 && wanted.compare(0, std::string::npos, target, static_cast<size_t>(n)) == 0) {
            held = true;
            break;
        }
    }
    ::closedir(dir);
    return held;
}

bool DebugChannel::PeerIsTrusted(uid_t uid, pid_t pid) const
{
    uid_t owner = 0;
    uint64_t inode = 0;
    if (m_fd < 0 || !PeerOwner(m_fd, owner, inode) || owner != uid)
        return false;
    if (pid == 0)
        return true;
    // The listener's end exists as soon as the connection does, but it
    // has an inode, and the process holds it, only once it is accepted.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAcceptWaitMs);
    for (;;) {
        if (inode != 0 && ProcessHoldsSocket(pid, inode))
            return true;
        // Asked again in each round, because the inode is 0 until the accept; the owner is tested
        // anew with it.
        if (!PeerOwner(m_fd, owner, inode) || owner != uid)
            return false;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool DebugChannel::SendLine(const std::string& line)
{
    // Keeps two messages from mixing on the wire and Close from giving up the descriptor during a
    // send.
    std::lock_guard<std::mutex> hold(m_sendLock);
    if (m_fd < 0)
        return false;
    const std::string bytes = line + "\n";
    size_t sent = 0;
    while (sent < bytes.size()) {
        // A send may take part of the bytes, hence the loop. MSG_NOSIGNAL turns a broken
        // connection into an error return instead of a SIGPIPE, which by default ends the process.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

int DebugChannel::ReadLine(std::string& line, int timeoutMs)
{
    for (;;) {
        // Only bytes not looked at yet are searched, so a long line costs
        // its length once.
        const size_t end = m_pending.find('\n', m_scanned);
        if (end != std::string::npos) {
            // The search starts over, since what follows the line feed moves to the front: "ab",
            // line feed, "cd" returns "ab" and leaves "cd".
            m_scanned = 0;
            if (m_skipping) {
                m_skipping = false;
                m_pending.erase(0, end + 1);
                continue;
            }
            line.assign(m_pending, 0, end);
            m_pending.erase(0, end + 1);
            return 1;
        }
        m_scanned = m_pending.size();
        if (m_pending.size() > kMaxInboundLine) {
            m_skipping = true;
            m_pending.clear();
            m_scanned = 0;
        }
        if (m_fd < 0)
            return -1;
        // Reached when the buffer holds no whole line, so lines received together are returned one
        // per call before the socket is read again. A time-out leaves a partial line in m_pending
        // for the next call.
        pollfd p{m_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready == 0)
            return 0;
        char buffer[65536];
        const ssize_t n = ready < 0 ? -1 : ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return -1;
        m_pending.append(buffer, static_cast<size_t>(n));
        if (m_skipping && m_pending.find('\n') == std::string::npos)
            m_pending.clear();
    }
}

void DebugChannel::Shutdown()
{
    std::lock_guard<std::mutex> hold(m_sendLock);
    // The descriptor stays open, so a reader still polling it wakes up to an ended connection; the
    // session calls Close after it has joined the reader.
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
}

void DebugChannel::Close()
{
    std::lock_guard<std::mutex> hold(m_sendLock);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace lumdebugctl

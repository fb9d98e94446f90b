// One thread polls the listening socket, its open connections and a wake
// descriptor for Stop; a connection gathers its bytes until a whole record
// has come, then the handler answers it on the same thread. Every wait is
// bounded by the earliest deadline of an open connection.
#include "platform/ipc/HostReportListener.h"

#include "platform/clock/Clock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

// One message on the wire is 4 + 4636 = 4640 bytes, data word first.
constexpr size_t kMessageSize = 4 + kHostRecordSize;

// Nothing here closes fd on destruction, so whoever drops a Connection must close the descriptor
// itself; this lets the vector move entries about freely.
struct Connection {
    int fd = -1;
    int32_t peer = 0;
    uint64_t deadline = 0;  // the current record must be whole by then
    // Start of the current one-second counting window and the bytes received in it; both start
    // over together.
    uint64_t windowStart = 0;
    size_t windowBytes = 0;
    size_t got = 0;
    std::vector<uint8_t> message = std::vector<uint8_t>(kMessageSize);
};

// Gives "/run/a" for "/run/a/h.sock", "/" for "/h.sock" and "." for a bare "h.sock".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The socket's folder, made 0700 when missing (its parent must exist); an
// existing one must be ours alone.
bool MakePrivateFolder(const std::string& folder)
{
    // An existing entry is no failure yet; the checks below decide whether it will do.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    // lstat does not follow a symbolic link, so a link to a directory fails the S_ISDIR test.
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    // The mask 077 covers the group and other bits: 0700 leaves 0 and passes, 0750 leaves 050 and
    // is refused.
    return info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Reads byte by byte, so neither alignment nor the machine's byte order matters: 66 00 00 00 gives
// 102.
uint32_t Get32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

bool Fail(HostRefusal* why, HostRefusal reason)
{
    if (why)
        *why = reason;
    return false;
}

}  // namespace

HostReportListener::~HostReportListener()
{
    Stop();
}

bool HostReportListener::Start(const std::string& socketPath, Handler handler, HostRefusal* why,
                               HostReportLimits limits)
{
    if (why)
        *why = HostRefusal::None;
    // A second Start must not replace the members the running thread reads; it reports BadName,
    // like an unusable path.
    if (Listening())
        return Fail(why, HostRefusal::BadName);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The >= keeps one byte of sun_path for the terminating zero, which the zeroed address already
    // supplies because the copy below leaves it out.
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return Fail(why, HostRefusal::BadName);
    if (!MakePrivateFolder(FolderOf(socketPath)))
        return Fail(why, HostRefusal::UnsafeFolder);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size());

    // A socket left by a host that ended without removing it is replaced;
    // anything else of that name is left alone.
    struct stat existing {};
    if (::lstat(socketPath.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode))
            return Fail(why, HostRefusal::Unreachable);
        ::unlink(socketPath.c_str());
    }
    // Non-blocking, so that the accept loop in Run ends when no connection is waiting instead of
    // holding up the thread.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Fail(why, HostRefusal::Unreachable);
    // The mode is narrowed before listen, so no peer can connect while the socket file still has
    // the mode bind gave it.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(socketPath.c_str(), 0600) != 0 || ::listen(fd, 64) != 0) {
        ::close(fd);
        return Fail(why, HostRefusal::Unreachable);
    }
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        ::close(fd);
        ::unlink(socketPath.c_str());
        return Fail(why, HostRefusal::Unreachable);
    }
    if (limits.peerUser == uid_t(-1))
        limits.peerUser = ::geteuid();
    // Run reads these members without a lock, so they must all be set before the thread starts.
    m_path = socketPath;
    m_handler = std::move(handler);
    m_limits = limits;
    m_socket = fd;
    m_wake = wake;
    m_thread = std::thread([this] { Run(); });
    return true;
}

// Must not be called from the handler: that runs on the listener thread, which cannot join itself.
// Repeated calls, and one before any Start, do nothing.
void HostReportListener::Stop()
{
    if (!m_thread.joinable())
        return;
    const uint64_t one = 1;
    // Run never reads the counter back, so the descriptor stays readable and the wake-up holds
    // even if the thread is busy in the handler now.
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
    // The join comes before the closes, so Run never polls a descriptor that is closed or already
    // reused.
    m_thread.join();
    ::close(m_socket);
    ::close(m_wake);
    ::unlink(m_path.c_str());
    m_socket = m_wake = -1;
}

void HostReportListener::Run()
{
    std::vector<Connection> open;
    std::vector<pollfd> polled;
    // Erasing invalidates references into open and shifts the later entries, so callers must not
    // touch their Connection afterwards.
    auto close = [&](size_t at, bool refused) {
        ::close(open[at].fd);
        open.erase(open.begin() + std::ptrdiff_t(at));
        if (refused)
            ++m_closed;
    };
    bool stopping = false;
    while (!stopping) {
        uint64_t now = GetTickCount64();
        // Without connections the wait has no limit; only the wake descriptor or a new connection
        // ends it.
        int timeout = -1;
        polled.assign({pollfd{m_wake, POLLIN, 0}, pollfd{m_socket, POLLIN, 0}});
        for (const Connection& c : open) {
            polled.push_back(pollfd{c.fd, POLLIN, 0});
            // With a deadline of 1500 and now at 1200 this is 300 ms; a passed deadline gives 0,
            // so poll returns at once. The cap keeps the value within int.
            const int left = c.deadline > now ? int(std::min<uint64_t>(c.deadline - now, 60000)) : 0;
            timeout = timeout < 0 ? left : std::min(timeout, left);
        }
        const int ready = ::poll(polled.data(), polled.size(), timeout);
        // An interrupted poll leaves every revents at 0, so the pass below merely checks
        // deadlines.
        if ((ready < 0 && errno != EINTR) || polled[0].revents != 0) {
            stopping = true;
            continue;
        }
        now = GetTickCount64();
        // Connections first (their slots in polled match open's order
        // until one is closed, so walk from the back).
        for (size_t i = open.size(); i-- > 0;) {
            Connection& c = open[i];
            // Slots 0 and 1 belong to the wake descriptor and the listening socket, so connection
            // i sits at i + 2. The deadline is tested only when nothing has come in.
            if ((polled[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                if (now >= c.deadline)
                    close(i, true);
                continue;
            }
            // Asks for no more than the current record lacks, so bytes of the next one stay in the
            // socket and the next poll reports them.
            const ssize_t n = ::recv(c.fd, c.message.data() + c.got, kMessageSize - c.got, 0);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0) {
                close(i, c.got != 0);  // an end between records is the sender's normal close
                continue;
            }
            if (now >= c.windowStart + 1000) {
                c.windowStart = now;
                c.windowBytes = 0;
            }
            c.windowBytes += size_t(n);
            c.got += size_t(n);
            // With the default 1048576 bytes, 225 records of 4640 bytes fit in a window; the 226th
            // brings the sum to 1048640 and closes the connection.
            if (c.windowBytes > m_limits.bytesPerSecond) {
                close(i, true);
                continue;
            }
            if (c.got < kMessageSize)
                continue;
            // Other connections wait while the handler runs. The buffer is reused for the next
            // record, so the handler must copy what it wants to keep.
            const int32_t answer = m_handler ? m_handler(Get32(c.message.data()), c.message.data() + 4, c.peer) : 0;
            // Low byte first: an answer of 102 goes out as 66 00 00 00.
            const uint8_t bytes[4] = {uint8_t(answer), uint8_t(answer >> 8), uint8_t(answer >> 16),
                                      uint8_t(uint32_t(answer) >> 24)};
            c.got = 0;
            c.deadline = GetTickCount64() + m_limits.readTimeoutMs;
            // MSG_NOSIGNAL turns a vanished peer into an error instead of SIGPIPE. A peer whose
            // buffer cannot take the four bytes is closed rather than waited for.
            if (::send(c.fd, bytes, sizeof bytes, MSG_NOSIGNAL | MSG_DONTWAIT) != ssize_t(sizeof bytes))
                close(i, true);
        }
        if ((polled[1].revents & POLLIN) == 0)
            continue;
        // Takes every waiting connection. Appending is fine here because polled is rebuilt before
        // its slots are used again.
        for (;;) {
            const int fd = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0)
                break;
            ucred peer{};
            socklen_t size = sizeof peer;
            if (open.size() >= m_limits.maxConnections ||
                ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != m_limits.peerUser) {
                ::close(fd);
                ++m_closed;
                continue;
            }
            Connection c;
            c.fd = fd;
            c.peer = int32_t(peer.pid);
            c.deadline = now + m_limits.readTimeoutMs;
            c.windowStart = now;
            open.push_back(std::move(c));
        }
    }
    // Connections still open at Stop are dropped, even inside a record, and do not count in
    // m_closed.
    for (const Connection& c : open)
        ::close(c.fd);
}

}  // namespace plat

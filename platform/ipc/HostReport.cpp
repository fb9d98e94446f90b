// Host records built byte by byte (the layout must not depend on the
// compiler's), and their delivery over a stream socket with poll-bounded
// waits. Every call opens its own connection, so a host that restarts is
// found again on the next report.
#include "platform/ipc/HostReport.h"

#include "platform/clock/Clock.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace plat {

namespace {

// Lowest byte first whatever the machine's own order: 0x12345678 is written as 78 56 34 12.
void Put32(uint8_t* at, uint32_t value)
{
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
    at[2] = uint8_t(value >> 16);
    at[3] = uint8_t(value >> 24);
}

// Writes two bytes per unit, low byte first, with no terminator and no bounds check; the caller
// cuts the text to its field beforehand.
void PutUnits(uint8_t* at, std::u16string_view units)
{
    for (char16_t unit : units) {
        *at++ = uint8_t(unit);
        *at++ = uint8_t(unit >> 8);
    }
}

// Sole owner of a descriptor, so each early return in SendHostRecords closes the socket. Copying
// is deleted because two owners would close the same number twice. A negative value is allowed and
// never closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// The folder that holds the socket must be ours alone: anyone who could
// write there could put a socket of their own in the host's place.
bool IsPrivateFolder(const std::string& socketPath)
{
    const size_t slash = socketPath.rfind('/');
    // A bare file name lies in the current folder, and "/x.sock" in the root, where substr(0, 0)
    // would give an empty name.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : socketPath.substr(0, slash);
    struct stat info {};
    // lstat does not follow a link in the last component, so a symbolic link to a folder fails the
    // S_ISDIR test.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    // No group or other bit may be set: mode 0700 passes, 0750 leaves 050 and fails.
    return info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

int RemainingMs(uint64_t deadline)
{
    const uint64_t now = GetTickCount64();
    // Testing for a passed deadline first keeps the unsigned subtraction from wrapping; 0 makes
    // poll look once without blocking. The cap keeps the result within int.
    return now >= deadline ? 0 : int(std::min<uint64_t>(deadline - now, 60000));
}

// Waits for events on fd until the deadline; false on timeout or error.
bool WaitFor(int fd, short events, uint64_t deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        // The time left is worked out anew on each turn, so signals that interrupt poll do not
        // extend the wait.
        const int ready = ::poll(&entry, 1, RemainingMs(deadline));
        // poll also reports errors and hang-ups nobody asked for; those alone count as failure.
        if (ready > 0)
            return (entry.revents & events) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool SendAll(int fd, const uint8_t* bytes, size_t size, uint64_t deadline)
{
    while (size > 0) {
        // Sends first and waits only when the socket is full, so the deadline matters only then.
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that could
        // end the process.
        const ssize_t sent = ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (sent > 0) {
            bytes += sent;
            size -= size_t(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}

bool ReceiveAll(int fd, uint8_t* bytes, size_t size, uint64_t deadline)
{
    while (size > 0) {
        const ssize_t got = ::recv(fd, bytes, size, 0);
        if (got > 0) {
            bytes += got;
            size -= size_t(got);
            continue;
        }
        // Zero means the peer closed the stream. recv sets no errno for it, so this test must come
        // before errno is read.
        if (got == 0)
            return false;
        if (errno == EINTR)
            continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLIN, deadline))
            continue;
        return false;
    }
    return true;
}

// The 0 returned is the count of answered records, so a caller can refuse in one return statement.
int Refuse(HostRefusal* refusal, HostRefusal why)
{
    if (refusal)
        *refusal = why;
    return 0;
}

}  // namespace

// Fixed offsets: process at 0, flag at 4, name length at 8, name from 12 to 531, text length at
// 532, text from 536 to 4631 (2048 units), level at 4632. Name and text are cut first, so neither
// runs into the next field. The name's length counts a terminator ("abc" gives 4), while
// lengthField is stored as given and not checked against the text.
HostRecord MakeHostRecord(uint32_t dataWord, uint32_t processId, uint32_t reportFlag, std::u16string_view name,
                          std::u16string_view textPart, uint32_t lengthField, int32_t level)
{
    HostRecord record;
    record.dataWord = dataWord;
    uint8_t* bytes = record.bytes.data();
    name = name.substr(0, kHostRecordNameUnits);
    textPart = textPart.substr(0, kHostRecordTextUnits);
    Put32(bytes + 0, processId);
    Put32(bytes + 4, reportFlag);
    Put32(bytes + 8, uint32_t(name.size() + 1));
    PutUnits(bytes + 12, name);
    Put32(bytes + 532, lengthField);
    PutUnits(bytes + 536, textPart);
    Put32(bytes + 4632, uint32_t(level));
    return record;
}

std::vector<HostRecord> MakeHostTextRecords(uint32_t processId, uint32_t reportFlag, std::u16string_view name,
                                            std::u16string_view text, int32_t level)
{
    std::vector<HostRecord> records;
    // Strictly greater, so the last record may hold a full 2048 units. 5000 units give records of
    // 2048, 2048 and 904, with length fields 2048, 2048 and 905; empty text still gives one
    // record, of length 1.
    while (text.size() > kHostRecordTextUnits) {
        records.push_back(MakeHostRecord(kHostDataLeadingText, processId, reportFlag, name,
                                         text.substr(0, kHostRecordTextUnits), uint32_t(kHostRecordTextUnits),
                                         level));
        text.remove_prefix(kHostRecordTextUnits);
    }
    records.push_back(
        MakeHostRecord(kHostDataText, processId, reportFlag, name, text, uint32_t(text.size() + 1), level));
    return records;
}

// Differs from MakeHostTextRecords only where the text is a multiple of 2048 above 2048 itself:
// 4096 units give two leading parts and an empty last record of length 1, not one leading part and
// a full last record.
std::vector<HostRecord> MakeHostTextRecordsExact(uint32_t processId, uint32_t reportFlag, std::u16string_view name,
                                                 std::u16string_view text, int32_t level)
{
    if (text.size() <= kHostRecordTextUnits)
        return MakeHostTextRecords(processId, reportFlag, name, text, level);
    // k leading parts, k = ((units - 2048) >> 11) + 1: the last record keeps
    // between 0 and 2047 units.
    const size_t leading = ((text.size() - kHostRecordTextUnits) >> 11) + 1;
    std::vector<HostRecord> records;
    for (size_t i = 0; i < leading; ++i)
        records.push_back(MakeHostRecord(kHostDataLeadingText, processId, reportFlag, name,
                                         text.substr(i * kHostRecordTextUnits, kHostRecordTextUnits),
                                         uint32_t(kHostRecordTextUnits), level));
    // For an exact multiple the start equals the text's size, which substr allows and answers with
    // an empty view.
    const std::u16string_view rest = text.substr(leading * kHostRecordTextUnits);
    records.push_back(
        MakeHostRecord(kHostDataText, processId, reportFlag, name, rest, uint32_t(rest.size() + 1), level));
    return records;
}

std::string HostReportSocketPath(uint64_t host)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty path stands for "no socket"; SendHostRecords refuses it as BadName.
    if (host == 0 || !runtime || !*runtime)
        return {};
    return std::string(runtime) + "/lumetra/host-" + std::to_string(host) + ".sock";
}

HostRecord MakeHostUrlRecord(uint32_t processId, std::u16string_view name, std::u16string_view url)
{
    // Cut before the length is taken, so the length field matches the text stored.
    url = url.substr(0, kHostRecordUrlUnits);
    return MakeHostRecord(kHostDataOpenSource, processId, 0, name, url, uint32_t(url.size() + 1), 0);
}

// Checks path, folder and peer before sending a byte, then sends the records one at a time, each
// waiting for its answer. Returns how many were answered. Fewer than given with refusal None means
// the exchange broke off midway; lastAnswer is left untouched if no answer came.
int SendHostRecords(const std::string& socketPath, const std::vector<HostRecord>& records, uint32_t timeoutMs,
                    HostRefusal* refusal, int32_t* lastAnswer)
{
    if (refusal)
        *refusal = HostRefusal::None;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, which leaves a byte for the terminator; the
    // address starts zeroed, so the memcpy below need not copy one.
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return Refuse(refusal, HostRefusal::BadName);
    if (!IsPrivateFolder(socketPath))
        return Refuse(refusal, HostRefusal::UnsafeFolder);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size());

    // Non-blocking, so that waiting happens in poll under a deadline; close-on-exec keeps the
    // socket out of programs this process starts.
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.Get() < 0)
        return Refuse(refusal, HostRefusal::Unreachable);
    uint64_t deadline = GetTickCount64() + timeoutMs;
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN)
            return Refuse(refusal, HostRefusal::Unreachable);
        int error = 0;
        socklen_t size = sizeof error;
        if (!WaitFor(socket.Get(), POLLOUT, deadline) ||
            ::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return Refuse(refusal, HostRefusal::Unreachable);
    }
    // The kernel supplies these credentials, not the peer's own word. The call's result is tested
    // first, because the zeroed uid would otherwise read as root.
    ucred peer{};
    socklen_t peerSize = sizeof peer;
    if (::getsockopt(socket.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) != 0 || peer.uid != ::geteuid())
        return Refuse(refusal, HostRefusal::ForeignPeer);

    int answered = 0;
    for (const HostRecord& record : records) {
        // Each record gets the full timeout again, so a call with many records may last several
        // times timeoutMs.
        deadline = GetTickCount64() + timeoutMs;
        uint8_t word[4];
        Put32(word, record.dataWord);
        uint8_t answer[4];
        // A failure ends the loop: after part of a record or a missing answer, the two sides would
        // no longer agree on where the next record starts.
        if (!SendAll(socket.Get(), word, sizeof word, deadline) ||
            !SendAll(socket.Get(), record.bytes.data(), record.bytes.size(), deadline) ||
            !ReceiveAll(socket.Get(), answer, sizeof answer, deadline))
            break;
        ++answered;
        // The bytes are widened to unsigned before shifting, as a top byte of 0x80 or more would
        // not fit a signed int; FF FF FF FF reads as -1.
        if (lastAnswer)
            *lastAnswer = int32_t(uint32_t(answer[0]) | uint32_t(answer[1]) << 8 | uint32_t(answer[2]) << 16 |
                                  uint32_t(answer[3]) << 24);
    }
    return answered;
}

}  // namespace plat

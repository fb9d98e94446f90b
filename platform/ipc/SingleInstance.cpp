// The single-instance lock and its signal socket. A small SHA-256 of its
// own names the files: the layer below the engine has no digest to share.
#include "platform/ipc/SingleInstance.h"

#include "platform/error/LastError.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

namespace plat {

namespace {

// The first byte of a connection picks the record kind. A signal is this byte alone. A text is
// kTextByte, a four-byte count of UTF-16 units and then the units, both low byte first, so "A"
// travels as 5B 01 00 00 00 41 00. The listener drops a connection that starts with any other
// byte. SignalText and ReadTextRecord must agree on this layout.
constexpr unsigned char kSignalByte = 0x5A;
constexpr unsigned char kTextByte = 0x5B;
// The whole record must arrive within this time: a peer that stalls holds
// the listener no longer.
constexpr auto kRecordTime = std::chrono::milliseconds(2000);

using Clock = std::chrono::steady_clock;

// Reads exactly size bytes before the deadline; false on an early end, an
// error or the deadline.
bool ReadExactly(int fd, unsigned char* out, size_t size, Clock::time_point deadline)
{
    while (size > 0) {
        // Worked out again on each pass, so a peer that sends one byte at a time cannot stretch
        // the deadline. Less than a whole millisecond left rounds down to 0 and counts as expired.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd one{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&one, 1, static_cast<int>(left)) != 1)
            return false;
        // After poll this does not wait, but it may return fewer bytes than asked for, hence the
        // loop. 0 means the peer closed early.
        const ssize_t got = ::recv(fd, out, size, 0);
        if (got <= 0)
            return false;
        out += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

// True when the peer ends the connection before the deadline with nothing
// more sent.
bool EndsHere(int fd, Clock::time_point deadline)
{
    unsigned char extra = 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd one{fd, POLLIN, 0};
    // Only a recv of 0, the end of the stream, passes. One byte too many or an error makes the
    // whole text record invalid.
    return left > 0 && ::poll(&one, 1, static_cast<int>(left)) == 1 && ::recv(fd, &extra, 1, 0) == 0;
}

// The text of a text record after its first byte; nothing when damaged.
std::optional<std::u16string> ReadTextRecord(int fd, Clock::time_point deadline)
{
    unsigned char head[4];
    if (!ReadExactly(fd, head, sizeof(head), deadline))
        return std::nullopt;
    const uint32_t count = uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 |
                           uint32_t(head[3]) << 24;
    // Checked before the buffer is allocated: a count of 0xFFFFFFFF would otherwise ask for about
    // 8 GB on a peer's word.
    if (count > SingleInstance::kMaxTextUnits)
        return std::nullopt;
    std::string bytes(size_t(count) * 2, '\0');
    if (!ReadExactly(fd, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), deadline) ||
        !EndsHere(fd, deadline))
        return std::nullopt;
    std::u16string text(count, u'\0');
    for (uint32_t i = 0; i < count; ++i) {
        // The uint8_t casts prevent sign extension: where char is signed, a low byte of 0xE9 would
        // otherwise turn 0x00E9 into 0xFFE9.
        text[i] = static_cast<char16_t>(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
        if (text[i] == 0)
            return std::nullopt;
    }
    return text;
}

// Good for one message per object: HexOf leaves its result in m_h, so a second call would continue
// from the first digest. Hash therefore uses a fresh temporary.
class Sha256 {
public:
    std::string HexOf(const unsigned char* data, size_t size)
    {
        uint64_t bits = uint64_t(size) * 8;
        size_t full = size / 64;
        for (size_t i = 0; i < full; ++i)
            Block(data + i * 64);
        unsigned char tail[128] = {};
        const size_t rest = size - full * 64;
        std::memcpy(tail, data + full * 64, rest);
        tail[rest] = 0x80;
        // The 0x80 mark and the eight length bytes must fit behind the rest. With 55 bytes left,
        // 55 + 1 + 8 = 64 fills one block exactly; with 56 a second block is needed.
        const size_t tailSize = rest < 56 ? 64 : 128;
        // The length in bits goes big-endian into the last eight bytes. A 3-byte message has 24
        // bits, so the final byte is 0x18 and the seven before it are 0.
        for (int i = 0; i < 8; ++i)
            tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
        Block(tail);
        if (tailSize == 128)
            Block(tail + 64);
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (uint32_t word : m_h)
            for (int shift = 28; shift >= 0; shift -= 4)
                hex.push_back(digits[(word >> shift) & 0xF]);
        return hex;
    }

private:
    // n must stay within 1 to 31, since shifting a 32-bit value by 32 is undefined. The calls here
    // use 2 to 25.
    static uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
    void Block(const unsigned char* p)
    {
        static const uint32_t k[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 |
                   uint32_t(p[4 * i + 3]);
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = m_h[0], b = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4], f = m_h[5], g = m_h[6], h = m_h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // The order matters: each variable takes its neighbour's old value before that
            // neighbour is overwritten, and t1 and t2 were computed from the old values
            // beforehand.
            h = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
        }
        const uint32_t add[8] = {a, b, c, d, e, f, g, h};
        for (int i = 0; i < 8; ++i)
            m_h[i] += add[i];
    }
    uint32_t m_h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
};

// The folder, made when missing; true when it is ours and closed to others.
bool OwnFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st{};
    // lstat looks at the entry itself, so a symbolic link fails S_ISDIR even when it leads to a
    // good folder. Mode 0700 passes; 0750 leaves 050 under the mask and is refused.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

bool Address(const std::string& path, sockaddr_un& out)
{
    out = {};
    out.sun_family = AF_UNIX;
    // Equality is refused too, which keeps one byte for the terminating zero that the clearing
    // above provides. A path is never cut short, as that would name a different socket.
    if (path.size() >= sizeof(out.sun_path))
        return false;
    std::memcpy(out.sun_path, path.c_str(), path.size());
    return true;
}

}  // namespace

// The listener thread holds a reference to this object, so it must be joined before the state goes
// away.
struct SingleInstance::State {
    // Stays open even when another process holds the lock, so a value of 0 or more does not mean
    // ownership; holder does.
    int lock = -1;
    int listener = -1;
    // A pipe: the destructor writes to [1] to end the thread's poll on [0].
    int wake[2] = {-1, -1};
    bool holder = false;
    std::string base;  // folder + hash
    std::thread thread;
};

SingleInstance::SingleInstance() : m_state(std::make_unique<State>()) {}

SingleInstance::~SingleInstance()
{
    // The order is deliberate. The thread goes first because it still uses the descriptors. The
    // socket name is removed while the lock is held; after the lock is released, a new holder
    // could have bound the same path and would lose its socket. The join waits for a running
    // callback, so a callback must not destroy this object.
    State& s = *m_state;
    if (s.thread.joinable()) {
        const char stop = 0;
        (void)!::write(s.wake[1], &stop, 1);
        s.thread.join();
    }
    for (int fd : {s.listener, s.wake[0], s.wake[1]})
        if (fd >= 0)
            ::close(fd);
    if (s.holder)
        ::unlink((s.base + ".sock").c_str());
    if (s.lock >= 0)
        ::close(s.lock);
}

std::string SingleInstance::Folder()
{
    // A relative value is ignored, as the folder would then depend on each process's working
    // directory and two instances could miss each other.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return std::string(runtime) + "/lumetra/";
    return "/tmp/lumetra-" + std::to_string(::geteuid()) + "/";
}

std::string SingleInstance::Hash(std::u16string_view name)
{
    // The UTF-16 units, little-endian: the name exactly as given.
    std::string bytes;
    // The digest always has 64 hex digits, so slashes or great length in the name cannot affect
    // the file path.
    for (char16_t unit : name) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return Sha256().HexOf(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

uint32_t SingleInstance::Create(std::u16string_view name)
{
    State& s = *m_state;
    // One object makes one attempt: once the lock file is open, a further call ends here, whether
    // or not the lock was won.
    if (s.lock >= 0)
        return ERROR_ALREADY_EXISTS;
    const std::string folder = Folder();
    // Checked without the final slash, which would follow a link.
    if (!OwnFolder(folder.substr(0, folder.size() - 1)))
        return ERROR_ACCESS_DENIED;
    s.base = folder + Hash(name);
    // O_CLOEXEC matters for the lock as well: flock belongs to the open file, so a program started
    // from here that inherited the descriptor could keep the lock after this process ends.
    const int fd = ::open((s.base + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == ELOOP ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND;
    struct stat st{};
    // Checks the opened descriptor rather than the path, so the file examined is the one that gets
    // locked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return ERROR_ACCESS_DENIED;
    }
    s.lock = fd;
    // Does not wait. The kernel drops the lock when its holder dies, so a leftover .lock file does
    // not block the next start. On failure the descriptor stays in the state, and base stays set
    // for Signal and SignalText.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return ERROR_ALREADY_EXISTS;
    s.holder = true;
    return 0;
}

bool SingleInstance::Listen(std::function<void()> onSignal)
{
    // With no text callback, text records are still read but then dropped.
    return Listen(std::move(onSignal), {});
}

bool SingleInstance::Listen(std::function<void()> onSignal, std::function<void(std::u16string)> onText)
{
    State& s = *m_state;
    if (!s.holder || s.thread.joinable() || !onSignal)
        return false;
    const std::string path = s.base + ".sock";
    sockaddr_un address;
    if (!Address(path, address))
        return false;
    // A socket left by a holder that died: the lock says it is stale.
    ::unlink(path.c_str());
    s.listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The mode is narrowed before listen, and until listen a connect is refused, so nobody gets in
    // under the wider mode. The pipe must exist before the thread starts polling it.
    if (s.listener < 0 || ::bind(s.listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(s.listener, 8) != 0 || ::pipe2(s.wake, O_CLOEXEC) != 0)
        return false;
    s.thread = std::thread([&s, onSignal = std::move(onSignal), onText = std::move(onText)] {
        for (;;) {
            pollfd fds[2] = {{s.listener, POLLIN, 0}, {s.wake[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            // Tested before accepting, so a stop request wins over waiting connections.
            if (fds[1].revents)
                return;
            const int peer = ::accept4(s.listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (peer < 0)
                continue;
            ucred cred{};
            socklen_t size = sizeof(cred);
            // One deadline covers the kind byte and the whole text. Peers are served one after
            // another, so a stalled one delays the rest by about two seconds at most.
            const auto deadline = Clock::now() + kRecordTime;
            unsigned char kind = 0;
            const bool ours = ::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 &&
                              cred.uid == ::geteuid();
            const bool read = ours && ReadExactly(peer, &kind, 1, deadline);
            std::optional<std::u16string> text;
            if (read && kind == kTextByte)
                text = ReadTextRecord(peer, deadline);
            ::close(peer);
            // Callbacks run on this thread after the peer is closed. While one runs, no other
            // connection is accepted, and an exception leaving it would end the process.
            if (read && kind == kSignalByte)
                onSignal();
            else if (text && onText)
                onText(std::move(*text));
        }
    });
    return true;
}

bool SingleInstance::Signal()
{
    return SendRecord(std::string(1, static_cast<char>(kSignalByte)));
}

bool SingleInstance::SignalText(std::u16string_view text)
{
    // Refuses what ReadTextRecord would reject, so the caller gets false instead of the text
    // vanishing at the receiver.
    if (text.size() > kMaxTextUnits || text.find(u'\0') != std::u16string_view::npos)
        return false;
    std::string record(1, static_cast<char>(kTextByte));
    const uint32_t count = static_cast<uint32_t>(text.size());
    for (int shift = 0; shift < 32; shift += 8)
        record.push_back(static_cast<char>(count >> shift));
    for (char16_t unit : text) {
        record.push_back(static_cast<char>(unit & 0xFF));
        record.push_back(static_cast<char>(unit >> 8));
    }
    return SendRecord(record);
}

bool SingleInstance::SendRecord(const std::string& record)
{
    State& s = *m_state;
    // Needs a Create that got as far as setting base and did not win the lock; the holder cannot
    // signal itself.
    if (s.base.empty() || s.holder)
        return false;
    sockaddr_un address;
    if (!Address(s.base + ".sock", address))
        return false;
    // The holder may have taken the lock a moment before its socket exists.
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Each attempt takes a new socket, since one whose connect failed is not reliably
        // reusable. Fifty attempts with 20 ms pauses wait about one second in total.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
            size_t sent = 0;
            while (sent < record.size()) {
                // MSG_NOSIGNAL turns a closed receiver into an error return instead of a SIGPIPE
                // that could end the process.
                const ssize_t n = ::send(fd, record.data() + sent, record.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<size_t>(n);
            }
            ::close(fd);
            // True means the bytes were handed to the socket, not that a callback ran. A send that
            // breaks off is not retried.
            return sent == record.size();
        }
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace plat

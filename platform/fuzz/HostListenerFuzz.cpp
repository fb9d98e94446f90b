// Hunts for crashes, hangs, leaks and reads past a record when the host
// report listener takes connections from outside: each input is a script
// of connections that send pieces of the input, stop inside a record, end
// abruptly, pause past the read time-out or flood past the byte budget.
// The listener is started once per process (tight limits, so stalls cost
// milliseconds); its handler reads every byte of each record it is given.
#include "platform/ipc/HostReportListener.h"

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

char g_folder[64] = "/tmp/lumhostfuzz-XXXXXX";

void RemoveFolder()
{
    const std::string folder = g_folder;
    ::unlink((folder + "/lumetra/host.sock").c_str());
    ::rmdir((folder + "/lumetra").c_str());
    ::rmdir(folder.c_str());
}

plat::HostReportListener& Listener()
{
    static plat::HostReportListener* listener = [] {
        if (!::mkdtemp(g_folder))
            std::abort();
        std::atexit(RemoveFolder);
        auto* made = new plat::HostReportListener;
        plat::HostReportLimits limits;
        limits.readTimeoutMs = 5;
        limits.bytesPerSecond = 3 * (4 + plat::kHostRecordSize);
        limits.maxConnections = 3;
        const bool started = made->Start(std::string(g_folder) + "/lumetra/host.sock",
                                         [](uint32_t word, const uint8_t* record, int32_t) {
                                             uint32_t sum = word;
                                             for (size_t i = 0; i < plat::kHostRecordSize; ++i)
                                                 sum += record[i];
                                             return int32_t(sum);
                                         },
                                         nullptr, limits);
        if (!started)
            std::abort();
        return made;
    }();
    return *listener;
}

int Connect(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Drain(int fd)
{
    uint8_t answers[64];
    while (::recv(fd, answers, sizeof answers, MSG_DONTWAIT) > 0) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = Listener().Path();
    std::vector<int> open;
    size_t at = 0;
    while (at < size) {
        const uint8_t op = data[at++];
        const size_t which = open.empty() ? 0 : (op >> 3) % open.size();
        switch (op & 7) {
        case 0:
        case 1:
            if (open.size() < 5)
                if (const int fd = Connect(path); fd >= 0)
                    open.push_back(fd);
            break;
        case 2:  // a piece of the input, up to 64 units of 73 bytes
        case 3:
            if (!open.empty()) {
                const size_t length = std::min(size - at, size_t(op >> 2) * 73 + 1);
                ::send(open[which], data + at, length, MSG_NOSIGNAL | MSG_DONTWAIT);
                at += length;
                Drain(open[which]);
            }
            break;
        case 4:  // a whole record of the next bytes (zeros where they end)
            if (!open.empty()) {
                std::vector<uint8_t> record(4 + plat::kHostRecordSize, 0);
                const size_t length = std::min(size - at, record.size());
                std::memcpy(record.data(), data + at, length);
                at += length;
                ::send(open[which], record.data(), record.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                Drain(open[which]);
            }
            break;
        case 5:  // an end inside whatever was sent
            if (!open.empty()) {
                ::close(open[which]);
                open.erase(open.begin() + std::ptrdiff_t(which));
            }
            break;
        case 6:  // a pause past the read time-out
            ::poll(nullptr, 0, 6);
            break;
        default:
            if (!open.empty())
                ::shutdown(open[which], SHUT_WR);
            break;
        }
    }
    for (const int fd : open) {
        Drain(fd);
        ::close(fd);
    }
    return 0;
}

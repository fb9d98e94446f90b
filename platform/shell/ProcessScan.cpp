// The process scan of ProcessScan.h over /proc.
#include "platform/shell/ProcessScan.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace plat {

namespace {

std::string Canonical(const std::string& path)
{
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

std::string ReadLink(const std::string& path)
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
    return length > 0 && size_t(length) < sizeof buffer ? std::string(buffer, size_t(length)) : std::string();
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Field 22 of /proc/<pid>/stat, read after the name's closing parenthesis,
// as the name itself may hold blanks and parentheses.
uint64_t StartTime(int32_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    const char* at = text.c_str() + close + 1;
    for (int field = 3; field < 22 && *at; ++field) {
        while (*at == ' ')
            ++at;
        while (*at && *at != ' ')
            ++at;
    }
    return std::strtoull(at, nullptr, 10);
}

bool Counts(const std::string& file, const std::string& folder, const std::vector<std::string>& names)
{
    if (file.size() <= folder.size() + 1 || file.compare(0, folder.size(), folder) != 0 || file[folder.size()] != '/')
        return false;
    const std::string name = BaseName(file);
    for (const std::string& wanted : names)
        if (strcasecmp(name.c_str(), wanted.c_str()) == 0)
            return true;
    return false;
}

// Whether one of the process's files counts: the executable, then each
// mapped file (the sixth field of each line of maps, the rest of the line).
bool UsesFolder(const std::string& proc, const std::string& exe, const std::string& folder,
                const std::vector<std::string>& names)
{
    if (!exe.empty() && Counts(exe, folder, names))
        return true;
    std::ifstream maps(proc + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        size_t at = 0;
        for (int field = 0; field < 5 && at != std::string::npos; ++field) {
            at = line.find(' ', at);
            if (at != std::string::npos)
                at = line.find_first_not_of(' ', at);
        }
        if (at == std::string::npos || line[at] != '/')
            continue;
        std::string file = line.substr(at);
        constexpr const char deleted[] = " (deleted)";
        if (file.size() > sizeof deleted - 1 && file.compare(file.size() - (sizeof deleted - 1), std::string::npos, deleted) == 0)
            file.resize(file.size() - (sizeof deleted - 1));
        if (Counts(file, folder, names))
            return true;
    }
    return false;
}

int PidfdOpen(int32_t pid)
{
    return int(syscall(SYS_pidfd_open, pid, 0));
}

bool WaitEnded(int pidfd, int ms)
{
    struct pollfd entry {pidfd, POLLIN, 0};
    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long spent = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        const int result = poll(&entry, 1, int(spent >= ms ? 0 : ms - spent));
        if (result > 0)
            return true;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

}  // namespace

std::map<int32_t, RunningProcess> FindProcessesUsing(const std::string& folder, const std::vector<std::string>& names)
{
    std::map<int32_t, RunningProcess> found;
    const std::string canonical = Canonical(folder);
    if (canonical.empty() || canonical == "/")
        return found;
    DIR* dir = opendir("/proc");
    if (!dir)
        return found;
    const int32_t self = int32_t(getpid());
    const uid_t user = geteuid();
    while (dirent* entry = readdir(dir)) {
        char* end = nullptr;
        const long number = std::strtol(entry->d_name, &end, 10);
        if (*end || number <= 0 || number > INT32_MAX || int32_t(number) == self)
            continue;
        const std::string proc = std::string("/proc/") + entry->d_name;
        struct stat info {};
        if (stat(proc.c_str(), &info) != 0 || info.st_uid != user)
            continue;
        std::string exe = ReadLink(proc + "/exe");
        constexpr const char deleted[] = " (deleted)";
        if (exe.size() > sizeof deleted - 1 && exe.compare(exe.size() - (sizeof deleted - 1), std::string::npos, deleted) == 0)
            exe.resize(exe.size() - (sizeof deleted - 1));
        if (!UsesFolder(proc, exe, canonical, names))
            continue;
        found[int32_t(number)] = RunningProcess{BaseName(exe), StartTime(int32_t(number))};
    }
    closedir(dir);
    return found;
}

int EndRunningProcess(int32_t pid, const RunningProcess& process, int graceMs)
{
    const int pidfd = PidfdOpen(pid);
    if (pidfd < 0)
        return errno == ESRCH ? 1 : 0;
    // Checked after the pidfd holds the process: the number cannot change
    // hands between this check and the signal.
    if (StartTime(pid) != process.startTime) {
        close(pidfd);
        return 1;
    }
    int ended = 0;
    if (syscall(SYS_pidfd_send_signal, pidfd, SIGTERM, nullptr, 0) != 0) {
        ended = errno == ESRCH ? 1 : 0;
    } else if (WaitEnded(pidfd, graceMs)) {
        ended = 1;
    } else if (syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0) == 0 || errno == ESRCH) {
        ended = WaitEnded(pidfd, graceMs) ? 1 : 0;
    }
    close(pidfd);
    return ended;
}

}  // namespace plat

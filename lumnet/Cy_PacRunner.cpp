// Cy_PacRunner: starts the script helper, hands it the script and the
// question over a socket pair and reads its answer within the bounds.
#include "Cy_PacRunner_p.h"

#include "platform/clock/Clock.h"
#include "platform/error/LastError.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex g_pathLock;
std::string g_helperPath;

std::string DefaultHelperPath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&DefaultHelperPath), &info) || !info.dli_fname)
        return std::string();
    std::error_code ec;
    const std::filesystem::path library = std::filesystem::absolute(info.dli_fname, ec);
    if (ec)
        return std::string();
    return (library.parent_path() / "lumpac").string();
}

void AppendField(std::string& input, const Cy_XString& text)
{
    input += std::to_string(text.GetLength());
    input += '\n';
    input.append(text.GetString(), size_t(text.GetLength()));
}

// Closes a descriptor on every path out of Run.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

// Starts the helper with its standard input and output on child and its
// error output on /dev/null; every other descriptor is closed in the child.
pid_t StartHelper(const std::string& path, int child, const Cy_PacLimits& limits)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    bool ready = posix_spawn_file_actions_adddup2(&actions, child, STDIN_FILENO) == 0 &&
                 posix_spawn_file_actions_adddup2(&actions, child, STDOUT_FILENO) == 0 &&
                 posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
                 posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
                 posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
                 posix_spawnattr_setsigdefault(&attributes, &all) == 0 &&
                 posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;

    const std::string cpu = std::to_string(limits.cpuSeconds);
    const std::string memory = std::to_string(limits.memoryMiB);
    std::vector<char*> argv = {const_cast<char*>("lumpac"), const_cast<char*>(cpu.c_str()),
                               const_cast<char*>(memory.c_str()), nullptr};
    // Only the time zone is passed on: the date helpers of a script read it,
    // and nothing else of this process's environment is the script's business.
    std::string zone;
    std::vector<char*> envp;
    if (const char* tz = std::getenv("TZ")) {
        zone = std::string("TZ=") + tz;
        envp.push_back(zone.data());
    }
    envp.push_back(nullptr);

    pid_t pid = -1;
    if (ready && posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int WaitForExit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void Cy_PacRunner::SetHelperPath(const std::string& path)
{
    std::lock_guard<std::mutex> hold(g_pathLock);
    g_helperPath = path;
}

std::string Cy_PacRunner::HelperPath()
{
    std::lock_guard<std::mutex> hold(g_pathLock);
    return g_helperPath.empty() ? DefaultHelperPath() : g_helperPath;
}

int Cy_PacRunner::Run(const Cy_XString& script, const Cy_XString& url, const Cy_XString& host, Cy_XString& answer,
                      const Cy_PacLimits& limits)
{
    answer = Cy_XString();
    if (script.GetLength() > kMaxScript || url.GetLength() > 8192 || host.GetLength() > 8192 ||
        limits.wallMilliseconds <= 0 || limits.cpuSeconds <= 0 || limits.memoryMiB <= 0) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string path = HelperPath();
    int pair[2];
    if (path.empty() || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        plat::SetLastError(plat::ERROR_FILE_NOT_FOUND);
        return 0;
    }
    Descriptor parent{pair[0]};
    Descriptor child{pair[1]};
    const pid_t pid = StartHelper(path, child.fd, limits);
    close(child.fd);
    child.fd = -1;
    if (pid < 0) {
        plat::SetLastError(plat::ERROR_FILE_NOT_FOUND);
        return 0;
    }
    fcntl(parent.fd, F_SETFL, fcntl(parent.fd, F_GETFL) | O_NONBLOCK);

    std::string input;
    AppendField(input, script);
    AppendField(input, url);
    AppendField(input, host);

    // One loop sends the question and collects the answer, so a helper that
    // answers before it has read everything cannot stall either side.
    const uint64_t deadline = plat::GetTickCount64() + uint64_t(limits.wallMilliseconds);
    size_t sent = 0;
    bool writing = true;
    bool overrun = false;
    bool timedOut = false;
    std::string output;
    for (;;) {
        const uint64_t now = plat::GetTickCount64();
        if (now >= deadline) {
            timedOut = true;
            break;
        }
        pollfd watch{parent.fd, short(POLLIN | (writing ? POLLOUT : 0)), 0};
        const int ready = poll(&watch, 1, int(deadline - now));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        if (writing && (watch.revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = send(parent.fd, input.data() + sent, input.size() - sent, MSG_NOSIGNAL);
            if (n > 0)
                sent += size_t(n);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                writing = false;
            if (sent == input.size()) {
                shutdown(parent.fd, SHUT_WR);
                writing = false;
            }
        }
        if (watch.revents & (POLLIN | POLLHUP | POLLERR)) {
            char block[1024];
            const ssize_t n = recv(parent.fd, block, sizeof block, 0);
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                break;
            }
            output.append(block, size_t(n));
            if (output.size() > size_t(kMaxAnswer)) {
                overrun = true;
                break;
            }
        }
    }
    // The helper may still run (time-out, an overlong answer): it is ended
    // before it is reaped, so no question leaves a process behind.
    kill(pid, SIGKILL);
    const int status = WaitForExit(pid);
    if (timedOut) {
        plat::SetLastError(plat::ERROR_TIMEOUT);
        return 0;
    }
    if (overrun || status != 0 || sent != input.size()) {
        plat::SetLastError(plat::ERROR_NOT_SUPPORTED);
        return 0;
    }
    answer = Cy_XString(output.data(), int(output.size()));
    return 1;
}

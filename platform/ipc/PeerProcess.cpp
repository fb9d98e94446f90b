// Peer checks on kill(pid, 0) and random numbers from getrandom.
#include "platform/ipc/PeerProcess.h"

#include <cerrno>
#include <csignal>
#include <sys/random.h>
#include <sys/types.h>

namespace plat {

bool ProcessExists(uint32_t processId)
{
    // kill treats 0 as the caller's process group and negative ids as groups or everyone;
    // 4294967295 would turn into -1.
    if (processId == 0 || processId > uint32_t(INT32_MAX))
        return false;
    // Signal 0 delivers nothing; EPERM still proves the process exists.
    return kill(pid_t(processId), 0) == 0 || errno == EPERM;
}

bool SecureRandom32(uint32_t& out)
{
    for (;;) {
        const ssize_t got = getrandom(&out, sizeof out, 0);
        if (got == ssize_t(sizeof out))
            return true;
        if (got < 0 && errno == EINTR)
            continue;
        return false;
    }
}

}  // namespace plat

// The start-up checks of Cy_InstallerChecks.h.
#include "Cy_InstallerChecks.h"

#include "Cy_InstallRegistration.h"
#include "Cy_InstallVersion.h"
#include "Cy_InstallerStrings.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

namespace Cy_InstallerChecks {

namespace {

// Gates an installation in two separate ways: a lock object that keeps one file descriptor flocked
// while it lives, and Run, which tests rights, installed version and free space and stops at the
// first check that fails. The prefix may not exist yet, so Run tests its nearest existing ancestor
// instead. The state shared between calls is the replaceable free-space reader: SetFreeSpaceReader
// stores it and Run copies it out, both under g_readerLock.
std::mutex g_readerLock;
FreeSpaceReader g_reader;

bool StatvfsFree(const std::string& path, uint64_t& bytes)
{
    struct statvfs info {};
    if (statvfs(path.c_str(), &info) != 0)
        return false;
    // f_bavail counts blocks in units of f_frsize, not f_bsize. Widening both before the product
    // keeps it from overflowing where the fields are 32 bits wide.
    bytes = uint64_t(info.f_bavail) * uint64_t(info.f_frsize);
    return true;
}

// The prefix, or its nearest folder that exists: what the installation
// will create its folders in.
std::string ExistingFolder(std::string path)
{
    while (path.size() > 1 && access(path.c_str(), F_OK) != 0) {
        // The search starts one character before the last, so a closing slash is passed over:
        // "/opt/lum/" becomes "/opt". The size test in the loop keeps size() - 2 from wrapping.
        const size_t slash = path.find_last_of('/', path.size() - 2);
        path = slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
    }
    return path;
}

std::string Format(int id, const std::string& first, const std::string& second = std::string())
{
    return Cy_InstallerStrings::Format(id, Cy_InstallerStrings::CurrentLanguage(), first, second);
}

}  // namespace

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool InstanceLock::Acquire(int waitMs)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = runtime && runtime[0] == '/' ? runtime : "/tmp";
    folder += "/lumetra";
    // The runtime programs keep their single-instance locks in the same
    // folder and refuse it once others may enter it: it is made closed,
    // and closed again when an older installer left it open.
    struct stat info {};
    // lstat looks at the entry itself, so a symbolic link does not count as a folder here. Mode
    // 0755 & 077 is 055 and is tightened; 0700 gives 0 and is left alone.
    if (mkdir(folder.c_str(), 0700) != 0 && errno == EEXIST && lstat(folder.c_str(), &info) == 0 &&
        S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) != 0)
        (void)chmod(folder.c_str(), 0700);
    // An flock belongs to the open file description. Without O_CLOEXEC a program started from here
    // would inherit it and could keep the lock held after the installer ends.
    m_fd = open((folder + "/installer.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0)
        return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        // The deadline is tested after an attempt, so waitMs 0 still tries once.
        if (std::chrono::steady_clock::now() >= end)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Resetting m_fd keeps the destructor from closing a number that may since belong to another
    // file.
    close(m_fd);
    m_fd = -1;
    return false;
}

void SetFreeSpaceReader(FreeSpaceReader reader)
{
    std::lock_guard<std::mutex> held(g_readerLock);
    g_reader = std::move(reader);
}

bool Run(const std::string& prefix, bool prompts, const Prompts& user)
{
    const std::string folder = ExistingFolder(prefix);
    // Creating entries in a folder takes both write and search permission on it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        user.show(Cy_InstallerStrings::Text(315));
        return false;
    }

    std::string installed;
    // A missing or empty version counts as a first installation, with nothing to compare or ask.
    if (Cy_InstallRegistration::ReadInstalledValue("DisplayVersion", installed) && !installed.empty()) {
        const std::string ours = Cy_InstallRegistration::kEngineVersion;
        const int order = Cy_InstallVersion::Compare(ours, installed);
        if (order < 0) {
            user.show(Format(312, ours, installed));
            return false;
        }
        if (prompts && !user.ask(order > 0 ? Format(311, installed, ours) : Format(314, ours)))
            return false;
    }

    uint64_t bytes = 0;
    FreeSpaceReader reader;
    {
        // The reader is copied so that it runs outside the lock; one that itself calls
        // SetFreeSpaceReader would otherwise deadlock.
        std::lock_guard<std::mutex> held(g_readerLock);
        reader = g_reader;
    }
    if (!(reader ? reader(folder, bytes) : StatvfsFree(folder, bytes)))
        return false;
    // The shift rounds down: 15.9 MiB counts as 15 and passes, 14.9 counts as 14 and is refused.
    const uint64_t mebibytes = bytes >> 20;
    if (mebibytes < kRequiredMiB) {
        user.show(Format(310, std::to_string(mebibytes), std::to_string(kRequiredMiB)));
        return false;
    }
    return true;
}

}  // namespace Cy_InstallerChecks

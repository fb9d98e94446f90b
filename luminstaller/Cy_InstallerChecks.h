// What the installer checks before it shows its window: that no other
// installer runs, that this user may write the prefix, the installed
// engine's version against this one, and the free space.
//
// A prefix this user cannot write (a system prefix without root) is
// refused with text 315; nothing is ever run with raised rights.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Cy_InstallerChecks {

// The free space in MiB the installation needs.
inline constexpr uint64_t kRequiredMiB = 15;

// One installer at a time: an flock on
// $XDG_RUNTIME_DIR/lumetra/installer.lock (the user's temporary folder when
// the variable is unset), held while the object lives.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    // Waits up to waitMs for the lock: false when another installer holds it.
    bool Acquire(int waitMs = 200);

private:
    int m_fd = -1;
};

// The user's answers and messages: ask (text) → true for Yes; show (text).
struct Prompts {
    std::function<bool(const std::string&)> ask;
    std::function<void(const std::string&)> show;
};

// The free bytes available to the user on the volume of path; false when
// they cannot be told. Tests put their own in place (null restores
// statvfs).
using FreeSpaceReader = std::function<bool(const std::string& path, uint64_t& bytes)>;
void SetFreeSpaceReader(FreeSpaceReader reader);

// The checks in order: rights, installed version (asked only with
// prompts; an older installer is refused even when silent), free space.
// True when the installation may go on.
bool Run(const std::string& prefix, bool prompts, const Prompts& user);

}  // namespace Cy_InstallerChecks

// Writing through a file descriptor, shared by the sources that keep their
// own descriptors (profile, trace logs, saved buffers, hand-over files).
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace lumrt::sysutil {

// Writes every byte, going on after an interrupted call; false when the
// file took fewer (a full disk, a closed pipe).
inline bool WriteAllBytes(int fd, const void* data, size_t length)
{
    const char* at = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t written = write(fd, at, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        length -= size_t(written);
    }
    return true;
}

}  // namespace lumrt::sysutil

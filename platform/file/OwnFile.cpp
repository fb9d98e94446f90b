// The bounded reads of OwnFile.h: the checks are made on the open
// descriptor, so the file checked is the file read.
#include "platform/file/OwnFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

// Reads a whole file into out for both public readers: it opens the path, checks the descriptor
// with fstat, then appends chunks until the end, closing the descriptor on every way out. ownOnly
// adds the link, owner and write-permission checks.
int ReadSmallFileAs(const std::string& path, size_t limit, std::string& out, bool ownOnly)
{
    // O_NONBLOCK keeps open from waiting for a writer when the path names a FIFO, which S_ISREG
    // then refuses.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (ownOnly ? O_NOFOLLOW : 0));
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || size_t(info.st_size) > limit ||
        (ownOnly && (info.st_uid != geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0))) {
        close(fd);
        return -1;
    }
    out.clear();
    char chunk[8192];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        // The file may grow after fstat, so the limit is checked again before each append.
        if (n < 0 || out.size() + size_t(n) > limit) {
            close(fd);
            return -1;
        }
        if (n == 0)
            break;
        out.append(chunk, size_t(n));
    }
    close(fd);
    return 1;
}

}  // namespace

int ReadSmallFile(const std::string& path, size_t limit, std::string& out)
{
    return ReadSmallFileAs(path, limit, out, false);
}

int ReadOwnSmallFile(const std::string& path, size_t limit, std::string& out)
{
    return ReadSmallFileAs(path, limit, out, true);
}

}  // namespace plat

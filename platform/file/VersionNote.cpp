// The version-note search of VersionNote.h: the file is read in chunks
// that overlap by the note and its longest version, so a note straddling
// two reads is still found whole.
#include "platform/file/VersionNote.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

constexpr char kFileVersionNote[] = "lumetra-file-version:";
constexpr size_t kMaxVersion = 32;
constexpr size_t kSearchLimit = size_t(256) << 20;

bool IsVersionChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// Up to size bytes appended to buffer; false on a read error.
bool ReadMore(int fd, std::vector<char>& buffer, size_t size)
{
    const size_t kept = buffer.size();
    buffer.resize(kept + size);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, buffer.data() + kept + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            buffer.resize(kept + got);
            return false;
        }
        if (n == 0)
            break;
        got += size_t(n);
    }
    buffer.resize(kept + got);
    return true;
}

}  // namespace

int ReadVersionNote(const std::string& path, std::string& version)
{
    return ReadVersionNote(path, kFileVersionNote, version);
}

int ReadVersionNote(const std::string& path, const std::string& note, std::string& version)
{
    version.clear();
    if (note.empty())
        return -1;
    const char* const noteText = note.data();
    const size_t noteLength = note.size();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? 0 : -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    constexpr size_t kChunk = 1 << 16;
    const size_t overlap = noteLength + kMaxVersion;
    std::vector<char> buffer;
    size_t searched = 0;
    int result = 1;
    while (searched < kSearchLimit) {
        const size_t before = buffer.size();
        if (!ReadMore(fd, buffer, kChunk)) {
            result = -1;
            break;
        }
        const size_t got = buffer.size() - before;
        searched += got;
        // A note with no version after it is passed over: a program that
        // reads notes carries the note's text itself.
        size_t from = 0;
        for (;;) {
            const auto found = std::search(buffer.begin() + std::ptrdiff_t(from), buffer.end(), noteText,
                                           noteText + noteLength);
            if (found == buffer.end())
                break;
            size_t at = size_t(found - buffer.begin()) + noteLength;
            // A note at the very end of this chunk may go on in the next.
            if (buffer.size() - at < kMaxVersion && got == kChunk)
                (void)ReadMore(fd, buffer, kMaxVersion);
            while (at < buffer.size() && version.size() < kMaxVersion && IsVersionChar(buffer[at]))
                version += buffer[at++];
            if (!version.empty())
                break;
            from = size_t(found - buffer.begin()) + 1;
        }
        if (!version.empty())
            break;
        if (got < kChunk)
            break;
        if (buffer.size() > overlap)
            buffer.erase(buffer.begin(), buffer.end() - std::ptrdiff_t(overlap));
    }
    close(fd);
    return result;
}

}  // namespace plat

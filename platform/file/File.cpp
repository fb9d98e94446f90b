// Files on POSIX descriptors, folders on opendir / readdir, and the path
// converter every call here goes through.
//
// The wrappers convert the engine path themselves, so a caller never holds a
// system path. Allocation failures inside them are reported as
// ERROR_NOT_ENOUGH_MEMORY rather than thrown.
#include "platform/file/File.h"

#include "platform/error/LastError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void KeepErrno(int err)
{
    SetLastError(ErrorFromErrno(err));
}

void KeepErrno()
{
    KeepErrno(errno);
}

// SystemPath's rules; may throw std::bad_alloc, which the wrappers catch.
std::string ConvertPath(const char* path)
{
    std::string_view text = path ? path : "";
    if (text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == ':') {
        text.remove_prefix(2);
        // Built rather than assigned: GCC 12 at -O2 reads assigning a short
        // literal to a string it has just cut as an overlapping copy and
        // warns (-Wrestrict), a false alarm.
        if (text.empty())
            return std::string(1, '/');
    }
    std::string out(text);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

FileTime FromStatx(const struct statx_timestamp& t)
{
    FileTime out;
    out.seconds = t.tv_sec;
    out.nanoseconds = t.tv_nsec;
    return out;
}

// statx rather than stat for the birth time, which stat does not carry.
bool StatxInfo(int dirfd, const char* path, int flags, FileInfo& out)
{
    struct statx sx;
    if (statx(dirfd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) {
        KeepErrno();
        return false;
    }
    out.size = sx.stx_size;
    out.isFolder = S_ISDIR(sx.stx_mode);
    out.creation = FromStatx((sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_ctime);
    out.lastAccess = FromStatx(sx.stx_atime);
    out.lastWrite = FromStatx(sx.stx_mtime);
    return true;
}

bool DescriptorInfo(int fd, FileInfo& out)
{
    return StatxInfo(fd, "", AT_EMPTY_PATH, out);
}

// Runs a one-path system call on the converted path; false with the last
// error set when it fails.
bool CallOnPath(const char* path, int (*call)(const char*))
{
    try {
        if (call(ConvertPath(path).c_str()) != 0) {
            KeepErrno();
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

}  // namespace

std::string FromCurrentFolder(const std::string& path)
{
    if (path.empty() || path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':'))
        return path;
    std::error_code failed;
    const std::filesystem::path current = std::filesystem::current_path(failed);
    if (failed)
        return path;
    std::string joined = (current / path).lexically_normal().string();
    if ((path.back() == '/' || path.back() == '\\') && (joined.empty() || joined.back() != '/'))
        joined += '/';
    return joined;
}

std::string SystemPath(const char* path)
{
    try {
        return ConvertPath(path);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return std::string();
    }
}

File::~File()
{
    Close();
}

bool File::Open(const char* path, uint32_t access, uint32_t creation)
{
    bool read = access & GENERIC_READ;
    bool write = access & GENERIC_WRITE;
    int oflags = O_CLOEXEC | ((read && write) ? O_RDWR : write ? O_WRONLY : O_RDONLY);
    switch (creation) {
    case CREATE_NEW: oflags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: oflags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: oflags |= O_CREAT; break;
    case TRUNCATE_EXISTING: oflags |= O_TRUNC; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return false;
    }
    try {
        std::string system = ConvertPath(path);
        int fd;
        do {
            fd = ::open(system.c_str(), oflags, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            KeepErrno();
            return false;
        }
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            KeepErrno(EISDIR);
            return false;
        }
        if (fd_ != -1)
            ::close(fd_);
        fd_ = fd;
        return true;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

bool File::Close()
{
    if (fd_ == -1)
        return true;
    // Linux releases the descriptor even when close reports an error, so it
    // is never retried.
    int rc = ::close(fd_);
    fd_ = -1;
    if (rc != 0) {
        KeepErrno();
        return false;
    }
    return true;
}

bool File::CheckOpen() const
{
    if (fd_ != -1)
        return true;
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

// Moves count bytes in as many system calls as it takes (a call may move
// fewer, or be interrupted); the bytes moved, fewer at the end of a file or
// when a call moves none, or -1 with the last error set.
template <class Call>
int64_t File::Transfer(size_t count, Call call)
{
    size_t done = 0;
    while (done < count) {
        ssize_t n = call(done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            KeepErrno();
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(done);
}

int64_t File::Read(void* dest, size_t count)
{
    if (!CheckOpen())
        return -1;
    auto* p = static_cast<unsigned char*>(dest);
    return Transfer(count, [&](size_t done) { return ::read(fd_, p + done, count - done); });
}

int64_t File::Write(const void* bytes, size_t count)
{
    if (!CheckOpen())
        return -1;
    const auto* p = static_cast<const unsigned char*>(bytes);
    return Transfer(count, [&](size_t done) { return ::write(fd_, p + done, count - done); });
}

bool File::Flush()
{
    if (!CheckOpen())
        return false;
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) {
        KeepErrno();
        return false;
    }
    return true;
}

int64_t File::Seek(int64_t offset, int origin)
{
    if (!CheckOpen())
        return -1;
    int whence = origin == FILE_BEGIN ? SEEK_SET : origin == FILE_CURRENT ? SEEK_CUR : origin == FILE_END ? SEEK_END : -1;
    if (whence < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    off_t pos = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (pos < 0) {
        KeepErrno();
        return -1;
    }
    return pos;
}

int64_t File::Tell()
{
    return Seek(0, FILE_CURRENT);
}

bool File::GetInfo(FileInfo& out) const
{
    if (!CheckOpen())
        return false;
    return DescriptorInfo(fd_, out);
}

bool IsAccessRefused(uint32_t error)
{
    return error == ERROR_ACCESS_DENIED || error == ErrorFromErrno(EBUSY) || error == ErrorFromErrno(ETXTBSY);
}

bool GetFileInfo(const char* path, FileInfo& out)
{
    try {
        return StatxInfo(AT_FDCWD, ConvertPath(path).c_str(), 0, out);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

bool GetStreamInfo(FILE* stream, FileInfo& out)
{
    if (!stream) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    int fd = ::fileno(stream);
    if (fd < 0) {
        KeepErrno();
        return false;
    }
    return DescriptorInfo(fd, out);
}

bool DeleteFile(const char* path)
{
    return CallOnPath(path, ::unlink);
}

bool CopyFile(const char* source, const char* destination)
{
    try {
        std::error_code ec;
        std::filesystem::copy_file(ConvertPath(source), ConvertPath(destination),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            KeepErrno(ec.value());
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

bool MoveFile(const char* source, const char* destination, bool replaceExisting)
{
    try {
        std::string from = ConvertPath(source);
        std::string to = ConvertPath(destination);
        // rename replaces silently; lstat so that a dangling link at the
        // destination also counts as taken.
        struct stat st;
        if (!replaceExisting && ::lstat(to.c_str(), &st) == 0) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return false;
        }
        if (::rename(from.c_str(), to.c_str()) != 0) {
            KeepErrno();
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

bool CreateFolders(const char* path)
{
    try {
        std::filesystem::path target(ConvertPath(path));
        std::error_code ec;
        std::filesystem::create_directories(target, ec);
        if (!ec)
            return true;
        // create_directories also reports an error for some spellings of a
        // folder that is there (a trailing slash), so the result is what
        // exists afterwards.
        std::error_code probe;
        if (std::filesystem::is_directory(target, probe))
            return true;
        KeepErrno(ec.value());
        return false;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

bool RemoveFolder(const char* path)
{
    return CallOnPath(path, ::rmdir);
}

FolderListing::~FolderListing()
{
    Close();
}

void FolderListing::Close()
{
    if (dir_) {
        ::closedir(static_cast<DIR*>(dir_));
        dir_ = nullptr;
    }
}

bool FolderListing::Open(const char* path)
{
    Close();
    failed_ = false;
    try {
        path_ = ConvertPath(path);
        // Appended, not assigned, for the same GCC 12 false alarm as in
        // ConvertPath.
        if (path_.empty())
            path_.push_back('.');
        DIR* dir = ::opendir(path_.c_str());
        if (!dir) {
            KeepErrno();
            return false;
        }
        dir_ = dir;
        return true;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

bool FolderListing::Next(FolderEntry& entry)
{
    if (!dir_)
        return false;
    try {
        for (;;) {
            // readdir tells the end from an error only through errno.
            errno = 0;
            struct dirent* found = ::readdir(static_cast<DIR*>(dir_));
            if (!found) {
                if (errno != 0) {
                    failed_ = true;
                    KeepErrno();
                }
                Close();
                return false;
            }
            const char* name = found->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            bool isFolder;
            if (found->d_type == DT_DIR) {
                isFolder = true;
            } else if (found->d_type == DT_REG) {
                isFolder = false;
            } else {
                // Links, and file systems that leave the kind unknown.
                struct stat st;
                if (::stat((path_ + "/" + name).c_str(), &st) != 0)
                    continue;
                isFolder = S_ISDIR(st.st_mode);
            }
            entry.name = name;
            entry.isFolder = isFolder;
            return true;
        }
    } catch (const std::bad_alloc&) {
        failed_ = true;
        Close();
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

}  // namespace plat

// Files and folders (the role of CreateFile, ReadFile, WriteFile,
// SetFilePointer, GetFileAttributesEx, FindFirstFile, CreateDirectory,
// RemoveDirectory, DeleteFile, MoveFile and CopyFile).
//
// Every name here is engine path text: a drive letter in front and
// backslashes between folders stay in the text up to this layer, and
// SystemPath turns them into the POSIX path at the system call, so there is
// one place that decides what a drive means. Every drive stands for the file
// system root.
//
// Failures return false (or -1) and set the last error to ErrorFromErrno's
// number for the system's reason; success leaves the last error alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace plat {

// Access rights and creation dispositions, with the Windows values callers
// pass through unchanged.
enum : uint32_t {
    GENERIC_READ = 0x80000000u,
    GENERIC_WRITE = 0x40000000u,
};
enum : uint32_t {
    CREATE_NEW = 1,
    CREATE_ALWAYS = 2,
    OPEN_EXISTING = 3,
    OPEN_ALWAYS = 4,
    TRUNCATE_EXISTING = 5,
};
// Seek origins.
enum : int {
    FILE_BEGIN = 0,
    FILE_CURRENT = 1,
    FILE_END = 2,
};

// The POSIX path for engine path text:
//  1. Null or empty text gives "" (what an empty name means is the
//     caller's choice; FolderListing takes it as the current folder).
//  2. A drive ("X:", an ASCII letter) in front is dropped. A drive alone
//     ("C:", as left when a caller strips the trailing backslash of "C:\")
//     is the root "/"; "C:\x" and "C:/x" are "/x"; "C:x" keeps its rest
//     relative ("x"), as name resolution roots such names before they get
//     here.
//  3. Every backslash becomes a slash; nothing else changes. "." and ".."
//     are left to the system, and "\\server\share" becomes "//server/share",
//     which POSIX reads as "/server/share".
std::string SystemPath(const char* path);

// A relative path given on a command line taken from the current folder,
// as the shell that started the program meant it: the current folder
// joined with it, "." and ".." folded. An absolute path (a slash, a
// backslash or a drive in front) and an empty one come back as they are,
// and so does the path when the current folder cannot be read. A trailing
// separator stays: it marks a folder to some checks.
std::string FromCurrentFolder(const std::string& path);

// A point in time as the file system records it, since 1970-01-01 UTC.
struct FileTime {
    int64_t seconds = 0;
    uint32_t nanoseconds = 0;
};

struct FileInfo {
    uint64_t size = 0;
    bool isFolder = false;
    // The birth time where the file system records one, else the time of
    // the last status change: the nearest thing POSIX keeps.
    FileTime creation;
    FileTime lastAccess;
    FileTime lastWrite;
};

// One open file, closed when the object goes. Folders are refused: the
// system opens them for reading, but a folder is never a file here.
class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // access: GENERIC_READ and/or GENERIC_WRITE (neither opens for reading).
    // New files get mode 0666 less the umask. False with
    // ERROR_INVALID_PARAMETER for an unknown creation, with
    // ErrorFromErrno(EISDIR) for a folder, or with the system's reason. A
    // file already open is closed once the new one is open, and stays open
    // when the new one fails.
    bool Open(const char* path, uint32_t access, uint32_t creation);
    bool IsOpen() const { return fd_ != -1; }
    // Closes the file even when the system reports an error (then false).
    // True for a file that was not open.
    bool Close();

    // Reads until count bytes are in or the file ends; the count read, 0 at
    // the end, -1 on error (ERROR_INVALID_HANDLE when not open).
    int64_t Read(void* dest, size_t count);
    // Writes all count bytes; count, or -1 on error.
    int64_t Write(const void* bytes, size_t count);
    // Pushes written data to the device. Files that cannot be synced
    // (pipes, read-only file systems) count as flushed.
    bool Flush();
    // The new position, or -1 (for an unknown origin with
    // ERROR_INVALID_PARAMETER).
    int64_t Seek(int64_t offset, int origin);
    int64_t Tell();
    bool GetInfo(FileInfo& out) const;

private:
    // False, with ERROR_INVALID_HANDLE, when no file is open.
    bool CheckOpen() const;
    template <class Call>
    int64_t Transfer(size_t count, Call call);

    int fd_ = -1;
};

// True for a last error from File::Open meaning the file is there but
// refuses this access or is busy: opening again with less access may work.
bool IsAccessRefused(uint32_t error);

// Information on a file or folder; links are followed.
bool GetFileInfo(const char* path, FileInfo& out);
// The same for the file under a C stream (ERROR_INVALID_HANDLE for null).
bool GetStreamInfo(FILE* stream, FileInfo& out);

bool DeleteFile(const char* path);
// Copies a file's content, replacing the destination.
bool CopyFile(const char* source, const char* destination);
// Renames a file or folder. Without replaceExisting it fails with
// ERROR_ALREADY_EXISTS when anything, even a dangling link, holds the
// destination name.
bool MoveFile(const char* source, const char* destination, bool replaceExisting);

// Creates a folder and every missing parent; true when the folder is there
// afterwards, whether made now or before.
bool CreateFolders(const char* path);
// Removes an empty folder.
bool RemoveFolder(const char* path);

struct FolderEntry {
    std::string name;
    // Links count as what they point at.
    bool isFolder = false;
};

// The entries of one folder, without "." and "..", in the system's order.
// An entry whose kind cannot be read (it went between listing and look-up,
// or is a dangling link) is skipped.
class FolderListing {
public:
    FolderListing() = default;
    ~FolderListing();
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    // An empty path is the current folder.
    bool Open(const char* path);
    // The next entry; false at the end and when reading broke off, which
    // Failed() tells apart.
    bool Next(FolderEntry& entry);
    bool Failed() const { return failed_; }

private:
    void Close();

    void* dir_ = nullptr;
    std::string path_;
    bool failed_ = false;
};

}  // namespace plat

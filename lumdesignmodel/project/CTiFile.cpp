// CTiFile: descriptor, lock and use counting, whole-file helpers and the
// relative and absolute path rules of the project model.
#include "lumdesignmodel/project/CTiFile.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumdesignmodel/util/TiPrompter.h"

#include <cerrno>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <vector>

namespace {

// Weight of one strong use in m_useCount, so one integer carries both kinds: 2003 reads as two
// strong uses and three light ones. That reading holds while fewer than 1000 light uses are
// counted.
constexpr int32_t kStrongUse = 1000;
// Between the replaced file's name and mkstemp's six characters.
constexpr const char kReplaceTemporaryMark[] = ".lumsave-";

std::string SystemPathOf(const char* path)
{
    return CySystemPath(path);
}

bool StartsWithFileScheme(const std::string& text)
{
    return text.size() >= 7 && strncasecmp(text.c_str(), "file://", 7) == 0;
}

// A descriptor opened for reading and writing with the write lock taken,
// or -1. O_NOFOLLOW: a link could point out of the project, and the lock
// would then hold a file nobody meant.
int OpenLocked(const char* path)
{
    std::string system = SystemPathOf(path);
    // A write lock needs a descriptor open for writing, hence O_RDWR although nothing is written
    // through it. O_NOFOLLOW refuses a link in the last component only; linked folders further up
    // are still followed.
    int fd = ::open(system.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The zeroed fields matter: l_start and l_len of 0 make the lock cover the whole file however
    // it grows, and open-file-description locks require l_pid to be 0.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // F_OFD_SETLK does not wait: a conflicting lock fails the call at once. The lock belongs to
    // this open file description, so closing the returned descriptor is what gives it up.
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether a lock like ours could be taken now, asked without taking it.
bool CouldLock(const char* path)
{
    std::string system = SystemPathOf(path);
    int fd = ::open(system.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // F_OFD_GETLK writes its answer into the same struct: l_type becomes F_UNLCK when nothing
    // conflicts, otherwise the struct describes the lock in the way. So l_type may be read only
    // after the call has succeeded.
    bool free = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_UNLCK;
    ::close(fd);
    return free;
}

bool StatPath(const char* path, struct stat& info)
{
    if (!path || !*path)
        return false;
    std::string system = SystemPathOf(path);
    return ::stat(system.c_str(), &info) == 0;
}

// Judges by the mode bits alone: 0444 is read-only, 0644 is not, and one write bit for owner,
// group or others is enough. Whether this process may really write is not asked.
bool IsReadOnlyMode(const struct stat& info)
{
    return (info.st_mode & 0222) == 0;
}

// Turns an fopen-style mode into open flags, or -1 for a mode it does not know. "rb" gives
// O_RDONLY, "r+b" gives O_RDWR, and "wb" gives O_WRONLY with O_CREAT and O_TRUNC; "t" and "b"
// change nothing. writable is set only when the mode is accepted.
int OpenFlagsOfMode(const char* mode, bool& writable)
{
    size_t length = mode ? std::strlen(mode) : 0;
    // The length test must come before strchr, which also finds the terminating zero and would
    // accept an empty mode. A null mode has length 0 and is refused here too.
    if (length < 1 || length > 3 || !std::strchr("rwatb", mode[0]))
        return -1;
    bool plus = false;
    char kind = 'r';
    for (size_t i = 0; i < length; ++i) {
        if (!std::strchr("rwatb+", mode[i]))
            return -1;
        if (mode[i] == '+')
            plus = true;
        else if (mode[i] == 'w' || mode[i] == 'a' || mode[i] == 'r')
            kind = mode[i];
    }
    writable = plus || kind != 'r';
    int flags = plus ? O_RDWR : (kind == 'r' ? O_RDONLY : O_WRONLY);
    if (kind == 'w')
        flags |= O_CREAT | O_TRUNC;
    else if (kind == 'a')
        flags |= O_CREAT | O_APPEND;
    return flags | O_CLOEXEC;
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

void ReplaceAll(std::string& text, char from, char to)
{
    for (char& c : text)
        if (c == from)
            c = to;
}

// Either separator ends the folder: project paths come in both forms.
int MakeFolderOf(const char* path)
{
    std::string text = path ? path : "";
    size_t cut = text.find_last_of("\\/");
    // A bare file name or a file directly under the root has no folder to make. Callers ignore the
    // result of this function, since a folder that could not be made shows up as a failure of the
    // write that follows.
    if (cut == std::string::npos || cut == 0)
        return 1;
    text.resize(cut);
    if (Cy_Dir::IsExist(text.c_str()))
        return 1;
    return Cy_Dir::MakeDir(text.c_str());
}

// The engine's writes answer the byte count; callers here want 0.
int WriteResult(int32_t written)
{
    return written < 0 ? written : 0;
}

} // namespace

CTiFile::~CTiFile()
{
    m_useCount = 0;
    CloseLock();
}

// May be called repeatedly: the handle is reset to -1, so a second call closes nothing, and the
// answer is 1 either way. The lock handle is separate and is left alone.
int CTiFile::Close()
{
    if (m_handle != -1) {
        ::close(m_handle);
        m_handle = -1;
    }
    return 1;
}

int CTiFile::Write(const void*, int, int)
{
    return -1;
}

int CTiFile::Read(void*, int, int)
{
    return -1;
}

void CTiFile::SplitPath(const char* path)
{
    // The splitter reads backslashes only; POSIX paths split the same way.
    std::string engineForm = path ? path : "";
    // Only the copy given to the splitter changes its separators. m_fullPath keeps the caller's
    // spelling, and that is the path later used for the lock and the attribute checks.
    ReplaceAll(engineForm, '/', '\\');
    Cy_Path split(engineForm.c_str());
    m_name = split.GetName();
    m_ext = split.GetExt();
    m_fullPath = path;
}

int CTiFile::Open(const char* path, const char* mode)
{
    bool writable = false;
    int flags = OpenFlagsOfMode(mode, writable);
    if (!path || !*path || flags < 0)
        return -1;
    std::string system = SystemPathOf(path);
    // 0644 counts only when the mode creates the file, and the process umask is taken off it. With
    // a "w" mode an existing file is already emptied by this call, before the checks below.
    int fd = ::open(system.c_str(), flags, 0644);
    if (fd < 0)
        return -1;
    struct stat info;
    // A folder can be opened for reading, so it has to be turned away after the open has
    // succeeded.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    // The old handle is closed only once the new one has passed its checks; this order is what
    // leaves the descriptor unchanged after a failed Open.
    Close();
    m_handle = fd;
    SplitPath(path);
    // The size at the moment of opening, capped to fit 32 bits. ReadAll takes it as its limit, so
    // bytes appended to the file later are not read through this handle.
    m_size = info.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(info.st_size);
    m_readOnly = IsReadOnlyMode(info) ? 1 : 0;
    m_shareMode = writable ? CY_FILE_SHARE_READ : CY_FILE_SHARE_READ_WRITE;
    return 0;
}

int CTiFile::ReadAll(Cy_Buffer& out) const
{
    out.Set(nullptr, 0);
    if (m_handle == -1)
        return -1;
    if (m_size <= 0)
        return 0;
    char* data = out.SetDataLength(m_size);
    if (!data)
        return -1;
    int32_t done = 0;
    while (done < m_size) {
        // pread takes its own offset and leaves the handle's position where it was, so repeated
        // calls start from the beginning again. It may return fewer bytes than asked, which is why
        // the loop goes on from done.
        const ssize_t n = ::pread(m_handle, data + done, size_t(m_size - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.Set(nullptr, 0);
            return -1;
        }
        if (n == 0)
            break;  // cut short since it was opened
        done += int32_t(n);
    }
    // Shrinks the buffer to what really arrived: if m_size was 100 and the file now ends after 60
    // bytes, the buffer holds 60 and the answer is 60.
    out.SetDataLength(done);
    return done;
}

int CTiFile::IsReadOnly(int recheck)
{
    // The value noted by Open answers only while the file is open and no recheck is asked.
    // Otherwise the attributes are read afresh by path, and a file that cannot be examined counts
    // as not read-only.
    if (IsOpen() && !recheck)
        return m_readOnly;
    struct stat info;
    return StatPath(m_fullPath, info) && IsReadOnlyMode(info) ? 1 : 0;
}

Cy_XString CTiFile::GetFileName(int withExtension) const
{
    if (!withExtension)
        return m_name;
    Cy_XString name = m_name;
    name += ".";
    name += m_ext;
    return name;
}

int CTiFile::GetFileDateTime(const char* path, Cy_DateTime& dateTime)
{
    Cy_File file;
    if (file.Open(path, "rb") != 0)
        return 0;
    return file.GetFileDateTime(Cy_FileTime_LastWrite, dateTime) ? 1 : 0;
}

Cy_XString CTiFile::GetFileStamp(const char* path)
{
    struct stat info;
    if (!path || ::stat(SystemPathOf(path).c_str(), &info) != 0)
        return Cy_XString();
    return GetFileStamp(info);
}

Cy_XString CTiFile::GetFileStamp(const struct stat& info)
{
    char text[32];
    // Seconds are widened before the multiplication so that the product is made in 64 bits. 12 s
    // and 5 ns become "12000000005". A stamp has at least one digit, so it cannot equal the empty
    // string that stands for an unreadable file.
    std::snprintf(text, sizeof text, "%lld",
                  static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec);
    return Cy_XString(text);
}

int CTiFile::SetPath(const char* path)
{
    SplitPath(path);
    return 1;
}

// Changes only the name that GetFileName answers. Nothing is renamed on disk and m_fullPath stays,
// so the lock and the attribute checks go on using the old path until SetPath or Open.
int CTiFile::Rename(const char* name)
{
    m_name = name;
    return 1;
}

void CTiFile::CloseLock()
{
    if (m_lockHandle != -1) {
        ::close(m_lockHandle);
        m_lockHandle = -1;
    }
}

void CTiFile::OpenLock()
{
    // The old descriptor has to go first: open-file-description locks conflict between two
    // descriptions even within one process, so our own lock would refuse the new one. When the
    // lock cannot be had, m_lockHandle stays -1, which HoldsLock reports; SetLockFile and
    // SetFileUsed answer 1 regardless.
    CloseLock();
    m_lockHandle = OpenLocked(m_fullPath);
}

int CTiFile::SetLockFile(int lock)
{
    if (lock)
        OpenLock();
    else
        CloseLock();
    return 1;
}

// Answers 1 when somebody else appears to hold the file. Our own lock is ruled out first, because
// the probe opens a second description and would meet that lock as a conflict.
int CTiFile::IsLockFile()
{
    if (m_lockHandle != -1)
        return 0;
    struct stat info;
    // The probe opens for writing, which a read-only file would normally refuse, and that refusal
    // would look like a foreign lock. Such a file, or one that is missing, is therefore reported
    // as not locked.
    if (!StatPath(m_fullPath, info) || IsReadOnlyMode(info))
        return 0;
    return CouldLock(m_fullPath) ? 0 : 1;
}

int CTiFile::SetFileUsed(int use, int strong)
{
    if (use) {
        if (m_useCount % kStrongUse == 0)
            OpenLock();
        m_useCount += strong ? kStrongUse : 1;
        return 1;
    }
    m_useCount -= strong ? kStrongUse : 1;
    if (m_useCount % kStrongUse == 0) {
        CloseLock();
        m_useCount = 0;
    }
    return 1;
}

int CTiFile::ReleaseFileUsed()
{
    // Drops the uses together, whatever their number and kind. With a count of 0 nothing happens,
    // so a lock taken through SetLockFile alone stays.
    if (m_useCount > 0) {
        m_useCount = 0;
        CloseLock();
    }
    return 1;
}

int CTiFile::KeepFileUsed()
{
    // Turns one light use into a strong one: 1 + 999 = 1000. It expects a light use to be counted
    // already.
    m_useCount += kStrongUse - 1;
    IsLockFile();
    return 1;
}

int CTiFile::IsExist(const char* path)
{
    if (!path || !*path)
        return 0;
    std::string system = SystemPathOf(path);
    // Existence is tested by opening for reading, so a file this process may not read answers 0,
    // as does a folder.
    int fd = ::open(system.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat info;
    bool file = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return file ? 1 : 0;
}

int CTiFile::ReadFile(const char* path, Cy_Buffer& buffer)
{
    return Cy_File::ReadFile(path, buffer);
}

int CTiFile::ReadFile(const char* path, Cy_XString& text, uint32_t codePage)
{
    return Cy_File::ReadFile(path, text, codePage);
}

int CTiFile::WriteFile(const char* path, const Cy_Buffer& buffer)
{
    MakeFolderOf(path);
    return WriteResult(Cy_File::WriteFile(path, buffer.GetData(), buffer.GetLength()));
}

int CTiFile::WriteFile(const char* path, const Cy_XString& text, uint32_t codePage)
{
    MakeFolderOf(path);
    // A code page of 0 means UTF-8 (65001).
    return WriteResult(Cy_File::WriteFile(path, text, codePage ? codePage : 65001));
}

int CTiFile::OpenLockedDescriptor(const char* path)
{
    // The caller owns the descriptor returned, and the lock lasts until it is closed.
    return path && *path ? OpenLocked(path) : -1;
}

namespace {

// Read from /proc rather than set and put back with umask(), which would
// change it for every thread for a moment; 022 when it cannot be read.
mode_t ProcessUmask()
{
    // The line looks like "Umask:", a tab and "0022". Six characters are skipped, strtoul passes
    // over the tab, and base 8 gives 022; a new file then gets 0666 less 022, which is 0644.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return mode_t(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    return 022;
}

}  // namespace

int CTiFile::ReplaceFile(const char* path, const void* data, size_t size)
{
    // Null data is accepted only with a size of 0, which replaces the file with an empty one.
    if (!path || !*path || (!data && size))
        return -1;
    MakeFolderOf(path);
    std::string target = SystemPathOf(path);
    // The temporary lies in the target's own folder because rename works only within one file
    // system. mkstemp writes the real name over the X's in place, so temp afterwards holds the
    // path to rename or unlink.
    std::string temp = ReplaceTemporaryTemplate(target);
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return -1;
    // The temporary file is made 0600; the file it becomes keeps the old
    // file's mode, and a new file takes the mode any other new file of the
    // process would (0666 less the umask).
    struct stat old {};
    // The mode has to be set before the rename, so that the file never appears under its final
    // name with 0600 when it should have another. A failed fchmod does not stop the save.
    if (::stat(target.c_str(), &old) == 0)
        (void)::fchmod(fd, (old.st_mode & 07777) | 0600);
    else
        (void)::fchmod(fd, 0666 & ~ProcessUmask());
    const auto* bytes = static_cast<const unsigned char*>(data);
    bool ok = true;
    // write may take only part of the bytes, so the loop continues from done; an interrupted call
    // is repeated, and a result of 0 ends the loop as a failure.
    for (size_t done = 0; ok && done < size;) {
        ssize_t written = ::write(fd, bytes + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        done += ok ? static_cast<size_t>(written) : 0;
    }
    // The data is flushed before the rename; otherwise a crash could leave the final name on a
    // file whose contents had not reached the disk.
    ok = ok && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // close stands first in the expression so that the descriptor is closed after a failed write
    // as well. errno was saved just above because close may overwrite it.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), target.c_str()) == 0)
        return 0;
    // errno tells the caller why: the failed step's, not the clean-up's.
    if (error == 0)
        error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return -1;
}

std::string CTiFile::ReplaceTemporaryTemplate(const std::string& path)
{
    // "/prj/Main.xfdl" gives "/prj/.Main.xfdl.lumsave-XXXXXX". Without a slash the name starts at
    // 0 and the folder part is empty. IsReplaceTemporaryName recognises this shape, so the two
    // must change together.
    const size_t slash = path.find_last_of('/');
    const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameAt) + "." + path.substr(nameAt) + kReplaceTemporaryMark + "XXXXXX";
}

bool CTiFile::IsReplaceTemporaryName(const char* fileName)
{
    const std::string name = fileName ? fileName : "";
    const size_t mark = std::strlen(kReplaceTemporaryMark);
    // The shortest accepted name has a dot, one character, the 9 of the mark and mkstemp's 6, 17
    // in total, such as ".a.lumsave-AbC123". The test also keeps the subtraction below from going
    // under zero.
    if (name.size() < 2 + mark + 6 || name[0] != '.')
        return false;
    const size_t at = name.size() - 6 - mark;
    if (name.compare(at, mark, kReplaceTemporaryMark) != 0)
        return false;
    // mkstemp's six letters and digits.
    return std::all_of(name.end() - 6, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::vector<std::string> CTiFile::RemoveReplaceTemporaries(const char* folder, int minAgeSeconds)
{
    std::vector<std::string> removed;
    if (!folder || !*folder)
        return removed;
    namespace fs = std::filesystem;
    std::error_code ec;
    // Bounded: a project folder that holds more than this is not walked
    // further (what is left stays for the next open).
    constexpr int kMostEntries = 200000;
    int seen = 0;
    // Errors arrive in ec instead of being thrown: a folder that cannot be opened gives an empty
    // result, and an error on the way ends the walk with what was removed so far.
    for (fs::recursive_directory_iterator it(SystemPathOf(folder), fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end && seen++ < kMostEntries; it.increment(ec)) {
        std::error_code kind;
        // is_regular_file looks through a link at its target, so links need the test of their own.
        if (!it->is_regular_file(kind) || it->is_symlink(kind) ||
            !IsReplaceTemporaryName(it->path().filename().c_str()))
            continue;
        // One modified lately (or stamped ahead of the clock) may be a
        // save under way.
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0 || ::time(nullptr) - info.st_mtime < minAgeSeconds)
            continue;
        if (::unlink(it->path().c_str()) == 0)
            removed.push_back(it->path().string());
    }
    return removed;
}

int CTiFile::ReplaceFile(const char* path, const Cy_XString& text)
{
    static const unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
    // The mark is written even for an empty text, which therefore becomes a file of 3 bytes.
    std::string bytes(reinterpret_cast<const char*>(kUtf8Mark), sizeof kUtf8Mark);
    bytes.append(text.GetString(), static_cast<size_t>(text.GetLength()));
    return ReplaceFile(path, bytes.data(), bytes.size());
}

// Writes path relative to base into result, answering 0, or -2 with result untouched when there is
// no common start. Base must end with a separator to count as a folder, since what follows its
// last separator is treated as a file name. pathText is changed too: it loses its scheme or its
// leading dots and separators.
int CTiFile::GetRelativePath(const Cy_XString& baseText, Cy_XString& pathText, Cy_XString& result, int dotPrefix)
{
    std::string path = pathText.GetString();
    if (!Cy_Dir::IsAbsolutePath(path.c_str())) {
        size_t skip = path.find_first_not_of("./\\");
        path.erase(0, skip == std::string::npos ? path.size() : skip);
        pathText.Set(path.c_str(), static_cast<int>(path.size()));
        result = pathText;
        return 0;
    }
    if (StartsWithFileScheme(path)) {
        path.erase(0, 7);
        pathText.Set(path.c_str(), static_cast<int>(path.size()));
    }
    std::string base = baseText.GetString();
    // Differing first characters mean different drives, or a drive against a POSIX path, and no
    // relative path joins those.
    if (base.empty() || path.empty() || std::tolower(static_cast<unsigned char>(base[0])) !=
                                            std::tolower(static_cast<unsigned char>(path[0])))
        return -2;

    // Length of the common start, ignoring case. For base "/prj/ui/" and path "/prj/lib/a.xml" it
    // is 5, the length of "/prj/".
    size_t split = 0;
    while (split < base.size() && split < path.size() &&
           std::tolower(static_cast<unsigned char>(base[split])) ==
               std::tolower(static_cast<unsigned char>(path[split])))
        ++split;
    // Both texts can stop on a separator only when the two are of different kinds, as equal ones
    // would have matched; the cut is then already at a component boundary.
    bool bothSeparators = split < base.size() && split < path.size() && IsSeparator(base[split]) &&
                          IsSeparator(path[split]);
    if (!bothSeparators) {
        // Otherwise the match may end inside a name, as "lib" and "list" do after "li", so the cut
        // goes back to the last separator before it. In the example it moves from 5 to 4, leaving
        // "/ui/" and "/lib/a.xml".
        size_t back = split ? base.rfind('\\', split - 1) : std::string::npos;
        if (back == std::string::npos)
            back = split ? base.rfind('/', split - 1) : std::string::npos;
        split = back == std::string::npos ? 0 : back;
    }
    std::string baseRest = split > 0 ? base.substr(split) : base;
    std::string pathRest = split > 0 ? path.substr(split) : path;

    size_t firstSlash = base.find('/');
    size_t firstBackslash = base.find('\\');
    // A POSIX base ("/prj/") keeps "/"; the rule below reads drive paths.
    char separator = '\\';
    if (base[0] == '/')
        separator = '/';
    else if (firstSlash != std::string::npos && firstSlash > 0 &&
        (firstBackslash == std::string::npos || (firstBackslash > 0 && firstBackslash > firstSlash)))
        separator = '/';
    char other = separator == '/' ? '\\' : '/';
    ReplaceAll(baseRest, other, separator);
    ReplaceAll(pathRest, other, separator);

    std::string out;
    bool first = true;
    // The first separator is the cut itself; each further one closes a folder that must be left.
    // "/ui/" has two and gives one "..", so the example ends as "../lib/a.xml".
    for (char c : baseRest) {
        if (c != separator)
            continue;
        if (first) {
            first = false;
            continue;
        }
        if (!out.empty())
            out += separator;
        out += "..";
    }
    if (!pathRest.empty()) {
        if (!(!out.empty() && out.back() == separator) && pathRest[0] != separator)
            out += separator;
        out += pathRest;
    }
    // For base "/prj/" and path "/prj/a.xml" no ".." was needed and out is "/a.xml", which would
    // read as absolute. It becomes "./a.xml" with dotPrefix and "a.xml" without.
    if (!out.empty() && (out[0] == '\\' || (out[0] == '/' && base[0] == '/'))) {
        if (dotPrefix)
            out.insert(0, ".");
        else
            out.erase(0, 1);
    }
    result.Set(out.c_str(), static_cast<int>(out.size()));
    return 0;
}

namespace {

// A path in the engine's form, split as GetAbsolutePath reads it: drive,
// folder components and the file part (empty when the text names a
// folder).
struct AbsoluteParts {
    // The letter alone; JoinAbsolute puts the colon back.
    std::string drive;
    bool rooted = false;  // a POSIX path: "/" at the start, no drive
    std::vector<std::string> folders;
    std::string file;
};

std::vector<std::string> SplitFolders(const std::string& folder)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The limit is inclusive, so "a" followed by a separator yields "a" and an empty part, and an
    // empty text yields one empty part. SplitAbsolute avoids both by trimming and testing first.
    while (start <= folder.size()) {
        size_t end = folder.find('\\', start);
        if (end == std::string::npos)
            end = folder.size();
        parts.push_back(folder.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

AbsoluteParts SplitAbsolute(std::string text, bool probeFolder)
{
    AbsoluteParts parts;
    if (StartsWithFileScheme(text))
        text.erase(0, 7);
    // Has to be read before the next step turns the leading "/" into a backslash.
    parts.rooted = !text.empty() && text[0] == '/';
    ReplaceAll(text, '/', '\\');
    if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]))) {
        parts.drive = text.substr(0, 1);
        text.erase(0, 2);
    }
    bool folder = probeFolder && Cy_Dir::IsDir((parts.drive.empty() ? "" : parts.drive + ":") .append(text).c_str());
    size_t lastSep = text.rfind('\\');
    size_t dot = text.rfind('.');
    // Without a folder on disk to say otherwise, a dot after the last separator marks a file:
    // "ui/Main.xfdl" has one, "ui/lib" is two folders. The probe lets an existing folder with a
    // dot in its name still count as a folder.
    bool hasFile = !folder && dot != std::string::npos && (lastSep == std::string::npos || dot > lastSep);
    std::string folderPart = text;
    if (hasFile) {
        parts.file = lastSep == std::string::npos ? text : text.substr(lastSep + 1);
        folderPart = lastSep == std::string::npos ? std::string() : text.substr(0, lastSep);
    }
    if (!folderPart.empty() && folderPart.front() == '\\')
        folderPart.erase(0, 1);
    if (!folderPart.empty() && folderPart.back() == '\\')
        folderPart.pop_back();
    if (!folderPart.empty())
        parts.folders = SplitFolders(folderPart);
    return parts;
}

std::string JoinAbsolute(const AbsoluteParts& parts, char separator)
{
    std::string out = parts.drive.empty() ? std::string() : parts.drive + ":";
    // Each part brings its own leading separator, so a path without a drive begins with one, and
    // the result has none at its end.
    for (const std::string& folder : parts.folders)
        out += separator + folder;
    if (!parts.file.empty())
        out += separator + parts.file;
    return out;
}

} // namespace

void CTiFile::GetAbsolutePath(Cy_XString& pathText, const Cy_XString& baseText)
{
    AbsoluteParts base = SplitAbsolute(baseText.GetString(), true);
    // POSIX paths keep their own separator; engine paths take backslashes.
    char separator = base.rooted ? '/' : '\\';
    std::string out;
    std::string original = pathText.GetString();
    if (original.empty()) {
        out = JoinAbsolute(base, separator);
    } else {
        AbsoluteParts path = SplitAbsolute(original, false);
        // A path that is already absolute is not resolved: its ".." parts stay. A drive path is
        // turned to backslashes, a POSIX one keeps its spelling.
        if (!path.drive.empty() || path.rooted) {
            std::string full = original;
            if (StartsWithFileScheme(full))
                full.erase(0, 7);
            if (!path.rooted)
                ReplaceAll(full, '/', '\\');
            out = full;
        } else {
            AbsoluteParts joined = base;
            // The base's own file is dropped even when path names none. Base "/prj/ui/Main.xfdl"
            // with "../lib/a.xml" starts from prj and ui, loses ui to "..", gains lib, and gives
            // "/prj/lib/a.xml".
            joined.file = path.file;
            for (const std::string& part : path.folders) {
                if (part == "..") {
                    if (!joined.folders.empty())
                        joined.folders.pop_back();
                } else if (part != "." && !part.empty()) {
                    joined.folders.push_back(part);
                }
            }
            out = JoinAbsolute(joined, separator);
        }
    }
    // A folder that exists on disk gets a closing separator, the form GetRelativePath needs in its
    // base.
    if (Cy_Dir::IsDir(out.c_str()) && !out.empty() && !IsSeparator(out.back()))
        out += separator;
    pathText.Set(out.c_str(), static_cast<int>(out.size()));
}

int CTiFile::IsInsideProject(const char* projectFolder, const char* path)
{
    // The containment test reads backslashes; both path forms compare alike.
    std::string folder = projectFolder ? projectFolder : "", candidate = path ? path : "";
    ReplaceAll(folder, '/', '\\');
    ReplaceAll(candidate, '/', '\\');
    return Cy_Path::IsInsideFolder(folder.c_str(), candidate.c_str());
}

int CTiFile::GetFileList(Cy_XStrArray& list, const Cy_XString& folderText, const Cy_XString& pattern)
{
    std::string folder = folderText.GetString();
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    Cy_XStrArray names;
    Cy_Dir::GetFileList(folder.c_str(), names, pattern);
    for (int i = 0; i < names.GetCount(); ++i) {
        std::string entry = folder + names.GetAt(i).GetString();
        // Entries already in the list are skipped, so several patterns can be gathered into one
        // list. A failed Add ends the loop, yet the answer is still 1.
        if (list.Find(entry.c_str()) < 0 && list.Add(entry.c_str(), static_cast<int>(entry.size())) < 0)
            break;
    }
    return 1;
}

namespace {

void CollectFiles(Cy_XStrArray& list, const std::string& folder, const std::vector<std::string>& extensions,
                  int recursive, int depth)
{
    // Linked folders may form rings; a project tree is never this deep.
    constexpr int kMaxDepth = 64;
    if (depth > kMaxDepth)
        return;
    std::error_code error;
    std::filesystem::directory_iterator it(CySystemPath(folder.c_str()), error), end;
    for (; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        std::string full = folder + name;
        // is_directory follows links, which is how a ring of folders can be entered and why depth
        // is limited.
        if (it->is_directory(error)) {
            if (recursive && name != "." && name != "..")
                CollectFiles(list, full + "\\", extensions, recursive, depth + 1);
            continue;
        }
        std::string engineForm = full;
        ReplaceAll(engineForm, '/', '\\');
        Cy_Path split(engineForm.c_str());
        bool take = extensions.empty();
        // The comparison is exact, case included, against the extension as the splitter returns
        // it. An empty extension list accepts every file.
        for (const std::string& ext : extensions)
            take = take || ext == split.GetExt().GetString();
        if (take && list.Add(full.c_str(), static_cast<int>(full.size())) < 0)
            return;
    }
}

} // namespace

int CTiFile::GetFileList(Cy_XStrArray& list, const Cy_XString& folderText, const Cy_XString& extensionText,
                         int recursive)
{
    std::vector<std::string> extensions;
    std::string all = extensionText.GetString();
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find(';', start);
        if (end == std::string::npos)
            end = all.size();
        // Empty pieces are skipped: "xfdl;;xjs" gives two extensions. A text with none leaves the
        // list empty, which CollectFiles reads as no filter.
        if (end > start)
            extensions.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    std::string folder = folderText.GetString();
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    CollectFiles(list, folder, extensions, recursive, 0);
    // Counts the whole list, including what the caller had in it before; unlike the pattern form,
    // this one does not look for duplicates.
    return list.GetCount();
}

int CTiFile::GetFolder(HWND owner, const Cy_XString& title, Cy_XString& folder)
{
    TiPrompter* prompter = TiGetPrompter();
    return prompter ? prompter->ChooseFolder(owner, title, folder) : 0;
}

int CTiFile::GetFilePath(const Cy_XString& title, const Cy_XString& filter, const Cy_XString& initialFolder,
                         Cy_XString& path, int open, int wantFilterIndex)
{
    TiPrompter* prompter = TiGetPrompter();
    return prompter ? prompter->ChooseFilePath(title, filter, initialFolder, path, open, wantFilterIndex) : 0;
}

// Files over POSIX descriptors.
#include "lumbase/io/Cy_File.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_DateTime.h"

#include "platform/error/LastError.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool StartsWithNoCase(const char* s, const char* prefix)
{
    return strncasecmp(s, prefix, strlen(prefix)) == 0;
}

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void KeepErrno() { plat::SetLastError(plat::ErrorFromErrno(errno)); }

// Mode text to open flags; 0 for a mode that is refused.
uint32_t ModeFlags(const char* mode)
{
    size_t len = strlen(mode);
    if (len == 0 || len > 3 || !strchr("rwatb", mode[0]))
        return 0;
    uint32_t flags = 0;
    for (size_t i = 0; i < len; ++i) {
        switch (mode[i]) {
        case 'r': flags |= 0x1; break;
        case 'w': flags |= 0x1022; break;
        case 'a': flags |= 0x1012; break;
        case '+': flags |= 0x3; break;
        case 't': flags |= 0x100; break;
        case 'b': flags |= 0x200; break;
        default: return 0;
        }
    }
    return flags;
}

int OpenDescriptor(const char* path, uint32_t access, uint32_t creation)
{
    int oflags = O_CLOEXEC;
    bool rd = access & CY_GENERIC_READ, wr = access & CY_GENERIC_WRITE;
    oflags |= (rd && wr) ? O_RDWR : wr ? O_WRONLY : O_RDONLY;
    switch (creation) {
    case CY_CREATE_NEW: oflags |= O_CREAT | O_EXCL; break;
    case CY_CREATE_ALWAYS: oflags |= O_CREAT | O_TRUNC; break;
    case CY_OPEN_EXISTING: break;
    case CY_OPEN_ALWAYS: oflags |= O_CREAT; break;
    case 5: oflags |= O_TRUNC; break;  // truncate existing
    default: errno = EINVAL; return -1;
    }
    int fd;
    do {
        fd = ::open(path, oflags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        // A folder opens for reading here; the system refuses it as a file.
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            errno = EISDIR;
            return -1;
        }
    }
    return fd;
}

}  // namespace

bool Cy_File::ResolveName(const char* name, Cy_XString& out)
{
    if (!name)
        return false;
    if (StartsWithNoCase(name, "http://") || StartsWithNoCase(name, "https://") || StartsWithNoCase(name, "ftp://"))
        return false;
    std::string s;
    if (StartsWithNoCase(name, "file://")) {
        s = name + 7;
        // file:///C:/x leaves a slash before the drive; drop it.
        if (s.size() >= 3 && (s[0] == '/' || s[0] == '\\') && IsDriveLetter(s[1]) && s[2] == ':')
            s.erase(0, 1);
    } else {
        if (strstr(name, "://"))
            return false;
        s = name;
    }
    if (s.size() >= 2 && IsDriveLetter(s[0]) && s[1] == ':') {
        if (s.size() == 2)
            s += '\\';
        else if (s[2] != '\\' && s[2] != '/')
            s.insert(2, 1, '\\');
    }
    for (char& c : s)
        if (c == '/')
            c = '\\';
    for (size_t pos; (pos = s.find("\\.\\")) != std::string::npos;)
        s.erase(pos, 2);
    out.Set(s.data(), static_cast<int>(s.size()));
    return true;
}

Cy_XString Cy_File::ToSystemPath(const char* name)
{
    std::string s = name ? name : "";
    if (s.size() >= 2 && IsDriveLetter(s[0]) && s[1] == ':')
        s.erase(0, 2);
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return Cy_XString(s.data(), static_cast<int>(s.size()));
}

Cy_File::Cy_File() : m_hFile(-1), m_access(0), m_share(0), m_creation(0) {}

Cy_File::Cy_File(const char* name, uint32_t flags) : Cy_File() { Open(name, flags, 0); }

Cy_File::~Cy_File() { Close(); }

int32_t Cy_File::Open(const char* name, uint32_t flags, int32_t retry)
{
    if (!name || !*name)
        return -1;
    if (((flags & CY_FILE_APPEND) && (flags & CY_FILE_TRUNCATE)) || ((flags & CY_FILE_TEXT) && (flags & CY_FILE_BINARY)))
        return -1;
    if (flags & CY_FILE_APPEND)
        flags |= CY_FILE_WRITE | CY_FILE_CREATE;
    else if (flags & CY_FILE_WRITE)
        flags |= CY_FILE_TRUNCATE | CY_FILE_CREATE;

    Cy_XString resolved;
    if (!ResolveName(name, resolved))
        return -1;

    uint32_t access = 0;
    if (flags & CY_FILE_READ)
        access |= CY_GENERIC_READ;
    if (flags & CY_FILE_WRITE)
        access |= CY_GENERIC_WRITE;
    uint32_t share = (flags & CY_FILE_WRITE) ? CY_FILE_SHARE_READ : CY_FILE_SHARE_READ_WRITE;
    uint32_t creation = CY_OPEN_EXISTING;
    if (flags & CY_FILE_CREATE) {
        if ((flags & CY_FILE_TRUNCATE) && (flags & CY_FILE_READ))
            creation = CY_OPEN_ALWAYS;
        else if (flags & CY_FILE_TRUNCATE)
            creation = CY_CREATE_ALWAYS;
        else if (flags & CY_FILE_APPEND)
            creation = CY_OPEN_ALWAYS;
        else
            creation = CY_CREATE_NEW;
    }

    Cy_XString path = ToSystemPath(resolved);
    int fd = OpenDescriptor(path, access, creation);
    if (fd < 0) {
        int err = errno;
        KeepErrno();
        if (!retry || (err != EACCES && err != EPERM && err != EBUSY && err != ETXTBSY))
            return -1;
        access &= ~CY_GENERIC_READ;
        fd = OpenDescriptor(path, access, creation);
        if (fd < 0) {
            KeepErrno();
            return -2;
        }
    }
    m_hFile = fd;
    m_path = resolved;
    m_access = access;
    m_share = share;
    m_creation = creation;
    if (flags & CY_FILE_APPEND)
        ::lseek(fd, 0, SEEK_END);
    return 0;
}

int32_t Cy_File::Open(const char* name, uint32_t access, uint32_t share, uint32_t creation, int32_t append)
{
    Cy_XString resolved;
    if (!name || !ResolveName(name, resolved))
        return -1;
    int fd = OpenDescriptor(ToSystemPath(resolved), access, creation);
    if (fd < 0) {
        KeepErrno();
        return -1;
    }
    m_hFile = fd;
    m_path = resolved;
    m_access = access;
    m_share = share;
    m_creation = creation;
    if (append)
        ::lseek(fd, 0, SEEK_END);
    return 0;
}

int32_t Cy_File::Open(const char* name, const char* mode)
{
    if (!name || !*name || !mode)
        return -1;
    uint32_t flags = ModeFlags(mode);
    if (flags == 0)
        return -1;
    return Open(name, flags, 0);
}

int32_t Cy_File::Close()
{
    if (m_hFile == -1)
        return 0;
    int rc = ::close(static_cast<int>(m_hFile));
    m_hFile = -1;
    if (rc != 0) {
        KeepErrno();
        return 0;
    }
    return 1;
}

int32_t Cy_File::Read(void* dest, int32_t& count)
{
    if (!dest || count < 0)
        return -1;
    if (count == 0)
        return 0;
    if (m_hFile == -1) {
        count = -1;
        return -1;
    }
    auto* p = static_cast<unsigned char*>(dest);
    int32_t done = 0;
    while (done < count) {
        ssize_t n = ::read(static_cast<int>(m_hFile), p + done, static_cast<size_t>(count - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            KeepErrno();
            count = -1;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<int32_t>(n);
    }
    count = done;
    return done;
}

int32_t Cy_File::Write(const void* bytes, int32_t count)
{
    if (!bytes || count < 0)
        return -1;
    if (count == 0)
        return 0;
    if (m_hFile == -1)
        return -1;
    const auto* p = static_cast<const unsigned char*>(bytes);
    int32_t done = 0;
    while (done < count) {
        ssize_t n = ::write(static_cast<int>(m_hFile), p + done, static_cast<size_t>(count - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            KeepErrno();
            return -1;
        }
        done += static_cast<int32_t>(n);
    }
    if (::fsync(static_cast<int>(m_hFile)) != 0 && errno != EINVAL && errno != EROFS) {
        KeepErrno();
        return -1;
    }
    return done;
}

int32_t Cy_File::SeekPos(int32_t offset, int32_t origin)
{
    if (m_hFile == -1)
        return 0;
    int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : -1;
    if (whence < 0)
        return 0;
    if (::lseek(static_cast<int>(m_hFile), offset, whence) < 0) {
        KeepErrno();
        return 0;
    }
    return 1;
}

int32_t Cy_File::TellPos()
{
    if (m_hFile == -1)
        return -1;
    off_t pos = ::lseek(static_cast<int>(m_hFile), 0, SEEK_CUR);
    return pos < 0 ? -1 : static_cast<int32_t>(pos);
}

int32_t Cy_File::GetSize()
{
    struct stat st;
    if (m_hFile == -1 || fstat(static_cast<int>(m_hFile), &st) != 0)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(st.st_size));
}

int32_t Cy_File::GetFileDateTime(int32_t kind, Cy_DateTime& out)
{
    struct statx sx;
    if (m_hFile == -1 || statx(static_cast<int>(m_hFile), "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return 0;
    struct statx_timestamp t = sx.stx_mtime;
    if (kind == 1)
        t = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_ctime;
    else if (kind == 2)
        t = sx.stx_atime;
    time_t secs = static_cast<time_t>(t.tv_sec);
    struct tm tmv;
    if (!localtime_r(&secs, &tmv))
        return 0;
    out.SetDateTime(tmv.tm_year + 1900, tmv.tm_mon, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec,
                    static_cast<int>(t.tv_nsec / 1000000));
    return 1;
}

int32_t Cy_File::Delete(const char* name)
{
    if (!name || !*name)
        return 0;
    if (::unlink(ToSystemPath(name)) != 0) {
        KeepErrno();
        return 0;
    }
    return 1;
}

int32_t Cy_File::CopyFileW(const char* source, const char* destination)
{
    if (!source || !destination)
        return 0;
    std::error_code ec;
    std::filesystem::copy_file(ToSystemPath(source).GetString(), ToSystemPath(destination).GetString(),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        plat::SetLastError(plat::ErrorFromErrno(ec.value()));
        return 0;
    }
    return 1;
}

int32_t Cy_File::MoveFileW(const char* source, const char* destination)
{
    // There is no removal at the next restart here: a file in use can be
    // renamed at once, which is what the callers are after.
    if (!source || !*source || !destination || !*destination)
        return 0;
    if (::rename(ToSystemPath(source), ToSystemPath(destination)) != 0) {
        KeepErrno();
        return 0;
    }
    return 1;
}

int32_t Cy_File::GetFileSize(const char* name)
{
    if (!name)
        return 0;
    if (StartsWithNoCase(name, "file://"))
        name += 7;
    Cy_File f;
    if (f.Open(name, CY_GENERIC_READ, CY_FILE_SHARE_READ_WRITE, CY_OPEN_EXISTING, 0) != 0)
        return 0;
    return f.GetSize();
}

int32_t Cy_File::GetFileSize(FILE* stream)
{
    struct stat st;
    if (!stream)
        return -1;
    if (fstat(fileno(stream), &st) != 0)
        return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(st.st_size));
}

int32_t Cy_File::ReadFile(const char* name, Cy_Buffer& out)
{
    // On failure the output is emptied and the reason is the last error:
    // a message in the output would be taken for the file's content.
    if (!name || !*name) {
        out.Set(nullptr, 0);
        return -1;
    }
    struct stat st;
    const char* plain = StartsWithNoCase(name, "file://") ? name + 7 : name;
    if (::stat(ToSystemPath(plain), &st) != 0) {
        KeepErrno();
        out.Set(nullptr, 0);
        return -1;
    }
    int32_t size = GetFileSize(name);
    if (size <= 0)
        return 0;
    std::vector<unsigned char> data(static_cast<size_t>(size));
    Cy_File f;
    int32_t count = size;
    if (f.Open(name, "rb") != 0 || f.Read(data.data(), count) < 0) {
        out.Set(nullptr, 0);
        return -1;
    }
    out.Set(data.data(), count);
    return out.GetLength();
}

int32_t Cy_File::ReadFile(const char* name, Cy_XString& out, uint32_t codePage)
{
    Cy_Buffer buffer;
    int32_t result = ReadFile(name, buffer);
    if (result < 0) {
        out.Set("", 0);
        return result;
    }
    if (result == 0)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(buffer.GetData());
    if (codePage == 65001)
        out.Set(bytes, buffer.GetLength());
    else
        out.Set(codePage, bytes, buffer.GetLength());
    return result;
}

int32_t Cy_File::WriteFile(const char* name, const unsigned char* bytes, int32_t count)
{
    Cy_File f;
    int32_t rc = f.Open(name, "wb");
    if (rc != 0)
        return rc;
    return f.Write(bytes, count);
}

int32_t Cy_File::WriteFile(const char* name, const Cy_XString& text, uint32_t codePage)
{
    Cy_File f;
    int32_t rc = f.Open(name, "wb");
    if (rc != 0)
        return rc;
    static const unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
    static const unsigned char kUtf16Mark[] = {0xFF, 0xFE};
    if (codePage == 65001) {
        f.Write(kUtf8Mark, 3);
        return f.Write(text.GetString(), text.GetLength());
    }
    if (codePage == 1200) {
        f.Write(kUtf16Mark, 2);
        Cy_WString wide(text.GetString(), text.GetLength());
        std::vector<unsigned char> le;
        le.reserve(static_cast<size_t>(wide.GetLength()) * 2);
        const char16_t* w = wide.GetString();
        for (int i = 0; i < wide.GetLength(); ++i) {
            le.push_back(static_cast<unsigned char>(w[i] & 0xFF));
            le.push_back(static_cast<unsigned char>(w[i] >> 8));
        }
        static const unsigned char kNone = 0;
        return f.Write(le.empty() ? &kNone : le.data(), static_cast<int32_t>(le.size()));
    }
    Cy_AString converted = text.ConvertCodePageTo(codePage);
    return f.Write(converted.GetString(), converted.GetLength());
}

Cy_XString Cy_File::GetWinFileVersion(const char*)
{
    return Cy_XString();
}

// Files over the platform layer's file handle; this file keeps the engine's
// rules (name resolution, open flags and modes, whole-file helpers and their
// result codes) and leaves every system call to plat::File and its kin.
#include "lumbase/io/Cy_File.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_DateTime.h"

#include "platform/error/LastError.h"

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Access rights, creation dispositions and seek origins go to the platform
// unchanged.
constexpr bool SameValue(uint32_t engine, uint32_t platform) { return engine == platform; }
static_assert(SameValue(CY_GENERIC_READ, plat::GENERIC_READ) && SameValue(CY_GENERIC_WRITE, plat::GENERIC_WRITE));
static_assert(SameValue(CY_CREATE_NEW, plat::CREATE_NEW) && SameValue(CY_CREATE_ALWAYS, plat::CREATE_ALWAYS) &&
              SameValue(CY_OPEN_EXISTING, plat::OPEN_EXISTING) && SameValue(CY_OPEN_ALWAYS, plat::OPEN_ALWAYS));
static_assert(SameValue(Cy_Seek_Begin, plat::FILE_BEGIN) && SameValue(Cy_Seek_Current, plat::FILE_CURRENT) &&
              SameValue(Cy_Seek_End, plat::FILE_END));

bool StartsWithNoCase(const char* s, const char* prefix)
{
    return strncasecmp(s, prefix, strlen(prefix)) == 0;
}

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Mode text to open flags; 0 for a mode that is refused.
uint32_t ModeFlags(const char* mode)
{
    size_t len = strlen(mode);
    // The first character must be a letter, so "+r" is refused while "r+" gives 0x1 | 0x3 = 0x3.
    // Later characters only add bits: "wb" gives 0x1022 | 0x200 = 0x1222.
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
    // A drive gets a root: "C:" becomes "C:\" and "C:x" becomes "C:\x", so no drive-relative name
    // leaves this method.
    if (s.size() >= 2 && IsDriveLetter(s[0]) && s[1] == ':') {
        if (s.size() == 2)
            s += '\\';
        else if (s[2] != '\\' && s[2] != '/')
            s.insert(2, 1, '\\');
    }
    for (char& c : s)
        if (c == '/')
            c = '\\';
    // Looks for backslashes only, so it must follow the loop above. Each pass removes two
    // characters and searches from the start again, which reduces "\.\.\a" to "\a". A leading ".\"
    // and ".." parts stay.
    for (size_t pos; (pos = s.find("\\.\\")) != std::string::npos;)
        s.erase(pos, 2);
    out.Set(s.data(), static_cast<int>(s.size()));
    return true;
}

Cy_XString Cy_File::ToSystemPath(const char* name)
{
    std::string s = plat::SystemPath(name);
    return Cy_XString(s.data(), static_cast<int>(s.size()));
}

Cy_File::Cy_File() : m_access(0), m_share(0), m_creation(0) {}

Cy_File::Cy_File(const char* name, uint32_t flags) : Cy_File() { Open(name, flags, 0); }

Cy_File::~Cy_File() { Close(); }

// Answers 0 when open, -1 for a refused argument or a failed first attempt, and -2 when the second
// attempt without read access fails too.
int32_t Cy_File::Open(const char* name, uint32_t flags, int32_t retry)
{
    if (!name || !*name)
        return -1;
    // Must test the caller's own flags, before the step below adds to them.
    if (((flags & CY_FILE_APPEND) && (flags & CY_FILE_TRUNCATE)) || ((flags & CY_FILE_TEXT) && (flags & CY_FILE_BINARY)))
        return -1;
    // Append is tested first so that append together with write does not pick up truncate. Write
    // without append implies truncate and create, which the choice of creation value below relies
    // on.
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
    // Without append, read with write ends in CY_OPEN_ALWAYS and write alone in CY_CREATE_ALWAYS.
    // Since write has gained truncate above, CY_CREATE_NEW is left for a caller who passes create
    // without write, append or truncate.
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

    if (!m_file.Open(resolved, access, creation)) {
        // The last error belongs to the open that just failed, so it is read before another
        // platform call can replace it. Only a refusal of access is tried again, and only if the
        // caller asked for it.
        if (!retry || !plat::IsAccessRefused(plat::GetLastError()))
            return -1;
        access &= ~CY_GENERIC_READ;
        if (!m_file.Open(resolved, access, creation))
            return -2;
    }
    m_path = resolved;
    m_access = access;
    m_share = share;
    m_creation = creation;
    // The position moves to the end once, here; Write does not move it again after a later
    // SeekPos.
    if (flags & CY_FILE_APPEND)
        m_file.Seek(0, plat::FILE_END);
    return 0;
}

// Takes access and creation as given: no flags are widened, nothing is tried again, and every
// failure comes back as -1.
int32_t Cy_File::Open(const char* name, uint32_t access, uint32_t share, uint32_t creation, int32_t append)
{
    Cy_XString resolved;
    if (!name || !ResolveName(name, resolved))
        return -1;
    if (!m_file.Open(resolved, access, creation))
        return -1;
    m_path = resolved;
    m_access = access;
    m_share = share;
    m_creation = creation;
    if (append)
        m_file.Seek(0, plat::FILE_END);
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

// Answers 1 only when an open file was closed successfully; 0 covers both a file that was not open
// and a failed close.
int32_t Cy_File::Close()
{
    if (!m_file.IsOpen())
        return 0;
    return m_file.Close() ? 1 : 0;
}

// count is both request and result: afterwards it holds the bytes read, or -1 when the file is
// closed or the read fails. A null dest or negative count also gives -1 but leaves count alone.
int32_t Cy_File::Read(void* dest, int32_t& count)
{
    if (!dest || count < 0)
        return -1;
    if (count == 0)
        return 0;
    int64_t done = m_file.IsOpen() ? m_file.Read(dest, static_cast<size_t>(count)) : -1;
    count = static_cast<int32_t>(done);
    return count;
}

int32_t Cy_File::Write(const void* bytes, int32_t count)
{
    const int32_t done = WriteUnflushed(bytes, count);
    // A failed or empty write skips the flush. Otherwise a failed flush turns the whole call into
    // -1, even though the platform had taken bytes.
    if (done < 0 || count == 0)
        return done;
    return m_file.Flush() ? done : -1;
}

int32_t Cy_File::WriteUnflushed(const void* bytes, int32_t count)
{
    // The pointer is tested before the count, so null fails even for zero bytes; with a valid
    // pointer, zero bytes succeed even on a closed file.
    if (!bytes || count < 0)
        return -1;
    if (count == 0)
        return 0;
    if (!m_file.IsOpen())
        return -1;
    const int64_t done = m_file.Write(bytes, static_cast<size_t>(count));
    return done < 0 ? -1 : static_cast<int32_t>(done);
}

int32_t Cy_File::SeekPos(int32_t offset, int32_t origin)
{
    // Any other origin is refused without touching the last error.
    if (!m_file.IsOpen() || origin < Cy_Seek_Begin || origin > Cy_Seek_End)
        return 0;
    return m_file.Seek(offset, origin) < 0 ? 0 : 1;
}

int32_t Cy_File::TellPos()
{
    if (!m_file.IsOpen())
        return -1;
    int64_t pos = m_file.Tell();
    return pos < 0 ? -1 : static_cast<int32_t>(pos);
}

int32_t Cy_File::GetSize()
{
    // 0 stands for a closed file or a failed query as well as for an empty file. Sizes up to
    // 2147483647 come out unchanged.
    plat::FileInfo info;
    if (!m_file.IsOpen() || !m_file.GetInfo(info))
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(info.size));
}

int32_t Cy_File::GetFileDateTime(int32_t kind, Cy_DateTime& out)
{
    plat::FileInfo info;
    if (!m_file.IsOpen() || !m_file.GetInfo(info))
        return 0;
    const plat::FileTime& t = kind == Cy_FileTime_Creation     ? info.creation
                              : kind == Cy_FileTime_LastAccess ? info.lastAccess
                                                               : info.lastWrite;
    time_t secs = static_cast<time_t>(t.seconds);
    struct tm tmv;
    if (!localtime_r(&secs, &tmv))
        return 0;
    // Local time, with a full year but the zero-based month of struct tm: March goes in as 2.
    // Nanoseconds are cut to whole milliseconds, so 1999999 gives 1.
    out.SetDateTime(tmv.tm_year + 1900, tmv.tm_mon, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec,
                    static_cast<int>(t.nanoseconds / 1000000));
    return 1;
}

int32_t Cy_File::Delete(const char* name)
{
    if (!name || !*name)
        return 0;
    return plat::DeleteFile(name) ? 1 : 0;
}

int32_t Cy_File::CopyFileW(const char* source, const char* destination)
{
    if (!source || !destination)
        return 0;
    return plat::CopyFile(source, destination) ? 1 : 0;
}

int32_t Cy_File::MoveFileW(const char* source, const char* destination)
{
    // There is no removal at the next restart here: a file in use can be
    // renamed at once, which is what the callers are after.
    if (!source || !*source || !destination || !*destination)
        return 0;
    return plat::MoveFile(source, destination, true) ? 1 : 0;
}

int32_t Cy_File::GetFileSize(const char* name)
{
    if (!name)
        return 0;
    if (StartsWithNoCase(name, "file://"))
        name += 7;
    // The local file closes itself on return. A failed open gives 0, the same as an empty file,
    // which is why ReadFile has to probe.
    Cy_File f;
    if (f.Open(name, CY_GENERIC_READ, CY_FILE_SHARE_READ_WRITE, CY_OPEN_EXISTING, 0) != 0)
        return 0;
    return f.GetSize();
}

int32_t Cy_File::GetFileSize(FILE* stream)
{
    plat::FileInfo info;
    if (!stream || !plat::GetStreamInfo(stream, info))
        return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(info.size));
}

int32_t Cy_File::ReadFile(const char* name, Cy_Buffer& out)
{
    // On failure the output is emptied and the reason is the last error:
    // a message in the output would be taken for the file's content.
    if (!name || !*name) {
        out.Set(nullptr, 0);
        return -1;
    }
    plat::FileInfo info;
    const char* plain = StartsWithNoCase(name, "file://") ? name + 7 : name;
    if (!plat::GetFileInfo(plain, info)) {
        out.Set(nullptr, 0);
        return -1;
    }
    int32_t size = GetFileSize(name);
    if (size <= 0) {
        // Empty, or refused: a file that cannot be opened is no empty file.
        Cy_File probe;
        if (probe.Open(name, "rb") == 0)
            return 0;
        out.Set(nullptr, 0);
        return -1;
    }
    std::vector<unsigned char> data(static_cast<size_t>(size));
    Cy_File f;
    // Read replaces count with the number of bytes it got, so out holds only what was read if the
    // file shrank after its size was taken.
    int32_t count = size;
    if (f.Open(name, "rb") != 0 || f.Read(data.data(), count) < 0) {
        out.Set(nullptr, 0);
        return -1;
    }
    out.Set(data.data(), count);
    return out.GetLength();
}

// The result is the number of bytes read, not the length of the text after conversion. As in the
// buffer form, a result of 0 leaves out untouched.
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

// A mark is written separately and is not in the result: five bytes of UTF-8 text put eight bytes
// in the file and give 5.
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
        // Splitting each unit by hand puts the low byte first on any host, matching the FF FE
        // mark: U+20AC is written as AC 20. The result counts two bytes per unit.
        std::vector<unsigned char> le;
        le.reserve(static_cast<size_t>(wide.GetLength()) * 2);
        const char16_t* w = wide.GetString();
        for (int i = 0; i < wide.GetLength(); ++i) {
            le.push_back(static_cast<unsigned char>(w[i] & 0xFF));
            le.push_back(static_cast<unsigned char>(w[i] >> 8));
        }
        // An empty vector may return a null data(), which WriteUnflushed refuses even for zero
        // bytes. The dummy byte supplies a valid pointer, so empty text gives 0 instead of -1; the
        // byte itself is never written.
        static const unsigned char kNone = 0;
        return f.Write(le.empty() ? &kNone : le.data(), static_cast<int32_t>(le.size()));
    }
    // Other code pages get no mark, and the result is the length after conversion, which can
    // differ from that of text.
    Cy_AString converted = text.ConvertCodePageTo(codePage);
    return f.Write(converted.GetString(), converted.GetLength());
}

Cy_XString Cy_File::GetWinFileVersion(const char*)
{
    return Cy_XString();
}

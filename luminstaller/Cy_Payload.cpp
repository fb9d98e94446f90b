// The payload archive's reader and packer and the extraction folder of
// Cy_Payload.h.
#include "Cy_Payload.h"

#include "Cy_PayloadTable.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Cy_Payload {

namespace {

// Reads and writes the payload archive and unpacks its entries into a temporary folder. Parse
// walks the bytes once through this reader, whose position moves only when a read succeeds; Pack
// writes the same fields in the same order through PutNumber. Parsed entries point into the
// archive, so its memory must outlive them and their extraction. kCarriedFiles ties the halves
// together: Parse accepts and Extract writes only entries that match a row, and Remove deletes by
// the same rows.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    bool Number(uint64_t& out, size_t width)
    {
        if (m_bytes.size() - m_at < width)
            return false;
        out = 0;
        // The lowest byte comes first: 0x2C 0x01 reads as 0x2C + 0x100 = 300. The uint8_t cast
        // keeps bytes from 0x80 up from being sign-extended over the higher ones.
        for (size_t i = 0; i < width; ++i)
            out |= uint64_t(uint8_t(m_bytes[m_at + i])) << (8 * i);
        m_at += width;
        return true;
    }
    bool Bytes(uint64_t length, std::string_view& out)
    {
        // length comes from the archive and may be huge. m_at never passes the size, so this
        // subtraction cannot wrap, while m_at + length could.
        if (length > m_bytes.size() - m_at)
            return false;
        out = m_bytes.substr(m_at, size_t(length));
        m_at += size_t(length);
        return true;
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    std::string_view m_bytes;
    size_t m_at = 0;
};

// Bits beyond the width are dropped: 300 in one byte is written as 44. Callers of Pack must
// therefore keep names below 65536 bytes and versions below 256.
void PutNumber(std::string& out, uint64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        out += char(uint8_t(value >> (8 * i)));
}

// An empty version passes.
bool IsVersion(std::string_view text)
{
    if (text.size() > 32)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == ','))
            return false;
    return true;
}

// The table row of the resource and name; -1 when they are none.
int RowOf(uint32_t resource, std::string_view name)
{
    for (size_t i = 0; i < kCarriedFiles.size(); ++i)
        if (kCarriedFiles[i].resource == resource && name == kCarriedFiles[i].name)
            return int(i);
    return -1;
}

bool Fail(std::vector<Cy_PayloadEntry>& out, std::string& error, const char* why)
{
    // Entries gathered before the error are dropped, so a caller never sees part of an archive.
    out.clear();
    error = why;
    return false;
}

// Writes bytes to a new file of the folder: never through a link, never
// over an existing file.
bool WriteNew(int folder, const std::string& name, std::string_view bytes)
{
    // O_EXCL makes the call fail when the name exists, even as a dangling link.
    const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        // A signal before any byte was written is no failure. A short write is continued from
        // done.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    // close runs here only when all bytes were written, and its failure counts too, since some
    // file systems report write errors that late. The branch below closes only when this call was
    // not reached, so the descriptor is not closed twice.
    const bool complete = done == bytes.size() && close(fd) == 0;
    if (!complete) {
        if (done != bytes.size())
            close(fd);
        (void)unlinkat(folder, name.c_str(), 0);
    }
    return complete;
}

}  // namespace

bool Parse(std::string_view archive, std::vector<Cy_PayloadEntry>& out, std::string& error)
{
    out.clear();
    Reader reader(archive);
    std::string_view magic;
    uint64_t count = 0;
    // The length 8 leaves out the literal's closing zero, which the archive does not hold.
    if (!reader.Bytes(8, magic) || magic != std::string_view(kMagic, 8) || !reader.Number(count, 4))
        return Fail(out, error, "not a payload archive");
    if (count > kMaxEntries)
        return Fail(out, error, "too many entries");
    uint64_t total = 0;
    // Marked by table row, so a repeated entry is caught whatever its version or content.
    bool seen[kCarriedFiles.size()] = {};
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t resource = 0, nameLength = 0, versionLength = 0, size = 0;
        std::string_view name, version, bytes;
        if (!reader.Number(resource, 4) || !reader.Number(nameLength, 2) || !reader.Bytes(nameLength, name) ||
            !reader.Number(versionLength, 1) || !reader.Bytes(versionLength, version) || !reader.Number(size, 8))
            return Fail(out, error, "entry cut short");
        const int row = RowOf(uint32_t(resource), name);
        if (row < 0 || seen[row])
            return Fail(out, error, "entry not in the payload table, or twice");
        seen[row] = true;
        if (!IsVersion(version))
            return Fail(out, error, "bad version");
        // total stays at or below kMaxBytes, so the subtraction cannot wrap, whereas total + size
        // could for a size near the 64-bit limit.
        if (size > kMaxBytes - total)
            return Fail(out, error, "payload too large");
        total += size;
        if (!reader.Bytes(size, bytes))
            return Fail(out, error, "entry cut short");
        out.push_back({uint32_t(resource), std::string(name), std::string(version), bytes});
    }
    if (!reader.AtEnd())
        return Fail(out, error, "bytes after the last entry");
    return true;
}

std::string Pack(const std::vector<Cy_PayloadEntry>& entries)
{
    std::string out(kMagic, 8);
    PutNumber(out, entries.size(), 4);
    for (const Cy_PayloadEntry& entry : entries) {
        PutNumber(out, entry.resource, 4);
        PutNumber(out, entry.name.size(), 2);
        out += entry.name;
        PutNumber(out, entry.version.size(), 1);
        out += entry.version;
        PutNumber(out, entry.bytes.size(), 8);
        out += entry.bytes;
    }
    return out;
}

ExtractFolder::~ExtractFolder()
{
    Remove();
}

bool ExtractFolder::Extract(const std::vector<Cy_PayloadEntry>& entries)
{
    // A second call starts afresh; without this the earlier folder would lose its only record and
    // stay behind.
    Remove();
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = (temporary && temporary[0] == '/' ? std::string(temporary) : std::string("/tmp")) +
                          "/luminstaller.XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        return false;
    // Stored before anything else can fail, so the destructor removes the folder even when opening
    // it does not succeed.
    m_path = pattern;
    const int folder = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    for (const Cy_PayloadEntry& entry : entries) {
        const int row = RowOf(entry.resource, entry.name);
        // The two skipped rows are valid in an archive but are not written. Entries that match no
        // row are passed over as well.
        if (row >= 0 && !IsSkippedPayloadRow(size_t(row)))
            (void)WriteNew(folder, entry.name, entry.bytes);
    }
    close(folder);
    return true;
}

void ExtractFolder::Remove()
{
    // With an empty path the loop below would unlink the payload's names directly under "/".
    if (m_path.empty())
        return;
    // Only the payload's names: nothing else was written here.
    for (const Cy_PayloadRow& row : kCarriedFiles)
        (void)unlink((m_path + "/" + row.name).c_str());
    (void)rmdir(m_path.c_str());
    // Clearing the path makes a further call, such as the destructor's, do nothing. rmdir removes
    // only an empty folder, so a foreign file in it keeps the folder in place.
    m_path.clear();
}

}  // namespace Cy_Payload

// The search reads each file in blocks of whole lines and jumps from one
// line of interest to the next: a line holding the text or, in forms and
// scripts, one of the markers the numbering follows. The lines between
// are only counted, so the cost is a few byte scans a block rather than a
// dozen calls a line. A case-insensitive search runs over an ASCII-folded
// copy of the block at the same offsets.
#include "lumide/find/FindSearch.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumide/find/FindResultLine.h"
#include "lumide/project/model/paths/FileUrls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <memory>
#include <unistd.h>

namespace {

using lumide::find::FindOutput;

constexpr std::string_view kCdataFolded = "<![cdata[";
constexpr std::string_view kCdataEnd = "]]>";
constexpr std::string_view kEmptyScript = "<Script></Script>";
constexpr size_t kReadBlock = size_t(1) << 20;
constexpr size_t kFirstBlock = size_t(4) << 10;

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

void FoldInto(char* to, const char* from, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        to[i] = FoldAscii(from[i]);
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; });
}

// Tab, line feed, carriage return, space and ASCII punctuation; every other
// byte (letters, digits, the underscore, any byte of a non-ASCII
// character) belongs to a word.
bool IsSeparator(char c)
{
    const unsigned char u = (unsigned char)c;
    if (u == '\t' || u == '\n' || u == '\r' || u == ' ')
        return true;
    if (u == '_')
        return false;
    return (u >= '!' && u <= '/') || (u >= ':' && u <= '@') || (u >= '[' && u <= '`') || (u >= '{' && u <= '~');
}

const char* Search(const char* from, const char* end, std::string_view what)
{
    if (from >= end || what.empty() || size_t(end - from) < what.size())
        return nullptr;
    return static_cast<const char*>(::memmem(from, size_t(end - from), what.data(), what.size()));
}

bool Contains(const char* from, const char* end, std::string_view what) { return Search(from, end, what) != nullptr; }

size_t CountLineFeeds(const char* from, const char* end) { return size_t(std::count(from, end, '\n')); }

enum class FileKind { Other, Form, Script };

// The read block and its folded copy, kept from one file to the next: a
// search reads thousands of small files, and each fresh megabyte would be
// faulted in again.
struct ScanBuffers {
    std::unique_ptr<char[]> block;
    size_t capacity = 0;
    std::string folded;

    void Grow(size_t size)
    {
        // Left unset: every byte is read into before it is looked at.
        std::unique_ptr<char[]> larger(new char[size]);
        if (capacity > 0)
            std::memcpy(larger.get(), block.get(), capacity);
        block = std::move(larger);
        capacity = size;
    }
};

// One file's scan: its counters and what it searches for.
class FileScan {
public:
    FileScan(const std::string& path, FileKind kind, bool serviceForm, std::string_view text, bool matchCase,
             bool wholeWord, FindOutput& output, std::string& folded)
        : m_path(path), m_kind(kind), m_serviceForm(serviceForm), m_text(text), m_matchCase(matchCase),
          m_wholeWord(wholeWord), m_output(output), m_folded(folded)
    {
        m_foldedText.assign(text);
        FoldInto(m_foldedText.data(), text.data(), text.size());
        // Folding beyond ASCII is done a line at a time; every line is
        // looked at then.
        m_everyLine = !matchCase && !IsAscii(text);
        m_needsFolded = !matchCase || kind != FileKind::Other;
    }

    // Lines [begin, end): each ends with a line feed but the last when the
    // file ends there.
    void ScanBlock(const char* begin, const char* end);
    int Hits() const { return m_hits; }

private:
    struct Cached {
        const char* at = nullptr;  // the next occurrence, or null for none up to the end
        const char* from = nullptr; // where it was looked for from
    };
    const char* Next(Cached& cached, const char* cursor, const char* end, std::string_view what, bool folded);
    const char* NextEvent(const char* cursor, const char* end);
    void Advance(size_t lines)
    {
        m_line += int(lines);
        if (m_scriptLine > 0)
            m_scriptLine += int(lines);
    }
    void ScanLine(const char* begin, const char* end);
    // The first occurrence in the line and whether it counts; -1 for none.
    long FirstHit(const char* begin, const char* end) const;
    long FirstHitUnicode(const char* begin, const char* end) const;
    const char* FoldedAt(const char* original) const { return m_folded.data() + (original - m_block); }

    const std::string& m_path;
    FileKind m_kind;
    bool m_serviceForm;
    std::string_view m_text;
    std::string m_foldedText;
    bool m_matchCase, m_wholeWord, m_everyLine, m_needsFolded;
    FindOutput& m_output;

    const char* m_block = nullptr;
    std::string& m_folded;
    Cached m_nextText, m_nextCdata, m_nextEnd, m_nextEmpty;
    int m_line = 0;
    int m_scriptLine = 0;
    int m_hits = 0;
    std::string m_resultLine;
};

const char* FileScan::Next(Cached& cached, const char* cursor, const char* end, std::string_view what, bool folded)
{
    if (cached.from != nullptr && cursor >= cached.from && (cached.at == nullptr || cached.at >= cursor))
        return cached.at;
    cached.from = cursor;
    if (folded) {
        const char* hit = Search(FoldedAt(cursor), FoldedAt(end), what);
        cached.at = hit ? m_block + (hit - m_folded.data()) : nullptr;
    } else {
        cached.at = Search(cursor, end, what);
    }
    return cached.at;
}

// The first byte at or after the cursor that makes its line worth a look.
const char* FileScan::NextEvent(const char* cursor, const char* end)
{
    if (m_everyLine)
        return cursor;
    const char* next = Next(m_nextText, cursor, end, m_matchCase ? m_text : std::string_view(m_foldedText),
                            !m_matchCase);
    auto earliest = [&next](const char* at) {
        if (at != nullptr && (next == nullptr || at < next))
            next = at;
    };
    if (m_kind == FileKind::Script || (m_kind == FileKind::Form && m_serviceForm))
        earliest(Next(m_nextCdata, cursor, end, kCdataFolded, true));
    if (m_kind == FileKind::Form) {
        if (m_scriptLine > 0)
            earliest(Next(m_nextEnd, cursor, end, kCdataEnd, false));
        earliest(Next(m_nextEmpty, cursor, end, kEmptyScript, false));
    }
    return next;
}

void FileScan::ScanBlock(const char* begin, const char* end)
{
    m_block = begin;
    if (m_needsFolded) {
        if (m_folded.size() < size_t(end - begin))
            m_folded.resize(size_t(end - begin));
        FoldInto(m_folded.data(), begin, size_t(end - begin));
    }
    m_nextText = m_nextCdata = m_nextEnd = m_nextEmpty = Cached();
    const char* cursor = begin;
    while (cursor < end) {
        const char* event = NextEvent(cursor, end);
        if (event == nullptr) {
            Advance(CountLineFeeds(cursor, end));
            return;
        }
        const char* lineStart = cursor;
        if (event > cursor)
            if (const void* feed = ::memrchr(cursor, '\n', size_t(event - cursor)))
                lineStart = static_cast<const char*>(feed) + 1;
        Advance(CountLineFeeds(cursor, lineStart));
        const void* feed = ::memchr(event, '\n', size_t(end - event));
        const char* lineEnd = feed ? static_cast<const char*>(feed) : end;
        ScanLine(lineStart, lineEnd);
        Advance(1);
        cursor = lineEnd + 1;
    }
}

long FileScan::FirstHitUnicode(const char* begin, const char* end) const
{
    if (!CyIsValidUtf8(begin, int(end - begin))) {
        const char* hit = Search(FoldedAt(begin), FoldedAt(end), m_foldedText);
        return hit ? long(hit - FoldedAt(begin)) : -1;
    }
    CString line = CString::FromUtf8(std::string_view(begin, size_t(end - begin)));
    CString text = CString::FromUtf8(m_text);
    line.MakeLower();
    text.MakeLower();
    const int at = line.Find(text.GetString());
    if (at < 0)
        return -1;
    // Back to a byte offset: the UTF-8 length of what stands before it.
    return long(line.Left(at).ToUtf8().size());
}

long FileScan::FirstHit(const char* begin, const char* end) const
{
    if (m_text.empty())
        return -1;
    long at;
    size_t length = m_text.size();
    if (m_everyLine) {
        at = FirstHitUnicode(begin, end);
        if (at >= 0 && CyIsValidUtf8(begin, int(end - begin))) {
            // The folded text may differ in bytes; the hit's length is that
            // of the line's own characters it covers.
            CString line = CString::FromUtf8(std::string_view(begin, size_t(end - begin)));
            const int startUnit = CString::FromUtf8(std::string_view(begin, size_t(at))).GetLength();
            const int units = CString::FromUtf8(m_text).GetLength();
            length = line.Mid(startUnit, units).ToUtf8().size();
        }
    } else if (m_matchCase) {
        const char* hit = Search(begin, end, m_text);
        at = hit ? long(hit - begin) : -1;
    } else {
        const char* hit = Search(FoldedAt(begin), FoldedAt(end), m_foldedText);
        at = hit ? long(hit - FoldedAt(begin)) : -1;
    }
    if (at < 0 || !m_wholeWord)
        return at;
    const char* hit = begin + at;
    if (hit > begin && !IsSeparator(hit[-1]))
        return -1;
    if (hit + length < end && !IsSeparator(hit[length]))
        return -1;
    return at;
}

void FileScan::ScanLine(const char* begin, const char* end)
{
    if (begin == end)
        return;
    const bool hit = FirstHit(begin, end) >= 0;
    if (m_kind != FileKind::Other && Contains(FoldedAt(begin), FoldedAt(end), kCdataFolded)) {
        if (m_kind == FileKind::Form && m_serviceForm)
            m_scriptLine = 1;
        else if (m_kind == FileKind::Script)
            m_line = 0;
    }
    if (m_kind == FileKind::Form) {
        if (m_scriptLine > 0 && Contains(begin, end, kCdataEnd)) {
            m_line -= m_scriptLine;
            m_scriptLine = 0;
        }
        if (Contains(begin, end, kEmptyScript))
            m_line -= 1;
    }
    if (!hit)
        return;
    ++m_hits;
    m_resultLine.clear();
    lumide::find::AppendResultLine(m_resultLine, m_path, m_line, m_scriptLine,
                                   std::string_view(begin, size_t(end - begin)));
    m_output.AddLine(m_resultLine);
}

FileKind KindOf(const std::string& path)
{
    using namespace lumide::project;
    switch (GetProjectFileKind(path.c_str())) {
    case kFileKindForm:
        return FileKind::Form;
    case kFileKindScript:
        return FileKind::Script;
    default:
        return FileKind::Other;
    }
}

// The system's text of an errno value ("Permission denied").
std::string ErrnoText(int error)
{
    char buffer[256] = {};
    const char* text = ::strerror_r(error, buffer, sizeof buffer);
    return text != nullptr && *text ? text : "Unknown error.";
}

void WriteSkip(FindOutput& output, const std::string& path, int error)
{
    std::string line = "Skip " + path + ": " + ErrnoText(error) + "\n";
    output.AddLine(line);
}

// Reads the file in blocks that end on a line feed; a line longer than the
// block makes the block grow until the line fits. False on a read error.
bool ScanFile(int fd, FileScan& scan, ScanBuffers& buffers, int& error)
{
    // The block grows to the largest file read so far, up to its cap: most
    // files are small, and one read takes a whole file.
    struct stat status {};
    const size_t wanted = ::fstat(fd, &status) == 0 && status.st_size > 0 ? size_t(status.st_size) + 1 : kReadBlock;
    if (buffers.capacity < std::clamp(wanted, kFirstBlock, kReadBlock))
        buffers.Grow(std::clamp(wanted, kFirstBlock, kReadBlock));
    size_t filled = 0;
    for (;;) {
        if (filled == buffers.capacity)
            buffers.Grow(buffers.capacity * 2);
        char* const data = buffers.block.get();
        const ssize_t got = ::read(fd, data + filled, buffers.capacity - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (got == 0) {
            if (filled > 0)
                scan.ScanBlock(data, data + filled);
            return true;
        }
        filled += size_t(got);
        const void* last = ::memrchr(data, '\n', filled);
        if (last == nullptr)
            continue;
        const size_t whole = size_t(static_cast<const char*>(last) - data) + 1;
        scan.ScanBlock(data, data + whole);
        std::memmove(data, data + whole, filled - whole);
        filled -= whole;
    }
}

}  // namespace

std::vector<std::string> lumide::find::ListFilesToSearch(const std::string& folder, const std::string& extensions,
                                                         bool subFolders)
{
    Cy_XStrArray list;
    CTiFile::GetFileList(list, Cy_XString(folder.c_str()), Cy_XString(extensions.c_str()), subFolders ? 1 : 0);
    std::vector<std::string> files;
    files.reserve(size_t(list.GetSize()));
    for (int i = 0; i < list.GetSize(); ++i)
        files.push_back(CySystemPath(list.GetAt(i).GetString()));
    // Component by component: "a/b.x" before "a-b.x" although '-' < '/'.
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            const unsigned char ux = x == '/' ? 0 : (unsigned char)x;
            const unsigned char uy = y == '/' ? 0 : (unsigned char)y;
            return ux < uy;
        });
    });
    return files;
}

int FindSearch::FindInFiles(const std::vector<std::string>& files, const CString& text, bool matchCase,
                            bool wholeWord)
{
    const std::string needle = text.ToUtf8();
    m_output.AddLine("Searching for '" + needle + "'...");
    m_lastText = text;
    int hits = 0;
    ScanBuffers buffers;
    for (const std::string& listed : files) {
        // The file list is in the engine's path form; the pane shows, and
        // the system opens, the system's.
        const std::string path = CySystemPath(listed.c_str());
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            WriteSkip(m_output, path, errno);
            continue;
        }
        const FileKind kind = KindOf(path);
        const bool serviceForm = kind == FileKind::Form && m_inServiceFolder && m_inServiceFolder(path);
        FileScan scan(path, kind, serviceForm, needle, matchCase, wholeWord, m_output, buffers.folded);
        int error = 0;
        if (!ScanFile(fd, scan, buffers, error))
            WriteSkip(m_output, path, error);
        ::close(fd);
        hits += scan.Hits();
    }
    m_output.AddLine(std::to_string(hits) + " occurrence(s) have been found.");
    return hits;
}

// The virtual file's line reads, writes, seeks, size and path getters.
//
// A line read keeps the bytes it read ahead in the carry buffer; the line
// is decoded only once it is whole, so a character never splits between
// two reads. A last line shorter than the delimiter is returned, not lost.
#include "lumengine/device/file/Cy_VirtualFile.h"
#include "device/file/Cy_VirtualFileText_p.h"

#include "lumv8base/core/Cy_CodePage.h"
#include "platform/codepage/CodePage.h"

#include <algorithm>

#include <cstring>
#include <string_view>

namespace lumrt {
namespace {

constexpr int kUtf16 = 1200;
// The read-ahead of line reads: large enough that a read is rare per line.
constexpr int32_t kLineBlock = 65536;

std::string EncodeDelimiter(const Cy_XString& text, int codePage)
{
    if (codePage == kUtf16)
        return std::string(reinterpret_cast<const char*>(text.GetString()), static_cast<size_t>(text.GetLength()) * 2);
    if (codePage == 65001 || codePage <= 0)
        return text.ToUtf8String();
    const int size = plat::WideCharToMultiByte(static_cast<uint32_t>(codePage), text.GetString(), text.GetLength(),
                                               nullptr, 0);
    std::string out(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        plat::WideCharToMultiByte(static_cast<uint32_t>(codePage), text.GetString(), text.GetLength(), out.data(), size);
    return out;
}

// The first match of needle in hay at a multiple of step, or npos.
size_t FindBytes(std::string_view hay, std::string_view needle, size_t step)
{
    for (size_t at = 0; (at = hay.find(needle, at)) != std::string_view::npos; ++at)
        if (at % step == 0)
            return at;
    return std::string_view::npos;
}

// The bytes a scan without a match keeps: the longest proper start of the
// delimiter that ends hay at the step's alignment, else the bytes past the
// last whole unit.
size_t HeldTail(std::string_view hay, std::string_view needle, size_t step)
{
    const size_t available = hay.size();
    const size_t longest = needle.empty() ? 0 : std::min(needle.size() - 1, available);
    for (size_t n = longest; n > 0; --n)
        if ((available - n) % step == 0 && hay.substr(available - n) == needle.substr(0, n))
            return n;
    return available % step;
}

// Moves the carried bytes to the front and reads the next block after
// them; false at the end of the file.
bool TopUp(Cy_File& file, std::string& carry, size_t& start)
{
    carry.erase(0, start);
    start = 0;
    const size_t had = carry.size();
    const size_t room = had < static_cast<size_t>(kLineBlock) ? kLineBlock - had : kLineBlock;
    carry.resize(had + room);
    const int32_t n = file.Read(carry.data() + had, static_cast<int32_t>(room));
    carry.resize(had + static_cast<size_t>(n > 0 ? n : 0));
    return n > 0;
}

}  // namespace

namespace vfile {

LineScan ScanLine(std::string_view carried, std::string_view needle, size_t step, bool atEnd)
{
    if (!needle.empty()) {
        const size_t match = FindBytes(carried, needle, step);
        if (match != std::string_view::npos)
            return {match, match + needle.size(), true};
    }
    const size_t taken = carried.size() - (atEnd ? 0 : HeldTail(carried, needle, step));
    return {taken, taken, false};
}

}  // namespace vfile

// A call reads until a delimiter ends the line or the file ends. Each pass
// of the loop scans what is carried; every pass but the first starts with
// a read, so each either takes bytes from the file or is the last:
//   1. the first pass reads first only when the carry holds no more bytes
//      than the delimiter (or the code page is still to be found);
//   2. a pass that finds no delimiter keeps at most a delimiter's start
//      and half a unit, and the next pass reads;
//   3. once a read yields nothing, the carry is scanned once more and the
//      line ends with it, a partial delimiter included.
int Cy_VirtualFile::ReadLine(const Cy_XString& delimiter, const Cy_XString& charset, Cy_XString& out)
{
    out.Empty();
    if (!m_file.IsOpen() || m_binary) {
        SetError(kErrIO);
        return -1;
    }
    const Cy_XString delim = delimiter.IsEmpty() ? Cy_XString(u"\r\n") : delimiter;
    TakeCharset(charset);
    const bool newlineOnly = delim == u"\n";
    // The delimiter's bytes depend on the code page, known from the first
    // block on; none at all would match everywhere.
    std::string needle;
    const auto takeNeedle = [&] {
        needle = EncodeDelimiter(delim, m_codePage);
        if (needle.empty())
            SetError(kErrParameter);
        return !needle.empty();
    };
    if (m_codePage != -1 && !takeNeedle())
        return -1;
    std::string line;
    bool atEnd = false;
    bool read = m_codePage == -1 || m_carry.size() - m_carryStart <= needle.size();
    while (true) {
        if (read && !atEnd) {
            atEnd = !TopUp(m_file, m_carry, m_carryStart);
            if (m_codePage == -1)
                m_carryStart += static_cast<size_t>(DetectCodePage(
                    reinterpret_cast<const uint8_t*>(m_carry.data()), m_carry.size()));
            if (needle.empty() && !takeNeedle())
                return -1;
        }
        read = true;
        const size_t step = m_codePage == kUtf16 ? 2 : 1;
        const std::string_view carried = std::string_view(m_carry).substr(m_carryStart);
        const vfile::LineScan scan = vfile::ScanLine(carried, needle, step, atEnd);
        size_t length = scan.taken;
        if (scan.found && newlineOnly) {
            const std::string_view cr = step == 2 ? std::string_view("\r\0", 2) : std::string_view("\r");
            // The "\r" may lie in this scan or at the end of the part
            // already taken.
            if (length >= cr.size() && carried.substr(length - cr.size(), cr.size()) == cr)
                length -= cr.size();
            else if (length == 0 && line.size() >= cr.size() &&
                     std::string_view(line).substr(line.size() - cr.size()) == cr)
                line.resize(line.size() - cr.size());
        }
        const size_t start = m_carryStart;
        m_carryStart += scan.consumed;
        if (scan.found && line.empty()) {
            // The usual case: the whole line lies in the carry.
            out = Decode(m_carry, start, length);
            return 0;
        }
        line.append(m_carry, start, length);
        if (scan.found || atEnd)
            break;
    }
    out = Decode(line, 0, line.size());
    return 0;
}

int Cy_VirtualFile::Write(const Cy_Buffer& data, const Cy_XString& charset, int& ok)
{
    ok = 0;
    if (!m_file.IsOpen()) {
        SetError(kErrIO);
        return -1;
    }
    TakeCharset(charset);
    std::string bytes(reinterpret_cast<const char*>(data.GetData()), static_cast<size_t>(data.GetLength()));
    if (!m_binary) {
        int64_t position = m_file.Seek(0, Cy_File::seekCurrent);
        if (m_codePage == -1) {
            uint8_t head[3] = {0, 0, 0};
            const bool read = m_file.GetSize() >= 3 && m_file.Seek(0, Cy_File::seekBegin) == 0 && m_file.Read(head, 3) == 3;
            const int mark = DetectCodePage(head, read ? 3 : 0);
            if (mark > position)
                position = mark;
            m_file.Seek(position, Cy_File::seekBegin);
        }
        if (m_codePage == kUtf16) {
            Cy_XString text;
            text.SetUtf8(bytes.data(), static_cast<int32_t>(bytes.size()));
            bytes.assign(reinterpret_cast<const char*>(text.GetString()), static_cast<size_t>(text.GetLength()) * 2);
        }
    }
    if (!bytes.empty() && m_file.Write(bytes.data(), static_cast<int32_t>(bytes.size())) != static_cast<int32_t>(bytes.size())) {
        SetError(kErrIO);
        return -1;
    }
    m_carry.clear();
    m_carryStart = 0;
    ok = 1;
    return 0;
}

int Cy_VirtualFile::Seek(int64_t offset, int origin, int& ok)
{
    ok = 0;
    if (!m_file.IsOpen()) {
        SetError(kErrIO);
        return -1;
    }
    if (m_file.Seek(offset, origin) >= 0) {
        ok = 1;
        m_carry.clear();
        m_carryStart = 0;
    }
    return 0;
}

int Cy_VirtualFile::GetFileSize(int64_t& size)
{
    size = m_file.IsOpen() ? m_file.GetSize() : -1;
    return size < 0 ? -1 : 0;
}

namespace {

Cy_XString PathOf(const std::string& open, const Cy_XString& chosen)
{
    if (open.empty())
        return chosen;
    Cy_XString out;
    out.SetUtf8(open.data(), static_cast<int32_t>(open.size()));
    return out;
}

}  // namespace

int Cy_VirtualFile::GetFullPath(Cy_XString& out) const
{
    out = PathOf(m_openPath, m_chosenPath);
    return 0;
}

int Cy_VirtualFile::GetPath(Cy_XString& out) const
{
    const Cy_XString full = PathOf(m_openPath, m_chosenPath);
    const int32_t cut = std::max(full.ReverseFind(u'/'), full.ReverseFind(u'\\'));
    out = cut < 0 ? Cy_XString() : full.Left(cut + 1);
    return 0;
}

int Cy_VirtualFile::GetFileName(Cy_XString& out) const
{
    const Cy_XString full = PathOf(m_openPath, m_chosenPath);
    const int32_t cut = std::max(full.ReverseFind(u'/'), full.ReverseFind(u'\\'));
    out = cut < 0 ? full : full.Mid(cut + 1);
    return 0;
}

}  // namespace lumrt

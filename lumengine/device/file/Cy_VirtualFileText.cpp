// The virtual file's line reads, writes, seeks, size and path getters.
//
// A line read keeps the bytes it read ahead in the carry buffer; the line
// is decoded only once it is whole, so a character never splits between
// two reads. A last line shorter than the delimiter is returned, not lost.
#include "lumengine/device/file/Cy_VirtualFile.h"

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

// The first match of needle in hay from start (at even offsets from start
// when step is 2), or npos.
size_t FindBytes(const std::string& hay, size_t start, const std::string& needle, size_t step)
{
    for (size_t at = start;; at += step) {
        at = hay.find(needle, at);
        if (at == std::string::npos || step == 1 || (at - start) % step == 0)
            return at;
        at -= (at - start) % step;
        if (at + step > hay.size())
            return std::string::npos;
    }
}

// How many of the delimiter's first bytes end hay (from start), at the
// step's alignment; 0 when none.
size_t PartialTail(const std::string& hay, size_t start, const std::string& needle, size_t step)
{
    const size_t available = hay.size() - start;
    for (size_t n = std::min(needle.size() - 1, available); n > 0; --n) {
        if ((available - n) % step != 0)
            continue;
        if (hay.compare(hay.size() - n, n, needle, 0, n) == 0)
            return n;
    }
    return 0;
}

}  // namespace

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
    // block on.
    std::string needle;
    int needleCodePage = -2;
    std::string line;
    while (true) {
        if (m_carry.size() - m_carryStart <= static_cast<size_t>(delim.GetLength())) {
            m_carry.erase(0, m_carryStart);
            m_carryStart = 0;
            const size_t had = m_carry.size();
            const size_t room = had < static_cast<size_t>(kLineBlock) ? kLineBlock - had : 1;
            m_carry.resize(had + room);
            const int32_t n = m_file.Read(m_carry.data() + had, static_cast<int32_t>(room));
            m_carry.resize(had + static_cast<size_t>(n > 0 ? n : 0));
            if (n <= 0) {
                // The end of the file: what is still carried is the last
                // line's end.
                line.append(m_carry, m_carryStart, std::string::npos);
                m_carry.clear();
                m_carryStart = 0;
                break;
            }
        }
        if (m_codePage == -1) {
            const int mark = DetectCodePage(reinterpret_cast<const uint8_t*>(m_carry.data() + m_carryStart),
                                            m_carry.size() - m_carryStart);
            m_carryStart += static_cast<size_t>(mark);
        }
        if (needleCodePage != m_codePage) {
            needle = EncodeDelimiter(delim, m_codePage);
            needleCodePage = m_codePage;
            if (needle.empty())
                return -1;
        }
        const size_t step = m_codePage == kUtf16 ? 2 : 1;
        const size_t match = FindBytes(m_carry, m_carryStart, needle, step);
        if (match != std::string::npos) {
            size_t end = match;
            if (newlineOnly) {
                const std::string_view cr = step == 2 ? std::string_view("\r\0", 2) : std::string_view("\r");
                // The "\r" may lie in this buffer or at the end of the part
                // already taken.
                if (end - m_carryStart >= cr.size() && std::string_view(m_carry).substr(end - cr.size(), cr.size()) == cr)
                    end -= cr.size();
                else if (end == m_carryStart && line.size() >= cr.size() &&
                         std::string_view(line).substr(line.size() - cr.size()) == cr)
                    line.resize(line.size() - cr.size());
            }
            const size_t start = m_carryStart;
            m_carryStart = match + needle.size();
            if (line.empty()) {
                // The usual case: the whole line lies in the buffer.
                out = Decode(m_carry, start, end - start);
                return 0;
            }
            line.append(m_carry, start, end - start);
            break;
        }
        const size_t keep = PartialTail(m_carry, m_carryStart, needle, step);
        line.append(m_carry, m_carryStart, m_carry.size() - keep - m_carryStart);
        m_carryStart = m_carry.size() - keep;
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

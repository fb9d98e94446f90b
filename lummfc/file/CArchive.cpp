// CArchive's buffering, texts and floats (the byte layout is in CArchive.h).
#include "lummfc/file/CArchive.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// No text in an archive is longer (the longest text the engine builds).
constexpr uint64_t kMaxArchiveText = uint64_t(256) << 20;
// A text's units are read a piece at a time, so a length that announces
// more than the file holds fails at the file's end, not at an allocation.
constexpr size_t kTextPiece = 64 * 1024;

}  // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : m_file(file),
      m_loading((mode & load) != 0),
      m_flushOnDelete((mode & bNoFlushOnDelete) == 0),
      m_bufferSize(static_cast<size_t>(std::clamp(bufferSize, 16, 1 << 20)))
{
    if (!m_file)
        m_failed = true;
}

CArchive::~CArchive()
{
    if (m_file && !m_loading && m_flushOnDelete)
        Flush();
}

bool CArchive::CheckDirection(bool loading)
{
    if (m_loading != loading)
        m_failed = true;
    return !m_failed;
}

BOOL CArchive::Flush()
{
    if (m_loading || !m_file)
        return !m_failed;
    if (!m_buffer.empty()) {
        if (!m_failed && !m_file->Write(m_buffer.data(), static_cast<UINT>(m_buffer.size())))
            m_failed = true;
        m_buffer.clear();
    }
    return !m_failed;
}

void CArchive::Close()
{
    Flush();
    m_file = nullptr;
}

void CArchive::Abort()
{
    m_buffer.clear();
    m_file = nullptr;
}

CArchive& CArchive::Put(const void* bytes, size_t count)
{
    if (!CheckDirection(false) || !m_file)
        return *this;
    const auto* from = static_cast<const BYTE*>(bytes);
    m_buffer.insert(m_buffer.end(), from, from + count);
    if (m_buffer.size() >= m_bufferSize)
        Flush();
    return *this;
}

BOOL CArchive::Write(const void* buffer, UINT count)
{
    if (!buffer && count)
        return FALSE;
    Put(buffer, count);
    return !m_failed;
}

bool CArchive::Fill()
{
    if (!m_file)
        return false;
    if (m_readAt > 0) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_readAt));
        m_readAt = 0;
    }
    size_t had = m_buffer.size();
    m_buffer.resize(had + m_bufferSize);
    UINT got = m_file->Read(m_buffer.data() + had, static_cast<UINT>(m_bufferSize));
    m_buffer.resize(had + got);
    return got > 0;
}

UINT CArchive::Read(void* buffer, UINT count)
{
    if (!CheckDirection(true) || !buffer)
        return 0;
    auto* into = static_cast<BYTE*>(buffer);
    size_t done = 0;
    while (done < count) {
        if (m_readAt == m_buffer.size() && !Fill())
            break;
        size_t n = std::min<size_t>(count - done, m_buffer.size() - m_readAt);
        std::memcpy(into + done, m_buffer.data() + m_readAt, n);
        m_readAt += n;
        done += n;
    }
    return static_cast<UINT>(done);
}

bool CArchive::GetExact(void* bytes, size_t count)
{
    if (!CheckDirection(true))
        return false;
    while (m_buffer.size() - m_readAt < count) {
        if (!Fill()) {
            m_failed = true;
            return false;
        }
    }
    std::memcpy(bytes, m_buffer.data() + m_readAt, count);
    m_readAt += count;
    return true;
}

BOOL CArchive::IsBufferEmpty()
{
    if (!m_loading || m_failed)
        return TRUE;
    return m_readAt == m_buffer.size() && !Fill();
}

CArchive& CArchive::operator<<(float value) { return PutLittle(std::bit_cast<uint32_t>(value), 4); }
CArchive& CArchive::operator<<(double value) { return PutLittle(std::bit_cast<uint64_t>(value), 8); }

CArchive& CArchive::operator>>(float& value)
{
    return GetAs<uint32_t>(value, [](uint32_t bits) { return std::bit_cast<float>(bits); });
}

CArchive& CArchive::operator>>(double& value)
{
    return GetAs<uint64_t>(value, [](uint64_t bits) { return std::bit_cast<double>(bits); });
}

CArchive& CArchive::operator>>(bool& value)
{
    return GetAs<BYTE>(value, [](BYTE byte) { return byte != 0; });
}

CArchive& CArchive::operator<<(const CString& text)
{
    uint64_t length = static_cast<uint64_t>(text.GetLength());
    *this << BYTE(0xFF) << WORD(0xFFFE);
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << BYTE(0xFF) << static_cast<WORD>(length);
    } else {
        *this << BYTE(0xFF) << WORD(0xFFFF) << static_cast<DWORD>(length);
    }
    std::vector<BYTE> bytes;
    bytes.reserve(static_cast<size_t>(length) * 2);
    for (char16_t unit : text.view()) {
        bytes.push_back(static_cast<BYTE>(unit));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    return Put(bytes.data(), bytes.size());
}

// The length announcement of rule 2; `utf16` tells the FF FE FF marker was
// there.
bool CArchive::ReadLength(uint64_t& length, bool& utf16)
{
    utf16 = false;
    for (;;) {
        BYTE byte = 0;
        if (!GetExact(&byte, 1))
            return false;
        if (byte < 0xFF) {
            length = byte;
            return true;
        }
        WORD word = 0;
        GetLittle(word);
        if (m_failed)
            return false;
        if (word == 0xFFFE) {
            if (utf16) {  // a second marker: not a length
                m_failed = true;
                return false;
            }
            utf16 = true;
            continue;
        }
        if (word < 0xFFFF) {
            length = word;
            return true;
        }
        DWORD dword = 0;
        GetLittle(dword);
        if (m_failed)
            return false;
        if (dword == 0xFFFFFFFF) {
            uint64_t qword = 0;
            GetLittle(qword);
            length = qword;
            return !m_failed;
        }
        length = dword;
        return true;
    }
}

CArchive& CArchive::operator>>(CString& text)
{
    if (m_failed || !CheckDirection(true))
        return *this;
    uint64_t length = 0;
    bool utf16 = false;
    if (!ReadLength(length, utf16))
        return *this;
    if (length > kMaxArchiveText) {
        m_failed = true;
        return *this;
    }
    size_t bytes = static_cast<size_t>(length) * (utf16 ? 2 : 1);
    std::vector<BYTE> read;
    while (read.size() < bytes) {
        size_t piece = std::min(kTextPiece, bytes - read.size());
        size_t had = read.size();
        read.resize(had + piece);
        if (!GetExact(read.data() + had, piece))
            return *this;
    }
    if (!utf16) {
        text = CString(std::string_view(reinterpret_cast<const char*>(read.data()), read.size()));
        return *this;
    }
    std::u16string units(static_cast<size_t>(length), u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(read[2 * i] | (read[2 * i + 1] << 8));
    text = CString(std::move(units));
    return *this;
}

void CArchive::WriteString(const char16_t* text)
{
    CString line(text);
    std::vector<BYTE> bytes;
    bytes.reserve(static_cast<size_t>(line.GetLength()) * 2);
    for (char16_t unit : line.view()) {
        bytes.push_back(static_cast<BYTE>(unit));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    Put(bytes.data(), bytes.size());
}

BOOL CArchive::ReadString(CString& text)
{
    if (m_failed || !CheckDirection(true))
        return FALSE;
    std::u16string line;
    bool any = false;
    for (;;) {
        BYTE pair[2];
        UINT got = Read(pair, 2);
        if (got == 0)
            break;
        if (got == 1) {  // half a unit at the end
            m_failed = true;
            return FALSE;
        }
        any = true;
        char16_t unit = static_cast<char16_t>(pair[0] | (pair[1] << 8));
        if (unit == u'\n')
            break;
        if (line.size() >= kMaxArchiveText) {
            m_failed = true;
            return FALSE;
        }
        line += unit;
    }
    if (!any)
        return FALSE;
    if (!line.empty() && line.back() == u'\r')
        line.pop_back();
    text = CString(std::move(line));
    return TRUE;
}

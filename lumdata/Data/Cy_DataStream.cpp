// The receive stream: decompression, kind recognition, UTF-16 and code-page
// conversion and the unit-end bookkeeping between chunks.
#include "lumdata/Data/Cy_DataStream.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Below this many consumed bytes a cut only moves the read offset.
constexpr int kCompactThreshold = 64 * 1024;

bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int LeadingBlanks(const unsigned char* p, int length)
{
    int n = 0;
    while (n < length && IsBlank(p[n]))
        ++n;
    return n;
}

// Appends in place with the holder's growth rule, so that many appends copy
// linearly in total; false when memory runs out (the holder is unchanged).
bool AppendBytes(Cy_SharedBufferObj& dst, const char* bytes, int length)
{
    if (length <= 0)
        return true;
    const int old = dst.GetDataLength();
    if (int64_t(old) + length > INT32_MAX - 16)
        return false;
    char* data = dst.GrowDataLength(old + length);
    if (!data)
        return false;
    std::memcpy(data + old, bytes, size_t(length));
    return true;
}

int Lower(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// Whether the first bytes (fewer than three) could still grow into one of
// the marks that decide a kind.
bool CouldBeMark(const unsigned char* p, int length)
{
    static const unsigned char* const marks[] = {
        reinterpret_cast<const unsigned char*>("csv"), reinterpret_cast<const unsigned char*>("ssv"),
        reinterpret_cast<const unsigned char*>("<?"), reinterpret_cast<const unsigned char*>("\xEF\xBB\xBF"),
    };
    if (length == 1 && p[0] == 0xFE)
        return true;
    for (const unsigned char* mark : marks) {
        int i = 0;
        while (i < length && mark[i] && Lower(p[i]) == mark[i])
            ++i;
        if (i == length)
            return true;
    }
    return false;
}

// Matches "<?" in UTF-16 of one byte order behind UTF-16 blanks: 1 matched,
// 0 not, -1 the bytes end before it can be told.
int MatchUtf16Declaration(const unsigned char* p, int length, bool bigEndian)
{
    const int lo = bigEndian ? 1 : 0, hi = bigEndian ? 0 : 1;
    int i = 0;
    while (i + 1 < length && p[i + hi] == 0 && IsBlank(p[i + lo]))
        i += 2;
    static const unsigned char chars[2] = {'<', '?'};
    for (int k = 0; k < 4; ++k) {
        if (i + k >= length)
            return -1;
        const unsigned char expected = (k % 2 == lo) ? chars[k / 2] : 0;
        if (p[i + k] != expected) {
            // A lone blank byte at the very end may still begin a blank unit.
            return k == 0 && i + 1 == length && (bigEndian ? p[i] == 0 : IsBlank(p[i])) ? -1 : 0;
        }
    }
    return 1;
}

}  // namespace

Cy_DataStream::Cy_DataStream() = default;

Cy_DataStream::~Cy_DataStream()
{
    ClearAll();
}

void Cy_DataStream::ClearAll()
{
    dataKind = CY_DSKIND_UNKNOWN;
    rawBuffer.ReleaseBuffer();
    binaryBuffer.ReleaseBuffer();
    textBuffer.Release();
    receivedTotal = 0;
    codePage = 0;
    compressed = 0;
    readOffset = 0;
    m_utf16 = 0;
    m_utf16Pending.ReleaseBuffer();
    m_checkPending = 0;
    m_rawScanned = 0;
    m_unitsStarted = 0;
    m_refusal = CY_DSREFUSED_NONE;
}

int Cy_DataStream::AppendRawdata(const unsigned char* data, int length, int flag)
{
    return AppendChunk(data, length, nullptr, flag);
}

int Cy_DataStream::AppendRawdata(const Cy_Buffer& chunk, int flag)
{
    return AppendChunk(chunk.GetData(), chunk.GetLength(), &chunk, flag);
}

int Cy_DataStream::AppendChunk(const unsigned char* data, int length, const Cy_Buffer* shared, int flag)
{
    if (!data || length <= 0 || m_refusal)
        return -1;
    receivedTotal += length;
    // The first chunk asks for the kind even when it is held back below (a
    // lone byte that may open a compression header): else a body whose
    // first chunk is that byte would never be recognised before its end.
    if (flag == 0)
        m_checkPending = 1;

    if (!compressed && dataKind == CY_DSKIND_UNKNOWN && !m_utf16) {
        // Still at the start of the body: the bytes wait in the raw buffer
        // until it is clear whether a compression header opens it.
        if (shared && rawBuffer.IsEmpty())
            rawBuffer = *shared;
        else if (!rawBuffer.Append(data, length))
            return 0;
        const unsigned char* raw = rawBuffer.GetData();
        const int blanks = LeadingBlanks(raw, rawBuffer.GetLength());
        const int rest = rawBuffer.GetLength() - blanks;
        if (rest >= 2 && Cy_Compress::GetCompHeadSize(raw + blanks, rest) > 0) {
            compressed = 1;
            decoder.DecodeInit();
            decoder.SetOutputLimit(Cy_Compress::GetBodyLimit());
            compressedInput.Set(raw + blanks, rest);
            rawBuffer.ReleaseBuffer();
            m_rawScanned = 0;
            data = nullptr;
        } else if (rest == 1 && (raw[blanks] == 0x1F || raw[blanks] == 0xFF)) {
            return 0;
        }
    } else if (compressed) {
        if (!compressedInput.Append(data, length))
            return 0;
        data = nullptr;
    } else if (shared && !m_utf16 && rawBuffer.IsEmpty()) {
        rawBuffer = *shared;
    } else if (!TakeRawBytes(data, length)) {
        return 0;
    }

    if (compressed && !data) {
        Cy_Buffer decoded;
        if (decoder.DecodeData(compressedInput.GetData(), compressedInput.GetLength(), decoded) < 0) {
            if (!decoder.PassedOutputLimit())
                return 0;
            // Past the limit the body is refused as a whole, this chunk and
            // every later one: what it decodes to would not fit.
            m_refusal = CY_DSREFUSED_TOO_LARGE;
            compressedInput.ReleaseBuffer();
            return -1;
        }
        compressedInput.ReleaseBuffer();
        if (!TakeRawBytes(decoded.GetData(), decoded.GetLength()))
            return 0;
    }

    if (rawBuffer.IsEmpty()) {
        if (flag == 0)
            receivedTotal = 0;
        return 0;
    }
    if (dataKind == CY_DSKIND_UNKNOWN && m_checkPending)
        CheckDataType(0);
    const int added = MakeStreamData(1);
    return m_refusal ? -1 : added;
}

int Cy_DataStream::EndRawdata()
{
    if (m_refusal)
        return 0;
    if (m_utf16)
        ConvertUtf16(1);
    if (rawBuffer.IsEmpty())
        return 0;
    if (dataKind == CY_DSKIND_UNKNOWN)
        CheckDataType(1);
    return MakeStreamData(0);
}

const char* Cy_DataStream::GetData() const
{
    if (IsText())
        return textBuffer.GetString() + readOffset;
    const unsigned char* bytes = binaryBuffer.GetData();
    return bytes ? reinterpret_cast<const char*>(bytes) + readOffset : "";
}

int Cy_DataStream::GetDataSize() const
{
    return (IsText() ? textBuffer.GetLength() : binaryBuffer.GetLength()) - readOffset;
}

int Cy_DataStream::CutData(int count)
{
    const int size = GetDataSize();
    if (count >= size) {
        if (IsText())
            textBuffer.Release();
        else
            binaryBuffer.ReleaseBuffer();
        readOffset = 0;
        return 0;
    }
    if (count <= 0)
        return size;
    readOffset += count;
    CompactData();
    return size - count;
}

void Cy_DataStream::CompactData()
{
    // Moving what is left costs less than what was consumed since the last
    // move, so the moves add up to no more than the body's length.
    if (readOffset < kCompactThreshold || readOffset < GetDataSize())
        return;
    if (IsText())
        textBuffer.Delete(0, readOffset);
    else
        binaryBuffer.Delete(0, readOffset);
    readOffset = 0;
}

bool Cy_DataStream::TakeRawBytes(const unsigned char* data, int length)
{
    if (length <= 0)
        return true;
    if (m_utf16) {
        if (!m_utf16Pending.Append(data, length))
            return false;
        return ConvertUtf16(0);
    }
    return AppendBytes(rawBuffer, reinterpret_cast<const char*>(data), length);
}

void Cy_DataStream::DropRaw(int count)
{
    if (count <= 0)
        return;
    if (count >= rawBuffer.GetLength())
        rawBuffer.ReleaseBuffer();
    else
        rawBuffer.Delete(0, count);
    m_rawScanned = std::max(0, m_rawScanned - count);
}

int Cy_DataStream::LastUnitEnd(char unitEnd, int from)
{
    const int length = rawBuffer.GetLength();
    const char* raw = reinterpret_cast<const char*>(rawBuffer.GetData());
    const int start = std::max(from, m_rawScanned);
    if (start < length) {
        if (const void* hit = memrchr(raw + start, unitEnd, size_t(length - start)))
            return int(static_cast<const char*>(hit) - raw);
    }
    // Only bytes past from were searched; bytes before it may be searched
    // again by a later call with a smaller from.
    if (from <= m_rawScanned)
        m_rawScanned = length;
    return -1;
}

int Cy_DataStream::DetectUtf16(int final)
{
    const unsigned char* p = rawBuffer.GetData();
    const int length = rawBuffer.GetLength();
    if (length >= 2 && p[0] == 0xFF && p[1] == 0xFE)
        return m_utf16 = 1, DropRaw(2), 1;
    if (length >= 2 && p[0] == 0xFE && p[1] == 0xFF)
        return m_utf16 = 2, DropRaw(2), 1;
    const int little = MatchUtf16Declaration(p, length, false);
    const int big = MatchUtf16Declaration(p, length, true);
    if (little == 1 || big == 1) {
        m_utf16 = little == 1 ? 1 : 2;
        return 1;
    }
    const bool undecided = little < 0 || big < 0 || (length == 1 && (p[0] == 0xFF || p[0] == 0xFE));
    return undecided && !final ? -1 : 0;
}

bool Cy_DataStream::ConvertUtf16(int final)
{
    const unsigned char* p = m_utf16Pending.GetData();
    int units = m_utf16Pending.GetLength() / 2;
    if (units == 0) {
        if (final)
            m_utf16Pending.ReleaseBuffer();
        return true;
    }
    const bool big = m_utf16 == 2;
    auto unitAt = [p, big](int i) {
        return char16_t(big ? (p[2 * i] << 8) | p[2 * i + 1] : p[2 * i] | (p[2 * i + 1] << 8));
    };
    // A leading surrogate waits for its partner in the next chunk.
    if (!final && unitAt(units - 1) >= 0xD800 && unitAt(units - 1) <= 0xDBFF)
        --units;
    if (units == 0)
        return true;
    std::vector<char16_t> wide(size_t(units) + 1);
    for (int i = 0; i < units; ++i)
        wide[size_t(i)] = unitAt(i);
    std::string text(size_t(units) * 3 + 1, '\0');
    const int written = CyToXChars(text.data(), wide.data(), units);
    if (!AppendBytes(rawBuffer, text.data(), written))
        return false;
    if (final || units * 2 >= m_utf16Pending.GetLength())
        m_utf16Pending.ReleaseBuffer();
    else
        m_utf16Pending.Delete(0, units * 2);
    return true;
}

void Cy_DataStream::CheckDataType(int final)
{
    if (dataKind != CY_DSKIND_UNKNOWN)
        return;
    if (!m_utf16 && !rawBuffer.IsEmpty()) {
        const int utf16 = DetectUtf16(final);
        if (utf16 < 0)
            return;
        if (utf16 == 1) {
            // The raw bytes so far are UTF-16 too: convert them, then decide
            // the kind from the text.
            codePage = m_utf16 == 1 ? 1200 : 1201;
            m_utf16Pending = rawBuffer;
            rawBuffer.ReleaseBuffer();
            m_rawScanned = 0;
            ConvertUtf16(final);
        }
    }

    DropRaw(LeadingBlanks(rawBuffer.GetData(), rawBuffer.GetLength()));
    const unsigned char* p = rawBuffer.GetData();
    int length = rawBuffer.GetLength();
    if (length == 0)
        return;
    if (!m_utf16 && length >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        codePage = 65001;
        if (length == 3 && !final)
            return;
        DropRaw(3);
        DropRaw(LeadingBlanks(rawBuffer.GetData(), rawBuffer.GetLength()));
        p = rawBuffer.GetData();
        length = rawBuffer.GetLength();
        if (length == 0) {
            if (final)
                dataKind = CY_DSKIND_BINARY;
            return;
        }
    }

    const int mark = length >= 2 ? (p[0] << 8) | p[1] : -1;
    if (mark == 0xFE10 || mark == 0xFE01)
        dataKind = CY_DSKIND_BIN;
    else if (mark == 0xFE21)
        dataKind = CY_DSKIND_BINOTHER;
    else if (length >= 2 && p[0] == '<' && p[1] == '?')
        dataKind = CY_DSKIND_XML;
    else if (length >= 3 && Lower(p[0]) == 'c' && Lower(p[1]) == 's' && Lower(p[2]) == 'v')
        dataKind = CY_DSKIND_CSV;
    else if (length >= 3 && Lower(p[0]) == 's' && Lower(p[1]) == 's' && Lower(p[2]) == 'v')
        dataKind = CY_DSKIND_SSV;
    else if (!final && length < 3 && CouldBeMark(p, length))
        return;
    else
        dataKind = CY_DSKIND_BINARY;
}

int Cy_DataStream::XmlUtf8End(const char* text, int length)
{
    if (!text || length <= 0)
        return 0;
    int end = CyUtf8ValidEnd(text, 0, length);
    if (end == length)
        return length;
    while (end > 0 && text[end - 1] != '>')
        --end;
    return end;
}

int Cy_DataStream::AppendText(const char* bytes, int length)
{
    if (length <= 0)
        return 0;
    const int before = textBuffer.GetLength();
    if (!m_utf16 && codePage == 65001 && dataKind == CY_DSKIND_XML) {
        // XML declared UTF-8 (or declaring nothing) must be UTF-8: as a
        // strict XML parser does, the reading ends at the first byte that is
        // not, and the body is refused from there on.
        const int valid = XmlUtf8End(bytes, length);
        if (valid < length) {
            m_refusal = CY_DSREFUSED_NOT_UTF8;
            length = valid;
            if (length == 0)
                return 0;
        }
    }
    if (m_utf16 || codePage == 65001) {
        // Already the engine's form, unless standard UTF-8 holds characters
        // beyond 16 bits, which the engine keeps as surrogate pairs.
        if (m_utf16 || !CyHasFourByteChars(bytes, length)) {
            // All the raw bytes into an empty text buffer: both hold the
            // same bytes, so the block is shared (neither is written in
            // place while it is).
            if (textBuffer.GetLength() == 0 && length == rawBuffer.GetLength() &&
                bytes == reinterpret_cast<const char*>(rawBuffer.GetData()))
                textBuffer.ShareData(rawBuffer.GetDataPointer());
            else if (!AppendBytes(textBuffer, bytes, length))
                return 0;
        } else {
            std::string converted(size_t(length) * 3 / 2 + 1, '\0');
            const int n = CyUtf8ToXChars(converted.data(), bytes, length);
            if (!AppendBytes(textBuffer, converted.data(), n))
                return 0;
        }
    } else {
        Cy_XString converted;
        converted.Set(codePage, bytes, length);
        if (!AppendBytes(textBuffer, converted.GetString(), converted.GetLength()))
            return 0;
    }
    return textBuffer.GetLength() - before;
}

int Cy_DataStream::MakeStreamData(int incremental)
{
    switch (dataKind) {
    case CY_DSKIND_XML:
        return MakeXmlData(incremental);
    case CY_DSKIND_CSV:
        return MakeLineData(incremental, '\n');
    case CY_DSKIND_SSV:
        return MakeLineData(incremental, '\x1E');
    case CY_DSKIND_BIN:
    case CY_DSKIND_BINOTHER:
    case CY_DSKIND_BINARY: {
        const int length = rawBuffer.GetLength();
        if (length == 0)
            return 0;
        if (binaryBuffer.IsEmpty()) {
            binaryBuffer = rawBuffer;
            readOffset = 0;
        } else if (!AppendBytes(binaryBuffer, reinterpret_cast<const char*>(rawBuffer.GetData()), length)) {
            return 0;
        }
        rawBuffer.ReleaseBuffer();
        m_rawScanned = 0;
        return length;
    }
    default:
        return 0;
    }
}

int Cy_DataStream::MakeXmlData(int incremental)
{
    const int end = incremental ? LastUnitEnd('>', 0) : rawBuffer.GetLength() - 1;
    if (end < 0)
        return 0;
    const char* raw = reinterpret_cast<const char*>(rawBuffer.GetData());
    if (codePage == 0) {
        const uint32_t declared = CyXml_GetCodePage(raw, end + 1);
        codePage = declared == 0xFFFFFFFFu ? 65001 : declared;
        if (codePage == 0)
            codePage = CyGetLocaleCP();
    }
    const int added = AppendText(raw, end + 1);
    DropRaw(end + 1);
    m_rawScanned = rawBuffer.GetLength();
    return added;
}

int Cy_DataStream::MakeLineData(int incremental, char unitEnd)
{
    const char* raw = reinterpret_cast<const char*>(rawBuffer.GetData());
    const int length = rawBuffer.GetLength();
    int headerEnd = 0;  // just past the header's unit end
    if (!m_unitsStarted) {
        if (length < 4 && incremental)
            return 0;  // a ':' may still follow the name
        const int firstEnd = LastUnitEnd(unitEnd, 0) < 0
                                 ? -1
                                 : int(static_cast<const char*>(std::memchr(raw, unitEnd, size_t(length))) - raw);
        const bool named = length >= 4 && raw[3] == ':';
        // The header runs to the first unit end whether or not it names a
        // character set, so nothing goes out before that end arrives: taken
        // from a chunk that holds no unit end yet, the header would reach
        // the text, where the whole body leaves it out.
        if (firstEnd < 0 && incremental)
            return 0;
        if (named && firstEnd < 0) {
            // The body ends inside its header: all of it is text in the
            // locale's code page.
            m_unitsStarted = 1;
            const int added = AppendText(raw, length);
            DropRaw(length);
            return added;
        }
        // A byte-order mark or UTF-16 has already settled the code page.
        if (!m_utf16 && codePage == 0) {
            uint32_t found = 0;
            if (named) {
                Cy_XString name(raw + 4, firstEnd - 4);
                name.Trim();
                if (!name.IsEmpty())
                    found = cy_findcodepage(name.GetString());
            }
            codePage = found ? found : CyGetLocaleCP();
        }
        m_unitsStarted = 1;
        headerEnd = firstEnd < 0 ? 0 : firstEnd + 1;
    }
    const int end = incremental ? LastUnitEnd(unitEnd, headerEnd) : length - 1;
    if (end >= headerEnd && end >= 0) {
        // CSV leaves its header line out; SSV keeps its header record.
        const int from = unitEnd == '\n' ? headerEnd : 0;
        const int added = AppendText(raw + from, end + 1 - from);
        DropRaw(end + 1);
        m_rawScanned = rawBuffer.GetLength();
        return added;
    }
    // Nothing complete behind the header yet: a CSV header line is done
    // with; an SSV header record waits to go out with the next record.
    if (unitEnd == '\n')
        DropRaw(headerEnd);
    m_rawScanned = rawBuffer.GetLength();
    return 0;
}

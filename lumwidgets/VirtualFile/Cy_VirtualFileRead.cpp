// Cy_VirtualFile's reading and writing: read and readLine in text or
// binary mode, write of text in a code page or of bytes.
//
// The code page of a file, while unknown, is fixed by a charset argument
// or by the first bytes read or found at the start of the file: FF FE is
// UTF-16 little-endian (1200), EF BB BF UTF-8 (65001), anything else the
// locale's code page; a mark is skipped on reading and never written.
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr int kReadAheadBytes = 4096;
// Reads into memory are made in pieces of at most this size, and no text
// or byte block built from a file grows beyond the engine's cap.
constexpr int kChunkBytes = 1 << 20;
constexpr int kMaxResultBytes = 256 << 20;

bool StartsWith(const unsigned char* bytes, int length, const char* mark, int markLength)
{
    return length >= markLength && std::memcmp(bytes, mark, size_t(markLength)) == 0;
}

}  // namespace

void Cy_VirtualFile::TakeCharset(const Cy_Variant& charset)
{
    m_codePage = int32_t(cy_findcodepage(charset.Deref().ToString().GetString()));
}

int Cy_VirtualFile::TakeMark(const unsigned char* bytes, int length)
{
    if (m_codePage != kUnknownCodePage && m_codePage != 0)
        return 0;
    if (StartsWith(bytes, length, "\xFF\xFE", 2)) {
        m_codePage = 1200;
        return 2;
    }
    if (StartsWith(bytes, length, "\xEF\xBB\xBF", 3)) {
        m_codePage = 65001;
        return 3;
    }
    m_codePage = int32_t(CyGetLocaleCP());
    return 0;
}

Cy_XString Cy_VirtualFile::Decode(const unsigned char* bytes, int length) const
{
    Cy_XString text;
    if (length <= 0)
        return text;
    const char* chars = reinterpret_cast<const char*>(bytes);
    if (m_codePage == 1200) {
        // An odd last byte is no unit and is dropped; a NUL unit ends the text.
        const int units = length / 2;
        std::u16string wide;
        wide.reserve(size_t(units));
        for (int i = 0; i < units; ++i) {
            const char16_t unit = char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
            if (unit == 0)
                break;
            wide.push_back(unit);
        }
        text.Set(wide.data(), int(wide.size()));
    } else if (m_codePage == 65001) {
        // The bytes as they are, in the engine's form of UTF-8.
        std::unique_ptr<char[]> engine(new (std::nothrow) char[size_t(length) * 3 / 2 + 1]);
        if (engine)
            text.Set(engine.get(), CyUtf8ToXChars(engine.get(), chars, length));
    } else {
        text.Set(uint32_t(m_codePage), chars, length);
    }
    return text;
}

// --- read -------------------------------------------------------------------------

int32_t Cy_VirtualFile::method_read(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int32_t length = argc >= 1 ? args[0].Deref().ToInt32() : -1;
    if (argc >= 2)
        TakeCharset(args[1]);
    if (!m_file.IsOpen()) {
        result.Clear();
        return 0;
    }
    // Bytes held for readLine are dropped; reading goes on at the file's
    // position.
    m_readAhead.Set(nullptr, 0);
    if (m_binary)
        ReadBytes(length, result);
    else
        ReadText(length, result);
    m_readAhead.Set(nullptr, 0);
    return 0;
}

namespace {

// Reads the file chunk by chunk: `length` bytes, or with a length below 1
// the rest of the file, handing each chunk to take. The total stays within
// the cap.
template <class Take>
void ReadChunks(Cy_File& file, int32_t length, Take take)
{
    int32_t wanted = length >= 1 ? length : std::max(file.GetSize(), 1);
    int32_t total = 0;
    std::string chunk;
    while (total < kMaxResultBytes) {
        int32_t request = std::min({wanted, kChunkBytes, kMaxResultBytes - total});
        if (request <= 0)
            break;
        chunk.resize(size_t(request));
        if (file.Read(chunk.data(), request) <= 0)
            break;
        take(reinterpret_cast<const unsigned char*>(chunk.data()), request);
        total += request;
        if (length >= 1) {
            wanted -= request;
            if (wanted <= 0)
                break;
        } else {
            wanted = request;
        }
    }
}

}  // namespace

void Cy_VirtualFile::ReadBytes(int32_t length, Cy_Variant& result)
{
    Cy_Buffer bytes;
    ReadChunks(m_file, length, [&bytes](const unsigned char* data, int count) { (void)bytes.Append(data, count); });
    result.SetBinary(bytes);
}

void Cy_VirtualFile::ReadText(int32_t length, Cy_Variant& result)
{
    // The chunks' bytes are decoded together, so a character that a chunk
    // boundary cuts stays whole.
    Cy_Buffer bytes;
    bool first = true;
    ReadChunks(m_file, length, [&](const unsigned char* data, int count) {
        int skip = 0;
        if (first && (m_codePage == kUnknownCodePage || m_codePage == 0))
            skip = TakeMark(data, count);
        first = false;
        (void)bytes.Append(data + skip, count - skip);
    });
    result.Set(Decode(bytes.GetData(), bytes.GetLength()));
}

// --- readLine -----------------------------------------------------------------------
//
// The read-ahead buffer holds bytes read from the file but not yet
// returned. Each pass of a call:
//   1. tops the buffer up to 4096 bytes when it holds no more than the
//      delimiter's bytes (the first top-up of a file fixes its code page),
//      by a whole block when it holds that much already;
//   2. looks for the delimiter, in units of the code page; when the buffer
//      ends with the first bytes of the delimiter, those stay for the next
//      pass;
//   3. moves the bytes before it into the line.
// The line's bytes are decoded once at the end, so a character cut by a
// block boundary stays whole; no byte is read twice or skipped.

bool Cy_VirtualFile::TopUp()
{
    // A buffer already a block long (a delimiter longer than a block) still
    // takes a block: a pass that kept it whole must read before it scans
    // again.
    const int held = m_readAhead.GetLength();
    const int room = held < kReadAheadBytes ? kReadAheadBytes - held : kReadAheadBytes;
    unsigned char block[kReadAheadBytes];
    int32_t count = room;
    if (m_file.Read(block, count) <= 0)
        return false;
    int skip = 0;
    if (m_codePage == kUnknownCodePage || m_codePage == 0)
        skip = TakeMark(block, count);
    return m_readAhead.Append(block + skip, count - skip);
}

namespace {

// The delimiter's bytes in the file's code page.
Cy_Buffer DelimiterBytes(const Cy_XString& delimiter, int32_t codePage)
{
    Cy_Buffer bytes;
    // Before the first top-up fixes the code page the delimiter's length
    // is what matters, and its UTF-8 bytes give it.
    const bool unknown = codePage == Cy_VirtualFile::kUnknownCodePage || codePage == 0;
    const uint32_t page = unknown ? 65001u : uint32_t(codePage);
    (void)bytes.AppendStr(delimiter, page);
    return bytes;
}

// Where the delimiter starts in the buffer, stepping by unit bytes; -1 when
// it does not occur. partial receives where a tail that begins the
// delimiter starts (-1 for none).
int FindDelimiter(const Cy_Buffer& buffer, const Cy_Buffer& delimiter, int unit, int& partial)
{
    const unsigned char* data = buffer.GetData();
    const int length = buffer.GetLength();
    const int size = delimiter.GetLength();
    partial = -1;
    for (int at = 0; at + unit <= length; at += unit) {
        const int left = length - at;
        const int compare = std::min(left, size);
        if (std::memcmp(data + at, delimiter.GetData(), size_t(compare)) != 0)
            continue;
        if (left >= size)
            return at;
        partial = at;
        return -1;
    }
    return -1;
}

}  // namespace

Cy_XString Cy_VirtualFile::ReadLine(const Cy_XString& delimiter)
{
    Cy_Buffer line;
    bool ended = false;
    while (!ended) {
        Cy_Buffer delimiterBytes = DelimiterBytes(delimiter, m_codePage);
        bool exhausted = false;
        if (m_readAhead.GetLength() <= delimiterBytes.GetLength()) {
            exhausted = !TopUp();
            delimiterBytes = DelimiterBytes(delimiter, m_codePage);
        }
        const int unit = m_codePage == 1200 ? 2 : 1;
        int partial = -1;
        const int found = delimiterBytes.IsEmpty() ? -1 : FindDelimiter(m_readAhead, delimiterBytes, unit, partial);
        int taken = m_readAhead.GetLength();
        int consumed = taken;
        if (found >= 0) {
            taken = found;
            consumed = found + delimiterBytes.GetLength();
            ended = true;
        } else if (partial >= 0 && !exhausted) {
            taken = consumed = partial;
        }
        (void)line.Append(m_readAhead.GetData(), taken);
        m_readAhead.Delete(0, consumed);
        // With "\n" as the delimiter a CR before it belongs to the line end.
        if (found >= 0 && delimiter.GetLength() == 1 && delimiter.GetString()[0] == '\n') {
            const int length = line.GetLength();
            const unsigned char* data = line.GetData();
            if (unit == 2 && length >= 2 && data[length - 2] == '\r' && data[length - 1] == 0)
                line.Delete(length - 2, 2);
            else if (unit == 1 && length >= 1 && data[length - 1] == '\r')
                line.Delete(length - 1, 1);
        }
        if (exhausted || line.GetLength() >= kMaxResultBytes)
            ended = true;
    }
    return Decode(line.GetData(), line.GetLength());
}

int32_t Cy_VirtualFile::method_readLine(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!m_file.IsOpen() || m_binary) {
        result.Clear();
        return 0;
    }
    const Cy_XString delimiter = argc >= 1 ? args[0].Deref().ToString() : Cy_XString("\r\n");
    if (argc >= 2)
        TakeCharset(args[1]);
    result.Set(ReadLine(delimiter.IsEmpty() ? Cy_XString("\r\n") : delimiter));
    return 0;
}

// --- write --------------------------------------------------------------------------

int32_t Cy_VirtualFile::method_write(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    if (argc < 1 || !m_file.IsOpen())
        return 0;
    if (argc >= 2)
        TakeCharset(args[1]);
    result.SetBoolean(m_binary ? WriteBytes(args, argc) : WriteText(args[0]));
    return 0;
}

int32_t Cy_VirtualFile::WriteBytes(const Cy_Variant* args, int argc)
{
    Cy_Buffer bytes;
    for (int i = 0; i < argc; ++i) {
        const Cy_Variant& value = args[i].Deref();
        const bool appended = value.GetTag() == CY_VT_BLOB ? bytes.Append(value.GetBlobRaw().GetData(),
                                                                          value.GetBlobRaw().GetLength())
                                                           : bytes.AppendStr(value.ToString(), 65001);
        if (!appended)
            return 0;
    }
    return bytes.IsEmpty() || m_file.Write(bytes.GetData(), bytes.GetLength()) == bytes.GetLength() ? 1 : 0;
}

int32_t Cy_VirtualFile::WriteText(const Cy_Variant& data)
{
    const int32_t position = m_file.TellPos();
    int32_t at = position;
    if (m_codePage == kUnknownCodePage || m_codePage == 0) {
        // A mark at the start of the file fixes the code page, and text is
        // never written over it.
        unsigned char head[3] = {0, 0, 0};
        int32_t count = 3;
        if (m_file.GetSize() >= 3 && m_file.SeekPos(0, 0) && m_file.Read(head, count) == 3) {
            const int skip = TakeMark(head, 3);
            at = std::max(position, int32_t(skip));
        } else {
            m_codePage = int32_t(CyGetLocaleCP());
        }
    }
    if (!m_file.SeekPos(at, 0))
        return 0;
    Cy_Buffer bytes;
    if (!bytes.AppendStr(data.Deref().ToString(), uint32_t(m_codePage)))
        return 0;
    m_readAhead.Set(nullptr, 0);
    return bytes.IsEmpty() || m_file.Write(bytes.GetData(), bytes.GetLength()) == bytes.GetLength() ? 1 : 0;
}

// Byte buffer operations and the text codecs over them.
#include "lumbase/text/Cy_Buffer.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XString.h"

#include <cstring>
#include <memory>

const Cy_Buffer Cy_Buffer::_CyNullBuffer;

namespace {

// Indexed by a 6-bit value. CyBase64DigitValue is the inverse mapping, so the two must agree:
// index 26 is 'a', and 'a' gives 26.
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsLeadingBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// UTF-16LE bytes to engine text, stopping at the first U+0000.
Cy_XString DecodeUtf16(const unsigned char* bytes, int length)
{
    // Rounds down, so an odd last byte is ignored.
    const int units = length / 2;
    std::unique_ptr<char16_t[]> text(new (std::nothrow) char16_t[size_t(units) + 1]);
    if (!text)
        return Cy_XString();
    int n = 0;
    while (n < units) {
        // The low byte comes first: 00 AC is U+AC00.
        char16_t c = char16_t(bytes[2 * n] | (bytes[2 * n + 1] << 8));
        if (!c)
            break;
        text[n++] = c;
    }
    return Cy_XString(text.get(), n);
}

// UTF-8 bytes from outside, taken as they stand but for 4-byte characters,
// which become the engine's surrogate form.
Cy_XString TakeUtf8(const unsigned char* bytes, int length)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    if (!CyHasFourByteChars(text, length))
        return Cy_XString(text, length);
    Cy_XString out;
    // The first call has no destination and only measures. The second then writes into a block of
    // exactly that length, and is skipped if the block could not be had.
    const int needed = CyUtf8ToXChars(nullptr, text, length);
    if (char* dst = out.SetDataLength(needed))
        CyUtf8ToXChars(dst, text, length);
    return out;
}

}  // namespace

int CyBase64DigitValue(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

Cy_Buffer::Cy_Buffer(const unsigned char* data, int length)
{
    Set(data, length);
}

unsigned char Cy_Buffer::GetAt(int pos) const
{
    return static_cast<unsigned char>(ByteAt(pos));
}

void Cy_Buffer::SetAt(int pos, unsigned char value)
{
    StoreByte(pos, char(value));
}

Cy_Buffer* Cy_Buffer::Set(const unsigned char* data, int length)
{
    if (length < 1) {
        ReleaseBuffer();
        return this;
    }
    // A fresh block: the old bytes need no copying, even when shared.
    if (!AllocDataBuffer(length))
        return this;
    // With null data the bytes stay uninitialised, but the length and the terminator are still
    // set.
    if (data)
        std::memcpy(m_pData, data, size_t(length));
    // Two zero bytes after the data end it both as a char string and as a UTF-16 string. They are
    // not part of the length.
    m_pData[length] = 0;
    m_pData[length + 1] = 0;
    return this;
}

bool Cy_Buffer::Append(const unsigned char* data, int length)
{
    // Going through Insert gives appending the same overflow check and the same handling of a
    // source inside this buffer.
    return Insert(GetDataLength(), data, length);
}

bool Cy_Buffer::Insert(int pos, const unsigned char* data, int length)
{
    if (length <= 0)
        return true;
    const int old = GetDataLength();
    if (pos < 0)
        pos = 0;
    if (pos > old)
        pos = old;
    // Added in 64 bits, because the sum of two ints could overflow before it is compared.
    if (int64_t(old) + length > INT32_MAX)
        return false;
    // Keep the source valid if it lies inside this very block.
    std::unique_ptr<unsigned char[]> copy;
    // Tested against the capacity, not the length, so a source in the spare room counts too.
    // Growing may replace the block, and opening the gap shifts its bytes; either would spoil the
    // source before it is copied.
    if (data && m_pData && data >= GetData() && data < GetData() + GetCapacity()) {
        copy.reset(new (std::nothrow) unsigned char[size_t(length)]);
        if (!copy)
            return false;
        std::memcpy(copy.get(), data, size_t(length));
        data = copy.get();
    }
    char* buf = GrowDataLength(old + length);
    if (!buf)
        return false;
    // Opens the gap by moving the tail up: 2 bytes inserted at 1 into a 4-byte buffer move bytes
    // 1-3 to 3-5. The ranges may overlap, hence memmove. Null data leaves the gap's bytes unset.
    std::memmove(buf + pos + length, buf + pos, size_t(old - pos));
    if (data)
        std::memcpy(buf + pos, data, size_t(length));
    return true;
}

int Cy_Buffer::Delete(int pos, int count)
{
    const int length = GetDataLength();
    if (length == 0)
        return 0;
    if (pos < 0)
        pos = 0;
    // Cuts the count to what follows pos: length 10, pos 8 and count 5 remove 2 bytes.
    if (count > length - pos)
        count = length - pos;
    if (count <= 0 || pos >= length)
        return count;
    // The block may be shared with copies of this buffer, so a writable one is obtained before any
    // byte moves.
    char* buf = GetSafeDataBuffer(-1, -1);
    if (!buf)
        return 0;
    std::memmove(buf + pos, buf + pos + count, size_t(length - pos - count));
    SetLengthKeepBlock(length - count);
    return count;
}

bool Cy_Buffer::AppendStr(const Cy_XString& text, uint32_t codePage)
{
    if (text.IsEmpty())
        return true;
    if (codePage == 65001) {
        // Outside readers expect standard UTF-8.
        if (!CyHasSurrogatePairs(text.GetString(), text.GetLength()))
            return Append(reinterpret_cast<const unsigned char*>(text.GetString()), text.GetLength());
        // The room is the text's own length plus one, so this relies on the UTF-8 form never being
        // longer than the engine's surrogate form.
        std::unique_ptr<char[]> utf8(new (std::nothrow) char[size_t(text.GetLength()) + 1]);
        if (!utf8)
            return false;
        int n = CyXCharsToUtf8(utf8.get(), text.GetString(), text.GetLength());
        return Append(reinterpret_cast<const unsigned char*>(utf8.get()), n);
    }
    if (codePage == 1200) {
        Cy_WString wide(text.GetString(), -1);
        // GetLength counts 16-bit units, hence the doubling to bytes.
        return Append(reinterpret_cast<const unsigned char*>(wide.GetString()), wide.GetLength() * 2);
    }
    Cy_AString encoded = text.ConvertCodePageTo(codePage);
    return Append(reinterpret_cast<const unsigned char*>(encoded.GetString()), encoded.GetLength());
}

Cy_XString Cy_Buffer::ToString(uint32_t codePage) const
{
    const unsigned char* bytes = GetData();
    const int length = GetDataLength();
    if (length == 0)
        return Cy_XString();
    const uint32_t mark = CheckBOM();
    // A first unit from U+0080 to U+00FF, such as E9 00 for U+00E9. In UTF-8 a byte of 0x80 or
    // more is never followed by a zero byte, so valid UTF-8 is not mistaken for this. A pair such
    // as 41 00 does not count.
    const bool looksUtf16 = length >= 2 && bytes[0] >= 0x80 && bytes[1] == 0;

    // A mark decides first and is dropped from the text, then the look of the first two bytes.
    if (codePage == kAutoDetect || codePage == 0) {
        if (mark == 65001)
            return TakeUtf8(bytes + 3, length - 3);
        if (mark == 1200)
            return DecodeUtf16(bytes + 2, length - 2);
        if (looksUtf16)
            return DecodeUtf16(bytes, length);
        // Here the two detecting values part: kAutoDetect falls back to UTF-8, 0 to the locale's
        // code page.
        if (codePage == kAutoDetect)
            return TakeUtf8(bytes, length);
        codePage = CyGetLocaleCP();
        if (codePage == 65001)
            return TakeUtf8(bytes, length);
        Cy_XString text;
        text.Set(codePage, reinterpret_cast<const char*>(bytes), length);
        return text;
    }
    // An explicit code page drops only its own mark; the other kind of mark is decoded as data.
    if (codePage == 65001)
        return mark == 65001 ? TakeUtf8(bytes + 3, length - 3) : TakeUtf8(bytes, length);
    if (codePage == 1200)
        return mark == 1200 ? DecodeUtf16(bytes + 2, length - 2) : DecodeUtf16(bytes, length);
    Cy_XString text;
    text.Set(codePage, reinterpret_cast<const char*>(bytes), length);
    return text;
}

uint32_t Cy_Buffer::CheckBOM() const
{
    const unsigned char* b = GetData();
    const int length = GetDataLength();
    if (length >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        return 65001;
    if (length >= 2 && b[0] == 0xFF && b[1] == 0xFE)
        return 1200;
    return 0;
}

bool Cy_Buffer::SetBOM(uint32_t codePage)
{
    static const unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
    static const unsigned char kUtf16Mark[] = {0xFF, 0xFE};
    const uint32_t mark = CheckBOM();
    if (mark == 0 && codePage == 0)
        return true;
    if (codePage == 65001) {
        if (mark == 1200)
            Delete(0, 2);
        // Looks at the bytes again, as a mark may just have been deleted. If the data now starts
        // with the wanted mark, no second one is added.
        if (CheckBOM() != 65001)
            return Insert(0, kUtf8Mark, 3);
    } else if (codePage == 1200) {
        if (mark == 65001)
            Delete(0, 3);
        if (CheckBOM() != 1200)
            return Insert(0, kUtf16Mark, 2);
    } else if (mark) {
        // Reached for 0 and for code pages other than 65001 and 1200: an existing mark is removed
        // and none is put in.
        Delete(0, mark == 65001 ? 3 : 2);
    }
    return true;
}

Cy_XString Cy_Buffer::EncodeBase64() const
{
    const unsigned char* b = GetData();
    const int n = GetDataLength();
    Cy_XString out;
    if (n == 0)
        return out;
    if (int64_t(n + 2) / 3 * 4 > INT32_MAX - 64)
        return out;
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    char* dst = out.SetDataLength((n + 2) / 3 * 4);
    if (!dst)
        return out;
    int i = 0;
    for (; i + 2 < n; i += 3) {
        // Packs 3 bytes into 24 bits and reads them back as four 6-bit indices: "Man" is 0x4D616E,
        // giving 19, 22, 5, 46, or "TWFu".
        uint32_t v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
        *dst++ = kBase64Alphabet[v >> 18];
        *dst++ = kBase64Alphabet[(v >> 12) & 63];
        *dst++ = kBase64Alphabet[(v >> 6) & 63];
        *dst++ = kBase64Alphabet[v & 63];
    }
    if (i < n) {
        // The missing bytes count as zero bits and show as padding: "M" becomes "TQ==", "Ma"
        // becomes "TWE=".
        uint32_t v = b[i] << 16;
        if (i + 1 < n)
            v |= b[i + 1] << 8;
        *dst++ = kBase64Alphabet[v >> 18];
        *dst++ = kBase64Alphabet[(v >> 12) & 63];
        *dst++ = i + 1 < n ? kBase64Alphabet[(v >> 6) & 63] : '=';
        *dst++ = '=';
    }
    return out;
}

Cy_Buffer* Cy_Buffer::DecodeBase64(const char* text, int length)
{
    // The old content goes before the input is looked at, so text must not point into this buffer,
    // and unusable input leaves it empty.
    ReleaseBuffer();
    if (!text || length == 0)
        return this;
    // Leading blanks count against the length: nothing beyond text + length
    // is ever read.
    int start = 0;
    while ((length < 0 || start < length) && IsLeadingBlank(text[start]))
        ++start;
    // A negative length means up to the zero byte; a zero byte also ends the text within a given
    // length.
    auto inSpan = [&](int i) { return (length < 0 || i < length) && text[i]; };
    // Counts digits first to size the output. Other characters, '=' and line breaks among them,
    // are skipped wherever they stand.
    int valid = 0;
    for (int i = start; inSpan(i); ++i)
        if (CyBase64DigitValue((unsigned char)text[i]) >= 0)
            ++valid;
    // "TWE=" has 3 digits and gives 2 bytes. A single digit left over holds only 6 bits, less than
    // a byte, and is dropped: 5 digits give 3 bytes.
    const int outLength = 3 * (valid / 4) + (valid % 4 == 2 ? 1 : valid % 4 == 3 ? 2 : 0);
    if (outLength == 0)
        return this;
    char* dst = SetDataLength(outLength);
    if (!dst)
        return this;
    int written = 0, pending = 0;
    uint32_t group = 0;
    for (int i = start; inSpan(i) && written < outLength; ++i) {
        int v = CyBase64DigitValue((unsigned char)text[i]);
        if (v < 0)
            continue;
        group = (group << 6) | uint32_t(v);
        if (++pending == 4) {
            for (int k = 2; k >= 0 && written < outLength; --k)
                dst[written++] = char(group >> (8 * k));
            pending = 0;
            group = 0;
        }
    }
    // A final group of 2 or 3 characters carries 1 or 2 bytes.
    if (pending >= 2) {
        // Shifts the short group up to its place in a full 24 bits. For "TWE", pending is 3, the
        // shift is 6, and k runs from 2 to 1, which writes 4D and 61.
        group <<= 6 * (4 - pending);
        for (int k = 2; k >= 4 - pending && written < outLength; --k)
            dst[written++] = char(group >> (8 * k));
    }
    return this;
}

Cy_XString Cy_Buffer::EncodeHexString() const
{
    static const char kDigits[] = "0123456789ABCDEF";
    const unsigned char* b = GetData();
    const int n = GetDataLength();
    Cy_XString out;
    // The output is twice as long as the input, so the limit is half the int range, less some
    // room.
    if (n == 0 || n > INT32_MAX / 2 - 64)
        return out;
    char* dst = out.SetDataLength(2 * n);
    if (!dst)
        return out;
    for (int i = 0; i < n; ++i) {
        dst[2 * i] = kDigits[b[i] >> 4];
        dst[2 * i + 1] = kDigits[b[i] & 15];
    }
    return out;
}

Cy_Buffer* Cy_Buffer::DecodeHexString(const char* text, int length)
{
    ReleaseBuffer();
    if (!text || length <= 0)
        return this;
    int start = 0;
    while (start < length && IsLeadingBlank(text[start]))
        ++start;
    // strnlen keeps within the given length, so text needs no terminator, but a zero byte still
    // ends it.
    const int digits = int(strnlen(text + start, size_t(length - start)));
    const int pairs = (digits + 1) / 2;
    if (pairs == 0)
        return this;
    char* dst = SetDataLength(pairs);
    if (!dst)
        return this;
    // Decoding stops at the first character that is not a digit; the bytes
    // not reached keep the zero fill, and the length only covers what was
    // decoded, so no unwritten byte is ever exposed.
    int decoded = 0;
    for (int i = 0; i < pairs; ++i) {
        int hi = lum::HexValue(text[start + 2 * i]);
        // An odd last digit has no partner and gets -1, which ends the loop: "4F5" reserves 2
        // bytes but yields only 4F.
        int lo = 2 * i + 1 < digits ? lum::HexValue(text[start + 2 * i + 1]) : -1;
        if (hi < 0 || lo < 0)
            break;
        dst[decoded++] = char((hi << 4) | lo);
    }
    if (decoded == 0)
        ReleaseBuffer();
    else
        SetLengthKeepBlock(decoded);
    return this;
}

int Cy_Buffer::Extend(int count)
{
    const int length = GetDataLength();
    if (count <= 0 || int64_t(length) + count > INT32_MAX)
        return length;
    // Failure shows only as an unchanged length, so a caller has to compare the result with the
    // length it had before.
    return GrowDataLength(length + count) ? GetDataLength() : length;
}

// Base64 both ways for byte buffers (the standard alphabet, "=" padding).
#include "lumv8base/io/Cy_Buffer.h"

namespace lumrt {

namespace {

// Turns Base64 text into bytes and back by gathering 24 bits at a time: four 6-bit digits on one
// side, three bytes on the other. Decoding works in a separate buffer and replaces this one only
// at the end, while encoding leaves the bytes untouched.
const char16_t kAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DigitOf(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

}  // namespace

int Cy_Buffer::DecodeBase64(const char16_t* text, int32_t length)
{
    // Null text counts as empty; a negative length asks for the text's own length.
    if (!text)
        length = 0;
    else if (length < 0)
        length = Cy_XStrHeap::TextLength(text);
    Cy_Buffer out;
    // Three bytes for every four digits: an upper bound, before blanks.
    uint8_t* bytes = out.GetSafeBuff(static_cast<int32_t>(static_cast<int64_t>(length) * 3 / 4 + 3));
    if (!bytes && length > 0)
        return -1;
    int32_t written = 0;
    uint32_t bits = 0;
    int digits = 0;
    bool padded = false;
    for (int32_t i = 0; i < length; ++i) {
        char16_t c = text[i];
        if (IsBlank(c))
            continue;
        if (c == u'=') {
            // After padding only blanks and more padding may follow; the number of signs is not
            // checked, so "TQ", "TQ=" and "TQ==" all decode alike.
            padded = true;
            continue;
        }
        int digit = DigitOf(c);
        if (digit < 0 || padded)
            return -1;
        // "TWFu" gives digits 19, 22, 5 and 46, together 0x4D616E, stored as 4D 61 6E.
        bits = (bits << 6) | static_cast<uint32_t>(digit);
        if (++digits == 4) {
            bytes[written++] = static_cast<uint8_t>(bits >> 16);
            bytes[written++] = static_cast<uint8_t>(bits >> 8);
            bytes[written++] = static_cast<uint8_t>(bits);
            bits = 0;
            digits = 0;
        }
    }
    // One digit left over holds six bits, too few for a byte.
    if (digits == 1)
        return -1;
    // Two digits carry 12 bits, of which the low 4 are dropped: "TQ" is 19 and 16, or 0x4D0,
    // giving 4D.
    if (digits == 2) {
        bytes[written++] = static_cast<uint8_t>(bits >> 4);
    } else if (digits == 3) {
        bytes[written++] = static_cast<uint8_t>(bits >> 10);
        bytes[written++] = static_cast<uint8_t>(bits >> 2);
    }
    if (written == 0) {
        Empty();
        return 0;
    }
    // GetSafeBuff set the length to the upper bound; this cuts it to the bytes written.
    out.m_heap->SetLength(written);
    *this = static_cast<Cy_Buffer&&>(out);
    return 0;
}

Cy_XString Cy_Buffer::EncodeBase64() const
{
    Cy_XString out;
    int32_t length = GetLength();
    if (length == 0)
        return out;
    // Rounds up to whole groups, so 3 bytes need 4 units and 4 bytes need 8; 64 bits keep the
    // product from overflowing.
    int64_t units = (static_cast<int64_t>(length) + 2) / 3 * 4;
    // Too long a result yields an empty text, as do an empty buffer and failed memory.
    if (units > Cy_XStrHeap::kMaxLength)
        return out;
    char16_t* to = out.GetSafeDataBuffer(static_cast<int32_t>(units));
    if (!to)
        return out;
    const uint8_t* from = GetData();
    int32_t i = 0;
    for (; i + 3 <= length; i += 3) {
        uint32_t bits = (uint32_t(from[i]) << 16) | (uint32_t(from[i + 1]) << 8) | from[i + 2];
        *to++ = kAlphabet[bits >> 18];
        *to++ = kAlphabet[(bits >> 12) & 63];
        *to++ = kAlphabet[(bits >> 6) & 63];
        *to++ = kAlphabet[bits & 63];
    }
    if (i < length) {
        uint32_t bits = uint32_t(from[i]) << 16;
        if (i + 1 < length)
            bits |= uint32_t(from[i + 1]) << 8;
        *to++ = kAlphabet[bits >> 18];
        *to++ = kAlphabet[(bits >> 12) & 63];
        *to++ = i + 1 < length ? kAlphabet[(bits >> 6) & 63] : u'=';
        *to++ = u'=';
    }
    return out;
}

}  // namespace lumrt

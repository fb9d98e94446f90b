// UTF-8 and UTF-16 conversion, one code point at a time (ASCII runs by
// the word).
#include "lumv8base/text/Cy_Utf.h"

#include <cstdint>
#include <cstring>

namespace lumrt {

namespace {

// Converts between UTF-8 and UTF-16 in one forward pass, putting U+FFFD in place of malformed
// input instead of failing. CyUtf8ToUtf16 does not check its output size: the caller provides room
// for length units, and no terminator is written. CyUtf16ToUtf8 respects a capacity and returns
// the full size needed, so a call with capacity 0 only measures.
constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at text[i] (advancing i), U+FFFD for a malformed
// sequence, which then consumes one byte.
char32_t DecodeUtf8(const unsigned char* text, int32_t length, int32_t& i)
{
    const unsigned char lead = text[i++];
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t c;
    // The smallest code point that needs this many bytes. It exposes overlong forms: C0 80 decodes
    // to 0, which is below 0x80, and is refused.
    char32_t least;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    // i is already past the lead byte, so the remaining bytes are decoded on their own. A text
    // ending in E2 82 gives two U+FFFD.
    if (length - i < extra)
        return kReplacement;
    for (int k = 0; k < extra; ++k)
        if ((text[i + k] & 0xC0) != 0x80)
            return kReplacement;
    // For E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC.
    for (int k = 0; k < extra; ++k)
        c = (c << 6) | (text[i + k] & 0x3F);
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    i += extra;
    return c;
}

}  // namespace

int32_t CyUtf8ToUtf16(const char* text, int32_t length, char16_t* out)
{
    if (!text || length <= 0)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    int32_t written = 0;
    for (int32_t i = 0; i < length;) {
        // Runs of ASCII, most of any source text, go eight bytes at a time.
        uint64_t word = 0;
        // The mask tests the top bit of all eight bytes at once, whatever the byte order. The
        // memcpy allows the read at any alignment.
        while (i + 8 <= length && (std::memcpy(&word, bytes + i, 8), (word & 0x8080808080808080ull) == 0)) {
            for (int k = 0; k < 8; ++k)
                out[written++] = static_cast<char16_t>(bytes[i + k]);
            i += 8;
        }
        if (i >= length)
            break;
        const char32_t c = DecodeUtf8(bytes, length, i);
        // U+1F600 leaves 0xF600 after the subtraction. Its upper bits, 0x3D, give 0xD83D and its
        // lower ten, 0x200, give 0xDE00.
        if (c >= 0x10000) {
            // Four bytes in, two units out: never more units than bytes.
            out[written++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out[written++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out[written++] = static_cast<char16_t>(c);
        }
    }
    return written;
}

int32_t CyUtf16ToUtf8(const char16_t* text, int32_t length, char* out, int32_t capacity)
{
    int32_t needed = 0;
    auto put = [&](unsigned char b) {
        // Counting goes on after the buffer is full, which is how the return value comes to be the
        // whole size.
        if (needed < capacity)
            out[needed] = static_cast<char>(b);
        ++needed;
    };
    for (int32_t i = 0; text && i < length; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form, so it becomes U+FFFD and takes
            // three bytes.
            c = kReplacement;
        }
        if (c < 0x80) {
            put(static_cast<unsigned char>(c));
        } else if (c < 0x800) {
            put(static_cast<unsigned char>(0xC0 | (c >> 6)));
            put(static_cast<unsigned char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            put(static_cast<unsigned char>(0xE0 | (c >> 12)));
            put(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
            put(static_cast<unsigned char>(0x80 | (c & 0x3F)));
        } else {
            put(static_cast<unsigned char>(0xF0 | (c >> 18)));
            put(static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F)));
            put(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
            put(static_cast<unsigned char>(0x80 | (c & 0x3F)));
        }
    }
    // needed leaves out the terminator, so the output is complete only if the result is below
    // capacity. "abc" with capacity 3 gives "ab" and returns 3, as the zero replaces the last
    // byte.
    if (needed < capacity)
        out[needed] = 0;
    else if (capacity > 0)
        out[capacity - 1] = 0;
    return needed;
}

}  // namespace lumrt

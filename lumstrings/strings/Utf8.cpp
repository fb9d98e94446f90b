// The UTF-8 codec (see Utf8.h for the replacement rules).
#include "lumstrings/strings/Utf8.h"

#include <cstdint>

namespace lummfc {

namespace {

// Converts text both ways between UTF-8 and UTF-16, replacing what is malformed instead of
// reporting an error. Decoding copies ASCII directly and sends other bytes through DecodeOne,
// whose 0 answer makes the loop write this unit and step one byte. Encoding draws code points from
// NextCodePoint and replaces lone surrogates itself, since that function passes them through.
constexpr char16_t kReplacement = 0xFFFD;

void AppendCodePoint(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
        return;
    }
    // U+1F600 leaves 0xF600 here: the upper ten bits give 0xD83D, the lower ten 0xDE00.
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

// The length of the well-formed sequence starting at `at` and its value, or
// 0 when the bytes there do not form one.
size_t DecodeOne(std::string_view in, size_t at, char32_t& cp)
{
    auto byte = [&](size_t i) { return static_cast<uint8_t>(in[i]); };
    uint8_t lead = byte(at);
    size_t length;
    char32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // Leads C0 and C1 are left out because they could only start overlong forms.
        length = 2, min = 0x80, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    // `at` is inside the input, so the subtraction cannot wrap.
    if (in.size() - at < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        uint8_t next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 decodes to 0, below the minimum 0x800
    // of three bytes.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    size_t at = 0;
    while (at < utf8.size()) {
        if (static_cast<uint8_t>(utf8[at]) < 0x80) {
            out += static_cast<char16_t>(utf8[at++]);
            continue;
        }
        char32_t cp;
        size_t used = DecodeOne(utf8, at, cp);
        if (used == 0) {
            out += kReplacement;
            ++at;
        } else {
            AppendCodePoint(out, cp);
            at += used;
        }
    }
    return out;
}

// `at` must be inside the text, as the first unit is read unchecked.
char32_t NextCodePoint(std::u16string_view utf16, size_t& at)
{
    char32_t cp = utf16[at++];
    if (cp >= 0xD800 && cp <= 0xDBFF && at < utf16.size() && utf16[at] >= 0xDC00 && utf16[at] <= 0xDFFF)
        cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[at++] - 0xDC00);
    return cp;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size();) {
        char32_t cp = NextCodePoint(utf16, i);
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = kReplacement;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // U+20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace lummfc

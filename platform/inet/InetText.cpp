// The UTF-16 and UTF-8 conversions of inet/ (InetText.h).
#include "platform/inet/InetText.h"

namespace plat {

std::u32string DecodeUtf16(std::u16string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate counts only with a low one after it: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = U+1F600. Otherwise just that one unit is replaced, and the next is read
        // afresh.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            out += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            out += U'\uFFFD';
        } else {
            out += unit;
        }
    }
    return out;
}

// bytes needs room for 4. The value is not checked; DecodeUtf16 yields no surrogates and nothing
// above U+10FFFF. U+00E9 becomes C3 A9.
size_t EncodeUtf8(char32_t c, char* bytes)
{
    if (c < 0x80) {
        bytes[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (c >> 6));
        bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        bytes[0] = static_cast<char>(0xE0 | (c >> 12));
        bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    bytes[0] = static_cast<char>(0xF0 | (c >> 18));
    bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

std::string Utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    char bytes[4];
    for (const char32_t c : DecodeUtf16(text))
        out.append(bytes, EncodeUtf8(c, bytes));
    return out;
}

bool DecodeUtf8(std::string_view bytes, std::u16string& out)
{
    out.clear();
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // C0 and C1 could only start overlong forms, and F5 and up would pass U+10FFFF, so they
        // stay at 4 like stray continuation bytes.
        size_t extra = 4;  // not a lead byte
        if (lead < 0x80)
            extra = 0;
        else if (lead >= 0xC2 && lead < 0xE0)
            extra = 1;
        else if (lead >= 0xE0 && lead < 0xF0)
            extra = 2;
        else if (lead >= 0xF0 && lead < 0xF5)
            extra = 3;
        // The last byte of the sequence must lie inside the text: E2 82 at the end needs index i +
        // 2 and fails.
        if (extra == 4 || i + extra >= bytes.size())
            return false;
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        // The least value each length may carry. E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong; F4 90 80 80 gives 0x110000 and fails the upper bound.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += 1 + extra;
    }
    return true;
}

}  // namespace plat

// The text view's reading of a file's bytes (TextEncoding.h).
#include "lumide/views/text/TextEncoding.h"

#include "platform/codepage/CodePage.h"

#include <vector>

namespace lumide::views {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the form a lead byte starts, as rule 3 counts it; 0 for a
// byte that starts none.
int FormLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC0 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    if (lead >= 0xF8 && lead <= 0xFB)
        return 5;
    if (lead >= 0xFC && lead <= 0xFD)
        return 6;
    // Left over are the trail bytes 80 to BF, and FE and FF.
    return 0;
}

bool IsTrail(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// A surrogate half has no UTF-8 form, so it becomes U+FFFD here for every decoder. Callers keep c
// at or below U+10FFFF, which the last branch does not test. U+20AC takes the three-byte branch
// and gives E2 82 AC.
void Append(std::string& out, char32_t c)
{
    if (c >= 0xD800 && c <= 0xDFFF)
        c = kReplacement;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// UTF-8 as rule 3 reads it: a form of five or six bytes, an overlong one,
// one above U+10FFFF or a surrogate is one U+FFFD; a broken form gives
// U+FFFD for its lead and goes on at the next byte.
std::string DecodeUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const int length = FormLength(lead);
        if (length == 1) {
            out += char(lead);
            ++at;
            continue;
        }
        // The bytes left are compared with the length before any trail byte is read, so a form cut
        // off by the end is never read past it.
        bool whole = length > 0 && bytes.size() - at >= size_t(length);
        for (int i = 1; whole && i < length; ++i)
            whole = IsTrail(static_cast<unsigned char>(bytes[at + size_t(i)]));
        // Only the lead is consumed: E2 82 41 gives U+FFFD for E2, another for 82, which starts no
        // form, and then "A".
        if (!whole) {
            Append(out, kReplacement);
            ++at;
            continue;
        }
        char32_t c = kReplacement;
        if (length <= 4) {
            // Indexed by length, the least value that needs that many bytes. C0 80 decodes to 0,
            // below 0x80, so the pair becomes one U+FFFD.
            static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
            // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
            // for four.
            char32_t value = lead & (0x7F >> length);
            for (int i = 1; i < length; ++i)
                value = (value << 6) | (static_cast<unsigned char>(bytes[at + size_t(i)]) & 0x3F);
            if (value >= kLeast[length] && value <= 0x10FFFF)
                c = value;
        }
        // Surrogates pass the range test above and are replaced in Append: ED A0 80 is D800 and
        // comes out as one U+FFFD for its three bytes.
        Append(out, c);
        at += size_t(length);
    }
    return out;
}

std::string DecodeUtf16Le(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    const size_t units = bytes.size() / 2;
    // The low byte comes first. Both go through unsigned char, as a negative char would spread its
    // sign over the upper bits.
    auto unit = [&](size_t i) {
        return char32_t(static_cast<unsigned char>(bytes[2 * i]) | (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    };
    for (size_t i = 0; i < units; ++i) {
        const char32_t u = unit(i);
        // A high half followed by a low one makes one character: D83D DE00 gives 0x10000 + 0xF400
        // + 0x200 = U+1F600. A half without its partner goes to Append alone and becomes U+FFFD.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            Append(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else {
            Append(out, u);
        }
    }
    // An odd last byte is half a unit; it shows as U+FFFD instead of vanishing.
    if (bytes.size() % 2 != 0)
        Append(out, kReplacement);
    return out;
}

// The bytes go through UTF-16 to reach UTF-8, so surrogate pairs are joined here as in
// DecodeUtf16Le.
std::string DecodeAnsi(std::string_view bytes, uint32_t codePage)
{
    if (bytes.empty())
        return {};
    if (!plat::IsValidCodePage(codePage))
        codePage = kDefaultAnsiCodePage;
    const int size = bytes.size() > size_t(INT32_MAX / 2) ? INT32_MAX / 2 : int(bytes.size());
    std::vector<char16_t> wide(size_t(size) * 2 + 1);
    const int count = plat::MultiByteToWideChar(codePage, bytes.data(), size, wide.data(), int(wide.size()));
    // A conversion that returns 0 or less gives an empty text.
    std::u16string_view units(wide.data(), size_t(count > 0 ? count : 0));
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((u - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            Append(out, u);
        }
    }
    return out;
}

// substr stops at the end of the bytes, so a file shorter than the mark simply compares unequal.
bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

}  // namespace

// Stricter than DecodeUtf8, which repairs: one broken form fails the whole text. The bytes E9 20
// fail, since E9 wants two trail bytes, and the file is read as ANSI; plain ASCII passes.
bool IsMultiByteUtf8(std::string_view bytes)
{
    size_t at = 0;
    while (at < bytes.size()) {
        const int length = FormLength(static_cast<unsigned char>(bytes[at]));
        if (length == 0 || bytes.size() - at < size_t(length))
            return false;
        for (int i = 1; i < length; ++i)
            if (!IsTrail(static_cast<unsigned char>(bytes[at + size_t(i)])))
                return false;
        at += size_t(length);
    }
    return true;
}

// The marks must be tried first: FF starts no form, so a UTF-16 file would fail the byte test and
// be taken for ANSI.
uint32_t DetectTextCodePage(std::string_view bytes, uint32_t ansiCodePage)
{
    if (StartsWith(bytes, kUtf8Mark))
        return plat::CP_UTF8;
    if (StartsWith(bytes, kUtf16Mark))
        return plat::CP_UTF16LE;
    return IsMultiByteUtf8(bytes) ? plat::CP_UTF8 : ansiCodePage;
}

DecodedText DecodeTextBytes(std::string_view bytes, uint32_t ansiCodePage)
{
    DecodedText result;
    result.codePage = DetectTextCodePage(bytes, ansiCodePage);
    // The marks are tested again because the code page alone does not tell whether there is one to
    // drop. A file with the UTF-8 mark skips the byte test, so this is where DecodeUtf8 can meet
    // broken forms.
    if (StartsWith(bytes, kUtf8Mark))
        result.text = DecodeUtf8(bytes.substr(kUtf8Mark.size()));
    else if (StartsWith(bytes, kUtf16Mark))
        result.text = DecodeUtf16Le(bytes.substr(kUtf16Mark.size()));
    else if (result.codePage == plat::CP_UTF8)
        result.text = DecodeUtf8(bytes);
    else
        result.text = DecodeAnsi(bytes, result.codePage);
    return result;
}

uint32_t AnsiCodePageOfCharset(int charset)
{
    switch (charset) {
    case 128: return 932;   // Shift JIS
    case 129: return 949;   // Hangul
    case 134: return 936;   // GB 2312
    case 136: return 950;   // Big5
    case 161: return 1253;  // Greek
    case 162: return 1254;  // Turkish
    case 177: return 1255;  // Hebrew
    case 178: return 1256;  // Arabic
    case 186: return 1257;  // Baltic
    case 204: return 1251;  // Cyrillic
    case 222: return 874;   // Thai
    case 238: return 1250;  // Central European
    default: return kDefaultAnsiCodePage;
    }
}

}  // namespace lumide::views

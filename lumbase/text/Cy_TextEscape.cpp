// Text escapes on engine strings.
#include "lumbase/text/Cy_TextEscape.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_CodePage.h"

#include <cstring>
#include <string>

namespace {

// The length is passed along, so a zero byte inside s does not end the string here as it does in
// FromStdCut. The encoders return through this one, the decoders through the other.
Cy_XString FromStd(const std::string& s)
{
    return Cy_XString(s.data(), static_cast<int>(s.size()));
}

// Up to the first zero byte.
Cy_XString FromStdCut(const std::string& s)
{
    return Cy_XString(s.data(), static_cast<int>(strnlen(s.data(), s.size())));
}

bool IsAsciiAlnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

const char kHex[] = "0123456789ABCDEF";

// name leaves out the ampersand but includes the closing semicolon, and length counts that
// semicolon. "&lt" without it is therefore no entity.
struct NamedEntity {
    const char* name;
    int length;
    char value;
};

// The named entity that begins the left bytes after an ampersand (compared
// without regard to case), or null.
const NamedEntity* NamedEntityAt(const char* after, int left)
{
    static const NamedEntity kNamed[] = {
        {"lt;", 3, '<'}, {"gt;", 3, '>'}, {"amp;", 4, '&'}, {"quot;", 5, '"'}, {"apos;", 5, '\''}};
    // Since each name ends with its semicolon, none is a prefix of another, and the order of the
    // table does not matter.
    for (const NamedEntity& entity : kNamed)
        if (left >= entity.length && strncasecmp(after, entity.name, static_cast<size_t>(entity.length)) == 0)
            return &entity;
    return nullptr;
}

// The semicolon that ends a numeric reference beginning the left bytes
// after an ampersand ("#", then anything up to the first semicolon), or
// null.
const char* NumericReferenceEnd(const char* after, int left)
{
    // Testing left first keeps after[0] from being read when the ampersand is the last byte.
    if (left < 2 || after[0] != '#')
        return nullptr;
    // What lies between # and ; is not checked: "&#zz;" counts as a reference too. CyDecodeXml and
    // CyProtectXmlReferences both ask here, which keeps them agreed on what a reference is.
    return static_cast<const char*>(std::memchr(after + 1, ';', static_cast<size_t>(left - 1)));
}

// c must be unsigned: a negative char would index before kHex. Example: 0x2F gives "%2F".
void PutPercent(std::string& out, unsigned char c)
{
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

void PutUnit(std::string& out, char16_t unit)
{
    out += "%u";
    // Shifts 12, 8, 4, 0 take the highest digit first and always give four digits: 0x20AC becomes
    // "%u20AC", 0xE9 becomes "%u00E9".
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(unit >> shift) & 15];
}

void PutXChar(std::string& out, char16_t unit)
{
    char bytes[4];
    const int n = CyWChar2XChar(unit, bytes);
    out.append(bytes, static_cast<size_t>(n));
}

// Length of the well-formed sequence at p (1 to 4 bytes), 0 when none.
int SequenceLength(const unsigned char* p, int left)
{
    const unsigned char lead = p[0];
    // C0 and C1 could only begin overlong forms, and F5 and up would pass U+10FFFF, so these count
    // as no lead, like a lone continuation byte. A sequence cut off by the end of the text also
    // fails: lead E2 needs 2 more bytes, so left must be at least 3.
    int follow = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : -1;
    if (follow < 0 || follow >= left)
        return 0;
    for (int k = 1; k <= follow; ++k)
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    return follow + 1;
}

}  // namespace

// --- quoting ---------------------------------------------------------------------------

Cy_XString CyQuoteStr(const Cy_XString& text, char quote)
{
    const char q = quote == '\'' ? '\'' : '"';
    std::string out(1, q);
    const char* s = text.GetString();
    for (int i = 0, n = text.GetLength(); i < n; ++i) {
        if (s[i] == q || s[i] == '\\')
            out += '\\';
        out += s[i];
    }
    out += q;
    return FromStd(out);
}

// With ', the text it's becomes 'it''s'. CyUnQuoteStr is not the inverse of this form: it copies
// both quotes of a doubled pair and decodes backslashes.
Cy_XString CySingleQuoteStr(const Cy_XString& text, char quote)
{
    const char q = quote == '\'' ? '\'' : '"';
    std::string out(1, q);
    const char* s = text.GetString();
    for (int i = 0, n = text.GetLength(); i < n; ++i) {
        if (s[i] == q)
            out += q;
        out += s[i];
    }
    out += q;
    return FromStd(out);
}

Cy_XString CyUnQuoteStr(const Cy_XString& text)
{
    const char* s = text.GetString();
    const int n = text.GetLength();
    if (n == 0 || (s[0] != '"' && s[0] != '\''))
        return text;
    const char q = s[0];
    std::string out;
    int i = 1;
    while (i < n) {
        // A quote before the last byte is ordinary text. If the walk lands on the last byte and it
        // differs from the opening quote, everything decoded so far is discarded.
        if (i == n - 1) {
            if (s[i] != q)
                return Cy_XString();
            break;
        }
        const char c = s[i];
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        // An escape: the next byte exists, since i < n - 1.
        const char e = s[i + 1];
        // In these cases continue goes on with the while loop, while break leaves only the switch
        // and reaches the \x, octal and unknown escapes below.
        switch (e) {
        case 'n': out += '\n'; i += 2; continue;
        case 'r': out += '\r'; i += 2; continue;
        case 't': out += '\t'; i += 2; continue;
        case 'b': out += '\b'; i += 2; continue;
        case 'f': out += '\f'; i += 2; continue;
        case 'a': out += '\a'; i += 2; continue;
        case 'v': out += '\v'; i += 2; continue;
        case '\\':
        case '"':
        case '\'': out += e; i += 2; continue;
        // A backslash before a line break joins the two lines and writes nothing; CR LF is taken
        // as one break.
        case '\n': i += 2; continue;
        case '\r':
            i += 2;
            if (i < n && s[i] == '\n')
                ++i;
            continue;
        default: break;
        }
        if (e == 'x') {
            // Exactly two hex digits are needed: \x41 gives the byte 0x41, whereas \x4g comes out
            // as x4g.
            const int high = i + 2 < n ? lum::HexValue(s[i + 2]) : -1;
            const int low = i + 3 < n ? lum::HexValue(s[i + 3]) : -1;
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 4;
            } else {
                ++i;  // the backslash is dropped; x is read as itself
            }
            continue;
        }
        if (e >= '0' && e <= '7') {
            // One to three octal digits, cut to a byte: \101 is 1*64 + 0*8 + 1 = 65, and \777 is
            // 511, kept as 0xFF.
            int value = 0, j = i + 1;
            for (int k = 0; k < 3 && j < n && s[j] >= '0' && s[j] <= '7'; ++k, ++j)
                value = value * 8 + (s[j] - '0');
            out += static_cast<char>(value & 0xFF);
            i = j;
            continue;
        }
        ++i;  // unknown escape: the backslash is dropped
    }
    // An escape such as \0 or \x00 writes a zero byte, and the result ends before it.
    return FromStdCut(out);
}

// --- XML ---------------------------------------------------------------------------------

namespace {

// Null means no entity, not that the byte may be copied: it also comes back for the control bytes
// that CyEncodeXml drops.
const char* XmlEntity(unsigned char c)
{
    switch (c) {
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    case '\r': return "&#13;";
    case ' ': return "&#32;";
    case '"': return "&quot;";
    case '&': return "&amp;";
    case '\'': return "&apos;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return nullptr;
    }
}

}  // namespace

Cy_XString CyEncodeXml(const Cy_XString& text)
{
    const char* s = text.GetString();
    const int n = text.GetLength();
    int i = 0;
    // The unsigned cast matters: where char is signed, UTF-8 bytes from 0x80 up would compare
    // below 0x20 and be dropped.
    while (i < n && !XmlEntity(static_cast<unsigned char>(s[i])) && static_cast<unsigned char>(s[i]) >= 0x20)
        ++i;
    if (i == n)
        return text;
    std::string out(s, static_cast<size_t>(i));
    for (; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The entity test must come first, since tab, line feed and carriage return lie below 0x20
        // and would otherwise be lost.
        if (const char* entity = XmlEntity(c))
            out += entity;
        else if (c >= 0x20)
            out += static_cast<char>(c);
    }
    return FromStd(out);
}

Cy_XString CyDecodeXml(const Cy_XString& text)
{
    if (!std::memchr(text.GetString(), '&', static_cast<size_t>(text.GetLength())))
        return text;
    Cy_XString decoded;
    CyDecodeXml(decoded, text.GetString(), text.GetLength());
    return decoded;
}

// The result is built apart and assigned at the end, so text may point into target's own bytes.
int CyDecodeXml(Cy_XString& target, const char* text, int length)
{
    if (!text || length < 1) {
        target.Release();
        return 0;
    }
    std::string out;
    int result = 1;
    for (int i = 0; i < length;) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        const int left = length - i - 1;  // bytes after the ampersand
        const char* after = text + i + 1;
        // Decoded output is not scanned again: "&amp;lt;" gives "&lt;", not "<".
        if (const NamedEntity* entity = NamedEntityAt(after, left)) {
            out += entity->value;
            i += 1 + entity->length;
            continue;
        }
        // From here on the ampersand is either bare or starts a numeric reference; both make the
        // result 0.
        result = 0;
        const char* semi = NumericReferenceEnd(after, left);
        if (!semi) {
            out += '&';
            ++i;
            continue;
        }
        const char* p = after + 1;
        uint32_t value = 0;
        // Digits are read up to the first byte that is none, and the rest before the semicolon is
        // ignored: "&#x41zz;" gives A.
        if (p < semi && (*p == 'x' || *p == 'X')) {
            for (++p; p < semi && lum::HexValue(*p) >= 0; ++p)
                value = value * 16 + static_cast<uint32_t>(lum::HexValue(*p));
        } else {
            // Decimal as atoi reads it: blanks, a sign, digits.
            while (p < semi && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
                ++p;
            bool negative = false;
            if (p < semi && (*p == '+' || *p == '-'))
                negative = *p++ == '-';
            for (; p < semi && *p >= '0' && *p <= '9'; ++p)
                value = value * 10 + static_cast<uint32_t>(*p - '0');
            // The arithmetic is unsigned, so it wraps instead of overflowing: "&#-1;" becomes
            // 0xFFFFFFFF, whose low 16 bits are 0xFFFF.
            if (negative)
                value = 0u - value;
        }
        const char16_t unit = static_cast<char16_t>(value & 0xFFFF);
        // Control values are left out altogether. A reference without digits has value 0, so
        // "&#zz;" disappears from the text.
        if (unit >= 0x20 || unit == '\t' || unit == '\n' || unit == '\r')
            PutXChar(out, unit);
        i = static_cast<int>(semi - text) + 1;
    }
    target = FromStdCut(out);
    return result;
}

// Example: "a&lt;b & c" becomes "a&amp;lt;b & c". The bare ampersand needs no protection because
// CyDecodeXml copies it as it is.
Cy_XString CyProtectXmlReferences(const Cy_XString& text)
{
    const char* s = text.GetString();
    const int n = text.GetLength();
    const auto begins = [&](int i) {
        return s[i] == '&' && (NamedEntityAt(s + i + 1, n - i - 1) || NumericReferenceEnd(s + i + 1, n - i - 1));
    };
    int first = 0;
    while (first < n && !begins(first))
        ++first;
    if (first == n)
        return text;
    std::string out(s, static_cast<size_t>(first));
    for (int i = first; i < n; ++i) {
        out += s[i];
        // The test reads the source, not out, so an inserted "amp;" is never examined. The
        // ampersand itself is already written, and the addition completes "&amp;".
        if (begins(i))
            out += "amp;";
    }
    return FromStd(out);
}

// --- URL ---------------------------------------------------------------------------------

Cy_XString CyEncodeUrl(const Cy_XString& text, int component)
{
    static const char kKept[] = "!'()*-._~";
    // The percent sign is in neither list, so text that is already encoded gets encoded again:
    // "%20" becomes "%2520".
    static const char kReserved[] = "$&+,/:;=?@#";
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text.GetString());
    const int n = text.GetLength();
    // strchr also finds the terminating zero of its list, so without the test of c a zero byte
    // would count as kept. Example: "a/b c" gives "a/b%20c" for component 0 and "a%2Fb%20c" for 1.
    auto kept = [component](unsigned char c) {
        return IsAsciiAlnum(c) || (c && std::strchr(kKept, c)) || (component == 0 && c && std::strchr(kReserved, c));
    };
    int i = 0;
    while (i < n && kept(s[i]))
        ++i;
    if (i == n)
        return text;
    std::string out(reinterpret_cast<const char*>(s), static_cast<size_t>(i));
    for (; i < n; ++i) {
        if (kept(s[i]))
            out += static_cast<char>(s[i]);
        else
            PutPercent(out, s[i]);
    }
    return FromStd(out);
}

Cy_XString CyEscapeUrl(const Cy_XString& text)
{
    static const char kKept[] = "@*+-./_";
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text.GetString());
    const int n = text.GetLength();
    auto kept = [](unsigned char c) { return IsAsciiAlnum(c) || (c && std::strchr(kKept, c)); };
    int i = 0;
    while (i < n && kept(s[i]))
        ++i;
    if (i == n)
        return text;
    std::string out(reinterpret_cast<const char*>(s), static_cast<size_t>(i));
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            if (kept(c))
                out += static_cast<char>(c);
            else
                PutPercent(out, c);
            ++i;
            continue;
        }
        // Passing the bytes left makes a sequence cut off at the end count as stray. A stray byte
        // is written alone, and the next one is tried as a new start.
        const int size = SequenceLength(s + i, n - i);
        if (size == 0) {
            PutPercent(out, c);  // a stray byte
            ++i;
        } else if (size == 4) {
            // Standard 4-byte UTF-8: the two surrogates.
            const uint32_t cp = (uint32_t(c & 0x07) << 18) | (uint32_t(s[i + 1] & 0x3F) << 12) |
                                (uint32_t(s[i + 2] & 0x3F) << 6) | uint32_t(s[i + 3] & 0x3F);
            // Example: U+1F600 less 0x10000 is 0xF600; its upper bits 0x3D give D83D and its low
            // ten bits 0x200 give DE00, so the output is "%uD83D%uDE00".
            PutUnit(out, static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            PutUnit(out, static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            i += 4;
        } else {
            // Two and three byte sequences fit one 16-bit unit: E2 82 AC gives "%u20AC". The call
            // gets no length, so SequenceLength must have accepted the bytes first.
            PutUnit(out, CyXChar2WChar(reinterpret_cast<const char*>(s + i)));
            i += size;
        }
    }
    return FromStd(out);
}

// The status of the other overload is dropped here: "ab%zz" simply gives "ab".
Cy_XString CyDecodeUrl(const Cy_XString& text, int flag)
{
    Cy_XString decoded;
    CyDecodeUrl(decoded, text.GetString(), text.GetLength(), flag);
    return decoded;
}

// A null text skips the loop, leaving target empty with result 1, unlike CyDecodeXml, which
// returns 0 for null.
int CyDecodeUrl(Cy_XString& target, const char* text, int length, int /*flag*/)
{
    std::string out;
    int result = 1;
    for (int i = 0; text && i < length;) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        const int left = length - i - 1;
        // Six bytes in all: the percent sign, a lower-case u and four digits. With fewer digits
        // the %XX test below fails on the u, and decoding stops.
        if (left >= 5 && text[i + 1] == 'u' && lum::HexValue(text[i + 2]) >= 0 && lum::HexValue(text[i + 3]) >= 0 &&
            lum::HexValue(text[i + 4]) >= 0 && lum::HexValue(text[i + 5]) >= 0) {
            int unit = 0;
            for (int k = 2; k <= 5; ++k)
                unit = unit * 16 + lum::HexValue(text[i + k]);
            PutXChar(out, static_cast<char16_t>(unit));
            i += 6;
        } else if (left >= 2 && lum::HexValue(text[i + 1]) >= 0 && lum::HexValue(text[i + 2]) >= 0) {
            // The byte is written raw, so the parts of a UTF-8 character join up again: "%C3%A9"
            // gives the two bytes of é. Nothing is decoded twice: "%2541" gives "%41".
            out += static_cast<char>(lum::HexValue(text[i + 1]) * 16 + lum::HexValue(text[i + 2]));
            i += 3;
        } else {
            result = 0;
            break;
        }
    }
    target = FromStdCut(out);
    return result;
}

Cy_Buffer CyDecodeBase64(const Cy_XString& text)
{
    Cy_Buffer bytes;
    if (!text.IsEmpty())
        bytes.DecodeBase64(text.GetString(), text.GetLength());
    return bytes;
}

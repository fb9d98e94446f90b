// The text's searches without case, edits in place, number readings and
// the XML and quoting forms.
#include "lumv8base/text/Cy_XString.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace lumrt {

// Searches a text without case, edits it, reads numbers from it and converts it to and from its
// XML and quoted forms. Insert, Delete and Replace build their result in a second text and move it
// in at the end, so their arguments may point into this text's own block. The XML and quoting
// methods gather units in a std::u16string and turn it into a text through FromU16. Integers are
// read digit by digit through DigitValue, while decimals go through a UTF-8 copy to the C library,
// and StrToBoolean builds on that reading.
const Cy_XString XStrTab::_true_str(u"true");
const Cy_XString XStrTab::_false_str(u"false");

namespace {

char16_t Fold(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    // Above the largest radix, so one comparison with the radix rejects any other unit, the
    // closing zero included.
    return 99;
}

void AppendUnit(std::u16string& out, uint32_t code)
{
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        // 0x1F600 becomes 0xF600; its upper ten bits give 0xD83D and its lower ten 0xDE00.
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
}

Cy_XString FromU16(const std::u16string& text)
{
    return Cy_XString(text.data(), static_cast<int32_t>(text.size()));
}

}  // namespace

int32_t Cy_XString::FindNoCase(const char16_t* text, int32_t start) const
{
    const int32_t n = Cy_XStrHeap::TextLength(text);
    const char16_t* s = GetString();
    // The bound keeps the whole search text inside this one; an empty search text matches at start
    // unless start is past the end.
    for (int32_t i = start < 0 ? 0 : start; i + n <= GetLength(); ++i) {
        int32_t k = 0;
        while (k < n && Fold(s[i + k]) == Fold(text[k]))
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

int32_t Cy_XString::FindOneOf(const char16_t* set, int32_t start) const
{
    if (!set)
        return -1;
    const char16_t* s = GetString();
    for (int32_t i = start < 0 ? 0 : start; i < GetLength(); ++i) {
        for (const char16_t* c = set; *c; ++c) {
            if (*c == s[i])
                return i;
        }
    }
    return -1;
}

Cy_XString Cy_XString::Right(int32_t count) const
{
    if (count <= 0)
        return Cy_XString();
    return count >= GetLength() ? *this : Mid(GetLength() - count);
}

void Cy_XString::TrimLeft()
{
    int32_t first = 0;
    while (first < GetLength() && IsBlank(GetString()[first]))
        ++first;
    if (first > 0)
        *this = Mid(first);
}

void Cy_XString::TrimRight()
{
    int32_t last = GetLength();
    while (last > 0 && IsBlank(GetString()[last - 1]))
        --last;
    if (last < GetLength())
        *this = Left(last);
}

int32_t Cy_XString::Insert(int32_t index, const char16_t* text, int32_t length)
{
    if (length < 0)
        length = Cy_XStrHeap::TextLength(text);
    const int32_t old = GetLength();
    if (length == 0)
        return old;
    if (length > Cy_XStrHeap::kMaxLength - old)
        return -1;
    index = index < 0 ? 0 : index > old ? old : index;
    Cy_XString out;
    char16_t* to = out.GetSafeDataBuffer(old + length);
    if (!to)
        return -1;
    // Inserting "XY" at 2 in "abcd" copies 2 units, then 2, then the last 2 to position 4;
    // GetSafeDataBuffer has already set the length and the closing zero.
    std::memcpy(to, GetString(), static_cast<size_t>(index) * sizeof(char16_t));
    std::memcpy(to + index, text, static_cast<size_t>(length) * sizeof(char16_t));
    std::memcpy(to + index + length, GetString() + index, static_cast<size_t>(old - index) * sizeof(char16_t));
    *this = static_cast<Cy_XString&&>(out);
    return GetLength();
}

int32_t Cy_XString::Delete(int32_t index, int32_t count)
{
    const int32_t old = GetLength();
    if (index < 0 || index >= old || count <= 0)
        return old;
    // Limits the count without adding it to index, which could overflow.
    if (count > old - index)
        count = old - index;
    // Removing 2 units at 1 from "abcdef" joins "a" and "def".
    Cy_XString out = Left(index);
    if (out.ConcatInPlace(GetString() + index + count, old - index - count) != 0)
        return -1;
    *this = static_cast<Cy_XString&&>(out);
    return GetLength();
}

int32_t Cy_XString::Replace(const char16_t* from, const char16_t* to)
{
    const int32_t n = Cy_XStrHeap::TextLength(from);
    if (n == 0 || IsEmpty())
        return 0;
    const int32_t m = Cy_XStrHeap::TextLength(to);
    Cy_XString out;
    int32_t count = 0;
    int32_t copied = 0;
    // The search runs over the unchanged text and resumes after each match, so inserted units are
    // not matched again: in "aaa", replacing "aa" by "b" gives "ba" and a count of 1.
    for (int32_t at = Find(from, 0); at >= 0; at = Find(from, at + n)) {
        if (out.ConcatInPlace(GetString() + copied, at - copied) != 0 || out.ConcatInPlace(to ? to : u"", m) != 0)
            return -1;
        copied = at + n;
        ++count;
    }
    if (count == 0)
        return 0;
    if (out.ConcatInPlace(GetString() + copied, GetLength() - copied) != 0)
        return -1;
    *this = static_cast<Cy_XString&&>(out);
    return count;
}

int Cy_XString::CompareNoCase(const char16_t* text) const
{
    const char16_t* s = GetString();
    if (!text)
        text = u"";
    // Both sides end in a zero unit, which sorts below any other, so a text that is the beginning
    // of the other compares as smaller. A zero unit inside the text ends the comparison too.
    for (;; ++s, ++text) {
        char16_t a = Fold(*s);
        char16_t b = Fold(*text);
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            return 0;
    }
}

int32_t Cy_XString::StrToLong(int radix) const
{
    const char16_t* s = GetString();
    const int32_t n = GetLength();
    int32_t i = 0;
    while (i < n && IsBlank(s[i]))
        ++i;
    bool negative = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    // With i + 1 < n, s[i + 2] is at worst the closing zero. A bare "0x" has no digit after it, so
    // it is no prefix and reads as 0.
    bool hexPrefix = i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X') && DigitValue(s[i + 2]) < 16;
    if (radix == 0)
        radix = hexPrefix ? 16 : (i < n && s[i] == u'0') ? 8 : 10;
    if (radix < 2 || radix > 36)
        return 0;
    if (radix == 16 && hexPrefix)
        i += 2;
    int64_t value = 0;
    for (; i < n && DigitValue(s[i]) < radix; ++i) {
        value = value * radix + DigitValue(s[i]);
        // Holding the value at 2147483648 keeps the next multiplication within 64 bits and still
        // lets -2147483648 come out exactly; without a minus sign it is lowered to INT32_MAX
        // afterwards.
        if (value > int64_t(INT32_MAX) + 1)
            value = int64_t(INT32_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        value = INT32_MAX;
    return static_cast<int32_t>(value);
}

double Cy_XString::StrToDouble() const
{
    std::string text = ToUtf8String();
    // Created at the first call and kept for later ones. Its decimal sign is the point, so "1,5"
    // reads as 1.
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    if (!c)
        return 0;
    return strtod_l(text.c_str(), nullptr, c);
}

bool Cy_XString::StrToBoolean() const
{
    Cy_XString text(*this);
    text.Trim();
    if (text.CompareNoCase(XStrTab::_true_str.GetString()) == 0)
        return true;
    // "0.5" counts as true; a word such as "yes" holds no number, reads as 0 and gives false.
    return text.StrToDouble() != 0;
}

Cy_XString Cy_XString::XmlEncode() const
{
    std::u16string out;
    out.reserve(static_cast<size_t>(GetLength()));
    for (int32_t i = 0; i < GetLength(); ++i) {
        // Each input unit is handled once, so the & of an entity just written is not encoded
        // again.
        switch (char16_t c = GetString()[i]) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += u"&quot;"; break;
        case u'\'': out += u"&apos;"; break;
        default: out += c;
        }
    }
    return FromU16(out);
}

Cy_XString Cy_XString::XmlDecode() const
{
    static const struct {
        const char16_t* name;
        char16_t unit;
    } kNamed[] = {{u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
    const char16_t* s = GetString();
    const int32_t n = GetLength();
    std::u16string out;
    out.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        int32_t end = s[i] == u'&' ? Find(u';', i) : -1;
        // References are short: a far ";" belongs to other text.
        if (end < 0 || end - i > 12) {
            out += s[i];
            continue;
        }
        std::u16string name(s + i + 1, static_cast<size_t>(end - i - 1));
        bool done = false;
        if (!name.empty() && name[0] == u'#') {
            bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            size_t digits = hex ? 2 : 1;
            uint32_t code = 0;
            bool ok = name.size() > digits;
            for (size_t k = digits; ok && k < name.size(); ++k) {
                int d = DigitValue(name[k]);
                // The range test sees the code before this digit is added, so reading stops at the
                // first digit after the limit is passed and the code cannot overflow 32 bits. For
                // "#65" the code goes 0, 6, 65.
                ok = d < (hex ? 16 : 10) && code <= 0x10FFFF;
                code = code * (hex ? 16 : 10) + static_cast<uint32_t>(d);
            }
            if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                AppendUnit(out, code);
                done = true;
            }
        } else {
            for (const auto& entity : kNamed) {
                if (name == entity.name) {
                    out += entity.unit;
                    done = true;
                    break;
                }
            }
        }
        // Moving on to the ";" means decoded units are not read again, so &amp;lt; becomes &lt;
        // and stays so. Otherwise just the & is copied, and a reference that starts before that
        // ";" can still be decoded.
        if (done)
            i = end;
        else
            out += s[i];
    }
    return FromU16(out);
}

Cy_XString Cy_XString::Quote() const
{
    std::u16string out = u"\"";
    for (int32_t i = 0; i < GetLength(); ++i) {
        char16_t c = GetString()[i];
        // Escaping the backslash as well lets Unquote tell an escape from a plain backslash.
        if (c == u'"' || c == u'\\')
            out += u'\\';
        out += c;
    }
    out += u'"';
    return FromU16(out);
}

Cy_XString Cy_XString::Unquote() const
{
    const char16_t* s = GetString();
    const int32_t n = GetLength();
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (n < 2 || s[0] != u'"' || s[n - 1] != u'"')
        return *this;
    std::u16string out;
    for (int32_t i = 1; i < n - 1; ++i) {
        // A backslash right before the closing quote has nothing to escape and is kept.
        if (s[i] == u'\\' && i + 1 < n - 1)
            ++i;
        out += s[i];
    }
    return FromU16(out);
}

}  // namespace lumrt

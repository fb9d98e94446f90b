// CString's members that are more than a line: searching, cutting,
// trimming, case, collation, the buffer protocol and the UTF-8 side.
#include "lumstrings/strings/CString.h"

#include "lumstrings/strings/Utf8.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <locale.h>
#include <wchar.h>

namespace {

// Lets the members below take a null pointer as an empty text, since building a view straight from
// null would read through it.
std::u16string_view TextOrEmpty(const char16_t* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// Each of these characters is a single UTF-16 unit, so the trims can test unit by unit; no half of
// a surrogate pair matches.
bool IsUnicodeWhiteSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Changes A to Z only; an accented capital passes through untouched.
char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

int CompareSign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// The locales for case mapping and collation, made once and kept: case
// follows Unicode's tables (C.UTF-8), collation the user's LC_COLLATE.
locale_t CaseLocale()
{
    static locale_t locale = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        // The "C" locale is the fallback when C.UTF-8 is not installed.
        return made ? made : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

// May answer null when neither locale can be made, so the caller has to check. The empty name
// reads the user's settings from the environment on the first call; later changes to them are not
// seen.
locale_t CollateLocale()
{
    static locale_t locale = [] {
        locale_t made = newlocale(LC_COLLATE_MASK | LC_CTYPE_MASK, "", nullptr);
        if (!made)
            made = newlocale(LC_COLLATE_MASK | LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return made;
    }();
    return locale;
}

// A UTF-16 text as the C library's wide text (code points), for collation.
std::wstring WidenForCollation(std::u16string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    // The loop has no step of its own: NextCodePoint takes i by reference and moves it past what
    // it read. A surrogate pair becomes one wide character, so the reserved size is enough.
    for (size_t i = 0; i < text.size();)
        out += static_cast<wchar_t>(lummfc::NextCodePoint(text, i));
    return out;
}

// Maps in place, one unit to one unit, so the length never changes and no letter expands into two.
// Halves of surrogate pairs are skipped, which leaves characters beyond the basic plane in their
// original case.
template <class Map>
void MapCaseUnits(std::u16string& text, Map map)
{
    locale_t locale = CaseLocale();
    for (char16_t& c : text) {
        if (c < 0x80) {
            c = static_cast<char16_t>(map(static_cast<wint_t>(c), locale));
        } else if (c < 0xD800 || c > 0xDFFF) {
            wint_t mapped = map(static_cast<wint_t>(c), locale);
            // A mapping that leaves the basic plane (none does today) keeps the unit.
            if (mapped < 0x10000 && (mapped < 0xD800 || mapped > 0xDFFF))
                c = static_cast<char16_t>(mapped);
        }
    }
}

}  // namespace

CString::CString(const char* utf8) : m_text(lummfc::Utf8ToUtf16(utf8 ? std::string_view(utf8) : std::string_view())) {}

// The bytes need no terminator, because byteCount alone bounds them. Null, zero or a negative
// count gives an empty text.
CString::CString(const char* utf8, int byteCount)
    : m_text(utf8 && byteCount > 0 ? lummfc::Utf8ToUtf16(std::string_view(utf8, byteCount)) : std::u16string())
{
}

CString::CString(std::string_view utf8) : m_text(lummfc::Utf8ToUtf16(utf8)) {}

std::string CString::ToUtf8() const { return lummfc::Utf16ToUtf8(m_text); }

CString& CString::operator=(const char* utf8)
{
    m_text = lummfc::Utf8ToUtf16(utf8 ? std::string_view(utf8) : std::string_view());
    return *this;
}

void CString::Append(const char16_t* text, int count)
{
    // Takes count units or the whole text, whichever is shorter: "abc" with 5 appends three units,
    // with 2 appends "ab". The length is measured first, so the text must end in a zero unit even
    // when count is smaller.
    if (text && count > 0)
        m_text.append(text, std::char_traits<char16_t>::length(text) < static_cast<size_t>(count)
                                ? std::char_traits<char16_t>::length(text)
                                : static_cast<size_t>(count));
}

// Orders by the numeric value of the units, with no regard to language; Collate does that.
int CString::Compare(const char16_t* other) const { return CompareSign(std::u16string_view(m_text).compare(TextOrEmpty(other))); }

int CString::CompareNoCase(const char16_t* other) const
{
    std::u16string_view b = TextOrEmpty(other);
    size_t n = std::min(m_text.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Folding to lower case decides where punctuation falls: "_" (0x5F) sorts before "A",
        // which is compared as "a" (0x61), while Compare puts "A" (0x41) first.
        char16_t x = AsciiLower(m_text[i]), y = AsciiLower(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With equal beginnings the shorter text comes first: "ab" against "ABC" gives -1.
    return m_text.size() == b.size() ? 0 : (m_text.size() < b.size() ? -1 : 1);
}

int CString::Collate(const char16_t* other) const
{
    locale_t locale = CollateLocale();
    if (!locale)
        return Compare(other);
    // The widened temporaries live until the end of this whole expression, so both pointers stay
    // valid during the call.
    return CompareSign(wcscoll_l(WidenForCollation(m_text).c_str(), WidenForCollation(TextOrEmpty(other)).c_str(), locale));
}

// Lowers two copies through the Unicode tables, so accented letters lose their case too, unlike in
// CompareNoCase.
int CString::CollateNoCase(const char16_t* other) const
{
    CString a(*this), b(other);
    a.MakeLower();
    b.MakeLower();
    return a.Collate(b);
}

int CString::Find(const char16_t* text, int start) const
{
    if (start < 0)
        start = 0;
    if (start > GetLength())
        return -1;
    size_t at = m_text.find(TextOrEmpty(text), start);
    // Only an empty search text can be found at the very end, and that counts as a miss: in "abc"
    // from 3 the hit at 3 gives -1. The max with 1 still lets an empty text be found at 0 in an
    // empty string.
    return at == std::u16string::npos || static_cast<int>(at) >= std::max(GetLength(), 1) ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char16_t ch) const
{
    size_t at = m_text.rfind(ch);
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char16_t* units) const
{
    size_t at = m_text.find_first_of(TextOrEmpty(units));
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

CString CString::Mid(int first, int count) const
{
    int length = GetLength();
    if (first < 0)
        first = 0;
    if (count < 0 || first >= length)
        return CString();
    // Clamping against length - first avoids the sum first + count, which could overflow. "hello"
    // with first 3 and count 10 takes min(10, 2) units, "lo".
    return CString(m_text.substr(first, std::min(count, length - first)));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    int length = GetLength();
    return count >= length ? *this : CString(m_text.substr(length - count));
}

CString CString::SpanIncluding(const char16_t* units) const
{
    // When every unit is in the set, end is npos and substr takes the whole text. An empty set
    // gives an empty result here, but the whole text in SpanExcluding.
    size_t end = m_text.find_first_not_of(TextOrEmpty(units));
    return CString(m_text.substr(0, end));
}

CString CString::SpanExcluding(const char16_t* units) const
{
    size_t end = m_text.find_first_of(TextOrEmpty(units));
    return CString(m_text.substr(0, end));
}

// The caller passes the same start back until it turns -1. For "a,,b" with ",": start 0 gives "a"
// and sets 2; the next call skips the second comma, gives "b" and sets 5; the third finds 5 past
// the length, sets -1 and answers empty. The last token thus still comes with a start that is not
// negative, and empty tokens are never handed out.
CString CString::Tokenize(const char16_t* delimiters, int& start) const
{
    std::u16string_view set = TextOrEmpty(delimiters);
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    if (set.empty()) {
        CString rest(m_text.substr(start));
        start = GetLength();
        return rest;
    }
    size_t from = m_text.find_first_not_of(set, start);
    if (from == std::u16string::npos) {
        start = -1;
        return CString();
    }
    size_t end = m_text.find_first_of(set, from);
    if (end == std::u16string::npos)
        end = m_text.size();
    start = static_cast<int>(end) + 1;
    return CString(m_text.substr(from, end - from));
}

int CString::Replace(char16_t from, char16_t to)
{
    int count = 0;
    for (char16_t& c : m_text) {
        if (c == from) {
            c = to;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char16_t* from, const char16_t* to)
{
    std::u16string_view old = TextOrEmpty(from), replacement = TextOrEmpty(to);
    // An empty search text would match without moving on, and the loop would never end.
    if (old.empty())
        return 0;
    std::u16string out;
    int count = 0;
    size_t at = 0;
    // The search resumes after the hit in the old text, so replacements are not searched again:
    // "a" to "aa" turns "aba" into "aabaa" with count 2. m_text stays unchanged meanwhile, so from
    // and to may point into it.
    for (size_t hit; (hit = m_text.find(old, at)) != std::u16string::npos; at = hit + old.size()) {
        out.append(m_text, at, hit - at);
        out.append(replacement);
        ++count;
    }
    if (count) {
        out.append(m_text, at);
        m_text = std::move(out);
    }
    return count;
}

int CString::Remove(char16_t unit)
{
    size_t before = m_text.size();
    std::erase(m_text, unit);
    return static_cast<int>(before - m_text.size());
}

// A zero unit makes an empty text here, so nothing is inserted.
int CString::Insert(int index, char16_t unit) { return Insert(index, std::u16string(1, unit).c_str()); }

int CString::Insert(int index, const char16_t* text)
{
    index = std::clamp(index, 0, GetLength());
    m_text.insert(index, TextOrEmpty(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    // A negative count must not reach erase, where it would become a huge unsigned number.
    if (count > 0 && index < GetLength())
        m_text.erase(index, std::min(count, GetLength() - index));
    return GetLength();
}

CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_text.size() && IsUnicodeWhiteSpace(m_text[n]))
        ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_text.size();
    while (n > 0 && IsUnicodeWhiteSpace(m_text[n - 1]))
        --n;
    m_text.resize(n);
    return *this;
}

CString& CString::TrimLeft(const char16_t* units)
{
    // If all units are in the set, n is npos and erase empties the text; a null or empty set gives
    // 0 and removes nothing.
    size_t n = m_text.find_first_not_of(TextOrEmpty(units));
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimRight(const char16_t* units)
{
    size_t n = m_text.find_last_not_of(TextOrEmpty(units));
    // n is the index of the last unit kept, so the new length is one more: "ab--" trimmed of "-"
    // has n = 1 and length 2.
    m_text.resize(n == std::u16string::npos ? 0 : n + 1);
    return *this;
}

CString& CString::TrimLeft(char16_t unit)
{
    const char16_t units[] = {unit, 0};
    return unit ? TrimLeft(units) : *this;
}

CString& CString::TrimRight(char16_t unit)
{
    const char16_t units[] = {unit, 0};
    return unit ? TrimRight(units) : *this;
}

// Cutting the right end first leaves fewer units to shift when the left is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char16_t unit) { return TrimRight(unit).TrimLeft(unit); }
CString& CString::Trim(const char16_t* units) { return TrimRight(units).TrimLeft(units); }

CString& CString::MakeUpper()
{
    MapCaseUnits(m_text, [](wint_t c, locale_t locale) { return towupper_l(c, locale); });
    return *this;
}

CString& CString::MakeLower()
{
    MapCaseUnits(m_text, [](wint_t c, locale_t locale) { return towlower_l(c, locale); });
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

// The text's length really becomes minLength, the added units being zero, until ReleaseBuffer cuts
// it back. The pointer holds only until the string next changes its storage.
char16_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(minLength);
    return m_text.data();
}

char16_t* CString::GetBufferSetLength(int length)
{
    m_text.resize(length > 0 ? length : 0);
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means the text ends at its first zero unit: "hello" written into a buffer
    // of 10 is cut to 5. A given length can only shorten, never grow.
    if (newLength < 0) {
        size_t end = m_text.find(u'\0');
        if (end != std::u16string::npos)
            m_text.resize(end);
    } else if (static_cast<size_t>(newLength) < m_text.size()) {
        m_text.resize(newLength);
    }
}

void CString::FormatList(bool append, const char16_t* format, const lummfc::FormatArg* args, size_t count)
{
    // Formatting goes into a separate text first, so the format or an argument may refer to this
    // string's own units.
    std::u16string out;
    lummfc::FormatInto(out, TextOrEmpty(format), args, count);
    if (append)
        m_text += out;
    else
        m_text = std::move(out);
}

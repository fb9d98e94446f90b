// CString: the framework's text, UTF-16 units over std::u16string, with the
// members the IDE's code is written against.
//
// "ANSI" text is UTF-8 here: a CString is made from a `const char*` or a
// std::string by decoding it (malformed bytes become U+FFFD, never a fault)
// and gives it back with ToUtf8(). Format and AppendFormat are variadic
// templates over typed arguments (FormatArg.h states the rules), so a
// wrong or missing argument prints nothing instead of reading memory.
//
// Indexes and counts are clamped as the callers expect: Mid, Left, Right,
// Insert and Delete never fail; GetAt or [] outside the text answer 0 and
// SetAt there does nothing. LoadString reads the current resource module's
// string table through the lookup the window framework installs
// (StringLookup.h); without one it finds no string.
#pragma once

#include "lumstrings/strings/FormatArg.h"
#include "platform/window/WinDef.h"

#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char16_t* text) : m_text(text ? text : u"") {}
    CString(const char16_t* text, int count) : m_text(text ? std::u16string(text, count > 0 ? count : 0) : u"") {}
    CString(std::u16string text) : m_text(std::move(text)) {}
    CString(std::u16string_view text) : m_text(text) {}
    // `count` copies of one unit.
    explicit CString(char16_t unit, int count = 1) : m_text(count > 0 ? count : 0, unit) {}
    // From UTF-8.
    CString(const char* utf8);
    CString(const char* utf8, int byteCount);
    explicit CString(std::string_view utf8);
    static CString FromUtf8(std::string_view utf8) { return CString(utf8); }
    std::string ToUtf8() const;

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char16_t* GetString() const { return m_text.c_str(); }
    operator const char16_t*() const { return m_text.c_str(); }
    const std::u16string& str() const { return m_text; }
    std::u16string_view view() const { return m_text; }
    char16_t GetAt(int index) const { return InRange(index) ? m_text[index] : 0; }
    char16_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char16_t unit)
    {
        if (InRange(index))
            m_text[index] = unit;
    }

    CString& operator=(const char16_t* text)
    {
        m_text = text ? text : u"";
        return *this;
    }
    CString& operator=(const char* utf8);
    CString& operator=(char16_t unit)
    {
        m_text.assign(1, unit);
        return *this;
    }
    CString& operator+=(const CString& other)
    {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char16_t* text)
    {
        m_text += text ? text : u"";
        return *this;
    }
    CString& operator+=(char16_t ch)
    {
        m_text += ch;
        return *this;
    }
    void Append(const CString& other) { m_text += other.m_text; }
    void Append(const char16_t* text, int count);
    void AppendChar(char16_t ch) { m_text += ch; }

    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const char16_t* b) { return a += b; }
    friend CString operator+(const char16_t* a, const CString& b) { return CString(a) += b; }
    friend CString operator+(CString a, char16_t b) { return a += b; }
    friend CString operator+(char16_t a, const CString& b) { return CString(a) += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char16_t* b) { return a.m_text == (b ? b : u""); }
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
    friend bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
    friend bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
    friend bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

    // Unit by unit: -1, 0 or 1.
    int Compare(const char16_t* other) const;
    // ASCII letters without regard to case, like the C library's compare.
    int CompareNoCase(const char16_t* other) const;
    // By the user's collation order (LC_COLLATE), as a list sorts for people.
    int Collate(const char16_t* other) const;
    int CollateNoCase(const char16_t* other) const;

    // Position of a unit or text at or after `start`, or -1. An empty text
    // is found at `start` while start is inside the text.
    int Find(char16_t ch, int start = 0) const
    {
        size_t at = m_text.find(ch, start < 0 ? 0 : start);
        return at == std::u16string::npos ? -1 : static_cast<int>(at);
    }
    int Find(const char16_t* text, int start = 0) const;
    int ReverseFind(char16_t ch) const;
    int FindOneOf(const char16_t* units) const;

    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Mid(int first, int count) const;
    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const;
    CString SpanIncluding(const char16_t* units) const;
    CString SpanExcluding(const char16_t* units) const;
    // The next token after skipping delimiters from `start`; `start` moves
    // past the token's delimiter, and becomes -1 (with an empty answer)
    // when no token is left. Without delimiters the rest is one token.
    CString Tokenize(const char16_t* delimiters, int& start) const;

    // Each answers the number of replaced or removed units or texts.
    int Replace(char16_t from, char16_t to);
    int Replace(const char16_t* from, const char16_t* to);
    int Remove(char16_t unit);
    // Each answers the new length.
    int Insert(int index, char16_t unit);
    int Insert(int index, const char16_t* text);
    int Delete(int index, int count = 1);

    // White space is Unicode's (space, tab, line ends, no-break spaces...).
    CString& Trim();
    CString& Trim(char16_t unit);
    CString& Trim(const char16_t* units);
    CString& TrimLeft();
    CString& TrimLeft(char16_t unit);
    CString& TrimLeft(const char16_t* units);
    CString& TrimRight();
    CString& TrimRight(char16_t unit);
    CString& TrimRight(const char16_t* units);

    // Letters of any script with a simple case mapping (not only ASCII).
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // A writable buffer of at least `minLength` units and one more for the
    // terminator. ReleaseBuffer(-1) takes the length up to the first 0
    // unit; another length is clamped to the buffer.
    char16_t* GetBuffer(int minLength = 0);
    char16_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void Preallocate(int length) { m_text.reserve(length > 0 ? length : 0); }

    template <class... Args>
    void Format(const char16_t* format, const Args&... args)
    {
        const lummfc::FormatArg list[] = {lummfc::MakeFormatArg(args)..., lummfc::FormatArg()};
        FormatList(false, format, list, sizeof...(Args));
    }
    template <class... Args>
    void AppendFormat(const char16_t* format, const Args&... args)
    {
        const lummfc::FormatArg list[] = {lummfc::MakeFormatArg(args)..., lummfc::FormatArg()};
        FormatList(true, format, list, sizeof...(Args));
    }
    // With a format from the string table; an id without a string leaves
    // the text unchanged.
    template <class... Args>
    void Format(UINT formatId, const Args&... args)
    {
        CString format;
        if (format.LoadString(formatId))
            Format(format.GetString(), args...);
    }

    // The string `id` of the current resource module (then the
    // application's); FALSE leaves the text unchanged.
    BOOL LoadString(UINT id);
    BOOL LoadString(HINSTANCE module, UINT id);

private:
    bool InRange(int index) const { return index >= 0 && index < GetLength(); }
    void FormatList(bool append, const char16_t* format, const lummfc::FormatArg* args, size_t count);
    std::u16string m_text;
};

namespace lummfc {
inline FormatArg MakeFormatArg(const CString& text) { return FormatText16(text.GetString(), text.GetLength()); }
}  // namespace lummfc

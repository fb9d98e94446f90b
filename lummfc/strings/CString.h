// CString: the wide text of the IDE's window helpers and CSS model, UTF-16
// over std::u16string, with the few members those callers use. Header only:
// it carries no state beyond the string and needs no library.
#pragma once

#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char16_t* text) : m_text(text ? text : u"") {}
    CString(const char16_t* text, int count) : m_text(text ? std::u16string(text, count > 0 ? count : 0) : u"") {}
    CString(std::u16string text) : m_text(std::move(text)) {}
    CString(std::u16string_view text) : m_text(text) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char16_t* GetString() const { return m_text.c_str(); }
    operator const char16_t*() const { return m_text.c_str(); }
    const std::u16string& str() const { return m_text; }
    char16_t GetAt(int index) const { return m_text[index]; }
    char16_t operator[](int index) const { return m_text[index]; }

    CString& operator=(const char16_t* text)
    {
        m_text = text ? text : u"";
        return *this;
    }
    CString& operator+=(const CString& other)
    {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(char16_t ch)
    {
        m_text += ch;
        return *this;
    }
    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char16_t* b) { return a.m_text == (b ? b : u""); }

    // Position of a unit or -1.
    int Find(char16_t ch, int start = 0) const
    {
        size_t at = m_text.find(ch, start < 0 ? 0 : start);
        return at == std::u16string::npos ? -1 : static_cast<int>(at);
    }
    // ASCII letters without regard to case, like the C library's compare.
    int CompareNoCase(const char16_t* other) const
    {
        std::u16string_view b(other ? other : u"");
        size_t n = m_text.size() < b.size() ? m_text.size() : b.size();
        for (size_t i = 0; i < n; ++i) {
            char16_t x = Lower(m_text[i]), y = Lower(b[i]);
            if (x != y)
                return x < y ? -1 : 1;
        }
        return m_text.size() == b.size() ? 0 : (m_text.size() < b.size() ? -1 : 1);
    }

private:
    static char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
    std::u16string m_text;
};

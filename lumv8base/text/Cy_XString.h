// The runtime's text: one pointer to a counted UTF-16 block (Cy_XStrHeap),
// null for the empty text.
//
// Copies share the block; every writer first makes the block its own
// (copying it when shared), so a text never changes under another holder.
// Operations that need memory report failure by their result (-1) and
// leave the text as it was; nothing throws.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/text/Cy_XStrHeap.h"

#include <cstdarg>
#include <cstdint>
#include <string>

namespace lumrt {

class LUMV8BASE_API Cy_XString {
public:
    Cy_XString() = default;
    Cy_XString(const char16_t* text, int32_t length = -1) { Set(text, length); }
    Cy_XString(const Cy_XString& other);
    Cy_XString(Cy_XString&& other) noexcept : m_heap(other.m_heap) { other.m_heap = nullptr; }
    ~Cy_XString();
    Cy_XString& operator=(const Cy_XString& other);
    Cy_XString& operator=(Cy_XString&& other) noexcept;

    // The shared empty text.
    static const Cy_XString _CyNullString;

    // Replaces the text by length units of text (-1: up to its zero); 0, or
    // -1 when memory is exhausted (the text is then unchanged).
    int Set(const char16_t* text, int32_t length = -1);
    // The same from UTF-8.
    int SetUtf8(const char* text, int32_t length = -1);
    // Appends length units (-1: up to the zero); 0 or -1.
    int ConcatInPlace(const char16_t* text, int32_t length = -1);
    int ConcatInPlace(const Cy_XString& text) { return ConcatInPlace(text.GetString(), text.GetLength()); }
    void Empty();

    // printf-style formatting into this text (wide conventions: %s takes a
    // UTF-16 text, %S and %hs a UTF-8 one, %c a UTF-16 unit). %n writes
    // nothing. Returns the new length, or -1 (text unchanged) on failure.
    int Format(const char16_t* format, ...);
    int FormatV(const char16_t* format, va_list args);

    int32_t GetLength() const { return m_heap ? m_heap->GetLength() : 0; }
    bool IsEmpty() const { return GetLength() == 0; }
    // Never null: the empty text reads as "".
    const char16_t* GetString() const { return m_heap ? m_heap->GetData() : u""; }
    // The unit at index; 0 outside the text.
    char16_t GetAt(int32_t index) const;
    // The shared block, null for the empty text: two texts with the same
    // block are the same text without comparing.
    const Cy_XStrHeap* GetHeap() const { return m_heap; }

    // Position of a unit or of a text from start; -1 when absent.
    int32_t Find(char16_t unit, int32_t start = 0) const;
    int32_t Find(const char16_t* text, int32_t start = 0) const;
    // Position of the last occurrence; -1 when absent.
    int32_t ReverseFind(char16_t unit) const;
    // count units from start (-1: to the end), clamped to the text.
    Cy_XString Mid(int32_t start, int32_t count = -1) const;
    Cy_XString Left(int32_t count) const { return Mid(0, count); }
    // Removes blanks, tabs and line breaks at both ends.
    void Trim();

    // The operations below are in Cy_XStringEdit.cpp. Letter case is
    // folded for A-Z only, as the C locale's wide comparison does.
    int32_t FindNoCase(const char16_t* text, int32_t start = 0) const;
    // Position of the first unit that is one of set's; -1 when none is.
    int32_t FindOneOf(const char16_t* set, int32_t start = 0) const;
    // The last count units (all of a shorter text).
    Cy_XString Right(int32_t count) const;
    void TrimLeft();
    void TrimRight();
    // Inserts before index (clamped to the text); the new length or -1.
    int32_t Insert(int32_t index, const char16_t* text, int32_t length = -1);
    // Removes count units from index (clamped); the new length or -1.
    int32_t Delete(int32_t index, int32_t count = 1);
    // Replaces every occurrence of from, left to right, none overlapping;
    // the number replaced (0 for an empty from), or -1 with the text as it
    // was when memory is exhausted.
    int32_t Replace(const char16_t* from, const char16_t* to);
    // -1, 0 or 1; null reads as the empty text.
    int CompareNoCase(const char16_t* text) const;

    // The number at the start (blanks, then a sign, then digits of the
    // radix, 2 to 36; radix 16 also takes a "0x"; radix 0 picks 16 for
    // "0x", 8 for a leading 0, else 10). Reading stops at the first other
    // unit; a value past the 32-bit range is clamped to it; 0 without
    // digits.
    int32_t StrToLong(int radix = 10) const;
    // The decimal number at the start in the C locale's form ("1.5e3"),
    // whatever the thread's locale; 0 without one.
    double StrToDouble() const;
    // True for XStrTab::_true_str (any case) and for a nonzero number.
    bool StrToBoolean() const;

    // The five XML entities for & < > " '.
    Cy_XString XmlEncode() const;
    // The five entities and numeric references back; a reference that is
    // none (unknown name, no ";", a code past U+10FFFF or zero) stays as it
    // is written.
    Cy_XString XmlDecode() const;
    // In double quotes, with \ and " escaped.
    Cy_XString Quote() const;
    // The inverse of Quote for a text in double quotes; any other text
    // comes back unchanged.
    Cy_XString Unquote() const;

    // Makes the block unshared and writable with room for length units
    // (-1: the present length); the length becomes that value. Null when
    // memory is exhausted.
    char16_t* GetSafeDataBuffer(int32_t length = -1);

    // UTF-8 form into out (capacity bytes); the bytes the whole text needs.
    int32_t ToUtf8(char* out, int32_t capacity) const;
    // The UTF-8 form as a standard string, built in the caller's library.
    std::string ToUtf8String() const
    {
        std::string out(static_cast<size_t>(ToUtf8(nullptr, 0)), '\0');
        ToUtf8(out.data(), static_cast<int32_t>(out.size()) + 1);
        return out;
    }

    bool operator==(const Cy_XString& other) const;
    bool operator==(const char16_t* text) const;

private:
    // Makes the block this text's own with room for capacity units,
    // keeping the text; false when memory is exhausted.
    bool MakeWritable(int32_t capacity);
    // Takes heap in place of the held block; -1, the text unchanged, for
    // a null heap (memory exhausted).
    int Adopt(Cy_XStrHeap* heap);

    Cy_XStrHeap* m_heap = nullptr;
};

// The texts of the two truth values.
struct LUMV8BASE_API XStrTab {
    static const Cy_XString _true_str;
    static const Cy_XString _false_str;
};

LUMV8BASE_API Cy_XString operator+(const Cy_XString& a, const Cy_XString& b);
LUMV8BASE_API Cy_XString operator+(const Cy_XString& a, const char16_t* b);
LUMV8BASE_API Cy_XString operator+(const char16_t* a, const Cy_XString& b);

}  // namespace lumrt

// Cy_XString: the engine's text type, and its code-page and UTF-16
// companions Cy_AString and Cy_WString.
//
// A string is one pointer to UTF-8 text in a counted block (Cy_SharedBuffer):
// copies share the block, and a writer copies it first when it is shared. A
// null pointer or a block of length 0 is the empty string; two zero bytes
// always follow the text, so the data is a C string.
//
// Positions and lengths count bytes; members ending in W count characters
// instead. A character is one UTF-8 sequence of 1 to 3 bytes, sized by its
// lead byte, and stands for one UTF-16 code unit. A character index at or
// past the end has no byte offset; each member says what it does then.
// Converting between the two is cheap after the first time: what a walk
// over a large text learns stays in its block (Cy_TextFacts), so a loop
// over a text's positions walks it about once.
#pragma once

#include "lumbase/text/Cy_SharedBuffer.h"

#include <cstdarg>
#include <cstdint>
#include <cstring>

class Cy_AString;
class Cy_WString;

class Cy_XString : public Cy_SharedBufferObj {
public:
    Cy_XString() = default;
    Cy_XString(const char* text, int length = -1) { Set(text, length); }
    Cy_XString(const char16_t* text, int count = -1) { Set(text, count); }
    Cy_XString(char16_t ch, int count);
    Cy_XString(const Cy_XString&) = default;
    Cy_XString(Cy_XString&&) noexcept = default;
    Cy_XString& operator=(const Cy_XString&) = default;
    Cy_XString& operator=(Cy_XString&&) noexcept = default;
    Cy_XString& operator=(const char* text) { return *Set(text, -1); }

    static const Cy_XString _CyNullString;

    // Drops the reference; the string becomes null.
    void Release() { ReleaseBuffer(); }

    // --- setting -----------------------------------------------------------
    Cy_XString* Set(const char* text, int length = -1);
    Cy_XString* Set(const char16_t* text, int count = -1);
    Cy_XString* Set(uint32_t codePage, const char* text, int length);
    Cy_XString* Set(char16_t ch);
    Cy_XString* Set(bool value);
    // Number text: a locale name groups digits by its conventions.
    Cy_XString* Set(int32_t value, const char* locale = nullptr);
    Cy_XString* Set(uint32_t value);
    Cy_XString* Set(double value, const char* locale = nullptr);

    static Cy_XString FromInteger(int32_t value);
    static Cy_XString FromDouble(double value);
    static Cy_XString FromBoolean(int value);

    // --- access ------------------------------------------------------------
    operator const char*() const { return GetString(); }
    const char* GetString() const { return m_pData ? m_pData : ""; }
    int GetLength() const { return GetDataLength(); }
    bool IsEmpty() const { return !m_pData || !m_pData[0]; }
    int GetLengthW() const;
    // The characters that start before byte offset bytes (the whole text's
    // count for an offset past the end).
    int CharsBefore(int bytes) const;

    char GetAt(int pos) const;
    void SetAt(int pos, char ch);
    char16_t GetAtW(int index) const;
    void SetAtW(int index, char16_t ch);

    // --- append ------------------------------------------------------------
    Cy_XString& operator+=(const char* text)
    {
        ConcatInPlace(text, -1);
        return *this;
    }
    Cy_XString& operator+=(const Cy_XString& text);
    Cy_XString& operator+=(char16_t ch);
    Cy_XString& operator+=(const char16_t* text);
    Cy_XString& operator+=(int32_t value);
    Cy_XString& operator+=(double value);
    // A plain char would silently append its number: say which is meant.
    Cy_XString& operator+=(char) = delete;
    Cy_XString& Append(const Cy_XString& text);
    Cy_XString& Append(const char* text, int length);

    // --- insert, delete, replace (results as documented per member) ---------
    int Insert(int pos, const char* text, int length = -1);
    int Insert(int pos, char16_t ch);
    int InsertW(int index, const char* text);
    int InsertW(int index, const Cy_XString& text);
    int InsertW(int index, char16_t ch);
    int Delete(int pos, int count);
    int DeleteW(int index, int count);
    int Replace(int pos, int count, const char* text);
    int ReplaceW(int index, int count, const char* text);
    int Replace(const char* from, const char* to);
    int Replace(char16_t from, char16_t to);
    int Remove(char16_t ch);

    // --- find: byte offsets (character indexes for W), −1 when absent -------
    int Find(char16_t ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int FindW(const char* text, int index = 0) const;
    int Findi(const char* text, int start = 0) const;
    int FindiW(const char* text, int index = 0) const;
    int ReverseFind(char16_t ch) const;
    int ReverseFind(const char* text, int end = -1) const;
    int ReverseFindW(const char* text, int index = -1) const;

    // --- sub-strings -------------------------------------------------------
    Cy_XString Mid(int start, int count = -1) const;
    Cy_XString MidW(int index, int count = -1) const;
    Cy_XString Left(int count) const;
    Cy_XString Right(int count) const;
    Cy_XString LeftW(int count) const;
    Cy_XString RightW(int count) const;

    // --- trimming ----------------------------------------------------------
    void TrimLeft();
    void TrimRight();
    void Trim();
    void TrimLeft(char ch);
    void TrimRight(char ch);
    void Trim(char ch);
    void TrimLeft(const char* set);
    void TrimRight(const char* set);
    void Trim(const char* set);
    void TrimBrace(int unescape);

    // --- comparison --------------------------------------------------------
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    // --- formatting --------------------------------------------------------
    const char* Formatv(const char* format, va_list args);
    const char* Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // --- code pages --------------------------------------------------------
    int ConvertCodePageFrom(const char* bytes, int length, uint32_t codePage);
    Cy_AString ConvertCodePageTo(uint32_t codePage) const;

    // --- text to number ----------------------------------------------------
    int32_t ToInt32(int radix = 10, int lenient = 0) const;
    uint32_t ToUInt32(int radix = 10, int lenient = 0) const;
    double ToDouble(int radix = 0, int lenient = 0) const;
    double ConvToDouble(int radix = 0) const;
    int32_t ConvToInt32(int radix = 10) const;
    double ToIntDouble() const;
    int ToBoolean() const;
    int IsCompatibleToInteger() const;
    int IsCompatibleToDouble() const;
    int IsCompatibleToDecimal() const;
    int IsCompatibleToDateTime() const;

protected:
    // The worker of all appends: nothing for a null text, a length of 0 or a
    // first byte of 0; a negative length means up to the zero byte. Inline
    // for the common case of a private block with room.
    void ConcatInPlace(const char* text, int length)
    {
        if (length == 0 || !text || !text[0])
            return;
        if (length < 0)
            length = int(std::strlen(text));
        if (m_pData) {
            Cy_SharedBuffer* block = Block();
            const int64_t newLength = int64_t(block->length) + length;
            if (block->capacity >= newLength && GetRefCount() == 1) {
                std::memmove(m_pData + block->length, text, size_t(length));
                block->length = int32_t(newLength);
                m_pData[newLength] = 0;
                m_pData[newLength + 1] = 0;
                return;
            }
        }
        ConcatSlow(text, length);
    }

private:
    void ConcatSlow(const char* text, int length);
    // Byte offset of a character index, or −1 when it has none.
    int CharOffset(int index) const;
    int ReplaceRange(int pos, int count, const char* text, int textLength);
    void TrimBytes(bool left, bool right, bool (*match)(char, char), char ch);
};

Cy_XString operator+(const Cy_XString& a, const Cy_XString& b);
Cy_XString operator+(const Cy_XString& a, const char* b);
Cy_XString operator+(const char* a, const Cy_XString& b);

bool operator==(const Cy_XString& a, const Cy_XString& b);
bool operator==(const Cy_XString& a, const char* b);
bool operator!=(const Cy_XString& a, const Cy_XString& b);
bool operator!=(const Cy_XString& a, const char* b);
bool operator<(const Cy_XString& a, const Cy_XString& b);

// Text in a Windows code page; positions in bytes.
class Cy_AString : public Cy_SharedBufferObj {
public:
    Cy_AString() = default;
    Cy_AString(char fill, int count);
    Cy_AString(uint32_t codePage, const char* utf8, int length) { Set(codePage, utf8, length); }

    static const Cy_AString _CyNullString;

    const char* GetString() const { return m_pData ? m_pData : ""; }
    operator const char*() const { return GetString(); }
    int GetLength() const { return GetDataLength(); }
    bool IsEmpty() const { return !m_pData || !m_pData[0]; }

    // Engine text stored in the code page.
    Cy_AString* Set(uint32_t codePage, const char* utf8, int length);
    // Bytes in fromCodePage stored in toCodePage; returns the new length
    // (the length argument itself when the code pages are equal).
    int ConvertCodePageFrom(uint32_t toCodePage, const char* bytes, int length, uint32_t fromCodePage);
    Cy_AString* Set(const char* bytes, int length);
    void ConcatInPlace(const char* bytes, int length);
    char GetAt(int pos) const;
    void SetAt(int pos, char ch);
};

// UTF-16 text; positions and counts in code units, the block length in bytes.
class Cy_WString : public Cy_SharedBufferObj {
public:
    Cy_WString() = default;
    Cy_WString(char16_t fill, int count);
    Cy_WString(const char* utf8, int length) { Set(utf8, length); }
    Cy_WString(const char16_t* text, int count) { Set(text, count); }

    static const Cy_WString _CyNullString;

    const char16_t* GetString() const;
    // Code units.
    int GetLength() const { return GetDataLength() / 2; }
    bool IsEmpty() const { return GetLength() == 0; }

    Cy_WString* Set(const char* utf8, int length);
    Cy_WString* Set(const char16_t* text, int count);
    void ConcatInPlace(const char16_t* text, int count);
    char16_t GetAt(int index) const;
    void SetAt(int index, char16_t ch);
};

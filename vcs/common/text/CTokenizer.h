// CTokenizer: splits a text into tokens at delimiter characters (every
// character of the delimiter string is one) and reads tokens as numbers
// and flags. The position is the index of the next character to read; it
// stays between 0 and the text's length.
//
// A delimiter right at the position gives an empty token, so "a,,b" is
// "a", "", "b"; a delimiter at the very end gives none ("a," is "a"). With
// carriage return and line feed as delimiters each "\r\n" line end gives
// its line and then an empty token, which callers skip.
#pragma once

#include "lumstrings/strings/CString.h"

#include <cstdint>

class CTokenizer {
public:
    CTokenizer() = default;
    CTokenizer(const CString& text, const CString& delimiters) : m_text(text), m_delimiters(delimiters) {}
    virtual ~CTokenizer() = default;

    virtual CString NextToken();
    // quoted 0: NextToken. quoted 1: skips to the next double quote, takes
    // the text up to the following one (or the end) and consumes it, then
    // skips up to and including the next delimiter.
    virtual CString NextQuotedToken(int quoted);
    // The next token as a decimal integer ("12x" reads 12); the default
    // when it does not start with one. Out-of-range numbers saturate.
    virtual int NextInt(int defaultValue);
    virtual int32_t NextLong(int32_t defaultValue);
    // The next token with "," taken as ".", as a decimal floating-point
    // number; the default when it does not start with one.
    virtual float NextFloat(float defaultValue);
    virtual double NextDouble(double defaultValue);
    // A number: 0 for 0, 1 for any other; else "true" 1 and "false" 0 in
    // any case; else the default.
    virtual int NextBool(int defaultValue);
    virtual int HasMoreTokens() const;
    // Replaces the delimiters; the position stays.
    virtual void SetDelimiters(const CString& delimiters);
    // Replaces the text and goes back to its start.
    virtual void SetText(const CString& text);

    int GetPosition() const { return m_position; }

private:
    bool IsDelimiter(char16_t unit) const { return m_delimiters.Find(unit) >= 0; }

    CString m_text;
    CString m_delimiters;
    int m_position = 0;
};

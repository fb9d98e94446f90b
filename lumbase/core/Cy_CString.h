// Null-safe helpers on NUL-terminated byte strings.
//
// Every sorted table and name lookup of the engine compares through
// cy_strcmp and cy_stricmp, so their rule is the engine's rule: a null and an
// empty string are equal and order before any non-empty string. Letter case
// is ASCII only. Blanks are tab, line feed, carriage return and space.
//
// Functions that write into a caller's buffer take that buffer's capacity in
// bytes, terminator included, and never write beyond it.
#pragma once

namespace lum {

inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

inline char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
}

// Two byte runs of the given lengths equal but for ASCII letter case; zero
// bytes are compared like any other, so texts read by length stay exact.
inline bool EqualNoCase(const char* a, unsigned long aLength, const char* b, unsigned long bLength)
{
    if (aLength != bLength)
        return false;
    for (unsigned long i = 0; i < aLength; ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

// The value of a hexadecimal digit, either case; -1 for any other byte.
inline int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = AsciiLower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace lum

// Comparisons: −1, 0 or 1; bytes compare unsigned.
int cy_strcmp(const char* a, const char* b);
int cy_stricmp(const char* a, const char* b);
int cy_strncmp(const char* a, const char* b, int n);
int cy_strnicmp(const char* a, const char* b, int n);

// Non-overlapping occurrences of pattern, left to right; 0 for a null text
// or a null or empty pattern.
int cy_countstr(const char* text, const char* pattern);

// text[pos] must be one of " ' ( [ {; the index of its closing partner
// (quotes and escapes respected), or −1.
int cy_findbrace(const char* text, int pos);

// Leading / trailing blanks within the first length bytes.
int cy_findskip(const char* text, int length);
int cy_findrskip(const char* text, int length);

// The first non-blank byte within length bytes, or text + length.
char* cy_skipspace(const char* text, int length);

// In-place trimming. cy_ltrim returns minus the bytes removed (0 when none);
// cy_rtrim and cy_trim return the new length.
int cy_ltrim(char* text);
int cy_rtrim(char* text);
int cy_trim(char* text);

// Pad to width bytes with fill, in front (lpad) or behind (rpad), within the
// buffer's capacity; returns the resulting length.
int cy_lpad(char* text, int capacity, char fill, int width);
int cy_rpad(char* text, int capacity, char fill, int width);

// Removes every blank and every byte found in remove; returns the new length.
int cy_packstr(char* text, const char* remove);

// The last count bytes of text / count bytes from start, copied into out
// (at most outSize − 1 bytes and a terminator). Return out, null for a null
// out or a capacity below 1.
char* cy_right(const char* text, int count, char* out, int outSize);
char* cy_substr(const char* text, int start, int count, char* out, int outSize);

// Swaps the case of every ASCII letter in place.
void cy_strrev(char* text);

// First occurrence of pattern ignoring ASCII case; text itself for a null or
// empty pattern; null when not found.
char* cy_stristr(const char* text, const char* pattern);

// Replaces every occurrence of from by to. text must come from CyMemAlloc:
// a longer result reallocates it and the new pointer is returned. Null for a
// null or empty text, or when memory runs out (text is then unchanged).
char* cy_replace(char* text, const char* from, const char* to);

// Trims, then strips one level of quotes or brackets in place; with unescape
// set, backslash escapes inside quotes are resolved. Returns the new length.
int cy_trimbrace(char* text, int unescape);

// Copies src (an empty text for null) into dst of capacity dstSize,
// truncating; returns dst.
char* cy_strcpy(char* dst, int dstSize, const char* src);

// Appends src to the text in dst of capacity dstSize, truncating; returns dst.
char* cy_strcat(char* dst, int dstSize, const char* src);

// Byte offset of the first occurrence of pattern in text, or −1.
int cy_strpos(const char* text, const char* pattern);

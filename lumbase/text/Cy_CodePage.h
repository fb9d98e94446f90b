// The engine's text-encoding layer.
//
// Text inside the engine is UTF-8 in which every UTF-16 code unit takes 1 to
// 3 bytes: a character beyond the Basic Multilingual Plane is kept as its two
// surrogates, each written as its own 3-byte sequence. UTF-16 is the wide
// text of system calls; code pages are Windows numbers (65001 UTF-8, 1200
// UTF-16LE, 949 Korean...; 0 means the locale code page).
//
// Standard UTF-8 from outside may hold 4-byte sequences: CyToWChars and the
// code-page conversions turn them into surrogate pairs, CyUtf8ToXChars turns
// such text into the engine's form, and CyXCharsToUtf8 gives standard UTF-8
// back where text leaves the engine.
//
// A negative length or count means "up to the terminating zero".
#pragma once

#include <cstdint>
#include <string>

// The process-wide locale code page and locale identifier, found lazily.
uint32_t CySetLocaleCP(uint32_t codePage);
uint32_t CyGetLocaleCP();
uint32_t CySetLCID(uint32_t lcid);
uint32_t CyGetLCID();

// Lookups; each answers a neutral value when it finds nothing (see .cpp).
uint32_t CyCPtoLCID(uint32_t codePage);
const char* CyLCIDToLang(uint32_t lcid);
uint32_t CyLangToLCID(const char* name);
uint32_t cy_findcodepage(const char* name);
const char* cy_findcharset(uint32_t codePage);
uint32_t cy_activecodepage(uint32_t codePage);
int cy_codepagecharset(uint32_t codePage);

// UTF-16 to a code page into dst of dstSize bytes, terminator included: at
// most dstSize − 1 bytes are converted and a zero is stored behind them.
// Returns the bytes converted, the bytes needed when dst is null, or 0 on
// failure (also when the result does not fit).
int CyToAscii(char* dst, int dstSize, const char16_t* src, int srcCount, uint32_t codePage);

// A code page to UTF-16 into dst of dstCount units, terminator included.
int CyToUnicode(char16_t* dst, int dstCount, const char* src, int srcSize, uint32_t codePage);

// One code page to another through UTF-16, into dst of dstSize bytes
// (terminator included); returns the bytes written, 0 when the text is
// empty, cannot be converted or does not fit (dst then holds an empty text).
int32_t Cy_ConvCodePage(char* dst, int dstSize, const char* src, int srcSize, uint32_t fromCodePage,
                        uint32_t toCodePage);

// UTF-16 to engine text. dst needs 3 bytes per unit plus one; a null dst
// only measures. Returns the bytes written before the terminator.
int CyToXChars(char* dst, const char16_t* src, int srcCount);

// UTF-8 (engine text or standard) to UTF-16. dst needs one unit per source
// byte plus one. Returns the units written before the terminator.
int CyToWChars(char16_t* dst, const char* src, int srcSize);
// The same as a string: a null src gives the empty string, a negative
// srcSize reads up to the terminating zero.
std::u16string CyToU16String(const char* src, int srcSize);

// Standard UTF-8 to engine text: each valid 4-byte sequence becomes its two
// surrogates as 3-byte sequences; every other byte is kept. dst needs
// srcSize × 3 / 2 + 1 bytes (a null dst only measures). Returns the length.
int CyUtf8ToXChars(char* dst, const char* src, int srcSize);

// Engine text to standard UTF-8: each surrogate pair written as two 3-byte
// sequences becomes one 4-byte sequence; every other byte is kept. dst needs
// srcSize + 1 bytes (it may be src itself). Returns the length.
int CyXCharsToUtf8(char* dst, const char* src, int srcSize);

// Whether CyUtf8ToXChars / CyXCharsToUtf8 would change anything.
bool CyHasFourByteChars(const char* src, int srcSize);
bool CyHasSurrogatePairs(const char* src, int srcSize);

// Where the well-formed UTF-8 that starts at the character start from ends:
// length, or the start of the first sequence that is not well formed (a
// stray or missing continuation byte, an overlong form, a value above
// U+10FFFF, a sequence cut off by the end). Surrogate halves of 3 bytes
// are well formed here: the engine's own text holds them.
int CyUtf8ValidEnd(const char* text, int from, int length);
inline bool CyIsValidUtf8(const char* text, int length)
{
    return CyUtf8ValidEnd(text, 0, length) == length;
}

// Character helpers on engine text.
int CyGetXCharLen(const char* p);
int CyGetWCharRequireSize(char lead);
int CyGetWCharLen(char16_t c);
int CyWChar2XChar(char16_t c, char* out);
char16_t CyXChar2WChar(const char* p);
int CyGetWCharCount(const char* s, int size);
char16_t CyGetWChar(const char* s, int size, int index);
int CyGetXCharPos(const char* s, int size, int index);
int CyGetWCharLength(const char16_t* s, int count);
int cy_findchar(const char* s, unsigned char c);

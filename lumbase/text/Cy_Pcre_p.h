// Private helpers shared by the PCRE users of this library (string-array
// scans, regular-expression replace and match, filter patterns).
//
// PCRE's own UTF-8 check refuses the encoded surrogate halves that engine
// text may hold, so the check is skipped only for text that CyIsPcreSafeUtf8
// accepted: well-formed UTF-8 of at most 4 bytes a sequence, no overlong
// forms, no value above U+10FFFF, surrogate halves allowed. Text that fails
// is handed to PCRE with its check on (and PCRE reports it as bad UTF-8).
// CyIsPcreSafeText keeps the verdict on a string in its block's text facts,
// dropped by every writer as the other facts are: a "safe" kept past a
// change would let PCRE read malformed text unchecked.
#pragma once

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_SharedBuffer.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

#include <cstring>
#include <pcre.h>

namespace lum {

// Where the run of sequences that CyIsPcreSafeUtf8 accepts, from the
// character start from on, ends: length, or the start of the first sequence
// it refuses.
inline int CyPcreSafeEnd(const char* text, int from, int length)
{
    return CyUtf8ValidEnd(text, from, length);
}

inline bool CyIsPcreSafeUtf8(const char* text, int length)
{
    return CyPcreSafeEnd(text, 0, length) == length;
}

// The bytes CyIsPcreSafeText went over on the calling thread: tests show
// with it that searching a text again does not check it again.
inline thread_local int64_t t_pcreBytesChecked = 0;
inline int64_t CyPcreBytesChecked()
{
    return t_pcreBytesChecked;
}

// CyIsPcreSafeUtf8 over a string's whole text, remembered in its block's
// text facts (a small block has none and is checked each time). The check
// resumes where the known safe run (or the plain prefix) ends, so a text
// searched again is not checked again, and one that grew by appends is
// checked over its new bytes only. Writers drop the fact as they drop the
// others, so a text changed in place is checked afresh.
inline bool CyIsPcreSafeText(const Cy_XString& subject)
{
    const char* text = subject.GetDataPointer();
    const int length = subject.GetLength();
    if (!text || length <= 0)
        return true;
    Cy_TextFacts* facts = Cy_SharedBuffer::FromData(text)->TextFacts();
    int from = 0;
    uint32_t known = 0;
    if (facts) {
        known = __atomic_load_n(&facts->matcherSafeBytes, __ATOMIC_RELAXED);
        // Plain bytes (0x01..0x7F) are safe characters each.
        const uint32_t plain = __atomic_load_n(&facts->plainBytes, __ATOMIC_RELAXED);
        const uint32_t start = known > plain ? known : plain;
        if (start <= uint32_t(length))
            from = int(start);
        if (from == length)
            return true;
    }
    const int end = CyPcreSafeEnd(text, from, length);
    t_pcreBytesChecked += end - from;
    if (facts && uint32_t(end) > known)
        __atomic_store_n(&facts->matcherSafeBytes, uint32_t(end), __ATOMIC_RELAXED);
    return end == length;
}

// Bounds for every pcre_exec: backtracking steps and recursion depth. The
// depth bound keeps the matcher's stack (about 500 bytes a level) near 1 MiB;
// a run that hits either bound counts as "no match".
// Compile options for a pattern: UTF-8 with any newline, PCRE's own UTF-8
// check skipped only for a pattern that passed ours, and the CY_REGEX_* flags.
inline int CyPcreCompileOptions(const char* pattern, int flags)
{
    int options = PCRE_UTF8 | PCRE_NEWLINE_ANY;
    if (CyIsPcreSafeUtf8(pattern, static_cast<int>(std::strlen(pattern))))
        options |= PCRE_NO_UTF8_CHECK;
    if (flags & CY_REGEX_CASELESS)
        options |= PCRE_CASELESS;
    if (flags & CY_REGEX_MULTILINE)
        options |= PCRE_MULTILINE;
    if (flags & CY_REGEX_DOTALL)
        options |= PCRE_DOTALL;
    if (flags & CY_REGEX_EXTENDED)
        options |= PCRE_EXTENDED;
    return options;
}

inline constexpr unsigned long kPcreMatchLimit = 1000000;
inline constexpr unsigned long kPcreRecursionLimit = 2000;

inline pcre_extra CyPcreLimits()
{
    pcre_extra extra{};
    extra.flags = PCRE_EXTRA_MATCH_LIMIT | PCRE_EXTRA_MATCH_LIMIT_RECURSION;
    extra.match_limit = kPcreMatchLimit;
    extra.match_limit_recursion = kPcreRecursionLimit;
    return extra;
}

// Moves a byte offset forward to the start of a character.
inline int CyPcreCharStart(const char* text, int length, int pos)
{
    while (pos < length && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
        ++pos;
    return pos;
}

}  // namespace lum

// Private helpers shared by the PCRE users of this library (string-array
// scans, regular-expression replace and match, filter patterns).
//
// PCRE's own UTF-8 check refuses the encoded surrogate halves that engine
// text may hold, so the check is skipped only for text that CyIsPcreSafeUtf8
// accepted: well-formed UTF-8 of at most 4 bytes a sequence, no overlong
// forms, no value above U+10FFFF, surrogate halves allowed. Text that fails
// is handed to PCRE with its check on (and PCRE reports it as bad UTF-8).
#pragma once

#include "lumbase/text/Cy_XStrArray.h"

#include <cstring>
#include <pcre.h>

namespace lum {

inline bool CyIsPcreSafeUtf8(const char* text, int length)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    for (int i = 0; i < length;) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int follow;
        unsigned char low = 0x80, high = 0xBF;  // range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            if (lead == 0xE0)
                low = 0xA0;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else
            return false;
        if (follow > length - i - 1)
            return false;
        if (p[i + 1] < low || p[i + 1] > high)
            return false;
        for (int k = 2; k <= follow; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return true;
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

// Regular expressions on engine strings (PCRE): replace with a template or a
// callback, match with captured groups, and compiled filter patterns.
//
// Flags: bit 0 ignore case, bit 1 multi-line, bit 2 dot matches newline,
// bit 3 extended syntax, 0x1000 no automatic capturing (CY_REGEX_* of
// Cy_XStrArray.h for the first four). Offsets and lengths are in bytes.
// Every run is bounded in backtracking steps and recursion depth; a run that
// reaches a bound finds nothing more. Text that is not well-formed UTF-8
// (encoded surrogate halves allowed) matches nothing.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_IntArrayBase;

enum : int {
    CY_REGEX_NO_AUTO_CAPTURE = 0x1000,
};

// Computes each replacement from the matched text; the base class returns
// the match unchanged.
class Cy_XStringReplace {
public:
    virtual ~Cy_XStringReplace() = default;
    virtual Cy_XString operator()(const Cy_XString& matched) const { return matched; }
};

// Replaces the matches at or after byte start (non-empty matches only; at
// most maxCount when it is above 0) by the expansion of the template:
//   \d (one digit) and \{n}  the text of group d or n (0 the whole match)
//   \\                       a backslash
//   \{ not closed as \{n}    the two characters \{
//   \ and any other byte     nothing; a final backslash ends the template
// Text before start is kept. Without a match, or when the pattern does not
// compile, the result is the text itself (the error values then hold the
// compile error).
Cy_XString CyRegexReplace(const Cy_XString& text, const char* pattern, const char* replacement, int flags, int start,
                          int maxCount);
// The same with each replacement computed by the callback.
Cy_XString CyRegexReplace(const Cy_XString& text, const char* pattern, const Cy_XStringReplace& callback, int flags,
                          int start, int maxCount);

// Byte offset of the first non-empty match at or after start, or -1 (no
// match, the pattern does not compile, or no memory for the groups). matchLength, when given, receives
// the match's length. groups, when given and the pattern has capturing
// groups, gets start and end of the whole match and of each group appended
// (-1, -1 for a group that took no part).
int CyRegexMatch(const Cy_XString& text, const char* pattern, int flags, int start, int* matchLength,
                 Cy_IntArrayBase* groups);

// The last compilation by CyRegexReplace or CyRegexMatch: PCRE's error code
// (0 on success), its static message (null on success) and the byte offset
// in the pattern. Process-wide; each compilation overwrites them.
int CyGetRegExpErrorCode();
const char* CyGetRegExpErrorMsg();
int CyGetRegExpErrorOffset();

// Filter patterns for file listings: plain byte patterns (no UTF-8 mode),
// ignoring case when caseSensitive is 0. Null when the pattern does not
// compile; the caller frees the result with FindPatternClose.
void* FindPatternCompile(const char* pattern, int caseSensitive);
// 1 when the pattern finds a non-empty match anywhere in text, else 0 (also
// for a null pattern or text).
int IsMatchedPattern(const void* compiled, const char* text);
void FindPatternClose(void* compiled);

// The text rules every committed grid value goes through, kept free of
// windows so they can be checked and fuzzed on their own: control
// characters out, the expression and binding prefixes in their one
// spelling, and whether a number row's stored value is the canonical form
// of what was typed.
#pragma once

#include "lumstrings/strings/CString.h"

#include <string>

// The text without the characters below 32 other than tab, line feed and
// carriage return.
CString TiRemoveControlChars(const CString& text);
// Whether the first five characters are "expr:", "EXPR(", "bind:" or
// "BIND(", without regard to case.
bool TiHasValuePrefix(const CString& text);
// With such a prefix, the prefix in its one spelling (one ending in ":"
// lower case, one ending in "(" upper case) and the rest unchanged; any
// other text unchanged.
CString TiNormaliseValuePrefix(const CString& text);
// The prefixed value as a row stores it: the prefix in its one spelling
// and the XML character references of form files decoded.
CString TiDecodedPrefixedValue(const CString& text);
// The integer a text starts with, formatted with "%i" (0 for none).
CString TiCanonicalInteger(const CString& text);
// The real number a text starts with, formatted with the printf format
// (a "%f"-like one; a format that is not is taken as "%0.1f").
CString TiCanonicalReal(const CString& text, const CString& format);
// Whether a commit of the text to a row of the edit type, whose value is
// now stored, tells the owner: always, except for integer and real rows,
// which tell only when the stored value is the text's canonical form (or
// both are empty), so "12ab" kept as typed is no committed number.
bool TiCommitNotifies(int editType, const CString& stored, const CString& text, const CString& realFormat);
// Whether the format is a single floating conversion ("%0.1f", "%.3g") of
// at most two-digit width and precision, the only kind a row's real format
// may be handed to snprintf as.
bool TiIsRealFormat(const std::string& format);

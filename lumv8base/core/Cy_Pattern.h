// Name patterns: a pattern compiled once and matched against many texts.
// The syntax is POSIX extended regular expressions over the texts' UTF-8
// form; a match must be non-empty and may lie anywhere in the text.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

// The compiled pattern (the caller's until FindPatternClose), or null when
// it does not compile.
LUMV8BASE_API void* FindPatternCompile(const Cy_XString& pattern, int caseSensitive);
// 1 when the pattern finds a non-empty match in text, 0 otherwise (and for
// a null pattern).
LUMV8BASE_API int IsMatchedPattern(const void* compiled, const Cy_XString& text);
LUMV8BASE_API void FindPatternClose(void* compiled);

}  // namespace lumrt

// Where a form definition failed to load, as the text view shows it: the
// parser's message split into its text and line, and the place a stored
// load-error code points at.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <string>
#include <string_view>

namespace lumide::views {

// A parser message "<text> [on line N]" split at " [on line": the text
// before it and N (the bracket removed, blanks trimmed from both). Without the
// marker, or with no number after it, the whole message and line 0; a
// number past what an int holds is 0 too.
struct ParserMessage {
    std::string text;
    int line = 0;
};
ParserMessage SplitParserMessage(std::string_view message);

// A form definition's stored load-error code: the text to look for
// (empty: none) and the message to print (empty: none) for the path.
struct FormErrorPlace {
    const char16_t* find = u"";
    std::string message;
};
FormErrorPlace FormErrorPlaceOf(int code, std::string_view path);

}  // namespace lumide::views

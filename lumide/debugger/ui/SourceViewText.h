// The text work of the source view dialog, kept apart from the dialog so it
// can be checked alone: the caption cut from a call stack frame's function
// text and the re-indenting of the frame's source as the runtime sent it
// (whose lines arrive without their indentation).
#pragma once

#include <string>

namespace lumide::debugger {

// The frame's function text before its first "(": "onclick(obj, e)" gives
// "onclick"; a text without "(" gives an empty caption.
std::string SourceViewCaption(const std::string& title);

// Each line trimmed and indented by tabs for the parentheses and braces open
// at its start, one more after a line ending in ")" (an if without braces)
// unless the next line opens a block, one less for a "}" that starts a line.
// Quotes and block comments hide what they hold; line comments and
// backslash escapes are not recognised. Every line ends in a line feed.
std::string Reindent(const std::string& source);

} // namespace lumide::debugger

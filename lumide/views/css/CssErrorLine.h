// CssErrorLine: a style sheet's parse error as the output pane shows it.
// The loader and the rules report "position : message"; the pane's line
// names the message, the sheet's path and the 1-based line of the position.
#pragma once

#include "lumstrings/strings/CString.h"

#include <functional>

namespace lumide::css {

// "<message> : "<path>"(<line + 1>)", with `lineOf` turning a position of
// the editor's text into its 0-based line; false, and no line, for an
// error text without ":" or whose position is no number.
bool CssErrorLine(const CString& error, const CString& path, const std::function<int(int pos)>& lineOf,
                  CString& line);

}  // namespace lumide::css

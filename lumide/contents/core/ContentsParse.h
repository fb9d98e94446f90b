// The one parse of contents texts from outside (a form file, a Source page,
// a property's text) for the contents editors: bounded in size and depth.
#pragma once

#include <string>

struct _xmlDoc;
struct _xmlNode;

namespace lumide::contents {

// Null for text that is too large, not well formed, or nested deeper than
// a form definition may be; message then holds the reason (the parser's
// last error). Blank-only text is dropped unless kept.
_xmlDoc* ParseContentsText(const std::string& text, std::string* message, bool keepBlanks = false);

}  // namespace lumide::contents

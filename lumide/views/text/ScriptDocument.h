// A script file (jjs) as the text view reads and writes it: an XML
// document whose root "Script" (type "vexlang5.0") holds the script as one
// CDATA section.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumide::views {

// The script of a file's bytes: the root's content, UTF-8; nullopt when
// the bytes are no XML or the root is not "Script".
std::optional<std::string> ReadScriptDocument(std::string_view bytes);
// The document of a script (engine text), serialised into out; false when
// it cannot be made.
bool WriteScriptDocument(const Cy_XString& script, Cy_XString& out);

}  // namespace lumide::views

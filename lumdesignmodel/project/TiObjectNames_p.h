// Name chores of the property access: dotted property names split into
// their parts, and one identifier replaced by another in a text.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <vector>

// Parts of a dotted name; "\." is a dot inside a part. A name with an
// empty part (".a", "a.", "a..b") names nothing: no parts.
std::vector<Cy_XString> TiSplitPropName(const char* name);
// Replaces every whole occurrence of from (not inside a longer identifier
// of letters, digits, "_" or "$"); the number replaced.
int TiReplaceIdentifier(Cy_XString& text, const Cy_XString& from, const Cy_XString& to);

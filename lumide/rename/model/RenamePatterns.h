// The texts a rename looks for, and the one search every part of it shares.
//
// An id N is written in project files in three ways:
//   prefix rename   "N::"      a service prefix in front of a path
//   tag, opening    "<N "      a component's element with attributes
//   tag, closing    "</N>"     the end of a component's element
// The replacement is the same pattern built from the new id, as written.
//
// Searches inside a line ignore ASCII case. A prefix occurrence counts only
// where it starts the line or follows a character that cannot be part of a
// prefix (not a letter, digit or "_"): "AB::" is not an occurrence of the
// prefix "B", so renaming B leaves another service's references alone. The
// tag patterns are bounded by their own "<", "</", blank and ">".
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstddef>
#include <string_view>

namespace lumide::rename {

enum RenameKind { kPrefixRename = 0, kTagRename = 1 };
enum TagForm { kOpeningTag = 0, kClosingTag = 1 };

struct RenamePatterns {
    Cy_XString prefix;   // "N::"
    Cy_XString opening;  // "<N "
    Cy_XString closing;  // "</N>"
};

RenamePatterns MakeRenamePatterns(const Cy_XString& id);
// The pattern of one occurrence: the prefix pattern for a prefix rename,
// else the tag form's.
Cy_XString RenamePatternOf(int kind, int tagForm, const Cy_XString& id);

// The first place at or after from where needle occurs in text, ASCII case
// ignored; npos when none (or needle is empty).
size_t FindNoCase(std::string_view text, std::string_view needle, size_t from = 0);
// Whether the byte may be part of a prefix (ASCII letter, digit, "_").
bool IsPrefixByte(char byte);
// The first occurrence of pattern at or after from that counts for its
// kind (a prefix one must not follow a prefix byte); npos when none.
size_t FindOccurrence(std::string_view text, std::string_view pattern, int kind, size_t from = 0);

} // namespace lumide::rename

// The shell's commands to a running instance ("DDE" text): a later start
// hands its request over as "[open("<path>")]"; the running one reads it
// here. Only the open command is carried out: the text's first seven
// characters must be `[open("`, the path runs to the next double quote,
// and whatever follows that quote is not examined. Texts longer than the
// hand-over's bound are refused whole.
#pragma once

#include "lumstrings/strings/CString.h"

#include <string_view>

enum class DdeOpen {
    NotOpen,   // not an open command: the next handler decides
    Refused,   // an open command without a path and its closing quote, or too long
    Path,      // an open command: the path is filled
};

DdeOpen ParseDdeOpen(std::u16string_view command, CString& path);
// The open command for a path, as a later start sends it; empty for a
// path that cannot be carried (empty, or holding a double quote).
CString MakeDdeOpen(const CString& path);

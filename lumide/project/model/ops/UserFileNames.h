// The check of a file name the user typed or chose for a project file (a
// label edit, a copy's or Save As's name): the whole final text, since the
// label editor filters only the characters typed. A name is one plain
// path component: no separator, no "." or "..", no NUL or control
// character and none of the characters file names may not hold; the
// refused name is told in the forbidden-character message.
#pragma once

#include <string_view>

namespace lumide::project {

// 1 when text may name a file beside the project's files; 0 after the
// message (shown unless quiet). subject is what the message calls the
// name ("file name" for a label edit, "File names" in the insert
// dialogs).
int CheckUserFileName(std::string_view text, bool quiet = false, const char16_t* subject = u"file name");

} // namespace lumide::project

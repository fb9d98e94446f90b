// How the framework tells two document paths apart: the IDE's paths come
// from a file system that ignores case, from the command line and from
// stored lists, so a path typed in another case or with the other
// separator names the same document. The recent lists, the templates'
// already-open test and the shell's open request all compare this way.
#pragma once

#include <string_view>

// TRUE when both name the same path: letters compared without regard to
// case (ASCII and Latin-1), '\' and '/' alike.
int AfxComparePath(std::u16string_view a, std::u16string_view b);

// The program's arguments as the start step's items: each argument one
// item, and the value of an option that names a file or an address (-S,
// -FJ, -CJ and the others the command line reads as paths) taken from the
// current folder when it is relative, a file:// address with a relative
// path too. The engine itself never reads a folder of the process: a
// launcher or a browser host hands it absolute addresses, a user at a
// terminal relative ones.
#pragma once

#include "lumv8base/text/Cy_XString.h"

#include <string>
#include <vector>

namespace lumrt {

// Throws std::invalid_argument for a file:// address with a bad escape.
std::vector<Cy_XString> CommandItems(const std::vector<std::string>& arguments);

// A relative path, or a file:// address with one, joined onto the current
// folder; anything else (an absolute path, a drive path, another scheme)
// as it was. A trailing separator stays. The path of a file:// address is
// percent-decoded ("%20" a blank), so the engine gets the file's own name;
// a "%" without two hexadecimal digits, or an escaped NUL, throws
// std::invalid_argument saying so.
std::string FromCurrentFolder(const std::string& value);

// The text with each "%XY" replaced by the byte it stands for; throws
// std::invalid_argument as above.
std::string PercentDecoded(const std::string& text);

}  // namespace lumrt

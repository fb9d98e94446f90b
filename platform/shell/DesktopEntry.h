// Launcher files of the desktop (the role of the shell link object): a
// desktop entry of type Application, written whole to a temporary file
// beside its place and renamed there, so a menu or a desktop reading it
// sees the old entry or the new one and never half of one.
//
// The program and its arguments become one Exec value: each argument in
// double quotes with ", `, $ and \ escaped by a backslash, a literal % as
// %%, and the whole value then escaped as every string of the file is (a
// backslash doubled). Name and Comment are escaped the same way; a line
// break or another control character in any field cannot be written and
// is refused, as is an empty program or a relative one. The file states
// version 1.0: it uses nothing later versions added, and the validators in
// use know no later number.
#pragma once

#include <string>
#include <vector>

namespace plat {

struct DesktopEntry {
    std::string name;
    std::string comment;
    std::string program;  // absolute path
    std::vector<std::string> arguments;
    std::string icon;  // empty: no Icon key
    std::string workingFolder;  // empty: no Path key
};

// The Exec value of the entry, before the file's string escaping.
std::string DesktopExecLine(const std::string& program, const std::vector<std::string>& arguments);

// Writes the entry to path (mode 0644, as the desktop reads it); false with
// the last error set on failure, ERROR_INVALID_PARAMETER for fields that
// cannot be written. The folder must exist.
bool WriteDesktopEntry(const std::string& path, const DesktopEntry& entry);

}  // namespace plat

// The setup record, lumetrasetupinfo.xml in the per-user "lumetra" folder:
// every shortcut a launcher makes, with what it starts, so that the engine
// installer can make the shortcuts again after an engine update.
//
//   <lumetra><shortcuts>
//     <shortcut id="name" location="..." icon="..." target="..." command="..."/>
//   </shortcuts></lumetra>
//
// "location" is the shortcut file's full path without its ".desktop"; the
// file is location followed by ".desktop" and its folder is the folder of
// location. "command" is the argument text the launch writes
// (" -K '<key>' -S '<url>'"). The file is UTF-8 with a byte-order mark and
// one zero byte after the text; it is read only when it is our own file
// (no link, ours, writable by no one else) and not larger than kMaxBytes.
#pragma once

#include <string>
#include <vector>

class Cy_QJLauncherUtil;

struct Cy_QJSetupRecord {
    std::string id;
    std::string location;
    std::string icon;
    std::string target;
    std::string command;
};

namespace Cy_QJSetupInfo {

inline constexpr size_t kMaxBytes = 1024 * 1024;

// The record's path; empty when no per-user data folder is known.
std::string FilePath(const Cy_QJLauncherUtil& util);

// Records one shortcut: the element of the same id and location takes the
// new values, else one is added; a record that cannot be read or has
// another root is replaced by a new one. False only when such a record
// cannot be removed or the element not added; a failed write still gives
// true, as nothing depends on the record being there.
bool Write(const Cy_QJLauncherUtil& util, const std::string& name, const std::string& location,
           const std::string& icon, const std::string& target, const std::string& command);

// The shortcut elements of the record at path, in file order: 1 read, 0 no
// record, -1 a record that is not ours, too large or not a record.
int Read(const std::string& path, std::vector<Cy_QJSetupRecord>& out);

// Writes the records as the whole record file (the installer's refresh and
// the uninstaller keep what they leave); an empty list removes the file.
// False when it cannot be written.
bool Replace(const std::string& path, const std::vector<Cy_QJSetupRecord>& records);

}  // namespace Cy_QJSetupInfo

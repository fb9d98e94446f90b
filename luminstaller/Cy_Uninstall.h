// What lumetra14_Uninstaller undoes of an installation: the launchers'
// shortcuts that start the installed lumetra and their records, the
// control's class keys (its own DllUnregisterServer), the payload's files
// and the two folders the installer made, the uninstall entry, the plug-in
// keys, and this installation's shared-file counts (lowered, removed at 0).
// Keys left empty by that go too, so the store is as it was before.
//
// Only the payload table's names are removed from the folder, and only
// when the folder is a real folder of this user: nothing else there, and
// nothing a link points to, is touched. A recorded shortcut goes only when
// its record names the installed lumetra and its file is a desktop entry
// (no other file a record might name).
#pragma once

#include <string>

namespace Cy_Uninstall {

// The installation folder the uninstaller belongs to: the folder of its
// own program.
std::string OwnFolder();

// Removes the installation in folder: true when everything went, false
// when something stayed (the rest is still removed).
bool Run(const std::string& folder);

}  // namespace Cy_Uninstall

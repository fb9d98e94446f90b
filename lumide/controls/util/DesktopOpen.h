// Opening a file or a folder with the program the desktop chooses for it
// (xdg-open, one argument, no shell), for the IDE's commands that hand a
// path to the desktop: Help, Open Containing Folder. A command that cannot
// do it says why in a message box rather than doing nothing.
#pragma once

#include "platform/window/WinDef.h"

#include <string>

namespace lumide::controls {

// The message box's caption for what the desktop could not open.
inline constexpr const char16_t* kDesktopOpenCaption = u"lumetra studio";

// Hands target to the desktop's opener. When target does not exist, or
// the opener cannot be started, a message box owned by owner says so,
// naming the target as what ("The help file") and its path, and the
// answer is false.
bool OpenWithDesktop(HWND owner, const std::string& target, const char* what);

}  // namespace lumide::controls

// What the IDE's demo programs share for their end-to-end runs on a
// display: a window's picture written as a PNG, as the headless back end
// composes it or as the screen shows it on a native one.
#pragma once

#include "platform/window/WinDef.h"

#include <string>

namespace demopicture {

// False when the picture could not be read or written.
bool WriteWindowPicture(HWND hwnd, const std::string& path);

}  // namespace demopicture

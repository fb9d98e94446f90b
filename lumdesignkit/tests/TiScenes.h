// Reference pictures of the library's controls and dialogs: a window's
// composed picture against tests/scenes/<name>.png, byte for byte (drawn
// with the bundled font set). LUM_UPDATE_REFERENCES=1 writes the
// references anew; look at them before committing them. A picture that
// differs is kept in the temporary folder to look at. On a display (the
// GTK back end) a window's screen picture is held to the same reference.
#pragma once

#include "platform/window/WinDef.h"

#include <string>

namespace TiScenes {

void ExpectScene(HWND window, const std::string& name);
// The same for a window on the screen: under a native back end (GTK) what
// the display shows of it, against the same reference; no reference is
// written from a display.
void ExpectShownScene(HWND window, const std::string& name);

}  // namespace TiScenes

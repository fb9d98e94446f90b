// The controls' reference pictures: a picture against
// tests/controls/<family>/scenes/<name>.png, byte for byte, drawn with the
// bundled font set. LUM_UPDATE_REFERENCES=1 writes the references anew
// from a headless run; look at them before committing them. A picture
// that differs is kept in the temporary folder to look at. On a display
// (the GTK back end) what the screen shows of a window is held to the
// same reference and never written.
#pragma once

#include "platform/window/Headless.h"
#include "platform/window/WinDef.h"

#include <string>

namespace controlscenes {

// `name` is "<family>/<picture>", e.g. "gradient/editor".
void ExpectReference(const plat::headless::Image& image, const std::string& name);
// The window as composed headless, or as the display shows it.
void ExpectShownReference(HWND window, const std::string& name);
// The window as composed headless, or as it presented its pixels to the
// display (what it drew, whether or not the screen shows it yet).
void ExpectPresentedReference(HWND window, const std::string& name);
bool OnDisplay();
// On a display with the GTK back end and xdotool at hand.
bool CanDriveXInput();

}  // namespace controlscenes

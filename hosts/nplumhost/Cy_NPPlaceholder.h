// What the plug-in window shows before the application's main window is
// there: the client area framed in black, white inside the frame, and the
// plug-in's name centred on its baseline.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

namespace lumrt {

// Draws into width x height BGRA pixels (rows width x 4 bytes apart).
void DrawPlaceholder(uint8_t* bgra, int width, int height, const char16_t* text);
// Draws the window's client area and presents it; false when the window
// has no area or the present failed.
bool PaintPlaceholder(HWND hwnd, const char16_t* text);

}  // namespace lumrt

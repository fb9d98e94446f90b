// What the control shows before the application's main window is there:
// a framed white box over the bounds with "lumetraplatform14 AX" centred
// on its baseline, drawn by the engine's painter so that every window
// back end shows the same pixels.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>

namespace lumrt {

inline constexpr char16_t kAxPlaceholderText[] = u"lumetraplatform14 AX";

// Paints into 32-bit BGRA pixels of width x height, rows top-down and
// width * 4 bytes apart, within bounds (cut to the pixels).
void CyAxPaintPlaceholder(uint32_t* pixels, int width, int height, const RECT& bounds);

}  // namespace lumrt

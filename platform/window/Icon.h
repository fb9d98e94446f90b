// Icons and cursors made from pixels: the stand-in for icon handles built
// from icon resources or files (CreateIconFromResourceEx, LoadImageW from a
// file) and for cursors made from a colour and a mask bitmap
// (CreateIconIndirect with a hot spot).
// The caller decodes the icon's bytes; the layer keeps a copy of the pixels
// under a handle that DestroyIcon frees. Back ends that show an icon (a
// window's, the notification area's) read its pixels through GetIconPixels.
//
// Handles of made icons never collide with the standard icons' handles
// (LoadIconW with an IDI_* number) and are never reused within a process,
// so a handle destroyed twice is refused the second time rather than
// freeing an icon made since.
#pragma once

#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// A copy of the pixels of an icon: width × height × 4 bytes, rows top down,
// each pixel blue, green, red and straight alpha.
struct IconPixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bgra;
    // A cursor's hot spot, inside the picture; (0, 0) for an icon.
    int32_t hotX = 0;
    int32_t hotY = 0;
};

// An icon holding a copy of the pixels; null (ERROR_INVALID_PARAMETER) when
// a side is not from 1 to 256 or bgra is null, ERROR_NOT_ENOUGH_MEMORY when
// the copy cannot be made.
HICON CreateIconFromPixels(int32_t width, int32_t height, const uint8_t* bgra);

// The pixels of an icon made by CreateIconFromPixels; false for any other
// handle (the standard icons have no pixels here).
bool GetIconPixels(HICON icon, IconPixels& out);

// A cursor holding a copy of the pixels and its hot spot, freed by
// DestroyCursor; null (ERROR_INVALID_PARAMETER) as for an icon, and when
// the hot spot lies outside the picture. Back ends show it as the pointer
// shape where SetCursor puts it.
HCURSOR CreateCursorFromPixels(int32_t width, int32_t height, const uint8_t* bgra, int32_t hotX, int32_t hotY);

// The pixels and hot spot of a cursor made by CreateCursorFromPixels, or of
// a made icon set as the cursor (its hot spot is its centre); false for any
// other handle (the standard cursors are drawn by the back end).
bool GetCursorPixels(HCURSOR cursor, IconPixels& out);

// The number of made icons and cursors not yet destroyed.
size_t MadeIconCount();

// The IDI_* number of a standard icon handle, 0 for any other handle.
uintptr_t StandardIconId(HICON icon);

}  // namespace plat

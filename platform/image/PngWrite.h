// Encoding pixels as a PNG file: the one encoder of the code base, used by
// the headless window back end for window images and by the scene tool.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Byte order of a pixel in memory.
enum class PixelOrder { BGRA, RGBA };

// The PNG file of width x height pixels of 4 bytes each, rows `stride`
// bytes apart, top row first. With keepAlpha the file is 8-bit RGBA, else
// 8-bit RGB (alpha dropped). The file holds one IDAT chunk of unfiltered
// rows at zlib's best compression, so the same pixels always give the same
// bytes. Empty for a null buffer, a side of 0 or below, a stride below
// width x 4, or an image over 16384 pixels a side.
std::string EncodePng(const void* pixels, int width, int height, int stride, PixelOrder order, bool keepAlpha);

}  // namespace plat

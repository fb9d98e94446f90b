// Pictures the image tests write for themselves: a PNG of a given size
// (a horizontal ramp over two bands), the same bytes in every test, so a
// headless picture of it serves as the reference on a display too.
#pragma once

#include <string>

namespace TiTestPictures {

// False when the file cannot be written.
bool WriteRampPng(const std::string& path, int width, int height);

}  // namespace TiTestPictures

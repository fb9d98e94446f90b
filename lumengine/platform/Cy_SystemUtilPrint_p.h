// Where a printed picture lands on the page, for the print road and its
// tests.
#pragma once

#include "platform/print/Printing.h"

#include <cstdint>

namespace lumrt::sysutil {

// The screen's pixels per inch the picture was drawn at.
constexpr int32_t kScreenDpi = 96;

// Each scale starts at the larger of the screen's and the printer's pixels
// per inch over the smaller; both step down by 0.5 while half the scaled
// width exceeds half the printable width, then likewise for the height.
// vertical 1 puts it four text heights from the top, 2 as far from the
// bottom, else centred; horizontal 1 the left edge, 2 the right, else
// centred. False for an empty picture or page, or when the picture would
// shrink to nothing.
bool LayoutPrintImage(int32_t width, int32_t height, int32_t screenDpiX, int32_t screenDpiY,
                      const plat::PrinterPage& printer, int vertical, int horizontal, plat::PicturePlacement& out);

}  // namespace lumrt::sysutil

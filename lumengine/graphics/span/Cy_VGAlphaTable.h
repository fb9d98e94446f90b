// The alpha union every alpha-keeping blend sets the destination opacity
// from: Cy_VGAlphaTable.entry[a][b] = a + b - ((a * b + 255) >> 8) for a
// pixel of opacity a and a weight b. Built at compile time, read-only.
#pragma once

#include "platform/raster/RasterTables.h"

namespace lumrt {

extern const plat::raster::AlphaUnionTable Cy_VGAlphaTable;

}  // namespace lumrt

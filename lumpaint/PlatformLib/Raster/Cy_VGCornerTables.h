// The coverage tables of rounded corners, read by the pixel-aligned shape
// renderers so that no corner coverage is computed while drawing.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGRenderer.h"

#include <cstdint>

// Filled rounded corners, radius 1 to 24: radius rows each.
const Cy_VGCornerTable* Cy_VGRoundFillTable(int32_t radius);
// Corners of rounded frames of width 1, radius 1 to 8: radius + 1 rows.
const Cy_VGCornerTable* Cy_VGRingTable(int32_t radius);
// Outer corners of frames of width 1 to 8 for join 1 (round) or 2 (bevel):
// (width + 1) / 2 rows.
const Cy_VGCornerTable* Cy_VGFrameTable(int32_t join, int32_t width);

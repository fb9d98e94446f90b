// The stack blur's divisors as multipliers and shifts: a blur sum over a
// radius r weighs (r + 1)^2 in all, and (sum * mul[r]) >> shr[r] divides by
// it within 32 bits. Both engines' rasterisers read the one constant copy of
// the platform's raster tables.
#pragma once

#include "platform/raster/RasterTables.h"

namespace lumrt {

using plat::raster::kStackBlurMaxRadius;
using plat::raster::kStackBlurTables;

}  // namespace lumrt

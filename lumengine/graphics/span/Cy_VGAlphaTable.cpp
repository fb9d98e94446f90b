// The library's one instance of the alpha union table.
#include "lumengine/graphics/span/Cy_VGAlphaTable.h"

namespace lumrt {

constinit const plat::raster::AlphaUnionTable Cy_VGAlphaTable = plat::raster::MakeAlphaUnionTable();

}  // namespace lumrt

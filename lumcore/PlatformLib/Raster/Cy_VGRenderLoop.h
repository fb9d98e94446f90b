// The blend loop: everything a renderer produces goes into the surface
// through the span routines, with one colour or with a colour source. Rows
// and columns are cut to the surface here, so a renderer whose clip box
// reaches past the target cannot write outside it.
#pragma once

#include "lumcore/PlatformLib/Raster/Cy_VGColorSource.h"
#include "lumcore/PlatformLib/Raster/Cy_VGRenderer.h"
#include "lumcore/PlatformLib/Raster/Cy_VGSurface.h"

#include <cstdint>

// Run spans blend at weight (colour alpha × (coverage + 1)) >> 8, where 255
// stores the colour word and 0 draws nothing; per-column spans go through
// BlendColorMask. Nothing is drawn while the surface has no pixels.
void Cy_VGRenderColor(Cy_VGSurface& surface, Cy_VGRenderer& renderer, uint32_t colour);

// Asks the source for each run's colours; a buffer answer is blended with
// the straight or premultiplied span routines by the source's kind, a
// constant answer as a colour.
void Cy_VGRenderSource(Cy_VGSurface& surface, Cy_VGRenderer& renderer, Cy_VGColorSource& source);

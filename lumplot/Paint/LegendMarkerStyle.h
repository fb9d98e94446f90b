// LegendMarkerStyle: what the legend draws as the marker of a series'
// row: a point shape with its pen and brush (and the hatch pattern the
// brush points at, kept beside it).
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"

#include <cstdint>

struct LegendMarkerStyle {
    LegendMarkerStyle() = default;
    LegendMarkerStyle(const LegendMarkerStyle&) = delete;
    LegendMarkerStyle& operator=(const LegendMarkerStyle&) = delete;

    int32_t shape = 0;
    Cy_Pen pen;
    Cy_Brush brush;
    Cy_HatchPattern hatch;
};

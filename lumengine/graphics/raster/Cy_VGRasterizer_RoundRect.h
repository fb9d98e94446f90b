// The corner-map rasterisers: frames whose corners come from a join map
// (Cy_VGRasterizer_Rectangle) or a rounded-frame map
// (Cy_VGRasterizer_RoundRect), which share one sweep, and the rounded fill
// (Cy_VGRasterizer_FillRoundRect). Corner rows are single-row bands; the
// straight parts between them are whole bands.
//
// The maps hold radii 1..72 and line widths 1..24 only. A set-up asked for
// anything else answers false and leaves nothing to draw: the caller then
// draws the shape with the outline rasteriser (so does a caller whose
// transform scales whole pixels into sizes the maps do not hold).
#pragma once

#include "lumengine/graphics/raster/Cy_VGRasterizer_CMap.h"

#include <cstdint>

namespace lumrt {

class Cy_VGRasterizer_CMapStroke : public Cy_VGRasterizer_CMap
{
public:
    bool NextBand(Cy_VGScanlineBand& band) override;

protected:
    using Cy_VGRasterizer_CMap::Cy_VGRasterizer_CMap;

private:
    int32_t CornerZone(Cy_VGBandWriter& out, const Cy_VGCMapRow& row, int32_t y, bool left, bool right,
                       bool inBorder, bool sideSet, int32_t borderEnd, int32_t otherEnd) const;
    int32_t Middle(Cy_VGBandWriter& out, int32_t y) const;
};

class Cy_VGRasterizer_CMapFill : public Cy_VGRasterizer_CMap
{
public:
    bool NextBand(Cy_VGScanlineBand& band) override;

protected:
    using Cy_VGRasterizer_CMap::Cy_VGRasterizer_CMap;

private:
    int32_t CornerRow(Cy_VGBandWriter& out, const Cy_VGCMapRow& row, int32_t y, bool left, bool right,
                      int32_t plainEnd) const;
};

class Cy_VGRasterizer_Rectangle : public Cy_VGRasterizer_CMapStroke
{
public:
    Cy_VGRasterizer_Rectangle(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer_CMapStroke(painter, transform)
    {
    }
    // A frame of line width w with round (kVGJoinRound) or bevel
    // (kVGJoinBevel) outer corners; any other join gives square corners.
    // False for a width outside 1..24 with a round or bevel join.
    bool SetJoinFrame(const Cy_Rect& rect, int32_t w, int32_t join);
};

class Cy_VGRasterizer_RoundRect : public Cy_VGRasterizer_CMapStroke
{
public:
    Cy_VGRasterizer_RoundRect(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer_CMapStroke(painter, transform)
    {
    }
    bool SetRoundFrame(const Cy_Rect& rect, int32_t radius, int32_t w, int32_t sideMask);
    bool SetRoundFrameCorners(const Cy_Rect& rect, int32_t radius, int32_t w, uint8_t tl, uint8_t tr, uint8_t br,
                              uint8_t bl, int32_t sideMask);
};

class Cy_VGRasterizer_FillRoundRect : public Cy_VGRasterizer_CMapFill
{
public:
    Cy_VGRasterizer_FillRoundRect(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer_CMapFill(painter, transform)
    {
    }
    bool SetRoundFill(const Cy_Rect& rect, int32_t radius);
    bool SetRoundFillCorners(const Cy_Rect& rect, int32_t radius, uint8_t tl, uint8_t tr, uint8_t br, uint8_t bl);
};

}  // namespace lumrt

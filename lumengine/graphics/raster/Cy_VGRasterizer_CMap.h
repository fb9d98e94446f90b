// The rectangle-and-corner-map family of rasterisers: one set-up record
// (a whole-pixel rectangle, a line width, four corner flags, four side
// flags, a corner map and the corner's extent) shared by the plain fill
// and frame, the join and rounded frames and the rounded fill. The
// intermediate classes only group the concrete ones by the sweep they use.
//
// Coordinates are whole pixels, right and bottom exclusive, and inverted
// rectangles are swapped. Values further out than the 24.8 range are
// clamped to it: such edges lie outside every device, so what is drawn
// stays the same and no sum of coordinates overflows.
#pragma once

#include "lumengine/graphics/raster/Cy_VGBandWriter.h"
#include "lumengine/graphics/raster/Cy_VGCornerMaps.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"

#include <cstdint>

namespace lumrt {

class Cy_VGRasterizer_CMap : public Cy_VGRasterizer
{
public:
    // All four sides and corner flags set, no map, line width 0.
    void SetRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void SetRect(const Cy_Rect& rect) { SetRect(rect.left, rect.top, rect.right, rect.bottom); }
    void SetFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth);
    void SetFrame(const Cy_Rect& rect, int32_t lineWidth)
    {
        SetFrame(rect.left, rect.top, rect.right, rect.bottom, lineWidth);
    }
    // A frame whose four corners come from map; radius is the corner's
    // extent (at most the map's rows), sideMask bit 0 left, 1 right, 2 top,
    // 3 bottom. False, and nothing to draw, without a map or with a radius
    // the map does not hold.
    bool SetFrame(const Cy_Rect& rect, int32_t lineWidth, const Cy_VGCMap* map, int32_t radius, int32_t sideMask);
    // The same with only the flagged corners (top-left, top-right,
    // bottom-right, bottom-left) taken from the map; the others are square.
    bool SetFrameCorners(const Cy_Rect& rect, int32_t lineWidth, const Cy_VGCMap* map, int32_t radius, uint8_t tl,
                         uint8_t tr, uint8_t br, uint8_t bl, int32_t sideMask);

    bool PrepareScan() override;

protected:
    using Cy_VGRasterizer::Cy_VGRasterizer;

    enum Corner { TL, TR, BR, BL };
    enum Side { L, R, T, B };

    // The map row of row y: counted from the top edge in the top corners,
    // from the bottom edge in the bottom ones.
    const Cy_VGCMapRow& TopRow(int32_t y) const { return m_map[y - m_y1]; }
    const Cy_VGCMapRow& BottomRow(int32_t y) const { return m_map[m_y2 - 1 - y]; }
    // The row's covers from the left side inwards, and mirrored from the
    // right side inwards; both answer the column past the corner's covers
    // (x1 + c and x2 - c).
    int32_t LeftCorner(Cy_VGBandWriter& out, const Cy_VGCMapRow& row) const;
    int32_t RightCorner(Cy_VGBandWriter& out, const Cy_VGCMapRow& row) const;

    int32_t m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int32_t m_lineWidth = 0;
    uint8_t m_corner[4] = {};
    uint8_t m_side[4] = {};
    const Cy_VGCMapRow* m_map = nullptr;
    int32_t m_cornerWidth = 0;
    int32_t m_cornerHeight = 0;

private:
    void SetShape(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth);
};

class Cy_VGRasterizer_SimpleFill : public Cy_VGRasterizer_CMap
{
protected:
    using Cy_VGRasterizer_CMap::Cy_VGRasterizer_CMap;
};

class Cy_VGRasterizer_SimpleStroke : public Cy_VGRasterizer_CMap
{
protected:
    using Cy_VGRasterizer_CMap::Cy_VGRasterizer_CMap;
};

// The clamp of every integer coordinate the rectangle classes take.
int32_t CyVGClampCoord(int64_t value);

}  // namespace lumrt

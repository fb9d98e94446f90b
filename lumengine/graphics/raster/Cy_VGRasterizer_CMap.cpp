// The shared set-up and scan start of the rectangle-and-corner-map family.
#include "lumengine/graphics/raster/Cy_VGRasterizer_CMap.h"

#include "lumengine/graphics/raster/Cy_VGBandWriter.h"

#include <algorithm>
#include <utility>

namespace lumrt {

int32_t CyVGClampCoord(int64_t value)
{
    const auto limit = int64_t(kVGCoordLimit);
    return int32_t(std::clamp(value, -limit, limit));
}

void Cy_VGRasterizer_CMap::SetShape(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth)
{
    m_x1 = CyVGClampCoord(x1), m_y1 = CyVGClampCoord(y1), m_x2 = CyVGClampCoord(x2), m_y2 = CyVGClampCoord(y2);
    if (m_x2 < m_x1)
        std::swap(m_x1, m_x2);
    if (m_y2 < m_y1)
        std::swap(m_y1, m_y2);
    // A border wider than the whole shape draws the same as one exactly
    // that wide; keeping it there keeps y1 + w and x2 - w in range.
    m_lineWidth = std::clamp(lineWidth, 0, std::max(m_x2 - m_x1, m_y2 - m_y1));
    std::fill(std::begin(m_corner), std::end(m_corner), 1);
    std::fill(std::begin(m_side), std::end(m_side), 1);
    m_map = nullptr;
    m_cornerWidth = m_cornerHeight = 0;
}

void Cy_VGRasterizer_CMap::SetRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    SetShape(x1, y1, x2, y2, 0);
}

void Cy_VGRasterizer_CMap::SetFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth)
{
    SetShape(x1, y1, x2, y2, lineWidth);
}

bool Cy_VGRasterizer_CMap::SetFrame(const Cy_Rect& rect, int32_t lineWidth, const Cy_VGCMap* map, int32_t radius,
                                    int32_t sideMask)
{
    return SetFrameCorners(rect, lineWidth, map, radius, 1, 1, 1, 1, sideMask);
}

bool Cy_VGRasterizer_CMap::SetFrameCorners(const Cy_Rect& rect, int32_t lineWidth, const Cy_VGCMap* map,
                                           int32_t radius, uint8_t tl, uint8_t tr, uint8_t br, uint8_t bl,
                                           int32_t sideMask)
{
    SetShape(rect.left, rect.top, rect.right, rect.bottom, lineWidth);
    if (!map || radius < 1 || radius > map->rowCount) {
        m_x2 = m_x1, m_y2 = m_y1;  // nothing to draw
        return false;
    }
    m_map = map->rows;
    m_corner[TL] = tl, m_corner[TR] = tr, m_corner[BR] = br, m_corner[BL] = bl;
    for (int side = 0; side < 4; ++side)
        m_side[side] = uint8_t((sideMask >> side) & 1);
    // The width is halved when a left or right side has both its corners
    // rounded, the height when the top or the bottom side has; otherwise a
    // corner may take the whole length (and corners then may overlap).
    const int32_t W = m_x2 - m_x1, H = m_y2 - m_y1;
    const bool pairOnUpright = (tl && bl) || (tr && br);
    const bool pairOnLevel = (tl && tr) || (bl && br);
    m_cornerWidth = pairOnUpright ? (W < 2 * radius ? W >> 1 : radius) : (W < radius ? W : radius);
    m_cornerHeight = pairOnLevel ? (H < 2 * radius ? H >> 1 : radius) : (H < radius ? H : radius);
    return true;
}

bool Cy_VGRasterizer_CMap::PrepareScan()
{
    m_currentRow = std::max(ClipBox().top, m_y1);
    m_regionCursor = 0;
    return m_currentRow < ClipBox().bottom;
}

int32_t Cy_VGRasterizer_CMap::LeftCorner(Cy_VGBandWriter& out, const Cy_VGCMapRow& row) const
{
    const int32_t end = m_x1 + row.start + row.count;
    out.Covers(m_x1 + row.start, end, row.covers);
    return end;
}

int32_t Cy_VGRasterizer_CMap::RightCorner(Cy_VGBandWriter& out, const Cy_VGCMapRow& row) const
{
    const int32_t begin = m_x2 - row.start - row.count;
    out.CoversMirrored(begin, m_x2 - row.start, row.covers);
    return begin;
}

}  // namespace lumrt

// The dot grid's sweep: grid rows from the first one at or below the clip
// box's top, each row's dots from the first one inside the clip box.
#include "lumengine/graphics/raster/Cy_VGRasterizer_DotGrid.h"

#include "lumengine/graphics/raster/Cy_VGBandWriter.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_CMap.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace lumrt {

bool Cy_VGRasterizer_DotGrid::SetDotGrid(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t stepX,
                                         int32_t stepY)
{
    m_x1 = CyVGClampCoord(x1), m_y1 = CyVGClampCoord(y1), m_x2 = CyVGClampCoord(x2), m_y2 = CyVGClampCoord(y2);
    if (m_x2 < m_x1)
        std::swap(m_x1, m_x2);
    if (m_y2 < m_y1)
        std::swap(m_y1, m_y2);
    m_stepX = stepX, m_stepY = stepY;
    if (stepX >= 1 && stepY >= 1)
        return true;
    m_x2 = m_x1, m_y2 = m_y1;
    m_stepX = m_stepY = 1;
    return false;
}

bool Cy_VGRasterizer_DotGrid::PrepareScan()
{
    const int64_t clipTop = ClipBox().top, first = int64_t(m_y1) + m_stepY;
    int64_t row = first;
    if (first <= clipTop)
        row = m_y1 + (clipTop - m_y1 + m_stepY - 1) / m_stepY * int64_t(m_stepY);
    m_currentRow = int32_t(std::min<int64_t>(row, INT32_MAX));
    m_regionCursor = 0;
    return m_currentRow < ClipBox().bottom;
}

bool Cy_VGRasterizer_DotGrid::NextBand(Cy_VGScanlineBand& band)
{
    EmptyBand(band);
    const int32_t limit = std::min(ClipBox().bottom, m_y2);
    const int64_t clipLeft = ClipBox().left, right = std::min(ClipBox().right, m_x2);
    while (m_currentRow < limit) {
        const int32_t y = m_currentRow;
        const int32_t next = int32_t(std::min<int64_t>(int64_t(y) + m_stepY, INT32_MAX));
        const Cy_VGScanlineBand* mask = nullptr;
        if (ClipRegion()) {
            mask = WalkRegion(limit);
            if (!mask)
                return false;
            // The walk moves down to the next region band; a grid row in
            // the gap has no dots, and the next grid row is tried.
            if (mask->top > y) {
                m_currentRow = next;
                continue;
            }
        }
        Cy_VGBandWriter out(band, ClipBox().left, ClipBox().right, mask);
        int64_t x = int64_t(m_x1) + m_stepX;
        if (x < clipLeft)
            x += (clipLeft - x + m_stepX - 1) / m_stepX * int64_t(m_stepX);
        for (; x < right; x += m_stepX)
            out.Cell(int32_t(x), 255);
        band.top = y;
        band.bottom = y + 1;
        m_currentRow = next;
        if (band.count > 0)
            return true;
    }
    return false;
}

}  // namespace lumrt

// The rasteriser base: the clip region walk every shape class shares.
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"

namespace lumrt {

const Cy_VGRegion* Cy_VGRasterizer::ClipRegion() const
{
    const Cy_VGRegion* region = m_painter->region;
    return region && !region->plainRect ? region : nullptr;
}

bool Cy_VGRasterizer::StartSweep(int32_t firstRow)
{
    m_currentRow = firstRow > ClipBox().top ? firstRow : ClipBox().top;
    // A repeated sweep would otherwise resume at the band where the last one stopped.
    m_regionCursor = 0;
    return m_currentRow < ClipBox().bottom;
}

const Cy_VGScanlineBand* Cy_VGRasterizer::WalkRegion(int32_t limit)
{
    const Cy_VGRegion& region = *ClipRegion();
    // bottom is exclusive: a band 4..10 is passed at row 10. The cursor only moves forward here,
    // so bands must be ordered downwards.
    while (m_regionCursor < region.count && region.bands[m_regionCursor]->bottom <= m_currentRow)
        ++m_regionCursor;
    if (m_regionCursor >= region.count)
        return nullptr;
    const Cy_VGScanlineBand* band = region.bands[m_regionCursor];
    if (band->top > m_currentRow)
        m_currentRow = band->top;
    // The row stays moved even on null: from row 12 with limit 18, a band starting at 20 leaves it
    // at 20.
    return m_currentRow < limit ? band : nullptr;
}

}  // namespace lumrt

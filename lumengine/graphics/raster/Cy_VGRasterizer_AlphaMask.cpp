// The bilinear alpha-mask rasteriser: placement of plain and snapped
// masks, and the one-row sweep.
#include "lumengine/graphics/raster/Cy_VGRasterizer_AlphaMask.h"

#include <algorithm>
#include <cmath>

namespace lumrt {

namespace {

// Half away from zero; not-a-number stays so, and placement refuses it.
double RoundHalfAway(double v)
{
    return v < 0 ? std::trunc(v - 0.5) : std::trunc(v + 0.5);
}

}  // namespace

void Cy_VGRasterizer_AlphaMask::SetMask(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t width, int32_t height,
                                        const uint8_t* mask)
{
    m_snapped = 0;
    m_sampler.SetData(width, height, mask);
    m_sampler.Place(*m_transform, int64_t(x) + dx, int64_t(y) + dy);
}

void Cy_VGRasterizer_AlphaMask::SetMaskSnapped(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t width,
                                               int32_t height, const uint8_t* mask)
{
    const Cy_VGTransform& t = *m_transform;
    if (t.kind < 2 || t.kind > 4)
        return SetMask(x, y, dx, dy, width, height, mask);
    m_sampler.SetData(width, height, mask);
    double cornerX, cornerY;
    if (t.kind == 2) {
        cornerX = double(x) + dx + RoundHalfAway(t.tx);
        cornerY = double(y) + dy + RoundHalfAway(t.ty);
    } else {
        double u = x, v = y;
        t.TransformPoint(u, v);
        cornerX = RoundHalfAway(u) + dx;
        cornerY = RoundHalfAway(v) + dy;
    }
    m_snapped = m_sampler.PlaceWholePixel(t.kind, cornerX, cornerY) ? 1 : 0;
}

bool Cy_VGRasterizer_AlphaMask::PrepareScan()
{
    // Without room for its block points a perspective mask draws nothing.
    if (!m_sampler.PrepareSweep())
        m_sampler.Clear();
    return StartSweep(m_sampler.Device().top);
}

bool Cy_VGRasterizer_AlphaMask::NextBand(Cy_VGScanlineBand& band)
{
    EmptyBand(band);
    const Cy_Rect& device = m_sampler.Device();
    const Cy_Rect& clip = ClipBox();
    if (m_currentRow >= device.bottom || m_currentRow >= clip.bottom)
        return false;
    m_sampler.SampleRow(band, m_currentRow, device.left, device.right, clip.left, clip.right,
                        Cy_VGMaskSampler::Filter::Bilinear);
    band.top = m_currentRow;
    band.bottom = ++m_currentRow;
    return true;
}

bool Cy_VGRasterizer_AlphaMask::SweepCoverGrid(Cy_VGCoverGrid& grid)
{
    if (!m_sampler.IsWholePixel())
        return false;
    // The rows and columns the band sweep would visit: from the lower of
    // the two tops down to the higher of the two bottoms, each row cut to
    // the clip box's columns, which is all CopyRow adds.
    const Cy_Rect& device = m_sampler.Device();
    const Cy_Rect& clip = ClipBox();
    const int32_t top = std::max(device.top, clip.top);
    const int32_t bottom = std::min(device.bottom, clip.bottom);
    m_currentRow = std::max(top, bottom);
    m_regionCursor = 0;
    grid.box = {std::max(device.left, clip.left), top, std::min(device.right, clip.right), bottom};
    grid.stride = m_sampler.Stride();
    if (grid.box.left >= grid.box.right || grid.box.top >= grid.box.bottom) {
        grid.box = {};
        grid.covers = nullptr;
        return true;
    }
    grid.covers = m_sampler.WholePixelAt(grid.box.left, grid.box.top);
    return true;
}

}  // namespace lumrt

// The nearest-pixel alpha-mask rasteriser: placement of the mask and its
// exclusion, and the one-row sweep that leaves the exclusion out.
#include "lumengine/graphics/raster/Cy_VGRasterizer_NeareastAlphaMask.h"

#include <algorithm>
#include <climits>

namespace lumrt {

namespace {

// Clamped before the cast: an edge that wrapped round would land on the other side of the mask.
int32_t ToInt32(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// Exclusion and mode are cleared first so nothing of an earlier set-up stays. The exclusion is
// placed after the mask because it is cut to the mask's device box.
void Cy_VGRasterizer_NeareastAlphaMask::SetMaskExcluding(int32_t x, int32_t y, int32_t width, int32_t height,
                                                         const Cy_Rect& exclusion, const uint8_t* mask)
{
    m_exclusion = {};
    m_mode = 0;
    m_sampler.SetData(width, height, mask);
    if (m_sampler.Place(*m_transform, x, y))
        PlaceExclusion(exclusion);
}

void Cy_VGRasterizer_NeareastAlphaMask::PlaceExclusion(const Cy_Rect& exclusion)
{
    const Cy_Rect e{std::min(exclusion.left, exclusion.right), std::min(exclusion.top, exclusion.bottom),
                    std::max(exclusion.left, exclusion.right), std::max(exclusion.top, exclusion.bottom)};
    const Cy_VGTransform& t = *m_transform;
    Cy_Rect device = e;
    if (t.kind == 1) {
        // A placed mask bounds the translation, so it fits 64 bits.
        const int64_t tx = int64_t(t.tx), ty = int64_t(t.ty);
        device = {ToInt32(e.left + tx), ToInt32(e.top + ty), ToInt32(e.right + tx), ToInt32(e.bottom + ty)};
    } else if (t.kind >= 2) {
        t.TransformRectInner(e, device);
    }
    const Cy_Rect& d = m_sampler.Device();
    const Cy_Rect cut{std::max(device.left, d.left), std::max(device.top, d.top), std::min(device.right, d.right),
                      std::min(device.bottom, d.bottom)};
    // A miss keeps the zero rectangle and mode 0 set by SetMaskExcluding.
    if (cut.left >= cut.right || cut.top >= cut.bottom)
        return;
    m_exclusion = cut;
    // For a box from 0 to 100, a cut of 40-100 gives mode 1, 0-60 mode 2, 0-100 mode 3 and 20-60
    // mode 0.
    const bool maskOnLeft = d.left < cut.left;
    if (cut.right < d.right)
        m_mode = maskOnLeft ? 0 : 2;
    else
        m_mode = maskOnLeft ? 1 : 3;
}

bool Cy_VGRasterizer_NeareastAlphaMask::PrepareScan()
{
    // Without room for its block points a perspective mask draws nothing.
    if (!m_sampler.PrepareSweep())
        m_sampler.Clear();
    return StartSweep(m_sampler.Device().top);
}

bool Cy_VGRasterizer_NeareastAlphaMask::NextBand(Cy_VGScanlineBand& band)
{
    EmptyBand(band);
    const Cy_Rect& device = m_sampler.Device();
    const Cy_Rect& clip = ClipBox();
    if (m_currentRow >= device.bottom || m_currentRow >= clip.bottom)
        return false;
    // Mode 0 must be ruled out here: m_exclusion can still hold a cut then, and the last branch
    // below would treat it as mode 2.
    const bool excludedRow = m_mode != 0 && m_currentRow >= m_exclusion.top && m_currentRow < m_exclusion.bottom;
    int32_t xs = device.left, xe = device.right;
    if (excludedRow && m_mode == 3) {
        // Jumps to the last excluded row: for rows 10 to 20 the band is 19-20 and the sweep
        // resumes at 20. The jump can pass the clip's bottom, hence the second test.
        m_currentRow = m_exclusion.bottom - 1;
        if (m_currentRow >= clip.bottom)
            return false;
        xe = xs;
    } else if (excludedRow && m_mode == 1) {
        xe = m_exclusion.left;
    } else if (excludedRow) {
        xs = m_exclusion.right;
    }
    m_sampler.SampleRow(band, m_currentRow, xs, xe, clip.left, clip.right, Cy_VGMaskSampler::Filter::Nearest);
    band.top = m_currentRow;
    band.bottom = ++m_currentRow;
    // True even for a row without cover, so an empty band does not mean the end of the sweep.
    return true;
}

}  // namespace lumrt

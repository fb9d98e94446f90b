// What the two alpha-mask rasterisers share: where an 8-bit mask lies in
// device space, how device pixels map back into it, and the row samplers
// (whole-pixel copy, nearest, bilinear) that turn one device row into
// covers of a band.
//
// Sample positions are 16.16 fixed point held in 64 bits, so masks wider
// than 32767 pixels stay exact, and every double is clamped before it
// becomes an integer: a degenerate transform gives wrong-looking covers at
// worst, never an undefined conversion. Sampled rows pass through this
// object's own scratch row in slices of kScratchSize pixels; the stepping
// of a row is anchored at the row's first pixel, so the slices, and a
// range cut to the clip box, get exactly the covers one pass would give.
#pragma once

#include "lumengine/graphics/bands/Cy_VGScanlineBand.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/geometry/Cy_VGTransform.h"

#include <cstdint>

namespace lumrt {

class Cy_VGMaskSampler
{
public:
    static constexpr int32_t kScratchSize = 4096;

    enum class Filter { Nearest, Bilinear };

    Cy_VGMaskSampler() = default;
    ~Cy_VGMaskSampler();
    Cy_VGMaskSampler(const Cy_VGMaskSampler&) = delete;
    Cy_VGMaskSampler& operator=(const Cy_VGMaskSampler&) = delete;

    // Takes width, height and the borrowed bytes (rows (width + 3) & ~3
    // apart) and clears the placement. Null data, a size below 1 or one
    // past kVGCoordLimit leaves nothing to draw.
    void SetData(int32_t width, int32_t height, const uint8_t* data);
    // Places the mask's top-left corner at (x, y) in user space under t
    // (kind 0..7). False, with nothing to draw, when there is no data, t
    // has an entry it uses that is not finite (kinds 0 and 1 use only the
    // translation) or no inverse, or a corner of the mask lies outside
    // +-kVGCoordLimit.
    bool Place(const Cy_VGTransform& t, int64_t x, int64_t y);
    // Places the mask 1:1 with its top-left corner on device pixel (x, y);
    // samplers then copy rows. False, with nothing to draw, when the corner
    // is not finite or so far out that no pixel of the mask is in range.
    bool PlaceWholePixel(int32_t kind, double x, double y);
    // Nothing to draw.
    void Clear();

    // The block points of a perspective placement need room before a
    // sweep; false when it cannot be had.
    bool PrepareSweep();

    // Adds the covers of device row y over [xs, xe) (inside the device
    // rectangle), cut to [clipLeft, clipRight), with the sampler the
    // placement's kind calls for.
    void SampleRow(Cy_VGScanlineBand& band, int32_t y, int32_t xs, int32_t xe, int32_t clipLeft, int32_t clipRight,
                   Filter filter);

    // The device pixels the mask can touch, x2 and y2 exclusive; empty
    // when there is nothing to draw. Always within +-kVGCoordLimit.
    const Cy_Rect& Device() const { return m_device; }
    // Whole-pixel placements only: the mask byte that device pixel (x, y)
    // of the device rectangle shows, and the distance between mask rows.
    bool IsWholePixel() const { return m_wholePixel; }
    const uint8_t* WholePixelAt(int32_t x, int32_t y) const
    {
        return m_data + (int64_t(y) - m_cornerY) * m_stride + (int64_t(x) - m_cornerX);
    }
    int32_t Stride() const { return m_stride; }

private:
    // The clip box narrows a sampled range; slices keep the scratch row's
    // bound. fill(out, from, n) writes the covers of columns [from, from+n).
    template <class Fill>
    void AddSampled(Cy_VGScanlineBand& band, int32_t from, int32_t to, Fill&& fill);

    void CopyRow(Cy_VGScanlineBand& band, int32_t y, int32_t from, int32_t to) const;
    void NearestTranslationRow(Cy_VGScanlineBand& band, int32_t y, int32_t xs, int32_t from, int32_t to) const;
    void ScaleRow(Cy_VGScanlineBand& band, int32_t y, int32_t xs, int32_t xe, int32_t from, int32_t to,
                  Filter filter);
    void AffineRow(Cy_VGScanlineBand& band, int32_t y, int32_t xs, int32_t xe, int32_t from, int32_t to,
                   Filter filter);
    void PerspectiveRow(Cy_VGScanlineBand& band, int32_t y, int32_t from, int32_t to, Filter filter);
    // The covers of n pixels from column from of row y under perspective.
    template <Filter filter>
    void FillPerspective(uint8_t* out, int32_t y, int32_t from, int32_t n);
    // The exact 16.16 point of device pixel (x, y)'s centre, less half a
    // mask pixel.
    void PerspectivePoint(int32_t x, int32_t y, int64_t& u, int64_t& v) const;

    // Mask row j, or null outside the mask.
    const uint8_t* Row(int64_t j) const;
    uint32_t At(const uint8_t* row, int64_t i) const { return row && i >= 0 && i < m_width ? row[i] : 0u; }
    uint8_t Bilinear(const uint8_t* row0, const uint8_t* row1, int64_t u, int32_t fy) const;
    uint8_t Sample(int64_t u, int64_t v, Filter filter) const;
    template <Filter filter>
    uint8_t SampleAt(int64_t u, int64_t v) const;

    void SetDevice(double x1, double y1, double x2, double y2);
    // PlaceWholePixel for a corner already in whole numbers.
    bool PlaceCorner(int32_t kind, int64_t x, int64_t y);

    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_stride = 0;
    const uint8_t* m_data = nullptr;  // borrowed

    Cy_VGTransform m_inverse;  // device pixel to mask coordinates; unused on whole pixels
    int32_t m_kind = 0;        // of the transform the mask was placed under
    bool m_wholePixel = false;
    int64_t m_cornerX = 0;  // device pixel of mask pixel (0, 0), whole-pixel placements
    int64_t m_cornerY = 0;
    Cy_Rect m_device{};

    // Perspective block points of one slice, u and v in one allocation.
    int32_t m_blockCapacity = 0;
    int64_t* m_blockU = nullptr;
    int64_t* m_blockV = nullptr;

    uint8_t m_scratch[kScratchSize];
};

}  // namespace lumrt

// Coverage regions: their life cycle, union and conversion to a mask.
#include "lumengine/graphics/bands/Cy_VGRegion.h"

#include "lummem/CyMem.h"

#include <algorithm>
#include <cstring>

namespace lumrt {

// Builds coverage regions out of bands and turns them into byte masks. Union walks two band lists
// from top to bottom, and each stretch of rows it finds becomes a new band that goes through
// AddBand, which joins equal neighbours. AddBand leaves the bounding box alone, so ComputeBounds
// has to follow the last band. A region owns its bands and its band array, and Destroy gives both
// back before the record.
Cy_VGRegion* Cy_VGRegion::Create()
{
    auto* region = static_cast<Cy_VGRegion*>(CyMemAlloc(sizeof(Cy_VGRegion)));
    if (region)
        region->Reset();
    return region;
}

void Cy_VGRegion::Destroy(Cy_VGRegion* region)
{
    if (!region)
        return;
    region->ReleaseBands();
    CyMemFree(region);
}

// Overwrites the band pointer without freeing anything, so a region that holds bands needs
// ReleaseBands first. On a fresh record it replaces the constructor, which raw pool memory never
// gets.
void Cy_VGRegion::Reset()
{
    x1 = y1 = 0;
    x2 = y2 = kDeviceSize;
    plainRect = 1;
    bands = nullptr;
    capacity = count = 0;
}

void Cy_VGRegion::ReleaseBands()
{
    for (int32_t i = 0; i < count; ++i)
        bands[i]->ReleaseAndFree(1);
    if (bands)
        CyMemFree(bands);
    bands = nullptr;
    capacity = count = 0;
}

// The caller loses the band on every path, even when memory runs out, and must not touch it
// afterwards. Bands have to arrive from top to bottom, since only the last one is compared.
void Cy_VGRegion::AddBand(Cy_VGScanlineBand* band)
{
    if (band->count == 0) {
        band->ReleaseAndFree(1);
        return;
    }
    if (count > 0) {
        Cy_VGScanlineBand* last = bands[count - 1];
        // Rows [2, 5) followed by [5, 6) with the same spans become one band [2, 6); a gap between
        // them keeps them apart.
        if (last->bottom == band->top && last->IsSameAs(*band)) {
            last->bottom = band->bottom;
            band->ReleaseAndFree(1);
            return;
        }
    }
    if (count == capacity) {
        const int32_t slots = capacity + kBandGrowth;
        auto* grown = static_cast<Cy_VGScanlineBand**>(CyMemAlloc(size_t(slots) * sizeof(Cy_VGScanlineBand*)));
        // Without a larger array the band is dropped and its rows count as outside; the bands
        // already held stay valid.
        if (!grown) {
            band->ReleaseAndFree(1);
            return;
        }
        if (count > 0)
            std::memcpy(grown, bands, size_t(count) * sizeof(Cy_VGScanlineBand*));
        if (bands)
            CyMemFree(bands);
        bands = grown;
        capacity = slots;
    }
    bands[count++] = band;
    plainRect = 0;
}

void Cy_VGRegion::ComputeBounds()
{
    if (count == 0) {
        x1 = y1 = x2 = y2 = 0;
        return;
    }
    y1 = bands[0]->top;
    y2 = bands[count - 1]->bottom;
    // The old x1 and x2 must not take part: a region from Create starts with x2 = 16384, which
    // std::max would keep for good.
    bool first = true;
    for (int32_t i = 0; i < count; ++i) {
        const Cy_VGScanlineBand& band = *bands[i];
        const int32_t left = band.count > 0 ? band.spans[0]->left : 0;
        const int32_t right = band.count > 0 ? band.spans[band.count - 1]->right : 0;
        x1 = first ? left : std::min(x1, left);
        x2 = first ? right : std::max(x2, right);
        first = false;
    }
}

namespace {

// Hands a band of rows [top, bottom) to the region, filled by fill(band);
// a band that cannot be had is left out.
template <typename Fill>
void Produce(Cy_VGRegion& region, int32_t top, int32_t bottom, Fill fill)
{
    if (top >= bottom)
        return;
    Cy_VGScanlineBand* band = Cy_VGScanlineBand::Allocate();
    if (!band)
        return;
    band->top = top;
    band->bottom = bottom;
    fill(*band);
    region.AddBand(band);
}

void ProduceCopy(Cy_VGRegion& region, const Cy_VGScanlineBand& from, int32_t top, int32_t bottom)
{
    Produce(region, top, bottom, [&](Cy_VGScanlineBand& band) { band.CopyFrom(from); });
}

}  // namespace

// Neither input is changed, and the result shares no band with them, as each region frees its own.
// With A on rows [0, 10) and B on [4, 6), the loop yields A alone on [0, 4) and both on [4, 6);
// the tail then adds A on [6, 10).
Cy_VGRegion* Cy_VGRegion::Union(const Cy_VGRegion& a, const Cy_VGRegion& b)
{
    Cy_VGRegion* result = Create();
    if (!result)
        return nullptr;
    // y: every row above it is done. Regions lie in device space, from row
    // 0 down.
    int32_t y = 0;
    int32_t ia = 0, ib = 0;
    while (ia < a.count && ib < b.count) {
        const Cy_VGScanlineBand& A = *a.bands[ia];
        const Cy_VGScanlineBand& B = *b.bands[ib];
        const int32_t ta = std::max(y, A.top), tb = std::max(y, B.top);
        if (ta >= A.bottom) {
            ++ia;
            continue;
        }
        if (tb >= B.bottom) {
            ++ib;
            continue;
        }
        if (ta != tb) {
            // One band alone, up to where the other begins (or its bottom).
            const Cy_VGScanlineBand& only = ta < tb ? A : B;
            const int32_t top = std::min(ta, tb);
            // Stopping where the other band begins leaves the shared rows to the next round, which
            // finds both tops equal and merges them.
            const int32_t bottom = std::min(only.bottom, std::max(ta, tb));
            ProduceCopy(*result, only, top, bottom);
            y = bottom;
        } else {
            const int32_t bottom = std::min(A.bottom, B.bottom);
            Produce(*result, ta, bottom, [&](Cy_VGScanlineBand& band) { band.MergeUnion(A, B); });
            y = bottom;
        }
        if (y >= A.bottom)
            ++ia;
        if (y >= B.bottom)
            ++ib;
    }
    // At most one list has bands left. Its first one may be partly done, so it starts at y instead
    // of its own top.
    for (; ia < a.count; ++ia)
        ProduceCopy(*result, *a.bands[ia], std::max(y, a.bands[ia]->top), a.bands[ia]->bottom);
    for (; ib < b.count; ++ib)
        ProduceCopy(*result, *b.bands[ib], std::max(y, b.bands[ib]->top), b.bands[ib]->bottom);
    result->ComputeBounds();
    return result;
}

bool Cy_VGRegion::ToMask(const Cy_VGMaskView* image) const
{
    if (!image || image->kind != 1 || !image->pixels || image->width <= 0 || image->height <= 0 ||
        image->stride < image->width)
        return false;
    // Clears the row padding too, so the buffer must hold stride * height bytes, including the
    // full stride of the last row.
    std::memset(image->pixels, 0, size_t(image->stride) * size_t(image->height));
    for (int32_t i = 0; i < count; ++i) {
        const Cy_VGScanlineBand& band = *bands[i];
        // Bands are in row order, so all later ones lie below the image as well; the span loop
        // stops at the right edge for the same reason.
        if (band.top >= image->height)
            break;
        const int32_t top = std::max(band.top, 0), bottom = std::min(band.bottom, image->height);
        for (int32_t s = 0; s < band.count; ++s) {
            const Cy_VGSpan& span = *band.spans[s];
            if (span.left >= image->width)
                break;
            const int32_t from = std::max(span.left, 0), to = std::min(span.right, image->width);
            if (from >= to)
                continue;
            // For a band wholly above the image bottom is at most 0 while top is 0, so no row is
            // written.
            for (int32_t row = top; row < bottom; ++row) {
                uint8_t* out = image->pixels + size_t(row) * size_t(image->stride) + from;
                // Skips the covers cut off on the left: a span from column -3 starts at covers[3]
                // when written from column 0.
                if (span.IsPerPixel())
                    std::memcpy(out, span.covers + (from - span.left), size_t(to - from));
                else
                    std::memset(out, span.cover, size_t(to - from));
            }
        }
    }
    return true;
}

}  // namespace lumrt

// Hunts for crashes, hangs, sanitizer faults (above all signed overflow in
// the fixed-point arithmetic) and leaks in the outline rasteriser over
// random polygons, with coordinates far past the fixed-point range, not
// finite, or given directly in subpixels across all of 32 bits. Checks
// that every sweep is well formed (rows increasing inside the clip box,
// spans increasing inside it and under the clip region, covers 1..255),
// that a shape holding a vertex that is not a finite number gives no band,
// and that a second sweep gives the same bands.
//
// Input: a header of four bytes (fill rule and region flag, clip box
// selector, transform selector, seed of the extreme values), then records
// of five bytes: a command byte and two signed 16-bit values in eighths of
// a pixel. Command byte bits 0-2: 0 move, 1-3 line, 4 close, 5 end without
// closing, 6 line in subpixels (values times 65,536), 7 move in subpixels;
// bits 3-5 pick an extreme value for x or y (NaN, infinity, 1e300, 3e9,
// the coordinate limit and just past it).
#include "lumengine/graphics/bands/Cy_VGRegion.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace lumrt;

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

double Extreme(int selector, double plain, bool& finite)
{
    switch (selector) {
    case 1:
        finite = false;
        return std::numeric_limits<double>::quiet_NaN();
    case 2:
        finite = false;
        return -std::numeric_limits<double>::infinity();
    case 3:
        return 1e300;
    case 4:
        return -3e9;
    case 5:
        return kVGCoordLimit;
    case 6:
        return -kVGCoordLimit - 0.75;
    default:
        return plain;
    }
}

Cy_Rect ClipBox(uint8_t selector)
{
    switch (selector % 5) {
    case 0:
        return {0, 0, 64, 64};
    case 1:
        return {-37, -11, 200, 150};
    case 2:
        return {10, 20, 11, 300};  // one column wide
    case 3:
        return {100, 90, 0, 0};  // inverted
    default:
        return {-300, -300, 300, 300};
    }
}

void SetTransform(Cy_VGTransform& t, uint8_t selector)
{
    t = Cy_VGTransform();
    switch (selector % 4) {
    case 1:
        t.sx = t.sy = 0.5 + (selector >> 2) * 0.25;
        break;
    case 2:  // a rotation with a shift
        t.sx = t.sy = 0.6;
        t.shy = 0.8;
        t.shx = -0.8;
        t.tx = selector;
        break;
    case 3:
        t.sx = 1e5;
        t.sy = -1e5;
        break;
    default:
        break;
    }
    t.Normalize();
}

// A region of three bands with a gap, inside the largest clip box.
Cy_VGRegion* MakeRegion()
{
    Cy_VGRegion* region = Cy_VGRegion::Create();
    const int32_t rows[3][2] = {{-20, 10}, {14, 15}, {30, 120}};
    for (int i = 0; i < 3; ++i) {
        Cy_VGScanlineBand* band = Cy_VGScanlineBand::Allocate();
        band->top = rows[i][0];
        band->bottom = rows[i][1];
        band->AddSpan(-5, 20, 255);
        const uint8_t covers[5] = {9, 0, 200, 255, 1};
        band->AddCovers(25, 30, covers);
        band->AddSpan(40, 90, 77);
        region->AddBand(band);
    }
    return region;
}

// Checks one sweep and returns a checksum of its bands.
uint64_t CheckedSweep(Cy_VGRasterizer_Scanline& ras, const Cy_VGPainterClip& painter, bool& any)
{
    any = false;
    if (!ras.PrepareScan())
        return 0;
    const Cy_Rect& box = painter.box;
    const int32_t left = std::min(box.left, box.right), right = std::max(box.left, box.right);
    const int32_t top = std::min(box.top, box.bottom), bottom = std::max(box.top, box.bottom);
    const Cy_VGRegion* region = painter.region;
    Cy_VGScanlineBand band{};
    uint64_t sum = 1469598103934665603ull;
    int32_t lastRow = INT32_MIN;
    int32_t regionBand = 0;
    while (ras.NextBand(band)) {
        any = true;
        Check(band.count > 0 && band.bottom == band.top + 1 && band.top > lastRow);
        Check(band.top >= top && band.bottom <= bottom);
        lastRow = band.top;
        const Cy_VGScanlineBand* mask = nullptr;
        if (region && !region->plainRect) {
            while (regionBand < region->count && region->bands[regionBand]->bottom <= band.top)
                ++regionBand;
            Check(regionBand < region->count && region->bands[regionBand]->top <= band.top);
            mask = region->bands[regionBand];
        }
        int32_t lastRight = INT32_MIN;
        for (int32_t s = 0; s < band.count; ++s) {
            const Cy_VGSpan& span = *band.spans[s];
            Check(span.left >= lastRight && span.left < span.right && span.left >= left && span.right <= right);
            Check(span.cover != 0 || span.Width() <= Cy_VGSpan::kMaxCovers);
            for (int32_t x = span.left; x < span.right; ++x) {
                const uint8_t c = span.cover ? span.cover : span.covers[x - span.left];
                Check(c != 0);
                if (mask) {
                    // Never above the region's own cover at that pixel.
                    uint8_t limit = 0;
                    for (int32_t m = 0; m < mask->count; ++m) {
                        const Cy_VGSpan& ms = *mask->spans[m];
                        if (x >= ms.left && x < ms.right)
                            limit = ms.cover ? ms.cover : ms.covers[x - ms.left];
                    }
                    Check(c <= limit);
                }
                sum = (sum ^ (uint64_t(uint32_t(band.top)) << 32 ^ uint32_t(x) ^ uint64_t(c) << 24)) * 1099511628211ull;
            }
            lastRight = span.right;
        }
    }
    band.Release();
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    Cy_VGPainterClip painter;
    painter.box = ClipBox(data[1]);
    Cy_VGRegion* region = (data[0] & 2) ? MakeRegion() : nullptr;
    painter.region = region;
    Cy_VGTransform transform;
    SetTransform(transform, data[2]);
    Cy_VGRasterizer_Scanline ras(&painter, &transform);
    ras.fillRule = (data[0] & 1) ? Cy_VGRasterizer_Scanline::kFillNonZero : Cy_VGRasterizer_Scanline::kFillEvenOdd;
    uint8_t seed = data[3];

    // A vertex that is not a finite number spoils the whole shape.
    bool spoiled = false;
    for (size_t pos = 4; pos + 5 <= size && pos < 4 + 5 * 4000; pos += 5) {
        const uint8_t cmd = data[pos];
        const int16_t vx = int16_t(data[pos + 1] | data[pos + 2] << 8);
        const int16_t vy = int16_t(data[pos + 3] | data[pos + 4] << 8);
        seed = uint8_t(seed * 13 + 7);
        bool finite = true;
        double x = vx / 8.0, y = vy / 8.0;
        if (cmd & 0x38) {
            if (seed & 1)
                x = Extreme((cmd >> 3) & 7, x, finite);
            else
                y = Extreme((cmd >> 3) & 7, y, finite);
        }
        switch (cmd & 7) {
        case 0:
            ras.PushVertex(x, y, VGCmdMoveTo);
            spoiled = spoiled || !finite;
            break;
        case 1:
        case 2:
        case 3:
            ras.PushVertex(x, y, VGCmdLineTo + (cmd & 7) - 1);
            spoiled = spoiled || !finite;
            break;
        case 4:
            ras.PushVertex(0, 0, (seed & 1) ? VGCmdClosePolyCCW : VGCmdClosePolyCW);
            break;
        case 5:
            ras.PushVertex(0, 0, VGCmdEndPoly);
            break;
        case 6:
            ras.LineToFixed(int32_t(uint32_t(uint16_t(vx)) << 16 | uint16_t(vy)), int32_t(vy) * 256);
            break;
        default:
            ras.MoveToFixed(int32_t(vx) * 65536, int32_t(uint32_t(uint16_t(vy)) << 16 | uint16_t(vx)));
            break;
        }
    }

    bool any = false, again = false;
    const uint64_t first = CheckedSweep(ras, painter, any);
    Check(!(spoiled && any));
    const uint64_t second = CheckedSweep(ras, painter, again);
    Check(first == second && any == again);
    Cy_VGRegion::Destroy(region);
    return 0;
}

// Test helpers for rasterisers: coverage regions built from a short list
// of bands, and a sweep written out as text so that a whole sweep is
// compared in one assertion.
#pragma once

#include "lumengine/graphics/bands/Cy_VGRegion.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace rastertest {

struct SpanDef {
    int left, right, cover;  // cover 0: per-pixel, each column's cover is column + 1
};

struct BandDef {
    int top, bottom;
    std::vector<SpanDef> spans;
};

// A region of the given bands, added as a region builder adds them.
struct Region {
    explicit Region(std::initializer_list<BandDef> bands) : region(lumrt::Cy_VGRegion::Create())
    {
        for (const BandDef& def : bands) {
            lumrt::Cy_VGScanlineBand* band = lumrt::Cy_VGScanlineBand::Allocate();
            band->top = def.top;
            band->bottom = def.bottom;
            for (const SpanDef& span : def.spans) {
                if (span.cover) {
                    band->AddSpan(span.left, span.right, uint8_t(span.cover));
                } else {
                    std::vector<uint8_t> covers;
                    for (int x = span.left; x < span.right; ++x)
                        covers.push_back(uint8_t(x + 1));
                    band->AddCovers(span.left, span.right, covers.data());
                }
            }
            region->AddBand(band);
        }
    }
    ~Region() { lumrt::Cy_VGRegion::Destroy(region); }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    lumrt::Cy_VGRegion* region;
};

// One band as "top-bottom: [l,r)=c [l,r):c0,c1,...".
inline std::string DescribeBand(const lumrt::Cy_VGScanlineBand& band)
{
    std::string text = std::to_string(band.top) + "-" + std::to_string(band.bottom) + ":";
    for (int s = 0; s < band.count; ++s) {
        const lumrt::Cy_VGSpan& span = *band.spans[s];
        text += " [" + std::to_string(span.left) + "," + std::to_string(span.right) + ")";
        if (span.cover) {
            text += "=" + std::to_string(span.cover);
        } else {
            for (int x = 0; x < span.Width(); ++x)
                text += (x ? "," : ":") + std::to_string(span.covers[x]);
        }
    }
    return text;
}

// The whole sweep, bands joined by "; "; "none" when PrepareScan said
// false. Band order and span order are checked on the way (a fault shows
// as "!order" in the text).
inline std::string Sweep(lumrt::Cy_VGRasterizer& rasterizer)
{
    if (!rasterizer.PrepareScan())
        return "none";
    lumrt::Cy_VGScanlineBand band{};
    std::string text;
    int lastBottom = INT32_MIN;
    while (rasterizer.NextBand(band)) {
        text += (text.empty() ? "" : "; ") + DescribeBand(band);
        if (band.top < lastBottom || band.bottom <= band.top)
            text += " !order";
        for (int s = 1; s < band.count; ++s)
            if (band.spans[s]->left < band.spans[s - 1]->right)
                text += " !order";
        lastBottom = band.bottom;
    }
    band.Release();
    return text;
}

// Every pixel's cover over a w x h grid from a sweep: one byte a pixel,
// row-major, pixels outside the grid dropped.
inline std::vector<uint8_t> Coverage(lumrt::Cy_VGRasterizer& rasterizer, int w, int h)
{
    std::vector<uint8_t> pixels(size_t(w) * size_t(h), 0);
    if (!rasterizer.PrepareScan())
        return pixels;
    lumrt::Cy_VGScanlineBand band{};
    while (rasterizer.NextBand(band)) {
        for (int y = std::max(band.top, 0); y < std::min(band.bottom, h); ++y) {
            for (int s = 0; s < band.count; ++s) {
                const lumrt::Cy_VGSpan& span = *band.spans[s];
                for (int x = std::max(span.left, 0); x < std::min(span.right, w); ++x)
                    pixels[size_t(y) * size_t(w) + size_t(x)] = span.cover ? span.cover : span.covers[x - span.left];
            }
        }
    }
    band.Release();
    return pixels;
}

}  // namespace rastertest

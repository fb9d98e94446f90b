// The paint-permit region of a rasteriser context: components list skip
// rectangles (areas that opaque children will cover anyway), and Build turns
// them into bands of the columns that may still be painted. The fill loop
// consults the bands only while at least one skip rectangle is listed.
//
// A container lists the same rectangles for both of its passes, and a
// small repaint often lists what the last one did: Build keeps the bands
// of its last build with the rectangles and bound they were made of, and
// a build of the same list under the same bound takes them back instead
// of cutting them again. An empty list, which every component without
// children lists between its container's two builds, leaves the whole
// bound: its one band is made past the kept ones, which stay.
//
// Every change of the list (a reset, a listed rectangle) moves the
// region's stamp on. A stamp is not met again, on this region or another
// one, so a caller that noted the stamp of a region it listed knows the
// region is still the one it left while the stamp has not moved.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct Cy_VGSkipBand {
    struct Interval {
        int32_t x0, x1;
    };
    int32_t y0 = 0;
    int32_t y1 = 0;
    std::vector<Interval> intervals;  // sorted by x0, not overlapping
};

class Cy_VGSkipRegion {
public:
    Cy_VGSkipRegion();
    // A copy would share the stamps of its original.
    Cy_VGSkipRegion(const Cy_VGSkipRegion&) = delete;
    Cy_VGSkipRegion& operator=(const Cy_VGSkipRegion&) = delete;

    // Bands are rebuilt only after a change; answers the band count. Rows
    // that skip rectangles cover from side to side get no band at all.
    // Without memory for the bands the rectangles are let go: the whole
    // bound is permitted.
    int Build();
    // Frees the bands, forgets the rectangles and clears the built flag.
    void Reset();
    // Lists a rectangle, cut to the bound; an empty one is not listed, nor
    // one there is no memory for (leaving it out only paints more).
    void AddRect(const Cy_VGRect& rect);

    int RectCount() const { return int(rects_.size()); }
    // Moves on at every Reset and AddRect; never 0.
    uint64_t Stamp() const { return stamp_; }
    bool IsBuilt() const { return built_; }
    std::span<const Cy_VGSkipBand> Bands() const { return {bands_.data() + first_, used_}; }

    Cy_VGRect bound{0, 0, 16384, 16384};

private:
    // Cuts the bands of the listed rectangles afresh.
    int Cut();
    // The same for a list of one, which a small repaint under one child
    // lists; no sorting and no cut list.
    int CutOne(const Cy_VGRect& rect);
    // The same for a few, without the list of those across each cut.
    static constexpr size_t kFewRects = 8;
    int CutFew();
    template <class Across>
    void MakeBand(int32_t y0, int32_t y1, Across across);
    // The next band, made from a kept one when there is one.
    Cy_VGSkipBand& NextBand();
    // The one band of an empty list, made past the kept bands.
    int BuildWhole();

    // A stamp range of its own for each region made: the high half of
    // stamp_ is the region's, the low half counts its changes.
    static uint64_t FreshStamp();
    void NextStamp() { ++stamp_; }

    uint64_t stamp_;
    std::vector<Cy_VGRect> rects_;
    std::vector<int32_t> breaks_;
    std::vector<Cy_VGRect> active_;  // the rectangles across the cut being built, by left edge
    // Every paint builds bands again: the bands past used_ are kept with
    // their interval storage for the next build instead of being freed.
    std::vector<Cy_VGSkipBand> bands_;
    size_t first_ = 0;  // where the built bands start in bands_
    size_t used_ = 0;
    bool built_ = false;
    // What the bands in bands_[0, lastUsed_) were last built of, in the
    // order listed; lastKept_ false when those bands no longer stand.
    std::vector<Cy_VGRect> lastRects_;
    Cy_VGRect lastBound_{0, 0, 0, 0};
    size_t lastUsed_ = 0;
    bool lastKept_ = false;
};

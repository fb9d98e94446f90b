// Building the paint-permit bands: the rows are cut at every skip
// rectangle's top and bottom; within each cut the rectangles, in order of
// their left edges, leave the gaps between them as permitted intervals.
// Going down the cuts, only the rectangles across the current one are
// looked at: they enter by their tops and leave by their bottoms, so a
// form of many rows of children reads each child in its own rows only.
#include "lumpaint/PlatformLib/Raster/Cy_VGSkipRegion.h"

#include <algorithm>
#include <atomic>
#include <new>

uint64_t Cy_VGSkipRegion::FreshStamp()
{
    // The stamps of two regions meet only once one of them has changed
    // 2^32 times; a caller compares the region too.
    static std::atomic<uint64_t> regions{0};
    return (regions.fetch_add(1, std::memory_order_relaxed) + 1) << 32;
}

Cy_VGSkipRegion::Cy_VGSkipRegion() : stamp_(FreshStamp()) {}

void Cy_VGSkipRegion::Reset()
{
    NextStamp();
    // What one build of an unusually tall region took is not kept for good.
    constexpr size_t kKeptBands = 1024;
    if (bands_.size() > kKeptBands) {
        bands_.resize(kKeptBands);
        lastKept_ = lastKept_ && lastUsed_ <= kKeptBands;
    }
    first_ = 0;
    used_ = 0;
    rects_.clear();
    built_ = false;
}

// Made inline: every band of every build comes through here.
inline Cy_VGSkipBand& Cy_VGSkipRegion::NextBand()
{
    if (used_ == bands_.size())
        bands_.emplace_back();
    Cy_VGSkipBand& band = bands_[used_];
    band.intervals.clear();
    return band;
}

void Cy_VGSkipRegion::AddRect(const Cy_VGRect& rect)
{
    const Cy_VGRect cut{std::max(rect.left, bound.left), std::max(rect.top, bound.top),
                        std::min(rect.right, bound.right), std::min(rect.bottom, bound.bottom)};
    if (cut.left >= cut.right || cut.top >= cut.bottom)
        return;
    built_ = false;
    NextStamp();
    try {
        rects_.push_back(cut);
    } catch (const std::bad_alloc&) {
        // A skip rectangle left out only leaves more to paint.
    }
}

namespace {

bool SameRect(const Cy_VGRect& a, const Cy_VGRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

int Cy_VGSkipRegion::Build()
{
    if (built_)
        return int(used_);
    built_ = true;
    if (rects_.empty())
        return BuildWhole();
    first_ = 0;
    if (lastKept_ && SameRect(bound, lastBound_) && rects_.size() == lastRects_.size() &&
        std::equal(rects_.begin(), rects_.end(), lastRects_.begin(), SameRect)) {
        used_ = lastUsed_;
        return int(used_);
    }
    // The bands about to be cut overwrite the kept ones; they stand again
    // once this build is done.
    lastKept_ = false;
    try {
        lastRects_.assign(rects_.begin(), rects_.end());
    } catch (const std::bad_alloc&) {
        lastRects_.clear();
    }
    const bool keep = lastRects_.size() == rects_.size();
    int count = 0;
    try {
        count = Cut();
    } catch (const std::bad_alloc&) {
        // Bands cut halfway would keep the rows past them from being
        // painted: the rectangles go, and the whole bound is permitted,
        // which only paints more.
        NextStamp();
        rects_.clear();
        breaks_.clear();
        active_.clear();
        return BuildWhole();
    }
    lastBound_ = bound;
    lastUsed_ = used_;
    lastKept_ = keep;
    return count;
}

int Cy_VGSkipRegion::BuildWhole()
{
    first_ = lastKept_ ? lastUsed_ : 0;
    used_ = 0;
    if (bound.top >= bound.bottom || bound.left >= bound.right)
        return 0;
    try {
        if (first_ == bands_.size())
            bands_.emplace_back();
        Cy_VGSkipBand& band = bands_[first_];
        band.y0 = bound.top;
        band.y1 = bound.bottom;
        band.intervals.clear();
        band.intervals.push_back({bound.left, bound.right});
        used_ = 1;
    } catch (const std::bad_alloc&) {
        // The fill loop reads no bands while nothing is listed: the whole
        // bound stays permitted without its band.
    }
    return 1;
}

namespace {

// Sorts a few elements in place; std::sort's set-up costs more than the
// sort itself at these sizes.
template <class T, class Less>
void SortFew(T* first, T* last, Less less)
{
    for (T* i = first + (first != last); i < last; ++i) {
        const T value = *i;
        T* j = i;
        for (; j != first && less(value, j[-1]); --j)
            *j = j[-1];
        *j = value;
    }
}

}  // namespace

// Fills band's intervals, for the rows [y0, y1), with the gaps that the
// rectangles across it, by left edge, leave; it counts once it differs
// from the band above.
template <class Across>
void Cy_VGSkipRegion::MakeBand(int32_t y0, int32_t y1, Across across)
{
    // Made in the next slot.
    Cy_VGSkipBand& band = NextBand();
    band.y0 = y0;
    band.y1 = y1;
    int32_t g = bound.left;
    across([&](const Cy_VGRect& r) {
        if (g < r.left) {
            band.intervals.push_back({g, r.left});
            g = r.right;
        } else {
            g = std::max(g, r.right);
        }
    });
    if (g < bound.right)
        band.intervals.push_back({g, bound.right});
    if (band.intervals.empty())
        return;
    Cy_VGSkipBand* last = used_ ? &bands_[used_ - 1] : nullptr;
    const auto same = [](const Cy_VGSkipBand::Interval& a, const Cy_VGSkipBand::Interval& b) {
        return a.x0 == b.x0 && a.x1 == b.x1;
    };
    if (last && last->y1 == y0 && last->intervals.size() == band.intervals.size() &&
        std::equal(last->intervals.begin(), last->intervals.end(), band.intervals.begin(), same))
        last->y1 = y1;
    else
        ++used_;
}

int Cy_VGSkipRegion::Cut()
{
    used_ = 0;
    if (rects_.empty()) {
        if (bound.top < bound.bottom && bound.left < bound.right) {
            Cy_VGSkipBand& band = NextBand();
            band.y0 = bound.top;
            band.y1 = bound.bottom;
            band.intervals.push_back({bound.left, bound.right});
            ++used_;
        }
        return int(used_);
    }
    if (rects_.size() == 1)
        return CutOne(rects_[0]);
    if (rects_.size() <= kFewRects)
        return CutFew();
    breaks_.clear();
    for (const Cy_VGRect& r : rects_) {
        breaks_.push_back(r.top);
        breaks_.push_back(r.bottom);
    }
    breaks_.push_back(bound.bottom);
    std::sort(breaks_.begin(), breaks_.end());
    std::sort(rects_.begin(), rects_.end(), [](const Cy_VGRect& a, const Cy_VGRect& b) { return a.top < b.top; });
    const auto byLeft = [](const Cy_VGRect& a, const Cy_VGRect& b) { return a.left < b.left; };
    active_.clear();
    size_t entering = 0;  // the next rectangle by top not yet active

    int32_t c = bound.top;
    for (int32_t d : breaks_) {
        if (d <= c)
            continue;
        // Every top and bottom is a cut, so a rectangle lies across the
        // whole cut [c, d) or misses it.
        std::erase_if(active_, [&](const Cy_VGRect& r) { return r.bottom <= c; });
        for (; entering < rects_.size() && rects_[entering].top <= c; ++entering) {
            const Cy_VGRect& r = rects_[entering];
            if (r.bottom > c)
                active_.insert(std::upper_bound(active_.begin(), active_.end(), r, byLeft), r);
        }
        if (d >= bound.top && c < bound.bottom) {
            const int32_t y0 = std::max(c, bound.top), y1 = std::min(d, bound.bottom);
            if (y1 > y0)
                MakeBand(y0, y1, [&](auto visit) {
                    for (const Cy_VGRect& r : active_)
                        visit(r);
                });
        }
        c = d;
    }
    breaks_.clear();
    active_.clear();
    return int(used_);
}

// A few rectangles, two children under a small repaint say: each cut looks
// at all of them, in order of their left edges, and takes those across it,
// instead of keeping the list of those across it.
int Cy_VGSkipRegion::CutFew()
{
    const size_t n = rects_.size();
    int32_t breaks[2 * kFewRects + 1];
    Cy_VGRect byLeft[kFewRects];
    for (size_t i = 0; i < n; ++i) {
        breaks[2 * i] = rects_[i].top;
        breaks[2 * i + 1] = rects_[i].bottom;
        byLeft[i] = rects_[i];
    }
    breaks[2 * n] = bound.bottom;
    SortFew(breaks, breaks + 2 * n + 1, [](int32_t a, int32_t b) { return a < b; });
    SortFew(byLeft, byLeft + n, [](const Cy_VGRect& a, const Cy_VGRect& b) { return a.left < b.left; });
    int32_t c = bound.top;
    for (size_t k = 0; k < 2 * n + 1; ++k) {
        const int32_t d = breaks[k];
        if (d <= c)
            continue;
        if (d >= bound.top && c < bound.bottom) {
            const int32_t y0 = std::max(c, bound.top), y1 = std::min(d, bound.bottom);
            if (y1 > y0)
                MakeBand(y0, y1, [&](auto visit) {
                    // Every top and bottom is a cut: a rectangle lies
                    // across the whole cut [c, d) or misses it.
                    for (size_t i = 0; i < n; ++i)
                        if (byLeft[i].top <= c && c < byLeft[i].bottom)
                            visit(byLeft[i]);
                });
        }
        c = d;
    }
    return int(used_);
}

// One rectangle, cut to the bound when it was listed, leaves at most the
// rows above it, its own rows beside it and the rows below it; they never
// merge, since the rows beside it always keep less than a whole row.
int Cy_VGSkipRegion::CutOne(const Cy_VGRect& r)
{
    const auto band = [&](int32_t y0, int32_t y1) -> Cy_VGSkipBand& {
        Cy_VGSkipBand& made = NextBand();
        made.y0 = y0;
        made.y1 = y1;
        ++used_;
        return made;
    };
    if (bound.top < r.top)
        band(bound.top, r.top).intervals.push_back({bound.left, bound.right});
    if (bound.left < r.left || r.right < bound.right) {
        Cy_VGSkipBand& beside = band(r.top, r.bottom);
        if (bound.left < r.left)
            beside.intervals.push_back({bound.left, r.left});
        if (r.right < bound.right)
            beside.intervals.push_back({r.right, bound.right});
    }
    if (r.bottom < bound.bottom)
        band(r.bottom, bound.bottom).intervals.push_back({bound.left, bound.right});
    return int(used_);
}

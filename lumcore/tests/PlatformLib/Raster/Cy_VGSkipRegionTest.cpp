// The paint-permit bands against the pixels they stand for: random sets of
// skip rectangles (overlapping, touching, sharing edges, reaching past the
// bound, in rows and columns like a form's children) are built, and the
// bands must be exactly the maximal runs of rows whose permitted columns
// are the same and not empty.
#include "lumpaint/PlatformLib/Raster/Cy_VGSkipRegion.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

using Intervals = std::vector<Cy_VGSkipBand::Interval>;

struct Band {
    int32_t y0, y1;
    Intervals intervals;
};

bool Same(std::span<const Cy_VGSkipBand::Interval> a, const Intervals& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x0 != b[i].x0 || a[i].x1 != b[i].x1)
            return false;
    return true;
}

// The bands the rectangles leave, worked out pixel by pixel.
std::vector<Band> Expected(const std::vector<Cy_VGRect>& rects, const Cy_VGRect& bound)
{
    std::vector<Band> out;
    for (int32_t y = bound.top; y < bound.bottom; ++y) {
        Intervals row;
        for (int32_t x = bound.left; x < bound.right; ++x) {
            bool skipped = false;
            for (const Cy_VGRect& r : rects)
                skipped = skipped || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
            if (skipped)
                continue;
            if (!row.empty() && row.back().x1 == x)
                ++row.back().x1;
            else
                row.push_back({x, x + 1});
        }
        if (row.empty())
            continue;
        if (!out.empty() && out.back().y1 == y && Same(out.back().intervals, row))
            ++out.back().y1;
        else
            out.push_back({y, y + 1, row});
    }
    return out;
}

std::string Describe(const std::vector<Cy_VGRect>& rects)
{
    std::string s;
    for (const Cy_VGRect& r : rects)
        s += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
             std::to_string(r.bottom) + ") ";
    return s;
}

}  // namespace

TEST(VGSkipRegion, BandsAreTheRowsThePixelsLeave)
{
    const Cy_VGRect bound{0, 0, 40, 30};
    std::mt19937 random(61);
    Cy_VGSkipRegion region;  // shared: each build starts from what the last one kept
    for (int round = 0; round < 400; ++round) {
        std::vector<Cy_VGRect> rects;
        if (round % 4 == 0) {
            // A grid of children with gaps, some of them missing.
            const int w = 2 + int(random() % 5), h = 2 + int(random() % 5), gap = int(random() % 3);
            for (int y = -2; y < bound.bottom; y += h + gap)
                for (int x = -1; x < bound.right; x += w + gap)
                    if (random() % 5)
                        rects.push_back(Cy_VGRect{x, y, x + w, y + h});
        } else {
            const int n = int(random() % 12);
            for (int i = 0; i < n; ++i) {
                const int l = int(random() % 50) - 5, t = int(random() % 40) - 5;
                rects.push_back(Cy_VGRect{l, t, l + int(random() % 25), t + int(random() % 20)});
            }
        }
        region.Reset();
        region.bound = bound;
        for (const Cy_VGRect& r : rects)
            region.AddRect(r);
        region.Build();
        const std::vector<Band> want = Expected(rects, bound);
        const auto got = region.Bands();
        ASSERT_EQ(got.size(), want.size()) << "round " << round << ": " << Describe(rects);
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].y0, want[i].y0) << "round " << round << ", band " << i;
            EXPECT_EQ(got[i].y1, want[i].y1) << "round " << round << ", band " << i;
            EXPECT_TRUE(Same(got[i].intervals, want[i].intervals)) << "round " << round << ", band " << i;
        }
    }
}

namespace {

void ExpectBands(const Cy_VGSkipRegion& region, const std::vector<Cy_VGRect>& rects, const Cy_VGRect& bound,
                 const char* step)
{
    const std::vector<Band> want = Expected(rects, bound);
    const auto got = region.Bands();
    ASSERT_EQ(got.size(), want.size()) << step;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].y0, want[i].y0) << step << ", band " << i;
        EXPECT_EQ(got[i].y1, want[i].y1) << step << ", band " << i;
        EXPECT_TRUE(Same(got[i].intervals, want[i].intervals)) << step << ", band " << i;
    }
}

}  // namespace

// One rectangle, the list of a small repaint under one child: against the
// edges of the bound, across it, over all of it, a pixel, and past it.
TEST(VGSkipRegion, OneRectangleLeavesTheRowsAroundIt)
{
    const Cy_VGRect bound{3, 2, 40, 30};
    const Cy_VGRect rows[] = {
        {10, 8, 20, 15},  {3, 8, 20, 15},  {10, 8, 40, 15}, {10, 2, 20, 15}, {10, 8, 20, 30},
        {3, 8, 40, 15},   {3, 2, 40, 30},  {3, 2, 40, 9},   {12, 12, 13, 13}, {-5, -5, 60, 12},
        {30, 20, 90, 90},
    };
    Cy_VGSkipRegion region;
    for (const Cy_VGRect& r : rows) {
        region.Reset();
        region.bound = bound;
        region.AddRect(r);
        region.Build();
        ExpectBands(region, {r}, bound, Describe({r}).c_str());
    }
}

// The bands kept from the last build come back only for the same list
// under the same bound: a list differing in one rectangle or its order,
// another bound, or one built after the kept bands were cut back, is cut
// afresh. An empty list in between, as a child without children of its
// own lists between its container's builds, leaves the kept bands as
// they were, and the bands an empty list leaves never stand for a list.
TEST(VGSkipRegion, ABuildOfTheLastListTakesItsBandsBack)
{
    const Cy_VGRect small{0, 0, 40, 30}, other{0, 0, 30, 40};
    const std::vector<Cy_VGRect> a = {{2, 2, 10, 8}, {20, 4, 30, 12}}, b = {{2, 2, 10, 8}, {20, 4, 30, 13}},
                                 reversed = {a[1], a[0]};
    // A tall list whose bands alternate, more of them than a reset keeps.
    std::vector<Cy_VGRect> tall;
    for (int y = 0; y < 1400; ++y)
        tall.push_back(Cy_VGRect{y % 2, 2 * y, y % 2 + 1, 2 * y + 1});
    const Cy_VGRect tallBound{0, 0, 3, 2800};
    struct Step {
        const char* name;
        const std::vector<Cy_VGRect>* rects;
        Cy_VGRect bound;
    };
    const std::vector<Cy_VGRect> none;
    const Step steps[] = {
        {"a", &a, small},           {"a again", &a, small},       {"b", &b, small},
        {"a after b", &a, small},   {"a reversed", &reversed, small}, {"a under another bound", &a, other},
        {"none", &none, small},     {"none again", &none, small}, {"tall", &tall, tallBound},
        {"tall again", &tall, tallBound}, {"a after tall", &a, small}, {"tall after a", &tall, tallBound},
        {"none after tall", &none, small}, {"tall after none", &tall, tallBound},
        {"a once more", &a, small},  {"none between", &none, small},  {"a after none", &a, small},
        {"none under another bound", &none, other}, {"b after none", &b, small},
        {"none after b", &none, small}, {"none once more", &none, small}, {"b after two empty", &b, small},
    };
    Cy_VGSkipRegion region;
    for (const Step& step : steps) {
        region.Reset();
        region.bound = step.bound;
        for (const Cy_VGRect& r : *step.rects)
            region.AddRect(r);
        region.Build();
        ExpectBands(region, *step.rects, step.bound, step.name);
        // A second build without a change answers as the first.
        EXPECT_EQ(region.Build(), int(region.Bands().size())) << step.name;
    }
}

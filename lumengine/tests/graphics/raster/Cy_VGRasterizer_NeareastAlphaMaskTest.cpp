// The nearest-pixel alpha-mask rasteriser: the exclusion modes (applied,
// skipped, a hole of rows) with the clip box, nearest sampling under
// translations, scales, turns and perspective (a range starting inside a
// block), and rows wider than the scratch row.
#include "lumengine/graphics/raster/Cy_VGRasterizer_NeareastAlphaMask.h"

#include "MaskFixture.h"
#include "RasterSweep.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using lumrt::Cy_Rect;
using lumrt::Cy_VGRasterizer_NeareastAlphaMask;
using lumrt::Cy_VGTransform;
using masktest::Affine;
using masktest::IdentityAsPerspective;
using masktest::Mask;
using masktest::Painter;
using masktest::Scale;
using masktest::Translate;
using rastertest::Sweep;

namespace {

struct NeareastAlphaMaskTest : ::testing::Test {
    Painter painter;
    Cy_VGRasterizer_NeareastAlphaMask raster{&painter.clip, &painter.transform};
};

// A 6 x 6 mask whose pixel (x, y) is 1 + x + 10 y.
const Mask kMask(6, 6, [](int x, int y) { return 1 + x + 10 * y; });

struct RowSpan {
    int row, from, to;  // device columns; from == to: an empty band
};

// The sweep of kMask copied with its corner on (cx, cy), one band a row.
std::string Copied(int cx, int cy, const std::vector<RowSpan>& rows)
{
    std::string text;
    for (const RowSpan& r : rows) {
        text += (text.empty() ? "" : "; ") + std::to_string(r.row) + "-" + std::to_string(r.row + 1) + ":";
        if (r.from == r.to)
            continue;
        text += " [" + std::to_string(r.from) + "," + std::to_string(r.to) + ")";
        for (int x = r.from; x < r.to; ++x)
            text += (x == r.from ? ":" : ",") + std::to_string(kMask(x - cx, r.row - cy));
    }
    return text;
}

std::vector<RowSpan> Full(int cx, int cy, std::initializer_list<int> rows)
{
    std::vector<RowSpan> spans;
    for (int row : rows)
        spans.push_back({cy + row, cx, cx + 6});
    return spans;
}

TEST_F(NeareastAlphaMaskTest, ExclusionIsLeftOutOnlyWhereItReachesASide)
{
    const std::vector<RowSpan> all = Full(10, 10, {0, 1, 2, 3, 4, 5});
    const std::vector<RowSpan> hole = {{10, 10, 16}, {11, 10, 16}, {13, 13, 13}, {14, 10, 16}, {15, 10, 16}};
    const std::vector<RowSpan> leftPart = {{10, 10, 16}, {11, 10, 16}, {12, 10, 13},
                                           {13, 10, 13}, {14, 10, 16}, {15, 10, 16}};
    const std::vector<RowSpan> rightPart = {{10, 10, 16}, {11, 10, 16}, {12, 13, 16},
                                            {13, 13, 16}, {14, 10, 16}, {15, 10, 16}};
    struct Case {
        const char* name;
        Cy_VGTransform transform;
        Cy_Rect exclusion;
        int mode;
        Cy_Rect cut;
        int cx, cy;
        std::vector<RowSpan> rows;
        Cy_Rect clip = {0, 0, 16384, 16384};
    };
    const Case cases[] = {
        {"none", Translate(0, 0), {0, 0, 0, 0}, 0, {}, 10, 10, all},
        {"misses the mask", Translate(0, 0), {30, 30, 40, 40}, 0, {}, 10, 10, all},
        {"strictly inside", Translate(0, 0), {12, 12, 14, 14}, 0, {12, 12, 14, 14}, 10, 10, all},
        {"full width", Translate(0, 0), {10, 12, 16, 14}, 3, {10, 12, 16, 14}, 10, 10, hole},
        {"wider than the mask", Translate(0, 0), {0, 12, 30, 14}, 3, {10, 12, 16, 14}, 10, 10, hole},
        {"right side only", Translate(0, 0), {13, 12, 20, 14}, 1, {13, 12, 16, 14}, 10, 10, leftPart},
        {"right side, inverted", Translate(0, 0), {20, 14, 13, 12}, 1, {13, 12, 16, 14}, 10, 10, leftPart},
        {"left side only", Translate(0, 0), {5, 12, 13, 14}, 2, {10, 12, 13, 14}, 10, 10, rightPart},
        {"moved with a whole translation", Translate(3, 4), {10, 12, 16, 14}, 3, {13, 16, 19, 18}, 13, 14,
         {{14, 13, 19}, {15, 13, 19}, {17, 17, 17}, {18, 13, 19}, {19, 13, 19}}},
        {"hole reaching past the clip box", Translate(0, 0), {10, 12, 16, 15}, 3, {10, 12, 16, 15}, 10, 10,
         {{10, 10, 16}, {11, 10, 16}}, {0, 0, 100, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        painter.transform = c.transform;
        painter.clip.box = c.clip;
        raster.SetMaskExcluding(10, 10, 6, 6, c.exclusion, kMask.Data());
        EXPECT_EQ(raster.ExclusionMode(), c.mode);
        EXPECT_EQ(raster.ExclusionRect(), c.cut);
        EXPECT_EQ(Sweep(raster), Copied(c.cx, c.cy, c.rows));
    }
}

TEST_F(NeareastAlphaMaskTest, SamplersPickTheNearestMaskPixel)
{
    struct Case {
        const char* name;
        Cy_VGTransform transform;
        const char* sweep;
    };
    const Case cases[] = {
        // Offsets round to whole pixels: (0.4, 0.6) moves the mask one row
        // down, and the box's first row is left empty.
        {"translation (0.4, 0.6)", Translate(0.4, 0.6),
         "0-1:; 1-2: [0,3):1,2,3; 2-3: [0,3):11,12,13; 3-4: [0,3):21,22,23"},
        {"scale 0.5 keeps every other pixel", Scale(0.5, 0.5), "0-1: [0,2):1,3; 1-2: [0,2):21,23"},
        {"quarter turn", Affine(0, 1, -1, 0, 10, 0),
         "0-1: [7,10):21,11,1; 1-2: [7,10):22,12,2; 2-3: [7,10):23,13,3"},
    };
    const Mask mask(3, 3, [](int x, int y) { return 1 + x + 10 * y; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        painter.transform = c.transform;
        raster.SetMaskExcluding(0, 0, 3, 3, {}, mask.Data());
        EXPECT_EQ(Sweep(raster), c.sweep);
    }
}

TEST_F(NeareastAlphaMaskTest, PerspectiveRangesStartInsideABlock)
{
    // In the rows of a left-side exclusion the sampled range starts 7
    // pixels into a 16-pixel block; a perspective matrix mapping like the
    // identity must still give the copied mask, as must a second sweep.
    const Mask mask(40, 4, [](int x, int y) { return 1 + (x * 13 + y * 7) % 250; });
    const Cy_Rect exclusion{0, 1, 7, 3};
    raster.SetMaskExcluding(0, 0, 40, 4, exclusion, mask.Data());
    ASSERT_EQ(raster.ExclusionMode(), 2);
    const std::string copied = Sweep(raster);
    painter.transform = IdentityAsPerspective();
    raster.SetMaskExcluding(0, 0, 40, 4, exclusion, mask.Data());
    EXPECT_EQ(raster.ExclusionMode(), 2);
    EXPECT_EQ(Sweep(raster), copied);
    EXPECT_EQ(Sweep(raster), copied);
}

TEST_F(NeareastAlphaMaskTest, RowsWiderThanTheScratchRowAreSampledInSlices)
{
    // Scaled rows and perspective rows (from a clip box starting inside a
    // block) both give the copied mask's covers across every slice boundary
    // (where spans may split differently).
    const int width = 9000;
    const Mask mask(width, 2, [](int x, int y) { return 1 + (x * 7 + y) % 255; });
    painter.clip.box = {5, 0, 16384, 16384};
    raster.SetMaskExcluding(0, 0, width, 2, {}, mask.Data());
    const std::vector<uint8_t> copied = rastertest::Coverage(raster, width, 2);

    painter.transform = Scale(1, 2);  // device rows 0 and 1 show mask rows 0 and 1
    ASSERT_EQ(painter.transform.kind, 5);
    raster.SetMaskExcluding(0, 0, width, 2, {}, mask.Data());
    EXPECT_TRUE(rastertest::Coverage(raster, width, 2) == copied);

    painter.transform = IdentityAsPerspective();
    raster.SetMaskExcluding(0, 0, width, 2, {}, mask.Data());
    EXPECT_TRUE(rastertest::Coverage(raster, width, 2) == copied);
}

}  // namespace

// The bilinear alpha-mask rasteriser: whole-pixel and snapped placements,
// scaled and half-pixel bilinear covers, turned and tilted masks, the clip
// box (and the clip region, which masks ignore), masks wider than the
// scratch row or than 16.16 positions in 32 bits, two sweeps at once on
// two threads, and placements refused before any integer conversion.
#include "lumengine/graphics/raster/Cy_VGRasterizer_AlphaMask.h"

#include "MaskFixture.h"
#include "RasterSweep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

using lumrt::Cy_VGRasterizer_AlphaMask;
using lumrt::Cy_VGTransform;
using masktest::Affine;
using masktest::IdentityAsPerspective;
using masktest::Mask;
using masktest::Painter;
using masktest::Scale;
using masktest::Translate;
using rastertest::Coverage;
using rastertest::Sweep;

namespace {

struct AlphaMaskTest : ::testing::Test {
    Painter painter;
    Cy_VGRasterizer_AlphaMask raster{&painter.clip, &painter.transform};
};

// A 3 x 2 mask with a zero at each end of its second row, and its sweep
// when copied 1:1 with its corner on (cx, cy).
const Mask kSmall(3, 2, [](int x, int y) { return y == 0 ? 10 * (x + 1) : (x == 1 ? 40 : 0); });

std::string CopiedAt(int cx, int cy)
{
    const auto s = [](int v) { return std::to_string(v); };
    return s(cy) + "-" + s(cy + 1) + ": [" + s(cx) + "," + s(cx + 3) + "):10,20,30; " + s(cy + 1) + "-" + s(cy + 2) +
           ": [" + s(cx + 1) + "," + s(cx + 3) + "):40,0";
}

TEST_F(AlphaMaskTest, WholePixelAndSnappedPlacementsCopyTheMaskUnscaled)
{
    struct Case {
        const char* name;
        Cy_VGTransform transform;
        bool snapped;
        int x, y, dx, dy;
        int cornerX, cornerY;
    };
    const Case cases[] = {
        {"identity", Translate(0, 0), false, 5, 6, 1, 2, 6, 8},
        {"whole translation", Translate(3, -2), false, 5, 6, 0, 0, 8, 4},
        {"snapped under (10.4, 3.6)", Translate(10.4, 3.6), true, 2, 3, 1, -1, 13, 6},
        {"snapped, negative half rounds away", Translate(-10.5, 0), true, 20, 0, 0, 0, 9, 0},
        {"snapped under whole scale 2", Scale(2, 2), true, 3, 4, 1, 1, 7, 9},
        {"snapped under scale 2 and (0.3, 0.4)", Scale(2, 2, 0.3, 0.4), true, 3, 4, 1, 1, 7, 9},
        {"snapped under scale 1.5", Scale(1.5, 1.5), true, 3, 5, -1, 0, 4, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        painter.transform = c.transform;
        if (c.snapped)
            raster.SetMaskSnapped(c.x, c.y, c.dx, c.dy, 3, 2, kSmall.Data());
        else
            raster.SetMask(c.x, c.y, c.dx, c.dy, 3, 2, kSmall.Data());
        EXPECT_EQ(raster.IsSnapped(), c.snapped && c.transform.kind >= 2);
        EXPECT_EQ(raster.DeviceRect(), (lumrt::Cy_Rect{c.cornerX, c.cornerY, c.cornerX + 3, c.cornerY + 2}));
        EXPECT_EQ(Sweep(raster), CopiedAt(c.cornerX, c.cornerY));
    }
}

TEST_F(AlphaMaskTest, ScaleTwoDoublesTheMaskUnlessSnapped)
{
    const Mask mask(2, 2, [](int x, int y) { return y == 0 ? 40 + 40 * x : 120 + 80 * x; });
    // Each device pixel samples at its top-left corner: odd columns and rows
    // fall halfway between mask pixels, the last ones halfway to nothing.
    const std::vector<uint8_t> doubled = {40, 60, 80, 40, 80, 110, 140, 70, 120, 160, 200, 100, 60, 80, 100, 50};

    painter.transform = Scale(2, 2);
    ASSERT_EQ(painter.transform.kind, 3);
    raster.SetMask(0, 0, 0, 0, 2, 2, mask.Data());
    EXPECT_EQ(raster.DeviceRect(), (lumrt::Cy_Rect{0, 0, 4, 4}));
    EXPECT_EQ(Coverage(raster, 4, 4), doubled);
    raster.SetMaskSnapped(0, 0, 0, 0, 2, 2, mask.Data());
    EXPECT_EQ(raster.DeviceRect(), (lumrt::Cy_Rect{0, 0, 2, 2}));
    EXPECT_EQ(Coverage(raster, 4, 4), std::vector<uint8_t>({40, 80, 0, 0, 120, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    painter.transform = Scale(2, 2, 1.5, 0);
    ASSERT_EQ(painter.transform.kind, 4);
    raster.SetMask(1, 1, 0, 0, 2, 2, mask.Data());
    EXPECT_FALSE(raster.IsSnapped());
    EXPECT_EQ(raster.DeviceRect(), (lumrt::Cy_Rect{3, 2, 8, 6}));
    raster.SetMaskSnapped(1, 1, 0, 0, 2, 2, mask.Data());
    EXPECT_EQ(raster.DeviceRect(), (lumrt::Cy_Rect{4, 2, 6, 4}));
}

TEST_F(AlphaMaskTest, HalfPixelTranslationAveragesNeighbours)
{
    static constexpr int kRow[] = {100, 50, 201};
    const Mask row(3, 1, [](int x, int) { return kRow[x]; });
    painter.transform = Translate(0.5, 0);
    raster.SetMask(4, 2, 0, 0, 3, 1, row.Data());
    EXPECT_EQ(Sweep(raster), "2-3: [4,8):50,75,125,100");

    const Mask column(1, 2, [](int, int y) { return y == 0 ? 100 : 201; });
    painter.transform = Translate(0, 0.5);
    raster.SetMask(4, 3, 0, 0, 1, 2, column.Data());
    EXPECT_EQ(Sweep(raster), "3-4: [4,5):50; 4-5: [4,5):150; 5-6: [4,5):100");
}

TEST_F(AlphaMaskTest, QuarterTurnIsAnExactTurnedCopy)
{
    const Mask mask(3, 2, [](int x, int y) { return 1 + x + 10 * y; });
    painter.transform = Affine(0, 1, -1, 0, 10, 0);  // (x, y) -> (10 - y, x)
    ASSERT_EQ(painter.transform.kind, 6);
    raster.SetMask(0, 0, 0, 0, 3, 2, mask.Data());
    EXPECT_EQ(raster.DeviceRect(), (lumrt::Cy_Rect{8, 0, 10, 3}));
    EXPECT_EQ(Sweep(raster), "0-1: [8,10):11,1; 1-2: [8,10):12,2; 2-3: [8,10):13,3");
}

TEST_F(AlphaMaskTest, ClipBoxClipsAndTheClipRegionDoesNot)
{
    const Mask mask(3, 3, [](int x, int y) { return 1 + x + 10 * y; });
    raster.SetMask(10, 10, 0, 0, 3, 3, mask.Data());
    const std::string whole = "10-11: [10,13):1,2,3; 11-12: [10,13):11,12,13; 12-13: [10,13):21,22,23";
    EXPECT_EQ(Sweep(raster), whole);

    painter.clip.box = {11, 11, 12, 40};
    EXPECT_EQ(Sweep(raster), "11-12: [11,12):12; 12-13: [11,12):22");
    painter.clip.box = {0, 20, 40, 40};  // the mask above the clip box
    EXPECT_TRUE(raster.PrepareScan());
    EXPECT_EQ(Sweep(raster), "");
    painter.clip.box = {0, 0, 40, 10};  // below it
    EXPECT_EQ(Sweep(raster), "none");

    // Masks are clipped by the box alone: neither a region with gaps nor a
    // plain one changes a band.
    painter.clip.box = {0, 0, 40, 40};
    rastertest::Region gaps({{0, 11, {{0, 11, 255}}}, {12, 20, {{12, 13, 9}}}});
    painter.clip.region = gaps.region;
    EXPECT_EQ(Sweep(raster), whole);
    rastertest::Region plain({});
    painter.clip.region = plain.region;
    EXPECT_EQ(Sweep(raster), whole);
    painter.clip.region = nullptr;
}

TEST_F(AlphaMaskTest, PerspectiveBlocksFollowTheMappingBetweenExactPoints)
{
    // A perspective matrix that maps like the identity: the interpolated
    // positions between block points must land on the mask pixels exactly,
    // for wide masks (16-pixel blocks) and narrow ones (4-pixel blocks),
    // and from a clip box that starts inside a block.
    for (const int width : {40, 10}) {
        SCOPED_TRACE(width);
        const Mask mask(width, 3, [](int x, int y) { return 1 + (x * 37 + y * 11) % 250; });
        painter.clip.box = {5, 0, 100, 100};
        painter.transform = Translate(0, 0);
        raster.SetMask(2, 1, 0, 0, width, 3, mask.Data());
        const std::string copied = Sweep(raster);
        painter.transform = IdentityAsPerspective();
        ASSERT_EQ(painter.transform.kind, 7);
        raster.SetMask(2, 1, 0, 0, width, 3, mask.Data());
        EXPECT_EQ(Sweep(raster), copied);
        EXPECT_EQ(Sweep(raster), copied);  // a second sweep of the same set-up
    }
}

TEST_F(AlphaMaskTest, TiltedMaskMatchesTheExactMapping)
{
    // A real perspective over a smooth mask with steep slopes: every pixel
    // well inside the mask is within two levels of bilinear sampling at the
    // exactly mapped point.
    const int w = 64, h = 32;
    const Mask mask(w, h, [](int x, int y) { return int(127.5 + 127 * std::sin(x * 0.45) * std::cos(y * 0.3)); });
    const double quad[8] = {3, 1, 70, 6, 66, 38, 0, 30};
    Cy_VGTransform t;
    ASSERT_TRUE(t.RectToQuad(0, 0, w, h, quad));
    ASSERT_EQ(t.kind, 7);
    painter.transform = t;
    raster.SetMask(0, 0, 0, 0, w, h, mask.Data());
    const std::vector<uint8_t> covers = Coverage(raster, 80, 48);

    Cy_VGTransform inverse = t;
    ASSERT_TRUE(inverse.Invert());
    inverse.Normalize();
    int compared = 0, worst = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 80; ++x) {
            double u = x + 0.5, v = y + 0.5;
            inverse.TransformPoint(u, v);
            u -= 0.5, v -= 0.5;
            if (u < 1 || v < 1 || u > w - 2 || v > h - 2)
                continue;
            const int i = int(std::floor(u)), j = int(std::floor(v));
            const double fx = u - i, fy = v - j;
            const double exact = (mask(i, j) * (1 - fx) + mask(i + 1, j) * fx) * (1 - fy) +
                                 (mask(i, j + 1) * (1 - fx) + mask(i + 1, j + 1) * fx) * fy;
            worst = std::max(worst, int(std::lround(std::fabs(covers[size_t(y) * 80 + size_t(x)] - exact))));
            ++compared;
        }
    }
    EXPECT_GT(compared, 1500);
    EXPECT_LE(worst, 2);
}

// Mask column i of a wide test row: never 0, so no span is cut short.
int WideValue(int i)
{
    return 1 + (i * 7) % 255;
}

TEST_F(AlphaMaskTest, RowsWiderThanTheScratchRowAreSampledInSlices)
{
    const int width = 9000;
    const Mask mask(width, 2, [](int x, int y) { return WideValue(x + y); });
    painter.transform = Translate(0.5, 0);
    raster.SetMask(0, 0, 0, 0, width, 2, mask.Data());
    const std::vector<uint8_t> covers = Coverage(raster, width + 1, 2);
    int wrong = 0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x <= width; ++x)
            wrong += covers[size_t(y) * (width + 1) + size_t(x)] != ((mask(x - 1, y) + mask(x, y)) >> 1);
    EXPECT_EQ(wrong, 0);
}

TEST_F(AlphaMaskTest, MaskColumnsPast32767StayExact)
{
    // 16.16 positions of these columns do not fit 32 bits.
    const int width = 40000;
    const Mask mask(width, 1, [](int x, int) { return WideValue(x); });
    painter.transform = Translate(-30000.5, 0);
    raster.SetMask(0, 0, 0, 0, width, 1, mask.Data());
    EXPECT_EQ(raster.DeviceRect(), (lumrt::Cy_Rect{-30000, 0, 10000, 1}));
    const std::vector<uint8_t> covers = Coverage(raster, 10000, 1);
    int wrong = 0;
    for (int x = 0; x < 10000; ++x)
        wrong += covers[size_t(x)] != ((mask(x + 30000, 0) + mask(x + 30001, 0)) >> 1);
    EXPECT_EQ(wrong, 0);
}

TEST(AlphaMaskThreads, TwoRasterisersSweepAtOnce)
{
    // Each rasteriser samples through its own scratch row: two sweeps of
    // wide, fractionally placed masks on two threads both stay exact.
    const int width = 5000, height = 6;
    struct Sweeper {
        explicit Sweeper(int salt) : mask(width, height, [salt](int x, int y) { return WideValue(x * salt + y); })
        {
            painter.transform = Translate(0.25, 0.5);
            raster.SetMask(0, 0, 0, 0, width, height, mask.Data());
            expected = Coverage(raster, width + 1, height + 1);
        }
        Mask mask;
        Painter painter;
        Cy_VGRasterizer_AlphaMask raster{&painter.clip, &painter.transform};
        std::vector<uint8_t> expected;
        int wrong = 0;
    };
    Sweeper a(3), b(5);
    ASSERT_NE(a.expected, b.expected);
    std::atomic<int> ready{0};
    const auto run = [&ready](Sweeper* s) {
        ++ready;
        while (ready.load() < 2) {
        }
        for (int i = 0; i < 40; ++i)
            s->wrong += Coverage(s->raster, width + 1, height + 1) != s->expected;
    };
    std::thread first(run, &a), second(run, &b);
    first.join();
    second.join();
    EXPECT_EQ(a.wrong, 0);
    EXPECT_EQ(b.wrong, 0);
}

TEST_F(AlphaMaskTest, PlacementsOutOfRangeDrawNothingAndNeverOverflow)
{
    const Mask mask(3, 2, [](int, int) { return 7; });
    struct Case {
        const char* name;
        Cy_VGTransform transform;
        int x, dx, width, height;
        bool data;
        lumrt::Cy_Rect clip;
        const char* sweep;
        bool snappedNothing = true;  // SetMaskSnapped refuses it as well
    };
    Cy_VGTransform nanScale = Scale(2, 2);
    nanScale.sx = NAN;
    Cy_VGTransform infinite = Translate(0.5, 0);
    infinite.tx = INFINITY;
    Cy_VGTransform unknown = Scale(2, 2);
    unknown.kind = 9;
    const lumrt::Cy_Rect all{0, 0, 16384, 16384}, small{0, 0, 3, 2};
    const Case cases[] = {
        {"not-a-number entry", nanScale, 0, 0, 3, 2, true, all, ""},
        {"infinite translation", infinite, 0, 0, 3, 2, true, all, ""},
        {"whole translation far out", Translate(1e12, 0), 0, 0, 3, 2, true, all, ""},
        {"fractional translation far out", Translate(1e12 + 0.5, 0), 0, 0, 3, 2, true, all, ""},
        {"corner past the integer range", Translate(0, 0), INT32_MAX, INT32_MAX, 3, 2, true, all, ""},
        {"corner past the coordinate limit", Scale(2, 2), 8388607, 1, 3, 2, true, all, ""},
        {"singular scale", Scale(0, 0), 0, 0, 3, 2, true, all, "", false},
        {"unknown kind", unknown, 0, 0, 3, 2, true, all, ""},
        {"no width", Translate(0, 0), 0, 0, 0, 2, true, all, ""},
        {"negative height", Translate(0, 0), 0, 0, 3, -2, true, all, ""},
        {"no data", Translate(0, 0), 0, 0, 3, 2, false, all, ""},
        {"huge scale, cut to the clip box", Scale(1e9, 1e9), 0, 0, 3, 2, true, small,
         "0-1: [0,3):7,7,7; 1-2: [0,3):7,7,7", false},
        {"tiny scale, one pixel at the corner's cover", Scale(1e-12, 1e-12), 0, 0, 3, 2, true, all, "0-1: [0,1):7",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        painter.transform = c.transform;
        painter.clip.box = c.clip;
        raster.SetMask(c.x, 0, c.dx, 0, c.width, c.height, c.data ? mask.Data() : nullptr);
        EXPECT_EQ(Sweep(raster), c.sweep);
        raster.SetMaskSnapped(c.x, 0, c.dx, 0, c.width, c.height, c.data ? mask.Data() : nullptr);
        if (c.snappedNothing)
            EXPECT_EQ(Sweep(raster), "");
    }
}

TEST_F(AlphaMaskTest, PerspectiveThroughTheHorizonStaysInBounds)
{
    // The mapped box reaches the line where the perspective divisor is 0:
    // whatever the covers, every sample stays inside the mask.
    const Mask mask(12, 8, [](int x, int y) { return 1 + x + 8 * y; });
    Cy_VGTransform t;
    t.w0 = -0.2;
    t.Normalize();
    ASSERT_EQ(t.kind, 7);
    painter.transform = t;
    painter.clip.box = {-64, -64, 64, 64};
    raster.SetMask(-4, -4, 0, 0, 12, 8, mask.Data());
    ASSERT_TRUE(raster.PrepareScan());
    lumrt::Cy_VGScanlineBand band{};
    int bands = 0;
    while (raster.NextBand(band))
        ++bands;
    band.Release();
    EXPECT_LE(bands, 128);
}

}  // namespace

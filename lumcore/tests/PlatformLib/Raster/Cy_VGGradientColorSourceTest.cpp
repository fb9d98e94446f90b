// Gradient ramps (interpolation, stops, direction, reuse), ramp lengths of
// each kind, the spans of each mapping kind, and points far outside any
// drawing.
#include "lumpaint/PlatformLib/Raster/Cy_VGGradientColorSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kBlack = 0x00000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

uint32_t B(uint32_t w, int i) { return (w >> (8 * i)) & 255u; }

TEST(GradientRamp, TwoColoursStepByTruncatedQuotient)
{
    Cy_VGGradientColorSource g;
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kHorizontal, 0, 0, 4, 0, kBlack, kWhite, nullptr, 0));
    ASSERT_EQ(g.length, 4);
    const uint32_t expected[4] = {0x00000000u, 0x3F3F3F3Fu, 0x7F7F7F7Fu, 0xBFBFBFBFu};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.ramp[i], expected[i]) << i;
}

TEST(GradientRamp, StopsAndRepeatedPositions)
{
    // Stops at 0.5 red then 0.5 green: the second moves nothing and red
    // stays the running colour toward the last colour.
    const uint32_t red = 0xFFFF0000u, green = 0xFF00FF00u;
    const Cy_VGGradientStop stops[2] = {{0.5f, red}, {0.5f, green}};
    Cy_VGGradientColorSource g;
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kHorizontal, 0, 0, 8, 0, kBlack, kWhite, stops, 2));
    EXPECT_EQ(g.ramp[0], kBlack);
    EXPECT_EQ(g.ramp[4], red);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(B(g.ramp[i], 1), B(g.ramp[i], 0)) << "green never enters, entry " << i;

    // Stop positions past the end or undefined write nothing beyond the ramp.
    const Cy_VGGradientStop wild[3] = {{NAN, red}, {7.5f, green}, {-3.0f, red}};
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kHorizontal, 0, 0, 8, 0, kBlack, kWhite, wild, 3));
    EXPECT_EQ(g.ramp[0], kBlack);
    EXPECT_EQ(B(g.ramp[7], 1), 0xDF);
}

// One source filling gradient after gradient, as a painter's does, gives
// each the ramp a fresh source builds for it, whether its ramp was the
// current one, one kept beside it or one built anew over a kept one's
// storage: stops that differ only in a colour or a position, an undefined
// position, ramps too long to keep, and more styles than are kept.
TEST(GradientRamp, ReusedRampsAreTheRampsOfTheirInputs)
{
    const uint32_t red = 0xFFFF0000u, green = 0xFF00FF00u;
    const Cy_VGGradientStop one[1] = {{0.25f, red}};
    const Cy_VGGradientStop redder[1] = {{0.25f, 0xFFFF0001u}};
    const Cy_VGGradientStop later[1] = {{0.5f, red}};
    const Cy_VGGradientStop odd[2] = {{NAN, green}, {0.75f, red}};
    struct Style {
        int32_t kind, x2, y2;
        uint32_t from, to;
        const Cy_VGGradientStop* stops;
        int32_t count;
    };
    const Style styles[] = {
        {Cy_VGGradientColorSource::kHorizontal, 24, 0, kBlack, kWhite, nullptr, 0},
        {Cy_VGGradientColorSource::kVertical, 0, 24, kBlack, kWhite, one, 1},  // the same length, a stop
        {Cy_VGGradientColorSource::kVertical, 0, 24, kBlack, kWhite, redder, 1},
        {Cy_VGGradientColorSource::kVertical, 0, 24, kBlack, kWhite, later, 1},
        {Cy_VGGradientColorSource::kHorizontal, 24, 0, kBlack, green, odd, 2},
        {Cy_VGGradientColorSource::kHorizontal, 6000, 0, red, green, one, 1},  // too long to keep
        {Cy_VGGradientColorSource::kRadial, 30, 40, green, kWhite, later, 1},
        {Cy_VGGradientColorSource::kHorizontal, 24, 0, kWhite, kBlack, nullptr, 0},
    };
    const int order[] = {0, 1, 0, 2, 3, 1, 4, 5, 0, 5, 6, 7, 1, 2, 3, 4, 6, 0, 7, 7, 2, 5, 3, 1, 0};
    Cy_VGGradientColorSource reused;
    for (int i : order) {
        SCOPED_TRACE(i);
        const Style& st = styles[i];
        Cy_VGGradientColorSource fresh;
        ASSERT_TRUE(fresh.Init(Cy_VGTransform(), st.kind, 0, 0, st.x2, st.y2, st.from, st.to, st.stops, st.count));
        ASSERT_TRUE(reused.Init(Cy_VGTransform(), st.kind, 0, 0, st.x2, st.y2, st.from, st.to, st.stops, st.count));
        ASSERT_EQ(reused.length, fresh.length);
        ASSERT_TRUE(std::equal(fresh.ramp.begin(), fresh.ramp.begin() + fresh.length, reused.ramp.begin()));
    }
}

TEST(GradientRamp, LengthAndDirectionByKind)
{
    Cy_VGGradientColorSource g;
    // Diagonal W 100, H 50: (H*H)/(W*W) is 0, S = 3125, L = 2 * 55.
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kDiagonal, 0, 0, 100, 50, kBlack, kWhite, nullptr, 0));
    EXPECT_EQ(g.length, 110);
    EXPECT_FALSE(g.antiDiagonal);
    {
        // The bottom-right corner lies past 110 along the ramp: last colour.
        Cy_VGSpanColors corner;
        if (g.GenerateSpan(49, 50, 90, 100, corner)) {
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(corner.colours[i], kWhite) << i;
        } else {
            EXPECT_EQ(corner.colour, kWhite);
        }
    }
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kDiagonal, 0, 50, 100, 0, kBlack, kWhite, nullptr, 0));
    EXPECT_TRUE(g.antiDiagonal);
    EXPECT_EQ(g.rampStart, int64_t(110 - 100) << 16);
    // A one-pixel diagonal has length 0: below 0 first colour, else last.
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kDiagonal, 0, 0, 1, 1, kBlack, kWhite, nullptr, 0));
    EXPECT_EQ(g.length, 0);
    Cy_VGSpanColors answer;
    EXPECT_FALSE(g.GenerateSpan(0, 1, 0, 5, answer));
    EXPECT_EQ(answer.colour, kWhite);

    // Vertical from (0, 100) to (0, 0) swaps the colours: row 0 is the end.
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kVertical, 0, 100, 0, 0, kBlack, kWhite, nullptr, 0));
    EXPECT_FALSE(g.GenerateSpan(0, 10, 0, 5, answer));
    EXPECT_EQ(answer.colour, kWhite);
    EXPECT_EQ(answer.y1, 1);
    g.GenerateSpan(99, 100, 0, 5, answer);
    EXPECT_LT(B(answer.colour, 0), 4u);

    // Radial whose second point lies up-left of the first: that point is the centre.
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kRadial, 50, 40, 10, 20, kBlack, kWhite, nullptr, 0));
    EXPECT_EQ(g.centreX, 10);
    EXPECT_EQ(g.centreY, 20);
    EXPECT_EQ(g.length, int(std::sqrt(40.0 * 40 + 20 * 20)));

    EXPECT_FALSE(g.Init(Cy_VGTransform(), 7, 0, 0, 10, 10, kBlack, kWhite, nullptr, 0));
    EXPECT_FALSE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kDiagonal, 5, 0, 5, 10, kBlack, kWhite, nullptr, 0));
    EXPECT_FALSE(g.GenerateSpan(0, 1, 0, 5, answer));
    EXPECT_EQ(answer.colour, kBlack);
}

TEST(GradientRamp, SquareRootTable)
{
    EXPECT_EQ(g_VGSqrtTable[0], 0);
    EXPECT_EQ(g_VGSqrtTable[1], 2048);
    EXPECT_EQ(g_VGSqrtTable[2], 2896);
    EXPECT_EQ(Cy_VGGradientColorSource::FastSqrt(1024), 32u);  // table[256] >> 10
    for (uint64_t v : {0ull, 1ull, 99ull, 1000ull, 123456ull, 1ull << 31, (1ull << 40) + 7})
        EXPECT_NEAR(double(Cy_VGGradientColorSource::FastSqrt(v)), std::sqrt(double(v)), 1.0 + std::sqrt(double(v)) / 500)
            << v;
}

TEST(GradientSpan, UnmappedHorizontalPointsIntoTheRamp)
{
    Cy_VGGradientColorSource g;
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kHorizontal, 10, 0, 110, 0, kBlack, kWhite, nullptr, 0));
    Cy_VGSpanColors answer;
    ASSERT_TRUE(g.GenerateSpan(3, 9, 20, 30, answer));
    EXPECT_EQ(answer.colours, g.ramp.data() + 10);
    EXPECT_EQ(answer.y1, 9);  // horizontal answers hold for all rows asked
    // Partly before the start: first colours, then the ramp.
    ASSERT_TRUE(g.GenerateSpan(0, 1, 5, 15, answer));
    EXPECT_EQ(answer.colours[0], kBlack);
    EXPECT_EQ(answer.colours[4], kBlack);
    EXPECT_EQ(answer.colours[9], g.ramp[4]);
    // Wholly past the end: one constant colour.
    EXPECT_FALSE(g.GenerateSpan(0, 1, 200, 210, answer));
    EXPECT_EQ(answer.colour, kWhite);

    // A whole-pixel translation shifts positions by the inverse's offset.
    ASSERT_TRUE(g.Init(Cy_VGTransform::Translation(5, 0), Cy_VGGradientColorSource::kHorizontal, 10, 0, 110, 0, kBlack,
                       kWhite, nullptr, 0));
    ASSERT_TRUE(g.GenerateSpan(0, 1, 25, 30, answer));
    EXPECT_EQ(answer.colours, g.ramp.data() + 10);
}

// An answer calls its colours opaque only when the end colours and every
// stop are, and then every colour it gives is, for each kind and mapping.
TEST(GradientSpan, AnswersAreOpaqueOnlyWhenEveryColourIs)
{
    const uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu, clearRed = 0x80FF0000u;
    const Cy_VGGradientStop opaqueStop[1] = {{0.3f, 0xFF00FF00u}};
    const Cy_VGGradientStop clearStop[1] = {{0.3f, 0x7F00FF00u}};
    struct Case {
        uint32_t first, last;
        const Cy_VGGradientStop* stops;
        bool opaque;
    } cases[] = {
        {red, blue, nullptr, true},     {red, blue, opaqueStop, true}, {red, blue, clearStop, false},
        {clearRed, blue, nullptr, false}, {red, clearRed, nullptr, false},
    };
    const int32_t kinds[] = {Cy_VGGradientColorSource::kHorizontal, Cy_VGGradientColorSource::kDiagonal,
                             Cy_VGGradientColorSource::kRadial};
    for (const Case& c : cases)
        for (int32_t kind : kinds)
            for (const Cy_VGTransform& t : {Cy_VGTransform(), Cy_VGTransform::Rotation(0.3)}) {
                Cy_VGGradientColorSource g;
                ASSERT_TRUE(g.Init(t, kind, 10, 10, 90, 50, c.first, c.last, c.stops, c.stops ? 1 : 0));
                Cy_VGSpanColors answer;
                ASSERT_TRUE(g.GenerateSpan(20, 21, 0, 120, answer));
                EXPECT_EQ(answer.opaque, c.opaque) << "kind " << kind;
                if (answer.opaque)
                    for (int i = 0; i < 120; ++i)
                        ASSERT_EQ(answer.colours[i] >> 24, 255u) << "kind " << kind << " pixel " << i;
            }
}

// Runs that begin before the ramp or end past it, walked forwards (one
// entry a pixel, unmapped) and backwards (mirrored): the first colour at
// positions below 0, the ramp's entry, the last colour from its end on.
TEST(GradientSpan, RunsCrossingTheRampsEnds)
{
    const uint32_t from = 0xFF000000u, to = 0xFF0000FFu;
    Cy_VGGradientColorSource g;
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kHorizontal, 10, 0, 110, 0, from, to, nullptr, 0));
    struct Run {
        int32_t x0, x1;
    };
    for (const Run& r : {Run{0, 130}, Run{-40, 12}, Run{109, 111}, Run{50, 300}, Run{9, 11}}) {
        Cy_VGSpanColors answer;
        ASSERT_TRUE(g.GenerateSpan(2, 3, r.x0, r.x1, answer)) << r.x0;
        for (int32_t x = r.x0; x < r.x1; ++x) {
            const uint32_t want = x < 10 ? from : x >= 110 ? to : g.ramp[size_t(x - 10)];
            ASSERT_EQ(answer.colours[x - r.x0], want) << r.x0 << ": x " << x;
        }
    }

    // Mirrored about x = 100: device pixels [50, 250) run from position
    // 149 back to -50 in 200 steps of -(199 * 65536 / 200), truncated.
    Cy_VGTransform mirror = Cy_VGTransform::Scaling(-1, 1);
    mirror.Multiply(Cy_VGTransform::Translation(200, 0));
    ASSERT_EQ(mirror.kind, Cy_VGTransform::kAffine);
    ASSERT_TRUE(g.Init(mirror, Cy_VGGradientColorSource::kHorizontal, 0, 0, 100, 0, from, to, nullptr, 0));
    Cy_VGSpanColors answer;
    ASSERT_TRUE(g.GenerateSpan(0, 1, 50, 250, answer));
    const int64_t step = -(int64_t(199) * 65536) / 200;
    for (int i = 0; i < 200; ++i) {
        const int64_t entry = (int64_t(149) * 65536 + i * step) >> 16;
        const uint32_t want = entry < 0 ? from : entry >= 100 ? to : g.ramp[size_t(entry)];
        ASSERT_EQ(answer.colours[i], want) << i;
    }
}

// Affine and perspective spans stay within a ramp entry or two of the
// exact position of each pixel centre.
TEST(GradientSpan, MappedSpansFollowTheExactPositions)
{
    Cy_VGTransform affine;
    affine.a = 1.5;
    affine.c = 0.25;
    affine.tx = 3.25;
    affine.Normalize();
    Cy_VGTransform perspective;
    perspective.w0 = 0.0005;
    perspective.a = 1.1;
    perspective.Normalize();
    ASSERT_EQ(perspective.kind, Cy_VGTransform::kPerspective);

    for (const Cy_VGTransform* t : {&affine, &perspective}) {
        Cy_VGGradientColorSource g;
        ASSERT_TRUE(g.Init(*t, Cy_VGGradientColorSource::kHorizontal, 0, 0, 256, 0, 0xFF000000u, 0xFF0000FFu, nullptr, 0));
        for (int y : {0, 7, 40}) {
            Cy_VGSpanColors answer;
            ASSERT_TRUE(g.GenerateSpan(y, y + 1, 3, 203, answer));
            for (int x = 3; x < 203; ++x) {
                double sx = x + 0.5, sy = y + 0.5;
                g.inverse.TransformPoint(sx, sy);
                const double exact = sx < 0 ? 0 : (sx >= 256 ? 255 : sx * 255 / 256);
                EXPECT_NEAR(double(B(answer.colours[x - 3], 0)), exact, 2.5) << "kind " << t->kind << " x " << x;
            }
        }
    }
}

TEST(GradientSpan, RadialDistanceUnmappedAndScaled)
{
    Cy_VGGradientColorSource g;
    ASSERT_TRUE(g.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kRadial, 0, 0, 64, 0, 0xFF000000u, 0xFF0000FFu, nullptr, 0));
    Cy_VGSpanColors answer;
    ASSERT_TRUE(g.GenerateSpan(0, 1, 0, 64, answer));
    EXPECT_EQ(answer.colours[32], g.ramp[32]);  // distance exactly 32
    // The table root is coarse above 1023: distance 63 reads entry 62.
    const uint32_t root63 = Cy_VGGradientColorSource::FastSqrt(63 * 63);
    EXPECT_EQ(root63, 62u);
    EXPECT_EQ(answer.colours[63], g.ramp[root63]);
    // Scaled by 2, device column 64 lies at distance 32.
    ASSERT_TRUE(g.Init(Cy_VGTransform::Scaling(2, 2), Cy_VGGradientColorSource::kRadial, 0, 0, 64, 0, 0xFF000000u,
                       0xFF0000FFu, nullptr, 0));
    ASSERT_TRUE(g.GenerateSpan(0, 1, 0, 128, answer));
    EXPECT_NEAR(double(B(answer.colours[64], 0)), double(B(g.ramp[32], 0)), 1.0);
    EXPECT_EQ(answer.colours[127], g.ramp[root63]);
}

// Points far outside any drawing, singular and undefined mappings: the
// ramp length is capped and every answer stays inside its buffers.
TEST(GradientSpan, FarPointsAndDegenerateMappings)
{
    Cy_VGTransform singular;
    singular.a = 0;
    singular.d = 0;
    singular.Normalize();
    Cy_VGTransform undefined;
    undefined.a = NAN;
    undefined.w1 = 1e-300;
    undefined.Normalize();
    Cy_VGTransform huge = Cy_VGTransform::Scaling(1e-12, 3e-9);
    for (const Cy_VGTransform& t : {Cy_VGTransform(), singular, undefined, huge, Cy_VGTransform::Translation(-2e9, 2e9)}) {
        for (int kind = 0; kind < 4; ++kind) {
            Cy_VGGradientColorSource g;
            g.Init(t, kind, -2000000000, 7, 2000000000, -2000000000, kBlack, kWhite, nullptr, 0);
            EXPECT_LE(g.length, Cy_VGGradientColorSource::kMaxRampLength);
            Cy_VGSpanColors answer;
            for (int y : {-5, 0, 16000}) {
                if (g.GenerateSpan(y, y + 1, -20, 300, answer)) {
                    volatile uint32_t sink = 0;
                    for (int i = 0; i < 320; ++i)
                        sink = sink + answer.colours[i];
                }
            }
        }
    }
}

TEST(ColorSource, SolidAndGeometry)
{
    Cy_VGColorSource solid(0x80112233u);
    Cy_VGSpanColors answer;
    EXPECT_FALSE(solid.GenerateSpan(0, 4, 0, 10, answer));
    EXPECT_EQ(answer.colour, 0x80112233u);
    EXPECT_FALSE(solid.IsPremultiplied());

    // A 10x10 source onto a 20x20 target at (5, 5), then moved by 3.
    solid.SetGeometry(Cy_VGTransform::Translation(3, 0), Cy_VGRect{0, 0, 10, 10}, Cy_VGRect{5, 5, 25, 25});
    double x = 10, y = 10;
    solid.forward.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 28);
    EXPECT_DOUBLE_EQ(y, 25);
    EXPECT_EQ(solid.deviceBounds.left, 8);
    EXPECT_EQ(solid.deviceBounds.right, 28);
    x = 28;
    y = 25;
    solid.inverse.TransformPoint(x, y);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 10, 1e-9);
}

}  // namespace

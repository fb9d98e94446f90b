// Gradients: placement on a box, the mode and ramp geometry each pair of
// points gets, the colours at the pads and along the ramp, stops and the
// middle colour, the table square root, and the gradients that have no
// length or are far too long.
#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/source/Cy_VGGradientColorSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace lumrt {
namespace {

using Source = Cy_VGGradientColorSource;

constexpr Cy_Colorref kBlack{0, 0, 0, 255};
constexpr Cy_Colorref kWhite{255, 255, 255, 255};
constexpr Cy_Colorref kRed{0, 0, 255, 255};
constexpr Cy_Colorref kBlue{255, 0, 0, 255};
constexpr Cy_Colorref kGreen{0, 255, 0, 255};

// A gradient of the type between device points, placed on the box the
// points span: each point at 0 or 100 percent of it.
void Place(Cy_Gradient& g, int32_t type, int x1, int y1, int x2, int y2)
{
    g.type = type;
    g.startColour = kRed;
    g.endColour = kBlue;
    g.startXPercent = x1 > x2 ? 100 : 0;
    g.startYPercent = y1 > y2 ? 100 : 0;
    g.endXPercent = x2 > x1 ? 100 : 0;
    g.endYPercent = y2 > y1 ? 100 : 0;
    g.CalcGradientPosition(Cy_Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    EXPECT_EQ(g.start.x, x1);
    EXPECT_EQ(g.start.y, y1);
    EXPECT_EQ(g.end.x, x2);
    EXPECT_EQ(g.end.y, y2);
}

// The colour of one device pixel.
Cy_Colorref At(Source& s, int x, int y)
{
    Cy_VGSourceSpan span;
    const bool many = s.GenerateSpan(y, y + 1, x, x + 1, span);
    EXPECT_EQ(span.x0, x);
    EXPECT_EQ(span.x1, x + 1);
    EXPECT_EQ(span.y, y);
    return many ? Cy_Colorref::FromPixel(span.colours[0]) : span.colour;
}

TEST(Cy_Gradient, CalcGradientPositionPlacesThePercentagesOnTheBox)
{
    struct Row {
        double sx, sy, ex, ey;
        Cy_Rect box;
        Cy_Point start, end;
    } rows[] = {
        {0, 0, 100, 100, {0, 0, 200, 100}, {0, 0}, {200, 100}},
        {-5, -1, 50, 25, {10, 20, 110, 220}, {10, 20}, {60, 70}},
        // Truncated toward zero, also left of the origin.
        {33.3, 0, 100, 50, {-100, -10, 0, 0}, {-66, -10}, {0, -5}},
        // Out past the coordinate range, or not a number.
        {1e300, std::numeric_limits<double>::quiet_NaN(), 100, 1e300, {0, 0, 10, 10},
         {int32_t(kVGCoordLimit), 0}, {10, int32_t(kVGCoordLimit)}},
    };
    for (const Row& row : rows) {
        Cy_Gradient g;
        g.startXPercent = row.sx, g.startYPercent = row.sy, g.endXPercent = row.ex, g.endYPercent = row.ey;
        g.CalcGradientPosition(row.box);
        EXPECT_EQ(g.start.x, row.start.x) << row.sx;
        EXPECT_EQ(g.start.y, row.start.y) << row.sx;
        EXPECT_EQ(g.end.x, row.end.x) << row.sx;
        EXPECT_EQ(g.end.y, row.end.y) << row.sx;
    }
}

TEST(Cy_Gradient, TheSameBoxKeepsPointsAndSourceANewBoxDropsThem)
{
    Cy_Gradient g;
    Place(g, Cy_Gradient::kLinear, 0, 0, 100, 0);
    const Cy_VGTransform identity;
    Source* first = g.GetGradientColorSource(identity);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g.GetGradientColorSource(identity), first);

    g.endXPercent = 50;
    g.CalcGradientPosition(Cy_Rect{0, 0, 100, 0});
    EXPECT_EQ(g.end.x, 100) << "same box: nothing recomputed";
    EXPECT_EQ(g.GetGradientColorSource(identity), first);

    g.CalcGradientPosition(Cy_Rect{0, 0, 200, 0});
    EXPECT_EQ(g.end.x, 100);
    Source* placed = g.GetGradientColorSource(identity);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->RampLength(), 100);

    // Another transform configures the source anew.
    Cy_VGTransform moved;
    moved.tx = 7;
    moved.Normalize();
    Source* again = g.GetGradientColorSource(moved);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Inverse().kind, 1);
    EXPECT_EQ(again->Inverse().tx, -7);
}

TEST(Cy_Gradient, EachPairOfPointsGetsItsModeAndRamp)
{
    struct Row {
        const char* what;
        int32_t type;
        int x1, y1, x2, y2;
        int32_t mode, length;
        int64_t xFactor, yFactor, offset;
        bool exchanged, antiDiagonal;
    } rows[] = {
        {"vertical", Cy_Gradient::kLinear, 10, 20, 10, 120, Source::kVertical, 100, 0, 65536, 0, false, false},
        {"vertical upwards", Cy_Gradient::kLinear, 10, 120, 10, 20, Source::kVertical, 100, 0, 65536, 0, true,
         false},
        {"horizontal leftwards", Cy_Gradient::kLinear, 110, 5, 10, 5, Source::kHorizontal, 100, 65536, 0, 0, true,
         false},
        {"diagonal", Cy_Gradient::kLinear, 0, 0, 2, 3, Source::kDiagonal, 6, 65536, 98304, 0, false, false},
        {"diagonal backwards", Cy_Gradient::kLinear, 2, 3, 0, 0, Source::kDiagonal, 6, 65536, 98304, 0, true,
         false},
        // (dx^2 + dy^2) / dx = 12500 / 100: the end point's own index.
        {"anti-diagonal", Cy_Gradient::kLinear, 0, 50, 100, 0, Source::kDiagonal, 125, 65536, -32768,
         25 * 65536, false, true},
        {"radial", Cy_Gradient::kRadial, 50, 50, 80, 90, Source::kRadial, 50, 0, 0, 0, false, false},
    };
    for (const Row& row : rows) {
        Cy_Gradient g;
        Place(g, row.type, row.x1, row.y1, row.x2, row.y2);
        Source* s = g.GetGradientColorSource(Cy_VGTransform{});
        ASSERT_NE(s, nullptr) << row.what;
        EXPECT_EQ(s->Mode(), row.mode) << row.what;
        EXPECT_EQ(s->RampLength(), row.length) << row.what;
        EXPECT_EQ(s->XFactor(), row.xFactor) << row.what;
        EXPECT_EQ(s->YFactor(), row.yFactor) << row.what;
        EXPECT_EQ(s->Offset(), row.offset) << row.what;
        EXPECT_EQ(s->AntiDiagonal(), row.antiDiagonal) << row.what;
        EXPECT_EQ(s->RampStartColour(), row.exchanged ? kBlue : kRed) << row.what;
        EXPECT_EQ(s->RampEndColour(), row.exchanged ? kRed : kBlue) << row.what;
        EXPECT_EQ(s->ConstantColour(), kBlue) << row.what;
        EXPECT_FALSE(s->IsPremultiplied());
        if (row.mode == Source::kRadial) {
            EXPECT_EQ(s->Centre().x, 50);
            EXPECT_EQ(s->Centre().y, 50);
        }
    }
}

TEST(Cy_Gradient, CoincidingPointsAndOtherTypesGiveNoSource)
{
    for (int32_t type : {Cy_Gradient::kLinear, Cy_Gradient::kRadial}) {
        Cy_Gradient g;
        Place(g, type, 30, 40, 30, 40);
        EXPECT_EQ(g.GetGradientColorSource(Cy_VGTransform{}), nullptr) << type;
    }
    for (int32_t type : {0, 3, -1}) {
        Cy_Gradient g;
        Place(g, type, 0, 0, 100, 0);
        EXPECT_EQ(g.GetGradientColorSource(Cy_VGTransform{}), nullptr) << type;
    }
}

TEST(Cy_Gradient, VerticalPadsAboveTheStartAndFromTheEnd)
{
    Cy_Gradient g;
    Place(g, Cy_Gradient::kLinear, 10, 20, 10, 120);
    Source* s = g.GetGradientColorSource(Cy_VGTransform{});
    ASSERT_NE(s, nullptr);
    for (int y : {-1000, 0, 19, 20})
        EXPECT_EQ(At(*s, 10, y), kRed) << y;
    for (int y : {120, 121, 5000})
        EXPECT_EQ(At(*s, 10, y), kBlue) << y;
    // One colour per row, whatever the columns.
    Cy_VGSourceSpan span;
    EXPECT_FALSE(s->GenerateSpan(70, 90, -50, 400, span));
    EXPECT_EQ(span.y, 70);
    EXPECT_EQ(span.yEnd, 71);
    EXPECT_EQ(span.colour, Cy_Colorref::FromPixel(s->Ramp()[50]));
}

TEST(Cy_Gradient, HorizontalLeftwardsStillStartsAtTheStartPoint)
{
    Cy_Gradient g;
    Place(g, Cy_Gradient::kLinear, 110, 5, 10, 5);
    Source* s = g.GetGradientColorSource(Cy_VGTransform{});
    ASSERT_NE(s, nullptr);
    for (int x : {110, 111, 900})
        EXPECT_EQ(At(*s, x, 5), kRed) << x;
    for (int x : {-900, 9, 10})
        EXPECT_EQ(At(*s, x, 5), kBlue) << x;

    // A row inside the ramp points into it and holds for every row asked.
    Cy_VGSourceSpan span;
    ASSERT_TRUE(s->GenerateSpan(0, 30, 20, 60, span));
    EXPECT_EQ(span.yEnd, 30);
    EXPECT_EQ(span.colours, s->Ramp() + 10);
    // Across both pads: start pad, the whole ramp, end pad.
    ASSERT_TRUE(s->GenerateSpan(0, 30, 0, 120, span));
    EXPECT_EQ(span.yEnd, 30);
    for (int i = 0; i < 120; ++i) {
        const uint32_t expected = i < 10 ? kBlue.Pixel() : i < 110 ? s->Ramp()[i - 10] : kRed.Pixel();
        ASSERT_EQ(span.colours[i], expected) << i;
    }
    // Wholly in one pad: one colour.
    EXPECT_FALSE(s->GenerateSpan(0, 30, 200, 300, span));
    EXPECT_EQ(span.colour, kRed);
    EXPECT_EQ(span.yEnd, 30);
}

TEST(Cy_Gradient, RadialRingsRunOutAtTheRadius)
{
    Cy_Gradient g;
    Place(g, Cy_Gradient::kRadial, 50, 50, 80, 90);
    Source* s = g.GetGradientColorSource(Cy_VGTransform{});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(At(*s, 50, 50), kRed);
    EXPECT_EQ(At(*s, 50 + 40, 50), Cy_Colorref::FromPixel(s->Ramp()[40]));
    EXPECT_EQ(At(*s, 50 - 30, 50 + 40), kBlue);
    EXPECT_EQ(At(*s, 50, 50 - 50), kBlue);
    EXPECT_EQ(At(*s, 50 + 3, 50 - 4), Cy_Colorref::FromPixel(s->Ramp()[5]));
    // Far out in every direction: the end colour, no overflow.
    EXPECT_EQ(At(*s, INT32_MAX - 1, INT32_MIN), kBlue);
}

TEST(Cy_Gradient, ProjectiveSpansMeetTheSameSamplesWhereverTheyStart)
{
    // Under a perspective the exact mapping is taken every 16 pixels from
    // the mapped box's left edge: a row cut into spans anywhere, also
    // left of the box, gives the colours of the whole row.
    Cy_VGTransform perspective;
    perspective.sx = 1.2, perspective.shx = 0.1, perspective.tx = 30;
    perspective.w0 = 0.0015, perspective.w1 = 0.0007;
    perspective.Normalize();
    ASSERT_EQ(perspective.kind, 7);
    for (int32_t type : {Cy_Gradient::kLinear, Cy_Gradient::kRadial}) {
        Cy_Gradient g;
        Place(g, type, 20, 10, 180, 90);
        g.startColour = kBlack;
        g.endColour = kWhite;
        g.AddPeg(0.4, kRed);
        Source* s = g.GetGradientColorSource(perspective);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->Inverse().kind, 7);
        for (int y : {-5, 0, 37, 120}) {
            Cy_VGSourceSpan whole;
            ASSERT_TRUE(s->GenerateSpan(y, y + 4, -40, 260, whole));
            EXPECT_EQ(whole.yEnd, y + 1);
            const std::vector<uint32_t> row(whole.colours, whole.colours + 300);
            for (int x0 = -40; x0 < 260;) {
                const int x1 = std::min(260, x0 + 1 + (x0 + 40) * 7 % 23);
                Cy_VGSourceSpan cut;
                ASSERT_TRUE(s->GenerateSpan(y, y + 1, x0, x1, cut));
                for (int x = x0; x < x1; ++x)
                    ASSERT_EQ(cut.colours[x - x0], row[size_t(x + 40)]) << type << " " << x << "," << y;
                x0 = x1;
            }
        }
    }
}

TEST(Cy_Gradient, TheRampSteps16Dot16TowardsTheEndWithoutStoringIt)
{
    Cy_Gradient g;
    Place(g, Cy_Gradient::kLinear, 0, 0, 100, 0);
    g.startColour = kBlack;
    g.endColour = kWhite;
    Source* s = g.GetGradientColorSource(Cy_VGTransform{});
    ASSERT_NE(s, nullptr);
    // step (255 << 16) / 100 = 167,116.
    const struct {
        int index;
        uint8_t level;
    } rows[] = {{0, 0}, {1, 2}, {50, 127}, {99, 252}};
    for (const auto& row : rows) {
        const Cy_Colorref c = Cy_Colorref::FromPixel(s->Ramp()[row.index]);
        EXPECT_EQ(c, (Cy_Colorref{row.level, row.level, row.level, 255})) << row.index;
    }
}

TEST(Cy_Gradient, PegsKeepTheirOrderAndEqualPositionsAddNoEntries)
{
    Cy_Gradient g;
    EXPECT_EQ(g.AddPeg(0.8, kGreen), 0);
    EXPECT_EQ(g.AddPeg(0.2, kRed), 0);
    EXPECT_EQ(g.AddPeg(0.5, kBlue), 1);
    EXPECT_EQ(g.AddPeg(0.5, kWhite), 2);
    ASSERT_EQ(g.PegCount(), 4);
    EXPECT_EQ(g.Pegs()[1].colour, kBlue);
    EXPECT_EQ(g.Pegs()[2].colour, kWhite);
    EXPECT_EQ(g.DelPeg(0.50000001), 0);
    EXPECT_EQ(g.DelPeg(0.5), 1);
    ASSERT_EQ(g.PegCount(), 3);
    EXPECT_EQ(g.Pegs()[1].colour, kWhite);
    EXPECT_EQ(g.DeleteAllPeg(), 3);
    EXPECT_EQ(g.PegCount(), 0);
    EXPECT_EQ(g.DeleteAllPeg(), 0);

    // Two stops at 0.3: the first takes entry 30 on, the second adds no
    // entries and its colour is never reached.
    Place(g, Cy_Gradient::kLinear, 0, 0, 100, 0);
    g.startColour = kBlack;
    g.endColour = kBlue;
    EXPECT_EQ(g.AddPeg(0.3, kRed), 0);
    EXPECT_EQ(g.AddPeg(0.3, kGreen), 1);
    EXPECT_EQ(g.Pegs()[0].colour, kRed);
    Source* s = g.GetGradientColorSource(Cy_VGTransform{});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Cy_Colorref::FromPixel(s->Ramp()[0]), kBlack);
    EXPECT_EQ(Cy_Colorref::FromPixel(s->Ramp()[30]), kRed);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Cy_Colorref::FromPixel(s->Ramp()[i]).green, 0) << i;

    // Backwards, the ramp meets the pair the other way round and still
    // keeps the first.
    Cy_Gradient back;
    Place(back, Cy_Gradient::kLinear, 100, 0, 0, 0);
    back.startColour = kBlack;
    back.endColour = kBlue;
    back.AddPeg(0.3, kRed);
    back.AddPeg(0.3, kGreen);
    Source* b = back.GetGradientColorSource(Cy_VGTransform{});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Cy_Colorref::FromPixel(b->Ramp()[70]), kRed);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Cy_Colorref::FromPixel(b->Ramp()[i]).green, 0) << i;
}

TEST(Cy_Gradient, StopsKeepTheirPlaceWhenTheGradientRunsBackwards)
{
    // A stop a quarter of the way from the start point is at the same
    // distance from the start whichever way the gradient points.
    Cy_Gradient forward, backward;
    Place(forward, Cy_Gradient::kLinear, 10, 0, 110, 0);
    Place(backward, Cy_Gradient::kLinear, 110, 0, 10, 0);
    for (Cy_Gradient* g : {&forward, &backward}) {
        g->startColour = kBlack;
        g->endColour = kWhite;
        g->AddPeg(0.25, kRed);
        g->AddPeg(0.6, kGreen);
    }
    Source* f = forward.GetGradientColorSource(Cy_VGTransform{});
    Source* b = backward.GetGradientColorSource(Cy_VGTransform{});
    ASSERT_NE(f, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(At(*f, 35, 0), kRed);
    EXPECT_EQ(At(*b, 85, 0), kRed);
    EXPECT_EQ(At(*f, 70, 0), kGreen);
    EXPECT_EQ(At(*b, 50, 0), kGreen);
    for (int d = 0; d <= 100; ++d) {
        const Cy_Colorref a = At(*f, 10 + d, 0), c = At(*b, 110 - d, 0);
        ASSERT_LE(std::abs(a.red - c.red), 3) << d;
        ASSERT_LE(std::abs(a.green - c.green), 3) << d;
        ASSERT_LE(std::abs(a.blue - c.blue), 3) << d;
    }
}

TEST(Cy_Gradient, GetMidColorInterpolatesBetweenTheBracketingStops)
{
    struct Row {
        const char* what;
        Cy_Colorref end;
        std::vector<Cy_GradientPeg> pegs;
        Cy_Colorref expected;
    } rows[] = {
        {"no stops", kWhite, {}, {127, 127, 127, 255}},
        {"stop at the middle", kWhite, {{0.5, kRed}}, kRed},
        // From the start colour at 0 to the stop at 0.8: 0.5 / 0.8 of 255.
        {"one stop after", kWhite, {{0.8, kWhite}}, {159, 159, 159, 255}},
        // From the stop at 0.375 down to the end colour at 1, 0.5 / 0.625
        // of the way up from the end's side.
        {"one stop before", kBlack, {{0.375, kWhite}}, {204, 204, 204, 255}},
        {"first of two at the middle", kWhite, {{0.5, kRed}, {0.5, kGreen}}, kRed},
        {"bracketing stop past the end", kWhite, {{0.2, kRed}, {1.5, kGreen}}, kGreen},
        {"bracketing stop behind the start", kWhite, {{-0.5, kRed}}, kRed},
    };
    for (const Row& row : rows) {
        Cy_Gradient g;
        g.startColour = kBlack;
        g.endColour = row.end;
        for (const Cy_GradientPeg& p : row.pegs)
            g.AddPeg(p.position, p.colour);
        EXPECT_EQ(g.GetMidColor(), row.expected) << row.what;
    }
}

TEST(Cy_Gradient, IntegerSqrtComesFromTheTable)
{
    EXPECT_EQ(Source::IntegerSqrt(2), 1u);
    EXPECT_EQ(Source::IntegerSqrt(1048576), 1024u);
    EXPECT_EQ(Source::IntegerSqrt(0), 0u);
    EXPECT_EQ(Source::IntegerSqrt(1), 1u);
    EXPECT_EQ(Source::IntegerSqrt(1023), 31u);
    EXPECT_EQ(Source::IntegerSqrt(2500), 50u);
    // Large values lose their low bits first: never more than 1 / 256 of
    // the root (plus one) below the true root, never above it.
    for (uint64_t s = 1; s <= UINT32_MAX; s = s * 3 + 1) {
        const auto exact = uint64_t(std::floor(std::sqrt(double(s))));
        const uint64_t root = Source::IntegerSqrt(uint32_t(s));
        EXPECT_LE(root, exact) << s;
        EXPECT_GE(root + exact / 256 + 1, exact) << s;
    }
}

TEST(Cy_Gradient, DegenerateAndOversizedGradientsNeverDivideByZero)
{
    // No length: every pixel pads, in one colour or the other.
    struct Row {
        int32_t mode;
        int x1, y1, x2, y2;
    } rows[] = {
        {Source::kDiagonal, 40, 10, 40, 90},  // no width to divide by
        {Source::kVertical, 0, 7, 50, 7},
        {Source::kHorizontal, 3, 0, 3, 50},
    };
    const Cy_GradientPeg stops[] = {{0.5, kGreen}, {1.0, kWhite}};
    for (const Row& row : rows) {
        Source* s = Source::Create();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->Configure(Cy_VGTransform{}, row.mode, row.x1, row.y1, row.x2, row.y2, kRed, kBlue, stops, 2))
            << row.mode;
        EXPECT_EQ(s->RampLength(), 0);
        for (int x : {-100, 0, 40, 100}) {
            for (int y : {-100, 0, 10, 100}) {
                const Cy_Colorref c = At(*s, x, y);
                EXPECT_TRUE(c == kRed || c == kBlue) << row.mode << " " << x << "," << y;
            }
        }
        Source::Destroy(s);
    }

    // Stops at or past the end fill the ramp to its end and no further;
    // stops behind the start or not a number add nothing.
    const Cy_GradientPeg far[] = {{std::numeric_limits<double>::quiet_NaN(), kWhite}, {-2, kGreen},
                                  {1.0, kGreen}, {7.5, kWhite}};
    Source* s = Source::Create();
    ASSERT_TRUE(s->Configure(Cy_VGTransform{}, Source::kHorizontal, 0, 0, 10, 0, kRed, kBlue, far, 4));
    EXPECT_EQ(Cy_Colorref::FromPixel(s->Ramp()[0]), kRed);
    EXPECT_EQ(At(*s, 10, 0), kBlue);
    Source::Destroy(s);

    // A ramp longer than any surface needs is refused, and the gradient
    // is not drawn.
    Cy_Gradient g;
    g.type = Cy_Gradient::kLinear;
    g.endXPercent = 100;
    g.endYPercent = 1;
    g.CalcGradientPosition(Cy_Rect{-8000000, 0, 8000000, 100});
    EXPECT_EQ(g.GetGradientColorSource(Cy_VGTransform{}), nullptr);
    g.endYPercent = 0;
    g.CalcGradientPosition(Cy_Rect{0, 0, 1000, 100});
    EXPECT_NE(g.GetGradientColorSource(Cy_VGTransform{}), nullptr);
}

TEST(Cy_Gradient, WildPointsTransformsAndSpansStayInRange)
{
    // Script values and transforms from anywhere: every conversion from
    // double and every index must stay in range (the sanitizers stop the
    // run otherwise), and every answer must be a span of the request.
    std::mt19937 random(106);
    const double wild[] = {0, 1, -1, 0.5, 1e-300, 1e300, -1e300, 3e9, -3e9, 1e6,
                           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    auto pick = [&] { return wild[random() % std::size(wild)] * (random() % 2 ? 1 : double(random() % 1000)); };
    for (int round = 0; round < 400; ++round) {
        Cy_Gradient g;
        g.type = 1 + int32_t(random() % 2);
        g.startColour = kRed;
        g.endColour = kBlue;
        auto percent = [&] { return random() % 4 ? double(random() % 150) : pick(); };
        g.startXPercent = percent(), g.startYPercent = percent(), g.endXPercent = percent();
        g.endYPercent = percent();
        for (int k = int(random() % 4); k > 0; --k)
            g.AddPeg(pick(), kGreen);
        const int32_t edge = int32_t(random() % 2 ? 9000000 : 300);
        g.CalcGradientPosition(Cy_Rect{-edge, -int32_t(random() % 500), edge, int32_t(random() % 500)});
        Cy_VGTransform t;
        const bool moveOnly = random() % 2;
        t.sx = moveOnly || random() % 3 ? 1 + double(random() % 5) / 3 : pick();
        if (moveOnly)
            t.sx = 1;
        t.sy = moveOnly || random() % 3 ? 1 : pick();
        t.shx = moveOnly || random() % 3 ? 0 : pick();
        t.tx = random() % 3 ? double(random() % 200) : pick();
        t.w0 = moveOnly || random() % 4 ? 0 : pick() * 1e-6;
        t.Normalize();
        Source* s = g.GetGradientColorSource(t);
        if (!s)
            continue;
        for (int k = 0; k < 8; ++k) {
            const auto y = int32_t(random() % 2 ? random() % 400 : random());
            const auto x0 = int32_t(random() % 2 ? int32_t(random() % 800) - 400 : int32_t(random()));
            const int32_t x1 = x0 + 1 + int32_t(random() % 300);
            if (x1 <= x0)
                continue;
            Cy_VGSourceSpan span;
            const bool many = s->GenerateSpan(y, y + 3, x0, x1, span);
            ASSERT_EQ(span.y, y);
            ASSERT_GT(span.yEnd, y);
            ASSERT_LE(span.yEnd, y + 3);
            ASSERT_EQ(span.x0, x0);
            ASSERT_EQ(span.x1, x1);
            if (many) {
                uint32_t sum = 0;
                for (int32_t i = 0; i < x1 - x0; ++i)
                    sum += span.colours[i];
                (void)sum;
            }
        }
    }
}

}  // namespace
}  // namespace lumrt

// The rasteriser context: its initial state, the matrix stack's RemoveAt,
// the paint-permit bands, the fill loop (opacity scaling, permit clipping,
// masks blended straight, how often colour sources are asked) and folding a
// transform.
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Hands out fixed bands and counts how often it was started.
class BandList : public Cy_VGRenderer {
public:
    std::vector<Cy_VGScanline> bands;
    int starts = 0;

    bool Rewind() override
    {
        ++starts;
        next_ = 0;
        return !bands.empty();
    }
    bool Sweep(Cy_VGScanline& out) override
    {
        if (next_ >= bands.size())
            return false;
        out = bands[next_++];
        return true;
    }

private:
    size_t next_ = 0;
};

Cy_VGScanline Band(int32_t y0, int32_t y1, std::initializer_list<Cy_VGSpan> spans)
{
    Cy_VGScanline b;
    b.firstRow = y0;
    b.endRow = y1;
    for (const Cy_VGSpan& s : spans)
        b.AddRun(s.x0, s.x1, s.cover);
    return b;
}

Cy_VGSpan Solid(int32_t x0, int32_t x1, uint8_t cover)
{
    Cy_VGSpan s;
    s.x0 = x0;
    s.x1 = x1;
    s.cover = cover;
    return s;
}

struct OpacityScope {
    explicit OpacityScope(uint8_t o) { Cy_VGOpacity = o; }
    ~OpacityScope() { Cy_VGOpacity = 255; }
};

TEST(VGRasterizer, NewContextAndMatrixStack)
{
    Cy_VGRasterizer ctx;
    EXPECT_EQ(ctx.bound.right, 16384);
    EXPECT_EQ(ctx.clipBox.bottom, 16384);
    EXPECT_EQ(ctx.baseClipBox.right, 0);
    EXPECT_EQ(ctx.surface.pixels, nullptr);
    EXPECT_EQ(ctx.matrix.kind, Cy_VGTransform::kIdentity);
    EXPECT_EQ(ctx.matrixStack.GetCount(), 0);
    EXPECT_EQ(ctx.clipRegion, nullptr);
    EXPECT_EQ(ctx.cellRasterizer.matrix, &ctx.matrix);

    struct Row {
        int index, count, answer, left;
    };
    const Row rows[] = {{1, 5, 1, 1}, {3, 1, 0, 3}, {0, 0, 0, 3}, {0, 1, 1, 2}};
    for (const Row& r : rows) {
        Cy_ArrayT<Cy_VGTransform>& stack = ctx.matrixStack;
        stack.RemoveAll();
        for (double tx : {1.0, 2.0, 3.0})
            ASSERT_GE(stack.Add(Cy_VGTransform::Translation(tx, 0)), 0);
        EXPECT_EQ(stack.RemoveAt(r.index, r.count), r.answer) << r.index << "," << r.count;
        EXPECT_EQ(stack.GetCount(), r.left);
        EXPECT_EQ(stack[0].tx, r.index == 0 && r.count == 1 ? 2.0 : 1.0);
    }
}

TEST(VGRasterizer, PermitBands)
{
    struct Expect {
        int32_t y0, y1;
        std::vector<Cy_VGSkipBand::Interval> intervals;
    };
    struct Row {
        std::vector<Cy_VGRect> skips;
        std::vector<Expect> bands;
    };
    const Row rows[] = {
        {{}, {{0, 100, {{0, 100}}}}},
        {{{10, 10, 20, 20}}, {{0, 10, {{0, 100}}}, {10, 20, {{0, 10}, {20, 100}}}, {20, 100, {{0, 100}}}}},
        // Overlapping on the same rows: one gap.
        {{{10, 0, 30, 100}, {20, 0, 40, 100}}, {{0, 100, {{0, 10}, {40, 100}}}}},
        // Side to side: those rows have no band.
        {{{-5, 40, 200, 60}}, {{0, 40, {{0, 100}}}, {60, 100, {{0, 100}}}}},
    };
    // Each row in a region of its own, then all of them in one region reset
    // between them, forwards and backwards: bands kept from a bigger build
    // show nothing of it.
    Cy_VGSkipRegion shared;
    std::vector<std::pair<const Row*, Cy_VGSkipRegion*>> builds;
    std::vector<Cy_VGSkipRegion> own(std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i)
        builds.emplace_back(&rows[i], &own[i]);
    for (const Row& r : rows)
        builds.emplace_back(&r, &shared);
    for (size_t i = std::size(rows); i-- > 0;)
        builds.emplace_back(&rows[i], &shared);
    for (const auto& [row, target] : builds) {
        const Row& r = *row;
        Cy_VGSkipRegion& region = *target;
        region.Reset();
        region.bound = Cy_VGRect{0, 0, 100, 100};
        for (const Cy_VGRect& s : r.skips)
            region.AddRect(s);
        EXPECT_FALSE(region.IsBuilt());
        ASSERT_EQ(region.Build(), int(r.bands.size()));
        EXPECT_TRUE(region.IsBuilt());
        for (size_t i = 0; i < r.bands.size(); ++i) {
            const Cy_VGSkipBand& b = region.Bands()[i];
            EXPECT_EQ(b.y0, r.bands[i].y0);
            EXPECT_EQ(b.y1, r.bands[i].y1);
            ASSERT_EQ(b.intervals.size(), r.bands[i].intervals.size());
            for (size_t k = 0; k < b.intervals.size(); ++k) {
                EXPECT_EQ(b.intervals[k].x0, r.bands[i].intervals[k].x0);
                EXPECT_EQ(b.intervals[k].x1, r.bands[i].intervals[k].x1);
            }
        }
    }
}

// Band sources that some callers drain without handing them the clip (the
// text's bars) must hold each clip set: a clip set again as it stands
// gives them nothing new, but one that differs in its region alone, in its
// box alone, or only after a target was bound again reaches every source.
TEST(VGRasterizer, BandSourcesHoldEachClipThatDiffers)
{
    std::vector<uint32_t> pixels(32 * 32, 0);
    Cy_VGRasterizer c;
    c.AttachTarget(pixels.data(), 32, 32, false);
    std::unique_ptr<Cy_VGRegion> a = c.CreateRectClip({1, 1, 20, 20});
    std::unique_ptr<Cy_VGRegion> b = c.CreateRectClip({2, 2, 20, 20});
    ASSERT_TRUE(a && b);
    const Cy_VGRenderer* sources[] = {&c.cellRasterizer, &c.rectSource,  &c.cornerRectSource, &c.borderSource,
                                      &c.cornerFrameSource, &c.frameSource, &c.dotGridSource};
    struct Step {
        const char* name;
        Cy_VGRect box;
        const Cy_VGRegion* region;
        Cy_VGRect held;  // the box the sources hold: cut to the target
        bool rebind;
    };
    const Step steps[] = {
        {"first", {1, 1, 20, 20}, a.get(), {1, 1, 20, 20}, false},
        {"the same again", {1, 1, 20, 20}, a.get(), {1, 1, 20, 20}, false},
        {"another region, the same box", {1, 1, 20, 20}, b.get(), {1, 1, 20, 20}, false},
        {"another box, the same region", {2, 2, 40, 20}, b.get(), {2, 2, 32, 20}, false},
        {"no region", {2, 2, 40, 20}, nullptr, {2, 2, 32, 20}, false},
        {"the same after a bind", {2, 2, 40, 20}, nullptr, {2, 2, 32, 20}, true},
    };
    for (const Step& step : steps) {
        if (step.rebind) {
            c.AttachTarget(pixels.data(), 32, 32, false);  // every source back to the whole target
            for (const Cy_VGRenderer* r : sources)
                ASSERT_EQ(r->clipBox.right, 32) << step.name;
        }
        c.SetClip(step.box, step.region);
        for (const Cy_VGRenderer* r : sources) {
            EXPECT_EQ(r->clipRegion, step.region) << step.name;
            EXPECT_EQ(r->clipBox.left, step.held.left) << step.name;
            EXPECT_EQ(r->clipBox.top, step.held.top) << step.name;
            EXPECT_EQ(r->clipBox.right, step.held.right) << step.name;
            EXPECT_EQ(r->clipBox.bottom, step.held.bottom) << step.name;
        }
    }
}

TEST(VGRasterizer, OpacityScalesCovers)
{
    std::vector<uint32_t> px(8, 0xFFFFFFFFu);
    CySetSimdLevel(0);
    Cy_VGRasterizer ctx;
    ctx.AttachTarget(px.data(), 8, 1, false);
    CySetSimdLevel(-1);
    BandList source;
    source.bands.push_back(Band(0, 1, {Solid(0, 2, 1), Solid(2, 4, 255)}));
    {
        OpacityScope zero(0);
        EXPECT_EQ(ctx.FillBands(&source, nullptr, nullptr), 0);
        const uint32_t black = 0xFF000000u;
        EXPECT_EQ(ctx.FillBands(&source, &black, nullptr), 0);
        EXPECT_EQ(source.starts, 0);
    }
    OpacityScope half(128);
    const uint32_t black = 0xFF000000u;
    ctx.FillBands(&source, &black, nullptr);
    // Cover 1 stays a solid cover of 1 (alpha 1 of black over white gives
    // 254); 255 becomes 128 (alpha 128, 127).
    EXPECT_EQ(px[0] & 0xFF, 254u);
    EXPECT_EQ(px[2] & 0xFF, 127u);
    EXPECT_EQ(px[4], 0xFFFFFFFFu);
}

TEST(VGRasterizer, OpaqueColoursAndSkipRectangles)
{
    std::vector<uint32_t> px(6 * 4, 0);
    Cy_VGRasterizer ctx;
    ctx.AttachTarget(px.data(), 6, 4, true);
    ctx.rectSource.SetRect(0, 0, 6, 4);
    ctx.skipRegion.AddRect(Cy_VGRect{2, 1, 4, 3});
    EXPECT_EQ(ctx.FillBandsWithColor(&ctx.rectSource, 0xFF123456u), 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool skipped = x >= 2 && x < 4 && y >= 1 && y < 3;
            EXPECT_EQ(px[size_t(y * 6 + x)], skipped ? 0u : 0xFF123456u) << x << "," << y;
        }

    // A skip rectangle over everything leaves no permit band: the source
    // is not even started.
    BandList source;
    source.bands.push_back(Band(0, 4, {Solid(0, 6, 255)}));
    ctx.skipRegion.AddRect(Cy_VGRect{0, 0, 6, 4});
    EXPECT_EQ(ctx.FillBandsWithColor(&source, 0xFFFFFFFFu), 0);
    EXPECT_EQ(source.starts, 0);

    // Colour alpha 0 changes nothing, however covered.
    ctx.AttachTarget(px.data(), 6, 4, true);
    EXPECT_EQ(ctx.skipRegion.RectCount(), 0);
    std::vector<uint32_t> before = px;
    Cy_VGScanline pixels;
    pixels.endRow = 4;
    for (int x = 0; x < 6; ++x)
        pixels.AddCell(x, 40 * x + 1);
    source.bands = {pixels};
    ctx.FillBandsWithColor(&source, 0x00FFFFFFu);
    EXPECT_EQ(px, before);
}

// A mask blended straight into the target leaves every pixel as the mask
// renderer leaves it through the fill loop: under the clip box, an
// anti-aliased clip region, skip rectangles, opacity, a translucent
// colour, a hole, a target that keeps its alpha and each SIMD level, for
// masks with runs of clear and full coverage, rows with one to three
// pixels past a group of four, rows longer than a span's covers, and masks
// reaching past the target's edges.
TEST(VGRasterizer, MasksBlendStraightAsTheMaskRendererDraws)
{
    constexpr int W = 40, H = 24;
    struct Placement {
        int32_t x, y, w, h;
    };
    const Placement placements[] = {{5, 4, 13, 9}, {-3, -2, 7, 6}, {30, 18, 300, 10}, {1, 1, 2, 1}, {-200, 3, 260, 4}};
    struct Setting {
        const char* name;
        int clip;  // 0 none, 1 a box, 2 a rounded region
        bool skip;
        uint8_t opacity;
        uint32_t colour;
        bool keepAlpha;
        bool hole;
    };
    const Setting settings[] = {
        {"plain", 0, false, 255, 0xFF102030u, false, false},
        {"translucent", 0, false, 255, 0x80C08040u, false, false},
        {"box", 1, false, 255, 0xFF102030u, false, false},
        {"region", 2, false, 255, 0xFF102030u, false, false},
        {"skips", 0, true, 255, 0xFF102030u, false, false},
        {"opacity", 0, false, 128, 0xFF102030u, false, false},
        {"everything", 2, true, 77, 0xC0306090u, false, true},
        {"keep alpha", 1, true, 255, 0x80C08040u, true, true},
        {"keep alpha region", 2, false, 200, 0xFF102030u, true, false},
    };
    std::vector<uint8_t> mask;
    for (int level = 0; level <= 2; ++level) {
        CySetSimdLevel(level);
        for (const Placement& p : placements) {
            const int32_t stride = (p.w + 3) & ~3;
            mask.assign(size_t(stride) * size_t(p.h), 0);
            uint32_t seed = 12345;
            for (int32_t y = 0; y < p.h; ++y)
                for (int32_t x = 0; x < p.w; ++x) {
                    seed = seed * 1103515245u + 12345u;
                    const uint32_t r = (seed >> 16) & 255;
                    // About a third clear, a third full, a third between.
                    mask[size_t(y * stride + x)] = uint8_t(r < 85 ? 0 : r < 170 ? 255 : r);
                }
            for (const Setting& s : settings) {
                SCOPED_TRACE(testing::Message() << "level " << level << ", mask at " << p.x << "," << p.y << " "
                                                << p.w << "x" << p.h << ", " << s.name);
                std::vector<uint32_t> want(size_t(W) * H), got(size_t(W) * H);
                for (size_t i = 0; i < want.size(); ++i)
                    want[i] = got[i] = uint32_t(i * 2654435761u) | (s.keepAlpha ? 0 : 0xFF000000u);
                Cy_VGRasterizer reference, direct;
                reference.AttachTarget(want.data(), W, H, s.keepAlpha);
                direct.AttachTarget(got.data(), W, H, s.keepAlpha);
                std::unique_ptr<Cy_VGRegion> region = reference.CreateRoundRectClip(Cy_VGRect{3, 2, 36, 22}, 7, 7);
                for (Cy_VGRasterizer* c : {&reference, &direct}) {
                    if (s.clip == 1)
                        c->SetClip(Cy_VGRect{4, 3, 31, 20}, nullptr);
                    if (s.clip == 2)
                        c->SetClip(region->box, region.get());
                    if (s.skip) {
                        c->skipRegion.AddRect(Cy_VGRect{8, 0, 12, 30});
                        c->skipRegion.AddRect(Cy_VGRect{0, 6, 50, 7});
                    }
                }
                const Cy_VGRect hole{p.x + 2, p.y + 1, p.x + 5, p.y + 3};
                OpacityScope opacity(s.opacity);
                reference.maskSource.SetMask(p.x, p.y, p.w, p.h, s.hole ? &hole : nullptr, mask.data());
                reference.FillBandsWithColor(&reference.maskSource, s.colour);
                direct.FillMaskWithColor(mask.data(), stride, Cy_VGRect{p.x, p.y, p.x + p.w, p.y + p.h},
                                         s.hole ? &hole : nullptr, s.colour);
                ASSERT_EQ(got, want);
            }
        }
    }
    CySetSimdLevel(-1);
}

// Counts its questions; answers either one row at a time or every row.
class CountingSource : public Cy_VGColorSource {
public:
    explicit CountingSource(bool oneRow) : Cy_VGColorSource(0xFF0000FFu), oneRow_(oneRow) {}
    bool GenerateSpan(int32_t y0, int32_t y1, int32_t x0, int32_t x1, Cy_VGSpanColors& answer) override
    {
        ++asked;
        row_.assign(size_t(x1 - x0), 0xFF00FF00u);
        answer = Cy_VGSpanColors{y0, oneRow_ ? y0 + 1 : y1, x0, x1, 0, row_.data()};
        return true;
    }
    int asked = 0;

private:
    bool oneRow_;
    std::vector<uint32_t> row_;
};

TEST(VGRasterizer, ColourSourcesAreAskedPerBlock)
{
    std::vector<uint32_t> px(5 * 4, 0);
    Cy_VGRasterizer ctx;
    ctx.AttachTarget(px.data(), 5, 4, false);
    BandList source;
    source.bands.push_back(Band(0, 4, {Solid(1, 4, 255)}));
    for (bool oneRow : {true, false}) {
        CountingSource colours(oneRow);
        ctx.FillBands(&source, nullptr, &colours);
        EXPECT_EQ(colours.asked, oneRow ? 4 : 1);
    }
    EXPECT_EQ(px[3 * 5 + 1], 0xFF00FF00u);
    EXPECT_EQ(px[3 * 5 + 4], 0u);
}

TEST(VGRasterizer, ApplyTransformUsesExactRadians)
{
    Cy_Transform t;
    t.SetOrigin(5, 7);
    t.SetRotate(90);
    t.SetTranslate(3, 4);
    t.SetScale(2, 3);
    t.SetFlip(1, 1);
    Cy_VGRasterizer ctx;
    ctx.ApplyTransform(&t);
    for (double px : {0.0, 11.0, -6.5}) {
        double x = px, y = 2, ex = px, ey = 2;
        ctx.matrix.TransformPoint(x, y);
        t.GetTransformedPoint(ex, ey);
        EXPECT_NEAR(x, ex, 1e-12);
        EXPECT_NEAR(y, ey, 1e-12);
    }

    // 45.5 degrees stays 45.5 here, where the whole-degree tables use 45.
    Cy_Transform half;
    half.SetRotate(45.5);
    Cy_VGRasterizer exact;
    exact.ApplyTransform(&half);
    EXPECT_NEAR(exact.matrix.GetRotation(), 45.5 * 0.017453292519943295, 1e-12);

    Cy_VGRasterizer still;
    still.ApplyTransform(nullptr);
    Cy_Transform unit;
    still.ApplyTransform(&unit);
    EXPECT_EQ(still.matrix.kind, Cy_VGTransform::kIdentity);
}

}  // namespace

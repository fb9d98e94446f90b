// The painter context's clip stack against a reference that builds every
// clip as a region and copies the region on each push, the way clips were
// always kept before rectangles were held as boxes and saved clips were
// borrowed: scripts of pushes, rectangle and polygon clips, pops and fills
// run on both under translations, rotations and scales, and every fill
// must leave the same pixels.
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 32;
constexpr uint32_t kColour = 0xC0FF8040u;
constexpr Cy_VGRect kAll{0, 0, kWidth, kHeight};

Cy_VGRect Intersect(const Cy_VGRect& a, const Cy_VGRect& b)
{
    Cy_VGRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    if (r.left >= r.right || r.top >= r.bottom)
        return Cy_VGRect{0, 0, 0, 0};
    return r;
}

// Clips kept the old way on a bare rasteriser: each clip is a region, a
// push copies the region in force, a pop brings the saved one back (its
// box cut to the bound) or the pass rectangle.
struct RegionClips {
    Cy_VGRasterizer& ctx;
    std::unique_ptr<Cy_VGRegion> current;
    std::vector<std::unique_ptr<Cy_VGRegion>> saved;

    void Adopt(std::unique_ptr<Cy_VGRegion> region)
    {
        ASSERT_TRUE(region);
        current = std::move(region);
        ctx.SetClip(Intersect(current->box, ctx.bound), current.get());
    }
    void Push()
    {
        saved.push_back(std::move(current));
        if (saved.back())
            current = Cy_VGCloneRegion(*saved.back());
        ctx.SetClip(ctx.clipBox, current.get());
    }
    void Pop()
    {
        current.reset();
        if (!saved.empty()) {
            std::unique_ptr<Cy_VGRegion> s = std::move(saved.back());
            saved.pop_back();
            if (s) {
                Adopt(std::move(s));
                return;
            }
        }
        ctx.SetClip(ctx.baseClipBox, nullptr);
    }
};

struct Op {
    enum Kind { kPush, kPop, kRect, kPolygon, kBox, kFill } kind;
    Cy_VGRect rect{};
};

Op Push() { return {Op::kPush}; }
Op Pop() { return {Op::kPop}; }
Op Fill() { return {Op::kFill}; }
Op Rect(int l, int t, int r, int b) { return {Op::kRect, Cy_VGRect{l, t, r, b}}; }
Op Box(int l, int t, int r, int b) { return {Op::kBox, Cy_VGRect{l, t, r, b}}; }
// A diamond inside the rectangle: a clip only a region can hold.
Op Diamond(int l, int t, int r, int b) { return {Op::kPolygon, Cy_VGRect{l, t, r, b}}; }

class PainterContextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        context.BindSurface(pixels.data(), kWidth, kHeight, false);
        context.PreparePass(Cy_VGRect{0, 0, kWidth, kHeight});
        reference.AttachTarget(expected.data(), kWidth, kHeight, false);
        reference.baseClipBox = Cy_VGRect{0, 0, kWidth, kHeight};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                mask[size_t(y * 16 + x)] = uint8_t(x * 16 + y * 8);
    }

    // Draws through each road a clip reaches: the rectangle source (or its
    // path under other matrices), the path renderer and a glyph-like mask.
    void Draw(Cy_VGRasterizer& c)
    {
        c.FillRect(Cy_VGRect{-4, -4, kWidth + 4, kHeight + 4}, kColour, nullptr);
        c.FillEllipse(20, 14, 14, 9, 0x80204080u, nullptr);
        c.FillAlphaMask(mask.data(), 6, 10, 16, 8, nullptr, 0xFF00FF00u, nullptr);
    }

    void Run(const std::vector<Op>& script, const Cy_VGTransform& m, const std::string& name)
    {
        // Each script starts from the pass rectangle alone.
        while (context.ClipDepth() > 0)
            context.PopClip();
        context.SetClipRectangle(kAll);
        reference.SetClip(kAll, nullptr);
        context.matrix = m;
        reference.matrix = m;
        RegionClips old{reference, nullptr, {}};
        int fills = 0;
        for (const Op& op : script) {
            const Cy_VGRect& r = op.rect;
            const double mx = (double(r.left) + r.right) / 2.0, my = (double(r.top) + r.bottom) / 2.0;
            const Cy_PointF diamond[4] = {{mx, double(r.top)}, {double(r.right), my}, {mx, double(r.bottom)},
                                          {double(r.left), my}};
            const double points[8] = {mx, double(r.top), double(r.right), my, mx, double(r.bottom), double(r.left), my};
            switch (op.kind) {
            case Op::kPush:
                context.PushClip();
                old.Push();
                break;
            case Op::kPop:
                context.PopClip();
                old.Pop();
                break;
            case Op::kRect:
                ASSERT_TRUE(context.ClipToRect(r));
                old.Adopt(reference.CreateRectClip(r));
                break;
            case Op::kPolygon:
                ASSERT_TRUE(context.ClipToPolygon(diamond, 4));
                old.Adopt(reference.CreatePolygonClip(points, 4));
                break;
            case Op::kBox:
                context.SetClipRectangle(r);
                old.current.reset();
                reference.SetClip(Intersect(r, reference.bound), nullptr);
                break;
            case Op::kFill:
                std::fill(pixels.begin(), pixels.end(), 0xFF000000u);
                std::fill(expected.begin(), expected.end(), 0xFF000000u);
                Draw(context);
                Draw(reference);
                ASSERT_EQ(pixels, expected) << name << ", fill " << fills;
                ++fills;
                break;
            }
        }
        context.matrix = Cy_VGTransform();
        reference.SetClip(kAll, nullptr);  // before the reference's regions go
    }

    std::vector<uint32_t> pixels = std::vector<uint32_t>(kWidth * kHeight);
    std::vector<uint32_t> expected = std::vector<uint32_t>(kWidth * kHeight);
    std::vector<uint8_t> mask = std::vector<uint8_t>(16 * 8);
    Cy_PainterContext context;
    Cy_VGRasterizer reference;
};

}  // namespace

TEST_F(PainterContextTest, ClipStacksPaintAsRegionClipsUnderEveryMatrix)
{
    const std::vector<std::vector<Op>> scripts = {
        // Nested rectangles, a region inside them, and back out (one pop
        // too many at the end).
        {Fill(), Push(), Rect(2, 2, 40, 28), Fill(), Push(), Rect(10, -5, 60, 20), Fill(), Diamond(4, 0, 44, 30),
         Fill(), Push(), Rect(0, 0, 48, 32), Fill(), Pop(), Fill(), Pop(), Fill(), Pop(), Fill(), Pop(), Fill()},
        // A rectangle at the top level, a region saved twice, rectangles
        // narrowing a region, and a clip box inside a pair.
        {Rect(3, 1, 45, 30), Fill(), Push(), Diamond(0, 0, 48, 32), Push(), Push(), Rect(5, 5, 30, 25), Fill(),
         Pop(), Fill(), Box(8, 8, 20, 20), Fill(), Pop(), Fill(), Pop(), Fill()},
        // Empty and disjoint rectangles, and rectangles past the 32-bit
        // range.
        {Push(), Rect(5, 5, 5, 9), Fill(), Push(), Rect(0, 0, 48, 32), Fill(), Pop(), Pop(), Push(),
         Rect(0, 0, 10, 10), Rect(20, 20, 30, 30), Fill(), Pop(), Push(), Rect(INT32_MIN, -3, INT32_MAX, INT32_MAX),
         Fill(), Pop(), Fill()},
    };
    Cy_VGTransform translate = Cy_VGTransform::Translation(3, -2);
    Cy_VGTransform half = Cy_VGTransform::Translation(0.5, 0.25);
    Cy_VGTransform rotate = Cy_VGTransform::Rotation(M_PI / 6);
    rotate.PreMultiply(Cy_VGTransform::Translation(4, -6));
    Cy_VGTransform scale = Cy_VGTransform::Scaling(1.5, 0.75);
    const struct {
        const char* name;
        Cy_VGTransform matrix;
    } matrices[] = {{"identity", Cy_VGTransform()},
                    {"translate", translate},
                    {"half-pixel translate", half},
                    {"rotate", rotate},
                    {"scale", scale}};
    for (const auto& m : matrices)
        for (size_t i = 0; i < scripts.size(); ++i)
            Run(scripts[i], m.matrix, std::string(m.name) + ", script " + std::to_string(i));
    EXPECT_EQ(context.ClipDepth(), 0u);
}

TEST_F(PainterContextTest, ARectangleHeldAsItsBoxIsTheRegionItStandsFor)
{
    context.matrix = Cy_VGTransform::Translation(2, 1);
    reference.matrix = context.matrix;
    const struct {
        Cy_VGRect rect;
    } rows[] = {{{4, 3, 20, 12}}, {{-10, -10, 100, 5}}, {{7, 7, 7, 20}}, {{60, 0, 70, 10}}};
    for (const auto& row : rows) {
        context.SetClipRectangle(Cy_VGRect{0, 0, kWidth, kHeight});
        reference.SetClip(Cy_VGRect{0, 0, kWidth, kHeight}, nullptr);
        ASSERT_TRUE(context.ClipToRect(row.rect));
        EXPECT_EQ(context.clipRegion, nullptr);
        const std::unique_ptr<Cy_VGRegion> built = reference.CreateRectClip(row.rect);
        const Cy_VGRegion* held = context.CurrentClipRegion();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->box.left, built->box.left);
        EXPECT_EQ(held->box.top, built->box.top);
        EXPECT_EQ(held->box.right, built->box.right);
        EXPECT_EQ(held->box.bottom, built->box.bottom);
        EXPECT_EQ(held->noRows, built->noRows);
        ASSERT_EQ(held->rows.size(), built->rows.size());
        for (size_t i = 0; i < held->rows.size(); ++i) {
            EXPECT_EQ(held->rows[i].firstRow, built->rows[i].firstRow);
            EXPECT_EQ(held->rows[i].endRow, built->rows[i].endRow);
            EXPECT_TRUE(held->rows[i].HasSameSpans(built->rows[i]));
        }
        // Built once, the region is the clip in force from then on.
        EXPECT_EQ(context.clipRegion, held);
    }
}

TEST_F(PainterContextTest, SavingAndRestoringClipsCopiesNoRegion)
{
    // A region clip saved and restored through nested pairs stays the one
    // region object; rectangles inside the pairs build none.
    ASSERT_TRUE(context.ClipToPolygon(std::vector<Cy_PointF>{{0, 0}, {40, 4}, {20, 30}}.data(), 3));
    const Cy_VGRegion* region = context.clipRegion;
    ASSERT_NE(region, nullptr);
    ASSERT_EQ(context.regionPool.KeptRegions(), 0u);
    for (int i = 0; i < 3; ++i) {
        context.PushClip();
        EXPECT_EQ(context.clipRegion, region);
        context.PushClip();
        ASSERT_TRUE(context.ClipToRect(Cy_VGRect{2, 2, 30, 20}));
        context.PopClip();
        context.PopClip();
        EXPECT_EQ(context.clipRegion, region);
    }
    // The region built inside the pairs went back to the pool each time.
    EXPECT_EQ(context.regionPool.KeptRegions(), 1u);
    context.SetClipRectangle(Cy_VGRect{0, 0, kWidth, kHeight});
    EXPECT_EQ(context.regionPool.KeptRegions(), 2u);
}

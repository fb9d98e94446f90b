// The clip stack, the radii a rounded clip takes, fills of the clip region
// (design mode included) and the flat entry points of the render step.
#include "lumengine/graphics/painter/Cy_Painter.h"

#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "tests/graphics/painter/PainterTestSupport.h"

#include <gtest/gtest.h>

namespace lumrt {
namespace {

using painttest::Canvas;
using painttest::kRed;
using painttest::kWhite;

// A plain-rectangle region (exactly its box) installed as the clip the
// way the clip calls install one.
Cy_VGRegion* InstallPlainRegion(Cy_Painter& p, const Cy_Rect& box)
{
    Cy_VGRegion* region = Cy_VGRegion::Create();
    region->x1 = box.left;
    region->y1 = box.top;
    region->x2 = box.right;
    region->y2 = box.bottom;
    p.clip.region = region;
    p.clip.box = {std::max(box.left, p.deviceRect.left), std::max(box.top, p.deviceRect.top),
                  std::min(box.right, p.deviceRect.right), std::min(box.bottom, p.deviceRect.bottom)};
    return region;
}

TEST(Cy_PainterClip, RoundedClipRadiiLimits)
{
    struct Row {
        Cy_Rect r;
        int rx, ry, corners;
        int wantRx, wantRy;
    } rows[] = {
        {{0, 0, 30, 100}, 20, 20, 5, 15, 20},   // left corners share the height: rx <= 15
        {{0, 0, 30, 100}, 20, 20, 3, 20, 20},   // top corners share the width: ry <= 50
        {{0, 0, 30, 100}, 40, 60, 3, 30, 50},
        {{0, 0, 30, 100}, 40, 60, 15, 15, 50},
        {{0, 0, 30, 100}, 40, 200, 1, 30, 100},  // one corner: the whole sides
        {{0, 0, 31, 9}, 40, 40, 10, 15, 9},     // right corners share the height
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, INT32_MAX, 7, 15, INT32_MAX, 7},  // sides past 32 bits
    };
    for (const Row& row : rows) {
        int rx = row.rx, ry = row.ry;
        Cy_Painter::LimitClipRadii(row.r, rx, ry, row.corners);
        EXPECT_EQ(rx, row.wantRx) << row.corners;
        EXPECT_EQ(ry, row.wantRy) << row.corners;
    }
}

TEST(Cy_PainterClip, PopRestoresTheSavedRegionOrTheMasterBox)
{
    Canvas c(40, 30);
    Cy_Painter& p = c.painter;
    p.PopClip();  // empty stack: nothing
    EXPECT_EQ(p.clip.box, (Cy_Rect{0, 0, 40, 30}));

    // Push and pop with no change between: the same region, not released
    // (the sanitizer would see a use after free below).
    Cy_VGRegion* a = InstallPlainRegion(p, {5, 5, 50, 20});
    p.PushClip();
    p.PopClip();
    EXPECT_EQ(p.clip.region, a);
    EXPECT_EQ(a->x2, 50);

    // A region set after the push is released by the pop, which brings
    // back the saved one with its box inside the device.
    p.PushClip();
    InstallPlainRegion(p, {1, 1, 2, 2});
    p.PopClip();
    EXPECT_EQ(p.clip.region, a);
    EXPECT_EQ(p.clip.box, (Cy_Rect{5, 5, 40, 20}));

    // Popping back to no region gives the master clip box.
    p.masterClipBox = {0, 0, 10, 10};
    p.clip.region = nullptr;
    p.PushClip();
    p.clip.region = a;  // installed after a push of "none"
    p.PopClip();
    EXPECT_EQ(p.clip.region, nullptr);
    EXPECT_EQ(p.clip.box, (Cy_Rect{0, 0, 10, 10}));
}

TEST(Cy_PainterClip, FillClipRegionFillsTheRegionOrTheRectangle)
{
    Canvas c(20, 20);
    c.painter.FillClipRegion(Cy_Brush(kRed), Cy_Rect{2, 3, 6, 7});  // no region: r
    EXPECT_TRUE(c.FilledExactly({2, 3, 6, 7}, kRed));

    Canvas d(20, 20);
    InstallPlainRegion(d.painter, {4, 4, 12, 10});
    d.painter.FillClipRegion(Cy_Brush(kRed), Cy_Rect{0, 0, 20, 20});
    EXPECT_TRUE(d.FilledExactly({4, 4, 12, 10}, kRed));
    Cy_Brush clear(Cy_Colorref{0, 0, 255, 0});
    Cy_Brush none(kRed);
    none.style = 0;
    d.painter.FillClipRegion(clear, Cy_Rect{0, 0, 20, 20});
    d.painter.FillClipRegion(none, Cy_Rect{0, 0, 20, 20});
    EXPECT_TRUE(d.FilledExactly({4, 4, 12, 10}, kRed));
}

TEST(Cy_PainterClip, DesignModePaintsTheRegionGreyThenTheRectangle)
{
    Cy_PlatformGlobal::SetDesignMode(1);
    EXPECT_NE(Cy_PlatformGlobal::GetDesignMode(), 0);
    Canvas c(20, 20);
    InstallPlainRegion(c.painter, {2, 2, 14, 14});
    c.painter.FillClipRegion(Cy_Brush(kRed), Cy_Rect{5, 5, 9, 8});
    Cy_PlatformGlobal::SetDesignMode(0);
    EXPECT_EQ(Cy_PlatformGlobal::GetDesignMode(), 0);
    const Cy_Colorref grey{214, 214, 214, 255};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inRegion = x >= 2 && x < 14 && y >= 2 && y < 14;
            const bool inRect = x >= 5 && x < 9 && y >= 5 && y < 8;
            ASSERT_EQ(c.At(x, y), inRect ? kRed : inRegion ? grey : kWhite) << x << "," << y;
        }
}

TEST(Cy_PainterFlat, ClearRectStoresTheClearWordAndResetsTheClip)
{
    EXPECT_EQ(CyPainterClearRect(nullptr, Cy_Rect{0, 0, 1, 1}, 0), -1);
    for (int layered : {0, 1}) {
        Canvas c(10, 8, painttest::kRed, layered);
        InstallPlainRegion(c.painter, {0, 0, 3, 3});  // unsaved: the clear releases it
        EXPECT_EQ(CyPainterClearRect(&c.painter, Cy_Rect{-4, 2, 6, 20}, layered), 0);
        const uint32_t word = layered ? 0x00000000u : 0x00FFFFFFu;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(c.bitmap.bits[y * 10 + x], x < 6 && y >= 2 ? word : kRed.Pixel()) << x << "," << y;
        EXPECT_EQ(c.painter.masterClipBox, (Cy_Rect{0, 2, 6, 8}));
        EXPECT_EQ(c.painter.clip.box, (Cy_Rect{0, 2, 6, 8}));
        EXPECT_EQ(c.painter.clip.region, nullptr);
    }
}

TEST(Cy_PainterFlat, EntryPointsForwardAndIgnoreANullPainter)
{
    Canvas c(10, 10);
    Cy_Painter* p = &c.painter;
    EXPECT_EQ(CyPainterFillRect(p, Cy_Brush(kRed), Cy_Rect{3, 3, 3, 9}), 0);  // empty: nothing
    EXPECT_EQ(c.Changed(), Cy_Rect{});
    EXPECT_EQ(CyPainterPushTransform(p), 0);
    EXPECT_EQ(CyPainterTranslate(p, 2, 1), 0);
    EXPECT_EQ(CyPainterScale(p, 100), 0);
    EXPECT_EQ(CyPainterPushOpacity(p, 100), 0);
    EXPECT_EQ(CyPainterFillRect(p, Cy_Brush(kRed), Cy_Rect{0, 0, 2, 2}), 0);
    EXPECT_EQ(CyPainterPopOpacity(p), 0);
    EXPECT_EQ(CyPainterPopTransform(p), 0);
    EXPECT_TRUE(c.FilledExactly({2, 1, 4, 3}, kRed));
    EXPECT_EQ(p->transform.kind, 0);

    const uint8_t mask[4] = {255, 255, 0, 0};
    EXPECT_EQ(CyPainterFillMask(p, mask, 6, 6, 2, 1, Cy_Rect{}, painttest::kBlue, nullptr), 0);
    EXPECT_EQ(c.At(6, 6), painttest::kBlue);
    EXPECT_EQ(c.At(7, 6), painttest::kBlue);

    for (int (*call)(Cy_Painter*) : {CyPainterPushClip, CyPainterPopClip, CyPainterPopOpacity,
                                     CyPainterPushTransform, CyPainterPopTransform})
        EXPECT_EQ(call(nullptr), 0);
    EXPECT_EQ(CyPainterTranslate(nullptr, 1, 1), 0);
    EXPECT_EQ(CyPainterFillMask(nullptr, mask, 0, 0, 2, 1, Cy_Rect{}, kRed, nullptr), 0);
}

}  // namespace
}  // namespace lumrt

namespace lumrt {
namespace {

TEST(Cy_PainterClip, RectClipUnderTheTransformLimitsLaterDrawing)
{
    struct Row {
        const char* name;
        double tx, ty, scale;
        Cy_Rect clip;
        Cy_Rect box;  // where drawing is kept
    } rows[] = {
        {"identity", 0, 0, 1, {4, 3, 12, 9}, {4, 3, 12, 9}},
        {"moved", 2, 1, 1, {4, 3, 12, 9}, {6, 4, 14, 10}},
        {"scaled", 0, 0, 2, {1, 1, 5, 4}, {2, 2, 10, 8}},
        {"cut to the device", 0, 0, 1, {-5, 10, 40, 40}, {0, 10, 20, 20}},
    };
    for (const Row& row : rows) {
        Canvas c(20, 20);
        Cy_Painter& p = c.painter;
        p.transform.sx = p.transform.sy = row.scale;
        p.transform.tx = row.tx;
        p.transform.ty = row.ty;
        p.transform.Normalize();
        p.PushClip();
        EXPECT_EQ(CyPainterSetClip(&p, row.clip, 0, 5, 15), 0);  // ry alone: a plain rectangle
        ASSERT_NE(p.clip.region, nullptr) << row.name;
        EXPECT_EQ(p.clip.box, row.box) << row.name;
        p.transform = Cy_VGTransform{};
        p.FillRectShape(Cy_Rect{0, 0, 20, 20}, kRed);
        EXPECT_TRUE(c.FilledExactly(row.box, kRed)) << row.name;
        p.PopClip();  // releases the region the clip made
        EXPECT_EQ(p.clip.region, nullptr);
        EXPECT_EQ(p.clip.box, p.masterClipBox);
    }
}

TEST(Cy_PainterClip, NestedClipsIntersect)
{
    Canvas c(30, 30);
    Cy_Painter& p = c.painter;
    p.PushClip();
    p.SetClippingRect(Cy_Rect{0, 0, 20, 20});
    p.PushClip();
    p.SetClippingRect(Cy_Rect{10, 10, 30, 30});
    EXPECT_EQ(p.clip.box, (Cy_Rect{10, 10, 20, 20}));
    p.FillRectShape(Cy_Rect{0, 0, 30, 30}, kRed);
    EXPECT_TRUE(c.FilledExactly({10, 10, 20, 20}, kRed));
    p.PopClip();
    EXPECT_EQ(p.clip.box, (Cy_Rect{0, 0, 20, 20}));
    p.PopClip();
}

TEST(Cy_PainterClip, RoundClipCutsTheCorners)
{
    struct Row {
        const char* name;
        int rx, ry, corners;
        bool topLeftCut, topRightCut, bottomRightCut, bottomLeftCut;
    } rows[] = {
        {"all corners", 8, 8, 15, true, true, true, true},
        {"top left and bottom right", 8, 8, 9, true, false, true, false},
        {"corners 0: a rectangle", 8, 8, 0, false, false, false, false},
        {"rx 0: a rectangle", 0, 8, 15, false, false, false, false},
        {"elliptic corners", 12, 6, 15, true, true, true, true},
    };
    for (const Row& row : rows) {
        Canvas c(40, 40);
        Cy_Painter& p = c.painter;
        p.PushClip();
        p.SetClippingRoundRect(Cy_Rect{5, 5, 35, 35}, row.rx, row.ry, row.corners);
        EXPECT_EQ(p.clip.box, (Cy_Rect{5, 5, 35, 35})) << row.name;
        p.FillRectShape(Cy_Rect{0, 0, 40, 40}, kRed);
        EXPECT_EQ(c.At(20, 20), kRed) << row.name;
        EXPECT_EQ(c.At(4, 20), kWhite) << row.name;
        EXPECT_EQ(c.At(5, 5) == kWhite, row.topLeftCut) << row.name;
        EXPECT_EQ(c.At(34, 5) == kWhite, row.topRightCut) << row.name;
        EXPECT_EQ(c.At(34, 34) == kWhite, row.bottomRightCut) << row.name;
        EXPECT_EQ(c.At(5, 34) == kWhite, row.bottomLeftCut) << row.name;
        p.PopClip();
    }
}

}  // namespace
}  // namespace lumrt

#include "tests/graphics/font/FontFixture.h"

namespace lumrt {
namespace {

TEST(Cy_PainterFlat, LinesAndFramesForwardWithTheirGuards)
{
    Canvas c(30, 30);
    Cy_Painter* p = &c.painter;
    const Cy_Pen pen(kRed);
    EXPECT_EQ(CyPainterDrawHLine(p, pen, 5, 8, 8, 1), -1);
    EXPECT_EQ(CyPainterDrawVLine(p, pen, 5, 8, 8, 0), -1);
    EXPECT_EQ(CyPainterDrawRectInset(p, pen, Cy_Rect{4, 4, 4, 20}), 0);
    EXPECT_EQ(CyPainterDrawRoundRectInset(p, pen, Cy_Rect{4, 20, 20, 4}, 3, 3, 15, 15), 0);
    EXPECT_EQ(c.Changed(), Cy_Rect{});  // none of them drew

    EXPECT_EQ(CyPainterDrawHLine(p, pen, 2, 3, 9, 1), 0);
    EXPECT_EQ(CyPainterDrawVLine(p, pen, 20, 3, 9, 1), 0);
    EXPECT_EQ(c.At(5, 2), kRed);
    EXPECT_EQ(c.At(20, 5), kRed);
    Canvas f(30, 30);
    EXPECT_EQ(CyPainterDrawRectInset(&f.painter, pen, Cy_Rect{5, 5, 15, 12}), 0);
    EXPECT_EQ(f.Changed(), (Cy_Rect{5, 5, 15, 12}));
    EXPECT_EQ(f.At(10, 8), kWhite);  // a frame, not a fill
    EXPECT_EQ(CyPainterDrawHLine(nullptr, pen, 2, 3, 9, 1), 0);
}

TEST(Cy_PainterFlat, TextForwardsAndANullFontDrawsNothing)
{
    lumrt_test::UseTestFonts();
    Cy_VGFontInfo font;
    font.face = Cy_XString(u"DejaVu Sans");
    font.height = -14;
    const char16_t text[] = u"Flat text";
    Canvas c(120, 30);
    EXPECT_EQ(CyPainterDrawText(&c.painter, nullptr, kRed, Cy_Rect{0, 0, 120, 30}, text, 9, 0, 0, 0, 0), 0);
    EXPECT_EQ(CyPainterDrawText(&c.painter, &font, kRed, Cy_Rect{0, 0, 120, 30}, nullptr, 9, 0, 0, 0, 0), 0);
    EXPECT_EQ(c.Changed(), Cy_Rect{});
    EXPECT_EQ(CyPainterDrawText(&c.painter, &font, kRed, Cy_Rect{0, 0, 120, 30}, text, 9, 0, 0, 0, 0), 0);
    const Cy_Rect inked = c.Changed();
    EXPECT_GT(inked.right, 40);
    EXPECT_LE(inked.bottom, 30);

    Canvas s(120, 30);
    EXPECT_EQ(CyPainterDrawTextForSelectBox(&s.painter, &font, kRed, Cy_Rect{0, 0, 120, 30}, text, 9, 0, 4,
                                            Cy_Colorref{255, 255, 255, 255}, painttest::kBlue, 0, 0, 0, 0),
              0);
    EXPECT_EQ(s.At(12, 1), painttest::kBlue);  // the selection box behind "Flat"
    s.WritePng("painter_flat_text.png");
}

}  // namespace
}  // namespace lumrt

namespace lumrt {
namespace {

TEST(Cy_PainterClip, AnEmptyClipIsNeverInvertedAndDrawsNothing)
{
    // A dirty rectangle below or right of the buffer: the clip comes out
    // empty at the device's origin, so the outline and corner-map fills
    // that follow stay inside the buffer (the sanitizer watches) and draw
    // nothing.
    const Cy_PointF triangle[3] = {{-10, -10}, {120, -10}, {-10, 120}};  // past every side
    for (const Cy_Rect& dirty : {Cy_Rect{-5, 45, 20, 50}, Cy_Rect{45, -5, 50, 39}}) {
        Canvas c(40, 40);
        Cy_Painter& p = c.painter;
        EXPECT_EQ(CyPainterClearRect(&p, dirty, 0), 0);
        EXPECT_EQ(p.clip.box, Cy_Rect{});
        EXPECT_EQ(p.masterClipBox, Cy_Rect{});
        p.FillPolygonShape(triangle, 3, kRed);
        p.FillRoundRectShape(Cy_Rect{0, 0, 40, 40}, 10, 12, kRed);
        p.FillRectShape(Cy_Rect{0, 0, 40, 40}, kRed);
        EXPECT_EQ(c.Changed(), Cy_Rect{});
    }

    // The same for a clip outside the device and for an attach rectangle
    // that misses the buffer.
    Canvas d(40, 40);
    d.painter.PushClip();
    d.painter.SetClippingRect(Cy_Rect{50, -30, 60, -20});
    EXPECT_EQ(d.painter.clip.box, Cy_Rect{});
    d.painter.FillPolygonShape(triangle, 3, kRed);
    EXPECT_EQ(d.Changed(), Cy_Rect{});
    d.painter.PopClip();
    const Cy_Rect below{0, 60, 40, 70};
    ASSERT_EQ(d.painter.AttachWindowBitmap(&d.bitmap, &below, kRed, 0), 0);
    EXPECT_EQ(d.painter.masterClipBox, Cy_Rect{});
}

TEST(Cy_PainterClip, AClipSetAgainWithoutAPushLeavesNoRegionBehind)
{
    // Each replaced region that no push saved is released at once (the
    // leak checker sees what is not); the saved one survives to its pop.
    Canvas c(40, 40);
    Cy_Painter& p = c.painter;
    p.SetClippingRect(Cy_Rect{0, 0, 30, 30});
    p.SetClippingRect(Cy_Rect{5, 5, 20, 20});
    EXPECT_EQ(p.clip.box, (Cy_Rect{5, 5, 20, 20}));
    Cy_VGRegion* kept = p.ClipRegion();
    p.PushClip();
    p.SetClippingRect(Cy_Rect{8, 8, 12, 12});
    p.SetClippingRect(Cy_Rect{9, 9, 12, 12});
    EXPECT_EQ(CyPainterClearRect(&p, Cy_Rect{0, 0, 40, 40}, 0), 0);
    EXPECT_EQ(p.clip.region, nullptr);
    p.PopClip();
    EXPECT_EQ(p.ClipRegion(), kept);
    EXPECT_EQ(p.clip.box, (Cy_Rect{5, 5, 20, 20}));
    p.FillRectShape(Cy_Rect{0, 0, 40, 40}, kRed);
    EXPECT_TRUE(c.FilledExactly({5, 5, 20, 20}, kRed));
}

}  // namespace
}  // namespace lumrt

// Node painting: pixel probes on a back buffer for scale, nested opacity,
// borders, backgrounds, shadows and the design-mode dot matrix, the
// decoration setters' change results, shared shadow masks, decorated text
// and painting a control into an image. The scenes are written as PNG
// files into the test's working folder for looking at.
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/text/Cy_TextContext.h"

#include "tests/graphics/font/FontFixture.h"
#include "tests/graphics/painter/PainterCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace lumrt {
namespace {

// Each test here builds a small tree of heap nodes under a Scene's root, renders it from that root
// onto an in-memory canvas and reads single pixels back, usually on both sides of an expected
// edge. Border and shadow records are allocated by small builders and handed to control setters,
// whose result tells whether anything changed. The setter tests also read the stored records,
// because a setter can rewrite the record it is given. Shadow masks are shared through a cache
// outside the controls, and design mode is a global switch, so both outlive a single node.
constexpr Cy_Colorref kRed{0, 0, 255, 255};
// The initialisers run blue, green, red, alpha: the third value of kRed reads back as 0xFF0000 in
// the probes.
constexpr Cy_Colorref kBlack{0, 0, 0, 255};

// Nodes end through Destroy() and not through delete. Destroying the root takes the attached nodes
// with it, so the raw pointers the tests hold are good just as long as the Scene.
struct RootDeleter
{
    void operator()(Cy_SGNode* n) const { n->Destroy(); }
};

// A root container at the origin that paints its children.
struct Scene
{
    std::unique_ptr<Cy_SGContainerNode, RootDeleter> root{new Cy_SGContainerNode};
    test::PainterCanvas canvas;

    // The root sits at the origin and has the canvas size, so the bounds of its direct children
    // are canvas pixels and nothing within the canvas is cut off.
    Scene(int w, int h) : canvas(w, h) { root->SetBoundRect({0, 0, w, h}); }

    // The parent owns the new node; the returned pointer is for setting it up and probing it. The
    // bound is set before the node joins the tree.
    template <class T>
    T* Add(Cy_SGNode* parent, const Cy_Rect& bound)
    {
        auto* node = new T;
        node->SetBoundRect(bound);
        parent->AddChildNode(node);
        return node;
    }
    Cy_SGControlNode* Control(Cy_SGNode* parent, const Cy_Rect& bound, Cy_Colorref fill = Cy_Colorref{})
    {
        auto* c = Add<Cy_SGControlNode>(parent, bound);
        // The default colour counts as no fill. The setter is skipped then, so such a control
        // paints no background and shows just its border, shadow or children.
        if (fill.Pixel())
            c->SetBackGroundColor(fill);
        return c;
    }
    void Paint(const char* png)
    {
        root->MakeRenderRequest(&canvas.painter);
        canvas.Save(png);
    }
    // The alpha byte is masked off, so probes compare plain 0xRRGGBB values.
    uint32_t At(int x, int y) const { return canvas.Pixel(x, y) & 0xFFFFFFu; }
};

// The record is allocated here and handed to a setter; the tests do not free it, even when the
// setter reports no change. Style 1 is a single line, 2 a double one.
tagCY_SG_BORDER_EACHSIDE_INFO* Side(int32_t width, int32_t style = 1, Cy_Colorref colour = kBlack)
{
    auto* side = new tagCY_SG_BORDER_EACHSIDE_INFO;
    side->width = width;
    side->style = style;
    // Only the colour of the outer pen is given. Pen widths, the inner pen and dashes are derived
    // from width and style when the side is normalised.
    side->outerPen = Cy_Pen(colour);
    return side;
}

// Offsets may be negative, which moves the shadow left or up. A blur of 0 gives hard edges that
// can be probed for exact black.
tagCY_SG_EFFECT_SHADOW_INFO* Shadow(int32_t dx, int32_t dy, int32_t blur)
{
    auto* s = new tagCY_SG_EFFECT_SHADOW_INFO;
    s->offsetX = dx, s->offsetY = dy, s->blur = blur;
    s->colour = kBlack;
    return s;
}

TEST(Cy_SGNodePaint, ScaleGrowsAroundTheTopLeftCorner)
{
    Scene s(80, 80);
    Cy_SGControlNode* c = s.Control(s.root.get(), {10, 10, 30, 30}, kRed);
    // The scale is a percentage. The 20 by 20 box at (10,10) becomes 40 by 40 and covers 10 to 49,
    // so 49 is the last red pixel and 50 the first white one.
    c->SetScale(200);
    s.Paint("nodepaint_scale.png");
    const struct { int x, y; uint32_t want; } probes[] = {
        {10, 10, 0xFF0000}, {49, 49, 0xFF0000}, {49, 10, 0xFF0000}, {9, 9, 0xFFFFFF}, {50, 50, 0xFFFFFF},
        {30, 45, 0xFF0000}};
    // (9,9) shows that nothing grew up or left, and (30,45) lies below the unscaled box, so it is
    // red only through the scaling.
    for (const auto& p : probes)
        EXPECT_EQ(s.At(p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST(Cy_SGNodePaint, NestedOpacitiesMultiply)
{
    Scene s(40, 40);
    Cy_SGControlNode* outer = s.Control(s.root.get(), {0, 0, 40, 40});
    // The outer control has no fill, so all it adds to the picture is its opacity, which its child
    // inherits as a factor: 0.5 * 0.5 = 0.25.
    outer->SetOpacity(50);
    Cy_SGControlNode* inner = s.Control(outer, {0, 0, 20, 20}, kBlack);
    inner->SetOpacity(50);
    Cy_SGControlNode* alone = s.Control(s.root.get(), {20, 20, 40, 40}, kBlack);
    alone->SetOpacity(50);
    s.Paint("nodepaint_opacity.png");
    // 25 % is an alpha of 64 over white; 50 % one of 128.
    EXPECT_NEAR(int(s.At(10, 10) & 0xFF), 255 - 64, 1);
    // Black over white gives equal channels, so the lowest one is enough. The tolerance of 1
    // leaves room for rounding, as half of 255 is 127.5.
    EXPECT_NEAR(int(s.At(30, 30) & 0xFF), 255 - 128, 1);
}

TEST(Cy_SGNodePaint, BordersBySide)
{
    Scene s(120, 60);
    // Left and top only, rounded with every corner flag: only the corner
    // both sides meet is round.
    Cy_SGControlNode* lt = s.Control(s.root.get(), {0, 0, 40, 40});
    // 15 sets the bits of all four corners, and each corner gets radii of 12 by 12.
    lt->SetBorderType(1, 15, 12, 12);
    lt->SetLeftBorder(Side(2));
    lt->SetTopBorder(Side(2));
    // A double side of width 1 is one single line.
    Cy_SGControlNode* thin = s.Control(s.root.get(), {60, 0, 100, 40});
    // The pointer is kept because the control stores this very record: the change of style made by
    // the setter is read through it below. A third of width 1 leaves no whole pixel for two lines.
    auto* dbl = Side(1, 2);
    thin->SetBorder(dbl);
    s.Paint("nodepaint_borders.png");

    EXPECT_EQ(s.At(0, 0), 0xFFFFFFu);   // the rounded corner
    EXPECT_EQ(s.At(39, 0), 0x000000u);  // square at the top right
    EXPECT_EQ(s.At(0, 39), 0x000000u);  // square at the bottom left
    EXPECT_EQ(s.At(39, 39), 0xFFFFFFu); // no right or bottom side
    EXPECT_EQ(s.At(39, 20), 0xFFFFFFu);

    EXPECT_EQ(dbl->style, 1);
    // The box spans 60 to 99, so the line must fill columns 60 and 99 and leave their inner
    // neighbours 61 and 98 white.
    EXPECT_EQ(s.At(60, 20), 0x000000u);
    EXPECT_EQ(s.At(61, 20), 0xFFFFFFu);
    EXPECT_EQ(s.At(99, 20), 0x000000u);
    EXPECT_EQ(s.At(98, 20), 0xFFFFFFu);
}

// The setters compare by value, not by pointer: 1 means the stored state changed, 0 that an equal
// record was already there or there was nothing to remove. No scene is needed, since nothing is
// painted.
TEST(Cy_SGNodePaint, DecorationSettersReportChanges)
{
    std::unique_ptr<Cy_SGControlNode, RootDeleter> c(new Cy_SGControlNode);
    EXPECT_EQ(c->SetBorder(Side(2)), 1);
    EXPECT_EQ(c->SetBorder(Side(2)), 0);
    EXPECT_EQ(c->GetBorderRecord()->uniform, 1);
    // One bit per side, 15 for all four; the left side alone is 1.
    EXPECT_EQ(c->GetBorderRecord()->sides, 15);
    EXPECT_EQ(c->SetLeftBorder(Side(3)), 1);
    EXPECT_EQ(c->GetBorderRecord()->uniform, 0);
    // Setting one side ends the uniform border and does not spread it over the others: the bits
    // fall from 15 to 1.
    EXPECT_EQ(c->GetBorderRecord()->sides, 1);
    EXPECT_EQ(c->SetLeftBorder(Side(3)), 0);
    EXPECT_EQ(c->SetLeftBorder(nullptr), 1);
    EXPECT_EQ(c->SetLeftBorder(nullptr), 0);

    // No side takes a uniform border away as it does the per-side ones.
    EXPECT_EQ(c->SetBorder(Side(2)), 1);
    EXPECT_EQ(c->SetBorder(nullptr), 1);
    EXPECT_EQ(c->GetBorderRecord()->uniformSide, nullptr);
    EXPECT_EQ(c->GetBorderRecord()->sides, 0);
    EXPECT_EQ(c->SetBorder(nullptr), 0);
    EXPECT_EQ(c->SetTopBorder(Side(2)), 1);
    EXPECT_EQ(c->SetBorder(nullptr), 1);
    EXPECT_EQ(c->GetBorderRecord()->top, nullptr);
    // Having no border is stored as uniform with no side bits, so uniform alone does not mean that
    // something is drawn.
    EXPECT_EQ(c->GetBorderRecord()->uniform, 1);
    EXPECT_EQ(c->GetBorderRecord()->sides, 0);

    EXPECT_EQ(c->SetBorderType(1, 15, 4, 4), 1);
    EXPECT_EQ(c->SetBorderType(1, 15, 4, 4), 0);

    EXPECT_EQ(c->SetBackGroundColor(Cy_Colorref{}), 1);
    EXPECT_EQ(c->GetBackgroundRecord()->brush.style, 0);
    EXPECT_EQ(c->SetBackGroundColor(kRed), 1);
    EXPECT_EQ(c->GetBackgroundRecord()->brush.style, 1);
    // The colour setter reports 1 even for the colour already set, unlike the border and hatch
    // setters, so its result cannot be used to detect a change.
    EXPECT_EQ(c->SetBackGroundColor(kRed), 1);
    EXPECT_EQ(c->SetBackGroundGradation(nullptr), 0);
    auto* hatch = new Cy_HatchPattern;
    hatch->style = 5;
    EXPECT_EQ(c->SetBackGroundHatchPattern(hatch), 1);
    EXPECT_EQ(c->GetBackgroundRecord()->brush.style, 3);
    auto* same = new Cy_HatchPattern;
    same->style = 5;
    // A different object with the same style is equal, so the result is 0.
    EXPECT_EQ(c->SetBackGroundHatchPattern(same), 0);

    // Double sides: the pens take a third of the width.
    auto* d = Side(7, 2);
    EXPECT_EQ(c->SetFocusBorder(d), 1);
    // 7 / 3 is 2 in whole pixels, for each pen and for the inner width.
    EXPECT_EQ(d->innerWidth, 2);
    EXPECT_EQ(d->outerPen.width, 2);
    EXPECT_EQ(d->innerPen.width, 2);
    // Side() sets only the outer pen's colour; the inner pen takes it over.
    EXPECT_EQ(d->innerPen.colour, kBlack);
    // The new side still has underived pens while the stored one has been normalised. They must
    // count as equal all the same, or every repeated call would report a change.
    EXPECT_EQ(c->SetFocusBorder(Side(7, 2)), 0);

    // Dashed sides carry their dash lists in pen widths.
    const struct { int32_t style; std::vector<int32_t> dashes; } dashed[] = {
        {4, {3, 3}}, {8, {9, 6}}, {16, {6, 3, 12, 3}}, {32, {9, 3, 3, 3, 3, 3, 3, 3}}, {1, {3, 3}}};
    // With a width of 3 each length is a multiple of 3: style 8 is 3 on and 2 off, giving 9 and 6.
    // The solid style 1 gets a list as well, while its pen style stays 1.
    for (const auto& d : dashed) {
        tagCY_SG_BORDER_EACHSIDE_INFO side;
        side.width = 3;
        side.style = d.style;
        Cy_SGControlNode::NormalizeSide(side);
        const Cy_VGDashPattern& p = side.outerPen.dashes;
        // Only the first count entries of lengths are compared.
        EXPECT_EQ(std::vector<int32_t>(p.lengths, p.lengths + p.count), d.dashes) << d.style;
        EXPECT_EQ(side.outerPen.style, d.style);
    }

    EXPECT_EQ(c->SetDotMatrixPosition({1, 2, 3, 4}), 1);
    EXPECT_EQ(c->SetDotMatrixPosition({1, 2, 3, 4}), 0);
}

// The background picture is held by the control: the caller's reference
// may go, the picture still paints (stretched over the client area).
TEST(Cy_SGNodePaint, TheControlHoldsItsBackgroundPicture)
{
    Scene s(40, 40);
    Cy_SGControlNode* c = s.Control(s.root.get(), {10, 10, 30, 30});
    // Four pixels of four bytes each, in the order blue, green, red, alpha.
    const unsigned char red[16] = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    {
        Cy_ObjectPtrT<Cy_ImageObject> picture(new Cy_ImageObject);
        ASSERT_EQ(picture->LoadFromPixels(red, 2, 2, 0), 0);
        EXPECT_EQ(c->SetBackGroundImage(picture.Get(), 8, 0, 0, 0, 0), 1);
        EXPECT_EQ(c->SetBackGroundImage(picture.Get(), 8, 0, 0, 0, 0), 0);
        // One reference is the local pointer's, the other the control's. The repeated call above
        // added none, or this would be 3.
        EXPECT_EQ(picture->GetRefCount(), 2);
    }
    // The local pointer is gone by now, so the control's own reference is what keeps the picture
    // alive for this paint.
    s.Paint("nodepaint_background_image.png");
    EXPECT_EQ(s.At(20, 20), 0xFF0000u);
    EXPECT_EQ(s.At(5, 5), 0xFFFFFFu);
    EXPECT_EQ(c->SetBackGroundImage(nullptr, 8, 0, 0, 0, 0), 1);
}

TEST(Cy_SGNodePaint, ShadowPaintsOnlyOutsideTheControl)
{
    Scene s(130, 130);
    Cy_SGControlNode* c = s.Control(s.root.get(), {10, 10, 110, 110});
    // The control has no fill on purpose: any shadow painted beneath it would show through.
    EXPECT_EQ(c->SetShadowEffect(Shadow(5, 5, 0), 0), 1);
    EXPECT_EQ(c->SetShadowEffect(Shadow(5, 5, 0), 0), 0);
    s.Paint("nodepaint_shadow.png");
    const struct { int x, y; uint32_t want; } probes[] = {
        {112, 112, 0x000000}, {112, 50, 0x000000}, {50, 112, 0x000000}, {114, 16, 0x000000},
        {50, 50, 0xFFFFFF},   {109, 109, 0xFFFFFF}, {112, 13, 0xFFFFFF}, {13, 112, 0xFFFFFF},
        {115, 115, 0xFFFFFF}, {5, 5, 0xFFFFFF}};
    // The control covers 10 to 109 and its shadow 15 to 114. (109,109) is in both and stays white,
    // so the shadow is cut out there; (112,13) is right of the control but above the shadow;
    // (115,115) is just past its end.
    for (const auto& p : probes)
        EXPECT_EQ(s.At(p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST(Cy_SGNodePaint, EqualControlsShareOneShadowMask)
{
    Scene s(200, 100);
    Cy_SGControlNode* a = s.Control(s.root.get(), {10, 10, 60, 60}, kRed);
    Cy_SGControlNode* b = s.Control(s.root.get(), {100, 10, 150, 60}, kRed);
    a->SetShadowEffect(Shadow(4, 4, 3), 0);
    b->SetShadowEffect(Shadow(4, 4, 3), 0);
    // A copy is taken because the shadow record of a is dropped further down, while the key is
    // still needed to ask for the use count.
    const Cy_XString key = a->GetShadowRecord()->cacheKey;
    // The key spells out size, offset and blur, so controls that agree in these find the same
    // mask.
    EXPECT_EQ(std::u16string(key.GetString()), u"ShadowImage::50x50_(4-4)_3");
    ASSERT_NE(a->GetShadowRecord()->mask, nullptr);
    EXPECT_EQ(a->GetShadowRecord()->mask, b->GetShadowRecord()->mask);
    EXPECT_EQ(Cy_SGControlNode::ShadowCacheUses(key), 2);
    EXPECT_EQ(a->SetShadowEffect(nullptr, 0), 1);
    // Giving up the shadow releases one use; the mask stays for b.
    EXPECT_EQ(Cy_SGControlNode::ShadowCacheUses(key), 1);
    s.Paint("nodepaint_shared_shadow.png");
    // b still draws its blurred shadow from the shared mask; a none.
    EXPECT_LT(s.At(152, 40) & 0xFF, 0xF0u);
    EXPECT_EQ(s.At(62, 40), 0xFFFFFFu);
    // A size set directly: the mask follows at the next paint.
    b->SetBoundRect({100, 10, 140, 60});
    s.Paint("nodepaint_shared_shadow.png");
    EXPECT_EQ(b->GetShadowRecord()->mask->width, 40 + 12);
    // b was the last user of the 50x50 mask and moved to another key when it was painted at 40
    // wide.
    EXPECT_EQ(Cy_SGControlNode::ShadowCacheUses(key), 0);
    EXPECT_LT(s.At(142, 40) & 0xFF, 0xF0u);
    b->SetBoundRect({100, 10, 150, 60});
    b->SetBorderType(1, 15, 8, 8);
    // Rebuilding directly brings the mask up to date without a paint.
    b->RebuildShadow();
    // The size is 50x50 again, but the rounded corners put a prefix into the key, so the square
    // mask is not taken up again.
    EXPECT_EQ(Cy_SGControlNode::ShadowCacheUses(key), 0);
    EXPECT_EQ(std::u16string(b->GetShadowRecord()->cacheKey.GetString()), u"ShadowImage::R15[8,8]50x50_(4-4)_3");
}

TEST(Cy_SGNodePaint, DotMatrixOnlyInDesignMode)
{
    for (int design : {0, 1}) {
        Cy_PlatformGlobal::SetDesignMode(design);
        Scene s(40, 40);
        Cy_SGControlNode* c = s.Control(s.root.get(), {0, 0, 40, 40});
        // The dots are staggered: (5,5) and (15,15) carry one while (15,5) between them is empty.
        c->SetDotMatrix(1, 10, 3);
        s.Paint(design ? "nodepaint_dots_design.png" : "nodepaint_dots_run.png");
        EXPECT_EQ(s.At(5, 5), design ? 0xD6D6D6u : 0xFFFFFFu);
        EXPECT_EQ(s.At(15, 5), 0xFFFFFFu);
        EXPECT_EQ(s.At(15, 15), design ? 0xD6D6D6u : 0xFFFFFFu);
    }
    // The mode is global and would put dots into later tests. The checks in the loop do not leave
    // the test on failure, so this line is reached even then.
    Cy_PlatformGlobal::SetDesignMode(0);
}

// Writes the inherited fields directly, without any setter, so it is called before the first paint
// lays the text out.
class StyledText : public Cy_SGTextNode
{
public:
    void Style(const Cy_VGFontInfo& font, int32_t wrap, int32_t decorated)
    {
        m_font = font, m_colour = kBlack, m_wordWrap = wrap, m_decorated = decorated;
    }
};

TEST(Cy_SGNodePaint, DecoratedTextDrawsRunByRun)
{
    lumrt_test::UseTestFonts();
    Cy_VGFontInfo font;
    font.face = Cy_XString(u"DejaVu Sans");
    font.height = -14;
    Scene s(220, 60);
    auto* t = s.Add<StyledText>(s.root.get(), {4, 4, 216, 56});
    t->Style(font, 1, 1);
    // The doubled backslash puts a backslash and an n into the text, not a newline character. The
    // decorated layout turns that pair into the line break counted below.
    t->SetText(Cy_XString(u"plain <b v='true'>bold</b> <fc v='#ff0000'>red</fc> <fs v='16'>big</fs>\\nline two"));
    s.Paint("nodepaint_text.png");
    const Cy_Rect ink = s.canvas.InkBox();
    EXPECT_GT(ink.right, 100);
    EXPECT_GT(ink.bottom, 30);  // the second line
    // Red ink only where the red run is.
    int red = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 220; ++x) {
            const uint32_t p = s.At(x, y);
            // White and grey edge pixels have a blue channel about as high as their red one, so
            // high red with low blue picks out the coloured run alone.
            red += ((p >> 16) & 0xFF) > 200 && (p & 0xFF) < 80;
        }
    EXPECT_GT(red, 5);
    ASSERT_NE(t->GetTextContext(), nullptr);
    EXPECT_EQ(t->GetTextContext()->GetLineCount(), 2);

    // The layout is rebuilt only when its inputs change.
    const int64_t built = t->GetTextContext()->GetBuildCount();
    // Painted without Paint(), so no second picture is written. The build count must hold, since
    // neither text, font nor box changed.
    s.root->MakeRenderRequest(&s.canvas.painter);
    EXPECT_EQ(t->GetTextContext()->GetBuildCount(), built);
    t->SetBoundRect({4, 4, 100, 56});
    s.root->MakeRenderRequest(&s.canvas.painter);
    EXPECT_GT(t->GetTextContext()->GetBuildCount(), built);
    EXPECT_GT(t->GetTextContext()->GetSubLineCount(0), 1);  // wrapped in the narrower box
}

TEST(Cy_SGNodePaint, PlainTextDrawsInsideItsPaddedRectangle)
{
    lumrt_test::UseTestFonts();
    Cy_VGFontInfo font;
    font.face = Cy_XString(u"DejaVu Sans");
    font.height = -14;
    Scene s(120, 40);
    auto* t = s.Add<StyledText>(s.root.get(), {10, 5, 60, 35});
    t->Style(font, 0, 0);
    // The box {10,5,60,35} less this padding leaves 14 to 56 across and 7 to 33 down, the limits
    // checked below.
    t->SetPadding({4, 2, 4, 2});
    // Markup stays text without the decorated flag; the box clips it.
    t->SetText(Cy_XString(u"<b v='1'>WWWWWWWW</b>"));
    s.Paint("nodepaint_plaintext.png");
    const Cy_Rect ink = s.canvas.InkBox();
    EXPECT_GE(ink.left, 14);
    EXPECT_LE(ink.right, 56);
    EXPECT_GE(ink.top, 7);
    EXPECT_LE(ink.bottom, 33);
    // Guards against an empty or tiny drawing, which would meet the four limits too.
    EXPECT_GT(ink.right - ink.left, 30);
    // Plain text is drawn without a layout object; that one exists only for decorated text here.
    EXPECT_EQ(t->GetTextContext(), nullptr);
}

TEST(Cy_SGNodePaint, MakeImageTakesTheShadowIn)
{
    Scene s(100, 100);
    Cy_SGControlNode* c = s.Control(s.root.get(), {30, 30, 60, 50}, kRed);
    c->SetShadowEffect(Shadow(-4, 6, 0), 0);
    Cy_RawImage image;
    ASSERT_EQ(c->MakeImage(image), 1);
    // The 30 by 20 control grows by the shadow's offset: 30 + 4 to the left and 20 + 6 below.
    ASSERT_EQ(image.width, 34);
    ASSERT_EQ(image.height, 26);
    // Rows are reached through the stride, with four bytes to a pixel.
    auto px = [&](int x, int y) { return *reinterpret_cast<uint32_t*>(image.pixels + y * image.stride + x * 4); };
    EXPECT_EQ(px(10, 5) & 0xFFFFFF, 0xFF0000u);  // the control, 4 to the right
    EXPECT_EQ(px(1, 22) & 0xFFFFFF, 0x000000u);  // shadow below left
    EXPECT_EQ(px(1, 1), 0x00FFFFFFu);            // untouched: white, alpha 0
    test::PainterCanvas view(image.width, image.height);
    // Copied as one block, which relies on both buffers having rows of exactly width * 4 bytes.
    std::memcpy(view.bitmap.bits, image.pixels, size_t(image.width) * image.height * 4);
    view.Save("nodepaint_makeimage.png");
}

}  // namespace
}  // namespace lumrt

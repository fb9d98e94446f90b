// The image colour source: the box cut to the image and the in-use bit of
// the attached image, the in-place reader and its flips, nearest and
// bilinear sampling at the box's edges, the projective walk against the
// exact mapping, the SSE2 forms against the portable ones, and a scene of
// every mapping drawn through the render core.
// LUMENGINE_IMAGESOURCE_SAVE=<file> writes the scene out to look at it.
#include "lumengine/graphics/source/Cy_VGImageColorSource.h"

#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"
#include "lumengine/graphics/render/Cy_VGRenderCore.h"
#include "lumengine/graphics/span/CyCPUFeature.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

namespace lumrt {
namespace {

constexpr uint32_t kOutside = 0x11223344u;
const Cy_CPUFeatures kPortable{};
const Cy_CPUFeatures kSse2{1, 1, 1, 0, 0};

// A 32-bit image holding the given words row by row.
struct Image {
    Image(int32_t w, int32_t h, const std::vector<uint32_t>& words)
    {
        EXPECT_TRUE(raw.Create(w, h, 4, 0));
        std::memcpy(raw.pixels, words.data(), words.size() * 4);
    }
    // Every pixel names its place: 0xFF, row, column, 0x5A.
    static Image Numbered(int32_t w, int32_t h)
    {
        std::vector<uint32_t> words;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                words.push_back(Word(x, y));
        return Image(w, h, words);
    }
    static uint32_t Word(int32_t x, int32_t y) { return 0xFF00005Au | uint32_t(y) << 16 | uint32_t(x) << 8; }
    const uint32_t* Row(int32_t y) const { return reinterpret_cast<const uint32_t*>(raw.pixels) + y * raw.width; }

    Cy_RawImage raw;
};

Cy_VGTransform Translate(double tx, double ty)
{
    Cy_VGTransform t;
    t.tx = tx;
    t.ty = ty;
    t.Normalize();
    return t;
}

// The colours of one request as a list, the constant colour standing in
// for every pixel of a false answer.
std::vector<uint32_t> Colours(Cy_VGColorSource& source, int32_t y, int32_t x0, int32_t x1)
{
    Cy_VGSourceSpan span;
    const bool pixels = source.GenerateSpan(y, y + 1, x0, x1, span);
    EXPECT_EQ(span.x0, x0);
    EXPECT_EQ(span.x1, x1);
    std::vector<uint32_t> out;
    for (int32_t i = 0; i < span.x1 - span.x0; ++i)
        out.push_back(pixels ? span.colours[i] : span.colour.Pixel());
    return out;
}

TEST(Cy_VGImageColorSource, ABoxLargerThanTheImageIsCutOnAllFourSides)
{
    Image image = Image::Numbered(10, 8);
    Cy_VGImageColorSource source;
    EXPECT_EQ(source.Sampling(), Cy_VGImageColorSource::kBilinear);
    EXPECT_FALSE(source.IsPremultiplied());
    source.Attach(Cy_VGTransform{}, &image.raw, Cy_Rect{-5, -3, 20, 30}, Cy_Rect{0, 0, 25, 33}, true, 2, false,
                  false);
    EXPECT_EQ(source.SourceBox(), (Cy_Rect{0, 0, 10, 8}));
    EXPECT_TRUE(source.IsPremultiplied());
    // The mapping was made with the box as given.
    double x = 5, y = 3;
    source.Forward().TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 6);
}

TEST(Cy_VGImageColorSource, AnAttachedImageIsInUseUntilLetGo)
{
    Image first = Image::Numbered(4, 4);
    Image second = Image::Numbered(4, 4);
    const Cy_Rect box{0, 0, 4, 4};
    {
        Cy_VGImageColorSource source;
        source.Attach(Cy_VGTransform{}, &first.raw, box, box, false, 2, false, false);
        EXPECT_EQ(first.raw.State() & 0xF0, Cy_RawImage::kInUse);
        // Attaching it again keeps it; another image lets it go, and its
        // owner's request to clear it, made meanwhile, is carried out.
        source.Attach(Cy_VGTransform{}, &first.raw, box, box, false, 2, false, false);
        EXPECT_EQ(first.raw.State() & 0xF0, Cy_RawImage::kInUse);
        first.raw.SetState(Cy_RawImage::kLowBits, Cy_RawImage::kClearWhenIdle);
        source.Attach(Cy_VGTransform{}, &second.raw, box, box, false, 2, false, false);
        EXPECT_EQ(first.raw.State() & 0xF0, Cy_RawImage::kIdle);
        EXPECT_EQ(first.raw.pixels, nullptr);
        EXPECT_EQ(second.raw.State() & 0xF0, Cy_RawImage::kInUse);
    }
    EXPECT_EQ(second.raw.State() & 0xF0, Cy_RawImage::kIdle);
    EXPECT_NE(second.raw.pixels, nullptr);
}

// A 6 x 4 image moved by (3, 2): device rows 2..5 are image rows 0..3.
TEST(Cy_VGImageColorSource, AWholePixelOffsetReadsTheImageRowsInPlace)
{
    Image image = Image::Numbered(6, 4);
    Cy_VGImageColorSource source;
    const Cy_Rect box{0, 0, 6, 4};
    source.Attach(Translate(3, 2), &image.raw, box, box, false, 2, false, false);
    EXPECT_EQ(source.Sampling(), Cy_VGImageColorSource::kDirect);

    struct Case {
        int32_t y, yEnd, x0, x1;
        bool pixels;
        int32_t wantYEnd, wantX0, wantX1, column;  // column: the image column at wantX0
    };
    const Case cases[] = {
        {3, 6, 3, 9, true, 4, 3, 9, 0},     // the whole row 1
        {3, 6, 5, 20, true, 4, 5, 9, 2},    // cut at the image's right edge
        {3, 6, 0, 5, true, 4, 3, 5, 0},     // starts left of the image
        {3, 6, 0, 3, false, 6, 0, 0, 0},    // ends at the image's column 0
        {0, 6, 3, 9, false, 2, 3, 3, 0},    // above: empty down to the image's top
        {0, 1, 3, 9, false, 1, 3, 3, 0},    // ... but no further than asked
        {6, 8, 3, 9, false, 8, 3, 3, 0},    // below
        {3, 6, 10, 12, false, 6, 10, 10, 0},  // right of the image
    };
    for (const Case& c : cases) {
        Cy_VGSourceSpan span;
        EXPECT_EQ(source.GenerateSpan(c.y, c.yEnd, c.x0, c.x1, span), c.pixels) << c.y << " " << c.x0;
        EXPECT_EQ(span.y, c.y);
        EXPECT_EQ(span.yEnd, c.wantYEnd) << c.y << " " << c.x0;
        EXPECT_EQ(span.x0, c.wantX0) << c.y << " " << c.x0;
        EXPECT_EQ(span.x1, c.wantX1) << c.y << " " << c.x0;
        if (c.pixels)
            EXPECT_EQ(span.colours, image.Row(c.y - 2) + c.column);
        else
            EXPECT_EQ(span.colour, Cy_Colorref{});
    }

    // Flipped: the horizontal flip copies the row reversed, the vertical
    // one reads the mirrored row.
    Cy_VGSourceSpan span;
    source.Attach(Translate(3, 2), &image.raw, box, box, false, 2, false, true);
    ASSERT_TRUE(source.GenerateSpan(3, 4, 3, 9, span));
    EXPECT_NE(span.colours, image.Row(1));
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(span.colours[i], Image::Word(5 - i, 1));
    source.Attach(Translate(3, 2), &image.raw, box, box, false, 2, true, false);
    ASSERT_TRUE(source.GenerateSpan(2, 4, 4, 9, span));
    EXPECT_EQ(span.colours, image.Row(3) + 1);
}

// A request that starts left of a box inside the image starts at the box,
// never before the request (the render core indexes its covers by it).
TEST(Cy_VGImageColorSource, AnInPlaceSpanLeftOfAnInnerBoxStartsAtTheBox)
{
    Image image = Image::Numbered(6, 4);
    Cy_VGImageColorSource source;
    source.Attach(Cy_VGTransform{}, &image.raw, Cy_Rect{2, 0, 6, 4}, Cy_Rect{10, 0, 14, 4}, false, 2, false, false);
    Cy_VGSourceSpan span;
    ASSERT_TRUE(source.GenerateSpan(1, 2, 9, 14, span));
    EXPECT_EQ(span.x0, 10);
    EXPECT_EQ(span.x1, 14);
    EXPECT_EQ(span.colours, image.Row(1) + 2);
}

TEST(Cy_VGImageColorSource, NearestSamplingStepsThroughTheImage)
{
    const Image image = Image::Numbered(3, 2);
    const uint32_t C = kOutside;
    auto P = Image::Word;
    struct Case {
        const char* name;
        Cy_VGTransform transform;
        Cy_Rect dest;
        bool flipH;
        int32_t xStep, yStep;
        std::vector<std::vector<uint32_t>> rows;  // device rows 0.., columns -1..
    };
    Cy_VGTransform quarter;  // (x, y) -> (2 - y, x)
    quarter.sx = 0, quarter.shy = 1, quarter.shx = -1, quarter.sy = 0, quarter.tx = 2;
    quarter.Normalize();
    const Case cases[] = {
        {"twice the size", Cy_VGTransform{}, {0, 0, 6, 4}, false, 32768, 0,
         {{C, P(0, 0), P(0, 0), P(1, 0), P(1, 0), P(2, 0), P(2, 0), C},
          {C, P(0, 0), P(0, 0), P(1, 0), P(1, 0), P(2, 0), P(2, 0), C},
          {C, P(0, 1), P(0, 1), P(1, 1), P(1, 1), P(2, 1), P(2, 1), C}}},
        {"flipped", Cy_VGTransform{}, {0, 0, 6, 4}, true, -32768, 0,
         {{C, P(2, 0), P(2, 0), P(1, 0), P(1, 0), P(0, 0), P(0, 0), C}}},
        {"a quarter turn", quarter, {0, 0, 3, 2}, false, 0, -65536,
         {{C, P(0, 1), P(0, 0), C}, {C, P(1, 1), P(1, 0), C}, {C, P(2, 1), P(2, 0), C}, {C, C, C, C}}},
    };
    for (const Case& c : cases) {
        Cy_VGImageColorSource source;
        source.SetConstantColour(Cy_Colorref::FromPixel(kOutside));
        source.Attach(c.transform, const_cast<Cy_RawImage*>(&image.raw), Cy_Rect{0, 0, 3, 2}, c.dest, false, 1,
                      false, c.flipH);
        EXPECT_EQ(source.Sampling(), Cy_VGImageColorSource::kNearest) << c.name;
        EXPECT_EQ(source.XStep(), c.xStep) << c.name;
        EXPECT_EQ(source.YStep(), c.yStep) << c.name;
        for (size_t y = 0; y < c.rows.size(); ++y)
            EXPECT_EQ(Colours(source, int32_t(y), -1, int32_t(c.rows[y].size()) - 1), c.rows[y])
                << c.name << ", row " << y;
    }
}

// Moved by half a pixel, every device pixel falls half-way between two
// image pixels, so the bilinear weights are exactly a half.
TEST(Cy_VGImageColorSource, BilinearSamplingHalfAPixelOutBlendsOnlyTheEdge)
{
    for (const Cy_CPUFeatures& set : {kPortable, kSse2}) {
        CyOverrideCPUFeatures(&set);
        const Image row(3, 1, {0xFF140A00u, 0xFF140A64u, 0xFF140AC8u});  // blue 0, 100, 200
        const Image square(2, 2, {0x00000000u, 0x40404040u, 0x80808080u, 0xFFFFFFFFu});
        Cy_VGImageColorSource source;
        source.SetConstantColour(Cy_Colorref::FromPixel(kOutside));
        source.Attach(Translate(0.5, 0), const_cast<Cy_RawImage*>(&row.raw), Cy_Rect{0, 0, 3, 1},
                      Cy_Rect{0, 0, 3, 1}, false, 2, false, false);
        EXPECT_EQ(source.XStep(), 65536);
        EXPECT_EQ(Colours(source, 0, -1, 5),
                  (std::vector<uint32_t>{kOutside, 0xFF140A00u, 0xFF140A32u, 0xFF140A96u, 0xFF140AC8u, kOutside}));

        source.Attach(Translate(0.5, 0.5), const_cast<Cy_RawImage*>(&square.raw), Cy_Rect{0, 0, 2, 2},
                      Cy_Rect{0, 0, 2, 2}, false, 2, false, false);
        const std::vector<std::vector<uint32_t>> want = {
            {kOutside, kOutside, kOutside, kOutside, kOutside},
            {kOutside, 0x00000000u, 0x20202020u, 0x40404040u, kOutside},
            {kOutside, 0x40404040u, 0x6F6F6F6Fu, 0x9F9F9F9Fu, kOutside},
            {kOutside, 0x80808080u, 0xBFBFBFBFu, 0xFFFFFFFFu, kOutside},
            {kOutside, kOutside, kOutside, kOutside, kOutside},
        };
        for (int32_t y = -1; y <= 3; ++y)
            EXPECT_EQ(Colours(source, y, -1, 4), want[size_t(y + 1)]) << "row " << y << ", level "
                                                                       << CyGetCPUFeatureLevel();
    }
    CyOverrideCPUFeatures(nullptr);
}

TEST(Cy_VGImageColorSource, AnUnknownSamplingOrImageDrawsNothing)
{
    Image image = Image::Numbered(4, 4);
    Cy_RawImage bytes;
    ASSERT_TRUE(bytes.Create(4, 4, 1, 0));
    struct Case {
        Cy_RawImage* image;
        int32_t sampling;
        Cy_VGTransform transform;
    };
    Cy_VGTransform scale;
    scale.sx = scale.sy = 1.5;
    scale.Normalize();
    const Case cases[] = {{&image.raw, 3, scale}, {&image.raw, -1, scale}, {&bytes, 2, scale}, {nullptr, 2, scale},
                          {&bytes, 0, Cy_VGTransform{}}};
    for (const Case& c : cases) {
        Cy_VGImageColorSource source;
        source.SetConstantColour(Cy_Colorref::FromPixel(kOutside));
        source.Attach(c.transform, c.image, Cy_Rect{0, 0, 4, 4}, Cy_Rect{0, 0, 4, 4}, false, c.sampling, false,
                      false);
        Cy_VGSourceSpan span;
        EXPECT_FALSE(source.GenerateSpan(1, 5, 0, 6, span)) << c.sampling;
        EXPECT_EQ(span.yEnd, 5);
        EXPECT_EQ(span.x0, span.x1);
        EXPECT_EQ(span.colour, Cy_Colorref{});
    }
}

// A source box wholly outside the image leaves nothing to sample: every
// pixel is the constant colour, none is read.
TEST(Cy_VGImageColorSource, ABoxOutsideTheImageSamplesNothing)
{
    Image image = Image::Numbered(4, 4);
    Cy_VGTransform scale;
    scale.sx = scale.sy = 2;
    scale.Normalize();
    for (int32_t sampling : {1, 2}) {
        Cy_VGImageColorSource source;
        source.SetConstantColour(Cy_Colorref::FromPixel(kOutside));
        source.Attach(scale, &image.raw, Cy_Rect{6, 0, 9, 4}, Cy_Rect{6, 0, 9, 4}, false, sampling, false, false);
        EXPECT_EQ(Colours(source, 1, 10, 20), std::vector<uint32_t>(10, kOutside));
    }
}

// An image of a ramp (blue the column, green the row) on a trapezoid: the
// walk between exact samples strays from the exact mapping by less than a
// pixel plus half the distance the source moves per device pixel (its
// first difference runs a little short of the exact slope inside a
// block), and a span gives the same colours however it is cut.
TEST(Cy_VGImageColorSource, AProjectiveMappingFollowsTheExactOne)
{
    std::vector<uint32_t> words;
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 200; ++x)
            words.push_back(0xFF000000u | y << 8 | x);
    Image ramp(200, 64, words);
    const Cy_Rect box{0, 0, 200, 64};
    struct Case {
        double quad[8];
        int32_t sampling;
    };
    const Case cases[] = {
        {{10, 5, 150, 20, 140, 60, 20, 75}, 1},  // wide: blocks of 16
        {{2, 1, 14, 3, 13, 40, 1, 33}, 1},       // narrow: blocks of 4
        {{10, 5, 150, 20, 140, 60, 20, 75}, 2},
    };
    for (const Cy_CPUFeatures& set : {kPortable, kSse2}) {
        CyOverrideCPUFeatures(&set);
        for (const Case& c : cases) {
            Cy_VGTransform transform;
            ASSERT_TRUE(transform.RectToQuad(0, 0, 200, 64, c.quad));
            transform.Normalize();
            Cy_VGImageColorSource source;
            source.Attach(transform, &ramp.raw, box, box, false, c.sampling, false, false);
            ASSERT_EQ(source.Inverse().kind, 7);
            const double half = c.sampling == 2 ? 0.5 : 0;
            int checked = 0;
            for (int32_t y = 0; y < 80; ++y) {
                const std::vector<uint32_t> whole = Colours(source, y, 0, 160);
                std::vector<uint32_t> cut = Colours(source, y, 0, 37);
                const std::vector<uint32_t> rest = Colours(source, y, 37, 160);
                cut.insert(cut.end(), rest.begin(), rest.end());
                EXPECT_EQ(whole, cut) << "row " << y;
                for (int32_t x = 0; x < 160; ++x) {
                    double sx = x + 0.5, sy = y + 0.5, nx = x + 1.5, ny = y + 0.5;
                    source.Inverse().TransformPoint(sx, sy);
                    source.Inverse().TransformPoint(nx, ny);
                    sx -= half, sy -= half;
                    if (sx < 1 || sy < 1 || sx > 198 || sy > 62)
                        continue;
                    ++checked;
                    const int blue = int(whole[size_t(x)] & 255), green = int((whole[size_t(x)] >> 8) & 255);
                    const double slack = 1 + std::hypot(nx - sx - half, ny - sy - half) / 2;
                    EXPECT_LE(std::abs(blue - std::floor(sx)), slack) << x << ", " << y;
                    EXPECT_LE(std::abs(green - std::floor(sy)), slack) << x << ", " << y;
                }
            }
            EXPECT_GT(checked, 200);
        }
    }
    CyOverrideCPUFeatures(nullptr);
}

// Rotated, scaled and projected noise: the SSE2 bilinear forms give the
// portable bytes.
TEST(Cy_VGImageColorSource, TheSse2FormsGiveThePortableBytes)
{
    std::mt19937 random(7);
    std::vector<uint32_t> words(37 * 23);
    for (uint32_t& w : words)
        w = uint32_t(random());
    Image noise(37, 23, words);
    Cy_VGTransform turned;
    turned.sx = 1.7 * std::cos(0.4), turned.shy = 1.7 * std::sin(0.4);
    turned.shx = -1.3 * std::sin(0.4), turned.sy = 1.3 * std::cos(0.4);
    turned.tx = 20.3, turned.ty = -3.9;
    turned.Normalize();
    Cy_VGTransform projected;
    const double quad[8] = {3, 2, 70, 12, 60, 50, 8, 44};
    ASSERT_TRUE(projected.RectToQuad(0, 0, 37, 23, quad));
    projected.Normalize();
    for (const Cy_VGTransform& t : {turned, projected}) {
        std::vector<uint32_t> drawn[2];
        for (int level = 0; level < 2; ++level) {
            CyOverrideCPUFeatures(level ? &kSse2 : &kPortable);
            Cy_VGImageColorSource source;
            source.SetConstantColour(Cy_Colorref::FromPixel(kOutside));
            source.Attach(t, &noise.raw, Cy_Rect{0, 0, 37, 23}, Cy_Rect{0, 0, 37, 23}, false, 2, false, false);
            for (int32_t y = -2; y < 70; ++y) {
                const std::vector<uint32_t> row = Colours(source, y, -3, 80);
                drawn[level].insert(drawn[level].end(), row.begin(), row.end());
            }
        }
        EXPECT_EQ(drawn[0], drawn[1]);
    }
    CyOverrideCPUFeatures(nullptr);
}

// A 24 x 24 picture drawn six ways through the render core: in place,
// flipped, nearest at 3x, bilinear at 3x, turned and in perspective. The
// in-place cells are the picture's own pixels.
TEST(Cy_VGImageColorSource, TheSceneOfEveryMapping)
{
    constexpr int32_t kSize = 24, kCell = 80, kW = 3 * kCell, kH = 2 * kCell;
    std::vector<uint32_t> words;
    for (int32_t y = 0; y < kSize; ++y)
        for (int32_t x = 0; x < kSize; ++x) {
            const bool ring = std::abs(std::hypot(x - 11.5, y - 11.5) - 8) < 1.5;
            const bool check = ((x / 4) + (y / 4)) % 2 == 0;
            const uint32_t base = check ? 0xFFE0E0E0u : 0xFF3070C0u;
            words.push_back(ring ? 0xFFD02020u : (base & 0xFFFFFF00u) | uint32_t(x * 10));
        }
    Image picture(kSize, kSize, words);
    std::vector<uint32_t> pixels(size_t(kW * kH), 0xFFF8F4F0u);
    Cy_VGRenderCore core;
    core.renderBuffer.pixels = pixels.data();
    core.renderBuffer.stride = kW;
    core.renderBuffer.height = kH;
    core.renderBuffer.SelectSpanFunctions();
    Cy_VGPainterClip clip;
    clip.box = Cy_Rect{0, 0, kW, kH};
    const Cy_Rect box{0, 0, kSize, kSize};

    auto draw = [&](const Cy_VGTransform& t, const Cy_Rect& dest, int32_t sampling, bool flipH, bool flipV) {
        Cy_VGImageColorSource source;
        source.Attach(t, &picture.raw, box, dest, true, sampling, flipV, flipH);
        Cy_VGRasterizer_Scanline outline{&clip, &t};
        const double corners[4][2] = {{double(dest.left), double(dest.top)},
                                      {double(dest.right), double(dest.top)},
                                      {double(dest.right), double(dest.bottom)},
                                      {double(dest.left), double(dest.bottom)}};
        // The rasteriser maps the corners through the transform itself.
        for (int k = 0; k < 4; ++k)
            outline.PushVertex(corners[k][0], corners[k][1], k == 0 ? VGCmdMoveTo : VGCmdLineTo);
        outline.PushVertex(0, 0, VGCmdClosePolyCCW);
        core.RenderScanlinesSource(outline, source);
    };
    draw(Translate(28, 28), box, 2, false, false);
    draw(Translate(kCell + 28, 28), box, 2, true, true);
    Cy_VGTransform turned;
    turned.sx = turned.sy = std::cos(0.5) * 2;
    turned.shy = std::sin(0.5) * 2;
    turned.shx = -turned.shy;
    turned.tx = 2 * kCell + 31, turned.ty = 6;
    turned.Normalize();
    draw(turned, box, 2, false, false);
    draw(Translate(4, kCell + 4), Cy_Rect{0, 0, 72, 72}, 1, false, false);
    draw(Translate(kCell + 4, kCell + 4), Cy_Rect{0, 0, 72, 72}, 2, false, false);
    Cy_VGTransform projected;
    const double quad[8] = {2 * kCell + 20, kCell + 6, 2 * kCell + 60, kCell + 6, 2 * kCell + 76, kCell + 74,
                            2 * kCell + 4, kCell + 74};
    ASSERT_TRUE(projected.RectToQuad(0, 0, kSize, kSize, quad));
    projected.Normalize();
    draw(projected, box, 2, false, false);

    const std::string png = plat::EncodePng(pixels.data(), kW, kH, kW * 4, plat::PixelOrder::BGRA, false);
    ASSERT_FALSE(png.empty());
    if (const char* save = std::getenv("LUMENGINE_IMAGESOURCE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;

    for (int32_t y = 0; y < kSize; ++y)
        for (int32_t x = 0; x < kSize; ++x) {
            ASSERT_EQ(pixels[size_t((y + 28) * kW + x + 28)], words[size_t(y * kSize + x)]);
            ASSERT_EQ(pixels[size_t((y + 28) * kW + x + kCell + 28)],
                      words[size_t((kSize - 1 - y) * kSize + kSize - 1 - x)]);
            // Nearest at 3x: every image pixel is a 3 x 3 block.
            ASSERT_EQ(pixels[size_t((kCell + 4 + 3 * y + 1) * kW + 4 + 3 * x + 2)], words[size_t(y * kSize + x)]);
        }
}

}  // namespace
}  // namespace lumrt

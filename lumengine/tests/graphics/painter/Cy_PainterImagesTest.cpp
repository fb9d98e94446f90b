// The painter's image drawing on a back buffer: where the aligned,
// stretched, tiled and corner placements land, the nine-cell frame
// stretched and repeated, strip elements and sub-images, the frame list's
// answers, transform and opacity applied like any fill, a tiled rectangle
// far larger than the buffer, and a scene of all of them.
// LUMENGINE_PAINTERIMAGES_SAVE=<file> writes the scene out to look at it.
#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/painter/Cy_PainterImageFlat.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

namespace lumrt {
namespace {

constexpr uint32_t kPaper = 0x00FFFFFFu;  // white, alpha 0: the clear of an ordinary window

// Every frame pixel names its place: opaque, green its row, blue its
// column (plus the frame's number in red).
uint32_t Pixel(int32_t x, int32_t y, int32_t frame = 0)
{
    return 0xFF000000u | uint32_t(frame) << 16 | uint32_t(y) << 8 | uint32_t(x);
}

// A handle of numbered frames, as the image loader makes them.
struct Frames {
    explicit Frames(std::vector<std::pair<int32_t, int32_t>> sizes)
    {
        for (size_t k = 0; k < sizes.size(); ++k) {
            auto raw = std::make_unique<Cy_RawImage>();
            EXPECT_TRUE(raw->Create(sizes[k].first, sizes[k].second, 4, 0));
            auto* words = reinterpret_cast<uint32_t*>(raw->pixels);
            for (int32_t y = 0; y < raw->height; ++y)
                for (int32_t x = 0; x < raw->width; ++x)
                    words[y * raw->width + x] = Pixel(x, y, int32_t(k));
            raw->premultiplied = 1;
            raw->frameDelay = uint32_t(40 * (k + 1));
            pointers.push_back(raw.get());
            owned.push_back(std::move(raw));
        }
        list.capacity = list.count = int32_t(pointers.size());
        list.frames = pointers.data();
    }
    const void* Handle() const { return &list; }
    Cy_RawImage& operator[](size_t k) { return *owned[k]; }

    std::vector<std::unique_ptr<Cy_RawImage>> owned;
    std::vector<Cy_RawImage*> pointers;
    Cy_ImageFrameList list;
};

// A painter on a cleared back buffer of its own.
struct Canvas {
    Canvas(int32_t w, int32_t h) : width(w), height(h)
    {
        EXPECT_EQ(bitmap.Init(w, h), 1);
        const Cy_Rect all{0, 0, w, h};
        EXPECT_EQ(painter.AttachWindowBitmap(&bitmap, &all, Cy_Colorref::FromPixel(kPaper), 0), 0);
    }
    uint32_t At(int32_t x, int32_t y) const { return bitmap.bits[y * width + x]; }
    // The box of every pixel drawn on.
    Cy_Rect Drawn() const
    {
        Cy_Rect box{width, height, 0, 0};
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if (At(x, y) != kPaper) {
                    box.left = std::min(box.left, x), box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1), box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    }

    int32_t width, height;
    Cy_WindowImageBitmap bitmap;
    Cy_Painter painter;
};

TEST(Cy_PainterImages, AlignedPlacementsLandWhereTheBitsSay)
{
    Frames frames({{8, 6}});
    struct Case {
        Cy_Rect r;
        int stretch;
        unsigned align;
        Cy_Rect drawn;
    };
    const Case cases[] = {
        {{10, 10, 50, 40}, 0, 0, {10, 10, 18, 16}},
        {{10, 10, 50, 40}, 0, 12, {26, 10, 34, 16}},   // bit 4 wins over bit 8
        {{10, 10, 50, 40}, 0, 8, {42, 10, 50, 16}},
        {{10, 10, 50, 40}, 0, 1, {10, 22, 18, 28}},
        {{10, 10, 50, 40}, 0, 2 | 4, {26, 34, 34, 40}},
        {{10, 10, 14, 14}, 0, 4, {8, 10, 16, 16}},     // overhangs both sides
        {{10, 10, 50, 40}, 1, 12, {10, 10, 50, 40}},   // stretched over r
    };
    for (const Case& c : cases) {
        Canvas canvas(64, 48);
        canvas.painter.DrawImage(c.r, frames.Handle(), c.stretch, c.align, 0);
        EXPECT_EQ(canvas.Drawn(), c.drawn) << "align " << c.align;
        if (!c.stretch)
            for (int32_t y = c.drawn.top; y < c.drawn.bottom; ++y)
                for (int32_t x = c.drawn.left; x < c.drawn.right; ++x)
                    ASSERT_EQ(canvas.At(x, y), Pixel(x - c.drawn.left, y - c.drawn.top)) << x << ", " << y;
    }
}

// A 16 x 16 frame over (5, 5, 45, 45) on a 64 x 64 buffer: the tiles are
// not cut at the rectangle, so what shows is what they cover.
TEST(Cy_PainterImages, RepeatedPlacementsStartBeforeTheRectangle)
{
    Frames frames({{16, 16}});
    struct Case {
        unsigned repeat;
        int x, y;
        Cy_Rect drawn;
        int32_t firstX, firstY;  // device place of a tile's top-left pixel
    };
    const Case cases[] = {
        {3, 0, 0, {0, 0, 53, 53}, -11, -11},  // 4 x 4 tiles from (-11, -11)
        {1, 0, 0, {0, 5, 53, 21}, -11, 5},    // one row
        {2, 0, 0, {5, 0, 21, 53}, 5, -11},    // one column
        {4, 0, 0, {5, 5, 21, 21}, 5, 5},      // one tile at the anchor
        {3, 50, 100, {1, 0, 64, 61}, 1, -3},
    };
    for (const Case& c : cases) {
        Canvas canvas(64, 64);
        canvas.painter.DrawOffsetImage(Cy_Rect{5, 5, 45, 45}, frames.Handle(), 0, c.repeat, c.x, c.y, 0);
        EXPECT_EQ(canvas.Drawn(), c.drawn) << "repeat " << c.repeat;
        for (int32_t y = c.drawn.top; y < c.drawn.bottom; ++y)
            for (int32_t x = c.drawn.left; x < c.drawn.right; ++x)
                ASSERT_EQ(canvas.At(x, y), Pixel((x - c.firstX + 32) % 16, (y - c.firstY + 32) % 16))
                    << "repeat " << c.repeat << " at " << x << ", " << y;
    }

    // DrawTiledImage is the both-axes placement; the clip decides.
    Canvas clipped(64, 64);
    clipped.painter.clip.box = Cy_Rect{5, 5, 45, 45};
    clipped.painter.DrawTiledImage(Cy_Rect{5, 5, 45, 45}, frames.Handle(), 0, 0);
    EXPECT_EQ(clipped.Drawn(), (Cy_Rect{5, 5, 45, 45}));
    EXPECT_EQ(clipped.At(5, 5), Pixel(0, 0));
    EXPECT_EQ(clipped.At(44, 44), Pixel(7, 7));
}

TEST(Cy_PainterImages, TheFourCornersEachGetTheFrame)
{
    Frames frames({{16, 16}});
    Canvas canvas(64, 64);
    canvas.painter.DrawOffsetImage(Cy_Rect{5, 5, 45, 45}, frames.Handle(), 0, 0x100, 50, 50, 0);
    EXPECT_EQ(canvas.Drawn(), (Cy_Rect{5, 5, 45, 45}));
    for (const auto& [x, y] : {std::pair{5, 5}, {29, 5}, {5, 29}, {29, 29}})
        EXPECT_EQ(canvas.At(x, y), Pixel(0, 0)) << x << ", " << y;
    EXPECT_EQ(canvas.At(25, 25), kPaper);
}

// The frame's column seen at device column x of a nine-cell drawing.
TEST(Cy_PainterImages, TheRepeatedNineCellFrameCutsItsLastTile)
{
    Frames frames({{30, 30}});
    // Split 10 into 75: middle 55 wide, tiles of 10, the sixth 5 wide.
    Canvas canvas(80, 40);
    canvas.painter.DrawSplitStrechImage(Cy_Rect{0, 0, 75, 30}, frames.Handle(), 10, 10, 1, 0);
    EXPECT_EQ(canvas.Drawn(), (Cy_Rect{0, 0, 75, 30}));
    auto column = [](int32_t x) { return x < 10 ? x : x < 65 ? 10 + (x - 10) % 10 : x - 45; };
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 75; ++x)
            ASSERT_EQ(canvas.At(x, y), Pixel(column(x), y)) << x << ", " << y;

    // A middle without pixels (split 10 of 20) has nothing to repeat: the
    // four corners are all that is drawn.
    Frames small({{20, 20}});
    Canvas corners(60, 60);
    corners.painter.DrawSplitStrechImage(Cy_Rect{0, 0, 50, 50}, small.Handle(), 10, 10, 1, 0);
    EXPECT_EQ(corners.Drawn(), (Cy_Rect{0, 0, 50, 50}));
    EXPECT_EQ(corners.At(0, 0), Pixel(0, 0));
    EXPECT_EQ(corners.At(49, 49), Pixel(19, 19));
    EXPECT_EQ(corners.At(25, 5), kPaper);
    EXPECT_EQ(corners.At(25, 25), kPaper);
}

TEST(Cy_PainterImages, TheStretchedNineCellFrameKeepsItsCorners)
{
    Frames frames({{30, 30}});
    Canvas canvas(64, 40);
    canvas.painter.DrawSplitStrechImage(Cy_Rect{0, 0, 50, 30}, frames.Handle(), 10, 10, 0, 0);
    EXPECT_EQ(canvas.Drawn(), (Cy_Rect{0, 0, 50, 30}));
    int previous = 0;
    for (int32_t x = 0; x < 50; ++x) {
        const uint32_t top = canvas.At(x, 3);
        if (x < 10 || x >= 40) {
            EXPECT_EQ(top, Pixel(x < 10 ? x : x - 20, 3)) << x;
            continue;
        }
        // The middle 10 columns stretched over 30, smoothly.
        const int blue = int(top & 255);
        EXPECT_GE(blue, 9) << x;
        EXPECT_LE(blue, 20) << x;
        EXPECT_GE(blue, previous) << x;
        previous = blue;
    }

    // A split wider than the frame takes the frame's width; the cells then
    // overlap and the later ones cover the earlier.
    Canvas wide(64, 40);
    wide.painter.DrawSplitStrechImage(Cy_Rect{0, 0, 40, 30}, frames.Handle(), 50, 10, 0, 0);
    EXPECT_EQ(wide.Drawn(), (Cy_Rect{0, 0, 40, 30}));
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x)
            ASSERT_EQ(wide.At(x, y), Pixel(x < 10 ? x : x - 10, y)) << x << ", " << y;
}

TEST(Cy_PainterImages, StripElementsAndSubImages)
{
    Frames strip({{12, 4}});
    struct Case {
        int type;
        Cy_Rect drawn;
        int32_t left;  // device column of the element's first column
    };
    const Case cases[] = {
        {0, {18, 10, 22, 14}, 18},  // natural size, centred
        {1, {0, 10, 40, 14}, -2},   // a row of elements from (-2, 10)
    };
    for (const Case& c : cases) {
        Canvas canvas(40, 30);
        canvas.painter.DrawArrayImage(Cy_Rect{2, 10, 38, 14}, strip.Handle(), 1, 3, c.type, 0, 0, 50, 0);
        EXPECT_EQ(canvas.Drawn(), c.drawn) << "type " << c.type;
        for (int32_t x = c.drawn.left; x < c.drawn.right; ++x)
            EXPECT_EQ(canvas.At(x, 11), Pixel(4 + (x - c.left + 40) % 4, 1)) << "type " << c.type << " at " << x;
    }
    // Type 16 without splits stretches the element over r.
    Canvas stretched(40, 30);
    stretched.painter.DrawArrayImage(Cy_Rect{0, 0, 8, 8}, strip.Handle(), 2, 3, 16, 0, 0, 0, 0);
    EXPECT_EQ(stretched.Drawn(), (Cy_Rect{0, 0, 8, 8}));
    EXPECT_EQ(stretched.At(0, 0), Pixel(8, 0));
    EXPECT_EQ(stretched.At(7, 7), Pixel(11, 3));
    // A strip of no elements draws nothing.
    Canvas none(40, 30);
    none.painter.DrawArrayImage(Cy_Rect{0, 0, 8, 8}, strip.Handle(), 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(none.Drawn(), (Cy_Rect{40, 30, 0, 0}));

    // A frame with a sub-image box shows only the box, at its size.
    const Cy_Rect box{4, 1, 8, 4};
    strip[0].subImage = &box;
    Canvas sub(40, 30);
    sub.painter.DrawImage(Cy_Rect{10, 10, 30, 30}, strip.Handle(), 0, 0, 0);
    EXPECT_EQ(sub.Drawn(), (Cy_Rect{10, 10, 14, 13}));
    EXPECT_EQ(sub.At(10, 10), Pixel(4, 1));
    EXPECT_EQ(sub.At(13, 12), Pixel(7, 3));

    // An empty sub-image box has no tile size to repeat by: nothing.
    const Cy_Rect nothing{6, 2, 6, 4};
    strip[0].subImage = &nothing;
    Canvas empty(40, 30);
    empty.painter.DrawTiledImage(Cy_Rect{0, 0, 40, 30}, strip.Handle(), 0, 0);
    empty.painter.DrawOffsetImage(Cy_Rect{0, 0, 40, 30}, strip.Handle(), 0, 2, 0, 0, 0);
    empty.painter.DrawImage(Cy_Rect{0, 0, 40, 30}, strip.Handle(), 1, 0, 0);
    EXPECT_EQ(empty.Drawn(), (Cy_Rect{40, 30, 0, 0}));
}

TEST(Cy_PainterImages, TheFrameListAnswers)
{
    Frames frames({{8, 6}, {5, 7}});
    Frames withHole({{3, 3}});
    withHole.pointers[0] = nullptr;
    struct Case {
        const void* handle;
        unsigned frame;
        int size;
        Cy_Rect box;
        uint32_t delay;
    };
    const Case cases[] = {
        {frames.Handle(), 0, 0, {0, 0, 8, 6}, 40},
        {frames.Handle(), 1, 0, {0, 0, 5, 7}, 80},
        {frames.Handle(), 2, -1, {}, 0},
        {nullptr, 0, -1, {}, 0},
        {withHole.Handle(), 0, -1, {}, 0},
    };
    for (const Case& c : cases) {
        Cy_Rect box{};
        EXPECT_EQ(Cy_Painter::GetImageSize(c.handle, box, c.frame), c.size) << c.frame;
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(Cy_Painter::GetImageFrameDelayTime(c.handle, c.frame), c.delay);
        int w = -5, h = -5;
        uint8_t* data = Cy_Painter::GetImageData(c.handle, &w, &h, c.frame);
        EXPECT_EQ(data != nullptr, c.size == 0);
        EXPECT_EQ(w, c.size == 0 ? c.box.right : -5);
        EXPECT_EQ(h, c.size == 0 ? c.box.bottom : -5);
        // What has no size draws nothing.
        Canvas canvas(16, 16);
        CyPainterDrawImage(&canvas.painter, Cy_Rect{0, 0, 16, 16}, c.handle, 0, 0, c.frame);
        CyPainterDrawOffsetImage(&canvas.painter, Cy_Rect{0, 0, 16, 16}, c.handle, 0, 3, 0, 0, c.frame);
        CyPainterDrawSplitStretchImage(&canvas.painter, Cy_Rect{0, 0, 16, 16}, c.handle, 2, 2, 1, c.frame);
        EXPECT_EQ(canvas.Drawn() == (Cy_Rect{16, 16, 0, 0}), c.size != 0);
    }
    EXPECT_EQ(Cy_Painter::GetImageFrameCount(frames.Handle()), 2);
    EXPECT_EQ(Cy_Painter::GetImageFrameCount(nullptr), 0);
    EXPECT_EQ(CyPainterDrawImage(nullptr, Cy_Rect{0, 0, 4, 4}, frames.Handle(), 0, 0, 0), 0);
}

TEST(Cy_PainterImages, TransformAndOpacityApplyAsToAnyFill)
{
    Frames frames({{4, 4}});
    Canvas canvas(32, 32);
    canvas.painter.Translate(3, 2);
    canvas.painter.ScaleByPercent(200);
    canvas.painter.DrawImage(Cy_Rect{0, 0, 10, 10}, frames.Handle(), 0, 0, 0);
    EXPECT_EQ(canvas.Drawn(), (Cy_Rect{3, 2, 11, 10}));

    Cy_RawImage raw;
    ASSERT_TRUE(raw.Create(2, 2, 4, 0));
    std::fill_n(reinterpret_cast<uint32_t*>(raw.pixels), 4, 0xFF000000u);  // opaque black, premultiplied
    Canvas half(8, 8);
    half.painter.PushOpacity(50);
    half.painter.DrawRawImage(Cy_Rect{2, 2, 4, 4}, raw);
    EXPECT_EQ(half.Drawn(), (Cy_Rect{2, 2, 4, 4}));
    const uint32_t mixed = half.At(2, 2);
    EXPECT_NEAR(int(mixed & 255), 127, 2);
    EXPECT_EQ(raw.State() & 0xF0, Cy_RawImage::kIdle);
}

// A one-pixel frame tiled over a rectangle of 2^31 pixels a side tries
// only the tiles the clip box can show.
TEST(Cy_PainterImages, AHugeTiledRectangleCostsWhatIsSeen)
{
    Frames dot({{1, 1}});
    Canvas canvas(32, 32);
    const auto start = std::chrono::steady_clock::now();
    canvas.painter.DrawTiledImage(Cy_Rect{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}, dot.Handle(), 0, 0);
    canvas.painter.DrawSplitStrechImage(Cy_Rect{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}, dot.Handle(), 0, 0, 1,
                                        0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(canvas.Drawn(), (Cy_Rect{0, 0, 32, 32}));
    EXPECT_EQ(canvas.At(17, 9), Pixel(0, 0));

    // Shrunk to a ten-thousandth, the same tiles crowd into every pixel;
    // the call stops after a few per pixel instead of filling them all.
    Canvas shrunk(32, 32);
    shrunk.painter.ScaleByPercent(1);
    shrunk.painter.ScaleByPercent(1);
    const auto again = std::chrono::steady_clock::now();
    shrunk.painter.DrawTiledImage(Cy_Rect{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}, dot.Handle(), 0, 0);
    shrunk.painter.DrawSplitStrechImage(Cy_Rect{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}, dot.Handle(), 0, 0, 1,
                                        0);
    EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::seconds(10));
}

// Every placement in one picture: natural and aligned, stretched, tiled
// under a clip, the four corners, both nine-cell frames, a strip element,
// a turned frame and one at half opacity.
TEST(Cy_PainterImages, TheSceneOfEveryPlacement)
{
    std::vector<std::pair<int32_t, int32_t>> sizes{{24, 24}};
    Frames picture(sizes);
    auto* words = reinterpret_cast<uint32_t*>(picture[0].pixels);
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24; ++x) {
            const bool edge = x < 6 || y < 6 || x >= 18 || y >= 18;
            const bool check = ((x / 3) + (y / 3)) % 2 == 0;
            words[y * 24 + x] = edge ? (check ? 0xFF2A5DB0u : 0xFF9CC3F0u) : 0xFFE8A300u | uint32_t(x * 8);
        }
    Canvas canvas(320, 160);
    Cy_Painter& p = canvas.painter;
    const Cy_Brush paper(Cy_Colorref{240, 244, 248, 255});
    p.FillRectangle(paper, Cy_Rect{0, 0, 320, 160});
    const void* h = picture.Handle();
    p.DrawImage(Cy_Rect{4, 4, 76, 76}, h, 0, 4 | 1, 0);
    p.DrawImage(Cy_Rect{84, 4, 156, 40}, h, 1, 0, 0);
    p.clip.box = Cy_Rect{84, 44, 156, 76};
    p.DrawTiledImage(Cy_Rect{84, 44, 156, 76}, h, 4, 0);
    p.clip.box = Cy_Rect{0, 0, 320, 160};
    p.DrawOffsetImage(Cy_Rect{164, 4, 236, 76}, h, 0, 0x100, 0, 0, 0);
    p.DrawSplitStrechImage(Cy_Rect{244, 4, 316, 76}, h, 6, 6, 0, 0);
    p.DrawSplitStrechImage(Cy_Rect{4, 84, 76, 156}, h, 6, 6, 1, 0);
    p.DrawArrayImage(Cy_Rect{84, 84, 156, 156}, h, 1, 3, 16, 0, 0, 0, 0);
    p.PushTransform();
    p.transform.sx = p.transform.sy = std::cos(0.4) * 1.5;
    p.transform.shy = std::sin(0.4) * 1.5;
    p.transform.shx = -p.transform.shy;
    p.transform.tx = 200, p.transform.ty = 90;
    p.transform.Normalize();
    p.DrawImage(Cy_Rect{0, 0, 24, 24}, h, 0, 0, 0);
    p.PopTransform();
    p.PushOpacity(50);
    p.DrawImage(Cy_Rect{244, 84, 316, 156}, h, 1, 0, 0);
    p.PopOpacity();

    const std::string png = plat::EncodePng(canvas.bitmap.bits, 320, 160, 320 * 4, plat::PixelOrder::BGRA, false);
    ASSERT_FALSE(png.empty());
    if (const char* save = std::getenv("LUMENGINE_PAINTERIMAGES_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    // The natural placement, centred in its cell, is the picture itself.
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24; ++x)
            ASSERT_EQ(canvas.At(28 + x, 28 + y), words[y * 24 + x]) << x << ", " << y;
}

}  // namespace
}  // namespace lumrt

// The painter's image members over a 100 x 100 back buffer cleared to
// opaque black. Test frames are opaque and premultiplied, and each pixel
// names its own source column and row, so the buffer shows exactly which
// source pixel landed where: placement, tiling, nine slices and strip
// cells are read back from it.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumpaint/PlatformLib/Raster/Cy_RawImage.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kBlack = 0xFF000000u;

// The pixel that names source column x and row y.
constexpr uint32_t Code(int x, int y)
{
    return 0xFF000080u | uint32_t(x + 1) << 16 | uint32_t(y + 1) << 8;
}

class PainterImageTest : public ::testing::Test {
protected:
    static constexpr int kSide = 100;

    void SetUp() override
    {
        painter = new Cy_Painter();
        painter->AddRef();
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(kSide, kSide), 1);
        const Cy_Rect all(0, 0, kSide, kSide);
        ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    }
    void TearDown() override
    {
        for (Cy_RawImage* frame : owned)
            delete frame;
        painter->Release();
    }

    // A frame of w x h whose pixels come from colour (Code by default),
    // added to the test's image list.
    Cy_RawImage* AddFrame(int w, int h, std::function<uint32_t(int, int)> colour = Code)
    {
        auto* frame = new Cy_RawImage();
        owned.push_back(frame);
        EXPECT_TRUE(frame->Create(w, h, 4, 0));
        frame->premultiplied = true;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t c = colour(x, y);
                std::memcpy(frame->pixels + y * frame->rowLength + x * 4, &c, 4);
            }
        list.AddImageLoadInfo(frame);
        return frame;
    }

    uint32_t At(int x, int y) const { return painter->GetWindowImageBitmap().GetPixels()[y * kSide + x]; }
    // The bounding box of every pixel drawn since the pass began.
    Cy_Rect Drawn() const
    {
        Cy_Rect box(kSide, kSide, 0, 0);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (At(x, y) != kBlack) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box.left < box.right ? box : Cy_Rect();
    }
    void Clear()
    {
        uint32_t* pixels = painter->GetWindowImageBitmap().GetPixels();
        std::fill(pixels, pixels + kSide * kSide, kBlack);
    }
    // Whether every pixel of r shows the source pixel source(x, y).
    ::testing::AssertionResult Shows(const Cy_Rect& r, std::function<uint32_t(int, int)> source) const
    {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (At(x, y) != source(x, y))
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << At(x, y)
                                                         << ", not " << source(x, y);
        return ::testing::AssertionSuccess();
    }

    Cy_Painter* painter = nullptr;
    Cy_ImageLoadInfoList list;
    std::vector<Cy_RawImage*> owned;
};

}  // namespace

TEST_F(PainterImageTest, ImageInformationAndItsFailureValues)
{
    Cy_RawImage* frame = AddFrame(7, 3);
    frame->delay = 120;
    list.AddImageLoadInfo(nullptr);

    int w = 0, h = 0;
    Cy_Rect r;
    EXPECT_EQ(Cy_Painter::GetImageFrameCount(&list), 2u);
    EXPECT_EQ(Cy_Painter::GetImageSize(&list, &w, &h, 0), 0);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(Cy_Painter::GetImageSize(&list, r, 0), 0);
    EXPECT_EQ(r, Cy_Rect(0, 0, 7, 3));
    EXPECT_EQ(Cy_Painter::GetImageData(&list, &w, &h, 0), frame->pixels);
    EXPECT_EQ(Cy_Painter::GetImageFrameDelayTime(&list, 0), 120u);

    Cy_ImageLoadInfoList empty;
    EXPECT_EQ(Cy_Painter::GetImageFrameCount(nullptr), 0u);
    EXPECT_EQ(Cy_Painter::GetImageFrameCount(&empty), 0u);
    // A null list, an index equal to the count and a null frame all fail.
    const struct {
        void* image;
        uint32_t index;
    } failing[] = {{nullptr, 0}, {&list, 2}, {&list, 1}, {&empty, 0}};
    for (const auto& f : failing) {
        EXPECT_EQ(Cy_Painter::GetImageSize(f.image, &w, &h, f.index), -1);
        EXPECT_EQ(Cy_Painter::GetImageSize(f.image, r, f.index), -1);
        EXPECT_EQ(Cy_Painter::GetImageData(f.image, &w, &h, f.index), nullptr);
        EXPECT_EQ(Cy_Painter::GetImageFrameDelayTime(f.image, f.index), 0u);
        painter->DrawImage(Cy_Rect(0, 0, kSide, kSide), f.image, 1, 0, f.index);
        painter->DrawTiledImage(Cy_Rect(0, 0, kSide, kSide), f.image, 0, f.index);
        painter->DrawSplitStrechImage(Cy_Rect(0, 0, kSide, kSide), f.image, 2, 2, 1, f.index);
    }
    EXPECT_EQ(Drawn(), Cy_Rect());
}

TEST_F(PainterImageTest, OneToOneAtWholePixelsCopiesTheFrame)
{
    // Whole-pixel placements read the bitmap rows directly, whatever the
    // filter; the frame rectangle limits the copy to its part.
    Cy_RawImage* frame = AddFrame(12, 8);
    frame->clipRect = std::make_unique<Cy_Rect>(2, 1, 10, 7);  // 8 x 6
    for (int filter : {2, 1}) {
        painter->EnableBilinearFilter(filter == 2);
        painter->DrawImage(Cy_Rect(13, 7, 21, 13), &list, 0, 0, 0);
        EXPECT_EQ(Drawn(), Cy_Rect(13, 7, 21, 13));
        EXPECT_TRUE(Shows(Cy_Rect(13, 7, 21, 13), [](int x, int y) { return Code(x - 11, y - 6); }));
        Clear();

        Cy_Transform move;
        move.SetTranslate(30, 40);
        painter->BeginTransform(&move);
        painter->DrawImage(Cy_Rect(13, 7, 21, 13), &list, 0, 0, 0);
        painter->EndTransform();
        EXPECT_TRUE(Shows(Cy_Rect(43, 47, 51, 53), [](int x, int y) { return Code(x - 41, y - 46); }));
        EXPECT_EQ(Drawn(), Cy_Rect(43, 47, 51, 53));
        Clear();
    }

    // Half a pixel off, bilinear sampling blends neighbouring columns.
    painter->EnableBilinearFilter(true);
    AddFrame(4, 1, [](int x, int) { return x % 2 ? kBlack : 0xFFFFFFFFu; });
    Cy_Transform half;
    half.SetTranslate(0.5, 0);
    painter->BeginTransform(&half);
    painter->DrawImage(Cy_Rect(10, 10, 14, 11), &list, 0, 0, 1);
    painter->EndTransform();
    // Device pixel 12 samples halfway between source columns 1 and 2.
    EXPECT_EQ(At(12, 10), 0xFF7F7F7Fu);
}

TEST_F(PainterImageTest, BilinearStretchKeepsTheCorners)
{
    const uint32_t corners[4] = {0xFF1040F0u, 0xFFF04010u, 0xFF40F010u, 0xFF808080u};
    AddFrame(2, 2, [&](int x, int y) { return corners[y * 2 + x]; });
    painter->EnableBilinearFilter(true);
    painter->DrawImage(Cy_Rect(0, 0, 4, 4), &list, 1, 0, 0);
    EXPECT_EQ(At(0, 0), corners[0]);
    EXPECT_EQ(At(3, 0), corners[1]);
    EXPECT_EQ(At(0, 3), corners[2]);
    EXPECT_EQ(At(3, 3), corners[3]);
    // Between the corners the colours blend: the top row's second pixel
    // lies a quarter of the way from the first source pixel to the second.
    EXPECT_EQ(At(1, 0) >> 16 & 255, (0x10u * 192 + 0xF0u * 64) >> 8);
    EXPECT_NE(At(1, 1), corners[0]);

    // Nearest-pixel sampling doubles each pixel instead.
    Clear();
    painter->EnableBilinearFilter(false);
    painter->DrawImage(Cy_Rect(0, 0, 4, 4), &list, 1, 0, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(At(x, y), corners[(y / 2) * 2 + x / 2]) << x << "," << y;
}

TEST_F(PainterImageTest, AlignmentPlacesTheFrameAndClipsToTheRectangle)
{
    AddFrame(20, 10);
    const struct {
        uint32_t align;
        Cy_Rect expected;
    } rows[] = {
        {0, Cy_Rect(0, 0, 20, 10)},     {4, Cy_Rect(40, 0, 60, 10)},   {8, Cy_Rect(80, 0, 100, 10)},
        {1, Cy_Rect(0, 20, 20, 30)},    {2, Cy_Rect(0, 40, 20, 50)},   {12, Cy_Rect(80, 0, 100, 10)},
        {3, Cy_Rect(0, 40, 20, 50)},    {15, Cy_Rect(80, 40, 100, 50)}, {5, Cy_Rect(40, 20, 60, 30)},
    };
    for (const auto& row : rows) {
        painter->DrawImage(Cy_Rect(0, 0, 100, 50), &list, 0, row.align, 0);
        EXPECT_EQ(Drawn(), row.expected) << "align " << row.align;
        const Cy_Rect at = row.expected;
        EXPECT_TRUE(Shows(at, [&](int x, int y) { return Code(x - at.left, y - at.top); }));
        Clear();
    }

    // Stretched, the frame fills the rectangle.
    painter->DrawImage(Cy_Rect(10, 10, 50, 30), &list, 1, 15, 0);
    EXPECT_EQ(Drawn(), Cy_Rect(10, 10, 50, 30));
    Clear();

    // A frame larger than the rectangle, centred: only the rectangle shows,
    // anchor (int)((6 - 20) * 50 / 100 + 30) = 23.
    painter->DrawImage(Cy_Rect(30, 30, 36, 33), &list, 0, 5, 0);
    EXPECT_EQ(Drawn(), Cy_Rect(30, 30, 36, 33));
    EXPECT_TRUE(Shows(Cy_Rect(30, 30, 36, 33), [](int x, int y) { return Code(x - 23, y - 26); }));
}

TEST_F(PainterImageTest, TilingStartsBeforeTheRectangleAndCoversIt)
{
    AddFrame(30, 10);
    // Centred: anchor x 35, columns from -25, so five columns cover the
    // width; the rows start above the top.
    painter->DrawTiledImage(Cy_Rect(0, 0, 100, 45), &list, 4, 0);
    EXPECT_EQ(Drawn(), Cy_Rect(0, 0, 100, 45));
    EXPECT_TRUE(Shows(Cy_Rect(0, 0, 100, 45), [](int x, int y) { return Code((x + 25) % 30, y % 10); }));
    Clear();

    // Mode 1 repeats across at the anchored row only, mode 2 down the
    // anchored column only; other bits draw one clipped tile.
    const struct {
        uint32_t mode;
        Cy_Rect drawn;
    } rows[] = {
        {1, Cy_Rect(10, 55, 90, 65)},
        {2, Cy_Rect(35, 20, 65, 100)},
        {4, Cy_Rect(35, 55, 65, 65)},
    };
    for (const auto& row : rows) {
        painter->DrawOffsetImage(Cy_Rect(10, 20, 90, 100), &list, 0, row.mode, 50, 50, 0);
        EXPECT_EQ(Drawn(), row.drawn) << "mode " << row.mode;
        EXPECT_TRUE(Shows(row.drawn, [](int x, int y) { return Code((x - 35 + 60) % 30, (y - 55 + 60) % 10); }))
            << "mode " << row.mode;
        Clear();
    }
}

TEST_F(PainterImageTest, FourCornersShowTheImageCornersAndNotTheMiddle)
{
    AddFrame(40, 40);
    painter->DrawOffsetImage(Cy_Rect(0, 0, 100, 100), &list, 0, 256, 0, 0, 0);
    EXPECT_TRUE(Shows(Cy_Rect(0, 0, 40, 40), [](int x, int y) { return Code(x, y); }));
    EXPECT_TRUE(Shows(Cy_Rect(60, 0, 100, 40), [](int x, int y) { return Code(x - 60, y); }));
    EXPECT_TRUE(Shows(Cy_Rect(0, 60, 40, 100), [](int x, int y) { return Code(x, y - 60); }));
    EXPECT_TRUE(Shows(Cy_Rect(60, 60, 100, 100), [](int x, int y) { return Code(x - 60, y - 60); }));
    auto black = [](int, int) { return kBlack; };
    EXPECT_TRUE(Shows(Cy_Rect(40, 0, 60, 100), black));
    EXPECT_TRUE(Shows(Cy_Rect(0, 40, 100, 60), black));
}

TEST_F(PainterImageTest, SplitStretchKeepsCornersAndStretchesTheRest)
{
    // Nine solid regions, so every slice shows its own colour whatever the
    // filter; corners 10 of a 30 x 30 frame into 100 x 50.
    auto region = [](int x, int y) { return 0xFF000000u | uint32_t((y / 10) * 3 + (x / 10) + 1) * 0x111111u; };
    AddFrame(30, 30, region);
    painter->DrawSplitStrechImage(Cy_Rect(0, 0, 100, 50), &list, 10, 10, 0, 0);
    const int xs[4] = {0, 10, 90, 100}, ys[4] = {0, 10, 40, 50};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(Shows(Cy_Rect(xs[c], ys[r], xs[c + 1], ys[r + 1]),
                              [&](int, int) { return region(c * 10, r * 10); }))
                << "slice " << r << "," << c;
    EXPECT_EQ(Drawn(), Cy_Rect(0, 0, 100, 50));
}

TEST_F(PainterImageTest, SplitTileRepeatsTheMiddleAndCutsTheLastShort)
{
    AddFrame(30, 30);
    // 100 x 45: eight whole middle columns of 10 (a ninth of width 0 is not
    // drawn), rows of 10, 10 and a last row cut to 5 from the bottom.
    painter->DrawSplitStrechImage(Cy_Rect(0, 0, 100, 45), &list, 10, 10, 1, 0);
    EXPECT_EQ(Drawn(), Cy_Rect(0, 0, 100, 45));
    auto sourceX = [](int x) { return x < 10 ? x : x >= 90 ? x - 70 : 10 + (x - 10) % 10; };
    auto sourceY = [](int y) { return y < 10 ? y : y >= 35 ? y - 15 : 10 + (y - 10) % 10; };
    EXPECT_TRUE(Shows(Cy_Rect(0, 0, 100, 45), [&](int x, int y) { return Code(sourceX(x), sourceY(y)); }));
    Clear();

    // Without a middle column only the corners are drawn.
    list.Clear();
    AddFrame(20, 20);
    painter->DrawSplitStrechImage(Cy_Rect(0, 0, 60, 60), &list, 10, 10, 1, 0);
    EXPECT_TRUE(Shows(Cy_Rect(0, 0, 10, 10), [](int x, int y) { return Code(x, y); }));
    EXPECT_TRUE(Shows(Cy_Rect(50, 50, 60, 60), [](int x, int y) { return Code(x - 40, y - 40); }));
    EXPECT_TRUE(Shows(Cy_Rect(10, 0, 50, 60), [](int, int) { return kBlack; }));
    EXPECT_TRUE(Shows(Cy_Rect(0, 10, 60, 50), [](int, int) { return kBlack; }));
    Clear();

    // Without a middle row: corners and the top and bottom edges only.
    list.Clear();
    AddFrame(30, 20);
    painter->DrawSplitStrechImage(Cy_Rect(0, 0, 50, 60), &list, 10, 10, 1, 0);
    EXPECT_TRUE(Shows(Cy_Rect(10, 0, 40, 10), [](int x, int y) { return Code(10 + (x - 10) % 10, y); }));
    EXPECT_TRUE(Shows(Cy_Rect(0, 10, 50, 50), [](int, int) { return kBlack; }));
}

TEST_F(PainterImageTest, StripCellsArePlacedTiledAndStretched)
{
    // Four cells of 10 x 10 side by side, each a solid colour with a mark
    // in its top-left pixel.
    auto strip = [](int x, int y) {
        return (x % 10 == 0 && y == 0) ? 0xFFFFFFFFu : 0xFF000000u | uint32_t(x / 10 + 1) * 0x202020u;
    };
    AddFrame(40, 10, strip);
    const Cy_Rect rect(20, 20, 50, 50);
    // Own size, centred: cell 2 at (30, 30).
    painter->DrawArrayImage(rect, &list, 2, 4, 0, 0, 0, 50, 50);
    EXPECT_EQ(Drawn(), Cy_Rect(30, 30, 40, 40));
    EXPECT_TRUE(Shows(Cy_Rect(30, 30, 40, 40), [&](int x, int y) { return strip(20 + x - 30, y - 30); }));
    Clear();

    // Tiled from the anchor over the rectangle.
    painter->DrawArrayImage(rect, &list, 1, 4, 3, 0, 0, 0, 0);
    EXPECT_EQ(Drawn(), rect);
    EXPECT_TRUE(Shows(rect, [&](int x, int y) { return strip(10 + (x - 20) % 10, (y - 20) % 10); }));
    Clear();

    // Mode 16 without corners stretches the cell over the rectangle; with
    // corners it split-stretches it (the mark stays in the corner).
    painter->EnableBilinearFilter(false);
    painter->DrawArrayImage(rect, &list, 3, 4, 16, 0, 0, 0, 0);
    EXPECT_EQ(At(20, 20), 0xFFFFFFFFu);
    EXPECT_EQ(At(23, 23), 0xFF000000u | 4 * 0x202020u);
    EXPECT_EQ(At(49, 49), 0xFF000000u | 4 * 0x202020u);
    Clear();
    painter->DrawArrayImage(rect, &list, 3, 4, 16, 1, 1, 0, 0);
    EXPECT_EQ(At(20, 20), 0xFFFFFFFFu);
    EXPECT_EQ(At(21, 20), 0xFF000000u | 4 * 0x202020u);
    EXPECT_EQ(Drawn(), rect);
    Clear();

    // No cells, or cells narrower than a pixel, draw nothing.
    painter->DrawArrayImage(rect, &list, 0, 0, 0, 0, 0, 0, 0);
    painter->DrawArrayImage(rect, &list, 0, 41, 16, 0, 0, 0, 0);
    painter->DrawArrayImage(rect, &list, 0, -2, 3, 0, 0, 0, 0);
    EXPECT_EQ(Drawn(), Cy_Rect());
}

TEST_F(PainterImageTest, EmptyAndUnallocatedFramesDrawNothing)
{
    // A frame rectangle of no size gives no tile size to step by.
    Cy_RawImage* frame = AddFrame(10, 10);
    frame->clipRect = std::make_unique<Cy_Rect>(5, 5, 5, 9);
    // A bitmap too large to allocate keeps no pixels.
    auto* huge = new Cy_RawImage();
    owned.push_back(huge);
    huge->SetFormat(70000, 70000, 4);
    huge->AllocPixels();
    EXPECT_EQ(huge->pixels, nullptr);
    list.AddImageLoadInfo(huge);

    for (uint32_t index : {0u, 1u}) {
        painter->DrawTiledImage(Cy_Rect(0, 0, 100, 100), &list, 4, index);
        painter->DrawOffsetImage(Cy_Rect(0, 0, 100, 100), &list, 0, 1, 0, 0, index);
        painter->DrawOffsetImage(Cy_Rect(0, 0, 100, 100), &list, 1, 256, 0, 0, index);
        painter->DrawImage(Cy_Rect(0, 0, 100, 100), &list, 1, 0, index);
    }
    painter->DrawSplitStrechImage(Cy_Rect(0, 0, 100, 100), &list, 10, 10, 1, 1);
    painter->DrawRawImage(Cy_Rect(0, 0, 100, 100), *huge);
    EXPECT_EQ(Drawn(), Cy_Rect());
    EXPECT_EQ(Cy_Painter::CreateResampleImage(huge, 10, 10), nullptr);
}

TEST_F(PainterImageTest, DrawingReleasesTheFrameAfterwards)
{
    Cy_RawImage* frame = AddFrame(8, 8);
    painter->DrawSplitStrechImage(Cy_Rect(0, 0, 50, 50), &list, 2, 2, 1, 0);
    EXPECT_EQ(frame->LockState() & (Cy_RawImage::kLockImageSource | Cy_RawImage::kLockIdle), Cy_RawImage::kLockIdle);

    // Its owner asked to free it meanwhile: the release at the end of the
    // call frees the pixels.
    frame->UpdateLockState(0x0F, Cy_RawImage::kLockReleaseRequested);
    painter->DrawTiledImage(Cy_Rect(0, 0, 50, 50), &list, 0, 0);
    EXPECT_EQ(frame->pixels, nullptr);
}

TEST_F(PainterImageTest, RawImagesAreDrawnAsPremultiplied)
{
    // Half-transparent white, premultiplied: 0x80808080 over black stays
    // 0x80 per channel; taken as straight it would come out darker.
    Cy_RawImage raw;
    ASSERT_TRUE(raw.Create(4, 4, 4, 0x80));
    raw.premultiplied = false;
    painter->DrawRawImage(Cy_Rect(10, 10, 18, 18), raw);
    EXPECT_EQ(Drawn(), Cy_Rect(10, 10, 18, 18));
    EXPECT_EQ(At(12, 12) & 0xFFFFFFu, 0x808080u);
}

TEST_F(PainterImageTest, HugeTiledAreasDrawOnlyWhatShows)
{
    // A one-pixel frame over a rectangle billions of tiles wide, straight
    // and under a scale: only the tiles over the buffer are drawn, so this
    // ends at once and still covers every pixel.
    AddFrame(1, 1, [](int, int) { return 0xFF336699u; });
    const Cy_Rect vast(-1000000000, -1000000000, 1000000000, 1000000000);
    painter->DrawTiledImage(vast, &list, 5, 0);
    EXPECT_TRUE(Shows(Cy_Rect(0, 0, kSide, kSide), [](int, int) { return 0xFF336699u; }));
    Clear();

    Cy_Transform scale;
    scale.SetScale(3, 2);
    painter->BeginTransform(&scale);
    painter->DrawTiledImage(vast, &list, 0, 0);
    painter->EndTransform();
    EXPECT_TRUE(Shows(Cy_Rect(0, 0, kSide, kSide), [](int, int) { return 0xFF336699u; }));
}

TEST_F(PainterImageTest, ResampledImagesAreOneFrameListsOfTheirOwn)
{
    Cy_RawImage* source =
        AddFrame(4, 4, [](int x, int y) { return 0xFF000000u | uint32_t((x / 2) * 100 + (y / 2) * 20); });
    source->premultiplied = true;
    Cy_ImageLoadInfoList* resampled = Cy_Painter::CreateResampleImage(source, 2, 2);
    ASSERT_NE(resampled, nullptr);
    ASSERT_EQ(Cy_Painter::GetImageFrameCount(resampled), 1u);
    Cy_RawImage* frame = resampled->GetImageLoadInfo(0);
    EXPECT_EQ(frame->width, 2);
    EXPECT_EQ(frame->height, 2);
    EXPECT_TRUE(frame->premultiplied);
    // Given back like a loaded frame.
    EXPECT_EQ(frame->LockState() & 0xF0, 0x20u);
    uint32_t px[4];
    std::memcpy(px, frame->pixels, 8);
    std::memcpy(px + 2, frame->pixels + frame->rowLength, 8);
    EXPECT_EQ(px[0], 0xFF000000u);
    EXPECT_EQ(px[1], 0xFF000064u);
    EXPECT_EQ(px[2], 0xFF000014u);
    EXPECT_EQ(px[3], 0xFF000078u);
    delete frame;
    delete resampled;

    EXPECT_EQ(Cy_Painter::CreateResampleImage(nullptr, 2, 2), nullptr);
    EXPECT_EQ(Cy_Painter::CreateResampleImage(source, 4 * 300, 1), nullptr);  // beyond 256 times
    // 51200 x 51200 x 4 bytes is past the allocation limit: no list.
    Cy_RawImage* large = AddFrame(200, 200, [](int, int) { return kBlack; });
    EXPECT_EQ(Cy_Painter::CreateResampleImage(large, 51200, 51200), nullptr);
}

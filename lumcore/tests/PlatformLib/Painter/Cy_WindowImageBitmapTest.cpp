// The window back buffer: sizes it accepts and refuses, the paint pass's
// clear for ordinary and layered windows, and what it hands the window to
// present.
#include "lumpaint/PlatformLib/Painter/Cy_WindowImageBitmap.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kMarker = 0x12345678u;

struct RecordingWindow : Cy_WindowPresenter {
    std::vector<Cy_WindowPresentBlock> blits, layered;
    void Blit(const Cy_WindowPresentBlock& b) override { blits.push_back(b); }
    void PushLayered(const Cy_WindowPresentBlock& b) override { layered.push_back(b); }
    void ClientOrigin(int32_t& x, int32_t& y) override { x = 300, y = 400; }
};

class WindowImageBitmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        painter = new Cy_Painter();
        painter->AddRef();
    }
    void TearDown() override { painter->Release(); }

    Cy_WindowImageBitmap& Buffer() { return painter->GetWindowImageBitmap(); }
    uint32_t Pixel(int x, int y) { return Buffer().GetPixels()[y * Buffer().GetWidth() + x]; }
    void Fill(uint32_t word)
    {
        const int n = Buffer().GetWidth() * Buffer().GetHeight();
        std::fill(Buffer().GetPixels(), Buffer().GetPixels() + n, word);
    }

    Cy_Painter* painter = nullptr;
};

}  // namespace

TEST_F(WindowImageBitmapTest, InitKeepsALiveBufferAndRefusesOversizedOnes)
{
    ASSERT_EQ(Buffer().Init(30, 20), 1);
    EXPECT_EQ(Buffer().Init(50, 60), 1);
    EXPECT_EQ(Buffer().GetWidth(), 30);
    EXPECT_EQ(Buffer().GetHeight(), 20);

    // 70000 x 70000 x 4 wraps a 32-bit size into a small allocation.
    struct Case {
        int32_t width, height, result;
    };
    const Case cases[] = {{70000, 70000, 0},
                          {Cy_WindowImageBitmap::kMaxSide + 1, 1, 0},
                          {1, Cy_WindowImageBitmap::kMaxSide + 1, 0},
                          {0, 10, 1},
                          {-4, 10, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Buffer().Resize(c.width, c.height), c.result) << c.width << "x" << c.height;
        EXPECT_EQ(Buffer().GetPixels(), nullptr);
        EXPECT_EQ(Buffer().GetWidth(), 0);
        EXPECT_EQ(Buffer().GetHeight(), 0);
    }
    EXPECT_EQ(Buffer().Resize(7, 3), 1);
    EXPECT_EQ(Buffer().GetWidth(), 7);
    ASSERT_NE(Buffer().GetPixels(), nullptr);
}

TEST_F(WindowImageBitmapTest, CopyBufferToImageNeedsPixelsAndAnOwner)
{
    const Cy_Rect rect(0, 0, 10, 10);
    ASSERT_EQ(Buffer().Init(10, 10), 1);
    EXPECT_EQ(Buffer().Resize(0, 0), 1);
    EXPECT_EQ(Buffer().CopyBufferToImage(&rect, Cy_Colorref(), 0), -1);

    Cy_WindowImageBitmap orphan;
    ASSERT_EQ(orphan.Init(10, 10), 1);
    EXPECT_EQ(orphan.CopyBufferToImage(&rect, Cy_Colorref(), 0), -1);
}

TEST_F(WindowImageBitmapTest, ClearTouchesOnlyThePartInsideTheBuffer)
{
    ASSERT_EQ(Buffer().Init(20, 10), 1);
    const Cy_Colorref white(255, 255, 255, 0);

    Fill(kMarker);
    const Cy_Rect partly(15, -5, 40, 3);
    EXPECT_EQ(Buffer().CopyBufferToImage(&partly, white, 0), 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(Pixel(x, y), (x >= 15 && y < 3) ? 0x00FFFFFFu : kMarker) << x << "," << y;
    Cy_Rect clip;
    painter->GetClipBox(&clip);
    EXPECT_EQ(clip, partly);

    Fill(kMarker);
    const Cy_Rect outside(25, 0, 40, 10);
    EXPECT_EQ(Buffer().CopyBufferToImage(&outside, white, 0), 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(Pixel(x, y), kMarker);
}

// A window clears to white at alpha 0 and blends without keeping alpha; a
// layered one clears to transparent black and keeps the alpha drawing
// writes, which the window reads as per-pixel opacity.
TEST_F(WindowImageBitmapTest, WindowsAndLayeredWindowsClearDifferently)
{
    ASSERT_EQ(Buffer().Init(8, 4), 1);
    const Cy_Rect all(0, 0, 8, 4);
    Cy_PainterContext* context = painter->GetCurrentRasterizer();

    Fill(kMarker);
    ASSERT_EQ(Buffer().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 0), 0), 0);
    EXPECT_EQ(context->surface.keepAlpha, 0);
    context->FillRect(Cy_VGRect{0, 0, 4, 4}, 0xFF0000FFu);
    EXPECT_EQ(Pixel(0, 0) & 0x00FFFFFFu, 0x0000FFu);
    EXPECT_EQ(Pixel(5, 2), 0x00FFFFFFu);

    Fill(kMarker);
    ASSERT_EQ(Buffer().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 0), 1), 0);
    EXPECT_EQ(context->surface.keepAlpha, 1);
    context->FillRect(Cy_VGRect{0, 0, 4, 4}, 0x800000FFu);
    EXPECT_GT(Pixel(0, 0) >> 24, 0x70u);
    EXPECT_EQ(Pixel(5, 2), 0u);
}

TEST_F(WindowImageBitmapTest, PresentsTheRectangleOrTheWholeBuffer)
{
    ASSERT_EQ(Buffer().Init(200, 100), 1);
    RecordingWindow window;

    EXPECT_EQ(Buffer().Draw(&window, Cy_Rect(10, 20, 110, 70)), 1);
    ASSERT_EQ(window.blits.size(), 1u);
    const Cy_WindowPresentBlock& b = window.blits[0];
    EXPECT_EQ(b.pixels, Buffer().GetPixels());
    EXPECT_EQ(b.bufferWidth, 200);
    EXPECT_EQ(b.source, Cy_Rect(10, 20, 110, 70));
    EXPECT_EQ(b.destX, 10);
    EXPECT_EQ(b.destY, 20);
    EXPECT_EQ(b.destWidth, 100);
    EXPECT_EQ(b.destHeight, 50);

    // A rectangle reaching past the buffer is cut to it, never read beyond.
    EXPECT_EQ(Buffer().Draw(&window, Cy_Rect(150, 80, 260, 130)), 1);
    EXPECT_EQ(window.blits.back().source, Cy_Rect(150, 80, 200, 100));

    EXPECT_EQ(Buffer().DrawLayeredWnd(&window, Cy_Rect(50, 50, 250, 150)), 1);
    ASSERT_EQ(window.layered.size(), 1u);
    EXPECT_EQ(window.layered[0].source, Cy_Rect(0, 0, 200, 100));
    EXPECT_EQ(window.layered[0].destX, 300);
    EXPECT_EQ(window.layered[0].destY, 400);

    EXPECT_EQ(Buffer().DrawStretched(&window, Cy_Rect(0, 0, 400, 200)), 1);
    EXPECT_EQ(window.blits.back().source, Cy_Rect(0, 0, 200, 100));
    EXPECT_EQ(window.blits.back().destWidth, 400);
}

// The clear at every SIMD level against a plain loop: rectangles 1 to 67
// pixels wide (each tail of the fill's steps) at varying columns and
// heights, rows that span the buffer (filled as one run), and the clear
// alone, which keeps the pass's clip box; the pixels around each stay as
// they were.
TEST_F(WindowImageBitmapTest, ClearMatchesAPlainLoopAtEveryLevel)
{
    constexpr int32_t kWidth = 75, kHeight = 6;
    ASSERT_EQ(Buffer().Init(kWidth, kHeight), 1);
    const uint32_t word = 0x80FFFFFFu;
    const Cy_Colorref color = Cy_Colorref::FromValue(word);
    const auto check = [&](const Cy_Rect& rect, const char* road) {
        for (int32_t y = 0; y < kHeight; ++y)
            for (int32_t x = 0; x < kWidth; ++x) {
                const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
                ASSERT_EQ(Pixel(x, y), inside ? word : kMarker)
                    << road << ", " << rect.Width() << " wide at " << rect.left << "," << rect.top << ": " << x << ","
                    << y;
            }
    };
    struct ProbedLevelAfterwards {
        ~ProbedLevelAfterwards() { CySetSimdLevel(-1); }
    } restore;
    for (int level : {0, 1, 2}) {
        CySetSimdLevel(level);
        SCOPED_TRACE(level);
        for (int32_t width = 1; width <= 67; ++width) {
            const Cy_Rect rect(width % 8, width % 3, width % 8 + width, width % 3 + 1 + width % 4);
            Fill(kMarker);
            ASSERT_EQ(Buffer().CopyBufferToImage(&rect, color, 0), 0);
            check(rect, "pass");
            Fill(kMarker);
            ASSERT_EQ(Buffer().FillArea(rect, color), 0);
            check(rect, "alone");
        }
        const Cy_Rect spanning(0, 1, kWidth, 5);
        Fill(kMarker);
        ASSERT_EQ(Buffer().CopyBufferToImage(&spanning, color, 1), 0);
        check(spanning, "spanning rows");
        Cy_Rect clip;
        painter->GetClipBox(&clip);
        EXPECT_EQ(clip, spanning);
        Fill(kMarker);
        ASSERT_EQ(Buffer().FillArea(Cy_Rect(-5, 4, 90, 10), color), 0);
        check(Cy_Rect(0, 4, kWidth, kHeight), "cut to the buffer");
        painter->GetClipBox(&clip);
        EXPECT_EQ(clip, spanning);
    }

    Cy_WindowImageBitmap orphan;
    ASSERT_EQ(orphan.Init(4, 4), 1);
    EXPECT_EQ(orphan.FillArea(Cy_Rect(0, 0, 4, 4), color), -1);
}

// Passes over the same buffer in the same mode keep the span routines the
// first chose; each row changes what a pass binds (mode, size, another
// target bound in between, a forced SIMD level) and must leave the context
// drawing into the buffer with the routines a fresh bind of that buffer
// and mode chooses.
TEST_F(WindowImageBitmapTest, APassDrawsWithTheRoutinesOfItsModeAndLevel)
{
    struct ProbedLevelAfterwards {
        ~ProbedLevelAfterwards() { CySetSimdLevel(-1); }
    } restore;
    Cy_PainterContext* context = painter->GetCurrentRasterizer();
    ASSERT_NE(context, nullptr);
    uint32_t other[16] = {};
    struct Row {
        const char* change;
        int32_t width, height;  // the buffer's size for the pass
        int keepAlpha;
        int level;              // forced before the pass, -1 the probed one
        bool otherBetween;      // another target bound before the pass
    };
    const Row rows[] = {
        {"first pass", 30, 20, 0, -1, false},       {"same again", 30, 20, 0, -1, false},
        {"keeps alpha now", 30, 20, 1, -1, false},  {"opaque again", 30, 20, 0, -1, false},
        {"resized", 40, 10, 0, -1, false},          {"another target between", 40, 10, 0, -1, true},
        {"level forced to 0", 40, 10, 0, 0, false}, {"keeps alpha at level 0", 40, 10, 1, 0, false},
        {"opaque at level 0", 40, 10, 0, 0, false}, {"keeps alpha at level 1", 40, 10, 1, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        if (Buffer().GetWidth() != row.width || Buffer().GetHeight() != row.height)
            ASSERT_EQ(Buffer().Resize(row.width, row.height), 1);
        CySetSimdLevel(row.level);
        if (row.otherBetween)
            context->BindSurface(other, 4, 4, row.keepAlpha != 0);
        const Cy_Rect area(1, 1, 5, 5);
        ASSERT_EQ(Buffer().PrepareArea(&area, row.keepAlpha), 0);
        const Cy_VGSurface& s = context->surface;
        EXPECT_EQ(s.pixels, Buffer().GetPixels());
        EXPECT_EQ(s.width, row.width);
        EXPECT_EQ(s.height, row.height);
        EXPECT_EQ(s.keepAlpha, row.keepAlpha);
        // The choice made afresh, not through a bind that may keep one.
        Cy_VGSurface fresh;
        fresh.keepAlpha = uint8_t(row.keepAlpha);
        fresh.SelectSpanFunctions();
        EXPECT_EQ(s.BlendRect, fresh.BlendRect);
        EXPECT_EQ(s.BlendSpan, fresh.BlendSpan);
        EXPECT_EQ(s.BlendSpanOpacity, fresh.BlendSpanOpacity);
        EXPECT_EQ(s.BlendPremulSpan, fresh.BlendPremulSpan);
        EXPECT_EQ(s.BlendPremulSpanOpacity, fresh.BlendPremulSpanOpacity);
        EXPECT_EQ(s.BlendColorMask, fresh.BlendColorMask);
        EXPECT_EQ(s.BlendSpanMask, fresh.BlendSpanMask);
        EXPECT_EQ(s.BlendPremulSpanMask, fresh.BlendPremulSpanMask);
        EXPECT_EQ(s.BlendColorMaskRows, fresh.BlendColorMaskRows);
        EXPECT_EQ(s.FillRect, fresh.FillRect);
        const Cy_VGRect bound{0, 0, row.width, row.height};
        EXPECT_EQ(context->bound.right, bound.right);
        EXPECT_EQ(context->bound.bottom, bound.bottom);
        EXPECT_EQ(context->baseClipBox.right, 5);
    }
}

// The window back buffer: sizes it accepts and refuses, the paint pass's
// clear for ordinary and layered windows, and what it hands the window to
// present.
#include "lumcore/PlatformLib/Painter/Cy_WindowImageBitmap.h"

#include "lumcore/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Painter/Cy_PainterContext.h"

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

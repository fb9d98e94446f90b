// A painted back buffer on screen: the same scene presented to an ordinary
// and to a layered window and read back from what the window layer shows.
// The suite runs headless and again on the GTK back end (under Xvfb in
// CI); each run writes what the window showed as a PNG beside the test
// output, named by its back end, to look at.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/window/Cy_Window.h"

#include "platform/image/PngWrite.h"
#include "platform/window/WindowBackend.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace lumrt {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 100;

class Cy_WindowImageBitmapPaint : public testwin::HeadlessWindows
{
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        HeadlessWindows::SetUp();
    }

    // The window's buffer and painter for its kind, cleared as the window
    // clears them, with a scene of fills, a rounded clip and opacity.
    static void PaintScene(Cy_Window& w)
    {
        ASSERT_EQ(w.backBuffer.Init(kWidth, kHeight), 1);
        w.painter = new Cy_Painter;
        const Cy_Rect all{0, 0, kWidth, kHeight};
        const Cy_Colorref clear = w.layered ? Cy_Colorref{0, 0, 0, 0} : Cy_Colorref{255, 255, 255, 0};
        ASSERT_EQ(w.painter->AttachWindowBitmap(&w.backBuffer, &all, clear, w.layered), 0);
        Cy_Painter& p = *w.painter;
        p.FillRectangle(Cy_Brush(Cy_Colorref{40, 120, 220, 255}), Cy_Rect{8, 8, 70, 50});
        p.PushClip();
        p.SetClippingRoundRect(Cy_Rect{40, 20, 150, 90}, 18, 18, 15);
        Cy_Gradient g;
        g.type = Cy_Gradient::kLinear;
        g.startColour = {0, 0, 255, 255};
        g.endColour = {255, 160, 0, 255};
        g.endXPercent = 100;
        g.endYPercent = 100;
        g.CalcGradientPosition(Cy_Rect{40, 20, 150, 90});
        Cy_Brush graded;
        graded.style = Cy_Brush::kStyleGradient;
        graded.gradient = &g;
        p.FillClipRegion(graded, Cy_Rect{40, 20, 150, 90});
        p.PopClip();
        p.PushOpacity(50);
        p.FillRoundRectShape(Cy_Rect{20, 60, 100, 95}, 8, 8, Cy_Colorref{0, 150, 0, 255});
        p.PopOpacity();
    }

    static void Save(const plat::WindowPixels& shown, const char* kind)
    {
        const std::string path = ::testing::TempDir() + "backbuffer_" + kind + "_" +
                                 plat::CurrentWindowBackend().Name() + ".png";
        std::ofstream(path, std::ios::binary) << plat::EncodePng(shown.bgra.data(), shown.width, shown.height,
                                                                 shown.width * 4, plat::PixelOrder::BGRA, true);
        std::printf("shown: %s\n", path.c_str());
    }
};

TEST_F(Cy_WindowImageBitmapPaint, OrdinaryWindowShowsTheBufferOpaque)
{
    Cy_Window w;
    w.hwnd = testwin::MakeWindow(0, 0, kWidth, kHeight);
    PaintScene(w);
    ASSERT_EQ(w.backBuffer.Draw(w.hwnd, Cy_Rect{0, 0, kWidth, kHeight}), 1);
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(w.hwnd, &shown));
    Save(shown, "plain");
    ASSERT_EQ(shown.width, kWidth);
    ASSERT_EQ(shown.height, kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i)
        ASSERT_EQ(shown.bgra[size_t(i) * 4] | shown.bgra[size_t(i) * 4 + 1] << 8 | shown.bgra[size_t(i) * 4 + 2] << 16 |
                      uint32_t(shown.bgra[size_t(i) * 4 + 3]) << 24,
                  w.backBuffer.bits[i] | 0xFF000000u)
            << "pixel " << i % kWidth << "," << i / kWidth;
    DestroyWindow(w.hwnd);
}

TEST_F(Cy_WindowImageBitmapPaint, LayeredWindowShowsTheWholePremultipliedBuffer)
{
    Cy_Window w;
    w.layered = 1;
    w.hwnd = testwin::MakeWindow(0, 0, kWidth, kHeight, WS_EX_LAYERED);
    ASSERT_NE(w.hwnd, nullptr);
    PaintScene(w);
    ASSERT_EQ(w.backBuffer.DrawLayeredWnd(w.hwnd, Cy_Rect{0, 0, kWidth, kHeight}), 1);
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(w.hwnd, &shown));
    Save(shown, "layered");
    ASSERT_EQ(shown.width, kWidth);
    ASSERT_EQ(shown.height, kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const uint32_t drawn = w.backBuffer.bits[i];
        // Without a compositor the screen shows the premultiplied colours
        // over black, opaque.
        const uint32_t want = shown.alphaKept ? drawn : (drawn | 0xFF000000u);
        ASSERT_EQ(shown.bgra[size_t(i) * 4] | shown.bgra[size_t(i) * 4 + 1] << 8 | shown.bgra[size_t(i) * 4 + 2] << 16 |
                      uint32_t(shown.bgra[size_t(i) * 4 + 3]) << 24,
                  want)
            << "pixel " << i % kWidth << "," << i / kWidth;
    }
    DestroyWindow(w.hwnd);
}

}  // namespace
}  // namespace lumrt

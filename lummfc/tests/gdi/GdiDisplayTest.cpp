// The drawing layer on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, skipped otherwise): a PNG with
// per-pixel alpha on a layered window as the screen shows it, and a paint
// DC's picture on an ordinary window, both read back from the screen.
#include "GdiFixture.h"

#include "lummfc/window/CPaintDC.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinLayered.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace gdi_display_test {

// The tests here run the drawing layer on a live display, and each skips itself unless DISPLAY is
// set and the current back end is named gtk. Both take the same path: register a class, create a
// window, get a picture into it, then read back the presented pixels and the screen's pixels. The
// layered test brings its picture from an encoded PNG through a memory DC and compares both
// readings with the bitmap. The other has SceneProc draw in answer to WM_PAINT and compares the
// two readings with each other.
bool OnGtk()
{
    return std::getenv("DISPLAY") && std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0;
}

LRESULT SceneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning 1 reports the background as erased, so the picture comes from WM_PAINT alone,
    // whose first fill covers the whole 60 x 30 window.
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_PAINT) {
        CPaintDC dc(hwnd);
        dc.FillSolidRect(0, 0, 60, 30, RGB(240, 240, 240));
        CPen pen(PS_SOLID, 1, RGB(0, 0, 128));
        CBrush brush(RGB(255, 220, 120));
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.Rectangle(4, 4, 30, 26);
        dc.Ellipse(32, 4, 56, 26);
        // The pen and brush are destroyed before dc, being declared after it, so stock objects
        // take their places in the DC first.
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(WHITE_BRUSH);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST(GdiDisplay, LayeredPngShowsItsAlphaOnTheScreen)
{
    if (!OnGtk())
        GTEST_SKIP() << "not on the GTK back end with a display";
    // 40 x 20: four bands of red, green, blue and white at alpha 255,
    // 192, 128 and 64.
    std::vector<uint8_t> rgba;
    const uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 192}, {0, 0, 255, 128}, {255, 255, 255, 64}};
    // x / 10 picks the band: x = 25 gives 2, the blue one at alpha 128.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            rgba.insert(rgba.end(), colours[x / 10], colours[x / 10] + 4);
    const std::string png = plat::EncodePng(rgba.data(), 40, 20, 160, plat::PixelOrder::RGBA, true);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromMemory(png.data(), png.size()));
    // AC_SRC_ALPHA expects colours already multiplied by alpha: the green band, 255 at alpha 192,
    // becomes 192. The comparison below reads this same bitmap, so it also expects premultiplied
    // bytes.
    bitmap.PremultiplyAlpha();
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap* old = memory.SelectObject(&bitmap);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &DefWindowProcW;
    wc.lpszClassName = u"GdiDisplaySplash";
    RegisterClassExW(&wc);
    HWND hwnd = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, u"GdiDisplaySplash", u"", WS_POPUP, 100, 100, 40,
                                20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    const POINT at{100, 100}, origin{0, 0};
    const SIZE size{40, 20};
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // The bitmap has to be selected in the memory DC during this call. The constant alpha of 255
    // in blend leaves the per-pixel alpha as it is.
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, &at, &size, memory.m_hDC, &origin, 0, &blend, ULW_ALPHA));
    memory.SelectObject(old);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    plat::WindowPixels presented, screen;
    ASSERT_TRUE(plat::ReadPresentedPixels(hwnd, &presented));
    ASSERT_TRUE(plat::ReadWindowPixels(hwnd, &screen));
    // The size is asserted because the loop below indexes the screen's pixels as 40 x 20.
    ASSERT_EQ(screen.width, 40);
    ASSERT_EQ(screen.height, 20);
    const uint8_t* want = bitmap.GetPixels();
    for (int i = 0; i < 40 * 20; ++i) {
        EXPECT_EQ(std::memcmp(&presented.bgra[size_t(i) * 4], want + size_t(i) * 4, 4), 0) << i;
        // Without a compositor the screen shows the premultiplied colours
        // over black.
        const size_t compared = screen.alphaKept ? 4 : 3;
        EXPECT_EQ(std::memcmp(&screen.bgra[size_t(i) * 4], want + size_t(i) * 4, compared), 0) << i;
    }
    DestroyWindow(hwnd);
}

TEST(GdiDisplay, PaintedWindowShowsWhatWasPresented)
{
    if (!OnGtk())
        GTEST_SKIP() << "not on the GTK back end with a display";
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &SceneProc;
    wc.lpszClassName = u"GdiDisplayScene";
    RegisterClassExW(&wc);
    HWND hwnd = CreateWindowExW(0, u"GdiDisplayScene", u"scene", WS_POPUP | WS_VISIBLE, 200, 150, 60, 30, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // UpdateWindow sends the pending WM_PAINT directly, so SceneProc has drawn before the pixels
    // are read.
    UpdateWindow(hwnd);
    plat::WindowPixels presented, screen;
    ASSERT_TRUE(plat::ReadPresentedPixels(hwnd, &presented));
    ASSERT_TRUE(plat::ReadWindowPixels(hwnd, &screen));
    // One index runs over both buffers below, so their sizes must agree.
    ASSERT_EQ(screen.width, presented.width);
    ASSERT_EQ(screen.height, presented.height);
    plat::headless::Image shot{screen.width, screen.height, screen.bgra};
    const char* folder = std::getenv("LUM_TEST_PNG_DIR");
    // Saved ahead of the comparison, so a mismatch still leaves a picture to look at.
    EXPECT_TRUE(plat::headless::SaveImagePng(shot, std::string(folder ? folder : "/tmp") + "/gdi_display_scene.png"));
    int differing = 0;
    for (size_t i = 0; i < screen.bgra.size(); i += 4)
        differing += std::memcmp(&screen.bgra[i], &presented.bgra[i], 3) != 0;
    EXPECT_EQ(differing, 0);
    // The rectangle's outline and fill where they were drawn.
    const uint8_t* edge = &screen.bgra[(size_t(4) * presented.width + 4) * 4];
    // Pixel (4, 4) is the corner of the rectangle's outline, in the pen's RGB(0, 0, 128): blue is
    // byte 0 and red byte 2. Two blank pictures would also agree with each other, and this check
    // rules them out.
    EXPECT_EQ(edge[0], 128);
    EXPECT_EQ(edge[2], 0);
    DestroyWindow(hwnd);
}

}  // namespace gdi_display_test

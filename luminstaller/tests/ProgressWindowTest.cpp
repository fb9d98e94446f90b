// The progress window's look as the installer sets it up (background,
// status line, text progress bar with its colours), read back from where
// the window back end put it: the headless image, or the screen under the
// GTK back end (run on an X display). The picture is written as
// progress_window.png into $LUM_DRAW_PNG_DIR (the build folder when unset).
#include "draw/CMemDC.h"
#include "draw/CRGNDlg.h"
#include "draw/CTextProgressCtrl.h"

#include "platform/error/LastError.h"
#include "platform/window/Headless.h"

#include <chrono>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <thread>

namespace {

constexpr const char16_t* kWindowClass = u"lumProgressWindowTest";

void Background(cairo_t* cairo)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, 120);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.16, 0.33, 0.58);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.87, 0.92, 0.98);
    cairo_set_source(cairo, gradient);
    cairo_paint(cairo);
    cairo_pattern_destroy(gradient);
}

LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        BeginPaint(hwnd, &paint);
        {
            // Only what the paint is for: under a native back end the
            // children are drawn on the same surface.
            CMemDC memory(hwnd, &paint.rcPaint);
            Background(memory.Context());
        }
        EndPaint(hwnd, &paint);
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Pump(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        MSG m{};
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&m);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
}

TEST(ProgressWindow, ShowsTheBarTheStatusAndTheBackground)
{
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = WindowProc;
        wc.lpszClassName = kWindowClass;
        return RegisterClassExW(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    const bool onDisplay = backend && std::string(backend) == "gtk";
    if (onDisplay && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    HWND window = CreateWindowExW(0, kWindowClass, u"", WS_POPUP, 200, 200, 300, 119, nullptr, nullptr, nullptr,
                                  nullptr);
    ASSERT_NE(window, nullptr);
    {
        CRGNDlg shape("IDR_RGN1");
        ASSERT_TRUE(shape.OnInitDialog(window, 150, 163));
        CTextProgressCtrl bar;
        ASSERT_TRUE(bar.Create(WS_VISIBLE, RECT{8, 62, 292, 111}, window, 1001));
        SendMessageW(bar.Window(), kPBM_SETBARCOLOR, 0, 0x00E19C34);
        SendMessageW(bar.Window(), kCCM_SETBKCOLOR, 0, 0x00404040);
        SendMessageW(bar.Window(), kPBM_SETTEXTCOLOR, 0, 0x00FFFFFF);
        SendMessageW(bar.Window(), kPBM_SETRANGE32, 0, 13);
        CTransStatic status;
        ASSERT_TRUE(status.Create(RECT{8, 46, 292, 62}, window, 1009, Background, 0x00000000));
        ShowWindow(window, SW_SHOW);
        Pump(300);
        SendMessageW(bar.Window(), kPBM_SETPOS, 8, 0);
        status.SetText(u"liblumengine.so ( 5/13 )");
        Pump(300);
        // The screen shows the window with its children; the headless back
        // end composes them the same way.
        plat::headless::Image image;
        if (onDisplay) {
            plat::WindowPixels pixels;
            ASSERT_TRUE(plat::ReadWindowPixels(window, &pixels)) << plat::GetLastError();
            image = {pixels.width, pixels.height, pixels.bgra};
        } else {
            ASSERT_TRUE(plat::headless::GetComposedImage(window, &image));
        }
        ASSERT_EQ(image.width, 300);
        ASSERT_EQ(image.height, 119);
        const plat::headless::Image& pixels = image;
        const char* folder = std::getenv("LUM_DRAW_PNG_DIR");
        EXPECT_TRUE(plat::headless::SaveImagePng(image, std::string(folder ? folder : ".") + "/progress_window.png"));
        auto at = [&](int x, int y) {
            const uint8_t* p = &pixels.bgra[(size_t(y) * size_t(pixels.width) + size_t(x)) * 4];
            return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        };
        EXPECT_EQ(at(20, 70), 0x349CE1u) << "the bar";
        EXPECT_EQ(at(280, 70), 0x404040u) << "the rest";
        EXPECT_NE(at(150, 5), at(150, 115)) << "the background's gradient";
    }
    DestroyWindow(window);
}

}  // namespace

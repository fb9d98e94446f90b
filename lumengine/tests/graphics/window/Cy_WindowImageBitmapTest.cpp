// The back buffer: its Empty and Ready states through Init, Resize and
// Finalize, and what each presentation puts where.
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"

#include "lummem/CyMem.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumrt {
namespace {

using testwin::HeadlessWindows;
using testwin::MakeWindow;

// Pixel (x, y) = a colour that names its place, so a shifted copy shows.
void Paint(Cy_WindowImageBitmap& b)
{
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            b.bits[y * b.width + x] = 0x80000000u | uint32_t(y) << 8 | uint32_t(x);
}

uint32_t At(const plat::headless::Image& image, int x, int y)
{
    const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

TEST(Cy_WindowImageBitmap, InitCreatesOnlyWithAPositiveSize)
{
    struct Row {
        int width, height, result, keptWidth, keptHeight;
        bool bits;
    } rows[] = {
        {0, 10, 1, 0, 0, false},
        {10, 0, 1, 0, 0, false},
        {-3, -3, 1, 0, 0, false},
        {100, 50, 1, 100, 50, true},
        {1 << 14, 1 << 13, 0, 0, 0, false},  // past the largest bitmap: nothing left behind
    };
    for (const Row& row : rows) {
        Cy_WindowImageBitmap b;
        EXPECT_EQ(b.Init(row.width, row.height), row.result) << row.width << "x" << row.height;
        EXPECT_EQ(b.width, row.keptWidth);
        EXPECT_EQ(b.height, row.keptHeight);
        EXPECT_EQ(b.bits != nullptr, row.bits);
    }
}

TEST(Cy_WindowImageBitmap, HeaderDescribesATopDownBitmap)
{
    Cy_WindowImageBitmap b;
    ASSERT_EQ(b.Init(100, 50), 1);
    const BITMAPINFOHEADER& h = b.info.bmiHeader;
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 100);
    EXPECT_EQ(h.biHeight, -50);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 32);
    EXPECT_EQ(h.biCompression, BI_RGB);
    EXPECT_EQ(h.biSizeImage, 100u * 50 * 4);
    EXPECT_EQ(h.biXPelsPerMeter | h.biYPelsPerMeter | h.biClrUsed | h.biClrImportant, 0);
    EXPECT_EQ(b.reserved1 | b.reserved2, 0);
}

TEST(Cy_WindowImageBitmap, SecondInitKeepsTheSizeResizeReplaces)
{
    Cy_WindowImageBitmap b;
    ASSERT_EQ(b.Init(20, 10), 1);
    uint32_t* first = b.bits;
    EXPECT_EQ(b.Init(40, 30), 1);
    EXPECT_EQ(b.width, 20);
    EXPECT_EQ(b.height, 10);
    EXPECT_EQ(b.bits, first);

    b.auxiliary = CyMemAlloc(16);
    EXPECT_EQ(b.Resize(40, 30), 1);
    EXPECT_EQ(b.width, 40);
    EXPECT_EQ(b.height, 30);
    EXPECT_NE(b.bits, nullptr);
    EXPECT_EQ(b.auxiliary, nullptr);  // released, not leaked (the sanitizer checks)

    EXPECT_EQ(b.Resize(0, 30), 1);  // a size of 0 leaves it Empty
    EXPECT_EQ(b.bits, nullptr);
    EXPECT_EQ(b.width, 0);
}

TEST(Cy_WindowImageBitmap, FinalizeTwiceIsHarmless)
{
    Cy_WindowImageBitmap b;
    b.Finalize();
    ASSERT_EQ(b.Init(8, 8), 1);
    b.Finalize();
    b.Finalize();
    EXPECT_EQ(b.bits, nullptr);
    EXPECT_EQ(b.width | b.height, 0);
    EXPECT_EQ(b.Init(4, 4), 1);  // Empty again: Init creates
    EXPECT_NE(b.bits, nullptr);
}

class Cy_WindowImageBitmapPresent : public HeadlessWindows {};

TEST_F(Cy_WindowImageBitmapPresent, DrawCopiesTheRectangleInPlace)
{
    HWND w = MakeWindow(0, 0, 100, 50);
    Cy_WindowImageBitmap b;
    ASSERT_EQ(b.Init(100, 50), 1);
    Paint(b);
    EXPECT_EQ(b.Draw(w, Cy_Rect{10, 20, 30, 40}), 1);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(w, &image));
    ASSERT_EQ(image.width, 100);
    ASSERT_EQ(image.height, 50);
    // Buffer pixel (x, y) on client pixel (x, y) inside r (an ordinary
    // window shows it opaque), nothing outside.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 20 && y < 40;
            ASSERT_EQ(At(image, x, y), inside ? (0xFF000000u | uint32_t(y) << 8 | uint32_t(x)) : 0u)
                << x << "," << y;
        }
    DestroyWindow(w);
}

TEST_F(Cy_WindowImageBitmapPresent, DrawLayeredSendsTheWholeBufferAndPlacesTheWindow)
{
    HWND w = MakeWindow(0, 0, 10, 10);
    Cy_WindowImageBitmap b;
    ASSERT_EQ(b.Init(6, 4), 1);
    Paint(b);
    // Only a corner "changed": the whole buffer goes all the same.
    EXPECT_EQ(b.DrawLayeredWnd(w, Cy_Rect{30, 40, 31, 41}), 1);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(w, &image));
    ASSERT_EQ(image.width, 6);
    ASSERT_EQ(image.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(At(image, x, y), b.bits[y * 6 + x]);
    RECT placed{};
    ASSERT_TRUE(GetWindowRect(w, &placed));
    EXPECT_EQ(placed.left, 30);
    EXPECT_EQ(placed.top, 40);
    DestroyWindow(w);
}

TEST_F(Cy_WindowImageBitmapPresent, DrawIntoADeviceContext)
{
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 8, -8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* raw = nullptr;
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &raw, nullptr, 0);
    ASSERT_NE(target, nullptr);
    HGDIOBJ old = SelectObject(dc, target);
    const auto* px = static_cast<const uint32_t*>(raw);

    Cy_WindowImageBitmap b;
    ASSERT_EQ(b.Init(4, 4), 1);
    Paint(b);
    // In place: (1, 1)-(3, 3) only.
    EXPECT_EQ(b.Draw(dc, Cy_Rect{1, 1, 3, 3}), 1);
    EXPECT_EQ(px[0], 0u);
    EXPECT_EQ(px[1 * 8 + 1], b.bits[1 * 4 + 1]);
    EXPECT_EQ(px[2 * 8 + 2], b.bits[2 * 4 + 2]);
    EXPECT_EQ(px[3 * 8 + 3], 0u);

    // Scaled: the whole 4 x 4 buffer into 8 x 8 at the origin (the
    // rectangle's position is not used), each buffer pixel doubled.
    EXPECT_EQ(b.Draw(nullptr, dc, Cy_Rect{5, 5, 13, 13}), 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(px[y * 8 + x], b.bits[(y / 2) * 4 + x / 2]) << x << "," << y;
    // Shrunk into 2 x 2: the pixel under each destination centre, the rest
    // of the target kept.
    EXPECT_EQ(b.Draw(nullptr, dc, Cy_Rect{0, 0, 2, 2}), 1);
    EXPECT_EQ(px[0], b.bits[1 * 4 + 1]);
    EXPECT_EQ(px[1], b.bits[1 * 4 + 3]);
    EXPECT_EQ(px[8], b.bits[3 * 4 + 1]);
    EXPECT_EQ(px[2], b.bits[1]);

    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
}

}  // namespace
}  // namespace lumrt

// Memory DCs and 32-bit DIB sections: what CreateDIBSection accepts, row
// order, selection rules, BitBlt's clipping, and deleting what a DC holds.
#include "platform/error/LastError.h"
#include "platform/window/WinDib.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

BITMAPINFO Info(LONG width, LONG height, WORD bits = 32, DWORD compression = BI_RGB)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bits;
    info.bmiHeader.biCompression = compression;
    return info;
}

TEST(Dib, CreateDibSectionTakesOnly32BitRgb)
{
    struct Case {
        LONG width;
        LONG height;
        WORD bits;
        DWORD compression;
        bool made;
    };
    const Case cases[] = {
        {4, 3, 32, BI_RGB, true},       {4, -3, 32, BI_RGB, true},    {4, 3, 24, BI_RGB, false},
        {4, 3, 32, 3, false},           {0, 3, 32, BI_RGB, false},    {-4, 3, 32, BI_RGB, false},
        {4, 0, 32, BI_RGB, false},      {4, INT32_MIN, 32, BI_RGB, false},
        {1 << 14, 1 << 13, 32, BI_RGB, false},  // past 64 M pixels
        {INT32_MAX, INT32_MAX, 32, BI_RGB, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.bits));
        BITMAPINFO info = Info(c.width, c.height, c.bits, c.compression);
        void* bits = &info;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        EXPECT_EQ(bitmap != nullptr, c.made);
        EXPECT_EQ(bits != nullptr, c.made);
        if (!bitmap) {
            EXPECT_EQ(plat::GetLastError(), uint32_t{plat::ERROR_INVALID_PARAMETER});
            continue;
        }
        // The pixels start at 0.
        for (int i = 0; i < c.width * std::abs(c.height); ++i)
            EXPECT_EQ(static_cast<uint32_t*>(bits)[i], 0u);
        EXPECT_TRUE(DeleteObject(bitmap));
    }
    void* bits = nullptr;
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    BITMAPINFO info = Info(2, 2);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, 1, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, &info, 0), nullptr);
}

TEST(Dib, BitBltCopiesTopDownCoordinatesWithClipping)
{
    // A bottom-up source: its top row is the last in memory.
    BITMAPINFO upInfo = Info(3, 2);
    void* upBits = nullptr;
    HBITMAP up = CreateDIBSection(nullptr, &upInfo, DIB_RGB_COLORS, &upBits, nullptr, 0);
    auto* source = static_cast<uint32_t*>(upBits);
    for (uint32_t i = 0; i < 6; ++i)
        source[i] = 0xFF000000u | i;  // rows in memory: bottom {0,1,2}, top {3,4,5}
    BITMAPINFO downInfo = Info(4, -4);
    void* downBits = nullptr;
    HBITMAP down = CreateDIBSection(nullptr, &downInfo, DIB_RGB_COLORS, &downBits, nullptr, 0);
    auto* dest = static_cast<uint32_t*>(downBits);

    HDC from = CreateCompatibleDC(nullptr);
    HDC to = CreateCompatibleDC(nullptr);
    HGDIOBJ fromStock = SelectObject(from, up);
    HGDIOBJ toStock = SelectObject(to, down);
    ASSERT_NE(fromStock, nullptr);
    ASSERT_NE(toStock, nullptr);
    EXPECT_EQ(GetSelectedBitmap(from), up);

    // Into (2,3) the whole source: only its first two columns of the top
    // row fit, landing in the last row.
    EXPECT_TRUE(BitBlt(to, 2, 3, 3, 2, from, 0, 0, SRCCOPY));
    const uint32_t expected[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF000003u, 0xFF000004u};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(dest[i], expected[i]) << i;
    // A negative destination and a source offset: the source's (1,1) lands
    // at (0,0).
    EXPECT_TRUE(BitBlt(to, -1, -1, 3, 3, from, 0, 0, SRCCOPY));
    EXPECT_EQ(dest[0], 0xFF000001u);
    EXPECT_EQ(dest[1], 0xFF000002u);
    EXPECT_EQ(dest[4], 0u);  // nothing below the source's last row
    EXPECT_TRUE(BitBlt(to, 0, 0, 4, 1, nullptr, 0, 0, WHITENESS));
    EXPECT_EQ(dest[3], 0x00FFFFFFu);

    // Only memory DCs, only the operations named.
    EXPECT_FALSE(BitBlt(to, 0, 0, 1, 1, from, 0, 0, 0x00EE0086));
    EXPECT_FALSE(BitBlt(to, 0, 0, 1, 1, reinterpret_cast<HDC>(uintptr_t{0x1234}), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(reinterpret_cast<HDC>(uintptr_t{0x1234}), 0, 0, 1, 1, from, 0, 0, SRCCOPY));

    // A bitmap is in one DC at a time, and not deleted while there.
    EXPECT_EQ(SelectObject(to, up), nullptr);
    EXPECT_FALSE(DeleteObject(up));
    EXPECT_EQ(SelectObject(from, fromStock), up);
    EXPECT_TRUE(DeleteObject(up));
    EXPECT_EQ(SelectObject(from, up), nullptr);
    // A DC deleted with its bitmap selected leaves the bitmap to its owner.
    EXPECT_TRUE(DeleteDC(to));
    EXPECT_FALSE(DeleteDC(to));
    DibView view;
    ASSERT_TRUE(GetDibView(down, &view));
    EXPECT_EQ(view.width, 4);
    EXPECT_EQ(view.height, 4);
    EXPECT_TRUE(view.topDown);
    EXPECT_TRUE(DeleteObject(down));
    EXPECT_FALSE(GetDibView(down, &view));
    EXPECT_TRUE(DeleteDC(from));
}

}  // namespace

// Cursors made from pixels: the copy and hot spot kept, the refusals, a
// made icon set as the cursor, and each kind freed once by its own destroy.
#include "platform/window/Icon.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <vector>

#include <gtest/gtest.h>

TEST(MadeCursorTest, KeepsItsPixelsAndHotSpotAndIsFreedOnceByItsOwnDestroy)
{
    const size_t before = plat::MadeIconCount();
    std::vector<uint8_t> pixels(32 * 32 * 4, 0x7F);
    HCURSOR cursor = plat::CreateCursorFromPixels(32, 32, pixels.data(), 14, 14);
    ASSERT_NE(cursor, nullptr);
    plat::IconPixels read;
    ASSERT_TRUE(plat::GetCursorPixels(cursor, read));
    EXPECT_EQ(read.width, 32);
    EXPECT_EQ(read.hotX, 14);
    EXPECT_EQ(read.hotY, 14);
    EXPECT_EQ(read.bgra, pixels);
    EXPECT_FALSE(plat::GetIconPixels(reinterpret_cast<HICON>(cursor), read));  // not an icon
    EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(cursor)));
    EXPECT_EQ(plat::MadeIconCount(), before + 1);
    EXPECT_TRUE(DestroyCursor(cursor));
    EXPECT_FALSE(DestroyCursor(cursor));
    EXPECT_FALSE(plat::GetCursorPixels(cursor, read));
    EXPECT_EQ(plat::MadeIconCount(), before);

    // A made icon shows as a cursor with its hot spot at its centre, and
    // only DestroyIcon frees it.
    HICON icon = plat::CreateIconFromPixels(16, 8, pixels.data());
    ASSERT_TRUE(plat::GetCursorPixels(reinterpret_cast<HCURSOR>(icon), read));
    EXPECT_EQ(read.hotX, 8);
    EXPECT_EQ(read.hotY, 4);
    EXPECT_FALSE(DestroyCursor(reinterpret_cast<HCURSOR>(icon)));
    EXPECT_TRUE(DestroyIcon(icon));

    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    EXPECT_FALSE(plat::GetCursorPixels(arrow, read));
    EXPECT_TRUE(DestroyCursor(arrow));  // shared: it stays
    EXPECT_FALSE(DestroyCursor(nullptr));

    const struct {
        int32_t width, height, hotX, hotY;
    } refused[] = {{0, 4, 0, 0}, {257, 1, 0, 0}, {32, 32, 32, 0}, {32, 32, 0, 32}, {32, 32, -1, 0}};
    for (const auto& row : refused)
        EXPECT_EQ(plat::CreateCursorFromPixels(row.width, row.height, pixels.data(), row.hotX, row.hotY), nullptr)
            << row.width << " " << row.hotX << " " << row.hotY;
    EXPECT_EQ(plat::CreateCursorFromPixels(1, 1, nullptr, 0, 0), nullptr);
}

// The status icons: nothing before a login or for a code outside 0 to 4;
// a code's cell of the strip, reduced to 8x8, at (left, top + 8).
#include "VssAdaptorFixture.h"

#include "resources/VssResources.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"

using namespace lumvss;

namespace {

class VssIcons : public VssAdaptorFixture {};

TEST_F(VssIcons, DrawTheCellOfTheCode)
{
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateBitmap(24, 24, 1, 32, nullptr));
    dc.SelectObject(&bitmap);
    const COLORREF background = RGB(10, 20, 200);
    dc.FillSolidRect(0, 0, 24, 24, background);
    auto untouched = [&] {
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if ((dc.GetPixel(x, y) & 0xFFFFFF) != background)
                    return false;
        return true;
    };
    EXPECT_EQ(Adaptor().DrawStatusIcon(1 * 65537, &dc, 4, 2), 0);
    EXPECT_TRUE(untouched());  // not connected
    LogIn();
    EXPECT_EQ(Adaptor().DrawStatusIcon(5, &dc, 4, 2), 0);
    EXPECT_TRUE(untouched());
    EXPECT_EQ(Adaptor().DrawStatusIcon(1 * 65537, &dc, 4, 2), 0);
    EXPECT_FALSE(untouched());
    // Not an item: cell 1, the plus in a grey disc, one pixel of each 2x2 block of
    // the cell; the strip's green is left out.
    CBitmap strip;
    const VssStripBytes bytes = FindVssStrip(kVssStatusStripId);
    ASSERT_TRUE(strip.LoadFromMemory(bytes.data, bytes.size));
    ASSERT_EQ(strip.GetWidth(), 112);
    int drawn = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const uint8_t* p =
                strip.GetPixels() + (size_t(y * 2 + 1) * size_t(strip.GetWidth()) + size_t(16 + x * 2 + 1)) * 4;
            const COLORREF source = RGB(p[2], p[1], p[0]);
            const COLORREF want = source == RGB(76, 255, 0) ? background : source;
            drawn += want != background;
            EXPECT_EQ(dc.GetPixel(4 + x, 10 + y) & 0xFFFFFF, want) << x << "," << y;
        }
    }
    EXPECT_GT(drawn, 20);
    EXPECT_EQ(dc.GetPixel(3, 10) & 0xFFFFFF, background);
    EXPECT_EQ(dc.GetPixel(12, 10) & 0xFFFFFF, background);
    EXPECT_EQ(dc.GetPixel(4, 9) & 0xFFFFFF, background);
    // The codes' cells.
    const int cells[] = {6, 1, 0, 2, 4};
    for (int code = 0; code < 5; ++code)
        EXPECT_EQ(VssStatusIconCell(code), cells[code]) << code;
    EXPECT_EQ(VssStatusIconCell(5), -1);
}

}  // namespace

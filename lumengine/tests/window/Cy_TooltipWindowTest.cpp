// The tooltip's placement over two monitors: below the cursor unless type
// 1, moved inside the right and bottom edges of the monitor holding the
// point, shown without taking the activation; and its text: the window
// sized to it with 5 pixels around, black on the pale ground, wrapped at
// 500 pixels (written as a PNG to look at).
#include "lumengine/window/Cy_TooltipWindow.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "tests/graphics/font/FontFixture.h"
#include "platform/window/WinMessages.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace lumrt {
namespace {

class Cy_TooltipWindowTest : public testwin::HeadlessWindows {};

TEST_F(Cy_TooltipWindowTest, StaysOnTheMonitorOfItsPoint)
{
    plat::headless::SetMonitors({{{0, 0, 1000, 800}, {0, 0, 1000, 760}, true},
                                 {{1000, 0, 1600, 500}, {1000, 0, 1600, 500}, false}});
    auto* owner = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, owner->Create(WS_POPUP | WS_VISIBLE, 10, 10, 200, 200, nullptr, 0));
    SetActiveWindow(owner->hwnd);
    auto* tip = testwin::Held(new Cy_TooltipWindow);
    ASSERT_EQ(1, tip->Create(0, 0, 120, 30, owner));
    EXPECT_EQ(owner->hwnd, tip->parentHwnd);
    const int below = GetSystemMetrics(SM_CYCURSOR) - 14;
    struct Case {
        int x, y, type;
        int left, top;
    };
    const Case cases[] = {
        {100, 100, 0, 100, 100 + below},
        {100, 100, 1, 100, 100},
        {950, 100, 1, 1000 - 120, 100},    // right edge of the first monitor
        {100, 790, 0, 100, 800 - 30},      // its bottom edge, not its work area's
        {1550, 480, 1, 1600 - 120, 500 - 30},  // the second monitor's corner
    };
    for (const Case& c : cases) {
        tip->ShowTooltip(c.x, c.y, 0, c.type);
        RECT r{};
        GetWindowRect(tip->hwnd, &r);
        EXPECT_EQ(c.left, r.left) << c.x << "," << c.y;
        EXPECT_EQ(c.top, r.top) << c.x << "," << c.y;
        EXPECT_EQ(120, r.right - r.left);
        EXPECT_TRUE(IsWindowVisible(tip->hwnd));
        EXPECT_EQ(owner->hwnd, GetActiveWindow());
    }
    tip->HideTooltip();
    EXPECT_FALSE(IsWindowVisible(tip->hwnd));
    tip->Destroy();
    tip->Release();
    owner->Destroy();
    owner->Release();
}

TEST_F(Cy_TooltipWindowTest, TextSizesAndFillsTheWindow)
{
    lumrt_test::UseTestFonts();
    auto* owner = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, owner->Create(WS_POPUP | WS_VISIBLE, 10, 10, 200, 200, nullptr, 0));
    // Without a window, hence without a painter, only the text is kept.
    auto* bare = testwin::Held(new Cy_TooltipWindow);
    bare->SetTooltipText(Cy_XString(u"kept"));
    EXPECT_EQ(u"kept", std::u16string(bare->GetTooltipText().GetString()));
    bare->Release();

    auto* tip = testwin::Held(new Cy_TooltipWindow);
    ASSERT_EQ(1, tip->Create(0, 0, 0, 0, owner));
    const Cy_VGFontInfo font = Cy_TooltipWindow::TooltipFont();
    EXPECT_EQ(16u, font.flags);
    int lineHeight = 0, ascent = 0, descent = 0;
    ASSERT_EQ(1, tip->painter->GetTextLineHeight(font, &lineHeight, &ascent, &descent));
    struct Case {
        const char16_t* text;
        bool wraps;
    };
    const Case cases[] = {
        {u"Saves the form", false},
        {u"A long explanation of what the button does, told in many words so that the line is wider than "
         u"five hundred pixels and has to wrap onto a second one",
         true},
        {u"Short", false},  // smaller than the one before: the window shrinks
    };
    for (const Case& c : cases) {
        tip->SetTooltipText(Cy_XString(c.text));
        RECT r{};
        GetWindowRect(tip->hwnd, &r);
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        Cy_Rect extent{};
        const Cy_Rect wrap{0, 0, 500, 0};
        tip->painter->GetTextExtent(font, &wrap, &extent, c.text, int(std::char_traits<char16_t>::length(c.text)),
                                    0x80, 0, 8);
        EXPECT_EQ(extent.right + 10, w);
        EXPECT_EQ(extent.bottom + 10, h);
        EXPECT_EQ(0, r.left);
        EXPECT_EQ(0, r.top);
        EXPECT_LE(w, 510);
        EXPECT_EQ(c.wraps, h >= 2 * lineHeight + 10) << h;
        ASSERT_EQ(w, tip->backBuffer.width);
        ASSERT_EQ(h, tip->backBuffer.height);
        // The ground round the text (a glyph's ink may pass its advance by
        // a pixel or two into the inset), dark strokes inside: the small
        // smoothed face has few fully covered pixels.
        int dark = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t p = tip->backBuffer.bits[size_t(y) * size_t(w) + size_t(x)];
                if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3)
                    ASSERT_EQ(0xFFFFFFE1u, p) << x << "," << y;
                dark += CyPixelAlpha(p) == 255 && CyPixelByte(p, kPixelRed) < 0x60 &&
                        CyPixelByte(p, kPixelGreen) < 0x60 && CyPixelByte(p, kPixelBlue) < 0x60;
            }
        EXPECT_GT(dark, 10);
        if (c.wraps) {
            const std::string path = ::testing::TempDir() + "tooltip_text.png";
            std::ofstream(path, std::ios::binary) << plat::EncodePng(tip->backBuffer.bits, w, h, w * 4,
                                                                     plat::PixelOrder::BGRA, true);
            std::printf("tooltip: %s\n", path.c_str());
        }
    }
    // Shown elsewhere, the tooltip keeps its text.
    const std::vector<uint32_t> drawn(tip->backBuffer.bits,
                                      tip->backBuffer.bits + tip->backBuffer.width * tip->backBuffer.height);
    tip->ShowTooltip(300, 300, 0, 1);
    ASSERT_EQ(size_t(tip->backBuffer.width * tip->backBuffer.height), drawn.size());
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), tip->backBuffer.bits));
    tip->Destroy();
    tip->Release();
    owner->Destroy();
    owner->Release();
}

}  // namespace
}  // namespace lumrt

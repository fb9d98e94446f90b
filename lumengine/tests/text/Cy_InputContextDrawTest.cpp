// The edit model's draw info painted as an input node paints it: each
// visible line's text at its rectangle with the selected part
// highlighted, and the caret, with the test fonts. The picture is written
// beside the test output to look at; probes check the caret and the
// selection landed where the record says.
#include "tests/text/InputContextFixture.h"

#include "platform/image/PngWrite.h"

#include <cstdio>
#include <fstream>

namespace lumrt {
namespace {

using testedit::EditBench;

class Cy_InputContextDraw : public EditBench {};

constexpr int kOrigin = 10;

void Paint(Cy_Painter& p, const Cy_InputDrawInfo& d, int32_t ascent)
{
    const Cy_Colorref black = Cy_Colorref::FromPixel(0xFF000000u);
    const Cy_Colorref white = Cy_Colorref::FromPixel(0xFFFFFFFFu);
    const Cy_Colorref blue = Cy_Colorref::FromPixel(0xFF0000FFu);
    const char16_t* text = d.text.GetString();
    for (int32_t j = d.firstVisibleLine; j <= d.lastVisibleLine && j + 1 < d.lineStarts.GetSize(); ++j) {
        const int32_t start = d.lineStarts[j];
        int32_t end = d.lineStarts[j + 1];
        while (end > start && (text[end - 1] == u'\n' || text[end - 1] == u'\r'))
            --end;
        const Cy_Rect& r = d.lineRects[j];
        const int32_t s = std::clamp(d.selectionStart - start, 0, end - start);
        const int32_t e = std::clamp(d.selectionEnd - start, 0, end - start);
        p.CyDrawTextForSelectBox(d.font, black, kOrigin + r.left, kOrigin + r.top + ascent, text + start, end - start,
                                 s, e, white, blue, 4);
    }
    const Cy_Rect c = d.caretRect;
    p.FillRectangle(Cy_Brush(Cy_Colorref::FromPixel(0xFFFF0000u)),
                    Cy_Rect{c.left + kOrigin, c.top + kOrigin, c.right + kOrigin, c.bottom + kOrigin});
}

TEST_F(Cy_InputContextDraw, LinesSelectionAndCaretWhereTheRecordSays)
{
    constexpr int kW = 240, kH = 110;
    ASSERT_EQ(window.backBuffer.Init(kW, kH), 1);
    const Cy_Rect all{0, 0, kW, kH};
    ASSERT_EQ(window.painter->AttachWindowBitmap(&window.backBuffer, &all, Cy_Colorref::FromPixel(0xFFFFFFFFu), 0), 0);
    Cy_InputContext m;
    m.AttachNode(&node);
    m.SetFontInfo(testedit::TestFont());
    m.SetClientRect(220, 90);
    m.SetUseMultiline(1);
    m.SetWordWrap(0x50);
    m.SetValue(Cy_XString(u"The quick brown fox\r\njumps over the lazy dog and keeps on running"), 0);
    m.SetSelect(4, 15);
    m.Relayout(kInputDrawAll);
    const Cy_InputDrawInfo& d = m.GetDrawInfo();
    ASSERT_GE(m.GetLineCount(), 3);  // the second paragraph wraps
    Paint(*window.painter, d, m.GetAscent());

    const std::string path = ::testing::TempDir() + "edit_model_drawn.png";
    std::ofstream(path, std::ios::binary) << plat::EncodePng(window.backBuffer.bits, kW, kH, kW * 4,
                                                             plat::PixelOrder::BGRA, false);
    std::printf("drawn: %s\n", path.c_str());

    auto pixel = [&](int x, int y) { return window.backBuffer.bits[y * kW + x] & 0xFFFFFFu; };
    const Cy_Rect c = d.caretRect;
    EXPECT_EQ(pixel(c.left + kOrigin, (c.top + c.bottom) / 2 + kOrigin), 0xFF0000u);
    EXPECT_EQ(c.right - c.left, 1);
    // The selection ends at the caret: blue behind "quick brown", none
    // after the caret on that line.
    const int y = d.lineRects[0].top + kOrigin + 2;
    int blue = 0, blueAfter = 0;
    for (int x = 0; x < kW; ++x) {
        const bool isBlue = (pixel(x, y) & 0xFF) > 0xC0 && ((pixel(x, y) >> 16) & 0xFF) < 0x40;
        blue += isBlue && x < c.left + kOrigin;
        blueAfter += isBlue && x > c.left + kOrigin + 1;
    }
    EXPECT_GT(blue, 40);
    EXPECT_EQ(blueAfter, 0);
    EXPECT_EQ(d.selectionStart, 4);
    EXPECT_EQ(d.selectionEnd, 15);
}

}  // namespace
}  // namespace lumrt

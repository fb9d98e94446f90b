// The painter's text: placement in a rectangle (alignment, the overflow
// threshold), the character and word ellipses, tabs, paragraphs, bottom
// alignment of single and multi-line text, and the line breaking of every
// wrap mode over a fixed-width measure. Drawn results are compared with the
// point form drawing the expected text at the expected place.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "../Raster/Cy_FontTestFixture.h"
#include "PlatformLib/Painter/Cy_PainterTextLayout_p.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int W = 160, H = 40;
const Cy_Colorref kInk(0, 0, 0, 255);

// A painter over its own back buffer, cleared to white.
struct Canvas {
    Cy_Painter* painter = new Cy_Painter();
    Canvas()
    {
        painter->AddRef();
        EXPECT_EQ(painter->GetWindowImageBitmap().Init(W, H), 1);
        const Cy_Rect all(0, 0, W, H);
        EXPECT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0), 0);
    }
    ~Canvas() { painter->Release(); }
    std::vector<uint32_t> Pixels() const
    {
        const uint32_t* p = painter->GetWindowImageBitmap().GetPixels();
        return std::vector<uint32_t>(p, p + W * H);
    }
};

class Cy_PainterTextTest : public Cy_FontTest {
protected:
    const Cy_VGFontInfo font{"DejaVu Sans", -16, 16};

    int Width(const std::string& text)
    {
        Canvas c;
        Cy_Rect r;
        c.painter->GetTextExtent(font, &r, Cy_XString(text.c_str()));
        return r.right;
    }
    int Baseline(const Cy_Rect& rect)
    {
        int h = 0, a = 0, d = 0;
        EXPECT_EQ(Canvas().painter->GetTextLineHeight(font, &h, &a, &d), 1);
        return rect.top + h - d;
    }
    // What the rectangle form draws.
    std::vector<uint32_t> InRect(const Cy_Rect& rect, const std::string& text, unsigned align, unsigned flags)
    {
        Canvas c;
        c.painter->CyDrawText(font, kInk, rect, Cy_XString(text.c_str()), align, flags, 0);
        return c.Pixels();
    }
    // What the point form draws.
    std::vector<uint32_t> AtPoint(int x, int y, const std::string& text)
    {
        Canvas c;
        c.painter->CyDrawText(font, kInk, x, y, Cy_XString(text.c_str()));
        return c.Pixels();
    }
};

TEST_F(Cy_PainterTextTest, OverflowStartsOnePixelPastTheWidth)
{
    const std::string text = "Wavy";
    const int tw = Width(text);
    const Cy_Rect exact(0, 0, tw, H);
    EXPECT_EQ(InRect(exact, text, 0, 2), AtPoint(0, Baseline(exact), text));
    const Cy_Rect narrower(0, 0, tw - 1, H);
    EXPECT_NE(InRect(narrower, text, 0, 2), AtPoint(0, Baseline(narrower), text));
}

TEST_F(Cy_PainterTextTest, CentredTextStartsAtHalfWidthMinusHalfText)
{
    // A text 31 pixels wide centred in 100 starts at 50 - 15 = 35.
    // Two letters of different widths, repeated, make any small width.
    std::string text;
    for (const char* pair : {"ai", "ar", "ti", "a."}) {
        for (int n = 1; n < 12 && Width(text) != 31; ++n)
            for (int k = 0; k <= n && Width(text) != 31; ++k)
                text = std::string(size_t(n - k), pair[0]) + std::string(size_t(k), pair[1]);
        if (Width(text) == 31)
            break;
    }
    ASSERT_EQ(Width(text), 31) << text;
    const Cy_Rect rect(0, 0, 100, H);
    EXPECT_EQ(InRect(rect, text, 4, 0), AtPoint(35, Baseline(rect), text));
    EXPECT_EQ(InRect(rect, text, 8, 0), AtPoint(69, Baseline(rect), text));
}

TEST_F(Cy_PainterTextTest, CharacterEllipsisKeepsWholeCharacters)
{
    struct Row {
        const char* text;
        const char* fits;   // the longest prefix that fits with "..."
        unsigned align;
    };
    const Row rows[] = {
        {"abcdef", "abc", 0},
        {"abcdef", "abc", 8},
        {"abcdef", "abc", 4},
        {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.text << " align " << row.align);
        const std::string shown = std::string(row.fits) + "...";
        const int width = Width(shown);
        ASSERT_GT(Width(std::string(row.text).substr(0, std::strlen(row.fits) + (row.text[0] == 'a' ? 1 : 3)) + "..."),
                  width);
        const Cy_Rect rect(10, 0, 10 + width, H);
        const int x = row.align == 8 ? rect.right - width : row.align == 4 ? rect.left + width / 2 - width / 2 : 10;
        EXPECT_EQ(InRect(rect, row.text, row.align, 2), AtPoint(x, Baseline(rect), shown));
    }
}

TEST_F(Cy_PainterTextTest, WordEllipsisKeepsWholeWords)
{
    const Cy_Rect rect(0, 0, Width("alpha beta..."), H);
    ASSERT_GT(Width("alpha beta gamma..."), rect.right);
    EXPECT_EQ(InRect(rect, "alpha beta gamma", 0, 4), AtPoint(0, Baseline(rect), "alpha beta ..."));

    // Not even the first word fits with "...": the word alone, clipped.
    const Cy_Rect tight(0, 0, Width("alpha") - 4, H);
    std::vector<uint32_t> want = AtPoint(0, Baseline(tight), "alpha");
    for (int y = 0; y < H; ++y)
        for (int x = tight.right; x < W; ++x)
            want[size_t(y * W + x)] = 0xFFFFFFFF;
    EXPECT_EQ(InRect(tight, "alpha beta", 0, 4), want);
}

TEST_F(Cy_PainterTextTest, TabsAsFourSpaces)
{
    const Cy_Rect rect(0, 0, W, H);
    EXPECT_EQ(InRect(rect, "a\tb", 0, 4096), AtPoint(0, Baseline(rect), "a    b"));
    // Wrapped measuring counts the tab four times, as drawn.
    Canvas c;
    Cy_Rect out;
    c.painter->GetTextExtent(font, &rect, &out, Cy_XString("a\tb"), 32 | 4096, 0);
    EXPECT_EQ(out.right, Width("a    b"));
}

TEST_F(Cy_PainterTextTest, BottomAlignment)
{
    int h = 0, a = 0, d = 0;
    ASSERT_EQ(Canvas().painter->GetTextLineHeight(font, &h, &a, &d), 1);
    const Cy_Rect rect(0, 0, W, 30);
    // One line: the baseline on the bottom edge, descenders below it.
    EXPECT_EQ(InRect(rect, "gyp", 2, 0), AtPoint(0, 30, "gyp"));
    // Several lines: the last one stays inside.
    const std::vector<uint32_t> multi = InRect(rect, "gyp\ngyp", 2, 16);
    for (int y = 30; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(multi[size_t(y * W + x)], 0xFFFFFFFF) << x << "," << y;
    EXPECT_NE(multi, Canvas().Pixels());
}

// One line in the line mode (16): its line is placed in the rectangle by
// the vertical alignment, whole pixels down from the top, then the text
// on it by the horizontal one; clipped (1) or not.
TEST_F(Cy_PainterTextTest, OneLineInTheLineModeSitsOnItsLine)
{
    int h = 0, a = 0, d = 0;
    ASSERT_EQ(Canvas().painter->GetTextLineHeight(font, &h, &a, &d), 1);
    const int tw = Width("gyp");
    struct Row {
        Cy_Rect rect;
        unsigned align;
        unsigned flags;
        int x, lineTop;
    };
    const Cy_Rect even(4, 2, 124, 38), odd(4, 2, 124, 37);
    const Row rows[] = {
        {even, 0, 16, 4, 2},
        {even, 1, 17, 4, 2 + (36 - h) / 2},
        {odd, 1 | 4, 17, 4 + 60 - tw / 2, 2 + (35 - h) / 2},
        {odd, 2 | 8, 16, 124 - tw, 2 + 35 - h},
    };
    for (const Row& row : rows)
        EXPECT_EQ(InRect(row.rect, "gyp", row.align, row.flags), AtPoint(row.x, row.lineTop + h - d, "gyp"))
            << row.align << " " << row.flags << " " << row.rect.Height();
}

TEST_F(Cy_PainterTextTest, Paragraphs)
{
    struct Row {
        const char* text;
        std::vector<std::string> paragraphs;
    };
    const Row rows[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\r\nc", {"a\rb", "c"}},  // the first kind found from each position
        {"a\n", {"a", ""}},
        {"", {""}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> got;
        const int32_t n = CySplitParagraphs(row.text, int32_t(std::strlen(row.text)), [&](int32_t s, int32_t e) {
            got.emplace_back(row.text + s, size_t(e - s));
        });
        EXPECT_EQ(got, row.paragraphs) << row.text;
        EXPECT_EQ(n, int32_t(row.paragraphs.size()));
    }
    // Three paragraphs are three lines high.
    Canvas c;
    int h = 0, a = 0, d = 0;
    ASSERT_EQ(c.painter->GetTextLineHeight(font, &h, &a, &d), 1);
    const Cy_Rect rect(0, 0, W, H);
    Cy_Rect out;
    EXPECT_EQ(c.painter->GetTextExtent(font, &rect, &out, Cy_XString("a\r\n\r\nb"), 16, 2), 1);
    EXPECT_EQ(out, Cy_Rect(0, 0, Width("a"), 3 * (h + 2) - 2));

    Cy_Rect untouched(1, 2, 3, 4);
    EXPECT_EQ(c.painter->GetTextExtent(font, &untouched, Cy_XString()), -1);
    EXPECT_EQ(untouched, Cy_Rect(1, 2, 3, 4));
}

TEST_F(Cy_PainterTextTest, LineBreakingModes)
{
    // Every character 10 pixels wide.
    auto advance = [](uint32_t) { return 10; };
    struct Row {
        const char* text;
        uint32_t flags;
        int32_t width;
        std::vector<std::string> lines;
        std::vector<int64_t> widths;
    };
    const std::string cjk = "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94";  // 一二三四五
    const Row rows[] = {
        {"abcdef", 256, 25, {"ab", "cd", "ef"}, {0, 0, 20}},
        {"abcdef", 32, 25, {"ab", "cd", "ef"}, {20, 20, 20}},
        {cjk.c_str(), 64, 25, {cjk.substr(0, 6), cjk.substr(6, 6), cjk.substr(12)}, {20, 20, 10}},
        {"ab\xE4\xB8\x80\xE4\xBA\x8C", 128, 25, {"ab", "\xE4\xB8\x80\xE4\xBA\x8C"}, {20, 20}},
        {"WW", 256, 5, {"W", "W"}, {0, 10}},       // a line is never empty
        {"b\rc", 32, 100, {"b\r"}, {10}},          // the paragraph ends at a separator
        {"ab\0cd", 32, 100, {"ab"}, {20}},         // and at a NUL
        {"", 32, 100, {""}, {0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const int32_t length = row.text[0] == 'a' && row.text[2] == '\0' ? 5 : int32_t(std::strlen(row.text));
        std::vector<std::string> lines;
        std::vector<int64_t> widths;
        const int32_t n = CyBreakParagraph(row.text, length, row.width, row.flags, advance,
                                           [&](int32_t s, int32_t e, int64_t w) {
                                               lines.emplace_back(row.text + s, size_t(e - s));
                                               widths.push_back(w);
                                           });
        EXPECT_EQ(lines, row.lines);
        EXPECT_EQ(widths, row.widths);
        EXPECT_EQ(n, int32_t(row.lines.size()));
    }
}

TEST_F(Cy_PainterTextTest, CutCharactersStayInsideTheText)
{
    // Exactly sized buffers: a read past the end is caught by the address
    // checker. The cut character is one short character.
    for (const char* text : {"ab\xE3", "ab\xE3\x81", "\xE4\xB8\x80\xC3"}) {
        const size_t n = std::strlen(text);
        std::unique_ptr<char[]> exact(new char[n]);
        std::memcpy(exact.get(), text, n);
        int32_t covered = 0;
        CyBreakParagraph(exact.get(), int32_t(n), 15, 64 | 4096, [](uint32_t) { return 10; },
                         [&](int32_t s, int32_t e, int64_t) {
                             EXPECT_EQ(s, covered);
                             covered = e;
                         });
        EXPECT_EQ(covered, int32_t(n));
        // The ellipsis walks the same characters.
        InRect(Cy_Rect(0, 0, 8, H), text, 0, 2);
    }
}

}  // namespace

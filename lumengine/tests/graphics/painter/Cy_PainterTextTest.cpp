// The painter's text: glyph runs, tab stops, paragraphs, wrapping,
// alignment, the two ellipses and selections, on the fixture's DejaVu
// Sans. Layouts are checked by drawing the text the layout should come to
// directly and comparing the pixels.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/painter/Cy_TextLayout.h"

#include "tests/graphics/font/FontFixture.h"
#include "tests/graphics/painter/PainterCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace lumrt {
namespace {

using test::kInk;
using test::PainterCanvas;

Cy_VGFontInfo Sans(int32_t height, uint32_t flags = 0)
{
    lumrt_test::UseTestFonts();
    Cy_VGFontInfo info;
    info.face = Cy_XString(u"DejaVu Sans");
    info.height = height;
    info.flags = flags;
    return info;
}

Cy_VGFontFace* Face(const Cy_VGFontInfo& info)
{
    return Cy_VGFontFace::GetFontFace(info);
}

int Len(const std::u16string& s)
{
    return int(s.size());
}

int Width(const Cy_VGFontInfo& font, const std::u16string& text, int tabSize = 8)
{
    Cy_Rect out;
    CyTextMeasureRun(Face(font), text.data(), Len(text), out, tabSize);
    return out.right;
}

// Draws text at a baseline point: the reference of every layout test.
std::vector<uint32_t> DrawnAt(const Cy_VGFontInfo& font, int x, int y, const std::u16string& text, int w = 200,
                              int h = 120)
{
    PainterCanvas canvas(w, h);
    canvas.painter.CyDrawText(font, kInk, x, y, text.data(), Len(text), 8);
    return canvas.Pixels();
}

TEST(PainterText, EmptyTextDrawsAndMeasuresNothing)
{
    const Cy_VGFontInfo font = Sans(-12);
    PainterCanvas canvas(40, 20);
    canvas.painter.CyDrawText(font, kInk, 5, 15, u"", 0, 8);
    canvas.painter.CyDrawText(font, kInk, Cy_Rect{0, 0, 40, 20}, u"", 0, 0, 0x20, 0, 8);
    EXPECT_EQ(canvas.InkBox(), Cy_Rect{});
    Cy_Rect out{1, 1, 1, 1};
    EXPECT_EQ(canvas.painter.GetTextExtent(font, &out, u"", 0, 8), -1);
    Cy_RectF outF;
    EXPECT_EQ(canvas.painter.GetTextExtent(font, &outF, u"", 0, 8), -1);
    // No face: the empty first name.
    Cy_VGFontInfo none = font;
    none.face = Cy_XString(u"");
    EXPECT_EQ(canvas.painter.GetTextExtent(none, &out, u"a", 1, 8), -1);
    int height = 0, ascent = 0, descent = 0;
    EXPECT_EQ(canvas.painter.GetTextLineHeight(none, &height, &ascent, &descent), 0);
    EXPECT_EQ(canvas.painter.GetTextLineHeight(font, &height, &ascent, &descent), 1);
    EXPECT_EQ(height, 15);
    EXPECT_EQ(ascent, 12);
    EXPECT_EQ(descent, 3);
}

TEST(PainterText, MeasureRunAndItsResult)
{
    const Cy_VGFontInfo font = Sans(-12);
    Cy_VGFontFace* face = Face(font);
    const Cy_VGGlyph* a = face->GetGlyph(u'a');
    const Cy_VGGlyph* b = face->GetGlyph(u'b');
    Cy_Rect out;
    EXPECT_EQ(CyTextMeasureRun(face, u"ab", 2, out, 8), a->advance - a->left - a->width);
    EXPECT_EQ(out, (Cy_Rect{0, 0, a->advance + b->advance, 15}));
    PainterCanvas measuring(4, 4);
    Cy_RectF outF;
    EXPECT_EQ(measuring.painter.GetTextExtent(font, &outF, u"ab", 2, 8), a->advance - a->left - a->width);
    EXPECT_EQ(outF.right, double(a->advance + b->advance));
    EXPECT_EQ(outF.bottom, 15.0);
    // A surrogate pair is one glyph of one advance.
    const char16_t pair[] = {0xD800, 0xDF00};
    const Cy_VGGlyph* oldItalic = face->GetGlyph(0xD800DF00u);
    CyTextMeasureRun(face, pair, 2, out, 8);
    EXPECT_EQ(out.right, oldItalic->advance);
    PainterCanvas canvas(40, 20);
    EXPECT_EQ(canvas.painter.DrawGlyphRun(face, 2, 15, -1, -1, pair, 2, kInk, 8), 2);
    EXPECT_NE(canvas.InkBox(), Cy_Rect{});
    // maxX stops the run before the glyph that would pass it.
    EXPECT_EQ(canvas.painter.DrawGlyphRun(face, 0, 15, a->advance + 1, -1, u"aaa", 3, kInk, 8), 1);
}

TEST(PainterText, TabStops)
{
    // At 12 pixels a space advances 4, a tab 8 spaces: T = 8 x 32 / 8 = 32.
    const Cy_VGFontInfo font = Sans(-12);
    Cy_VGFontFace* face = Face(font);
    ASSERT_EQ(face->GetGlyph(u'\t')->advance, 32);
    EXPECT_EQ(CyTextTabStop(face, 8), 32);
    struct Row
    {
        int x, landsAt;
    } rows[] = {{40, 64}, {64, 96}, {0, 32}, {-5, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(DrawnAt(font, row.x, 20, u"\tX"), DrawnAt(font, row.landsAt, 20, u"X")) << row.x;
    // Measuring counts from the text's start: "xx" then a tab ends at 32.
    EXPECT_LT(Width(font, u"xx"), 32);
    EXPECT_EQ(Width(font, u"xx\t"), 32);
    EXPECT_EQ(Width(font, u"xx\t", 16), 64);
    // Tab size 0 gives T = 0: the tab advances like a space, drawn and
    // measured, instead of dividing by zero.
    EXPECT_EQ(Width(font, u"xx\t", 0), Width(font, u"xx "));
    PainterCanvas canvas(200, 30);
    canvas.painter.CyDrawText(font, kInk, 10, 20, u"a\tX", 3, 0);
    EXPECT_EQ(canvas.Pixels(), DrawnAt(font, 10, 20, u"a X", 200, 30));
}

TEST(PainterText, Paragraphs)
{
    struct Row
    {
        std::u16string text;
        std::vector<std::u16string> paragraphs;
    } rows[] = {
        {u"a\nb\r\nc", {u"a\nb", u"c"}},
        {u"a\n\rb", {u"a", u"b"}},
        {u"a\rb\nc", {u"a", u"b", u"c"}},
        {u"x\n", {u"x", u""}},
        {u"plain", {u"plain"}},
        {u"\r\n\r\n", {u"", u"", u""}},
    };
    for (const Row& row : rows) {
        Cy_TextParagraphs paragraphs(row.text.data(), Len(row.text));
        std::vector<std::u16string> got;
        for (int start, end; paragraphs.Next(start, end);)
            got.push_back(row.text.substr(size_t(start), size_t(end - start)));
        EXPECT_EQ(got, row.paragraphs);
    }
    // The first paragraph wraps at its line feed into two lines.
    Cy_VGFontFace* face = Face(Sans(-12));
    std::vector<Cy_TextLine> lines;
    EXPECT_EQ(CyTextWrap(face, u"a\nb", 3, 100, 0x20, 8, 32, &lines), 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].start, 0);
    EXPECT_EQ(lines[0].end, 1);
    EXPECT_EQ(lines[1].start, 2);
    EXPECT_EQ(lines[1].end, 3);
}

TEST(PainterText, Wrapping)
{
    const Cy_VGFontInfo font = Sans(-12);
    Cy_VGFontFace* face = Face(font);
    // Digits share one advance, wider than a space.
    const std::u16string words = u"01234567 890";
    const double fiveFit = Width(font, u"01234") + 0.5;
    struct Row
    {
        std::u16string text;
        unsigned flags;
        double limit;
        std::vector<std::pair<int, int>> lines;
    } rows[] = {
        // Only the first five characters fit: the break falls inside the word.
        {words, 0x100, fiveFit, {{0, 5}, {5, 10}, {10, 12}}},
        {words, 0x20, fiveFit, {{0, 5}, {5, 10}, {10, 12}}},
        // No width limit, or the no-wrap flag: one line.
        {words, 0x20, -1, {{0, 12}}},
        {words, 0x10, fiveFit, {{0, 12}}},
        // A line holds one character even when it alone is too wide.
        {u"ab", 0x20, 1, {{0, 1}, {1, 2}}},
        // Preferred breaks: after a fitting space; before a run of
        // characters from 128 up (0x80) or before each of them (0x40).
        {u"ab cdefgh", 0x40, double(Width(font, u"ab cdef")), {{0, 3}, {3, 9}}},
        {u"ab\u00e9\u00e9\u00e9", 0x80, double(Width(font, u"ab\u00e9\u00e9")), {{0, 2}, {2, 5}}},
        {u"\u00e9\u00e9\u00e9\u00e9", 0x40, double(Width(font, u"\u00e9\u00e9\u00e9")), {{0, 3}, {3, 4}}},
        // A zero ends the paragraph.
        {std::u16string(u"ab\0cd", 5), 0x20, -1, {{0, 2}}},
    };
    for (const Row& row : rows) {
        std::vector<Cy_TextLine> lines;
        const int count = CyTextWrap(face, row.text.data(), Len(row.text), row.limit, row.flags, 8, 32, &lines);
        std::vector<std::pair<int, int>> got;
        for (const Cy_TextLine& line : lines)
            got.emplace_back(line.start, line.end);
        EXPECT_EQ(got, row.lines) << "flags " << row.flags << " limit " << row.limit;
        EXPECT_EQ(count, int(row.lines.size()));
    }
}

TEST(PainterText, ExtentOfLaidOutText)
{
    const Cy_VGFontInfo font = Sans(16);  // a line 16 high
    PainterCanvas canvas(10, 10);
    Cy_Rect out;
    // A null wrap rectangle: one line per paragraph.
    canvas.painter.GetTextExtent(font, nullptr, &out, u"ab\nlonger", 9, 0x20, 4, 8);
    EXPECT_EQ(out, (Cy_Rect{0, 0, Width(font, u"longer"), 2 * 20 - 4}));
    // Wrapped to five characters: three lines, the widest five characters.
    const Cy_Rect wrap{0, 0, Width(font, u"01234") + 1, 0};
    canvas.painter.GetTextExtent(font, &wrap, &out, u"01234567 890", 12, 0x100, 0, 8);
    EXPECT_EQ(out.bottom, 3 * 16);
    EXPECT_EQ(out.right, Width(font, u"01234"));
    // With the tab-size flag a tab measures 4 tab widths.
    int width = 0;
    EXPECT_EQ(canvas.painter.GetTextExtentSubLine(font, u"\t", 1, nullptr, width, 0x1020, 16, 0, 8), 1);
    EXPECT_EQ(width, 4 * Width(font, u"\t"));
}

TEST(PainterText, SingleLineRules)
{
    const Cy_VGFontInfo font = Sans(-12);
    Cy_VGFontFace* face = Face(font);
    const int hl = face->GetHeight(), descent = face->GetDescent();
    const std::u16string text = u"Wide text here";
    const int tw = Width(font, text);

    struct Row
    {
        const char* what;
        Cy_Rect r;
        unsigned align, flags;
        std::u16string drawn;
        int x, y;  // where the drawn text lands
    } rows[] = {
        {"top left", {10, 10, 190, 60}, 0, 0, text, 10, 10 + hl - descent},
        {"centred", {10, 10, 190, 60}, 4 | 1, 0, text, 90 - tw / 2 + 10, int(hl * 0.5 + 10 + 25 - descent)},
        {"right, bottom", {10, 10, 190, 60}, 8 | 2, 0, text, 190 - tw, 60 - descent},
        {"2 beats 1", {10, 10, 190, 60}, 1 | 2, 0, text, 10, 60 - descent},
        // Too wide with align 4: drawn from r.left.
        {"too wide", {10, 10, 10 + tw - 1, 60}, 4, 0, text, 10, 10 + hl - descent},
        // Too short: the vertical bits go.
        {"too short", {10, 10, 190, 10 + hl - 1}, 2, 0, text, 10, 10 + hl - descent},
    };
    for (const Row& row : rows) {
        PainterCanvas canvas(200, 80);
        canvas.painter.CyDrawText(font, kInk, row.r, text.data(), Len(text), row.align, row.flags, 0, 8);
        EXPECT_EQ(canvas.Pixels(), DrawnAt(font, row.x, row.y, row.drawn, 200, 80)) << row.what;
    }
}

TEST(PainterText, Ellipses)
{
    const Cy_VGFontInfo font = Sans(-12);
    Cy_VGFontFace* face = Face(font);
    const int baseline = 10 + face->GetHeight() - face->GetDescent();
    const std::u16string words = u"alpha beta gamma";
    const int alphaFits = Width(font, u"alpha...") + 2;  // "alpha beta..." does not
    struct Row
    {
        const char* what;
        std::u16string text;
        int width;
        unsigned flags;
        std::u16string drawn;
    } rows[] = {
        {"characters cut", u"Wide text", Width(font, u"Wi...") + 1, 2, u"Wi..."},
        {"dots alone", u"Wide", Width(font, u"...") + 1, 2, u"..."},
        {"word cut", words, alphaFits, 4, u"alpha ..."},
        {"fits", u"ab", 100, 6, u"ab"},
    };
    for (const Row& row : rows) {
        PainterCanvas canvas(200, 40);
        canvas.painter.CyDrawText(font, kInk, Cy_Rect{10, 10, 10 + row.width, 30}, row.text.data(), Len(row.text), 0,
                                  row.flags, 0, 8);
        EXPECT_EQ(canvas.Pixels(), DrawnAt(font, 10, baseline, row.drawn, 200, 40)) << row.what;
    }
    // The first word and "..." do not fit: the first word alone, clipped.
    const Cy_Rect narrow{10, 10, 10 + Width(font, u"al"), 30};
    PainterCanvas cut(200, 40), clipped(200, 40);
    cut.painter.CyDrawText(font, kInk, narrow, words.data(), Len(words), 0, 4, 0, 8);
    clipped.painter.CyDrawText(font, kInk, narrow, u"alpha", 5, 0, 1, 0, 8);
    EXPECT_EQ(cut.Pixels(), clipped.Pixels());
    EXPECT_LE(cut.InkBox().right, narrow.right);
    EXPECT_NE(cut.InkBox(), Cy_Rect{});
}

TEST(PainterText, LinesCentredVertically)
{
    // Three lines of Hl 16 with spacing 4 in a rectangle 100 high: 56 in
    // all, the first line's top 22 below the rectangle's.
    const Cy_VGFontInfo font = Sans(16);
    Cy_VGFontFace* face = Face(font);
    ASSERT_EQ(face->GetHeight(), 16);
    const int baseline = 16 - face->GetDescent();
    PainterCanvas canvas(100, 130), expected(100, 130);
    canvas.painter.CyDrawText(font, kInk, Cy_Rect{0, 10, 100, 110}, u"a\nb\nc", 5, 1, 0x20, 4, 8);
    const char16_t* lines[] = {u"a", u"b", u"c"};
    for (int i = 0; i < 3; ++i)
        expected.painter.CyDrawText(font, kInk, 0, 10 + 22 + i * 20 + baseline, lines[i], 1, 8);
    EXPECT_EQ(canvas.Pixels(), expected.Pixels());
}

TEST(PainterText, Selection)
{
    const Cy_VGFontInfo font = Sans(-12);
    Cy_VGFontFace* face = Face(font);
    const Cy_Colorref white{255, 255, 255, 255}, box{200, 100, 0, 255};
    const std::u16string text = u"abcd";
    // selStart = selEnd, or a range past the text: plain text, no box.
    for (auto [start, end] : {std::pair{2, 2}, std::pair{1, 5}, std::pair{3, 1}}) {
        PainterCanvas canvas(100, 30);
        canvas.painter.CyDrawTextForSelectBox(font, kInk, 5, 20, text.data(), 4, start, end, white, box, 8);
        EXPECT_EQ(canvas.Pixels(), DrawnAt(font, 5, 20, text, 100, 30)) << start << ".." << end;
    }
    // [1, 3): the box spans "bc" over the line, from y + descent - Hl.
    PainterCanvas canvas(100, 30);
    canvas.painter.CyDrawTextForSelectBox(font, kInk, 5, 20, text.data(), 4, -4, 3, white, box, 8);
    const int x2 = 5 + Width(font, u"abc");
    const int top = 20 + face->GetDescent() - face->GetHeight();
    EXPECT_EQ(canvas.Pixel(5, top), box.Pixel());
    EXPECT_EQ(canvas.Pixel(x2 - 1, 20 + face->GetDescent() - 1), box.Pixel());
    EXPECT_EQ(canvas.Pixel(x2, top), white.Pixel());
    EXPECT_EQ(canvas.Pixel(5, top - 1), white.Pixel());
    canvas.Save(::testing::TempDir() + "text_selection.png");
}

TEST(PainterText, UnderlineAndStrikeOut)
{
    // t = 12 / 20 + 1 = 1: the underline is the row above y + descent.
    const Cy_VGFontInfo font = Sans(-12, Cy_VGFontInfo::kUnderline | Cy_VGFontInfo::kStrikeOut);
    Cy_VGFontFace* face = Face(font);
    PainterCanvas canvas(60, 30);
    canvas.painter.CyDrawText(font, kInk, 5, 20, u"  ", 2, 8);
    const int under = 20 + face->GetDescent() - 1, strike = under - face->GetHeight() / 2;
    const int right = 5 + 2 * face->GetGlyph(u' ')->advance;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool band = (y == under || y == strike) && x >= 5 && x < right;
            EXPECT_EQ(canvas.Ink(x, y), band ? 255 : 0) << x << "," << y;
        }
}

TEST(PainterText, EnlargedTextUsesTheLargerFace)
{
    // At 150 % the mask is the 18-pixel face's, placed 1:1 at the mapped
    // baseline point; the pen still moves by the 12-pixel advances.
    const Cy_VGFontInfo font = Sans(-12);
    const Cy_VGGlyph* big = Face(Sans(-18))->GetGlyph(u'H');
    PainterCanvas canvas(80, 60);
    canvas.painter.ScaleByPercent(150);
    canvas.painter.CyDrawText(font, kInk, 10, 20, u"H", 1, 8);
    EXPECT_EQ(canvas.InkBox(), (Cy_Rect{15 + big->left, 30 - big->baselineOffset, 15 + big->left + big->width,
                                        30 - big->baselineOffset + big->height}));
    PainterCanvas two(120, 60);
    two.painter.ScaleByPercent(150);
    two.painter.CyDrawText(font, kInk, 10, 20, u"HH", 2, 8);
    const int advance = Face(font)->GetGlyph(u'H')->advance;
    EXPECT_EQ(two.InkBox().left, 15 + big->left);
    EXPECT_EQ(two.InkBox().right, int(std::lround((10 + advance) * 1.5)) + big->left + big->width);
}

TEST(PainterText, TextPastTheLargestFaceIsEnlargedFromIt)
{
    // 12 pixels at 100 times: the 1024-pixel face's mask is drawn at
    // 1200/1024 of its size, about the baseline point (0, 1300).
    const Cy_VGFontInfo font = Sans(-12);
    const Cy_VGGlyph* big = Face(Sans(-Cy_VGFontFace::kMaxScaledHeight))->GetGlyph(u'H');
    ASSERT_TRUE(big && big->mask);
    PainterCanvas canvas(1400, 1500);
    canvas.painter.ScaleByPercent(10000);
    canvas.painter.CyDrawText(font, kInk, 0, 13, u"H", 1, 8);
    const double k = 1200.0 / Cy_VGFontFace::kMaxScaledHeight;
    const Cy_Rect box = canvas.InkBox(128);
    EXPECT_NEAR(box.left, big->left * k, 2);
    EXPECT_NEAR(box.right, (big->left + big->width) * k, 2);
    EXPECT_NEAR(box.top, 1300 - big->baselineOffset * k, 2);
    EXPECT_NEAR(box.bottom, 1300 + (big->height - big->baselineOffset) * k, 2);
    // Above the bar: the stems solid, the counter between them empty.
    const int upper = box.top + (box.bottom - box.top) / 4;
    EXPECT_EQ(canvas.Ink(box.left + 20, upper), 255);
    EXPECT_EQ(canvas.Ink((box.left + box.right) / 2, upper), 0);
}

TEST(PainterText, LooksRight)
{
    // A page of the forms above for looking at.
    PainterCanvas canvas(320, 200);
    Cy_Painter& p = canvas.painter;
    const Cy_VGFontInfo font = Sans(-13), bold = Sans(-13, Cy_VGFontInfo::kBold);
    p.CyDrawText(font, kInk, 8, 18, u"Plain \u00e9t\u00e9 & tabs:\tX", 20, 8);
    p.CyDrawText(bold, kInk, Cy_Rect{8, 24, 150, 44}, u"Character ellipsis here", 23, 0, 2, 0, 8);
    p.CyDrawText(font, kInk, Cy_Rect{160, 24, 300, 44}, u"Word ellipsis on these words", 28, 8, 4, 0, 8);
    p.CyDrawText(font, kInk, Cy_Rect{8, 50, 150, 190}, u"Wrapped text that runs over a few lines\nand a second paragraph",
                 62, 4 | 1, 0x100 | 1, 2, 8);
    p.CyDrawTextForSelectBox(font, kInk, Cy_Rect{160, 60, 310, 80}, u"Selected part", 13, 0, 3, 9,
                             Cy_Colorref{255, 255, 255, 255}, Cy_Colorref{200, 100, 0, 255}, 0, 0, 8);
    p.CyDrawText(Sans(-13, Cy_VGFontInfo::kUnderline), kInk, 160, 110, u"Underlined", 10, 8);
    const Cy_VGFontInfo list = [] {
        Cy_VGFontInfo info = Sans(-16);
        info.face = Cy_XString(u"DejaVu Sans Mono, DejaVu Serif");
        return info;
    }();
    p.CyDrawText(list, kInk, 160, 140, u"Mono \u01c4 serif", 12, 8);
    canvas.Save(::testing::TempDir() + "text_page.png");
    EXPECT_NE(canvas.InkBox(), Cy_Rect{});
}

}  // namespace
}  // namespace lumrt

// Text layout: paragraphs, the breaker under each wrap mode, decoration
// changing the font per character, and the sub-line widths against
// HarfBuzz's advances for the same face.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/text/Cy_TextContext.h"

#include "tests/graphics/font/FontFixture.h"
#include "tests/graphics/painter/PainterCanvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace lumrt {
namespace {

// One size drives both sides of the HarfBuzz comparison: the font requested from the painter and
// the font size given to hb-shape. Changing it in only one place would make those widths disagree.
constexpr int32_t kPixels = 16;

Cy_VGFontInfo Sans(uint32_t flags = 0)
{
    // Each font description in these tests starts from this function, so the test fonts are
    // requested before a face is named.
    lumrt_test::UseTestFonts();
    Cy_VGFontInfo info;
    info.face = Cy_XString(u"DejaVu Sans");
    info.height = -kPixels;
    info.flags = flags;
    return info;
}

// Pairs a canvas with a context that holds the address of the canvas's painter. The canvas is
// declared first so that it is destroyed last and the painter outlives the context using it.
struct Layout
{
    test::PainterCanvas canvas{8, 8};
    Cy_TextContext context;

    explicit Layout(double width, uint32_t wrap = 0, double height = 500)
    {
        context.painter = &canvas.painter;
        context.baseFont = Sans();
        context.layoutRect = Cy_RectF{0, 0, width, height};
        context.wrapFlags = wrap;
    }
    // Measures directly through the painter, without the context, which gives the tests an
    // expected width independent of the layout code.
    double Width(const std::u16string& text, uint32_t flags = 0)
    {
        Cy_RectF r;
        canvas.painter.GetTextExtent(Sans(flags), &r, text.data(), int(text.size()), 8);
        return r.right - r.left;
    }
    // A null record gives an empty list, which differs from the {0} of an empty paragraph that was
    // built.
    std::vector<int32_t> SubLines(int32_t paragraph)
    {
        std::vector<int32_t> out;
        _CY_TEXTLINE_INDEX* record = context.GetTextLineIndex(paragraph);
        for (int32_t s = 0; record && s < record->subLineCount; ++s)
            out.push_back(record->lengths[s]);
        return out;
    }
};

TEST(Cy_TextContext, EmptyTextIsOneEmptyParagraphInTheBaseFont)
{
    Layout l(100, 1);
    l.context.SetString(Cy_XString(), 0, 0);
    ASSERT_EQ(l.context.GetLineCount(), 1);
    EXPECT_EQ(l.context.GetLineLength(0), 0);
    EXPECT_EQ(l.SubLines(0), std::vector<int32_t>{0});
    double h = 0, a = 0, d = 0;
    l.canvas.painter.GetTextLineHeight(Sans(), &h, &a, &d);
    // Without this check the equalities below could hold with every metric at zero.
    EXPECT_GT(h, 0);
    EXPECT_EQ(l.context.GetSubLineWidth(0, 0), 0);
    EXPECT_EQ(l.context.GetSubLineHeight(0, 0), h);
    EXPECT_EQ(l.context.GetSubLineHeightAsc(0, 0), a);
    EXPECT_EQ(l.context.GetSubLineHeightDes(0, 0), d);
}

TEST(Cy_TextContext, ParagraphsEndAfterLineFeeds)
{
    // Lengths count the line break itself: "ab" plus CR LF is 4. A break at the very end opens one
    // more paragraph of length 0, so the first row has three entries.
    const struct { const char16_t* text; std::vector<int32_t> lengths; } cases[] = {
        {u"ab\r\ncd\r\n", {4, 4, 0}},
        {u"ab\r\ncd", {4, 2}},
        {u"ab\ncd", {4, 2}},  // normalised to CR LF first
        {u"\r\n", {2, 0}},
        {u"abc", {3}},
    };
    for (const auto& c : cases) {
        Layout l(100);
        l.context.SetString(Cy_XString(c.text), 0, 1);
        std::vector<int32_t> got;
        for (int32_t p = 0; p < l.context.GetLineCount(); ++p)
            got.push_back(l.context.GetLineLength(p));
        EXPECT_EQ(got, c.lengths) << Cy_XString(c.text).ToUtf8String();
        // With -1 the result is the length of the whole normalised text, for example 4 + 4 + 0 = 8
        // for the first row.
        EXPECT_EQ(l.context.GetStartLineLength(-1), Cy_DecoratedXString::ConvertReturnString(Cy_XString(c.text)).GetLength());
    }
}

TEST(Cy_TextContext, BreakerByWrapMode)
{
    // Serves only to measure, so its own width of 1 has no effect. Taking the rectangle widths
    // from measured text keeps the rows independent of the font's exact advances.
    Layout probe(1);
    const double abcd = probe.Width(u"abc d");
    const double xab = probe.Width(u"x\u03b1\u03b2");
    const double W = probe.Width(u"W");
    const struct
    {
        const char16_t* text;
        uint32_t wrap;
        double width;
        // Units per sub-line, adding up to the whole text. At the width of "abc d" plus 1.5, wrap
        // 1 goes back to the space and gives 4 + 3, while 0x20 fills the line and gives 5 + 2.
        // With 0x80 the x stands alone, and the wide run that follows still splits into 3 + 1
        // because it does not fit either.
        std::vector<int32_t> subLines;
    } cases[] = {
        // Without wrapping one sub-line however long.
        {u"abc def ghi jkl mno pqr", 0, 20, {23}},
        {u"abc def ghi jkl mno pqr", 0x11, 20, {23}},
        // A character wider than the rectangle stays; the next starts anew.
        {u"WW", 1, W / 2, {1, 1}},
        // Word wrap: the first word and the space; character wrap at the
        // first character that does not fit.
        {u"abc def", 1, abcd + 1.5, {4, 3}},
        {u"abc def", 0x20, abcd + 1.5, {5, 2}},
        // Between any two wide characters, or only before the run.
        {u"x\u03b1\u03b2\u03b3\u03b4", 0x40, xab + 1.5, {3, 2}},
        {u"x\u03b1\u03b2\u03b3\u03b4", 0x80, xab + 1.5, {1, 3, 1}},
        // Flags the breaker does not know still make progress.
        {u"abcdef", 0x200, W, {1, 1, 1, 1, 1, 1}},
        {u"a b c", 0x3FF0, 1, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Cy_XString(c.text).ToUtf8String() + " wrap " + std::to_string(c.wrap));
        Layout l(c.width, c.wrap);
        l.context.SetString(Cy_XString(c.text), 0, 1);
        EXPECT_EQ(l.SubLines(0), c.subLines);
    }
}

TEST(Cy_TextContext, NoPainterOrEmptyRectangleLeavesRecordsUnbuilt)
{
    // Each round takes away one thing measuring needs: the painter, the width or the height. This
    // has to happen before SetString, which builds the records; the split into paragraphs still
    // takes place.
    for (int which = 0; which < 3; ++which) {
        Layout l(100, 1);
        if (which == 0)
            l.context.painter = nullptr;
        else if (which == 1)
            l.context.layoutRect.right = 0;
        else
            l.context.layoutRect.bottom = 0;
        l.context.SetString(Cy_XString(u"ab\r\ncd"), 0, 1);
        ASSERT_EQ(l.context.GetLineCount(), 2);
        for (int32_t p = 0; p < 2; ++p)
            EXPECT_EQ(l.context.IsLineIndexBuilt(p), 0) << which << " " << p;
    }
}

TEST(Cy_TextContext, DecorationChangesTheFontPerCharacter)
{
    Layout l(1000);
    l.context.SetString(Cy_XString(u"a<b v='true'>WWW</b>"), 1, 1);
    const double plain = l.Width(u"aWWW");
    const double mixed = l.Width(u"a") + l.Width(u"WWW", Cy_VGFontInfo::kBold);
    // Shows that bold is really wider in this face; otherwise the next check would also pass if
    // the tag were ignored.
    EXPECT_GT(mixed, plain);
    EXPECT_DOUBLE_EQ(l.context.GetSubLineWidth(0, 0), mixed);

    // A larger size on one character makes the sub-line's metrics its own.
    Layout big(1000);
    big.context.SetString(Cy_XString(u"a<fs v='30'>b</fs>c"), 1, 1);
    Cy_VGFontInfo large = Sans();
    large.height = Cy_VGFontInfo::GetFontHeight(30);
    double h = 0, a = 0, d = 0;
    big.canvas.painter.GetTextLineHeight(large, &h, &a, &d);
    EXPECT_EQ(big.context.GetSubLineHeight(0, 0), h);
    EXPECT_EQ(big.context.GetSubLineHeightAsc(0, 0), a);

    // Colour and style come from the runs, reset to the base between.
    Cy_ArrayT<_CY_DECORATE_DATA> list;
    // This context has neither painter nor rectangle: the colour and font are resolved from the
    // runs and the base values passed in. The call with 1 yields the state of the r, the call with
    // 2 that of the k.
    Cy_TextContext ctx;
    ctx.SetString(Cy_XString(u"<fc v='#ff0000'><i v='true'>r</i></fc>k"), 1, 1);
    ctx.ApplyDecorateInfo(nullptr, list, Sans(), Cy_Colorref::FromPixel(0xFF000000u), 1, 1);
    EXPECT_EQ(ctx.GetCurrentColor().Pixel(), 0xFFFF0000u);
    EXPECT_EQ(ctx.GetCurrentFont().flags & Cy_VGFontInfo::kItalic, Cy_VGFontInfo::kItalic);
    ctx.ApplyDecorateInfo(nullptr, list, Sans(), Cy_Colorref::FromPixel(0xFF000000u), 2, 1);
    EXPECT_EQ(ctx.GetCurrentColor().Pixel(), 0xFF000000u);
    EXPECT_EQ(ctx.GetCurrentFont().flags, 0u);
}

// HarfBuzz's advances for the face file at the test size, summed.
double HarfBuzzWidth(const char* file, const std::string& utf8)
{
    // Asking for 16 * 64 = 1024 units makes hb-shape report advances in 64ths of a pixel, so its
    // whole numbers keep the fractions until the final division.
    std::string cmd = std::string("hb-shape --font-size=") + std::to_string(kPixels * 64) +
          " --no-glyph-names --no-clusters " + file + " '" + utf8 + "' 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return -1;
    std::string out;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    // A failed command and empty output both become -1, which no real sum gives here, so the
    // caller can tell them from a width.
    if (pclose(pipe) != 0 || out.empty())
        return -1;
    double sum = 0;
    // Each advance follows a plus sign, and stod stops at the first character that is not part of
    // the number. Output such as [5+640|6+320] sums to 960, which is 15 pixels.
    for (size_t at = out.find('+'); at != std::string::npos; at = out.find('+', at + 1))
        sum += std::stod(out.substr(at + 1));
    return sum / 64.0;
}

TEST(Cy_TextContext, SubLineWidthsMatchHarfBuzzAdvances)
{
    const char* file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (HarfBuzzWidth(file, "a") < 0)
        GTEST_SKIP() << "hb-shape is not installed";
    const std::u16string text = u"The quick brown fox jumps over the lazy dog again and again";
    Layout l(160, 1);
    l.context.SetString(Cy_XString(text.data()), 0, 1);
    int32_t at = 0;
    const int32_t count = l.context.GetSubLineCount(0);
    // Makes sure that the text really wrapped, so the loop compares several sub-lines.
    ASSERT_GT(count, 2);
    for (int32_t s = 0; s < count; ++s) {
        const int32_t length = l.context.GetTextLineIndex(0)->lengths[s];
        Cy_XString line(text.data() + at, length);
        at += length;
        const double hb = HarfBuzzWidth(file, line.ToUtf8String());
        // Whole-pixel advances per glyph against HarfBuzz's exact ones.
        EXPECT_NEAR(l.context.GetSubLineWidth(0, s), hb, 0.5 * length + 1) << line.ToUtf8String();
        EXPECT_LE(l.context.GetSubLineWidth(0, s), 160 - 1.0);
    }
    // The lengths must cover the text without gap or overlap, including the spaces at the breaks.
    EXPECT_EQ(at, int32_t(text.size()));
}

TEST(Cy_TextContext, EditRebuildsFromTheEditedParagraph)
{
    Layout l(200, 1, 40);
    std::u16string text;
    // Each paragraph is six units long, and the last break leaves an empty paragraph 50, making 51
    // in all.
    for (int i = 0; i < 50; ++i)
        text += u"line\r\n";
    l.context.SetString(Cy_XString(text.data()), 0, 1);
    // Only the first screen and the last paragraph are measured.
    EXPECT_LT(l.context.GetBuildCount(), 10);
    EXPECT_EQ(l.context.IsLineIndexBuilt(40), 0);
    EXPECT_EQ(l.context.IsLineIndexBuilt(50), 1);
    // Insert a line break inside paragraph 30 and update from there.
    Cy_XString edited(text.data());
    // Unit 182 lies two units into paragraph 30, so "line" splits into "li" and "ne", each 4 units
    // long with its break.
    edited.Insert(30 * 6 + 2, u"\r\n");
    l.context.Set(edited, 0);
    // Taken after Set, so the difference counts only the builds made by the update: the two halves
    // of the split paragraph. Later paragraphs move down by one and stay unbuilt.
    const int64_t before = l.context.GetBuildCount();
    l.context.UpdateLineLengthAndIndex(30, 30 * 6 + 2, Cy_XString(u"\r\n"));
    EXPECT_EQ(l.context.GetLineCount(), 52);
    EXPECT_EQ(l.context.GetLineLength(30), 4);
    EXPECT_EQ(l.context.GetLineLength(31), 4);
    EXPECT_EQ(l.context.GetBuildCount() - before, 2);
    EXPECT_EQ(l.context.IsLineIndexBuilt(45), 0);
}

TEST(Cy_TextContext, AlignmentMovesLines)
{
    Layout l(200, 1, 100);
    l.context.SetString(Cy_XString(u"ab"), 0, 1);
    const double w = l.context.GetSubLineWidth(0, 0);
    const double h0 = l.context.GetSubLineHeight(0, 0), a0 = l.context.GetSubLineHeightAsc(0, 0);
    const double d0 = l.context.GetSubLineHeightDes(0, 0);
    // The rows expect top left, centre, and bottom right. If h0 were 19, a0 15 and d0 4, y would
    // be -4, 36.5 and 77: the plain aligned top less the descent.
    const struct { uint32_t align; double x; double y; } cases[] = {
        {0, 0, a0 - h0},
        {4 | 1, (200 - w) / 2, (100 - h0) / 2 - ((a0 - h0 + d0) / 2 + d0)},
        {8 | 2, 200 - w, (100 - h0) - d0},
    };
    for (const auto& c : cases) {
        // Alignment is applied when a line is placed, so a single layout serves all rows without
        // another SetString.
        l.context.alignFlags = c.align;
        Cy_PointF p;
        // A marker value that shows whether LineHAlign writes to its last argument; it has to stay
        // 7.
        double unused = 7;
        l.context.LineHAlign(w, p, l.context, 0, 0, unused);
        double y = 0;
        l.context.LineVAlign(y);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.align;
        EXPECT_DOUBLE_EQ(y, c.y) << c.align;
        EXPECT_EQ(unused, 7);
    }
}

}  // namespace
}  // namespace lumrt

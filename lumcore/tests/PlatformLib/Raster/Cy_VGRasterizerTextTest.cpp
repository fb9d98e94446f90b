// Text through the rasteriser context: the measure and its result, glyphs
// drawn against Cairo's rendering of the same FreeType face, underline and
// strike-out bars, shaped runs, text cut short inside a character, lines
// laid out once and drawn from their layout, and glyphs cut by the clip.
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include "Cy_FontTestFixture.h"
#include "PlatformLib/Raster/Cy_VGFontFace_p.h"
#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGGlyphLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#if defined(LUM_HAVE_CAIRO)
#include <cairo-ft.h>
#include <cairo.h>
#endif

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

class Cy_VGRasterizerTextTest : public Cy_FontTest {
protected:
    static constexpr int W = 200, H = 60;
    Cy_VGRasterizerTextTest() { context.AttachTarget(pixels.data(), W, H, false); }

    int32_t Measure(Cy_VGFontFace* face, const std::string& text, Cy_VGRect* out = nullptr)
    {
        Cy_VGRect r;
        return Cy_VGRasterizer::MeasureText(face, text.data(), int32_t(text.size()), out ? out : &r);
    }
    void Draw(Cy_VGFontFace* face, int x, int y, const std::string& text, uint32_t colour = kBlack)
    {
        context.DrawText(face, x, y, text.data(), int32_t(text.size()), colour, nullptr);
    }
    uint32_t At(int x, int y) const { return pixels[size_t(y * W + x)]; }
    bool RowIs(int y, int x0, int x1, uint32_t colour) const
    {
        for (int x = x0; x < x1; ++x)
            if (At(x, y) != colour)
                return false;
        return true;
    }

    std::vector<uint32_t> pixels = std::vector<uint32_t>(W * H, kWhite);
    Cy_VGRasterizer context;
};

TEST_F(Cy_VGRasterizerTextTest, MeasureSumsAdvances)
{
    Cy_VGFontFace* face = Face("DejaVu Sans", 12, 16);
    Cy_VGRect out;
    const int32_t result = Measure(face, "Hello", &out);
    int32_t sum = 0;
    for (char c : std::string("Hello"))
        sum += face->GetGlyph(uint8_t(c))->advanceX;
    EXPECT_EQ(out.left, 0);
    EXPECT_EQ(out.top, 0);
    EXPECT_EQ(out.right, sum);
    EXPECT_EQ(out.bottom, face->height);
    const Cy_VGGlyph* h = face->GetGlyph('H');
    EXPECT_EQ(result, h->advanceX - h->originX - int32_t(h->blackBoxX));

    // A character no font has adds nothing; first, it makes the result -1.
    Cy_VGRect without;
    Measure(face, "H\xEE\x80\x80" "ello", &without);
    EXPECT_EQ(without.right, sum);
    EXPECT_EQ(Measure(face, "\xEE\x80\x80" "Hello", &without), -1);
    EXPECT_EQ(without.right, sum);

    // No text, no face: -1 and out untouched.
    Cy_VGRect untouched{1, 2, 3, 4};
    EXPECT_EQ(Cy_VGRasterizer::MeasureText(face, "", 0, &untouched), -1);
    EXPECT_EQ(Cy_VGRasterizer::MeasureText(nullptr, "a", 1, &untouched), -1);
    EXPECT_EQ(untouched.right, 3);

    Cy_StaticFontRender render;
    const Cy_VGFontInfo info("DejaVu Sans", 12, 16);
    EXPECT_EQ(render.SetFontInfo(nullptr), 0);
    EXPECT_EQ(render.SetFontInfo(&info), 1);
    Cy_Rect rect(9, 9, 9, 9);
    EXPECT_EQ(render.GetTextExtent(&rect, Cy_XString("Hello")), result);
    EXPECT_EQ(rect, Cy_Rect(0, 0, sum, face->height));
    Cy_RectF rectF(9, 9, 9, 9);
    EXPECT_EQ(render.GetTextExtent(&rectF, Cy_XString()), -1);
    EXPECT_EQ(rectF, Cy_RectF(9, 9, 9, 9));
    int height = 0, ascent = 0, descent = 0;
    EXPECT_EQ(render.GetTextLineHeight(&height, &ascent, &descent), 1);
    EXPECT_EQ(height, face->height);
    EXPECT_EQ(ascent, face->ascent);
}

TEST_F(Cy_VGRasterizerTextTest, CharacterCutShortIsNeverReadPast)
{
    // The buffers hold exactly the text, no terminator: a read past the end
    // is caught by the address checker.
    Cy_VGFontFace* face = Face("DejaVu Sans", 12, 16);
    for (const char* text : {"ab\xE3", "ab\xE3\x81", "\xC3", "a\xED\xA0\xBD"}) {
        const size_t n = std::strlen(text);
        std::unique_ptr<char[]> exact(new char[n]);
        std::memcpy(exact.get(), text, n);
        Cy_VGRect out;
        EXPECT_NE(Cy_VGRasterizer::MeasureText(face, exact.get(), int32_t(n), &out), -2);
        context.DrawText(face, 2, 30, exact.get(), int32_t(n), kBlack, nullptr);
    }
    // Cut short, a character reads as '?'.
    Cy_VGRect cut, question;
    Measure(face, "ab\xE3\x81", &cut);
    Measure(face, "ab?", &question);
    EXPECT_EQ(cut.right, question.right);
}

TEST_F(Cy_VGRasterizerTextTest, UnderlineAndStrikeoutBars)
{
    // A space has no pixels: only the bars are drawn, over its advance.
    struct Row {
        int32_t size;
        uint32_t style;
        int32_t rows;  // thickness
    };
    for (const Row& row : {Row{12, 8, 1}, Row{-20, 8, 1}, Row{45, 8, 3}, Row{12, 4, 1}}) {
        SCOPED_TRACE(row.size);
        std::fill(pixels.begin(), pixels.end(), kWhite);
        Cy_VGFontFace* face = Face("DejaVu Sans", row.size, row.style);
        const int adv = face->GetGlyph(' ')->advanceX;
        const int y = 40 - face->descent;
        Draw(face, 10, y, " ");
        const int bottom = row.style == 8 ? y + face->descent : y + face->descent - face->height / 2;
        for (int r = bottom - row.rows; r < bottom; ++r)
            EXPECT_TRUE(RowIs(r, 10, 10 + adv, kBlack)) << r;
        EXPECT_TRUE(RowIs(bottom, 0, W, kWhite));
        EXPECT_TRUE(RowIs(bottom - row.rows - 1, 0, W, kWhite));
        EXPECT_EQ(At(10 + adv, bottom - 1), kWhite);
    }
}

TEST_F(Cy_VGRasterizerTextTest, GlyphRunStopsBeforeTheLimit)
{
    Cy_VGFontFace* face = Face("DejaVu Sans", 12, 16 | 8);
    const int32_t he = face->GetGlyph('H')->advanceX + face->GetGlyph('e')->advanceX;
    // A limit exactly at the end of "He" keeps both glyphs (and the
    // underline under them); one pixel less drops the "e".
    for (const auto& [limit, shown] : {std::pair{10 + he, "He"}, {10 + he - 1, "H"}}) {
        std::fill(pixels.begin(), pixels.end(), kWhite);
        Draw(face, 10, 30, shown);
        const std::vector<uint32_t> expected = pixels;
        std::fill(pixels.begin(), pixels.end(), kWhite);
        context.DrawGlyphRun(face, 10, 30, "Hello", 5, limit, kBlack, nullptr);
        EXPECT_EQ(pixels, expected) << shown;
    }
}

TEST_F(Cy_VGRasterizerTextTest, PairsAndShapedRunsDraw)
{
    Cy_VGFontFace* face = Face("DejaVu Sans", -20, 16);
    // Mathematical bold A from the fallback set, as its two engine units.
    Draw(face, 5, 30, "\xED\xA0\xB5\xED\xB0\x80");
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), kWhite), W * H);

    // Arabic letters join: the shaped word differs from its letters'
    // isolated forms laid side by side.
    const std::string word = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";  // salam
    Cy_VGRect shaped;
    Measure(face, word, &shaped);
    int32_t isolated = 0;
    for (uint32_t c : {0x633u, 0x644u, 0x627u, 0x645u})
        isolated += face->GetGlyph(c)->advanceX;
    EXPECT_GT(shaped.right, 0);
    EXPECT_NE(shaped.right, isolated);

    // A combining acute goes onto its letter: no wider than the letter.
    Cy_VGRect accented, plain;
    Measure(face, "e\xCC\x81", &accented);
    Measure(face, "e", &plain);
    EXPECT_EQ(accented.right, plain.right);
}

// A line laid out once measures as MeasureText does and draws the pixels
// DrawText draws, for plain and styled text, characters from the direct
// glyph table and beyond it, pairs, shaped runs, characters no font has,
// and lines longer than the glyphs a line keeps in itself.
TEST_F(Cy_VGRasterizerTextTest, LaidOutLineDrawsAsTheText)
{
    std::string longLine;
    for (int i = 0; i < 70; ++i)
        longLine += char('a' + i % 26);
    const std::string texts[] = {
        "Hello, grid",
        "caf\xC3\xA9 \xC3\x80 la",                   // Latin-1 letters
        "\xEA\xB0\x80\xEB\x82\x98 AB",             // Hangul
        "\xED\xA0\xB5\xED\xB0\x80x",               // a pair from the fallback set
        "e\xCC\x81 \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",  // a mark, a shaped word
        "H\xEE\x80\x80i",                             // a character no font has
        longLine,
    };
    for (uint32_t style : {16u, 16u | 8u | 4u, 0u}) {
        Cy_VGFontFace* face = Face("DejaVu Sans", 10, style);
        for (const std::string& text : texts) {
            SCOPED_TRACE(text + " style " + std::to_string(style));
            Cy_VGGlyphLine line;
            ASSERT_TRUE(line.LayOut(face, text.data(), int32_t(text.size())));
            Cy_VGRect measured;
            Measure(face, text, &measured);
            EXPECT_EQ(line.Width(), measured.right);
            std::fill(pixels.begin(), pixels.end(), kWhite);
            Draw(face, 3, 30, text, 0xFF204080);
            const std::vector<uint32_t> expected = pixels;
            std::fill(pixels.begin(), pixels.end(), kWhite);
            context.DrawGlyphLine(line, 3, 30, 0xFF204080, nullptr);
            EXPECT_EQ(pixels, expected);
        }
    }
    Cy_VGGlyphLine none;
    EXPECT_FALSE(none.LayOut(nullptr, "a", 1));
    EXPECT_EQ(none.Count(), 0);
    ASSERT_TRUE(none.LayOut(Face("DejaVu Sans", 10, 16), "", 0));
    EXPECT_EQ(none.Width(), 0);
    const std::vector<uint32_t> before = pixels;
    context.DrawGlyphLine(none, 3, 30, kBlack, nullptr);
    EXPECT_EQ(pixels, before);
}

// Glyphs blended straight into the target are cut to the clip box, the
// bound and the target as the mask fill cuts them: the same text under
// clip boxes that cut glyphs on every side, miss them or lie partly off
// the target, once on the straight road and once with a permit band in
// force (a skip rectangle in a corner the text never reaches), which sends
// each glyph through the mask fill.
TEST_F(Cy_VGRasterizerTextTest, GlyphsCutByTheClipAsTheMaskFillCutsThem)
{
    Cy_VGFontFace* face = Face("DejaVu Sans", 14, 16);
    const Cy_VGRect clips[] = {{0, 0, W, H},    {7, 0, W, H},    {0, 24, W, H},   {0, 0, 31, H},
                               {0, 0, W, 27},   {12, 22, 40, 29}, {-50, -50, 9, 300}, {60, 0, 61, H},
                               {0, 40, W, 41},  {150, 0, 400, 400}, {30, 30, 30, 40}};
    const int origins[][2] = {{5, 32}, {-6, 32}, {5, 8}, {150, 58}, {-40, -3}};
    for (const Cy_VGRect& clip : clips) {
        for (const auto& origin : origins) {
            SCOPED_TRACE(std::to_string(clip.left) + "," + std::to_string(clip.top) + "," + std::to_string(clip.right) +
                         "," + std::to_string(clip.bottom) + " at " + std::to_string(origin[0]) + "," +
                         std::to_string(origin[1]));
            std::vector<uint32_t> viaFill(pixels.size(), kWhite);
            Cy_VGRasterizer other;
            other.AttachTarget(viaFill.data(), W, H, false);
            other.skipRegion.AddRect(Cy_VGRect{W - 1, H - 1, W, H});
            other.SetClip(clip, nullptr);
            other.DrawText(face, origin[0], origin[1], "Wg|j Ay", 7, 0xFF102030, nullptr);
            std::fill(pixels.begin(), pixels.end(), kWhite);
            context.SetClip(clip, nullptr);
            Draw(face, origin[0], origin[1], "Wg|j Ay", 0xFF102030);
            EXPECT_EQ(pixels, viaFill);
        }
    }
}

#if defined(LUM_HAVE_CAIRO)
TEST_F(Cy_VGRasterizerTextTest, GlyphsMatchCairo)
{
    const std::string text = "Quick brown fox, 0123 jumps!";
    for (uint32_t style : {16u, 0u}) {
        SCOPED_TRACE(style);
        Cy_VGFontFace* face = Face("DejaVu Sans", 12, style);
        ASSERT_TRUE(face->IsOpen());
        std::fill(pixels.begin(), pixels.end(), kWhite);
        Draw(face, 4, 30, text);

        FT_Face ft = face->Data()->primary->face;
        std::vector<uint32_t> theirs(W * H, kWhite);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(theirs.data()), CAIRO_FORMAT_ARGB32, W, H, W * 4);
        cairo_t* cr = cairo_create(surface);
        cairo_font_face_t* cface = cairo_ft_font_face_create_for_ft_face(ft, 0);
        cairo_set_font_face(cr, cface);
        cairo_set_font_size(cr, face->EmPixels());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, style ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
        cairo_set_font_options(cr, options);
        cairo_set_source_rgb(cr, 0, 0, 0);
        std::vector<cairo_glyph_t> glyphs;
        double x = 4;
        for (char c : text) {
            glyphs.push_back({FT_Get_Char_Index(ft, uint8_t(c)), x, 30});
            x += face->GetGlyph(uint8_t(c))->advanceX;
        }
        cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
        cairo_surface_flush(surface);
        cairo_font_options_destroy(options);
        cairo_destroy(cr);
        cairo_font_face_destroy(cface);
        cairo_surface_destroy(surface);

        int inked = 0;
        for (int i = 0; i < W * H; ++i) {
            for (int shift = 0; shift < 32; shift += 8) {
                const int a = int((pixels[size_t(i)] >> shift) & 255), b = int((theirs[size_t(i)] >> shift) & 255);
                ASSERT_LE(std::abs(a - b), 2) << "pixel " << i % W << "," << i / W;
            }
            inked += pixels[size_t(i)] != kWhite;
        }
        EXPECT_GT(inked, 200);
    }
}
#endif

}  // namespace

// The font description, the face cache and the glyph records, on the
// fixture's DejaVu fonts; masks are compared with Pillow's FreeType binding
// over the same file and size, never with fixed bytes.
#include "lumengine/graphics/font/Cy_VGFontFace.h"

#include "tests/graphics/font/FontFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

constexpr const char* kSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

Cy_VGFontInfo Info(const char16_t* face, int32_t height, uint32_t flags = 0)
{
    Cy_VGFontInfo info;
    info.face = Cy_XString(face);
    info.height = height;
    info.flags = flags;
    return info;
}

Cy_VGFontFace* Face(const char16_t* face, int32_t height, uint32_t flags = 0)
{
    lumrt_test::UseTestFonts();
    return Cy_VGFontFace::GetFontFace(Info(face, height, flags));
}

uint32_t Packed(uint32_t codePoint)
{
    if (codePoint < 0x10000)
        return codePoint;
    codePoint -= 0x10000;
    return (0xD800 + (codePoint >> 10)) << 16 | (0xDC00 + (codePoint & 0x3FF));
}

// An ink box and mask in pen coordinates: x right of the pen, y below the
// baseline.
struct Ink
{
    int advance = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<uint8_t> pixels;  // (x1 - x0) x (y1 - y0)

    int At(int x, int y) const
    {
        if (x < x0 || x >= x1 || y < y0 || y >= y1)
            return 0;
        return pixels[size_t(y - y0) * size_t(x1 - x0) + size_t(x - x0)];
    }
};

Ink FromGlyph(const Cy_VGGlyph& g)
{
    Ink ink;
    ink.advance = g.advance;
    ink.x0 = g.left;
    ink.y0 = -g.baselineOffset;
    ink.x1 = g.left + g.width;
    ink.y1 = g.height - g.baselineOffset;
    const int pitch = (g.width + 3) & ~3;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            ink.pixels.push_back(g.mask[y * pitch + x]);
    return ink;
}

// The oracle's mask cut to its ink (and to the pen's right, where a glyph
// cell begins).
Ink FromOracle(int left, int top, int width, int height, const std::string& hex)
{
    auto byte = [&](int x, int y) {
        if (x + left < 0)
            return 0;
        return int(std::strtol(hex.substr(size_t(y * width + x) * 2, 2).c_str(), nullptr, 16));
    };
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (byte(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
            }
    Ink ink;
    if (x0 >= x1)
        return ink;
    ink.x0 = x0 + left, ink.x1 = x1 + left, ink.y0 = y0 + top, ink.y1 = y1 + top;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            ink.pixels.push_back(uint8_t(byte(x, y)));
    return ink;
}

std::vector<std::pair<uint32_t, Ink>> Oracle(const char* file, int pixels, const std::vector<uint32_t>& codes)
{
    std::string command = std::string("/usr/bin/python3 ") + LUMENGINE_ORACLES + "/glyph_masks.py " + file + " " +
                          std::to_string(pixels);
    for (uint32_t code : codes)
        command += " " + std::to_string(code);
    std::vector<std::pair<uint32_t, Ink>> out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    std::string text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        uint32_t code = 0;
        int advance = 0, left = 0, top = 0, width = 0, height = 0;
        std::string hex;
        fields >> code >> advance >> left >> top >> width >> height >> hex;
        Ink ink = hex.empty() ? Ink() : FromOracle(left, top, width, height, hex);
        ink.advance = advance;
        out.emplace_back(code, ink);
    }
    return out;
}

TEST(FontInfo, FontHeightAtTheScreenResolution)
{
    struct Row
    {
        int dpi, points, height;
    } rows[] = {{96, 9, -12}, {96, -15, -15}, {96, 0, 0}, {96, 10, -13}, {96, 255, -340}, {96, 300, -400},
                {120, 9, -15}, {144, 8, -16}};
    for (const Row& row : rows) {
        Cy_VGFontInfo::SetScreenLogPixelsY(row.dpi);
        EXPECT_EQ(Cy_VGFontInfo::GetFontHeight(row.points), row.height) << row.dpi << " dpi, " << row.points;
    }
    Cy_VGFontInfo::SetScreenLogPixelsY(96);
}

TEST(FontInfo, FaceListAndCacheKey)
{
    const Cy_VGFontInfo list = Info(u" DejaVu Sans Mono ,DejaVu Serif,,  Extra", -12);
    EXPECT_EQ(list.GetFaceNameCount(), 4);
    EXPECT_TRUE(list.GetFaceName(0) == u"DejaVu Sans Mono");
    EXPECT_TRUE(list.GetFaceName(1) == u"DejaVu Serif");
    EXPECT_TRUE(list.GetFaceName(2).IsEmpty());
    EXPECT_TRUE(list.GetFaceName(3) == u"Extra");
    EXPECT_TRUE(list.GetFaceName(4).IsEmpty());
    // A single name keeps its blanks: only a list is trimmed.
    EXPECT_TRUE(Info(u" Sans", 0).GetFaceName(0) == u" Sans");

    // (height << 4 | flags) + 33 x djb2: "A" is 5381 x 33 + 65.
    EXPECT_EQ(Info(u"A", -12, 1).Hash(), size_t(uint32_t((uint32_t(-12) << 4 | 1) + 33u * (5381u * 33 + 65))));
    EXPECT_FALSE(Info(u"DejaVu Sans", -12) == Info(u"dejavu sans", -12));
    EXPECT_FALSE(Info(u"DejaVu Sans", -12) == Info(u"DejaVu Sans", -12, 8));
    EXPECT_TRUE(Info(u"DejaVu Sans", -12, 8) == Info(u"DejaVu Sans", -12, 8));
}

TEST(FontFace, CacheScalingAndMetrics)
{
    EXPECT_EQ(Face(u"", -12), nullptr);
    EXPECT_EQ(Face(u" , DejaVu Sans", -12), nullptr);  // the first name of the list is empty

    Cy_VGFontFace* face = Face(u"DejaVu Sans", -12);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->HasFont());
    EXPECT_EQ(Face(u"DejaVu Sans", -12), face);
    EXPECT_NE(Face(u"DejaVu Sans", -12, Cy_VGFontInfo::kBold), face);
    // Underline is the painter's, yet part of the key.
    EXPECT_NE(Face(u"DejaVu Sans", -12, Cy_VGFontInfo::kUnderline), face);
    // DejaVu Sans: ascender 1901 and descender 483 of 2048 units, at 12
    // pixels rounded outward.
    EXPECT_EQ(face->GetAscent(), 12);
    EXPECT_EQ(face->GetDescent(), 3);
    EXPECT_EQ(face->GetHeight(), 15);
    EXPECT_GT(face->GetMaxCharWidth(), 12);

    EXPECT_EQ(face->GetScaledFace(1.0), face);
    EXPECT_EQ(face->GetScaledFace(0.5), face);
    EXPECT_EQ(face->GetScaledFace(1.04), face);  // -12.48 rounds back to -12
    Cy_VGFontFace* scaled = face->GetScaledFace(1.5);
    EXPECT_EQ(scaled->GetFontInfo().height, -18);
    EXPECT_EQ(scaled, Face(u"DejaVu Sans", -18));
    EXPECT_EQ(Face(u"DejaVu Sans", 10)->GetScaledFace(1.25)->GetFontInfo().height, 13);  // 12.5 away from zero

    // A positive height is the cell, ascent plus descent.
    EXPECT_EQ(Face(u"DejaVu Sans", 20)->GetHeight(), 20);

    // A family fontconfig does not know is substituted, as font creation
    // substitutes, and the face still draws.
    Cy_VGFontFace* unknown = Face(u"No Such Family", -12);
    ASSERT_NE(unknown, nullptr);
    EXPECT_NE(unknown->GetGlyph(u'x'), nullptr);
    // A file path is no family: it is substituted like any unknown name,
    // never opened.
    const Cy_VGGlyph* byPath = Face(u"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", -20)->GetGlyph(u'a');
    const Cy_VGGlyph* serif = Face(u"DejaVu Serif", -20)->GetGlyph(u'a');
    const Cy_VGGlyph* fallback = Face(u"No Such Family", -20)->GetGlyph(u'a');
    ASSERT_TRUE(byPath && serif && fallback);
    EXPECT_EQ(FromGlyph(*byPath).pixels, FromGlyph(*fallback).pixels);
    EXPECT_NE(FromGlyph(*byPath).pixels, FromGlyph(*serif).pixels);
}

TEST(FontFace, HugeFacesStayWithinTheirBudgets)
{
    // Scaling stops at the largest scaled height, never below the face's
    // own: a face already past it is its own scaled face.
    Cy_VGFontFace* face = Face(u"DejaVu Sans", -12);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetScaledFace(100)->GetFontInfo().height, -Cy_VGFontFace::kMaxScaledHeight);
    EXPECT_EQ(face->GetScaledFace(1e300), face->GetScaledFace(100));
    EXPECT_EQ(Face(u"DejaVu Sans", 30)->GetScaledFace(50)->GetFontInfo().height, Cy_VGFontFace::kMaxScaledHeight);
    Cy_VGFontFace* past = Face(u"DejaVu Sans", -1500);
    EXPECT_EQ(past->GetScaledFace(3), past);

    // A face whose cell would pass the byte budget keeps advances in
    // proportion and makes no masks.
    Cy_VGFontFace* huge = Face(u"DejaVu Sans", -3000);
    ASSERT_GT(int64_t(huge->GetMaxCharWidth() * 1.3) * huge->GetHeight(), Cy_VGFontFace::kMaxCellBytes);
    const Cy_VGGlyph* w = huge->GetGlyph(u'W');
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->mask, nullptr);
    EXPECT_EQ(w->width, 0);
    EXPECT_NEAR(w->advance, Face(u"DejaVu Sans", -300)->GetGlyph(u'W')->advance * 10, 10);
    EXPECT_EQ(huge->GetGlyph(u'\t')->advance, huge->GetGlyph(u' ')->advance * 8);
}

TEST(FontFace, BoldIsAnotherFont)
{
    const Cy_VGGlyph* regular = Face(u"DejaVu Sans", -20)->GetGlyph(u'H');
    const Cy_VGGlyph* bold = Face(u"DejaVu Sans", -20, Cy_VGFontInfo::kBold)->GetGlyph(u'H');
    ASSERT_TRUE(regular && bold && regular->mask && bold->mask);
    EXPECT_GT(bold->advance, regular->advance);
    EXPECT_GT(bold->width, regular->width);
}

TEST(FontFace, SpaceHasAdvanceAndNoMask)
{
    Cy_VGFontFace* face = Face(u"DejaVu Sans", -12);
    const Cy_VGGlyph* space = face->GetGlyph(u' ');
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->mask, nullptr);
    EXPECT_TRUE(space->width == 0 || space->height == 0);
    EXPECT_EQ(space->advance, 4);
    EXPECT_EQ(face->GetGlyph(u' '), space);  // served from the cache
    // The cell holds the glyph: the baseline lies descent rows above the
    // cell's bottom.
    const Cy_VGGlyph* x = face->GetGlyph(u'x');
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->baselineOffset, x->height);
}

TEST(FontFace, ListTakesACharacterFromTheNameThatHasIt)
{
    // U+01C4 is in DejaVu Serif and DejaVu Sans, not in DejaVu Sans Mono;
    // fontconfig alone would fall back to the sans face.
    const uint32_t dz = 0x01C4;
    const Cy_VGGlyph* listed = Face(u"DejaVu Sans Mono, DejaVu Serif", -16)->GetGlyph(dz);
    const Cy_VGGlyph* serif = Face(u"DejaVu Serif", -16)->GetGlyph(dz);
    const Cy_VGGlyph* alone = Face(u"DejaVu Sans Mono", -16)->GetGlyph(dz);
    const Cy_VGGlyph* sans = Face(u"DejaVu Sans", -16)->GetGlyph(dz);
    ASSERT_TRUE(listed && serif && alone && sans && listed->mask && serif->mask);
    const Ink a = FromGlyph(*listed), b = FromGlyph(*serif);
    EXPECT_EQ(a.advance, b.advance);
    EXPECT_EQ(a.x0, b.x0);
    EXPECT_EQ(a.y0, b.y0);
    EXPECT_EQ(a.x1, b.x1);
    EXPECT_EQ(a.y1, b.y1);
    EXPECT_EQ(a.pixels, b.pixels);
    // Without the list, the fallback ranking finds it too, in another font.
    ASSERT_NE(alone->mask, nullptr);
    EXPECT_EQ(FromGlyph(*alone).pixels, FromGlyph(*sans).pixels);
    EXPECT_NE(FromGlyph(*alone).pixels, b.pixels);
}

TEST(FontFace, MasksMatchAnIndependentBinding)
{
    // 200 characters: printable ASCII with "&", Latin-1, Greek, and one
    // surrogate pair (Old Italic U+10300), at two sizes.
    std::vector<uint32_t> codes;
    for (uint32_t c = 33; c < 127; ++c)
        codes.push_back(c);
    for (uint32_t c = 161; c < 256; ++c)
        codes.push_back(c);
    for (uint32_t c = 0x3B1; codes.size() < 199; ++c)
        codes.push_back(c);
    codes.push_back(0x10300);
    ASSERT_EQ(codes.size(), 200u);
    for (int pixels : {12, 20}) {
        Cy_VGFontFace* face = Face(u"DejaVu Sans", -pixels);
        const auto expected = Oracle(kSansFile, pixels, codes);
        ASSERT_EQ(expected.size(), codes.size()) << "the glyph oracle did not run (python3-pil missing?)";
        for (const auto& [code, want] : expected) {
            const Cy_VGGlyph* glyph = face->GetGlyph(Packed(code));
            ASSERT_NE(glyph, nullptr) << code;
            ASSERT_NE(glyph->mask, nullptr) << code;
            const Ink got = FromGlyph(*glyph);
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << code << std::dec << " at " << pixels);
            EXPECT_EQ(got.advance, want.advance);
            EXPECT_NEAR(got.x0, want.x0, 1);
            EXPECT_NEAR(got.y0, want.y0, 1);
            EXPECT_NEAR(got.x1, want.x1, 1);
            EXPECT_NEAR(got.y1, want.y1, 1);
            int64_t sum = 0, count = 0;
            for (int y = std::min(got.y0, want.y0); y < std::max(got.y1, want.y1); ++y)
                for (int x = std::min(got.x0, want.x0); x < std::max(got.x1, want.x1); ++x, ++count)
                    sum += std::abs(got.At(x, y) - want.At(x, y));
            EXPECT_LT(double(sum) / double(count), 8.0);
        }
    }
}

TEST(FontFace, ThreadsShareFacesAndGlyphs)
{
    // Four threads ask for the same faces and characters (linked ones
    // among them) at once; each sees the one face and the one record.
    lumrt_test::UseTestFonts();
    std::vector<std::vector<const void*>> seen(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < seen.size(); ++t)
        threads.emplace_back([&seen, t] {
            for (int32_t height : {-9, -10, -11}) {
                Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(Info(u"DejaVu Sans Mono, DejaVu Serif", height));
                seen[t].push_back(face);
                for (uint32_t code : {0x41u, 0x1C4u, 0x3B1u, 0xD800DF00u}) {
                    seen[t].push_back(face->GetGlyph(code));
                    EXPECT_EQ(face->GetHeight(), Cy_VGFontFace::GetFontFace(Info(u"DejaVu Sans Mono", height))->GetHeight());
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (size_t t = 1; t < seen.size(); ++t)
        EXPECT_EQ(seen[t], seen[0]);
}

TEST(FontFace, FreeFontManagerEmptiesTheCache)
{
    Cy_VGFontFace* before = Face(u"DejaVu Sans Mono", -11);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(before->GetGlyph(u'a'), nullptr);
    Cy_VGFontFace::FreeFontManager();
    Cy_VGFontFace* after = Face(u"DejaVu Sans Mono", -11);
    ASSERT_NE(after, nullptr);
    ASSERT_NE(after->GetGlyph(u'a'), nullptr);
    EXPECT_GT(after->GetGlyph(u'a')->advance, 0);
}

}  // namespace
}  // namespace lumrt

// Font faces and glyphs over the bundled DejaVu fonts: sizes and metrics,
// the cache's keys, glyph lookups, coverage of both rendering modes,
// fallback through the face list and the sorted set, the bitmap size limit,
// and concurrent use.
#include "lumpaint/PlatformLib/Raster/Cy_VGFontFace.h"

#include "Cy_FontTestFixture.h"
#include "PlatformLib/Raster/Cy_VGFontFace_p.h"

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

class Cy_VGFontFaceTest : public Cy_FontTest {};

TEST_F(Cy_VGFontFaceTest, SizeBecomesCharacterHeight)
{
    struct Row {
        int32_t size, height, em;
    };
    const Row rows[] = {{12, -16, 16}, {9, -12, 12}, {-20, -20, 20}, {0, 0, 16}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        EXPECT_EQ(Cy_VGFontFace::GdiHeight(row.size), row.height);
        Cy_VGFontFace* face = Face("DejaVu Sans", row.size);
        ASSERT_NE(face, nullptr);
        ASSERT_TRUE(face->IsOpen());
        EXPECT_EQ(face->EmPixels(), row.em);
        EXPECT_GT(face->ascent, face->descent);
        EXPECT_GT(face->descent, 0);
        EXPECT_EQ(face->height, face->ascent + face->descent);
    }
    // A positive height is the cell: ascent plus descent.
    Cy_VGFontFace* cell = Face("DejaVu Sans", 0, 0);
    Cy_VGFontFace* positive = Cy_VGFontFace::Find(Cy_VGFontInfo("DejaVu Sans", 0, 0));
    EXPECT_EQ(cell, positive);
}

TEST_F(Cy_VGFontFaceTest, CacheKeys)
{
    // 5381 × 33 + 'A', × 33 for the terminator, plus (style << 4) | size.
    EXPECT_EQ(Cy_VGFontKeyHash(Cy_VGFontInfo("A", 0, 0)), 5862054u);
    EXPECT_EQ(Cy_VGFontKeyHash(Cy_VGFontInfo("A", 2, 1)), 5862054u + 18u);
    EXPECT_EQ(Cy_VGFontKeyHash(Cy_VGFontInfo("", 0, 0)), 5381u * 33u);

    Cy_VGFontFace* plain = Face("DejaVu Sans", 10);
    EXPECT_EQ(Face("DejaVu Sans", 10), plain);
    EXPECT_NE(Face("DejaVu Sans", 11), plain);
    EXPECT_NE(Face("DejaVu Sans", 10, 16), plain);
    EXPECT_NE(Face("DejaVu Serif", 10), plain);
    // Style 16 changes the rendering, not the font.
    EXPECT_EQ(Face("DejaVu Sans", 10, 16)->height, plain->height);
}

TEST_F(Cy_VGFontFaceTest, GlyphsSharingARecentSlotKeepTheirOwn)
{
    // 'A', U+0141 and U+1041 share the low byte; a missing character with
    // it (U+E041, private use) answers null without hiding the others.
    Cy_VGFontFace* face = Face("DejaVu Sans", 10, 16);
    const Cy_VGGlyph* a = face->GetGlyph('A');
    const Cy_VGGlyph* l = face->GetGlyph(0x141);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(l, nullptr);
    EXPECT_NE(a, l);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(face->GetGlyph('A'), a);
        EXPECT_EQ(face->GetGlyph(0xE041), nullptr);
        EXPECT_EQ(face->GetGlyph(0xE041), nullptr);
        EXPECT_EQ(face->GetGlyph(0x141), l);
        EXPECT_EQ(face->GetGlyph(0x141), l);
    }
    EXPECT_NE(face->GetGlyph(0x1041), a);
}

// Characters below 256 are answered from the direct table once looked up,
// each by its own code: not by its low byte (U+0141, a pair whose trail
// unit ends in 0x41), and a character no font has stays absent.
TEST_F(Cy_VGFontFaceTest, DirectGlyphTableHoldsEachCharacterItself)
{
    Cy_VGFontFace* face = Face("DejaVu Sans", 13, 16);
    const Cy_VGFontFaceData* data = face->Data();
    bool known = true;
    EXPECT_EQ(Cy_VGDirectGlyph(data, 0xE9, known), nullptr);
    EXPECT_FALSE(known);  // not looked up yet
    const Cy_VGGlyph* e = face->GetGlyph(0xE9);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Cy_VGDirectGlyph(data, 0xE9, known), e);
    EXPECT_TRUE(known);

    const Cy_VGGlyph* l = face->GetGlyph(0x141);
    const Cy_VGGlyph* pair = face->GetGlyph((0xD835u << 16) | 0xDC41u);  // mathematical bold small h
    const Cy_VGGlyph* a = face->GetGlyph('A');
    ASSERT_NE(l, nullptr);
    ASSERT_NE(pair, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, l);
    EXPECT_NE(a, pair);
    EXPECT_EQ(Cy_VGDirectGlyph(data, 'A', known), a);
    Cy_VGDirectGlyph(data, 0x141, known);
    EXPECT_FALSE(known);  // beyond the table
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(face->GetGlyph('A'), a);
        EXPECT_EQ(face->GetGlyph(0x141), l);
        EXPECT_EQ(face->GetGlyph((0xD835u << 16) | 0xDC41u), pair);
    }

    // A control character no font has: absent, and known to be.
    EXPECT_EQ(face->GetGlyph(0x85), nullptr);
    EXPECT_EQ(Cy_VGDirectGlyph(data, 0x85, known), nullptr);
    EXPECT_TRUE(known);
    EXPECT_EQ(face->GetGlyph(0x85), nullptr);
    EXPECT_EQ(Cy_VGDirectGlyph(nullptr, 'A', known), nullptr);
    EXPECT_FALSE(known);
}

// A description found again comes from the table of recent faces; what
// it finds follows the description: edited in place after a lookup (its
// size, its style, its name's bytes), it finds the face of what it says
// now, and descriptions that share a slot (same size, style, name length
// and first byte) keep their own faces.
TEST_F(Cy_VGFontFaceTest, RecentFacesFollowTheDescription)
{
    Cy_VGFontInfo info("DejaVu Sans", 11, 16);
    Cy_VGFontFace* sans = Cy_VGFontFace::Find(info);
    ASSERT_NE(sans, nullptr);
    EXPECT_EQ(Cy_VGFontFace::Find(info), sans);
    // A copy shares the name's block; another block with the same bytes
    // is the same description.
    const Cy_VGFontInfo copy = info;
    EXPECT_EQ(Cy_VGFontFace::Find(copy), sans);
    std::string name = "DejaVu Sans";
    EXPECT_EQ(Cy_VGFontFace::Find(Cy_VGFontInfo(name.c_str(), 11, 16)), sans);

    info.size = 12;
    Cy_VGFontFace* bigger = Cy_VGFontFace::Find(info);
    EXPECT_NE(bigger, sans);
    EXPECT_EQ(bigger->info.size, 12);
    info.style = 16 | 1;
    Cy_VGFontFace* bold = Cy_VGFontFace::Find(info);
    EXPECT_NE(bold, bigger);
    EXPECT_EQ(bold->info.style, 17u);
    info.size = 11;
    info.style = 16;
    EXPECT_EQ(Cy_VGFontFace::Find(info), sans);

    // The name edited in place ("DejaVu Sans" to "DejaVu Sanz"): its own
    // block is written, the face keeps the name it was opened with.
    info.faceName.SetAt(10, 'z');
    Cy_VGFontFace* other = Cy_VGFontFace::Find(info);
    EXPECT_NE(other, sans);
    EXPECT_STREQ(other->info.faceName.GetString(), "DejaVu Sanz");
    EXPECT_STREQ(sans->info.faceName.GetString(), "DejaVu Sans");
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Cy_VGFontFace::Find(Cy_VGFontInfo("DejaVu Sans", 11, 16)), sans);
        EXPECT_EQ(Cy_VGFontFace::Find(Cy_VGFontInfo("DejaVu Sanz", 11, 16)), other);
    }
}

TEST_F(Cy_VGFontFaceTest, StyleChoosesWeightAndSlant)
{
    struct Row {
        uint32_t style;
        bool bold, italic;
    };
    for (const Row& row : {Row{0, false, false}, Row{1 | 8, true, false}, Row{2, false, true}, Row{3, true, true},
                           Row{16, false, false}}) {
        SCOPED_TRACE(row.style);
        FT_Face ft = Face("DejaVu Sans", 12, row.style)->Data()->primary->face;
        ASSERT_NE(ft, nullptr);
        EXPECT_EQ((ft->style_flags & FT_STYLE_FLAG_BOLD) != 0, row.bold);
        EXPECT_EQ((ft->style_flags & FT_STYLE_FLAG_ITALIC) != 0, row.italic);
    }
}

TEST_F(Cy_VGFontFaceTest, FaceListNames)
{
    Cy_VGFontFace* face = Face("DejaVu Sans Mono, DejaVu Serif", 12);
    EXPECT_STREQ(face->GetFaceName(0).GetString(), "DejaVu Sans Mono");
    EXPECT_STREQ(face->GetFaceName(1).GetString(), "DejaVu Serif");
    EXPECT_STREQ(face->GetFaceName(2).GetString(), "");
    EXPECT_STREQ(Face(",Lead", 12)->GetFaceName(0).GetString(), ",Lead");
    // The first name is the face proper: its glyphs are monospaced.
    EXPECT_EQ(face->GetGlyph('i')->advanceX, face->GetGlyph('W')->advanceX);
}

TEST_F(Cy_VGFontFaceTest, CoverageByRenderingMode)
{
    const Cy_VGGlyph* mono = Face("DejaVu Sans", 24)->GetGlyph('A');
    const Cy_VGGlyph* smooth = Face("DejaVu Sans", 24, 16)->GetGlyph('A');
    ASSERT_TRUE(mono && mono->bitmap && smooth && smooth->bitmap);
    auto levels = [](const Cy_VGGlyph* g) {
        std::set<int> seen;
        for (uint32_t y = 0; y < g->blackBoxY; ++y)
            for (uint32_t x = 0; x < g->blackBoxX; ++x)
                seen.insert(g->bitmap[y * g->Stride() + x]);
        return seen;
    };
    EXPECT_EQ(levels(mono), (std::set<int>{0, 255}));
    EXPECT_GT(levels(smooth).size(), 8u);
    EXPECT_EQ(levels(smooth).count(255), 1u);
    EXPECT_EQ(smooth->Stride() % 4, 0);
    EXPECT_GT(smooth->originY, 0);
    EXPECT_GT(smooth->advanceX, 0);
    // A space has an advance and no pixels; a character no font has is no glyph.
    const Cy_VGGlyph* space = Face("DejaVu Sans", 24)->GetGlyph(' ');
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->bitmap, nullptr);
    EXPECT_GT(space->advanceX, 0);
    EXPECT_EQ(Face("DejaVu Sans", 24)->GetGlyph(0xE000), nullptr);
    EXPECT_EQ(Face("DejaVu Sans", 24)->GetGlyph('\r'), nullptr);
    // No font maps the tab: it measures as a space.
    const Cy_VGGlyph* tab = Face("DejaVu Sans", 24)->GetGlyph('\t');
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->advanceX, space->advanceX);
    EXPECT_EQ(tab->bitmap, nullptr);
}

TEST_F(Cy_VGFontFaceTest, FallbackFindsOtherFonts)
{
    // Mathematical bold A, a surrogate pair, is only in the math font of the
    // set: the sorted set finds it.
    Cy_VGFontFace* face = Face("DejaVu Sans", 16, 16);
    const Cy_VGGlyph* pair = face->GetGlyph((0xD835u << 16) | 0xDC00u);
    ASSERT_NE(pair, nullptr);
    EXPECT_NE(pair->bitmap, nullptr);
    // An unpaired surrogate is a unit of its own that no font draws.
    EXPECT_EQ(face->GetGlyph(0xD835), nullptr);

    // U+01C4 is in the sans and serif faces but not the monospaced one: a
    // face list takes it from its next name before the sorted set is asked.
    auto bytes = [](const Cy_VGGlyph* g) {
        return std::vector<uint8_t>(g->bitmap, g->bitmap + g->Stride() * g->blackBoxY);
    };
    const Cy_VGGlyph* listed = Face("DejaVu Sans Mono, DejaVu Serif", -20, 16)->GetGlyph(0x1C4);
    const Cy_VGGlyph* serif = Face("DejaVu Serif", -20, 16)->GetGlyph(0x1C4);
    const Cy_VGGlyph* sans = Face("DejaVu Sans", -20, 16)->GetGlyph(0x1C4);
    ASSERT_TRUE(listed && serif && sans && listed->bitmap && serif->bitmap && sans->bitmap);
    EXPECT_EQ(bytes(listed), bytes(serif));
    EXPECT_NE(bytes(listed), bytes(sans));
}

TEST_F(Cy_VGFontFaceTest, HugeFontKeepsMetricsOnly)
{
    // A 10,000-pixel em would need 100 MB for one glyph.
    Cy_VGFontFace* face = Face("DejaVu Sans", -10000, 16);
    ASSERT_TRUE(face->IsOpen());
    const Cy_VGGlyph* w = face->GetGlyph('W');
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->bitmap, nullptr);
    EXPECT_GT(w->advanceX, 5000);
    // Small glyphs of the same face still draw.
    const Cy_VGGlyph* dot = face->GetGlyph('.');
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->bitmap != nullptr, int64_t(dot->Stride()) * dot->blackBoxY <= Cy_VGFontFace::kMaxGlyphBytes);
}

TEST_F(Cy_VGFontFaceTest, ThreadsShareFacesAndGlyphs)
{
    // Every thread creates faces and glyphs the others read at the same
    // time; the answers must be the same objects.
    constexpr int kThreads = 6;
    std::vector<std::vector<const Cy_VGGlyph*>> seen(kThreads);
    std::vector<std::thread> threads;
    std::atomic<int> ready{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ready.fetch_add(1);
            while (ready.load() < kThreads) {
            }
            for (int size = 30; size < 34; ++size) {
                Cy_VGFontFace* face = Cy_VGFontFace::Find(Cy_VGFontInfo("DejaVu Serif", size, 16));
                for (uint32_t c = 0x20; c < 0x180; ++c)
                    seen[size_t(t)].push_back(face->GetGlyph(c));
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(seen[size_t(t)], seen[0]);
}

}  // namespace

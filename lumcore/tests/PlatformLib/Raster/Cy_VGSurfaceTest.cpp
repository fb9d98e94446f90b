// The span routines of every SIMD build against a per-pixel model of the
// blend formulas, the alpha table, the exact values callers depend on
// (weight 255 stores the word, opacity 255 gives 254, an opaque pixel stays
// opaque, ...) and the places where the builds are meant to differ. Runs
// start at even and odd pixels so the 128-bit build takes its aligning
// pixel and its odd last pixel; the 256-bit colour mask routine is held to
// the 128-bit one's pixels.
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include "PlatformLib/Raster/Cy_VGSpanBuilds_p.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

uint32_t B(uint32_t w, int i) { return (w >> (8 * i)) & 255u; }
uint32_t Lerp(uint32_t d, uint32_t s, uint32_t w) { return (d * (256 - w) + s * w) >> 8; }
uint32_t Pack(uint32_t b, uint32_t g, uint32_t r, uint32_t a) { return b | (g << 8) | (r << 16) | (a << 24); }

enum class Formula { Straight, Rect, PremulAdd, PremulScaled };

// One pixel by the formulas of its build: level 0 leaves the opaque-mode
// alpha alone and keeps the low 8 bits; the packed builds blend the alpha as
// a colour byte and saturate; keep-alpha replaces the alpha.
uint32_t ModelPixel(int level, bool keep, Formula f, uint32_t d, uint32_t s, uint32_t w, uint32_t k)
{
    auto fit = [&](uint32_t v) { return level == 0 ? (v & 255u) : (v > 255 ? 255u : v); };
    uint32_t ch[4];
    for (int i = 0; i < 4; ++i) {
        switch (f) {
        case Formula::Straight:
        case Formula::Rect: ch[i] = Lerp(B(d, i), B(s, i), w); break;
        case Formula::PremulAdd: ch[i] = fit(((B(d, i) * (255 - w)) >> 8) + B(s, i)); break;
        case Formula::PremulScaled: ch[i] = fit((k * B(s, i) + B(d, i) * (255 - w)) >> 8); break;
        }
    }
    if (keep)
        ch[3] = g_VGAlphaTable.entry[B(d, 3)][w];
    else if (level == 0)
        ch[3] = B(d, 3);
    return Pack(ch[0], ch[1], ch[2], ch[3]);
}

enum Slot { kRect = 1, kSpan, kSpanOpacity, kPremulSpan, kPremulSpanOpacity, kColorMask, kSpanMask, kPremulSpanMask };

// The expected run: weights, shortcuts and, at level 2, the pair rule of
// BlendSpan (pairs start after the aligning pixel when the run starts at an
// odd pixel of an 8-byte aligned buffer).
std::vector<uint32_t> ModelRun(int level, bool keep, int slot, std::vector<uint32_t> dst, const std::vector<uint32_t>& src,
                               const std::vector<uint8_t>& cov, uint32_t colour, int param, bool oddStart)
{
    const int n = int(dst.size());
    const int wide = level == 2 && slot <= kPremulSpanOpacity;
    const int lvl = level == 2 ? 1 : level;
    for (int x = 0; x < n; ++x) {
        const uint32_t d = dst[x];
        uint32_t& out = dst[x];
        switch (slot) {
        case kRect: out = ModelPixel(lvl, keep, Formula::Rect, d, colour, uint32_t(param), 0); break;
        case kSpan: {
            const uint32_t w = src[x] >> 24;
            bool shortcuts = true;
            if (wide) {
                const int pairStart = oddStart ? 1 : 0;
                const bool single = (oddStart && x == 0) || ((x - pairStart) % 2 == 0 && x + 1 >= n);
                if (single)
                    shortcuts = false;
                else {
                    const int first = x - ((x - pairStart) % 2);
                    const uint32_t a0 = src[first] >> 24, a1 = src[first + 1] >> 24;
                    if ((a0 | a1) == 0)
                        break;
                    if ((a0 & a1) == 255) {
                        out = src[x];
                        break;
                    }
                    shortcuts = false;
                }
            }
            if (shortcuts && w == 255)
                out = src[x];
            else if (!shortcuts || w != 0)
                out = ModelPixel(lvl, keep, Formula::Straight, d, src[x], w, 0);
            break;
        }
        case kSpanOpacity: {
            const uint32_t w = (uint32_t(param + 1) * (src[x] >> 24)) >> 8;
            if (w)
                out = ModelPixel(lvl, keep, Formula::Straight, d, src[x], w, 0);
            break;
        }
        case kPremulSpan: {
            const uint32_t w = src[x] >> 24;
            if (w == 255)
                out = src[x];
            else if (w)
                out = ModelPixel(lvl, keep, Formula::PremulAdd, d, src[x], w, 0);
            break;
        }
        case kPremulSpanOpacity: {
            const uint32_t k = uint32_t(param + 1), w = (k * (src[x] >> 24)) >> 8;
            if (w)
                out = ModelPixel(lvl, keep, Formula::PremulScaled, d, src[x], w, k);
            break;
        }
        case kColorMask: {
            const uint32_t cA = colour >> 24;
            const uint32_t w = cA == 255 ? cov[x] : (cA * (cov[x] + 1u)) >> 8;
            if (w == 255)
                out = colour;
            else if (w)
                out = ModelPixel(lvl, keep, Formula::Straight, d, colour, w, 0);
            break;
        }
        case kSpanMask:
        case kPremulSpanMask: {
            const uint32_t k = cov[x] + 1u, w = (k * (src[x] >> 24)) >> 8;
            const bool shortcuts = !(lvl == 1 && keep);
            const Formula f = slot == kSpanMask ? Formula::Straight : Formula::PremulScaled;
            if (shortcuts && w == 255)
                out = src[x];
            else if (!shortcuts || w)
                out = ModelPixel(lvl, keep, f, d, src[x], w, k);
            break;
        }
        }
    }
    return dst;
}

class SpanBuilds : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { CySetSimdLevel(GetParam()); }
    void TearDown() override { CySetSimdLevel(-1); }

    // A surface over an 8-byte aligned buffer of one row.
    Cy_VGSurface Bound(bool keep)
    {
        Cy_VGSurface s;
        s.Bind(row, 64, 1, keep);
        return s;
    }

    void Run(Cy_VGSurface& s, int slot, uint32_t* dst, int n, const uint32_t* src, const uint8_t* cov, uint32_t colour, int param)
    {
        switch (slot) {
        case kRect: s.BlendRect(dst, &colour, param, 1, n, 0); break;
        case kSpan: s.BlendSpan(dst, n, src); break;
        case kSpanOpacity: s.BlendSpanOpacity(dst, n, src, param); break;
        case kPremulSpan: s.BlendPremulSpan(dst, n, src); break;
        case kPremulSpanOpacity: s.BlendPremulSpanOpacity(dst, n, src, param); break;
        case kColorMask: s.BlendColorMask(dst, n, &colour, cov); break;
        case kSpanMask: s.BlendSpanMask(dst, n, src, cov); break;
        case kPremulSpanMask: s.BlendPremulSpanMask(dst, n, src, cov); break;
        }
    }

    alignas(16) uint32_t row[64] = {};
};

// Random runs of 1 to 19 pixels at even and odd starts, with alphas and
// coverages drawn often from the shortcut values 0 and 255.
TEST_P(SpanBuilds, EverySlotMatchesTheModelOfItsLevel)
{
    std::mt19937 rng(1234 + GetParam());
    auto byte = [&]() -> uint32_t {
        const uint32_t r = rng() % 8;
        return r == 0 ? 0u : r == 1 ? 255u : rng() % 256;
    };
    auto word = [&]() { return Pack(rng() % 256, rng() % 256, rng() % 256, byte()); };
    for (int keep = 0; keep <= 1; ++keep) {
        Cy_VGSurface s = Bound(keep != 0);
        for (int slot = kRect; slot <= kPremulSpanMask; ++slot) {
            for (int round = 0; round < 400; ++round) {
                const int n = 1 + int(rng() % 19);
                const bool odd = rng() % 2;
                std::vector<uint32_t> before(n), src(n);
                std::vector<uint8_t> cov(n);
                for (int i = 0; i < n; ++i) {
                    before[i] = word();
                    src[i] = word();
                    cov[i] = uint8_t(byte());
                }
                const uint32_t colour = word();
                const int param = slot == kRect ? 1 + int(rng() % 254) : int(byte());
                uint32_t* dst = row + (odd ? 1 : 0);
                std::copy(before.begin(), before.end(), dst);
                Run(s, slot, dst, n, src.data(), cov.data(), colour, param);
                const auto expected = ModelRun(GetParam(), keep != 0, slot, before, src, cov, colour, param, odd);
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(dst[i], expected[i]) << "slot " << slot << " keep " << keep << " pixel " << i << " of " << n
                                                   << (odd ? " odd" : " even") << " param " << param;
            }
        }
    }
}

// Long runs whose sources come in stretches of opaque, clear and mixed
// pixels, so the runs of four and of sixteen that are decided by one test
// meet every neighbour: mixed pixels on either side and stretches that end
// inside a group.
TEST_P(SpanBuilds, LongRunsOfOpaqueAndClearStretches)
{
    std::mt19937 rng(99 + GetParam());
    for (int keep = 0; keep <= 1; ++keep) {
        Cy_VGSurface s = Bound(keep != 0);
        for (int slot = kRect; slot <= kPremulSpanMask; ++slot) {
            for (int round = 0; round < 200; ++round) {
                const int n = 1 + int(rng() % 60);
                const bool odd = rng() % 2;
                std::vector<uint32_t> before(n), src(n);
                std::vector<uint8_t> cov(n);
                for (int i = 0; i < n;) {
                    const int kind = int(rng() % 3), length = 1 + int(rng() % (kind == 0 ? 40 : 9));
                    for (int k = 0; k < length && i < n; ++k, ++i) {
                        const uint32_t alpha = kind == 0 ? 255u : kind == 1 ? 0u : rng() % 256;
                        src[i] = Pack(rng() % 256, rng() % 256, rng() % 256, alpha);
                        before[i] = Pack(rng() % 256, rng() % 256, rng() % 256, rng() % 256);
                        cov[i] = uint8_t(kind == 0 ? 255 : kind == 1 ? 0 : rng() % 256);
                    }
                }
                const uint32_t colour = src[0];
                const int param = slot == kRect ? 1 + int(rng() % 254) : int(rng() % 256);
                uint32_t* dst = row + (odd ? 1 : 0);
                std::copy(before.begin(), before.end(), dst);
                Run(s, slot, dst, n, src.data(), cov.data(), colour, param);
                const auto expected = ModelRun(GetParam(), keep != 0, slot, before, src, cov, colour, param, odd);
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(dst[i], expected[i]) << "slot " << slot << " keep " << keep << " pixel " << i << " of " << n
                                                   << (odd ? " odd" : " even");
            }
        }
    }
}

// Opaque colours copied leave what blending them leaves, the formula's
// aligning and odd last pixels included, at either start and any length.
TEST_P(SpanBuilds, CopiedOpaqueColoursLeaveWhatBlendingLeaves)
{
    std::mt19937 rng(7 + GetParam());
    for (int keep = 0; keep <= 1; ++keep) {
        Cy_VGSurface s = Bound(keep != 0);
        for (int start = 0; start < 4; ++start)
            for (int n = 1; n <= 40; ++n) {
                std::vector<uint32_t> before(n), src(n);
                for (int i = 0; i < n; ++i) {
                    before[i] = Pack(rng() % 256, rng() % 256, rng() % 256, rng() % 256);
                    src[i] = Pack(rng() % 256, rng() % 256, rng() % 256, 255);
                }
                uint32_t* dst = row + start;
                std::copy(before.begin(), before.end(), dst);
                s.BlendSpan(dst, n, src.data());
                const std::vector<uint32_t> blended(dst, dst + n);
                std::copy(before.begin(), before.end(), dst);
                s.CopyOpaqueSpan(dst, n, src.data());
                ASSERT_EQ(std::vector<uint32_t>(dst, dst + n), blended) << "keep " << keep << " start " << start << " n " << n;
            }
    }
}

TEST_P(SpanBuilds, ExactValues)
{
    for (int keep = 0; keep <= 1; ++keep) {
        Cy_VGSurface s = Bound(keep != 0);
        SCOPED_TRACE(keep ? "keep-alpha" : "opaque");

        // An opaque source is stored word for word, alpha included.
        const uint32_t opaqueRed = 0xFFFF0000u;
        row[0] = row[1] = 0x00102030u;
        const uint32_t two[2] = {opaqueRed, opaqueRed};
        s.BlendSpan(row, 2, two);
        EXPECT_EQ(row[0], opaqueRed);
        EXPECT_EQ(row[1], opaqueRed);

        // Opacity 255 still blends at weight 255: white over black is 254.
        row[0] = row[1] = 0xFF000000u;
        const uint32_t white[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
        s.BlendSpanOpacity(row, 2, white, 255);
        EXPECT_EQ(row[0] & 0xFFFFFFu, 0xFEFEFEu);

        // Mask coverage 255 of an opaque colour stores it; 128 gives 127.
        row[0] = row[1] = 0xFF000000u;
        const uint8_t cover[2] = {255, 128};
        const uint32_t whiteColour = 0xFFFFFFFFu;
        s.BlendColorMask(row, 2, &whiteColour, cover);
        EXPECT_EQ(row[0], 0xFFFFFFFFu);
        EXPECT_EQ(row[1] & 0xFFFFFFu, 0x7F7F7Fu);
    }

    // Keep-alpha BlendRect gives the table's alpha like every other slot:
    // an opaque pixel stays opaque under a see-through fill, and weight 254
    // over alpha 0 leaves 254.
    Cy_VGSurface keep = Bound(true);
    const uint32_t c = 0xFF808080u;
    struct {
        uint32_t before;
        int weight;
        uint32_t alpha;
    } rows[] = {{0, 254, 254}, {0xFF000000u, 128, 255}, {0xFF000000u, 1, 255}, {0x80000000u, 128, 192}};
    for (const auto& r : rows) {
        row[0] = row[1] = row[2] = r.before;
        keep.BlendRect(row, &c, r.weight, 1, 3, 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(row[i] >> 24, r.alpha) << r.before << " at " << r.weight;
    }
}

// BlendRect walks rows with the skip, leaving the pixels between alone.
TEST_P(SpanBuilds, BlendRectSkipsToTheNextRow)
{
    Cy_VGSurface s = Bound(false);
    for (auto& p : row)
        p = 0xFF000000u;
    const uint32_t c = 0xFFFFFFFFu;
    // Rows of 8 pixels: three columns from column 1 on two rows.
    s.BlendRect(row + 1, &c, 128, 2, 3, 5);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = y < 2 && x >= 1 && x < 4;
            EXPECT_EQ(row[y * 8 + x] & 0xFFu, inside ? 127u : 0u) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, SpanBuilds, ::testing::Values(0, 1, 2));

TEST(SpanBuildDifferences, OpaqueAlphaAndPairRules)
{
    alignas(16) uint32_t px[2];
    const uint32_t src[2] = {0xFFFFFFFFu, 0x80FFFFFFu};
    uint32_t got[3][2];
    for (int level = 0; level <= 2; ++level) {
        CySetSimdLevel(level);
        Cy_VGSurface s;
        s.Bind(px, 2, 1, false);
        px[0] = px[1] = 0x00000000u;
        s.BlendSpan(px, 2, src);
        got[level][0] = px[0];
        got[level][1] = px[1];
    }
    CySetSimdLevel(-1);
    // Level 0 copies the opaque pixel and leaves the blended one's alpha.
    EXPECT_EQ(got[0][0], 0xFFFFFFFFu);
    EXPECT_EQ(got[0][1], 0x007F7F7Fu);
    // Level 1 blends the alpha byte like a colour byte.
    EXPECT_EQ(got[1][0], 0xFFFFFFFFu);
    EXPECT_EQ(got[1][1], 0x407F7F7Fu);
    // Level 2 blends a mixed pair whole: the opaque pixel is not copied.
    EXPECT_EQ(got[2][0], 0xFEFEFEFEu);
    EXPECT_EQ(got[2][1], 0x407F7F7Fu);
}

// The 256-bit colour mask routine leaves the 128-bit build's pixels (the
// level-1 results) for rows of one to three steps, with coverage runs of
// 0 and 255 among other values, opaque and translucent colours, coverage
// that ends with the row (a read past it is caught) and a guard pixel on
// each side of the row that must stay as it was.
TEST(SpanBuildDifferences, ColourMaskBuildsAgree)
{
    const Cy_VGBlendColorMaskFn wide = Cy_VGBlendColorMaskAVX2();
    if (!wide)
        GTEST_SKIP() << "no AVX2 on this processor";
    const Cy_VGSpanSlots* narrow = Cy_VGSpanSlotsSSE2(false);
    ASSERT_NE(narrow, nullptr);
    std::mt19937 rng(61);
    for (int round = 0; round < 3000; ++round) {
        const int n = 1 + int(rng() % 23);
        std::vector<uint8_t> cov(static_cast<size_t>(n));
        for (uint8_t& c : cov) {
            const uint32_t kind = rng() % 4;
            c = uint8_t(kind == 0 ? 0 : kind == 1 ? 255 : rng() % 256);
        }
        if (round % 7 == 0)
            std::fill(cov.begin(), cov.end(), round % 14 ? 255 : 0);
        const uint32_t colour = Pack(rng() % 256, rng() % 256, rng() % 256, round % 3 ? 255u : rng() % 256);
        std::vector<uint32_t> want(size_t(n) + 2);
        for (uint32_t& p : want)
            p = Pack(rng() % 256, rng() % 256, rng() % 256, rng() % 256);
        std::vector<uint32_t> got = want;
        narrow->BlendColorMask(want.data() + 1, n, &colour, cov.data());
        wide(got.data() + 1, n, &colour, cov.data());
        ASSERT_EQ(got, want) << "round " << round << ", " << n << " pixels";
    }
}

// The wide builds of the solid rectangle, the opaque fill and the colour
// mask (row by row, and over many rows where a build has that) against the
// scalar loops of level 1, in both alpha modes: runs of
// 1 to 67 pixels
// (every tail of the four- and eight-pixel steps) starting at each of four
// word offsets, up to three rows apart by a skip, random weights, colours
// and coverage with stretches of 0 and 255, and guard pixels around every
// row that must stay as they were.
TEST(SpanBuildDifferences, RectFillAndColourMaskMatchTheScalarLoop)
{
    const Cy_VGSpanSlots* sse2[2] = {Cy_VGSpanSlotsSSE2(false), Cy_VGSpanSlotsSSE2(true)};
    ASSERT_NE(sse2[0], nullptr);
    struct Build {
        const char* name;
        bool keep;
        Cy_VGBlendRectFn rect;
        Cy_VGBlendColorMaskFn mask;
        Cy_VGFillRectFn fill;
        Cy_VGBlendColorMaskRowsFn maskRows;  // null: row by row
    };
    std::vector<Build> builds = {
        {"128-bit", false, sse2[0]->BlendRect, sse2[0]->BlendColorMask, sse2[0]->FillRect, nullptr},
        {"128-bit keep-alpha", true, sse2[1]->BlendRect, sse2[1]->BlendColorMask, sse2[1]->FillRect, nullptr}};
    if (Cy_VGBlendRectAVX2())
        builds.push_back({"256-bit", false, Cy_VGBlendRectAVX2(), Cy_VGBlendColorMaskAVX2(), Cy_VGFillRectAVX2(),
                          Cy_VGBlendColorMaskRowsAVX2()});
    std::mt19937 rng(73);
    auto byte = [&]() -> uint32_t {
        const uint32_t r = rng() % 6;
        return r == 0 ? 0u : r == 1 ? 255u : rng() % 256;
    };
    for (const Build& b : builds) {
        SCOPED_TRACE(b.name);
        const Cy_VGSpanSlots& scalar = Cy_VGSpanSlotsPortable(1, b.keep);
        for (int run = 1; run <= 67; ++run) {
            for (int round = 0; round < 36; ++round) {
                const int kind = round % 3, offset = (round / 3) % 4, rows = 1 + round / 12;
                const int skip = 2 + int(rng() % 5);
                const int stride = run + skip, size = offset + rows * stride + 2;
                std::vector<uint32_t> want(static_cast<size_t>(size) + 1);
                for (uint32_t& p : want)
                    p = Pack(rng() % 256, rng() % 256, rng() % 256, byte());
                // Each row's own coverage, run bytes apart.
                std::vector<uint8_t> cov(static_cast<size_t>(run * rows));
                for (int i = 0; i < run * rows;) {
                    const uint32_t stretch = rng() % 3;
                    for (int k = 1 + int(rng() % 12); k > 0 && i < run * rows; --k, ++i)
                        cov[size_t(i)] = uint8_t(stretch == 0 ? 0 : stretch == 1 ? 255 : rng() % 256);
                }
                const uint32_t colour = Pack(rng() % 256, rng() % 256, rng() % 256, rng() % 2 ? 255u : byte());
                const int weight = 1 + int(rng() % 254);
                std::vector<uint32_t> got = want;
                uint32_t* first = got.data() + 1 + offset;
                uint32_t* model = want.data() + 1 + offset;
                if (kind == 0) {
                    b.rect(first, &colour, weight, rows, run, skip);
                    scalar.BlendRect(model, &colour, weight, rows, run, skip);
                } else if (kind == 1) {
                    b.fill(first, colour, rows, run, skip);
                    scalar.FillRect(model, colour, rows, run, skip);
                } else {
                    for (int y = 0; y < rows; ++y) {
                        if (!b.maskRows)
                            b.mask(first + y * stride, run, &colour, cov.data() + y * run);
                        scalar.BlendColorMask(model + y * stride, run, &colour, cov.data() + y * run);
                    }
                    // Room for the pixels alone, or for the skip after them.
                    if (b.maskRows)
                        b.maskRows(first, stride, run, rows, round % 2 ? run : stride, &colour, cov.data(), run);
                }
                ASSERT_EQ(got, want) << (kind == 0 ? "rectangle" : kind == 1 ? "fill" : "mask") << ", " << run << " pixels at offset "
                                     << offset << ", " << rows << " rows, weight " << weight;
            }
        }
    }
}

// The 256-bit colour mask over a glyph's rows against the scalar loop row
// by row, as text reaches it: cuts of 1 to 20 pixels starting 0 to 3 bytes
// into rows of a mask whose stride is a multiple of four (a clipped glyph),
// 1 to 13 rows (so both the two-row steps of narrow cuts and an odd last
// row), rows with no coverage among others, opaque and translucent colours,
// with room past the pixels (whole steps) and without (masked steps).
// The mask ends with its last row's cut, so a read past it is caught, and
// guard pixels between the target rows must stay as they were.
TEST(SpanBuildDifferences, ColourMaskRowsOfClippedGlyphs)
{
    const Cy_VGBlendColorMaskRowsFn maskRows = Cy_VGBlendColorMaskRowsAVX2();
    if (!maskRows)
        GTEST_SKIP() << "no AVX2 on this processor";
    const Cy_VGSpanSlots& scalar = Cy_VGSpanSlotsPortable(1, false);
    std::mt19937 rng(113);
    for (int count = 1; count <= 20; ++count) {
        for (int offset = 0; offset < 4; ++offset) {
            for (int rows = 1; rows <= 13; ++rows) {
                const int coverStride = ((offset + count + 3) & ~3) + 4 * int(rng() % 2);
                std::vector<uint8_t> cov(size_t((rows - 1) * coverStride + offset + count));
                for (int y = 0; y < rows; ++y) {
                    const uint32_t kind = rng() % 4;  // 0: a row without coverage
                    for (int x = 0; x < count; ++x) {
                        const uint32_t r = rng() % 4;
                        cov[size_t(y * coverStride + offset + x)] =
                            uint8_t(kind == 0 ? 0 : r == 0 ? 0 : r == 1 ? 255 : rng() % 256);
                    }
                }
                const int dstStride = count + 1 + int(rng() % 4);
                std::vector<uint32_t> want(size_t(rows * dstStride + 2));
                for (uint32_t& p : want)
                    p = Pack(rng() % 256, rng() % 256, rng() % 256, rng() % 256);
                std::vector<uint32_t> got = want;
                const uint32_t colour =
                    Pack(rng() % 256, rng() % 256, rng() % 256, rng() % 3 ? 255u : rng() % 256);
                // Room for the pixels alone (masked steps) or up to the
                // next row's guard.
                const int room = rng() % 2 ? count : dstStride;
                maskRows(got.data() + 1, dstStride, count, rows, room, &colour, cov.data() + offset, coverStride);
                for (int y = 0; y < rows; ++y)
                    scalar.BlendColorMask(want.data() + 1 + y * dstStride, count, &colour,
                                          cov.data() + offset + y * coverStride);
                ASSERT_EQ(got, want) << count << " pixels at " << offset << ", " << rows << " rows "
                                     << coverStride << " bytes apart, room " << room;
            }
        }
    }
}

TEST(AlphaTable, Entries)
{
    EXPECT_EQ(g_VGAlphaTable.entry[128][128], 192);
    for (int v = 0; v < 256; ++v) {
        EXPECT_EQ(g_VGAlphaTable.entry[0][v], v);
        EXPECT_EQ(g_VGAlphaTable.entry[v][0], v);
        EXPECT_EQ(g_VGAlphaTable.entry[255][v], 255);
        for (int w = 0; w < 256; w += 17)
            EXPECT_EQ(g_VGAlphaTable.entry[v][w], v + w - ((v * w + 255) >> 8));
    }
}

TEST(SimdLevel, ProbedOnceAndOverridable)
{
    CySetSimdLevel(-1);
#if defined(__x86_64__)
    EXPECT_EQ(CyGetSimdLevel(), 2);
#endif
    CySetSimdLevel(0);
    EXPECT_EQ(CyGetSimdLevel(), 0);
    CySetSimdLevel(-1);
    EXPECT_GE(CyGetSimdLevel(), 0);
}

TEST(Surface, BindKeepsSizeForNullPixels)
{
    uint32_t px[4] = {};
    Cy_VGSurface s;
    EXPECT_EQ(s.pixels, nullptr);
    ASSERT_NE(s.BlendRect, nullptr);
    s.Bind(px, 2, 2, true);
    s.Bind(nullptr, 7, 7, false);
    EXPECT_EQ(s.width, 2);
    EXPECT_EQ(s.height, 2);
    EXPECT_EQ(s.keepAlpha, 0);
}

}  // namespace

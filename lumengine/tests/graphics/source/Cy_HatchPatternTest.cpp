// Hatch patterns: where each style's lines lie, the 8-aligned runs a row
// is laid in, the pattern weighed by a band's covers, and the styles and
// brushes that have no pattern.
#include "lumengine/graphics/source/Cy_HatchPattern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace lumrt {
namespace {

struct Band {
    Band() : band(Cy_VGScanlineBand::Allocate()) {}
    ~Band() { band->ReleaseAndFree(1); }
    Cy_VGScanlineBand* operator->() const { return band; }
    Cy_VGScanlineBand& operator*() const { return *band; }
    Cy_VGScanlineBand* band;
};

// The spans' extents, and every covered column's cover.
std::vector<std::pair<int, int>> Extents(const Cy_VGScanlineBand& band)
{
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < band.count; ++i)
        out.emplace_back(band.spans[i]->left, band.spans[i]->right);
    return out;
}

std::map<int, int> Covers(const Cy_VGScanlineBand& band)
{
    std::map<int, int> out;
    for (int i = 0; i < band.count; ++i) {
        const Cy_VGSpan& s = *band.spans[i];
        for (int x = s.left; x < s.right; ++x)
            out[x] = s.IsPerPixel() ? s.covers[x - s.left] : s.cover;
    }
    return out;
}

TEST(Cy_HatchPattern, EachStyleDrawsItsLines)
{
    // Where a style has a line (cover 0), by cell column c and row r.
    struct Row {
        int32_t style;
        bool (*line)(int c, int r);
    } rows[] = {
        {1, [](int, int r) { return r == 7; }},
        {2, [](int c, int) { return c == 7; }},
        {3, [](int c, int r) { return c == r; }},
        {4, [](int c, int r) { return c + r == 7; }},
        {5, [](int c, int r) { return c == 7 || r == 7; }},
        {6, [](int c, int r) { return c == r || c + r == 7; }},
        {7, [](int c, int r) { return (r % 2 == 0) != (c % 4 == 0); }},
        {8, [](int c, int r) { return (c + r) % 2 == 1; }},
    };
    for (const Row& row : rows) {
        const Cy_HatchPattern pattern{Cy_Colorref{}, row.style};
        const uint8_t* table = pattern.GetHatchTable();
        ASSERT_NE(table, nullptr) << row.style;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                ASSERT_EQ(table[r * 8 + c], row.line(c, r) ? 0 : 255) << row.style << " " << c << "," << r;
    }
}

TEST(Cy_HatchPattern, StylesOutsideOneToEightAndMissingPatternsDrawNothing)
{
    for (int32_t style : {0, 9, -1, INT32_MIN, INT32_MAX}) {
        const Cy_HatchPattern pattern{Cy_Colorref{0, 0, 255, 255}, style};
        EXPECT_EQ(pattern.GetHatchTable(), nullptr) << style;
        EXPECT_EQ(CyHatchTableOf(&pattern), nullptr) << style;
        Band row, band;
        band->AddSpan(0, 40, 255);
        EXPECT_FALSE(pattern.AddPatternRow(*row, 0, 0, 40)) << style;
        EXPECT_FALSE(pattern.AddPatternRowMasked(*row, *band, 0)) << style;
        EXPECT_EQ(row->count, 0) << style;
    }
    EXPECT_EQ(CyHatchTableOf(nullptr), nullptr);
    const Cy_HatchPattern good{Cy_Colorref{}, 8};
    EXPECT_EQ(CyHatchTableOf(&good), good.GetHatchTable());
}

TEST(Cy_HatchPattern, RowsAreLaidInRunsAlignedToEight)
{
    // Style 8 over a band from column 13 to column 30.
    std::vector<std::pair<int, int>> runs;
    for (int x = 13; x < 30;) {
        const int to = Cy_HatchPattern::RunEnd(x, 30);
        runs.emplace_back(x, to);
        x = to;
    }
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{13, 16}, {16, 24}, {24, 30}}));
    EXPECT_EQ(Cy_HatchPattern::RunEnd(-3, 100), 0);
    EXPECT_EQ(Cy_HatchPattern::RunEnd(-8, 100), 0);
    EXPECT_EQ(Cy_HatchPattern::RunEnd(INT32_MAX - 2, INT32_MAX), INT32_MAX);

    // Each run skips its own leading line cells: row 0 starts on a line
    // at 13 and at 16 on colour, row 1 the other way round.
    const Cy_HatchPattern pattern{Cy_Colorref{}, 8};
    Band even, odd;
    ASSERT_TRUE(pattern.AddPatternRow(*even, 0, 13, 30));
    ASSERT_TRUE(pattern.AddPatternRow(*odd, 9, 13, 30));
    EXPECT_EQ(Extents(*even), (std::vector<std::pair<int, int>>{{14, 16}, {16, 24}, {24, 30}}));
    EXPECT_EQ(Extents(*odd), (std::vector<std::pair<int, int>>{{13, 16}, {17, 24}, {25, 30}}));
    for (const auto& [x, cover] : Covers(*even))
        ASSERT_EQ(cover, x % 2 == 0 ? 255 : 0) << x;
    for (const auto& [x, cover] : Covers(*odd))
        ASSERT_EQ(cover, x % 2 == 1 ? 255 : 0) << x;

    // Left of column 0 the cells repeat as on the right.
    const Cy_HatchPattern diagonal{Cy_Colorref{}, 3};
    Band left;
    ASSERT_TRUE(diagonal.AddPatternRow(*left, -6, -20, 4));
    for (int x = -20; x < 4; ++x) {
        const auto covers = Covers(*left);
        const auto it = covers.find(x);
        const bool line = ((x % 8) + 8) % 8 == 2;
        EXPECT_EQ(it == covers.end() ? 0 : it->second, line ? 0 : 255) << x;
    }
}

TEST(Cy_HatchPattern, TheBandsCoversWeighThePattern)
{
    // Style 2 (a line at every column 7 mod 8) over a band with a full
    // span, a gap, an edge of per-pixel covers and a span at half opacity.
    const Cy_HatchPattern pattern{Cy_Colorref{}, 2};
    Band band, row;
    band->AddSpan(3, 17, 255);
    const uint8_t edge[] = {40, 200, 255};
    band->AddCovers(20, 23, edge);
    band->AddSpan(23, 33, 128);
    ASSERT_TRUE(pattern.AddPatternRowMasked(*row, *band, 4));

    std::map<int, int> expected;
    for (int x = 3; x < 17; ++x)
        expected[x] = x % 8 == 7 ? 0 : 255;
    expected[20] = 40, expected[21] = 200, expected[22] = 255;
    for (int x = 23; x < 33; ++x)
        expected[x] = x % 8 == 7 ? 0 : 128;
    std::map<int, int> got = Covers(*row);
    std::erase_if(got, [](const auto& kv) { return kv.second == 0; });
    std::erase_if(expected, [](const auto& kv) { return kv.second == 0; });
    EXPECT_EQ(got, expected);
    // Nothing in the gap, nothing outside the band.
    for (const auto& [x, cover] : Covers(*row))
        EXPECT_TRUE((x >= 3 && x < 17) || (x >= 20 && x < 33)) << x;

    // An empty band gives an empty row; a far gap costs nothing.
    Band none, sparse, out;
    EXPECT_TRUE(pattern.AddPatternRowMasked(*out, *none, 0));
    EXPECT_EQ(out->count, 0);
    sparse->AddSpan(-2000000000, -1999999990, 255);
    sparse->AddSpan(2000000000, 2000000004, 255);
    ASSERT_TRUE(pattern.AddPatternRowMasked(*out, *sparse, 0));
    EXPECT_EQ(Covers(*out).size(), 14u);
}

}  // namespace
}  // namespace lumrt

// The eight hatch patterns and the rows the render core lays from them.
#include "lumengine/graphics/source/Cy_HatchPattern.h"

#include <algorithm>
#include <array>

namespace lumrt {

namespace {

// The patterns as drawn: '#' a pixel of the colour, '.' a pixel of a line;
// rows 0..7 from the top, columns 0..7 from the left.
constexpr const char* kHatchRows[8] = {
    "######## ######## ######## ######## ######## ######## ######## ........",
    "#######. #######. #######. #######. #######. #######. #######. #######.",
    ".####### #.###### ##.##### ###.#### ####.### #####.## ######.# #######.",
    "#######. ######.# #####.## ####.### ###.#### ##.##### #.###### .#######",
    "#######. #######. #######. #######. #######. #######. #######. ........",
    ".######. #.####.# ##.##.## ###..### ###..### ##.##.## #.####.# .######.",
    "#...#... .###.### #...#... .###.### #...#... .###.### #...#... .###.###",
    "#.#.#.#. .#.#.#.# #.#.#.#. .#.#.#.# #.#.#.#. .#.#.#.# #.#.#.#. .#.#.#.#",
};

constexpr std::array<uint8_t, 8 * 64> MakeHatchTables()
{
    std::array<uint8_t, 8 * 64> tables{};
    for (int style = 0; style < 8; ++style) {
        int cell = 0;
        for (const char* c = kHatchRows[style]; *c; ++c) {
            if (*c != ' ')
                tables[size_t(style * 64 + cell++)] = *c == '#' ? 255 : 0;
        }
    }
    return tables;
}

constexpr std::array<uint8_t, 8 * 64> kHatchTables = MakeHatchTables();

}  // namespace

const uint8_t* Cy_HatchPattern::GetHatchTable() const
{
    if (style < kFirstStyle || style > kLastStyle)
        return nullptr;
    return kHatchTables.data() + (style - kFirstStyle) * 64;
}

const uint8_t* CyHatchTableOf(const Cy_HatchPattern* pattern)
{
    return pattern ? pattern->GetHatchTable() : nullptr;
}

int32_t Cy_HatchPattern::RunEnd(int32_t x, int32_t right)
{
    const int64_t next = (int64_t(x) & ~int64_t(7)) + 8;
    return int32_t(std::min<int64_t>(next, right));
}

bool Cy_HatchPattern::AddPatternRow(Cy_VGScanlineBand& row, int32_t y, int32_t left, int32_t right) const
{
    const uint8_t* table = GetHatchTable();
    if (!table)
        return false;
    // x & 7 and y & 7 are the cell's column and row for negative
    // coordinates too.
    const uint8_t* cells = table + 8 * (y & 7);
    for (int32_t x = left; x < right;) {
        const int32_t to = RunEnd(x, right);
        row.AddCovers(x, to, cells + (x & 7));
        x = to;
    }
    return true;
}

bool Cy_HatchPattern::AddPatternRowMasked(Cy_VGScanlineBand& row, const Cy_VGScanlineBand& band, int32_t y) const
{
    const uint8_t* table = GetHatchTable();
    if (!table)
        return false;
    // Runs are laid span by span: a gap between spans has no cover to
    // weigh, however wide it is. Each run stays aligned to the pattern.
    const uint8_t* cells = table + 8 * (y & 7);
    int32_t cursor = 0;
    for (int32_t i = 0; i < band.count; ++i) {
        const Cy_VGSpan& span = *band.spans[i];
        for (int32_t x = span.left; x < span.right;) {
            const int32_t to = RunEnd(x, span.right);
            row.AddCoversMasked(band, cursor, x, to, cells + (x & 7));
            x = to;
        }
    }
    return true;
}

}  // namespace lumrt

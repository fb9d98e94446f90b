// A hatch fill: one colour laid through an 8 x 8 pattern of lines, the
// same cell for every pixel (x, y) with equal x mod 8 and y mod 8. The
// pattern makes the covers of one row at a time for the render core,
// either over a whole extent or weighed by a band's own covers.
#pragma once

#include "lumengine/graphics/bands/Cy_VGScanlineBand.h"
#include "lumengine/graphics/span/Cy_Colorref.h"

#include <cstdint>

namespace lumrt {

struct Cy_HatchPattern {
    // Styles: 1 horizontal lines, 2 vertical lines, 3 and 4 the two
    // diagonals, 5 a grid, 6 a diagonal cross, 7 a lattice, 8 a
    // checkerboard.
    static constexpr int32_t kFirstStyle = 1;
    static constexpr int32_t kLastStyle = 8;

    Cy_Colorref colour;
    int32_t style = 0;

    // The style's covers, row y mod 8 at [8 * (y mod 8)], each 255 (the
    // colour) or 0 (a line); null for a style outside 1..8, which has no
    // pattern and draws nothing.
    const uint8_t* GetHatchTable() const;

    // Where a run of pattern covers that starts at column x ends: at the
    // next multiple of 8, or at right when that comes first. Rows are laid
    // in such runs, so that every run after the first reads one whole row
    // of the table.
    static int32_t RunEnd(int32_t x, int32_t right);

    // Appends row y's covers over [left, right) to the row band. False,
    // with nothing appended, when the style has no pattern.
    bool AddPatternRow(Cy_VGScanlineBand& row, int32_t y, int32_t left, int32_t right) const;

    // Row y of the pattern weighed by a band's covers: each pixel takes
    // the smaller of its pattern cover and its cover in the band, so
    // anti-aliased edges, the gaps between the band's spans and an opacity
    // folded into the band show through. False, with nothing appended,
    // when the style has no pattern.
    bool AddPatternRowMasked(Cy_VGScanlineBand& row, const Cy_VGScanlineBand& band, int32_t y) const;
};

// The table of a brush's pattern: null when the brush has no pattern or
// the pattern's style has no table; either draws nothing.
const uint8_t* CyHatchTableOf(const Cy_HatchPattern* pattern);

}  // namespace lumrt

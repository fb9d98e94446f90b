// The codes by which the grid and its parts name a place: rows (body 0 or
// more, head -1, summary -2), pivots (body 0 or more, left -1, right -2),
// band types and "not set". The grid is one of these, so its own code
// and its callers write them as Cy_Grid::kRowHead and the like; the
// parts' records below the grid take them from here.
#pragma once

#include <cstdint>

struct Cy_GridCodes {
    // Position codes: rows (body 0 or more, head -1, summary -2), pivots
    // (body 0 or more, left -1, right -2), band types, and "not set".
    enum : int32_t {
        kRowHead = -1,
        kRowSumm = -2,
        kNoRow = -9,
        kPivotLeft = -1,
        kPivotRight = -2,
        kNoPivot = -9,
        kBandBody = 0,
        kBandHead = -1,
        kBandSumm = -2,
        kBandLeft = -4,
        kBandRight = -8,
        kNoBand = -99,
    };
};

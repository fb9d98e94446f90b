// The select types as the selection's code tells them apart, and the row
// and column band a position lies in: shared by the selection's roads and
// the grid's entries into them.
#pragma once

#include "lumsheet/Format/Cy_GridCodes.h"

#include <cstdint>

namespace Cy_GridSelectTypes {

constexpr int32_t kRowType = 1, kCellType = 4, kMultiRow = 17;

inline bool IsAreaType(int32_t type) { return (type & 8) != 0; }
inline bool IsRowBased(int32_t type) { return type == kRowType || type == kMultiRow; }

// Column band of a pivot: body 0, left -4, right -8.
inline int32_t ColBandOf(int32_t pivot)
{
    return pivot == Cy_GridCodes::kPivotLeft    ? Cy_GridCodes::kBandLeft
           : pivot == Cy_GridCodes::kPivotRight ? Cy_GridCodes::kBandRight
                                                : 0;
}

inline int32_t RowBandOf(int32_t row) { return row >= 0 ? 0 : row; }

}  // namespace Cy_GridSelectTypes

// What the grid's event infos ask the grid that fired them: the dataset
// row and pivot behind a display row and pivot, the cell under a mouse
// record, and the clicked part of the clicked cell. An info without a grid
// (one made through its class object) keeps its stored values.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Grid;
struct CY_WINDOW_MESSAGE_ARGUMENT;

namespace cy_grid_info {

// A display row as the dataset's row; negative rows pass unchanged.
int32_t RealRow(const Cy_Grid* grid, int32_t row);
int32_t RealPvt(const Cy_Grid* grid, int32_t pivot);

// The position under a mouse record's window point.
struct Hit {
    int32_t row = -9, cell = -1, col = -1, pivot = -9, subRow = -1;
    int32_t mergeRow = -1, mergeCol = -1, mergeCell = -1;
};
// False (and the hit untouched) without a grid or a mouse record.
bool HitOf(Cy_Grid* grid, const CY_WINDOW_MESSAGE_ARGUMENT* record, Hit& out);

// The grid's click item now, "" without a grid.
Cy_XString ClickItem(Cy_Grid* grid);

// A counted hold on the grid for an info, which a script may keep past
// its firing; empty without a grid.
Cy_ObjectPtr HoldGrid(Cy_Grid* grid);

}  // namespace cy_grid_info

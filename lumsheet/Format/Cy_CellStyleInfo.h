// What a format cell keeps of its resolved style: the three records its
// style resolution fills (the normal look, the selected look, the look of
// the control drawn inside it) and the effective value of each style
// attribute that the grid's preparation of the cell for a row produced.
// A cell makes them on first need; a format of thousands of plain cells
// never does.
#pragma once

#include "lumsheet/Format/Cy_GridStyleInfo.h"

#include <cstdint>

// The selected look: six entries, numbered 1 to 6 in the order below.
struct Cy_CellSelStyleInfo {
    // The pseudo state to return to once the mouse leaves the row; the
    // grid writes it.
    int32_t pseudo = 0;
    int32_t reserved = 0;
    Cy_GridStyleEntry<Cy_BackGround> background;
    Cy_GridStyleEntry<Cy_Gradations> gradation;
    Cy_GridStyleEntry<Cy_Color> color;
    Cy_GridStyleEntry<Cy_Font> font;
    Cy_GridStyleEntry<Cy_Border> line;
    Cy_GridStyleEntry<Cy_Enum> linetype;
};

// The control's look: 17 sources without value parts, source n at n - 1.
struct Cy_CellCtrlStyleInfo {
    static constexpr int kCount = 17;
    int32_t pseudo = 0;
    int32_t reserved = 0;
    Cy_BindExprProperty sources[kCount];
};

struct Cy_CellStyleRecords {
    Cy_GridStyleInfo normal;
    Cy_CellSelStyleInfo selection;
    Cy_CellCtrlStyleInfo control;
};

class Cy_Cell;

// Whether the cell's look is the same on every row while its style stays
// resolved: no pseudo-state rules, and no style attribute, display or edit
// type, expand setting or resolved style value bound to the data or given
// by an expression. The painters then resolve such a cell once per paint
// and keep its effective values for the rows after.
bool CyIsCellLookRowFree(Cy_Cell& cell);

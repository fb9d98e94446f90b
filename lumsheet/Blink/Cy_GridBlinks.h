// Cy_GridBlinks: the grid's blinking cells as a part of their own. It owns
// the grid's blink table, which the cell style pass reads, starts a cell's
// blink and hands its end to the blink worker (Cy_CellBlinkThread), and
// reads the cells a script names. What it needs of the grid (the component
// the worker keeps alive, a band of a row, a redraw) it asks through the
// virtual questions below, which the grid answers
// (Core/Cy_GridBlinksOwner.cpp).
//
// The grid derives from this part, so its style pass and its tests reach
// the table and BlinkCell as the grid's own members.
#pragma once

#include "lumsheet/Format/Cy_CellBlink.h"

#include <cstdint>

class Cy_CellBand;
class Cy_Component;
class Cy_Variant;

class Cy_GridBlinks : public Cy_CellBlinkOwner {
public:
    // The cell blinks (its style resolves in the "blinked" state) for
    // period milliseconds from now; a cell blinking already starts its
    // period again. The grid redraws now and when the blink ends. 0.
    int32_t BlinkCell(int32_t row, int32_t cell, int32_t pivot, int32_t period);
    // The arguments of the script's blinkCell(row, cell or "id,id",
    // [pivot,] period): each cell named blinks; a result code.
    int32_t BlinkNamedCells(const Cy_Variant* args, int argc);

    // The cells of data rows that blink now (the blink worker's table).
    Cy_CellBlink* GetCellBlink() override { return &m_blinkCells; }
    Cy_CellBlink m_blinkCells;

protected:
    // The grid as the component the worker posts the blink's end to.
    virtual Cy_Component* BlinkComponent() = 0;
    // The band of a display row (head and summary codes included), null
    // for none.
    virtual Cy_CellBand* BlinkBand(int32_t row) const = 0;
    virtual void BlinkRedraw() = 0;

    ~Cy_GridBlinks() = default;
};

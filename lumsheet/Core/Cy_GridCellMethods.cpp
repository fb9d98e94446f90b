// The grid's script methods on one cell at a row and on the current cell:
// a cell's or sub-cell's display text and value, the current cell set by
// index or stepped to the next or previous editable cell, and whether the
// pointer rests on a selected cell. Every handler takes (arguments, count,
// out result) and returns a result code; a refused call changes nothing
// in the grid.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <algorithm>

namespace {

constexpr int32_t kOutOfRange = 0x5000002;
constexpr uint32_t kVkTab = 0x09;
constexpr int kTabForward = 0, kTabBackward = 2;

}  // namespace

// (row, cell[, sub-cell][, pivot]): the row code names the band (body 0
// or more, head -1, summary -2). The pivot counts only as the last of
// exactly one argument more than needed, so a longer call reads pivot 0.
int32_t Cy_Grid::CellOfMethodArgs(const Cy_Variant* args, int argc, bool sub, Cy_Cell*& cell, int32_t& row,
                                  int32_t& pivot) const
{
    cell = nullptr;
    const int needed = sub ? 3 : 2;
    if (!args || argc < needed)
        return CY_E_MORE_ARGUMENTS;
    row = args[0].ToInt32();
    pivot = argc == needed + 1 ? args[needed].ToInt32() : 0;
    Cy_CellBand* band = GetBand(row);
    cell = band ? band->Get(args[1].ToInt32()) : nullptr;
    if (cell && sub)
        cell = cell->SubGet(args[2].ToInt32());
    return cell ? 0 : kOutOfRange;
}

int32_t Cy_Grid::CellTextMethod(bool sub, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Cell* cell = nullptr;
    int32_t row = 0, pivot = 0;
    const int32_t code = CellOfMethodArgs(args, argc, sub, cell, row, pivot);
    if (code == 0)
        result = Cy_Variant(GetCellText(cell, row, pivot, 0));
    return code;
}

int32_t Cy_Grid::CellValueMethod(bool sub, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Cell* cell = nullptr;
    int32_t row = 0, pivot = 0;
    const int32_t code = CellOfMethodArgs(args, argc, sub, cell, row, pivot);
    if (code == 0)
        result = GetCellValue(cell, row, pivot, 0);
    return code;
}

int32_t Cy_Grid::method_getCellText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CellTextMethod(false, args, argc, result);
}

int32_t Cy_Grid::method_getCellValue(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CellValueMethod(false, args, argc, result);
}

int32_t Cy_Grid::method_getSubCellText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CellTextMethod(true, args, argc, result);
}

int32_t Cy_Grid::method_getSubCellValue(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CellValueMethod(true, args, argc, result);
}

// setCellPos(cell): the body cell at that index in the current row. A
// cell of the left or right columns lives in its band's pivot; a body
// column's cell keeps the current pivot.
int32_t Cy_Grid::method_setCellPos(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result = Cy_Variant(false);
    const int32_t index = args[0].ToInt32();
    Cy_CellBand* body = GetBodyBand();
    const Cy_Cell* cell = body ? body->Get(index) : nullptr;
    if (!cell)
        return 0;
    const int32_t bandPivot = GetBandPvtFormatCol(cell->GetCol());
    if (bandPivot == kNoPivot)
        return 0;
    const int32_t pivot = bandPivot < 0 ? bandPivot : std::max(m_current.m_nPivot, 0);
    result = Cy_Variant(ChangeCellPos(index, m_current.m_nRow, pivot, 0, 0, kNoRow, kNoRow) != 0);
    return 0;
}

int32_t Cy_Grid::method_isAboveSelected(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(m_wMouseOverStatus.current == kMouseOver && CheckSelectedCell(m_ptMouse) != 0);
    return 0;
}

// moveToNextCell and moveToPrevCell step as Tab and Shift+Tab do: to the
// next editable cell, wrapping into the next or previous row.
int32_t Cy_Grid::StepToEditCell(int tabDirection, Cy_Variant& result)
{
    int handled = 0;
    result = Cy_Variant(SelectCellKeyUpdate(handled, kVkTab, tabDirection, 1, 1) != 0);
    return 0;
}

int32_t Cy_Grid::method_moveToNextCell(const Cy_Variant*, int, Cy_Variant& result)
{
    return StepToEditCell(kTabForward, result);
}

int32_t Cy_Grid::method_moveToPrevCell(const Cy_Variant*, int, Cy_Variant& result)
{
    return StepToEditCell(kTabBackward, result);
}

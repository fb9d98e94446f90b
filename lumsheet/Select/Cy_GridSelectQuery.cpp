// Cy_Grid: what the selection holds, for painting, scripts and the
// libraries that read a grid's selection (the spreadsheet export and the
// grid contents editor call these directly). The areas are rectangles, one
// entry each, so every test is linear in the number of areas, never in
// rows. `working` reads the areas as edited, otherwise the published ones.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Area = Cy_Grid::Area;
using Field = int32_t Area::*;

const std::vector<Area>& AreasOf(const Cy_Grid& g, int working) { return working ? g.m_areas : g.m_realAreas; }

// The smallest start (or largest end) value over the areas; `none` when
// no area holds one.
int32_t Extreme(const std::vector<Area>& areas, Field field, bool smallest, int32_t none)
{
    int32_t result = none;
    for (const Area& a : areas) {
        const int32_t v = a.*field;
        if (v == none)
            continue;
        if (result == none || (smallest ? v < result : v > result))
            result = v;
    }
    return result;
}

// The row tests of an area for a cell: inside the row range, and at the
// start and end rows inside the sub-row bounds.
bool AdmitsRow(const Area& a, const Cy_RawCell& cell, int32_t row)
{
    if (row < a.startRow || row > a.endRow)
        return false;
    if (row == a.startRow && cell.GetRow() < a.startSubRow)
        return false;
    return !(row == a.endRow && a.endSubRow >= 0 && cell.GetRow() > a.endSubRow);
}

}  // namespace

int32_t Cy_Grid::IsInSeletedRow(int32_t row, int working) const
{
    for (const Area& a : AreasOf(*this, working))
        if (a.startRow <= row && row <= a.endRow)
            return 1;
    return 0;
}

int32_t Cy_Grid::IsInSeletedPvt(int32_t pivot, int working) const
{
    for (const Area& a : AreasOf(*this, working))
        if (a.startPivot <= pivot && pivot <= a.endPivot)
            return 1;
    return 0;
}

int32_t Cy_Grid::GetSeletedRowFirst(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::startRow, true, kNoRow);
}
int32_t Cy_Grid::GetSeletedRowLast(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::endRow, false, kNoRow);
}
int32_t Cy_Grid::GetSeletedPvtFirst(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::startPivot, true, kNoPivot);
}
int32_t Cy_Grid::GetSeletedPvtLast(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::endPivot, false, kNoPivot);
}
int32_t Cy_Grid::GetSeletedSubFirst(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::startSubRow, true, -1);
}
int32_t Cy_Grid::GetSeletedSubLast(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::endSubRow, false, -1);
}
int32_t Cy_Grid::GetSeletedColFirst(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::startCol, true, -1);
}
int32_t Cy_Grid::GetSeletedColLast(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::endCol, false, -1);
}

int32_t Cy_Grid::GetSeletedSubFirst(int32_t row, int working) const
{
    std::vector<Area> matching;
    for (const Area& a : AreasOf(*this, working))
        if (a.startRow == row)
            matching.push_back(a);
    return Extreme(matching, &Area::startSubRow, true, -1);
}

int32_t Cy_Grid::GetSeletedSubLast(int32_t row, int working) const
{
    std::vector<Area> matching;
    for (const Area& a : AreasOf(*this, working))
        if (a.endRow == row)
            matching.push_back(a);
    return Extreme(matching, &Area::endSubRow, false, -1);
}

int32_t Cy_Grid::GetSeletedColFirst(int32_t pivot, int working) const
{
    std::vector<Area> matching;
    for (const Area& a : AreasOf(*this, working))
        if (a.startPivot == pivot)
            matching.push_back(a);
    return Extreme(matching, &Area::startCol, true, -1);
}

int32_t Cy_Grid::GetSeletedColLast(int32_t pivot, int working) const
{
    std::vector<Area> matching;
    for (const Area& a : AreasOf(*this, working))
        if (a.startPivot == pivot)  // both ends match on the start pivot
            matching.push_back(a);
    return Extreme(matching, &Area::endCol, false, -1);
}

int32_t Cy_Grid::GetSelectRowCount() const
{
    if (m_nSelectType == 1 || m_nSelectType == 4)
        return 1;
    if (m_nSelectType != 17 && !(m_nSelectType & 8))
        return 0;
    const auto bound = [this](int32_t row) {
        return row >= 0 && m_pViewDataset ? m_pViewDataset->GetRawIndex(row, -1) : row;
    };
    int64_t total = 0;
    for (const Area& a : m_realAreas)
        total += std::llabs(int64_t(bound(a.endRow)) - bound(a.startRow)) + 1;
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

int32_t Cy_Grid::CheckSelectedCell(Cy_RawCell* cell, int32_t row, int32_t pivot) const
{
    if (!cell)
        return 0;
    if (m_nSelectType == 17)
        return CheckMultiCell(0, row, pivot);
    return CheckAreaCell(cell, row, pivot, 1, 1);
}

int32_t Cy_Grid::CheckSelectedCell(const Cy_Point& point)
{
    Cy_RawCell* cell = nullptr;
    int32_t row = kNoRow, pivot = kNoPivot, index = -1, band = kNoBand;
    if (!CheckBoundCell(&cell, nullptr, row, pivot, index, band, point, 0, 0))
        return 0;
    return CheckSelectedCell(cell, row, pivot);
}

int32_t Cy_Grid::CheckAreaCell(const Cy_RawCell* cell, int32_t row, int32_t, int checkRow, int) const
{
    if (!cell)
        return 0;
    for (const Area& a : m_realAreas) {
        if (checkRow && !AdmitsRow(a, *cell, row))
            continue;
        // A selected row's area names no columns (-1..-1): it holds them all.
        const bool wholeRows = a.startRow != kNoRow && a.startCol == -1 && a.endCol == -1;
        if (wholeRows || (a.startCol <= cell->GetCol() && cell->GetCol() <= a.endCol))
            return 1;
    }
    return 0;
}

int32_t Cy_Grid::CheckAreaCellLoc(const Cy_RawCell* cell, int32_t row, int32_t, int checkRow, int) const
{
    if (!cell)
        return 0;
    for (const Area& a : m_realAreas) {
        if (checkRow && !AdmitsRow(a, *cell, row))
            continue;
        int32_t edges = 0;
        if (row == a.startRow && cell->GetRow() == a.startSubRow)
            edges |= 2;
        if (row == a.endRow && cell->GetRow() + cell->GetRowSpan() == a.endSubRow + 1)
            edges |= 8;
        if (cell->GetCol() == a.startCol)
            edges |= 1;
        if (cell->GetCol() + cell->GetColSpan() == a.endCol + 1)
            edges |= 4;
        return edges;
    }
    return 0;
}

int32_t Cy_Grid::CheckAreaLoc(int32_t row, int32_t, int checkRow, int) const
{
    for (const Area& a : m_realAreas) {
        if (checkRow && (row < a.startRow || row > a.endRow))
            continue;
        return 5 | (row == a.startRow ? 2 : 0) | (row == a.endRow ? 8 : 0);
    }
    return 0;
}

int32_t Cy_Grid::CheckAreaSubCell(const Cy_RawCell* subCell, int32_t, int32_t) const
{
    if (!subCell)
        return 0;
    const Area& a = m_areas.back();
    const int32_t r = subCell->GetRow(), c = subCell->GetCol();
    return r >= a.endRow && r <= a.startRow && c >= a.endCol && c <= a.startCol ? 1 : 0;
}

int32_t Cy_Grid::method_isSelectedCell(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(false);
    if (!args || argc < 1)
        return 0;
    const Cy_XString bandName = argc > 1 ? args[1].Deref().ToString() : Cy_XString(__body);
    const int32_t bandType = GetBandType(bandName);
    Cy_CellBand* band = GetBand(bandName);
    if (!band || bandType == kNoBand)
        return 0;
    int32_t row = argc > 2 ? args[2].Deref().ToInt32() : 0;
    const int32_t pivot = argc > 3 ? args[3].Deref().ToInt32() : 0;
    if (bandType == kBandHead || bandType == kBandSumm)
        row = GetBandRow(bandType);
    Cy_RawCell* cell = band->Get(args[0].Deref().ToInt32());
    result = Cy_Variant(cell && CheckSelectedCell(cell, row, pivot) != 0);
    return 0;
}

// Cy_GridSelectQuery: what the selection holds, for painting, scripts and
// the libraries that read a grid's selection (the spreadsheet export and
// the grid contents editor call these directly). The areas are rectangles, one
// entry each, so every test is linear in the number of areas, never in
// rows. `working` reads the areas as edited, otherwise the published ones.
#include "lumsheet/Select/Cy_GridSelectQuery.h"

#include "lumsheet/Format/Cy_RawCell.h"

#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Area = Cy_GridSelectState::Area;
using Field = int32_t Area::*;

const std::vector<Area>& AreasOf(const Cy_GridSelectState& s, int working)
{
    return working ? s.m_areas : s.m_realAreas;
}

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

int32_t Cy_GridSelectQuery::IsInSeletedRow(int32_t row, int working) const
{
    for (const Area& a : AreasOf(*this, working))
        if (a.startRow <= row && row <= a.endRow)
            return 1;
    return 0;
}

int32_t Cy_GridSelectQuery::IsInSeletedPvt(int32_t pivot, int working) const
{
    for (const Area& a : AreasOf(*this, working))
        if (a.startPivot <= pivot && pivot <= a.endPivot)
            return 1;
    return 0;
}

int32_t Cy_GridSelectQuery::GetSeletedRowFirst(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::startRow, true, Cy_GridCodes::kNoRow);
}
int32_t Cy_GridSelectQuery::GetSeletedRowLast(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::endRow, false, Cy_GridCodes::kNoRow);
}
int32_t Cy_GridSelectQuery::GetSeletedPvtFirst(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::startPivot, true, Cy_GridCodes::kNoPivot);
}
int32_t Cy_GridSelectQuery::GetSeletedPvtLast(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::endPivot, false, Cy_GridCodes::kNoPivot);
}
int32_t Cy_GridSelectQuery::GetSeletedSubFirst(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::startSubRow, true, -1);
}
int32_t Cy_GridSelectQuery::GetSeletedSubLast(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::endSubRow, false, -1);
}
int32_t Cy_GridSelectQuery::GetSeletedColFirst(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::startCol, true, -1);
}
int32_t Cy_GridSelectQuery::GetSeletedColLast(int working) const
{
    return Extreme(AreasOf(*this, working), &Area::endCol, false, -1);
}

int32_t Cy_GridSelectQuery::GetSeletedSubFirst(int32_t row, int working) const
{
    std::vector<Area> matching;
    for (const Area& a : AreasOf(*this, working))
        if (a.startRow == row)
            matching.push_back(a);
    return Extreme(matching, &Area::startSubRow, true, -1);
}

int32_t Cy_GridSelectQuery::GetSeletedSubLast(int32_t row, int working) const
{
    std::vector<Area> matching;
    for (const Area& a : AreasOf(*this, working))
        if (a.endRow == row)
            matching.push_back(a);
    return Extreme(matching, &Area::endSubRow, false, -1);
}

int32_t Cy_GridSelectQuery::GetSeletedColFirst(int32_t pivot, int working) const
{
    std::vector<Area> matching;
    for (const Area& a : AreasOf(*this, working))
        if (a.startPivot == pivot)
            matching.push_back(a);
    return Extreme(matching, &Area::startCol, true, -1);
}

int32_t Cy_GridSelectQuery::GetSeletedColLast(int32_t pivot, int working) const
{
    std::vector<Area> matching;
    for (const Area& a : AreasOf(*this, working))
        if (a.startPivot == pivot)  // both ends match on the start pivot
            matching.push_back(a);
    return Extreme(matching, &Area::endCol, false, -1);
}

int32_t Cy_GridSelectQuery::GetSelectRowCount() const
{
    const int32_t selectType = QuerySelectType();
    if (selectType == 1 || selectType == 4)
        return 1;
    if (selectType != 17 && !(selectType & 8))
        return 0;
    Cy_FilteredDataset* view = QueryView();
    const auto bound = [view](int32_t row) { return row >= 0 && view ? view->GetRawIndex(row, -1) : row; };
    int64_t total = 0;
    for (const Area& a : m_realAreas)
        total += std::llabs(int64_t(bound(a.endRow)) - bound(a.startRow)) + 1;
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}


int32_t Cy_GridSelectQuery::CheckAreaCell(const Cy_RawCell* cell, int32_t row, int32_t, int checkRow, int) const
{
    if (!cell)
        return 0;
    for (const Area& a : m_realAreas) {
        if (checkRow && !AdmitsRow(a, *cell, row))
            continue;
        // A selected row's area names no columns (-1..-1): it holds them all.
        const bool wholeRows = a.startRow != Cy_GridCodes::kNoRow && a.startCol == -1 && a.endCol == -1;
        if (wholeRows || (a.startCol <= cell->GetCol() && cell->GetCol() <= a.endCol))
            return 1;
    }
    return 0;
}

int32_t Cy_GridSelectQuery::CheckAreaCellLoc(const Cy_RawCell* cell, int32_t row, int32_t, int checkRow, int) const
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

int32_t Cy_GridSelectQuery::CheckAreaLoc(int32_t row, int32_t, int checkRow, int) const
{
    for (const Area& a : m_realAreas) {
        if (checkRow && (row < a.startRow || row > a.endRow))
            continue;
        return 5 | (row == a.startRow ? 2 : 0) | (row == a.endRow ? 8 : 0);
    }
    return 0;
}

int32_t Cy_GridSelectQuery::CheckAreaSubCell(const Cy_RawCell* subCell, int32_t, int32_t) const
{
    if (!subCell)
        return 0;
    const Area& a = m_areas.back();
    const int32_t r = subCell->GetRow(), c = subCell->GetCol();
    return r >= a.endRow && r <= a.startRow && c >= a.endCol && c <= a.startCol ? 1 : 0;
}


// Cy_Grid: what the selection asks of the grid (Select/Cy_GridSelectOwner.h)
// and the grid's entries into the selection that need more of the grid:
// the datasets following the current row, the select events, a move
// that commits the open edit first, the focus key's first cell,
// selectAll and the selected-cell questions of scripts and the pointer.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"
#include "Select/Cy_GridSelectTypes_p.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_FilteredDataset.h"

#include "lumbase/value/Cy_VariantArray.h"

#include <algorithm>
#include <vector>

using namespace Cy_GridSelectTypes;

namespace {

// What screen readers are told when the focus moves to another cell.
constexpr uint32_t kAccessibleFocusEvent = 0x8005;

}  // namespace

// --- what the selection asks ----------------------------------------------------------------------

Cy_GridCellPos& Cy_Grid::SelectCurrent() { return m_current; }
const Cy_GridCellPos& Cy_Grid::SelectCurrent() const { return m_current; }
int32_t Cy_Grid::SelectMoveCurrent(int32_t cell, int32_t row, int32_t pivot, int32_t mode)
{
    return ChangeCurrent(cell, row, pivot, mode);
}
int32_t Cy_Grid::SelectAreaType() const { return m_nAreaSelectType; }
int32_t Cy_Grid::SelectPivotCount() const { return m_nPivotCount; }
uint16_t Cy_Grid::SelectDragWord() const { return m_wMouseDragStatus.current; }
bool Cy_Grid::SelectFiringMoving() const { return m_wEventFireStatus.Has(kFiringMoving); }
bool Cy_Grid::SelectInDesign() const { return IsDesignMode() != 0; }
Cy_CellBand* Cy_Grid::SelectBand(int32_t row) const { return GetBand(row); }
Cy_RawCell* Cy_Grid::SelectCell(int32_t cell, int32_t row, int32_t pivot) const { return GetCell(cell, row, pivot); }
int32_t Cy_Grid::SelectKeyToRow(int32_t key) const { return DispKeyToRow(key); }
int32_t Cy_Grid::SelectRowToKey(int32_t row) const { return RowToDispKey(row); }
int32_t Cy_Grid::SelectKeyToPvt(int32_t key) const { return DispKeyToPvt(key); }
int32_t Cy_Grid::SelectPvtToKey(int32_t pivot) const { return PvtToDispKey(pivot); }
int32_t Cy_Grid::SelectFormatExtent() { return std::max(GetFormatMaxCol(nullptr), GetFormatMaxRow(nullptr)); }
Cy_Rect Cy_Grid::SelectCellRect(Cy_RawCell* cell, Cy_CellBand* band, int32_t row, int32_t pivot)
{
    Cy_Rect work;
    return GetCellRect(work, cell, nullptr, band, row, pivot, 0, 0);
}
int32_t Cy_Grid::PublishedSelectCount() const { return m_nSelectCount; }
void Cy_Grid::PublishSelectCount(int32_t count) { m_nSelectCount = count; }

namespace {

// The script arrays mirror the real areas; they are made on first read.
void Mirror(Cy_ObjectPtrT<Cy_VariantArrayObject>& array, const std::vector<Cy_GridSelectState::Area>& areas,
            int32_t Cy_GridSelectState::Area::*field)
{
    if (!array)
        array = new Cy_VariantArrayObject;
    if (!array)
        return;
    array->RemoveAll();
    for (const Cy_GridSelectState::Area& area : areas)
        if (array->Add(Cy_Variant(area.*field)) < 0)
            return;
}

}  // namespace

void Cy_Grid::MirrorPublishedAreas()
{
    Mirror(m_arrSelectStartRow, m_realAreas, &Area::startRow);
    Mirror(m_arrSelectStartCol, m_realAreas, &Area::startCol);
    Mirror(m_arrSelectStartSubRow, m_realAreas, &Area::startSubRow);
    Mirror(m_arrSelectStartPivot, m_realAreas, &Area::startPivot);
    Mirror(m_arrSelectEndRow, m_realAreas, &Area::endRow);
    Mirror(m_arrSelectEndCol, m_realAreas, &Area::endCol);
    Mirror(m_arrSelectEndSubRow, m_realAreas, &Area::endSubRow);
    Mirror(m_arrSelectEndPivot, m_realAreas, &Area::endPivot);
}

bool Cy_Grid::EnterSelectChange()
{
    if (m_wSelectStatus.current == 1)
        return false;
    m_wSelectStatus.Change(1);
    (void)onchange_select(nullptr);
    return true;
}

void Cy_Grid::LeaveSelectChange()
{
    (void)PrepareEditIme(0);
    m_wSelectStatus.Change(0);
    (void)onchange_select(nullptr);
}

void Cy_Grid::SelectScrollTo(int32_t cell, int32_t row, int32_t pivot) { (void)ChangeScroll(cell, row, pivot, 0); }
void Cy_Grid::SelectRedraw() { Redraw(4); }

// --- the dataset's row and the select events ------------------------------------------------------

int32_t Cy_Grid::ChangeDataPosition()
{
    Current& c = m_current;
    const int32_t bits = (c.m_nRow != c.m_nPrevRow ? 4 : 0) | (c.m_nPivot != c.m_nPrevPivot ? 2 : 0) |
                         (c.m_nCell != c.m_nPrevCell ? 1 : 0);
    if (((bits & 4) && c.m_nRow < 0) || ((bits & 2) && c.m_nPivot < kPivotRight) ||
        m_wDatasetStatus.current == 0x20 || bits == 1)
        return bits;
    int32_t row = c.m_nRow, previous = c.m_nPrevRow;
    if (m_pViewDataset) {
        row = m_pViewDataset->GetRawRowPos(c.m_nRow, -1);
        previous = m_pViewDataset->GetRawRowPos(c.m_nPrevRow, -1);
    }
    if (!m_pBindDataset) {
        if ((bits & 4) && m_pViewDataset)
            (void)m_pViewDataset->SetRowPosition(c.m_nRow, 1);
        return bits;
    }
    if (!(bits & 4))
        return bits;
    const int32_t answer = m_pBindDataset->SetRowPosition(row, 1);
    if (answer < 0 || answer == previous) {
        // Refused (or left where it was): the grid stays where it was too.
        c.m_nRow = c.m_nPrevRow;
        c.m_nPivot = c.m_nPrevPivot;
        c.m_nCell = c.m_nPrevCell;
        c.m_nSubRow = c.m_nPrevSubRow;
        c.m_nCol = c.m_nPrevCol;
        return 0;
    }
    if (m_pViewDataset)
        (void)m_pViewDataset->SetRowPosition(c.m_nRow, 1);
    return bits;
}

int32_t Cy_Grid::FireSelectEvent(int sub)
{
    m_wEventFireStatus.Set(kFiringSelect);
    int32_t result = 0;
    Cy_EventObject* event = sub ? m_evtOnSubSelectChanged.Get() : m_evtOnSelectChanged.Get();
    const Current& c = m_current;
    const bool unchanged = (m_nSelectType == kRowType && c.m_nRow == c.m_nPrevRow) ||
                           (m_nSelectType == kCellType && c.m_nRow == c.m_nPrevRow && c.m_nCell == c.m_nPrevCell &&
                            c.m_nPivot == c.m_nPrevPivot);
    if (enableEvent && event && event->GetHandlerCount() > 0) {
        if (!sub && unchanged) {
            result = -1;
        } else {
            const Cy_ObjectPtrT<Cy_EventObject> hold(event);
            const Cy_ObjectPtrT<Cy_GridSelectEventInfo> info(NewSelectInfo(sub));
            if (!sub && m_wSelectStatus.current == 1)
                m_wSelectStatus.Change(0);  // a handler may move the selection
            (void)onchange_select(nullptr);
            if (info)
                (void)hold->FireEvent(this, info.Get(), 0);  // every handler hears it
        }
    }
    // Screen readers follow the current cell through every selection
    // change, the ones no script listens to included.
    if (result != -1) {
        if (Cy_CellBand* band = GetBand(m_current.m_nRow))
            band->NotifyEvent(kAccessibleFocusEvent, band->ConvertCellToChildID(m_current.m_nCell, m_current.m_nRow));
    }
    m_wEventFireStatus.Clear(kFiringSelect);
    return result;
}

// --- the other entries ------------------------------------------------------------------------

int32_t Cy_Grid::ChangeSelectFocusKey(int32_t direction, uint32_t)
{
    // The first editable cell in the direction, else the first (or,
    // backwards, the last) selectable cell takes the focus.
    Cy_RawCell* found = nullptr;
    int32_t row = kNoRow, pivot = kNoPivot, cell = -1;
    if (!CheckFirstEditCell(&found, nullptr, row, pivot, cell, direction, 1)) {
        if (direction == 2)
            (void)CheckLastCell(&found, nullptr, row, pivot, cell, 0, 1);
        else
            (void)CheckFirstCell(&found, nullptr, row, pivot, cell, 0, 1);
    }
    if (!found)
        return 0;
    pivot = GetBandPvtFormatCol(found->GetCol());
    return ChangeSelect(cell, row, pivot, 0, 0, kNoRow, kNoRow);
}

int32_t Cy_Grid::ChangeCellPos(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force,
                               int32_t clearRow, int32_t ignored)
{
    if (!CheckValidCell(cell, row, pivot, IsRowBased(m_nSelectType) ? 0 : 1))
        return 0;
    const Current& c = m_current;
    bool change = force || cell != c.m_nCell || row != c.m_nRow || pivot != c.m_nPivot;
    if (!change && !force && (m_nSelectType == kMultiRow || IsAreaType(m_nSelectType)))
        change = !IsInSeletedRow(c.m_nRow, 0);
    if (!change)
        return 0;
    // The open edit commits first; a refused commit keeps the cell.
    int32_t committed = 0;
    if (EndCellEdit(committed, 1))
        return 0;
    // A move the dataset's row change makes while this one runs is no
    // move of its own: the editor opens once, for the outer one.
    const int32_t moved = ChangeSelect(cell, row, pivot, mode, force, clearRow, ignored);
    if (moved && m_nAutoEnter == 1 && focusStatus == CY_STATUS_FOCUSED && m_wMouseDragStatus.current == 0)
        (void)StartCellEdit(nullptr);
    return 1;
}

int32_t Cy_Grid::SelectAll()
{
    if (m_nSelectType == kRowType || m_nSelectType == kCellType || !m_pBody || !m_pCols)
        return 0;
    (void)ClearSelect();
    // The first cell: the one at row 0 and column 0, or failing that the
    // first one of row 0; the last: the one that reaches furthest right.
    const Cy_RawCell* first = nullptr;
    const Cy_RawCell* last = nullptr;
    for (int i = 0; i < m_pBody->Count(); ++i) {
        const Cy_Cell* cell = m_pBody->Get(i);
        if (!cell)
            continue;
        if (cell->GetRow() == 0 && (!first || cell->GetCol() < first->GetCol()))
            first = cell;
        if (!last || cell->GetCol() + cell->GetColSpan() >= last->GetCol() + last->GetColSpan())
            last = cell;
    }
    if (!first || !last || m_nRowCount <= 0)
        return 0;
    Area& a = m_areas.back();
    a.startRow = 0;
    a.startCol = first->GetCol();
    a.startSubRow = first->GetRow();
    a.startPivot = 0;
    a.endRow = m_nRowCount - 1;
    a.endCol = last->GetCol();
    a.endSubRow = last->GetRow();
    a.endPivot = 0;
    if (m_nSelectType == kMultiRow)
        (void)SetSelectMark(0, m_nRowCount - 1, 1, 0);
    m_bLastAreaFree = 0;
    (void)UpdateRealSelect(0);
    (void)FireSelectEvent(0);
    (void)ClearSubSelect();
    Redraw(4);
    m_nSelectState = 1;
    return 1;
}

int32_t Cy_Grid::method_selectAll(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(SelectAll() != 0);
    return 0;
}

// --- whether a cell, or the cell under a point, is selected ----------------------------------------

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

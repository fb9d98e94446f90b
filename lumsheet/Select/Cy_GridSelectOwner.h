// Cy_GridSelectOwner: what the selection's change roads ask of the grid
// they run on. The roads keep their areas, anchors and flags themselves
// (Cy_GridSelection); the current cell, the format's bands and cells, the
// order keys of rows and pivots, the datasets' row, scrolling, events and
// painting stay the grid's, which answers these questions
// (Core/Cy_GridSelectOwner.cpp).
#pragma once

#include "lumsheet/Format/Cy_GridCodes.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

class Cy_CellBand;
class Cy_RawCell;

// The current cell: a position with its previous value.
struct Cy_GridCellPos {
    int32_t m_nRow = Cy_GridCodes::kNoRow, m_nPrevRow = Cy_GridCodes::kNoRow;
    int32_t m_nSubRow = -1, m_nPrevSubRow = -1;
    int32_t m_nPivot = Cy_GridCodes::kNoPivot, m_nPrevPivot = Cy_GridCodes::kNoPivot;
    int32_t m_nCol = -1, m_nPrevCol = -1;
    int32_t m_nCell = -1, m_nPrevCell = -1;
};

class Cy_GridSelectOwner {
public:
    virtual Cy_GridCellPos& SelectCurrent() = 0;
    virtual const Cy_GridCellPos& SelectCurrent() const = 0;
    // The current position becomes (cell, row, pivot), the former one the
    // previous.
    virtual int32_t SelectMoveCurrent(int32_t cell, int32_t row, int32_t pivot, int32_t mode) = 0;
    // The datasets moved to the current row: the change bits (4 row, 2
    // pivot, 1 cell), 0 when the dataset refused and the position went back.
    virtual int32_t ChangeDataPosition() = 0;
    // `areaselecttype` and the pivots shown.
    virtual int32_t SelectAreaType() const = 0;
    virtual int32_t SelectPivotCount() const = 0;
    // The mouse's drag word (1 a drag selecting) and whether a moving
    // event is being fired.
    virtual uint16_t SelectDragWord() const = 0;
    virtual bool SelectFiringMoving() const = 0;
    virtual bool SelectInDesign() const = 0;
    // The band of a row and a band's cell at a row and pivot (null for none).
    virtual Cy_CellBand* SelectBand(int32_t row) const = 0;
    virtual Cy_RawCell* SelectCell(int32_t cell, int32_t row, int32_t pivot) const = 0;
    // The order keys the working areas are kept in (head and summary rows
    // sorted where they show) and back.
    virtual int32_t SelectKeyToRow(int32_t key) const = 0;
    virtual int32_t SelectRowToKey(int32_t row) const = 0;
    virtual int32_t SelectKeyToPvt(int32_t key) const = 0;
    virtual int32_t SelectPvtToKey(int32_t pivot) const = 0;
    // The format's larger extent, columns or rows: it bounds how often an
    // area's widening over merged cells can uncover another merge.
    virtual int32_t SelectFormatExtent() = 0;
    // A cell's rectangle at a row and pivot.
    virtual Cy_Rect SelectCellRect(Cy_RawCell* cell, Cy_CellBand* band, int32_t row, int32_t pivot) = 0;
    // The count the script reads as `selectcount`, and the script arrays
    // selectstartrow ... selectendpivot mirrored from the published areas.
    virtual int32_t PublishedSelectCount() const = 0;
    virtual void PublishSelectCount(int32_t count) = 0;
    virtual void MirrorPublishedAreas() = 0;
    // The select word raised for a change (false when one is under way,
    // which the new one then leaves alone) and lowered after it, with the
    // editor's IME readied for the new cell.
    virtual bool EnterSelectChange() = 0;
    virtual void LeaveSelectChange() = 0;
    // A change's end: a cell brought into view, the select event (sub 1:
    // the sub-cell's), the repaint.
    virtual void SelectScrollTo(int32_t cell, int32_t row, int32_t pivot) = 0;
    virtual int32_t FireSelectEvent(int sub) = 0;
    virtual void SelectRedraw() = 0;

protected:
    ~Cy_GridSelectOwner() = default;
};

// Cy_Grid: the current cell and what the keyboard and mouse code checks
// before it moves it. The current position (row, sub-row, pivot, column,
// cell, each with its previous value), the selection anchor a range
// selection grows from, the end of an interactive column or row resize,
// the tests that a position is valid, the first and last cells for Home,
// End and the grid's ends, the stepping over columns and rows of no size,
// and the check-box hit inside a cell.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Moves the current position as a pair of old and new: ChangeCurrent copies each field of
// m_current to its previous twin before writing it, and IsSelectChanged compares the two
// afterwards. The resize methods measure from the start point in m_sizing to the mouse point that
// SetMousePoint stores, so that point must be up to date before they are called with a non-zero
// end. The checks for first, last and zero-size positions answer through their reference
// parameters and leave m_current untouched, so the caller decides whether to move there.
constexpr int kVkShift = 0x10;
constexpr int kVkEnd = 35;
constexpr int kVkHome = 36;
// Display rows map to dataset records in every real-size search.
constexpr bool kMap = true;

}  // namespace

int32_t Cy_Grid::SetMousePoint(const Cy_Point& window)
{
    m_ptMouseWnd = window;
    m_ptMouse = Window2Component(window);
    return 1;
}

int32_t Cy_Grid::ChangeCurrent(int32_t cell, int32_t row, int32_t pivot, int32_t)
{
    Current& c = m_current;
    c.m_nPrevCell = c.m_nCell;
    c.m_nPrevRow = c.m_nRow;
    c.m_nPrevPivot = c.m_nPivot;
    c.m_nCell = cell;
    c.m_nRow = row;
    c.m_nPivot = pivot;
    // With Shift held the anchor stays: set at row 2, it is still row 2 after Shift moves to rows
    // 3 and 5, so the range grows from there. Any other move takes the anchor along.
    if (!CheckKeyStatus(kVkShift, 0)) {
        m_nSelectAnchorRow = row;
        m_nSelectAnchorCell = cell;
        m_nSelectAnchorPivot = pivot;
    }
    // Sub-row and column are derived from the format cell found for the new position, so they are
    // saved before that lookup overwrites them and become -1 when it finds no cell.
    c.m_nPrevSubRow = c.m_nSubRow;
    c.m_nPrevCol = c.m_nCol;
    const Cy_RawCell* raw = GetCell(cell, row, pivot);
    c.m_nSubRow = raw ? raw->GetRow() : -1;
    c.m_nCol = raw ? raw->GetCol() : -1;
    return 1;
}

int32_t Cy_Grid::IsSelectChanged() const
{
    // Sub-row and column are left out because ChangeCurrent derives them from the three values
    // compared here.
    const Current& c = m_current;
    return c.m_nRow != c.m_nPrevRow || c.m_nPivot != c.m_nPrevPivot || c.m_nCell != c.m_nPrevCell ? 1 : 0;
}

int32_t Cy_Grid::ClearCurrent()
{
    Current& c = m_current;
    c.m_nCell = c.m_nPrevCell = -1;
    c.m_nCol = c.m_nSubRow = -1;
    c.m_nRow = c.m_nPrevRow = kNoRow;
    c.m_nPivot = c.m_nPrevPivot = kNoPivot;
    (void)ClearSubSelect();
    // The click record is the rest of the selection bookkeeping.
    for (int half = 0; half < 2; ++half) {
        // Two records of five numbers lie one after the other, at 0 to 4 and 5 to 9. Row and pivot
        // take their own empty codes, since -1 as a row names the head.
        int32_t* click = m_clicked + half * 5;
        click[0] = kNoRow;
        click[1] = kNoPivot;
        click[2] = click[3] = click[4] = -1;
    }
    return 1;
}

int32_t Cy_Grid::ClearSubSelect()
{
    std::fill(std::begin(m_subSelect), std::end(m_subSelect), -1);
    return 1;
}

// --- the end of a resize ------------------------------------------------------------------------

namespace {

// The size stored from a start size and a travel, never negative.
int32_t Grown(int32_t size, int64_t travel)
{
    // The sum is made in 64 bits and clamped afterwards: 100 with a travel of -130 gives 0, and a
    // sum past INT32_MAX stays at INT32_MAX.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t(size) + travel, 0, INT32_MAX));
}

}  // namespace

int32_t Cy_Grid::MoveColSizing(int end)
{
    if (!end) {
        m_nMouseAction = 1;
        return 1;
    }
    m_nMouseAction = 0;
    if (!m_pCols)
        return 1;
    const Sizing& s = m_sizing;
    const int32_t band = s.m_nColBand;
    int64_t travel = int64_t(m_ptMouse.x) - s.m_ptStart.x;
    Cy_CellLongArray* sizes = nullptr;
    int32_t record = 0, entry = -1;
    if (band == kPivotLeft) {
        sizes = m_pLeftColSizes;
        entry = s.m_nFormatCol - m_pCols->GetFirstLead();
    } else if (band >= 0) {
        travel += m_scroll.m_nLeftColOffset - GetColFixSizeLT();
        if (m_viewRows.m_nHiddenFlags & kHEnd)
            travel += m_scroll.m_nHEndRemainder;
        sizes = m_pBodyColSizes;
        // The band code doubles as the record, and the entry counts from the first scrolling
        // column: format column 5 with the first at 2 is entry 3.
        record = band;
        entry = s.m_nFormatCol - m_pCols->GetFirstScroll();
    } else if (band == kPivotRight) {
        // Columns on the right grow towards the left, so the distance is taken as start minus
        // pointer and a move to the left counts as positive.
        travel = int64_t(s.m_ptStart.x) - m_ptMouse.x + m_layout.m_rcRightArea.left;
        sizes = m_pRightColSizes;
        entry = s.m_nFormatCol - m_pCols->GetFirstTrail();
    }
    // A band code that none of the branches took leaves the array null. Then, or with a column
    // before its band's first one, nothing is stored and no event is raised.
    if (!sizes || entry < 0)
        return 1;
    const int32_t old = std::max(sizes->GetSize(record, entry, kMap), 0);
    const int32_t size = Grown(old, travel);
    const int32_t stored = sizes->SetSize(record, entry, size, kMap);
    sizes->RecalcTotals();
    m_sizing.m_nNewSize = size;
    // Body columns always take part in the fit, the left ones only with bit 32 and the right ones
    // only with bit 128.
    const int fits = band >= 0 || (band == kPivotLeft && (m_nAutoFitBandType & 32)) ||
                     (band == kPivotRight && (m_nAutoFitBandType & 128));
    if ((m_nAutoFitType & (1 | 4)) && fits)
        m_pCols->SetEffectSize(s.m_nFormatCol, static_cast<int32_t>(std::clamp<int64_t>(travel, INT32_MIN, INT32_MAX)));
    ApplyEffect(kLayout5);
    (void)FireRealSizeEvent(1, band, stored, s.m_nFormatCol, old, size);
    return 1;
}

int32_t Cy_Grid::MoveRowSizing(int end)
{
    if (!end) {
        m_nMouseAction = 1;
        return 1;
    }
    m_nMouseAction = 0;
    if (!m_pRows)
        return 1;
    const Sizing& s = m_sizing;
    const int32_t band = s.m_nRowBand;
    int64_t travel = int64_t(m_ptMouse.y) - s.m_ptStart.y;
    Cy_CellLongArray* sizes = nullptr;
    int32_t record = 0, formatRow = -1;
    if (band == kRowHead) {
        sizes = m_pHeadRowSizes;
        formatRow = m_pRows->GetFirstLead() + s.m_nSubRow;
    } else if (band >= 0) {
        travel -= m_layout.m_rcHeadArea.Height();
        if (m_viewRows.m_nHiddenFlags & kVEnd)
            travel += m_scroll.m_nVEndRemainder;
        sizes = m_pBodyRowSizes;
        record = band;
        formatRow = m_pRows->GetFirstScroll() + s.m_nSubRow;
    } else if (band == kRowSumm) {
        // A summary at the bottom grows upwards from its top edge; one on
        // top grows downwards like the head.
        travel = int64_t(s.m_ptStart.y) - m_ptMouse.y + m_layout.m_rcSummArea.top;
        // With the summary area's top at 0, a drag from 200 to 190 gives 10 for a bottom summary
        // and -10 for one on top.
        if (m_nSummaryType == 1)
            travel = -travel;
        sizes = m_pSummRowSizes;
        formatRow = m_pRows->GetFirstTrail() + s.m_nSubRow;
    }
    if (!sizes || s.m_nSubRow < 0)
        return 1;
    const int32_t old = std::max(sizes->GetSize(record, s.m_nSubRow, kMap), 0);
    const int32_t size = Grown(old, travel);
    (void)sizes->SetSize(record, s.m_nSubRow, size, kMap);
    sizes->RecalcTotals();
    m_sizing.m_nNewSize = size;
    const int fits = band >= 0 || (band == kRowHead && (m_nAutoFitBandType & 16)) ||
                     (band == kRowSumm && (m_nAutoFitBandType & 64));
    if ((m_nAutoFitType & (2 | 8)) && fits)
        m_pRows->SetEffectSize(formatRow, static_cast<int32_t>(std::clamp<int64_t>(travel, INT32_MIN, INT32_MAX)));
    ApplyEffect(kLayout5);
    (void)FireRealSizeEvent(2, band, s.m_nSubRow, formatRow, old, size);
    return 1;
}

// --- merges over all bands ----------------------------------------------------------------------

int32_t Cy_Grid::GetCompleteMergeColStart(int32_t& col) const
{
    const Cy_CellBand* bands[3] = {m_pHead, m_pBody, m_pSumm};
    // Each round can only move the start left, so the column count bounds
    // the rounds.
    for (int round = 0; round <= (m_pCols ? m_pCols->Count() : 0); ++round) {
        // A merge in one band can lead into a merge of another. If the head merges columns 2 to 4
        // and the body 1 to 2, column 4 goes to 2 in the first round, to 1 in the second, and the
        // third finds all bands agreed.
        int32_t lowest = col;
        bool agree = true;
        for (const Cy_CellBand* band : bands) {
            if (!band)
                continue;
            const int32_t start = band->GetMergeColStart(col, 0, band->GetMaxRow());
            agree = agree && start == col;
            lowest = std::min(lowest, start);
        }
        if (agree || lowest >= col)
            break;
        col = lowest;
    }
    return col;
}

int32_t Cy_Grid::GetCompleteMergeColEnd(int32_t& col) const
{
    const Cy_CellBand* bands[3] = {m_pHead, m_pBody, m_pSumm};
    for (int round = 0; round <= (m_pCols ? m_pCols->Count() : 0); ++round) {
        // The same walk to the right: with the body merging 1 to 2 and the head 2 to 4, column 1
        // goes to 2 and then to 4.
        int32_t highest = col;
        bool agree = true;
        for (const Cy_CellBand* band : bands) {
            if (!band)
                continue;
            const int32_t endCol = band->GetMergeColEnd(col, 0, band->GetMaxRow());
            agree = agree && endCol == col;
            highest = std::max(highest, endCol);
        }
        if (agree || highest <= col)
            break;
        col = highest;
    }
    return col;
}

int32_t Cy_Grid::IsInvalidMerge(int32_t bandCode) const
{
    const auto invalid = [this](const Cy_CellBand* band) { return band && band->IsMergeOverFixed(m_pCols); };
    switch (bandCode) {
    case kBandHead:
        return invalid(m_pHead) ? 1 : 0;
    case kBandBody:
        return invalid(m_pBody) ? 1 : 0;
    case kBandSumm:
        return invalid(m_pSumm) ? 1 : 0;
    case kNoBand:
        return invalid(m_pHead) || invalid(m_pBody) || invalid(m_pSumm) ? 1 : 0;
    default:
        return 0;
    }
}

// --- position checks ------------------------------------------------------------------------------

int32_t Cy_Grid::CheckValidCell(int32_t cell, int32_t row, int32_t pivot, int checkCell) const
{
    // Without rows there is no pivot either, so nothing is valid.
    const int32_t pivots = m_nRowCount > 0 ? m_nPivotCount : 0;
    if (row < kRowSumm || row >= m_nRowCount || pivot < kPivotRight || pivot >= pivots)
        return 0;
    if (!checkCell)
        return 1;
    const Cy_CellBand* band = GetBand(row);
    if (cell < 0 || !band)
        return 0;
    // The count limits only body cells; in a head or summary row any index from 0 up passes.
    return cell < band->Count() || row < 0 ? 1 : 0;
}

namespace {

// The shared part of CheckFirstCell and CheckLastCell: Home and End keep
// the current row; other keys go to one end of the body.
int32_t FirstOrLast(const Cy_Grid& g, bool last, Cy_RawCell** out, int32_t& row, int32_t& pivot, int32_t& cell,
                    int32_t key, int fetch)
{
    // The result is always 1, so an empty band shows only as cell -1. The pivot stays the current
    // one even when the row changes.
    row = g.m_current.m_nRow;
    pivot = g.m_current.m_nPivot;
    cell = -1;
    const Cy_CellBand* band = g.GetBand(row);
    if (key == kVkEnd) {
        cell = band ? band->Count() - 1 : -1;
    } else if (key == kVkHome) {
        if (band && band->Count() > 0)
            cell = 0;
    } else {
        // With 10 rows the last is row 9; with none the search for the last cell falls back to the
        // head.
        row = last ? (g.m_nRowCount > 0 ? g.m_nRowCount - 1 : Cy_Grid::kRowHead) : 0;
        band = g.GetBand(row);
        if (band && band->Count() > 0)
            cell = last ? band->Count() - 1 : 0;
    }
    if (out)
        *out = fetch && band && cell >= 0 ? band->Get(cell) : nullptr;
    return 1;
}

}  // namespace

int32_t Cy_Grid::CheckFirstCell(Cy_RawCell** out, Cy_Rect*, int32_t& row, int32_t& pivot, int32_t& cell,
                                int32_t key, int fetch) const
{
    return FirstOrLast(*this, false, out, row, pivot, cell, key, fetch);
}

int32_t Cy_Grid::CheckLastCell(Cy_RawCell** out, Cy_Rect*, int32_t& row, int32_t& pivot, int32_t& cell, int32_t key,
                               int fetch) const
{
    return FirstOrLast(*this, true, out, row, pivot, cell, key, fetch);
}

int32_t Cy_Grid::CheckBoundZeroCellCol(int32_t& pivot, int32_t& col, int forward)
{
    if (!m_pCols)
        return 0;
    const Cy_CellSizeList& cols = *m_pCols;
    const int32_t startPivot = pivot, startCol = col;
    const int32_t firstBody = cols.GetFirstScroll(), lastBody = firstBody + cols.CountBody() - 1;
    const int32_t firstRight = cols.GetFirstTrail();
    const int32_t leftEnd = cols.GetFirstLead() + cols.CountLeft();
    if (forward) {
        // The left columns, then the body pivot by pivot.
        while (col >= cols.GetFirstLead() && col < leftEnd && GetColWidthAt(col, kPivotLeft, 0) <= 0)
            ++col;
        // Left columns that all have no width push the column to leftEnd, which is where this body
        // search picks it up.
        if (col >= leftEnd && col <= lastBody && cols.CountBody() > 0) {
            bool found = false;
            // A negative pivot code, as the left band has, starts the search at pivot 0. Each
            // further pivot starts again at the first body column.
            int32_t p = std::max(pivot, 0);
            int32_t c = std::max(col, firstBody);
            for (; p < m_nPivotCount && !found; ++p, c = firstBody) {
                for (; c <= lastBody; ++c) {
                    if (GetColWidthAt(c, p, 0) > 0) {
                        found = true;
                        break;
                    }
                }
                if (found)
                    break;
            }
            if (found) {
                pivot = p;
                col = c;
            }
        }
    } else if (cols.CountRight() > 0 && col >= firstRight) {
        // Going back is handled only within the right columns and stops at the first of them,
        // whatever its width.
        while (col > firstRight && GetColWidthAt(col, kPivotRight, 0) < 1)
            --col;
    }
    return pivot != startPivot || col != startCol ? 1 : 0;
}

int32_t Cy_Grid::GetRowHeightAt(int32_t row, int32_t subRow) const
{
    const Cy_CellLongArray* sizes = row == kRowHead ? m_pHeadRowSizes
                                    : row == kRowSumm ? m_pSummRowSizes
                                    : row >= 0 ? m_pBodyRowSizes
                                               : nullptr;
    // Zero also answers an unknown row code, a missing array or a negative sub-row, so callers
    // need no check of their own.
    if (!sizes || subRow < 0)
        return 0;
    return std::max(sizes->GetSize(row >= 0 ? row : 0, subRow, kMap), 0);
}

int32_t Cy_Grid::CheckBoundZeroCellRow(int32_t& row, int32_t& subRow, int forward)
{
    const int32_t startRow = row, startSub = subRow;
    const int32_t headRows = m_pRows ? m_pRows->CountHead() : 0;
    const int32_t summRows = m_pRows ? m_pRows->CountSumm() : 0;
    if (forward) {
        // The three steps below run in turn on the row the one before may have changed, so a head
        // and a top summary of no height lead on into the body within one call.
        if (row == kRowHead) {
            while (subRow < headRows && GetRowHeightAt(kRowHead, subRow) <= 0)
                ++subRow;
            // Past the head: the summary when it stands on top, else the
            // body, which comes next on screen.
            if (subRow >= headRows) {
                row = m_nSummaryType == 1 ? kRowSumm : 0;
                subRow = 0;
            }
        }
        if (row == kRowSumm && m_nSummaryType == 1) {
            while (subRow < summRows && GetRowHeightAt(kRowSumm, subRow) <= 0)
                ++subRow;
            if (subRow >= summRows) {
                row = 0;
                subRow = 0;
            }
        }
        if (row >= 0 || row == kNoRow) {
            bool found = false;
            int32_t r = std::max(row, 0);
            int32_t s = std::max(subRow, 0);
            for (; r < m_nRowCount && !found; ++r, s = 0) {
                for (; s < m_nBodySubRows; ++s)
                    if (GetRowHeightAt(r, s) > 0) {
                        found = true;
                        break;
                    }
                if (found)
                    break;
            }
            if (found) {
                row = r;
                subRow = s;
            }
        }
    } else if (row == kRowSumm) {
        while (subRow > 0 && GetRowHeightAt(kRowSumm, subRow) < 1)
            --subRow;
    }
    return row != startRow || subRow != startSub ? 1 : 0;
}

int32_t Cy_Grid::CheckMultiCell(int32_t, int32_t row, int32_t) const
{
    return m_pBindDataset ? GetSelectMarkBound(row) : 0;
}

int32_t Cy_Grid::CheckCheckCell(Cy_RawCell*, Cy_Rect& rect, const Cy_GridCheckInfo* info, int32_t row, int32_t,
                                const Cy_Point& point) const
{
    // -1 means no hit; a cell in the head or summary, or a running drag, never hits.
    if (row < 0 || !info || m_wMouseDragStatus.current != 0)
        return -1;
    // In this mode the whole cell counts as the box, so neither the point nor the rectangle is
    // looked at.
    if (m_nCellClickBound == 2)
        return info->value;
    const int32_t size = info->size;
    Cy_Rect box;
    // Bit 4 centres and wins over bit 8 for right: a cell from 10 that is 30 wide puts a box of 12
    // at 19. Bits 1 and 2 do the same for middle and bottom.
    if (info->align & 4)
        box.left = rect.left + (rect.Width() - size) / 2;
    else if (info->align & 8)
        box.left = rect.right - size;
    else
        box.left = rect.left;
    if (info->align & 1)
        box.top = rect.top + (rect.Height() - size) / 2;
    else if (info->align & 2)
        box.top = rect.bottom - size;
    else
        box.top = rect.top;
    box.right = box.left + size;
    box.bottom = box.top + size;
    // The caller gets the box back in its rectangle even when the point misses it.
    rect = box;
    // Both edges count, so a box of 12 from 19 is hit from 19 up to and including 31.
    const bool inside = point.x >= box.left && point.x <= box.right && point.y >= box.top && point.y <= box.bottom;
    return inside ? info->value : -1;
}

// The grid's real-size fitting and the application of measured sizes.
// Auto-fit rebuilds the body columns (rows) of the real-size tables so that
// they share the space the fixed bands leave, in proportion to their
// declared sizes; autosize writes what the measuring pass stored in the
// grid's Cy_CellAutoSizeSet into the tables, replacing or only growing.
#include "lumsheet/Core/Cy_Grid.h"

#include "Layout/Cy_GridAxis_p.h"

#include "lumcore/PlatformLib/Style/Cy_InfoFilterDataset.h"

#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>

using namespace cy_grid_layout;

namespace {

// autofitbandtype: the fixed bands fitted together with the body.
enum : int32_t { kFitHead = 0x10, kFitLeft = 0x20, kFitSumm = 0x40, kFitRight = 0x80 };

// A fixed band's table rebuilt from the list, fitted into the band's
// declared size (which drops any interactive resize of it).
void RefitBand(Cy_CellLongArray& sizes, const Cy_CellSizeList& list, int32_t band, int32_t count, int32_t size,
               int32_t mode)
{
    (void)sizes.InitPerRecord(&list, nullptr, nullptr, 0, band, count, 1, 1, size, mode);
}

// One measured size into a table: replacing (a measured -1 keeps the real
// size) or growing only.
void Apply(Cy_CellLongArray& sizes, int32_t record, int32_t entry, int32_t storeAt, bool map, int32_t measured,
           int replace)
{
    // Any negative measurement, not just -1, leaves the table as it is in both modes. A measured 0
    // passes and can be stored when replacing.
    if (measured < 0)
        return;
    // The comparison reads record through the filter mapping, while the write goes to storeAt
    // under the caller's own map setting; for body rows these are a display row and a dataset row.
    // When growing, a stored 30 turns away a measured 24 or 30 and gives way to 31.
    if (!replace && sizes.GetSize(record, entry, kMap) >= measured)
        return;
    (void)sizes.SetSize(storeAt, entry, measured, map);
}

// A negative last index stands for the end of the range: LastOf(-1, 5) gives 4 and LastOf(2, 5)
// gives 2. With a count of 0 it gives -1, so the inclusive loops built on it run no step.
int32_t LastOf(int32_t last, int32_t count) { return last < 0 ? count - 1 : last; }

}  // namespace

int32_t Cy_Grid::FitRealSizes()
{
    const int32_t fit = m_layoutFlags.m_nAutoFitType;
    const Cy_Dataset* tree = m_pTreeDataset;
    const Cy_Dataset* view = m_pViewDataset;
    // The comparison is strict: with a minimum of 300 a view 300 wide keeps its tables, and one of
    // 301 is refitted.
    if ((fit & 1) && m_pCols && m_nAutoFitMinWidth < m_layout.m_rcClientView.Width()) {
        const Cy_CellSizeList& cols = *m_pCols;
        // The side bands must be rebuilt before the body, because the width left for the body is
        // worked out from their new totals.
        if (m_nAutoFitBandType & kFitLeft)
            RefitBand(*m_pLeftColSizes, cols, kBandLeft, cols.CountLeft(), cols.GetLeadSize(), 1);
        if (m_nAutoFitBandType & kFitRight)
            RefitBand(*m_pRightColSizes, cols, kBandRight, cols.CountRight(), cols.GetTrailSize(), 1);
        // A client 800 wide with side totals of 100 and 60 leaves 640 for the body columns.
        const int32_t w = Clamp32(m_layout.m_rcClient.Width() - m_pRightColSizes->GetVisibleTotal() -
                                  m_pLeftColSizes->GetVisibleTotal());
        // The flag picks only the form of the table. Both builders receive the same list,
        // datasets, counts and width.
        if (m_bSizePerPivotCol)
            (void)m_pBodyColSizes->InitPerEntry(&cols, tree, view, 2, 0, m_nBodyCols, m_nPivotCount, m_nRealColCount,
                                                w, 1);
        else
            (void)m_pBodyColSizes->InitPerRecord(&cols, tree, view, 2, 0, m_nBodyCols, m_nPivotCount,
                                                 m_nRealColCount, w, 1);
    }
    // Rows are tested against their own bit and minimum, so one axis can be fitted while the other
    // is left alone.
    if ((fit & 2) && m_pRows && m_nAutoFitMinHeight < m_layout.m_rcClientView.Height()) {
        const Cy_CellSizeList& rows = *m_pRows;
        if (m_nAutoFitBandType & kFitHead)
            RefitBand(*m_pHeadRowSizes, rows, kBandHead, rows.CountHead(), rows.GetLeadSize(), 2);
        if (m_nAutoFitBandType & kFitSumm)
            RefitBand(*m_pSummRowSizes, rows, kBandSumm, rows.CountSumm(), rows.GetTrailSize(), 2);
        const int32_t h = Clamp32(m_layout.m_rcBodyArea.Height() - m_layout.m_rcSummStrip.Height() -
                                  m_layout.m_rcHeadStrip.Height());
        if (m_bSizePerRow)
            (void)m_pBodyRowSizes->InitPerEntry(&rows, tree, view, 1, 0, m_nBodySubRows, m_nRowCount, m_nRealRowCount,
                                                h, 2);
        else
            (void)m_pBodyRowSizes->InitPerRecord(&rows, tree, view, 1, 0, m_nBodySubRows, m_nRowCount,
                                                 m_nRealRowCount, h, 2);
    }
    // The result is 1 even when neither axis was fitted, so a caller can't learn from it whether
    // the tables changed.
    return 1;
}

int32_t Cy_Grid::ApplyAutoSizeRows(int32_t first, int32_t firstEntry, int32_t last, int32_t lastEntry, int replace)
{
    // With no measured sizes there is nothing to write, and the caller gets the same 1 as after a
    // full pass.
    if (!m_pRealSizeStore)
        return 1;
    const Cy_CellAutoSizeSet::Group& measured = m_pRealSizeStore->rows;
    firstEntry = std::max(firstEntry, 0);
    // The head and summary tables hold a single record, so record 0 is read and written and last
    // plays no part. A negative first that names neither band falls through both branches and
    // changes nothing.
    if (first == kRowHead || first == kRowSumm) {
        Cy_CellLongArray& sizes = first == kRowHead ? *m_pHeadRowSizes : *m_pSummRowSizes;
        const int32_t table = first == kRowHead ? Cy_CellAutoSizeSet::kLeading : Cy_CellAutoSizeSet::kTrailing;
        for (int32_t i = firstEntry; i <= LastOf(lastEntry, sizes.GetPerRecord()); ++i)
            Apply(sizes, 0, i, 0, kMap, Cy_CellAutoSizeSet::GetSize(measured, table, 0, i), replace);
    } else if (first >= 0) {
        Cy_CellLongArray& sizes = *m_pBodyRowSizes;
        const int32_t lastRecord = LastOf(last, m_nRowCount), lastIndex = LastOf(lastEntry, sizes.GetPerRecord());
        for (int32_t r = first; r <= lastRecord; ++r) {
            // Measured by display record, stored at the dataset record.
            const int32_t raw = m_pViewDataset ? m_pViewDataset->GetRawIndex(r, -1) : r;
            // The raw index is already a dataset record, so it is stored with mapping off; mapping
            // it again would translate it twice. If display row 2 shows dataset record 5, the size
            // is measured and compared at 2 and stored at 5.
            for (int32_t i = firstEntry; i <= lastIndex; ++i)
                Apply(sizes, r, i, raw, false, Cy_CellAutoSizeSet::GetSize(measured, Cy_CellAutoSizeSet::kBody, r, i),
                      replace);
        }
    }
    return 1;
}

// Works as ApplyAutoSizeRows does, except that no raw index is looked up here. The same pivot
// number serves for measuring, comparing and storing, and the table is left to map it.
int32_t Cy_Grid::ApplyAutoSizeCols(int32_t first, int32_t firstEntry, int32_t last, int32_t lastEntry, int replace)
{
    if (!m_pRealSizeStore)
        return 1;
    const Cy_CellAutoSizeSet::Group& measured = m_pRealSizeStore->cols;
    firstEntry = std::max(firstEntry, 0);
    if (first == kPivotLeft || first == kPivotRight) {
        Cy_CellLongArray& sizes = first == kPivotLeft ? *m_pLeftColSizes : *m_pRightColSizes;
        const int32_t table = first == kPivotLeft ? Cy_CellAutoSizeSet::kLeading : Cy_CellAutoSizeSet::kTrailing;
        for (int32_t i = firstEntry; i <= LastOf(lastEntry, sizes.GetPerRecord()); ++i)
            Apply(sizes, 0, i, 0, kMap, Cy_CellAutoSizeSet::GetSize(measured, table, 0, i), replace);
    } else if (first >= 0) {
        Cy_CellLongArray& sizes = *m_pBodyColSizes;
        const int32_t lastPivot = LastOf(last, m_nPivotCount), lastIndex = LastOf(lastEntry, sizes.GetPerRecord());
        // With four pivots of two entries, first 1, last -1 and entries from 0 to the end, this
        // visits pivots 1 to 3 and offers six sizes to Apply.
        for (int32_t p = first; p <= lastPivot; ++p)
            for (int32_t i = firstEntry; i <= lastIndex; ++i)
                Apply(sizes, p, i, p, kMap, Cy_CellAutoSizeSet::GetSize(measured, Cy_CellAutoSizeSet::kBody, p, i),
                      replace);
    }
    return 1;
}

// The grid's position arithmetic: band codes and names, the conversions
// between format entries, band sub-rows and display positions, the fixed
// and hidden sizes per band, and the link from display rows to the rows
// of the bound dataset. Nothing here changes the grid.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <strings.h>

namespace {

// The runs of a size list, in the list's own order: leading, body and
// trailing, or leading, trailing and body while the trailing run is kept
// first (the row list of a summary at the top).
struct Runs {
    // The defaults describe an empty list: counts of 0 and starts of -1. The starts of empty runs
    // stay at -1, so the methods test a run's count before they use its start.
    int count = 0;
    int leadStart = -1, leadCount = 0;
    int trailStart = -1, trailCount = 0;
    int bodyFirst = -1, bodyCount = 0;

    explicit Runs(const Cy_CellSizeList* list)
    {
        // A missing list keeps the defaults, so ToSub and ToEntry answer -1 and TypeOf answers
        // kNoBand, with no null test in the callers.
        if (!list)
            return;
        count = list->Count();
        leadCount = list->CountHead();
        trailCount = list->CountSumm();
        bodyCount = list->CountBody();
        leadStart = leadCount > 0 ? 0 : -1;
        const bool trailFirst = list->GetSummaryFirst() != 0;
        // With 1 leading, 2 body and 1 trailing entry, the body starts at 1 and the trailing run
        // at 3; with the trailing run first, that run starts at 1 and the body at 2.
        if (trailCount > 0)
            trailStart = trailFirst ? leadCount : leadCount + bodyCount;
        if (bodyCount > 0)
            bodyFirst = trailFirst ? leadCount + trailCount : leadCount;
    }
    // Means something only while bodyCount is above 0; an empty body would give -2, so callers
    // test the count first.
    int BodyLast() const { return bodyFirst + bodyCount - 1; }

    // Entry index to the index inside its run, body first.
    int ToSub(int index) const
    {
        if (bodyCount > 0 && index >= bodyFirst && index <= BodyLast())
            return index - bodyFirst;
        if (leadCount > 0 && index >= leadStart && index < leadStart + leadCount)
            return index - leadStart;
        if (trailCount > 0 && index >= trailStart && index < trailStart + trailCount)
            return index - trailStart;
        return -1;
    }
    // Band (0 body, -1 leading, -2 trailing) and index inside it to the
    // entry index; the index is not checked against the run.
    int ToEntry(int band, int sub) const
    {
        // Any band from 0 up counts as the body, so callers may pass a data row or a pivot index
        // as it is.
        if (band >= 0)
            return bodyCount > 0 ? bodyFirst + sub : -1;
        if (band == -1)
            return leadCount > 0 ? leadStart + sub : -1;
        if (band == -2)
            return trailCount > 0 ? trailStart + sub : -1;
        return -1;
    }
    // -99 outside, lead before the body, trail after it, else 0.
    int TypeOf(int index, int lead, int trail) const
    {
        if (index < 0 || index >= count)
            return Cy_Grid::kNoBand;
        if (bodyCount > 0 && index < bodyFirst)
            return lead;
        if (bodyCount > 0 && index > BodyLast())
            return trail;
        // Without a body nothing lies between the two runs, so leadCount alone divides them: with
        // 1 leading and 2 trailing entries, index 0 is lead, 1 and 2 are trail.
        if (bodyCount <= 0)
            return index < leadCount ? lead : trail;
        return 0;
    }
    // First (end 0) or end (end 1) entry of a band, the trailing run first
    // when trailFirst.
    int Extent(int band, int end, bool trailFirst) const
    {
        // The end is one past the last entry. With h 1, b 2 and s 1 the body spans 1 to 3 and the
        // trailing run 3 to 4; trailing first, they are 2 to 4 and 1 to 2. An empty run gives
        // equal start and end, not -1, so a loop over it does nothing.
        const int h = leadCount, b = bodyCount, s = trailCount;
        if (band == -1)
            return end ? h : 0;
        if (!trailFirst) {
            if (band == 0)
                return end ? h + b : h;
            if (band == -2)
                return end ? count : h + b;
        } else {
            if (band == -2)
                return end ? h + s : h;
            if (band == 0)
                return end ? count : h + s;
        }
        return -1;
    }
};

// An area without a size array counts as size 0.
int32_t Total(const Cy_CellLongArray* sizes) { return sizes ? sizes->GetVisibleTotal() : 0; }

}  // namespace

// --- bands ----------------------------------------------------------------------------------------

Cy_CellBand* Cy_Grid::GetBand(int32_t row) const
{
    // All data rows share the one body band, so row 0 and row 500 give the same object.
    if (row >= 0)
        return m_pBody;
    if (row == kRowHead)
        return m_pHead;
    if (row == kRowSumm)
        return m_pSumm;
    return nullptr;
}

Cy_CellBand* Cy_Grid::GetBand(const Cy_XString& name) const
{
    const int32_t row = GetBandRow(name);
    return row == kNoRow ? nullptr : GetBand(row);
}

Cy_CellBand* Cy_Grid::GetBandFromType(int32_t bandCode) const
{
    // Takes a band code, not a row: 5 gives null here, while GetBand(5) would give the body.
    return bandCode == 0 || bandCode == kBandHead || bandCode == kBandSumm ? GetBand(bandCode) : nullptr;
}

Cy_CellBand* Cy_Grid::GetBandValid() const
{
    // Tried in the order head, body, summary; a band that exists but has no cells is passed over.
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        if (band && band->Count() > 0)
            return band;
    return nullptr;
}

int32_t Cy_Grid::GetBandType(int32_t row) const
{
    return row >= 0 ? 0 : row == kRowHead || row == kRowSumm ? row : kNoBand;
}

// The text is compared without case, but the table is asked with the known spelling, so its own
// case rule plays no part. A null string is compared as an empty one, since strcasecmp needs a
// real pointer.
int32_t Cy_Grid::GetBandType(const Cy_XString& name) const
{
    // The band names are keywords of their own table, read without regard
    // to case.
    for (const char* known : {__head, __body, __summ, __summary, __left, __right})
        if (strcasecmp(name.GetString() ? name.GetString() : "", known) == 0)
            return g_Enum_GridBandType.ConvToValue(known, kNoBand);
    return kNoBand;
}

int32_t Cy_Grid::GetBandTypePvt(int32_t pivotBand) const
{
    if (pivotBand >= 0)
        return 0;
    return pivotBand == kPivotLeft ? kBandLeft : pivotBand == kPivotRight ? kBandRight : kNoBand;
}

int32_t Cy_Grid::GetBandRow(int32_t bandCode) const
{
    // Unlike GetBandType, a row above 0 is refused here: 3 gives kNoRow, not the body.
    return bandCode == 0 || bandCode == kRowHead || bandCode == kRowSumm ? bandCode : kNoRow;
}

int32_t Cy_Grid::GetBandRow(const Cy_CellBand* band) const
{
    // Needed before the comparisons: a null band would equal a band member that is null itself and
    // be reported as that band's row.
    if (!band)
        return kNoRow;
    return band == m_pBody ? 0 : band == m_pHead ? kRowHead : band == m_pSumm ? kRowSumm : kNoRow;
}

int32_t Cy_Grid::GetBandRow(const Cy_XString& name) const
{
    const int32_t type = GetBandType(name);
    // Column band names are known to GetBandType too, but they have no row and end as kNoRow.
    return type == 0 || type == kBandHead || type == kBandSumm ? type : kNoRow;
}

int32_t Cy_Grid::GetBandPvt(int32_t colBandType) const
{
    return colBandType == 0 ? 0 : colBandType == kBandLeft ? kPivotLeft : colBandType == kBandRight ? kPivotRight
                                                                                                    : kNoPivot;
}

// --- format entries and band positions --------------------------------------------------------------

int32_t Cy_Grid::GetBandTypeFormatRow(int32_t formatRow) const
{
    return Runs(m_pRows).TypeOf(formatRow, kBandHead, kBandSumm);
}

int32_t Cy_Grid::GetBandTypeFormatCol(int32_t formatCol) const
{
    return Runs(m_pCols).TypeOf(formatCol, kBandLeft, kBandRight);
}

int32_t Cy_Grid::GetBandPvtFormatCol(int32_t formatCol) const
{
    const int32_t type = GetBandTypeFormatCol(formatCol);
    return type == kNoBand ? kNoPivot : GetBandPvt(type);
}

// The conversions build Runs anew on each call, so a changed size list shows at once and there is
// no cached state to refresh.
int32_t Cy_Grid::FmtRow2SubRow(int32_t formatRow) const { return Runs(m_pRows).ToSub(formatRow); }

int32_t Cy_Grid::FmtCol2PvtCol(int32_t formatCol) const { return Runs(m_pCols).ToSub(formatCol); }

// The row itself serves as the band argument. This relies on kRowHead and kRowSumm being the -1
// and -2 that ToEntry tests for.
int32_t Cy_Grid::SubRow2FmtRow(int32_t row, int32_t subRow) const { return Runs(m_pRows).ToEntry(row, subRow); }

int32_t Cy_Grid::PvtCol2FmtCol(int32_t pivotBand, int32_t subCol) const
{
    return Runs(m_pCols).ToEntry(pivotBand, subCol);
}

int32_t Cy_Grid::GetBandFmtRow(int32_t row, int end) const
{
    // The order comes from the layout flags, while ToEntry follows the list's own GetSummaryFirst.
    // The two must agree for this range and SubRow2FmtRow to speak of the same entries.
    return Runs(m_pRows).Extent(row >= 0 ? 0 : row, end, m_layoutFlags.m_nSummaryType & 1);
}

int32_t Cy_Grid::GetBandFmtCol(int32_t pivotBand, int end) const
{
    return Runs(m_pCols).Extent(pivotBand >= 0 ? 0 : pivotBand, end, false);
}

int32_t Cy_Grid::GetBandRowCount(int32_t row) const
{
    const Runs runs(m_pRows);
    // Wants a band row: data row 3 gives -1, although GetBandFmtRow would take it as the body.
    return row == 0 ? runs.bodyCount : row == kRowHead ? runs.leadCount : row == kRowSumm ? runs.trailCount : -1;
}

int32_t Cy_Grid::GetBandColCount(int32_t colBandType) const
{
    const Runs runs(m_pCols);
    return colBandType == 0           ? runs.bodyCount
           : colBandType == kBandLeft  ? runs.leadCount
           : colBandType == kBandRight ? runs.trailCount
                                       : -1;
}

Cy_RawCell* Cy_Grid::GetCell(int32_t cellIndex, int32_t row, int32_t, int32_t) const
{
    // The row only picks the band; the cells belong to the format and are shared by all data rows.
    // The last two parameters are not used.
    const Cy_CellBand* band = GetBand(row);
    return band ? band->Get(cellIndex) : nullptr;
}

// --- fixed and hidden sizes ---------------------------------------------------------------------

int32_t Cy_Grid::GetRowFixSizeLT() const
{
    // A summary at the top is fixed together with the head: head 24 and summary 20 give 44 here
    // and 0 from GetRowFixSizeRB; otherwise they give 24 and 20. The sum is made in 64 bits so it
    // cannot overflow before Clamp.
    const int64_t top = int64_t(Total(m_pHeadRowSizes)) + (m_nSummaryType == 1 ? Total(m_pSummRowSizes) : 0);
    return Cy_CellSizeList::Clamp(top);
}

int32_t Cy_Grid::GetRowFixSizeRB() const { return m_nSummaryType == 1 ? 0 : Total(m_pSummRowSizes); }

int32_t Cy_Grid::GetColFixSizeLT() const { return Total(m_pLeftColSizes); }

int32_t Cy_Grid::GetColFixSizeRB() const { return Total(m_pRightColSizes); }

int32_t Cy_Grid::GetHideWidth() const
{
    if (m_scroll.m_nLeftPivot < 0)
        return 0;
    int64_t hidden = m_pBodyColSizes->SumSizesTo(0, m_scroll.m_nLeftPivot, 0, std::max(m_scroll.m_nLeftCol, 0), true);
    // At the end of the scroll range the remainder counts as hidden too. It is added to the 64-bit
    // sum, so clamping happens once, on the whole.
    if (m_viewRows.m_nHiddenFlags & kHEnd)
        hidden += m_scroll.m_nHEndRemainder;
    return Cy_CellSizeList::Clamp(hidden);
}

int32_t Cy_Grid::GetHideHeight() const
{
    if (m_scroll.m_nTopRow < 0)
        return 0;
    // The position may run past one row's sub-rows, so it is reduced to an offset inside the row:
    // 7 with 3 sub-rows gives 1. The test avoids a division by zero, and max keeps a negative
    // position from giving a negative offset.
    const int32_t subRow = m_nBodySubRows > 0 ? std::max(m_scroll.m_nTopSubRowPos, 0) % m_nBodySubRows : 0;
    int64_t hidden = m_pBodyRowSizes->SumSizesTo(0, m_scroll.m_nTopRow, 0, subRow, true);
    if (m_viewRows.m_nHiddenFlags & kVEnd)
        hidden += m_scroll.m_nVEndRemainder;
    return Cy_CellSizeList::Clamp(hidden);
}

// --- display rows and dataset rows ----------------------------------------------------------------

int32_t Cy_Grid::GetRealRow(int32_t row) const
{
    // Head, summary and "no row" codes pass through unchanged, as does every row while there is no
    // view dataset.
    if (row < 0 || !m_pViewDataset)
        return row;
    return m_pViewDataset->GetRawIndex(row, -1);
}

int32_t Cy_Grid::GetRealRowCount() const { return m_pBindDataset ? m_pBindDataset->GetRowCount() : 0; }

int32_t Cy_Grid::GetRealPvtCount() const { return GetRealRowCount() > 0 ? 1 : 0; }

int32_t Cy_Grid::GetRowLevel(int32_t row) const
{
    // Levels are asked of the bound dataset by its own row number, so the display row is converted
    // first.
    return m_pBindDataset && row >= 0 ? m_pBindDataset->GetRowLevel(GetRealRow(row)) : 0;
}

int32_t Cy_Grid::GetDispRow(int32_t raw) const
{
    if (!m_pBindDataset || !m_pViewDataset || raw < 0 || raw >= m_pBindDataset->GetRowCount())
        return -1;
    return m_pViewDataset->GetIndexFromRaw(raw, nullptr);
}

int32_t Cy_Grid::IsDispRow(int32_t raw) const
{
    if (!m_pBindDataset || !m_pViewDataset || raw < 0 || raw >= m_pBindDataset->GetRowCount())
        return 0;
    // 0 means no such dataset row, 1 a row the view shows, and 2 a row that exists but is absent
    // from the view.
    return m_pViewDataset->GetIndexFromRaw(raw, nullptr) < 0 ? 2 : 1;
}

// --- display order ----------------------------------------------------------------------------------

int32_t Cy_Grid::RowToDispKey(int32_t row) const
{
    // Keys put rows in the order they are seen, so areas can be compared as numbers. With 10 data
    // rows, a summary at the bottom has key 10; one at the top has -1 and moves the head to -2.
    if (m_layoutFlags.m_nSummaryType & 1) {
        const bool summRows = GetBandRowCount(kRowSumm) > 0;
        if (row == kRowHead)
            return summRows ? -2 : -1;
        if (row == kRowSumm)
            return -1;
        return row;
    }
    return row == kRowSumm ? m_nRowCount : row;
}

// Undoes RowToDispKey, but only under the same summary position and row count: key 10 is the
// summary while there are 10 rows and a data row once there are 11.
int32_t Cy_Grid::DispKeyToRow(int32_t key) const
{
    if (m_layoutFlags.m_nSummaryType & 1) {
        if (GetBandRowCount(kRowSumm) > 0 && (key == -1 || key == -2))
            return key == -2 ? kRowHead : kRowSumm;
        return key;
    }
    return key == m_nRowCount ? kRowSumm : key;
}

// The right area sorts just after the last pivot: with one pivot its key is 1. The left area keeps
// its negative code and sorts first.
int32_t Cy_Grid::PvtToDispKey(int32_t pivot) const { return pivot == kPivotRight ? m_nPivotCount : pivot; }

int32_t Cy_Grid::DispKeyToPvt(int32_t key) const { return key == m_nPivotCount ? kPivotRight : key; }

int32_t Cy_Grid::SummSubRowToFmtRow(int32_t row, int32_t subRow) const
{
    if (row != kRowSumm)
        return subRow;
    const Runs runs(m_pRows);
    // With 1 head and 2 body entries, summary sub-row 0 becomes entry 3, or 1 when the summary is
    // kept first. Sub-rows of other bands were returned unchanged above.
    return subRow + runs.leadCount + (m_pRows && m_pRows->GetSummaryFirst() ? 0 : runs.bodyCount);
}

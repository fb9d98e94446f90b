// Row and column edits of the design grid in its two modes. The design-only
// mode (mode non-zero) is the grid's own edit of the design view, as the
// label row and columns are added. The user mode (mode 0) edits the real
// format and then builds the design view again from the real contents (a
// plain row edit makes the same change on the view in place instead):
// indexes come as design indexes (head rows and columns count the label
// row and the left label column), new rows are 24 high and new columns 40
// wide.
//
// A delete may move what it removes into a cell-info record the caller
// lent under a handle, and an insert with the same record puts it back:
// the IDE's undo of a deleted row or column.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumsheet/Format/Cy_CellSize.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"

#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include <algorithm>

namespace {

// The band of a record of the same kind as a real band.
Cy_CellBand* RecordBand(const Cy_DesignCellInfo* record, int32_t band)
{
    if (!record)
        return nullptr;
    if (band == Cy_Grid::kRowHead)
        return record->GetHeadBand();
    if (band == Cy_Grid::kRowSumm)
        return record->GetSummBand();
    return record->GetBodyBand();
}

bool HasCells(const Cy_CellBand* band) { return band && band->Count() > 0; }

// Whether a merged cell of the band reaches over row or the row before it:
// the view's cells then take other places in their band's order than a
// rebuild gives them, and the view is rebuilt.
bool SpanNear(const Cy_CellBand* band, int32_t row)
{
    for (int i = 0; band && i < band->Count(); ++i)
        if (const Cy_Cell* cell = band->Get(i); cell && cell->GetRowSpan() > 1 &&
                                                 cell->GetRow() <= row && cell->GetRow() + cell->GetRowSpan() >= row)
            return true;
    return false;
}

// The record an insert puts back: one that a delete filled (it holds the
// size entries of what it took). The dialog lends its record with every
// insert, so an empty one makes a plain insert of a blank row or column.
Cy_DesignCellInfo* Replayed(Cy_DesignCellInfo* record, const Cy_CellSizeList* taken)
{
    return record && taken && taken->Count() > 0 ? record : nullptr;
}

}  // namespace

// --- the handles of lent records ------------------------------------------------------------------

int32_t Cy_DesignGrid::RegisterCellInfo(Cy_DesignCellInfo* record) { return m_cellInfos.Register(record); }

int Cy_DesignGrid::UnregisterCellInfo(int64_t handle) { return m_cellInfos.Unregister(handle); }

Cy_DesignCellInfo* Cy_DesignGrid::CellInfoOf(int64_t handle) const { return m_cellInfos.Find(handle); }

// --- rows -----------------------------------------------------------------------------------------

int32_t Cy_DesignGrid::RealRowPosition(int32_t band, int32_t row, bool append) const
{
    const Cy_CellSizeList* rows = GetRealRows();
    const int32_t count = rows ? rows->Count() : 0;
    const int32_t head = rows ? rows->CountHead() : 0, summ = rows ? rows->CountSumm() : 0;
    if (band == kRowHead)
        return append ? head : row;
    if (band == kRowSumm)
        return append ? count : row + count - summ;
    return append ? count - summ : row + head;
}

int32_t Cy_DesignGrid::EditRealRow(RowEdit edit, int32_t bandType, int32_t row, int32_t handle, int32_t flag)
{
    Cy_CellBand* band = bandType == kRowHead || bandType == kRowSumm || bandType >= 0 ? GetRealBand(bandType)
                                                                                       : nullptr;
    Cy_DesignCellInfo* record = CellInfoOf(handle);
    if (edit != RowEdit::Delete)
        record = Replayed(record, record ? record->GetRows() : nullptr);
    Cy_CellSizeList* rows = GetRealRows();
    const int32_t rowsBefore = rows ? rows->Count() : 0;
    const int32_t colsBefore = GetRealCols() ? GetRealCols()->Count() : 0;
    int32_t result = -1;
    bool spanned = false;
    // The label row and column come first in design indexes; any index
    // below the first real one is refused below.
    if (bandType == kRowHead)
        row = row > 0 ? row - 1 : -1;
    if (band && rows && (edit != RowEdit::Delete || HasCells(band)) && (edit == RowEdit::Append || row >= 0)) {
        const int32_t position = RealRowPosition(bandType, row, edit == RowEdit::Append);
        spanned = edit != RowEdit::Append && SpanNear(band, row);
        Cy_CellBand* recordBand = RecordBand(record, bandType);
        const int done = edit == RowEdit::Insert   ? band->InsertRow(row, recordBand, flag)
                         : edit == RowEdit::Append ? band->AppendRow(recordBand, flag)
                                                   : (row < band->GetMaxRow() ? band->DeleteRow(row, recordBand, flag) : -1);
        if (done >= 0 && position >= 0 && position <= rows->Count()) {
            if (edit == RowEdit::Delete) {
                if (position < rows->Count())
                    (void)(record && record->GetRows() ? rows->Delete(position, *record->GetRows())
                                                       : rows->Delete(position));
            } else if (record && record->GetRows() && record->GetRows()->Count() > 0) {
                (void)rows->Insert(position, *record->GetRows());
            } else {
                const int32_t fixed = bandType == kRowHead || bandType == kRowSumm ? 1 : 0;
                const Cy_ObjectPtrT<Cy_CellSize> entry(
                    NewCellSize(1, bandType >= 0 ? 0 : bandType, fixed, 24));
                // Made as the real contents' text will give it back (the
                // view follows that text either way), so that the list is
                // worked out once.
                if (entry) {
                    entry->LoadSaved(*entry);
                    (void)rows->Insert(position, entry.Get());
                }
            }
            result = position;
        }
    }
    SyncRealColSizes(edit != RowEdit::Delete);
    // A row put back from a record may bring merged cells and sizes of its
    // own: the view is rebuilt whole then.
    const bool replay = record && edit != RowEdit::Delete;
    if (result >= 0 && !replay && !spanned && EditDesignRowInPlace(edit, bandType, row, result, rowsBefore, colsBefore))
        return result;
    (void)ReloadFromRealContents();
    return result;
}

// The rebuild reads the real contents' text again, and both documents are
// that text's parse; the view is the real format with the label row and
// columns. Made in place: the documents left to take the same text when
// next read (WriteContents), the grid's own edit of the same row on the view
// (the same band edit on the same cells, the label columns included), the
// new entry sized as the real one, and the labels whose numbers moved.
bool Cy_DesignGrid::EditDesignRowInPlace(RowEdit edit, int32_t bandType, int32_t realRow, int32_t position,
                                         int32_t rowsBefore, int32_t colsBefore)
{
    Cy_CellSizeList* rows = GetRealRows();
    Cy_CellBand* real = GetRealBand(bandType);
    Cy_CellBand* design = DesignBand(bandType);
    const int32_t rowsAfter = rowsBefore + (edit == RowEdit::Delete ? -1 : 1);
    if (!rows || !real || !design || !m_pRows || !m_pCols || rows->Count() != rowsAfter ||
        !GetRealCols() || GetRealCols()->Count() != colsBefore || !HasCells(real) || !HasCells(design) ||
        m_pRows->Count() != rowsBefore + 1 || !contents || contents.Get() != m_realContents.Get() ||
        FindStoredRealFormatNode(m_strFormatId).IsNull())
        return false;
    // A delete only lowers the counts the limits are checked against.
    if (edit == RowEdit::Delete ||
        Cy_GridFormatXml::SureWithinLimits(
            {GetRealCols(), rows, GetRealHeadBand(), GetRealBodyBand(), GetRealSummBand()})) {
        // The documents take the edit when they are next read.
        m_realContents->Defer(this);
        m_deferredContents = m_realContents;
    } else {
        // Near the limits the text is checked now, as the rebuild checks
        // it: a refused one leaves the view as a refused rebuild does.
        StopDeferring();
        Cy_ObjectPtrT<Cy_Contents> parsed;
        if (ParseFormats(getRealContents(), parsed) != 0)
            return true;
        if (!parsed)
            return false;
        m_realContents = parsed;
        contents = parsed;
    }

    const int32_t designRow = bandType == kRowHead ? realRow + 1 : realRow;
    // Laid out once, below, with the labels in.
    m_bResetsHeld = true;
    const int32_t designPosition = edit == RowEdit::Delete   ? Cy_Grid::DeleteContentsRow(1, bandType, designRow, 0, 0)
                                   : edit == RowEdit::Append ? Cy_Grid::AppendContentsRow(1, bandType, 0, 0)
                                                             : Cy_Grid::InsertContentsRow(1, bandType, designRow, 0, 0);
    m_bResetsHeld = false;
    // The label row comes first in the view's list.
    if (designPosition != position + 1 || m_pRows->Count() != rowsAfter + 1) {
        (void)ReloadFromRealContents();
        return true;
    }
    // Both row lists as the text gives them back (a body row's fix is not
    // written, and reads back as the default; a format without a row list
    // made its entries up): each entry read back where it is, the view's
    // after its label row; the new one in the view is the real one's.
    if (edit != RowEdit::Delete) {
        const Cy_CellSize* entry = rows->Get(position);
        Cy_CellSize* shown = m_pRows->Get(position + 1);
        if (!entry || !shown) {
            (void)ReloadFromRealContents();
            return true;
        }
        if (shown->LoadSaved(*entry))
            m_pRows->ResetSizeInfo();
    }
    if (!rows->ReadBackFrom(0) || !m_pRows->ReadBackFrom(1)) {
        (void)ReloadFromRealContents();
        return true;
    }
    const int32_t freshRow = edit == RowEdit::Delete   ? -1
                             : edit == RowEdit::Append ? design->GetMaxRow() - 1
                                                       : std::min(designRow, design->GetMaxRow() - 1);
    // The band edits counted the rows and columns as they left the cells
    // (a delete too when the row had no cells of its own), as the record
    // read back from the text counts them.
    LabelDesignCells(design, designRow, freshRow);
    // The format reset resolves the styles too: no second pass for them.
    (void)RequestReset4(1);
    return true;
}

int32_t Cy_DesignGrid::InsertContentsRow(int design, int32_t bandType, int32_t row, int32_t info, int32_t flag)
{
    return design ? Cy_Grid::InsertContentsRow(design, bandType, row, info, flag)
                  : EditRealRow(RowEdit::Insert, bandType, row, info, flag);
}

int32_t Cy_DesignGrid::AppendContentsRow(int design, int32_t bandType, int32_t info, int32_t flag)
{
    return design ? Cy_Grid::AppendContentsRow(design, bandType, info, flag)
                  : EditRealRow(RowEdit::Append, bandType, 0, info, flag);
}

int32_t Cy_DesignGrid::DeleteContentsRow(int design, int32_t bandType, int32_t row, int32_t info, int32_t flag)
{
    // The head's row 0 is the label row in either mode.
    if (bandType == kRowHead && row == 0)
        return -1;
    return design ? Cy_Grid::DeleteContentsRow(design, bandType, row, info, flag)
                  : EditRealRow(RowEdit::Delete, bandType, row, info, flag);
}

// --- columns --------------------------------------------------------------------------------------

int32_t Cy_DesignGrid::EditRealCol(RowEdit edit, int32_t area, int32_t col, int32_t handle, int32_t flag)
{
    Cy_DesignCellInfo* record = CellInfoOf(handle);
    if (edit != RowEdit::Delete)
        record = Replayed(record, record ? record->GetColumns() : nullptr);
    Cy_CellSizeList* cols = GetRealCols();
    int32_t result = -1;
    col = col > 0 ? col - 1 : -1;
    if (cols && (edit == RowEdit::Append || col >= 0)) {
        for (int32_t code : {int32_t{kRowHead}, int32_t{0}, int32_t{kRowSumm}}) {
            Cy_CellBand* band = GetRealBand(code);
            // A band without cells takes part only when a record brings
            // some back; a delete never touches one.
            if (!band || (!HasCells(band) && (edit == RowEdit::Delete || !record)))
                continue;
            Cy_CellBand* recordBand = RecordBand(record, code);
            const int done = edit == RowEdit::Insert   ? band->InsertCol(col, recordBand, flag)
                             : edit == RowEdit::Append ? band->AppendCol(recordBand, flag)
                                                       : band->DeleteCol(col, recordBand, flag);
            if (done >= 0 && result < 0)
                result = done;
        }
        if (result >= 0)
            EditRealColEntry(edit, area, col, record);
    }
    SyncRealRowSizes(edit != RowEdit::Delete);
    (void)ReloadFromRealContents();
    return result;
}

void Cy_DesignGrid::EditRealColEntry(RowEdit edit, int32_t area, int32_t col, Cy_DesignCellInfo* record)
{
    Cy_CellSizeList* cols = GetRealCols();
    Cy_CellSizeList* saved = record ? record->GetColumns() : nullptr;
    if (edit == RowEdit::Delete) {
        if (col < cols->Count())
            (void)(saved ? cols->Delete(col, *saved) : cols->Delete(col));
        return;
    }
    const int32_t at = edit == RowEdit::Append ? cols->Count() : std::min(col, cols->Count());
    // A column inserted among the fixed ones joins them.
    if (edit == RowEdit::Insert && at < cols->CountLeft())
        area = kBandLeft;
    else if (edit == RowEdit::Insert && cols->Count() > 0 && at >= cols->Count() - cols->CountRight())
        area = kBandRight;
    if (saved && saved->Count() > 0) {
        (void)cols->Insert(at, *saved);
        return;
    }
    const Cy_ObjectPtrT<Cy_CellSize> entry(
        NewCellSize(2, area, area == kBandLeft || area == kBandRight ? 1 : 0, 40));
    if (entry)
        (void)cols->Insert(at, entry.Get());
}

int32_t Cy_DesignGrid::InsertContentsCol(int design, int32_t area, int32_t col, int32_t info, int32_t flag)
{
    return design ? Cy_Grid::InsertContentsCol(design, area, col, info, flag)
                  : EditRealCol(RowEdit::Insert, area, col, info, flag);
}

int32_t Cy_DesignGrid::AppendContentsCol(int design, int32_t area, int32_t info, int32_t flag)
{
    return design ? Cy_Grid::AppendContentsCol(design, area, info, flag)
                  : EditRealCol(RowEdit::Append, area, 1, info, flag);
}

int32_t Cy_DesignGrid::DeleteContentsCol(int design, int32_t area, int32_t col, int32_t info, int32_t flag)
{
    return design ? Cy_Grid::DeleteContentsCol(design, area, col, info, flag)
                  : EditRealCol(RowEdit::Delete, area, col, info, flag);
}

// --- the size lists after an edit of the real format ----------------------------------------------

int32_t Cy_DesignGrid::SyncRealColSizes(bool added)
{
    Cy_CellSizeList* cols = GetRealCols();
    if (!cols)
        return 0;
    if (added && cols->Count() == 0) {
        const Cy_ObjectPtrT<Cy_CellSize> entry(NewCellSize(2, 0, 0, 40));
        return entry && cols->Insert(0, entry.Get()) >= 0 ? 1 : 0;
    }
    if (!added && IsEmptyFormat())
        (void)cols->Clear();
    return 0;
}

int32_t Cy_DesignGrid::SyncRealRowSizes(bool added)
{
    Cy_CellSizeList* rows = GetRealRows();
    if (!rows)
        return 0;
    if (!added) {
        if (IsEmptyFormat())
            (void)rows->Clear();
        return 0;
    }
    // One entry for each band with cells that has no entry of its kind:
    // head fixed at 0, body at the head's end, summary (fixed) at the end.
    int32_t made = 0;
    const struct {
        int32_t code;
        int32_t fixed;
    } kinds[] = {{kRowHead, 1}, {0, 0}, {kRowSumm, 1}};
    for (const auto& kind : kinds) {
        const int32_t have = kind.code == kRowHead ? rows->CountHead()
                             : kind.code == kRowSumm ? rows->CountSumm()
                                                     : rows->CountBody();
        if (!HasCells(GetRealBand(kind.code)) || have > 0)
            continue;
        const int32_t at = kind.code == kRowHead ? 0
                           : kind.code == kRowSumm ? rows->Count()
                                                   : rows->CountHead();
        const Cy_ObjectPtrT<Cy_CellSize> entry(NewCellSize(1, kind.code, kind.fixed, 24));
        if (entry && rows->Insert(at, entry.Get()) >= 0)
            ++made;
    }
    return made;
}

// --- the script methods ---------------------------------------------------------------------------

namespace {

int32_t IntAt(const Cy_Variant* args, int argc, int at, int32_t fallback)
{
    return at < argc ? args[at].ToInt32() : fallback;
}

// The flag of a record's edit: given, or on when a record is lent (so the
// delete records what it removes and the insert replays it).
int32_t FlagAt(const Cy_Variant* args, int argc, int at, int32_t handle, const Cy_DesignGrid& grid)
{
    return at < argc ? args[at].ToInt32() : (grid.CellInfoOf(handle) ? 1 : 0);
}

}  // namespace

int32_t Cy_DesignGrid::BandCodeOf(const Cy_Variant* args, int argc, int at) const
{
    // A name the band keywords do not hold counts as the head.
    if (at >= argc)
        return kRowHead;
    const int32_t code = GetBandType(args[at].Deref().ToString());
    return code == kNoBand ? kRowHead : code;
}

int32_t Cy_DesignGrid::RowMethod(RowEdit edit, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int32_t band = BandCodeOf(args, argc, 0);
    const int shift = edit == RowEdit::Append ? 0 : 1;
    const int32_t row = IntAt(args, argc, 1, 0);
    const int32_t handle = IntAt(args, argc, 1 + shift, 0);
    const int32_t flag = FlagAt(args, argc, 2 + shift, handle, *this);
    const int32_t done = edit == RowEdit::Insert   ? InsertContentsRow(0, band, row, handle, flag)
                         : edit == RowEdit::Append ? AppendContentsRow(0, band, handle, flag)
                                                   : DeleteContentsRow(0, band, row, handle, flag);
    // The edit has labelled the view already: the rebuild labels every
    // label cell, the edit in place the new row and the moved numbers.
    if (edit != RowEdit::Append)
        result = Cy_Variant(done);
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::ColMethod(RowEdit edit, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int shift = edit == RowEdit::Append ? 0 : 1;
    const int32_t col = IntAt(args, argc, 0, 0);
    const int32_t handle = IntAt(args, argc, shift, 0);
    const int32_t flag = FlagAt(args, argc, shift + 1, handle, *this);
    const int32_t done = edit == RowEdit::Insert   ? InsertContentsCol(0, kBandBody, col, handle, flag)
                         : edit == RowEdit::Append ? AppendContentsCol(0, kBandBody, handle, flag)
                                                   : DeleteContentsCol(0, kBandBody, col, handle, flag);
    // Every column edit rebuilds the view, labels and all.
    if (edit != RowEdit::Append)
        result = Cy_Variant(done);
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::method_insertRow(const Cy_Variant* a, int n, Cy_Variant& r) { return RowMethod(RowEdit::Insert, a, n, r); }
int32_t Cy_DesignGrid::method_appendRow(const Cy_Variant* a, int n, Cy_Variant& r) { return RowMethod(RowEdit::Append, a, n, r); }
int32_t Cy_DesignGrid::method_deleteRow(const Cy_Variant* a, int n, Cy_Variant& r) { return RowMethod(RowEdit::Delete, a, n, r); }
int32_t Cy_DesignGrid::method_insertCol(const Cy_Variant* a, int n, Cy_Variant& r) { return ColMethod(RowEdit::Insert, a, n, r); }
int32_t Cy_DesignGrid::method_appendCol(const Cy_Variant* a, int n, Cy_Variant& r) { return ColMethod(RowEdit::Append, a, n, r); }
int32_t Cy_DesignGrid::method_deleteCol(const Cy_Variant* a, int n, Cy_Variant& r) { return ColMethod(RowEdit::Delete, a, n, r); }

// --- merging and splitting ------------------------------------------------------------------------

int Cy_DesignGrid::IsInvalidMergeBand(int32_t bandType) const { return m_realFormat.IsInvalidMergeBand(bandType); }
int Cy_DesignGrid::IsInvalidMergeIdx(int32_t col) const { return m_realFormat.IsInvalidMergeIdx(col); }
int Cy_DesignGrid::IsInvalidMergeBand(int32_t first, int32_t last) const
{
    return m_realFormat.IsInvalidMergeBand(first, last);
}

int32_t Cy_DesignGrid::IsValidMergeArea(int32_t bandType, int32_t firstRow, int32_t firstCol, int32_t lastRow,
                                        int32_t lastCol) const
{
    firstRow = BoundedIndex(firstRow);
    firstCol = BoundedIndex(firstCol);
    lastRow = BoundedIndex(lastRow);
    lastCol = BoundedIndex(lastCol);
    const Cy_CellBand* band = GetRealBand(bandType);
    if (!band || band->Count() == 0)
        return 0;
    const int32_t shift = bandType == kRowHead ? 1 : 0;
    const int32_t r0 = firstRow - shift, r1 = lastRow - shift, c0 = firstCol - 1, c1 = lastCol - 1;
    if (r0 < 0 || r1 < 0 || c0 < 0 || c1 < 0 || r0 > band->GetMaxRowIdx() || r1 > band->GetMaxRowIdx() ||
        c0 > band->GetMaxColIdx() || c1 > band->GetMaxColIdx())
        return 0;
    if (r0 == r1 && c0 == c1)
        return 1;
    // The cells starting in the area must fill their bounding box exactly;
    // the box reaches the furthest cell end, so that a cell running out of
    // the area can not make up for a gap inside it.
    int64_t sum = 0;
    int32_t top = INT32_MAX, left = INT32_MAX, bottom = -1, right = -1;
    for (int i = 0; i < band->Count(); ++i) {
        const Cy_Cell* cell = band->Get(i);
        if (!cell || cell->GetRow() < std::min(r0, r1) || cell->GetRow() > std::max(r0, r1) ||
            cell->GetCol() < std::min(c0, c1) || cell->GetCol() > std::max(c0, c1))
            continue;
        sum += int64_t{cell->GetRowSpan()} * cell->GetColSpan();
        top = std::min(top, cell->GetRow());
        left = std::min(left, cell->GetCol());
        bottom = std::max(bottom, cell->GetRow() + cell->GetRowSpan());
        right = std::max(right, cell->GetCol() + cell->GetColSpan());
    }
    if (sum == 0)
        return 0;
    return sum == int64_t{bottom - top} * (right - left) ? 1 : 0;
}

// The cell the merged one copies: the selection's anchor when it lies in
// the area, else the first cell starting there (an area given by a script
// need not be the one selected).
int32_t Cy_DesignGrid::MergeBaseCell(const Cy_CellBand& band, int32_t anchor, int32_t firstRow, int32_t firstCol,
                                     int32_t lastRow, int32_t lastCol)
{
    const auto inside = [&](const Cy_Cell* cell) {
        return cell && cell->GetRow() >= firstRow && cell->GetRow() <= lastRow && cell->GetCol() >= firstCol &&
               cell->GetCol() <= lastCol;
    };
    if (inside(band.Get(anchor)))
        return anchor;
    for (int i = 0; i < band.Count(); ++i)
        if (inside(band.Get(i)))
            return i;
    return -1;
}

int32_t Cy_DesignGrid::MergeContentsCell(int, int mode, int32_t bandType, int32_t firstRow, int32_t firstCol,
                                         int32_t lastRow, int32_t lastCol, int32_t)
{
    firstRow = BoundedIndex(firstRow);
    firstCol = BoundedIndex(firstCol);
    lastRow = BoundedIndex(lastRow);
    lastCol = BoundedIndex(lastCol);
    if (IsValidMergeArea(bandType, firstRow, firstCol, lastRow, lastCol) != 1)
        return -1;
    Cy_CellBand* real = GetRealBand(bandType);
    Cy_CellBand* design = DesignBand(bandType);
    if (!real || !design)
        return -1;
    const int32_t shift = bandType == kRowHead ? 1 : 0;
    const int32_t anchor = MergeBaseCell(*design, m_nSelectAnchorCell, firstRow, firstCol, lastRow, lastCol);
    (void)real->MergeCell(mode, firstRow - shift, firstCol - 1, lastRow - shift, lastCol - 1,
                          GetRealCellIndex(bandType, anchor), nullptr);
    int merged = -1;
    if (design->MergeCell(mode, firstRow, firstCol, lastRow, lastCol, anchor, &merged) <= 0)
        return -1;
    // The selection collapses to the merged cell at the last area's start.
    Cy_GridSelectState::Area& area = m_areas.back();
    const Cy_GridSelectState::Area start = area;
    (void)SetMultiSelectCount(1);
    Cy_GridSelectState::Area& last = m_areas.back();
    last = start;
    last.endRow = start.startRow;
    last.endSubRow = start.startSubRow;
    last.endPivot = start.startPivot;
    last.endCol = start.startCol;
    m_current.m_nCell = merged;
    m_nSelectAnchorCell = merged;
    (void)FireSelectEvent(0);
    return merged;
}

int32_t Cy_DesignGrid::SplitContentsCell(int, int mode, int32_t bandType, int32_t firstRow, int32_t firstCol,
                                         int32_t lastRow, int32_t lastCol)
{
    Cy_CellBand* real = bandType == kRowHead || bandType == kRowSumm || bandType == 0 ? GetRealBand(bandType) : nullptr;
    Cy_CellBand* design = real ? DesignBand(bandType) : nullptr;
    if (!real || !design)
        return -1;
    firstRow = BoundedIndex(firstRow);
    firstCol = BoundedIndex(firstCol);
    lastRow = BoundedIndex(lastRow);
    lastCol = BoundedIndex(lastCol);
    const int32_t shift = bandType == kRowHead ? 1 : 0;
    (void)real->SplitCell(mode, firstRow - shift, firstCol - 1, lastRow - shift, lastCol - 1);
    return design->SplitCell(mode, firstRow, firstCol, lastRow, lastCol);
}

int32_t Cy_DesignGrid::MergeMethod(bool merge, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int32_t mode = IntAt(args, argc, 0, 2);
    int32_t band = 0;
    if (argc >= 2) {
        band = BandCodeOf(args, argc, 1);
    } else {
        // The current row's band.
        const int32_t row = m_current.m_nRow;
        band = row == kRowHead ? kRowHead : row == kRowSumm ? kRowSumm : 0;
    }
    int32_t area[4] = {};
    if (argc >= 6) {
        for (int i = 0; i < 4; ++i)
            area[i] = args[2 + i].ToInt32();
    } else {
        const Cy_GridSelectState::Area& last = m_areas.back();
        area[0] = last.startSubRow;
        area[1] = last.startCol;
        area[2] = last.endSubRow;
        area[3] = last.endCol;
    }
    result = Cy_Variant(merge ? MergeContentsCell(0, mode, band, area[0], area[1], area[2], area[3], 0)
                              : SplitContentsCell(0, mode, band, area[0], area[1], area[2], area[3]));
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::method_mergeCell(const Cy_Variant* a, int n, Cy_Variant& r) { return MergeMethod(true, a, n, r); }
int32_t Cy_DesignGrid::method_splitCell(const Cy_Variant* a, int n, Cy_Variant& r) { return MergeMethod(false, a, n, r); }

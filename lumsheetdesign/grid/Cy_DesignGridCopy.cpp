// The design grid's copy buffer: rows, columns and cells of the real format
// copied into it and pasted back at a real index, and the queries the grid
// contents dialog reads the real format and the buffer through. Indexes
// here are real ones: the row list counts head rows, then body rows, then
// summary rows; column 0 is the first real column.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumsheet/Format/Cy_CellSize.h"

#include <strings.h>

#include <algorithm>

namespace {

// Copies a cell by writing it out as text and reading that into a new cell made for the given
// owner, so the copy holds what Save writes and Load takes back, and later edits of the real cell
// do not reach it through this path.
Cy_ObjectPtrT<Cy_Cell> CopyOfCell(const Cy_Cell& cell, Cy_Component* owner)
{
    Cy_XString text;
    (void)cell.Save(text, Cy_XString("Cell"), 0);
    Cy_ObjectPtrT<Cy_Cell> copy(new Cy_Cell(owner));
    // With no text written there is nothing to read, and the caller gets the new cell unfilled
    // rather than null; the null tests at the callers only cover a cell that was not made.
    if (copy && !text.IsEmpty())
        (void)copy->Load(text);
    return copy;
}

// Each entry written under its tag and read into a new entry of the copy.
void CopyEntries(const Cy_CellSizeList* from, int first, int last, Cy_CellSizeList* to, const char* tag)
{
    // The bounds are met here, so callers may pass a range wider than the list: a first below 0
    // starts at 0, the count stops a last past the end, and a null list on either side copies
    // nothing.
    for (int i = std::max(first, 0); from && to && i <= last && i < from->Count(); ++i)
        if (const Cy_CellSize* entry = from->Get(i)) {
            Cy_XString text;
            (void)entry->Save(text, Cy_XString(tag));
            // The entry is added first and filled in place, so the copied entries keep the order
            // of the source and count from 0 whatever the first index was.
            if (Cy_CellSize* made = to->Append())
                (void)made->Load(text);
        }
}

// A missing band counts as having no rows, which keeps the offsets of the bands after it right.
int RowsOf(const Cy_CellBand* band) { return band ? band->GetMaxRow() : 0; }

int32_t Bounded(int32_t index) { return Cy_DesignGrid::BoundedIndex(index); }

}  // namespace

// --- copying --------------------------------------------------------------------------------------

void Cy_DesignGrid::ClearCopy() { m_copyBuffer.Clear(); }

// Copies the size entries of rows first to last and the cells that start in them. Each band's
// cells go to the matching band of the buffer with rows counted from the start of that band's
// share of the range, so that they can be placed at another index later.
int32_t Cy_DesignGrid::CopyRow(int32_t first, int32_t last)
{
    first = Bounded(first);
    last = Bounded(last);
    // The steps below only append, so the buffer has to be emptied first; otherwise the new rows
    // would follow those of the last copy.
    ClearCopy();
    CopyEntries(GetRealRows(), first, last, m_copyBuffer.GetRows(), "Row");
    const int head = RowsOf(GetRealHeadBand()), body = RowsOf(GetRealBodyBand());
    const struct {
        Cy_CellBand* real;
        Cy_CellBand* copy;
        int offset;
    } bands[] = {{GetRealHeadBand(), m_copyBuffer.GetHeadBand(), 0},
                 {GetRealBodyBand(), m_copyBuffer.GetBodyBand(), head},
                 {GetRealSummBand(), m_copyBuffer.GetSummBand(), head + body}};
    for (const auto& b : bands) {
        if (!b.real || !b.copy)
            continue;
        // The band's share of the range, in its own rows.
        const int from = std::max(first - b.offset, 0), to = std::min(last - b.offset, RowsOf(b.real) - 1);
        // A band outside the range ends with from greater than to and copies nothing. With 1 head,
        // 2 body and 1 summary row, rows 1 to 2 give the head 1 to 0, the body 0 to 1 and the
        // summary 0 to -1, so only body cells are taken.
        for (int i = 0; from <= to && i < b.real->Count(); ++i) {
            const Cy_Cell* cell = b.real->Get(i);
            // The starting row decides: a merged cell that begins above the range is left out even
            // when it reaches into it.
            if (!cell || cell->GetRow() < from || cell->GetRow() > to)
                continue;
            Cy_ObjectPtrT<Cy_Cell> copy = CopyOfCell(*cell, this);
            if (!copy)
                continue;
            // The span is cut at the end of the range so that the copy does not reach past the
            // copied rows. A cell at row 1 spanning 3 rows, with from 1 and to 2, is placed at row
            // 0 with span min(3, 2) = 2.
            copy->SetPlace(cell->GetRow() - from, cell->GetCol(), std::min(cell->GetRowSpan(), to - cell->GetRow() + 1),
                           cell->GetColSpan());
            (void)b.copy->Append(copy.Get());
        }
        (void)b.copy->MakeMaxRowCol();
    }
    // This is the length of the requested range, not a count of what was found: entries past the
    // end of the format are still counted in it.
    return last - first + 1;
}

// Copies the size entries of columns first to last and the cells touching them in all three bands.
// Rows stay as they are, since a column runs through the full height of each band; only the
// columns are counted anew from first.
int32_t Cy_DesignGrid::CopyCol(int32_t first, int32_t last)
{
    first = Bounded(first);
    last = Bounded(last);
    ClearCopy();
    CopyEntries(GetRealCols(), first, last, m_copyBuffer.GetColumns(), "Col");
    // The code 0 stands for the body band, next to the named codes of head and summary.
    for (int32_t code : {int32_t{kRowHead}, int32_t{0}, int32_t{kRowSumm}}) {
        const Cy_CellBand* real = GetRealBand(code);
        Cy_CellBand* copy = code == kRowHead ? m_copyBuffer.GetHeadBand()
                            : code == kRowSumm ? m_copyBuffer.GetSummBand()
                                               : m_copyBuffer.GetBodyBand();
        if (!real || !copy)
            continue;
        for (int i = 0; i < real->Count(); ++i) {
            const Cy_Cell* cell = real->Get(i);
            // A cell is taken when its columns overlap the range at all, so one that starts to the
            // left of it counts too, unlike the rows in CopyRow. The sum is made in 64 bits so
            // that a large column and span can not overflow in this test.
            if (!cell || cell->GetCol() > last || int64_t{cell->GetCol()} + cell->GetColSpan() <= first)
                continue;
            // Cut to the range: only the columns inside it.
            const int32_t start = std::max(cell->GetCol(), first);
            const int32_t end = std::min(cell->GetCol() + cell->GetColSpan() - 1, last);
            Cy_ObjectPtrT<Cy_Cell> made = CopyOfCell(*cell, this);
            if (!made)
                continue;
            // For columns 2 to 3, a cell at column 1 spanning 4 has start 2 and end min(4, 3) = 3;
            // it is placed at column 1 - 2, raised to 0, with span 2.
            made->SetPlace(cell->GetRow(), std::max(cell->GetCol() - first, 0), cell->GetRowSpan(), end - start + 1);
            (void)copy->Append(made.Get());
        }
        (void)copy->MakeMaxRowCol();
    }
    return last - first + 1;
}

// Fills only the bands of the buffer, never its row and column size lists, and returns how many
// cells were taken over the three bands.
int32_t Cy_DesignGrid::CopyCell(int32_t firstRow, int32_t firstCol, int32_t lastRow, int32_t lastCol)
{
    firstRow = Bounded(firstRow);
    firstCol = Bounded(firstCol);
    lastRow = Bounded(lastRow);
    lastCol = Bounded(lastCol);
    ClearCopy();
    const int headLast = GetRealHeadBand() ? GetRealHeadBand()->GetMaxRowIdx() : -1;
    const int bodyLast = GetRealBodyBand() ? GetRealBodyBand()->GetMaxRowIdx() : -1;
    const struct {
        Cy_CellBand* real;
        Cy_CellBand* copy;
        int from, to;
    } parts[] = {
        {GetRealHeadBand(), m_copyBuffer.GetHeadBand(), firstRow, std::min(lastRow, headLast - 1)},
        {GetRealBodyBand(), m_copyBuffer.GetBodyBand(), firstRow <= headLast ? 0 : firstRow - headLast,
         std::min(bodyLast - 1, lastRow - headLast)},
        {GetRealSummBand(), m_copyBuffer.GetSummBand(), firstRow - headLast - bodyLast,
         std::min(GetRealSummBand() ? GetRealSummBand()->GetMaxRowIdx() - 1 : -1, lastRow - headLast - bodyLast)},
    };
    int32_t copied = 0;
    for (const auto& p : parts) {
        if (!p.real || !p.copy || p.real->GetMaxRowIdx() <= 0)
            continue;
        // Only a cell covering the whole range is taken, as it stands.
        for (int i = 0; i < p.real->Count(); ++i) {
            const Cy_Cell* cell = p.real->Get(i);
            if (!cell || cell->GetRow() > p.from || cell->GetRow() + cell->GetRowSpan() < p.to ||
                cell->GetCol() > firstCol || cell->GetCol() + cell->GetColSpan() < lastCol)
                continue;
            // A cell counts only when its copy was made and the band accepted it, so the result
            // matches what was really added.
            if (Cy_ObjectPtrT<Cy_Cell> made = CopyOfCell(*cell, this); made && p.copy->Append(made.Get()))
                ++copied;
        }
    }
    return copied;
}

// Gives the buffer's own entry, or null outside the list. Do not keep the pointer over another
// copy: CopyRow, CopyCol and CopyCell each clear the buffer first.
Cy_CellSize* Cy_DesignGrid::GetCopyRow(int index) const
{
    const Cy_CellSizeList* rows = m_copyBuffer.GetRows();
    return rows && index >= 0 && index < rows->Count() ? rows->Get(index) : nullptr;
}

Cy_CellSize* Cy_DesignGrid::GetCopyCol(int index) const
{
    const Cy_CellSizeList* cols = m_copyBuffer.GetColumns();
    return cols && index >= 0 && index < cols->Count() ? cols->Get(index) : nullptr;
}

int Cy_DesignGrid::GetCopyRowCount() const { return m_copyBuffer.GetRows() ? m_copyBuffer.GetRows()->Count() : 0; }
int Cy_DesignGrid::GetCopyColCount() const
{
    return m_copyBuffer.GetColumns() ? m_copyBuffer.GetColumns()->Count() : 0;
}

Cy_CellBand* Cy_DesignGrid::GetCopyBand(const Cy_XString& name) const
{
    // strcasecmp needs a real string, so a name without one is compared as empty text and matches
    // no band.
    const char* text = name.GetString() ? name.GetString() : "";
    if (strcasecmp(text, "head") == 0)
        return m_copyBuffer.GetHeadBand();
    if (strcasecmp(text, "body") == 0)
        return m_copyBuffer.GetBodyBand();
    if (strcasecmp(text, "summ") == 0 || strcasecmp(text, "summary") == 0)
        return m_copyBuffer.GetSummBand();
    return nullptr;
}

Cy_Cell* Cy_DesignGrid::GetCopyCell(const Cy_XString& band, int index) const
{
    const Cy_CellBand* copy = GetCopyBand(band);
    return copy ? copy->Get(index) : nullptr;
}

// Tells an unknown or missing band (-1) from a band that is there without cells (0).
int Cy_DesignGrid::GetCopyCellCount(const Cy_XString& band) const
{
    const Cy_CellBand* copy = GetCopyBand(band);
    return copy ? copy->Count() : -1;
}

// --- pasting --------------------------------------------------------------------------------------

int32_t Cy_DesignGrid::PasteRow(int32_t index)
{
    // The buffer's size entries decide whether there is anything to paste; cells alone, as
    // CopyCell leaves them, are not pasted by this method.
    const int count = GetCopyRowCount();
    if (count == 0) {
        (void)ReloadFromRealContents();
        return 0;
    }
    const Cy_CellSize* first = GetCopyRow(0);
    // Refused before anything is changed, so -1 means that the real format is as it was.
    if (!first || !GetRealRows())
        return -1;
    // Past the end is at the end: the rows never leave a gap behind them.
    index = std::clamp(index, 0, GetRealRows()->Count());
    (void)m_copyBuffer.GetRows()->CopyToSize(index, *GetRealRows());
    const int headLast = GetRealHeadBand() ? GetRealHeadBand()->GetMaxRowIdx() : -1;
    const int bodyLast = GetRealBodyBand() ? GetRealBodyBand()->GetMaxRowIdx() : -1;
    // The band of the first copied row picks the one band whose cells are pasted, and also how the
    // index is turned into a row of that band.
    const int32_t kind = first->GetBand();
    Cy_CellBand* real = GetRealBand(kind);
    // The row sizes are already in the real list at this point, so the view is rebuilt to show
    // them and the row count is returned although no cells follow.
    if (!real || (kind != kRowHead && kind != kRowSumm && kind != 0)) {
        (void)ReloadFromRealContents();
        return count;
    }
    const int at = kind == kRowHead ? index : kind == kRowSumm ? index - headLast - bodyLast : index - headLast;
    Cy_CellBand* copy = kind == kRowHead ? m_copyBuffer.GetHeadBand()
                        : kind == kRowSumm ? m_copyBuffer.GetSummBand()
                                           : m_copyBuffer.GetBodyBand();
    // The row is held inside the band: with 3 rows, -1 becomes 0 and 5 becomes 3, which is the
    // band's end. The inner max keeps the upper limit from falling below 0, as std::clamp
    // requires. This path does not reload the view; method_pasteRow does so after the call, and
    // any other caller has to do the same.
    return real->CopyToRow(std::clamp(at, 0, std::max(real->GetMaxRow(), 0)), copy, 0);
}

int32_t Cy_DesignGrid::PasteCol(int32_t index)
{
    const int count = GetCopyColCount();
    if (count == 0) {
        (void)ReloadFromRealContents();
        return 0;
    }
    if (!GetCopyCol(0) || !GetRealCols())
        return -1;
    // Past the end is at the end: the columns never leave a gap behind them.
    index = std::clamp(index, 0, GetRealCols()->Count());
    (void)m_copyBuffer.GetColumns()->CopyToSize(index, *GetRealCols());
    const struct {
        Cy_CellBand* real;
        Cy_CellBand* copy;
    } bands[] = {{GetRealHeadBand(), m_copyBuffer.GetHeadBand()},
                 {GetRealBodyBand(), m_copyBuffer.GetBodyBand()},
                 {GetRealSummBand(), m_copyBuffer.GetSummBand()}};
    // Column indexes mean the same in every band, so one index serves all three without an offset.
    // A band with no copied cells is passed over and not changed.
    for (const auto& b : bands)
        if (b.real && b.copy && b.copy->Count() > 0)
            (void)b.real->CopyToCol(index, b.copy, 0);
    (void)ReloadFromRealContents();
    return count;
}

// Turns a cell of the design view into an index of the real row list. The design head has the
// label row first, hence the 1 taken off there. With 2 head and 3 body rows, head row 1 gives 0,
// body row 1 gives 3 and summary row 0 gives 5. A cell of the label row itself gives -1, the same
// as a cell that is not found.
int32_t Cy_DesignGrid::getRowIndex(int cell, int32_t band) const
{
    // Other band codes are turned away before the lookup, so the last branch of the result below
    // can only mean the body or, after the head and body tests, the summary.
    const Cy_Cell* design = band == kRowHead || band == kRowSumm || band == 0 ? GetDesignCellObject(band, cell)
                                                                               : nullptr;
    if (!design)
        return -1;
    const int head = RowsOf(GetRealHeadBand()), body = RowsOf(GetRealBodyBand());
    return band == kRowHead ? design->GetRow() - 1 : band == 0 ? head + design->GetRow() : head + body + design->GetRow();
}

// Hands the whole buffer to the record lent under the handle, as text, one part after another. The
// buffer is only read, so the same copy can be handed out again. An unknown handle returns -1 with
// nothing changed.
int32_t Cy_DesignGrid::getPasteRow(int64_t handle)
{
    Cy_DesignCellInfo* record = CellInfoOf(handle);
    if (!record)
        return -1;
    // Bands and size lists are held by their common base, so that a single loop can save and load
    // them all.
    const struct {
        const Cy_Object* from;
        Cy_Object* to;
    } parts[] = {{m_copyBuffer.GetHeadBand(), record->GetHeadBand()},
                 {m_copyBuffer.GetBodyBand(), record->GetBodyBand()},
                 {m_copyBuffer.GetSummBand(), record->GetSummBand()},
                 {m_copyBuffer.GetColumns(), record->GetColumns()},
                 {m_copyBuffer.GetRows(), record->GetRows()}};
    for (const auto& part : parts) {
        if (!part.from || !part.to)
            continue;
        Cy_XString text;
        (void)part.from->Save(text);
        (void)part.to->Load(text);
    }
    (void)ReloadFromRealContents();
    return 0;
}

// --- the script methods ---------------------------------------------------------------------------

namespace {

// The object as the result, or a null value without one.
void SetObjectOrNull(Cy_Variant& result, const Cy_Object* object)
{
    if (object)
        (void)result.SetObject(object, 0);
    else
        (void)result.SetNULL();
}

int32_t ArgInt(const Cy_Variant* args, int argc, int at, int32_t fallback)
{
    return at < argc ? args[at].ToInt32() : fallback;
}

}  // namespace

int32_t Cy_DesignGrid::method_copyRow(const Cy_Variant* args, int argc, Cy_Variant&)
{
    // Without a last index the range is the one row: copyRow(4) copies row 4, and a call with no
    // arguments copies row 0.
    const int32_t first = ArgInt(args, argc, 0, 0);
    (void)CopyRow(first, ArgInt(args, argc, 1, first));
    return 0;
}

int32_t Cy_DesignGrid::method_copyCol(const Cy_Variant* args, int argc, Cy_Variant&)
{
    const int32_t first = ArgInt(args, argc, 0, 0);
    (void)CopyCol(first, ArgInt(args, argc, 1, first));
    return 0;
}

int32_t Cy_DesignGrid::method_copyCell(const Cy_Variant* args, int argc, Cy_Variant&)
{
    // All four indexes are needed. The test comes before CopyCell, so a short call leaves the
    // earlier copy in the buffer.
    if (argc < 4)
        return -1;
    (void)CopyCell(args[0].ToInt32(), args[1].ToInt32(), args[2].ToInt32(), args[3].ToInt32());
    return 0;
}

int32_t Cy_DesignGrid::method_getCopyRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The result is set to null even when the index is missing and the call returns -1; an index
    // outside the buffer also gives null, but with 0.
    SetObjectOrNull(result, argc >= 1 ? GetCopyRow(args[0].ToInt32()) : nullptr);
    return argc >= 1 ? 0 : -1;
}

int32_t Cy_DesignGrid::method_getCopyCol(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    SetObjectOrNull(result, argc >= 1 ? GetCopyCol(args[0].ToInt32()) : nullptr);
    return argc >= 1 ? 0 : -1;
}

int32_t Cy_DesignGrid::method_getCopyRowCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(GetCopyRowCount());
    return 0;
}

int32_t Cy_DesignGrid::method_getCopyColCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(GetCopyColCount());
    return 0;
}

int32_t Cy_DesignGrid::method_getCopyBand(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return -1;
    SetObjectOrNull(result, GetCopyBand(args[0].Deref().ToString()));
    return 0;
}

int32_t Cy_DesignGrid::method_getCopyCell(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return -1;
    SetObjectOrNull(result, GetCopyCell(args[0].Deref().ToString(), args[1].ToInt32()));
    return 0;
}

int32_t Cy_DesignGrid::method_getCopyCellCount(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1) {
        // The result carries -1 as well, the same value that GetCopyCellCount gives for a band it
        // does not know.
        result = Cy_Variant(-1);
        return -1;
    }
    result = Cy_Variant(GetCopyCellCount(args[0].Deref().ToString()));
    return 0;
}

// Without an index the fallback of -1 is clamped to 0 in PasteRow, so the rows go in at the top.
int32_t Cy_DesignGrid::method_pasteRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)PasteRow(ArgInt(args, argc, 0, -1));
    // The script gets the number of rows in the buffer and not the return value of PasteRow, which
    // on its main path is that of the band's CopyToRow.
    result = Cy_Variant(GetCopyRowCount());
    (void)ReloadFromRealContents();
    return 0;
}

int32_t Cy_DesignGrid::method_pasteCol(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)PasteCol(ArgInt(args, argc, 0, -1));
    // As with rows, the number comes from the buffer, whatever PasteCol returned.
    result = Cy_Variant(GetCopyColCount());
    (void)ReloadFromRealContents();
    return 0;
}

// Cells are pasted by the dialog through the record of getPasteRow.
int32_t Cy_DesignGrid::method_pasteCell(const Cy_Variant*, int, Cy_Variant&) { return 0; }

// Reads the real format, not the buffer: getRow, getCol and getCell are the counterparts of the
// getCopy methods. When the argument is missing, the result is left untouched.
int32_t Cy_DesignGrid::method_getRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return -1;
    SetObjectOrNull(result, GetRealRow(args[0].ToInt32()));
    return 0;
}

int32_t Cy_DesignGrid::method_getCol(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return -1;
    SetObjectOrNull(result, GetRealCol(args[0].ToInt32()));
    return 0;
}

int32_t Cy_DesignGrid::method_getCell(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return -1;
    SetObjectOrNull(result, GetRealCell(args[0].Deref().ToString(), args[1].ToInt32()));
    return 0;
}

namespace {

// The member to call is passed in, so that the null test is written once for the total and for
// each band; a missing list counts as 0.
int CountOf(const Cy_CellSizeList* list, int (Cy_CellSizeList::*count)() const)
{
    return list ? (list->*count)() : 0;
}

}  // namespace

int32_t Cy_DesignGrid::method_countCol(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(CountOf(GetRealCols(), &Cy_CellSizeList::Count));
    return 0;
}

int32_t Cy_DesignGrid::method_countRow(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(CountOf(GetRealRows(), &Cy_CellSizeList::Count));
    return 0;
}

int32_t Cy_DesignGrid::method_countHead(const Cy_Variant*, int, Cy_Variant& result)
{
    // Head, body and summary are counted by the entries of the row size list here, while RowsOf
    // asks the bands for their rows.
    result = Cy_Variant(CountOf(GetRealRows(), &Cy_CellSizeList::CountHead));
    return 0;
}

int32_t Cy_DesignGrid::method_countBody(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(CountOf(GetRealRows(), &Cy_CellSizeList::CountBody));
    return 0;
}

int32_t Cy_DesignGrid::method_countSumm(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(CountOf(GetRealRows(), &Cy_CellSizeList::CountSumm));
    return 0;
}

int32_t Cy_DesignGrid::method_getRowIndex(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return -1;
    // A cell that is not found puts -1 in the result while the call itself still returns 0; only
    // missing arguments make the call return -1.
    result = Cy_Variant(getRowIndex(args[0].ToInt32(), args[1].ToInt32()));
    return 0;
}

int32_t Cy_DesignGrid::method_getPasteRow(const Cy_Variant* args, int argc, Cy_Variant&)
{
    // A 32-bit read is enough for the handle, as RegisterCellInfo returns an int32_t. The script
    // gets 0 either way and finds what was copied in its record.
    if (argc >= 1)
        (void)getPasteRow(args[0].ToInt32());
    return 0;
}

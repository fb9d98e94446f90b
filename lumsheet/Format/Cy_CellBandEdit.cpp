// Band row and column editing: deleting, inserting, appending, copying and
// moving format rows and columns, merging and splitting cells, sorting.
// Only the band's cells change; the callers keep the size lists.
//
// Undo protocol:
//   1. A recording delete leaves in the record band, in index order, a
//      copy of every cell the line touches, marked 0 when removed whole,
//      1 when cut at its last line, 2 at its first, 3 inside (a cut copy
//      is narrowed to the removed slice). Sub-cells of a cut copy are
//      marked alike, and those the line did not touch are dropped.
//   2. Inserting the same line with that record band and the flag set
//      first moves and grows the band as for a blank line, then puts each
//      slice back: a whole cell as a copy, a cut one by growing the cell
//      it was cut from again, and its sub-cells back into that cell.
// Rows and columns share one implementation; `rows` picks the axis.
#include "lumsheet/Format/Cy_CellBand.h"

#include "lumsheet/Format/Cy_GridFormatOwner.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

int At(const Cy_RawCell& c, bool rows) { return rows ? c.GetRow() : c.GetCol(); }
int Span(const Cy_RawCell& c, bool rows) { return rows ? c.GetRowSpan() : c.GetColSpan(); }
int Across(const Cy_RawCell& c, bool rows) { return rows ? c.GetCol() : c.GetRow(); }

void Place(Cy_RawCell& c, bool rows, int at, int span)
{
    if (rows)
        c.SetPlace(at, c.GetCol(), span, c.GetColSpan());
    else
        c.SetPlace(c.GetRow(), at, c.GetRowSpan(), span);
}

constexpr int kNoMarker = INT_MIN;

int MarkerOf(Cy_RawCell& c)
{
    const Cy_Variant& marker = c.EditMarker();
    return marker.IsEmptyOrNull() ? kNoMarker : marker.ToInt32();
}

void Mark(Cy_RawCell* c, int marker)
{
    if (c)
        c->EditMarker() = Cy_Variant(marker);
}

// Where a line cut through a cell of at..at+span-1.
int CutMarker(int at, int span, int line)
{
    if (at + span - 1 == line)
        return 1;
    return at == line ? 2 : 3;
}

bool CoversPoint(const Cy_RawCell& c, int row, int col)
{
    return c.GetRow() <= row && row < int64_t{c.GetRow()} + c.GetRowSpan() && c.GetCol() <= col &&
           col < int64_t{c.GetCol()} + c.GetColSpan();
}

bool Before(const Cy_RawCell& a, int row, int col)
{
    return a.GetRow() != row ? a.GetRow() < row : a.GetCol() < col;
}

// A delete's first move on the sub-cells of a cut cell: the sub-line q goes;
// copy (the record's copy of the cell) gets the marks of its sub-cells.
void ShrinkSubs(Cy_Cell& cell, int q, bool rows, Cy_Cell* copy)
{
    for (int j = cell.SubCount() - 1; j >= 0; --j) {
        Cy_Cell* sub = cell.SubGet(j);
        if (!sub)
            continue;
        Cy_Cell* subCopy = copy ? copy->SubGet(j) : nullptr;
        Mark(subCopy, -1);
        const int a = At(*sub, rows), s = Span(*sub, rows);
        if (a == q && s == 1) {
            Mark(subCopy, 0);
            cell.SubDelete(j, 0);
        } else if (a == q || (a < q && s > 1 && q < a + s)) {
            Mark(subCopy, CutMarker(a, s, q));
            if (subCopy)
                Place(*subCopy, rows, q, 1);
            Place(*sub, rows, a, s - 1);
        } else if (a > q) {
            Place(*sub, rows, a - 1, s);
        }
    }
}

// Inserts sub into cell before the first sub-cell that comes after it.
void InsertSubSorted(Cy_Cell& cell, Cy_Cell* sub)
{
    int index = 0;
    while (index < cell.SubCount()) {
        const Cy_Cell* other = cell.SubGet(index);
        if (other && Before(*sub, other->GetRow(), other->GetCol()))
            break;
        ++index;
    }
    (void)cell.SubInsert(index, sub, 0);
}

// The rows (or columns) the cells cover from the first to the last, 0
// for none.
int64_t Depth(const Cy_CellBand& band, bool rows)
{
    int64_t lo = INT64_MAX, hi = INT64_MIN;
    for (int i = 0; i < band.Count(); ++i)
        if (const Cy_Cell* cell = band.Get(i)) {
            lo = std::min<int64_t>(lo, At(*cell, rows));
            hi = std::max<int64_t>(hi, int64_t{At(*cell, rows)} + Span(*cell, rows) - 1);
        }
    return lo <= hi ? hi - lo + 1 : 0;
}

}  // namespace

bool Cy_CellBand::CanGrow(int64_t rows, int64_t cols) const
{
    return Cy_GridFormatXml::ExtentFits(std::max(GetMaxRow(), 0) + rows, std::max(GetMaxCol(), 0) + cols);
}

// --- cell making ------------------------------------------------------------------------------------

Cy_ObjectPtrT<Cy_Cell> Cy_CellBand::CopyCell(const Cy_Cell& cell) const
{
    Cy_XString text;
    (void)cell.Save(text, Cy_XString("Cell"), 0);
    Cy_ObjectPtrT<Cy_Cell> copy(new Cy_Cell(m_owner));
    if (copy && !text.IsEmpty())
        (void)copy->Load(text);
    return copy;
}

Cy_ObjectPtrT<Cy_Cell> Cy_CellBand::NewCellAt(int row, int col)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(m_owner));
    if (!cell)
        return cell;
    cell->SetPlace(row, col, 1, 1);
    cell->SetParentObject(this);
    cell->AddStatusFlags(Created);
    return cell;
}

// --- delete -----------------------------------------------------------------------------------------

int Cy_CellBand::DeleteRow(int row, Cy_CellBand* record, int flag) { return DeleteLine(true, row, record, flag); }
int Cy_CellBand::DeleteCol(int col, Cy_CellBand* record, int flag) { return DeleteLine(false, col, record, flag); }

int Cy_CellBand::DeleteLine(bool rows, int line, Cy_CellBand* record, int flag)
{
    if (flag && !record)
        return 0;
    // Only the cells the line touches leave a slice; the copy of every
    // other cell would be dropped again at once, so none is made. The
    // slices are gathered from the last index to the first.
    std::vector<Cy_ObjectPtrT<Cy_Cell>> slices;
    // The cells that go are taken out after the walk, a run of neighbours
    // at a time (a line's cells are neighbours in the list), and the walk
    // counts the cells that stay as it leaves them.
    struct Run {
        int first;
        int count;
    };
    std::vector<Run> gone;
    int removed = 0;
    ClearCover();
    for (int i = Count() - 1; i >= 0; --i) {
        Cy_Cell* cell = Get(i);
        if (!cell)
            continue;
        const int a = At(*cell, rows), s = Span(*cell, rows);
        const bool touched = a <= line && line < int64_t{a} + s;
        Cy_ObjectPtrT<Cy_Cell> copy = flag && touched ? CopyCell(*cell) : Cy_ObjectPtrT<Cy_Cell>();
        if (a == line && s == 1) {
            Mark(copy.Get(), 0);
            if (!gone.empty() && gone.back().first == i + 1) {
                --gone.back().first;
                ++gone.back().count;
            } else {
                gone.push_back({i, 1});
            }
            ++removed;
        } else {
            if (a > line) {
                Place(*cell, rows, a - 1, s);
            } else if (touched) {
                if (copy) {
                    Mark(copy.Get(), CutMarker(a, s, line));
                    Place(*copy, rows, line, 1);
                }
                Place(*cell, rows, a, s - 1);
                ShrinkSubs(*cell, line - a, rows, copy.Get());
            }
            CoverCell(*cell);
        }
        if (copy)
            slices.push_back(copy);
    }
    // From the last run to the first, so that each run's index holds.
    for (const Run& run : gone)
        (void)m_cells->RemoveAt(run.first, run.count);
    if (flag) {
        (void)record->Clear();
        for (auto it = slices.rbegin(); it != slices.rend(); ++it) {
            Cy_Cell& slice = **it;
            for (int j = slice.SubCount() - 1; j >= 0; --j)
                if (Cy_Cell* sub = slice.SubGet(j); sub && MarkerOf(*sub) != kNoMarker && MarkerOf(*sub) < 0)
                    (void)slice.SubDelete(j, 0);
            (void)record->Append(&slice);
        }
    }
    if (removed && flag)
        record->MakeMaxRowCol();
    return removed;
}

// --- insert and append ------------------------------------------------------------------------------

int Cy_CellBand::InsertRow(int row, Cy_CellBand* source, int flag)
{
    if (!CanGrow(source ? Depth(*source, true) : 1, 0))
        return -1;
    // A replay at the end still puts its slices back into the cells they
    // were cut from.
    if (source && flag)
        return CopyToRow(std::max(row, 0), source, flag) < 0 ? -1 : GetMaxRow();
    if (Count() == 0 || row >= GetMaxRow())
        return AppendRow(source, 0);
    if (source) {
        (void)CopyToRow(std::max(row, 0), source, flag);
        return GetMaxRow();
    }
    return InsertBlankRow(std::max(row, 0));
}

int Cy_CellBand::InsertCol(int col, Cy_CellBand* source, int flag)
{
    if (!CanGrow(0, source ? Depth(*source, false) : 1))
        return -1;
    if (source && flag)
        return CopyToCol(std::max(col, 0), source, flag) < 0 ? -1 : GetMaxRow();
    if (Count() == 0 || col >= GetMaxCol())
        return AppendCol(source, 0);
    if (source) {
        (void)CopyToCol(std::max(col, 0), source, flag);
        return GetMaxRow();
    }
    return InsertBlankCol(std::max(col, 0));
}

int Cy_CellBand::InsertBlankRow(int row)
{
    int index = 0;
    while (index < Count() && Get(index) && Get(index)->GetRow() < row)
        ++index;
    std::vector<char> covered(static_cast<size_t>(std::max(GetMaxCol(), 0)), 0);
    int coveredCount = 0;
    // The walk counts every cell where the edit leaves it: a cell from the
    // row on one row lower, one reaching over the row a row longer.
    ClearCover();
    for (int i = 0; i < Count(); ++i) {
        Cy_Cell* cell = Get(i);
        if (!cell)
            continue;
        if (!(cell->GetRow() < row && row < int64_t{cell->GetRow()} + cell->GetRowSpan())) {
            CoverPlace(int64_t{cell->GetRow()} + (cell->GetRow() >= row ? 1 : 0), cell->GetCol(),
                       cell->GetRowSpan(), cell->GetColSpan());
            continue;
        }
        cell->SetPlace(cell->GetRow(), cell->GetCol(), cell->GetRowSpan() + 1, cell->GetColSpan());
        CoverCell(*cell);
        // The grown cell's sub-cells get the new sub-row q.
        const int q = row - cell->GetRow();
        const int width = cell->GetColSpan();
        std::vector<char> subCovered(static_cast<size_t>(width), 0);
        bool anyCovered = false;
        int m = cell->SubIdxRow(q);
        if (m < 0)
            m = cell->SubCount();
        for (int j = 0; j < cell->SubCount(); ++j) {
            Cy_Cell* sub = cell->SubGet(j);
            if (!sub || !(sub->GetRow() < q && sub->GetRowSpan() > 1 && q < sub->GetRow() + sub->GetRowSpan()))
                continue;
            sub->SetPlace(sub->GetRow(), sub->GetCol(), sub->GetRowSpan() + 1, sub->GetColSpan());
            for (int g = sub->GetCol(); g < sub->GetCol() + sub->GetColSpan() && g < width; ++g)
                if (g >= 0) {
                    subCovered[static_cast<size_t>(g)] = 1;
                    anyCovered = true;
                }
        }
        for (int g = 0; g < width; ++g) {
            if (anyCovered && subCovered[static_cast<size_t>(g)])
                continue;
            Cy_ObjectPtrT<Cy_Cell> sub(new Cy_Cell(m_owner));
            if (!sub)
                continue;
            sub->SetPlace(q, g, 1, 1);
            if (cell->SubInsert(m, sub.Get(), 0) >= 0) {
                sub->AddStatusFlags(Created);
                ++m;
            }
        }
        for (int j = m; j < cell->SubCount(); ++j)
            if (Cy_Cell* sub = cell->SubGet(j); sub && sub->GetRow() >= q)
                sub->SetPlace(sub->GetRow() + 1, sub->GetCol(), sub->GetRowSpan(), sub->GetColSpan());
        for (int c = cell->GetCol(); c < int64_t{cell->GetCol()} + cell->GetColSpan(); ++c)
            if (c >= 0 && c < static_cast<int>(covered.size()) && !covered[static_cast<size_t>(c)]) {
                covered[static_cast<size_t>(c)] = 1;
                ++coveredCount;
            }
    }
    // The new row's cells go in together: the cells after them move once.
    std::vector<Cy_ObjectPtrT<Cy_Cell>> made;
    for (int c = 0; c < static_cast<int>(covered.size()); ++c) {
        if (coveredCount && covered[static_cast<size_t>(c)])
            continue;
        if (Cy_ObjectPtrT<Cy_Cell> cell = NewCellAt(row, c)) {
            CoverCell(*cell);
            made.push_back(cell);
        }
    }
    const int count = Count();
    int added = static_cast<int>(made.size());
    if (added > 0) {
        if (!m_cells)
            m_cells = new Cy_ObjectArrayObject;
        if (m_cells && m_cells->SetSize(count + added)) {
            Cy_ObjectPtr* slots = m_cells->GetData();
            std::move_backward(slots + index, slots + count, slots + count + added);
            for (int j = 0; j < added; ++j)
                slots[index + j] = Cy_ObjectPtr(made[static_cast<size_t>(j)].Get());
            index += added;
            added = 0;
        }
    }
    for (int i = index; i < Count(); ++i)
        if (Cy_Cell* cell = Get(i); cell && cell->GetRow() >= row)
            cell->SetPlace(cell->GetRow() + 1, cell->GetCol(), cell->GetRowSpan(), cell->GetColSpan());
    // Out of memory for the new cells: counted from what is there.
    if (added > 0)
        MakeMaxRowCol();
    return GetMaxRow();
}

int Cy_CellBand::InsertBlankCol(int col)
{
    for (int i = 0; i < Count(); ++i) {
        Cy_Cell* cell = Get(i);
        if (!cell)
            continue;
        if (cell->GetCol() == col) {
            Cy_ObjectPtrT<Cy_Cell> keep(cell);
            for (int k = 0; k < cell->GetRowSpan(); ++k) {
                Cy_ObjectPtrT<Cy_Cell> made = NewCellAt(cell->GetRow() + k, col);
                if (made && Insert(i, made.Get()) >= 0)
                    ++i;
            }
            cell->SetPlace(cell->GetRow(), col + 1, cell->GetRowSpan(), cell->GetColSpan());
        } else if (cell->GetCol() < col && col < int64_t{cell->GetCol()} + cell->GetColSpan()) {
            cell->SetPlace(cell->GetRow(), cell->GetCol(), cell->GetRowSpan(), cell->GetColSpan() + 1);
            const int q = col - cell->GetCol();
            for (int j = 0; j < cell->SubCount(); ++j) {
                Cy_Cell* sub = cell->SubGet(j);
                if (!sub)
                    continue;
                if (sub->GetCol() == q) {
                    Cy_ObjectPtrT<Cy_Cell> made(new Cy_Cell(m_owner));
                    if (made) {
                        made->SetPlace(sub->GetRow(), q, 1, 1);
                        if (cell->SubInsert(j, made.Get(), 0) >= 0) {
                            made->AddStatusFlags(Created);
                            ++j;
                        }
                    }
                    sub->SetPlace(sub->GetRow(), q + 1, sub->GetRowSpan(), sub->GetColSpan());
                } else if (sub->GetCol() < q && sub->GetColSpan() > 1 && q < sub->GetCol() + sub->GetColSpan()) {
                    sub->SetPlace(sub->GetRow(), sub->GetCol(), sub->GetRowSpan(), sub->GetColSpan() + 1);
                } else if (sub->GetCol() > q) {
                    sub->SetPlace(sub->GetRow(), sub->GetCol() + 1, sub->GetRowSpan(), sub->GetColSpan());
                }
            }
        } else if (cell->GetCol() > col) {
            cell->SetPlace(cell->GetRow(), cell->GetCol() + 1, cell->GetRowSpan(), cell->GetColSpan());
        }
    }
    MakeMaxRowCol();
    return GetMaxRow();
}

int Cy_CellBand::AppendRow(Cy_CellBand* source, int flag)
{
    if (!CanGrow(source ? Depth(*source, true) : 1, 0))
        return -1;
    int cols = GetMaxCol();
    const bool wasEmpty = cols <= 0;
    if (cols <= 0) {
        Cy_GridFormatOwner* grid = Cy_GridFormatOwner::Of(m_owner);
        cols = grid ? grid->FormatColCountFor(this) : -1;
        if (cols <= 0)
            cols = 1;
        if (!CanGrow(0, cols))
            return -1;
    }
    const int rowCount = std::max(GetMaxRow(), 0);
    if (!source) {
        for (int c = 0; c < cols; ++c)
            if (Cy_ObjectPtrT<Cy_Cell> cell = NewCellAt(rowCount, c))
                (void)Append(cell.Get());
    } else if (flag) {
        (void)InsertRow(rowCount, source, flag);
    } else if (wasEmpty || cols == source->GetMaxCol()) {
        int smallest = INT_MAX;
        for (int i = 0; i < source->Count(); ++i)
            if (const Cy_Cell* cell = source->Get(i))
                smallest = std::min(smallest, cell->GetRow());
        for (int i = 0; i < source->Count(); ++i) {
            const Cy_Cell* from = source->Get(i);
            Cy_ObjectPtrT<Cy_Cell> copy = from ? CopyCell(*from) : Cy_ObjectPtrT<Cy_Cell>();
            if (!copy)
                continue;
            copy->SetPlace(from->GetRow() + rowCount - smallest, from->GetCol(), from->GetRowSpan(),
                           from->GetColSpan());
            (void)Append(copy.Get());
        }
        (void)Sort(1);
    }
    MakeMaxRowCol();
    return GetMaxRow();
}

int Cy_CellBand::AppendCol(Cy_CellBand* source, int flag)
{
    if (Count() == 0)
        return AppendRow(source, 0);
    if (!CanGrow(0, source ? Depth(*source, false) : 1))
        return -1;
    if (source) {
        (void)CopyToCol(GetMaxCol(), source, flag);
    } else {
        const int colCount = GetMaxCol();
        for (int i = 0; i < Count(); ++i) {
            Cy_Cell* cell = Get(i);
            if (!cell || int64_t{cell->GetCol()} + cell->GetColSpan() != colCount)
                continue;
            const int rows = cell->GetRowSpan(), top = cell->GetRow();
            int at = i + 1;
            for (int k = 0; k < rows; ++k)
                if (Cy_ObjectPtrT<Cy_Cell> made = NewCellAt(top + k, colCount); made && Insert(at, made.Get()) >= 0)
                    ++at;
            i = at - 1;
        }
    }
    MakeMaxRowCol();
    return GetMaxRow();
}

// --- copy and replay --------------------------------------------------------------------------------

int Cy_CellBand::CopyToRow(int row, Cy_CellBand* source, int flag)
{
    return source ? CopyToLine(true, row, *source, flag) : -1;
}

int Cy_CellBand::CopyToCol(int col, Cy_CellBand* source, int flag)
{
    return source ? CopyToLine(false, col, *source, flag) : -1;
}

int Cy_CellBand::CopyToLine(bool rows, int line, Cy_CellBand& source, int flag)
{
    // The band grows by the source's extent along the axis, from the line
    // on; a line past the band's end leaves a gap before the copies.
    const int64_t grow = Depth(source, rows);
    const int64_t past = std::max<int64_t>(int64_t{line} - std::max(rows ? GetMaxRow() : GetMaxCol(), 0), 0);
    if (line < 0 || !CanGrow(rows ? past + grow : 0, rows ? 0 : past + grow))
        return -1;
    if (flag)
        (void)Sort(1);
    bool marked = false;
    for (int i = 0; i < source.Count(); ++i)
        if (Cy_Cell* cell = source.Get(i)) {
            const int marker = MarkerOf(*cell);
            marked = marked || (marker != kNoMarker && marker != 0);
        }
    const int depth = static_cast<int>(grow);
    // Cells before the line grow where the line falls inside them; cells
    // at or past it move on by the depth.
    int insertAt = 0;
    bool spanned = false;
    for (int i = 0; i < Count(); ++i) {
        Cy_Cell* cell = Get(i);
        if (!cell)
            continue;
        const int a = At(*cell, rows), s = Span(*cell, rows);
        if (a < line) {
            ++insertAt;
            if (line < int64_t{a} + s) {
                Place(*cell, rows, a, s + depth);
                spanned = true;
            }
        } else {
            Place(*cell, rows, a + depth, s);
        }
    }
    if (flag && marked) {
        ReplaySlices(rows, line, insertAt, source);
    } else {
        const Cy_Cell* first = source.Get(0);
        const int base = first ? At(*first, rows) : 0;
        for (int i = 0; i < source.Count(); ++i) {
            const Cy_Cell* from = source.Get(i);
            Cy_ObjectPtrT<Cy_Cell> copy = from ? CopyCell(*from) : Cy_ObjectPtrT<Cy_Cell>();
            if (!copy)
                continue;
            Place(*copy, rows, line + At(*from, rows) - base, Span(*from, rows));
            // Where a grown cell already covers the target, the copy gives
            // way to it (and is cut to what sticks out).
            const Cy_Cell* cover = nullptr;
            if (spanned)
                for (int j = 0; j < Count() && !cover; ++j)
                    if (const Cy_Cell* c = Get(j); c && At(*c, rows) < line &&
                                                   CoversPoint(*c, copy->GetRow(), copy->GetCol()))
                        cover = c;
            if (cover)
                continue;
            if (rows) {
                if (Insert(insertAt, copy.Get()) >= 0)
                    ++insertAt;
            } else {
                int at = 0;
                while (at < Count() && Get(at) && Before(*Get(at), copy->GetRow(), copy->GetCol() + 1))
                    ++at;
                (void)Insert(at, copy.Get());
            }
            copy->AddStatusFlags(Created);
        }
    }
    MakeMaxRowCol();
    if (flag)
        (void)Sort(1);
    return rows ? GetMaxRow() : GetMaxCol();
}

namespace {

// Puts the recorded slice's sub-cells back into found, the cell the slice
// was cut from, whose place and span are whole again; q is the slice's
// line inside found.
void MergeSliceSubs(Cy_CellBand& band, Cy_Cell& found, const Cy_Cell& slice, bool rows, int q)
{
    if (!slice.SubCount())
        return;
    auto sliceSubAt = [&](int marker, int across) {
        for (int k = 0; k < slice.SubCount(); ++k)
            if (Cy_Cell* s = slice.SubGet(k); s && MarkerOf(*s) == marker && Across(*s, rows) == across)
                return true;
        return false;
    };
    // Sub-cells at or past the line move back; one that a cut-first slice
    // continues grows instead. Sub-cells cut at their last or an inner
    // line grow again.
    for (int j = 0; j < found.SubCount(); ++j) {
        Cy_Cell* sub = found.SubGet(j);
        if (!sub)
            continue;
        const int a = At(*sub, rows), s = Span(*sub, rows), x = Across(*sub, rows);
        if (a == q && sliceSubAt(2, x))
            Place(*sub, rows, a, s + 1);
        else if (a >= q)
            Place(*sub, rows, a + 1, s);
        else if ((a + s == q && sliceSubAt(1, x)) || (a < q && q < a + s && sliceSubAt(3, x)))
            Place(*sub, rows, a, s + 1);
    }
    // Sub-cells removed whole come back as copies.
    for (int k = 0; k < slice.SubCount(); ++k) {
        Cy_Cell* s = slice.SubGet(k);
        if (!s || MarkerOf(*s) != 0)
            continue;
        Cy_XString text;
        (void)s->Save(text, Cy_XString("Cell"), 0);
        Cy_ObjectPtrT<Cy_Cell> copy(new Cy_Cell(found.GetOwner()));
        if (!copy)
            continue;
        (void)copy->Load(text);
        copy->EditMarker() = Cy_Variant();
        InsertSubSorted(found, copy.Get());
    }
    (void)band;
}

}  // namespace

void Cy_CellBand::ReplaySlices(bool rows, int line, int insertAt, Cy_CellBand& source)
{
    const Cy_Cell* first = source.Get(0);
    const int base = first ? At(*first, rows) : 0;
    for (int i = 0; i < source.Count(); ++i) {
        Cy_Cell* slice = source.Get(i);
        if (!slice)
            continue;
        const int marker = MarkerOf(*slice);
        const int sliceAt = At(*slice, rows), across = Across(*slice, rows);
        Cy_Cell* found = nullptr;
        if (marker == 1 || marker == 3) {
            const int before = std::max(sliceAt - 1, 0);
            for (int j = 0; j < Count() && !found; ++j)
                if (Cy_Cell* c = Get(j);
                    c && (rows ? CoversPoint(*c, before, across) : CoversPoint(*c, across, before)))
                    found = c;
            if (found && marker == 1)
                Place(*found, rows, At(*found, rows), Span(*found, rows) + Span(*slice, rows));
        } else if (marker == 2) {
            for (int j = 0; j < Count() && !found; ++j)
                if (Cy_Cell* c = Get(j); c && At(*c, rows) == sliceAt + 1 && Across(*c, rows) == across)
                    found = c;
            if (found)
                Place(*found, rows, sliceAt, Span(*found, rows) + Span(*slice, rows));
        }
        if (found) {
            MergeSliceSubs(*this, *found, *slice, rows, sliceAt - At(*found, rows));
            continue;
        }
        Cy_ObjectPtrT<Cy_Cell> copy = CopyCell(*slice);
        if (!copy)
            continue;
        Place(*copy, rows, line + sliceAt - base, Span(*slice, rows));
        // In sorted place already, so that the closing sort finds little
        // or nothing to do.
        int at = rows ? std::min(insertAt, Count()) : 0;
        if (!rows)
            while (at < Count() && Get(at) && Before(*Get(at), copy->GetRow(), copy->GetCol() + 1))
                ++at;
        if (Insert(at, copy.Get()) >= 0) {
            copy->AddStatusFlags(Created);
            if (rows)
                insertAt = at + 1;
        }
    }
}

// --- move, merge, split, sort -----------------------------------------------------------------------

int Cy_CellBand::MoveToRow(int from, int to) { return MoveLine(true, from, to); }
int Cy_CellBand::MoveToCol(int from, int to) { return MoveLine(false, from, to); }

int Cy_CellBand::MoveLine(bool rows, int from, int to)
{
    const int count = rows ? GetMaxRow() : GetMaxCol();
    if (from == to || from < 0 || to < 0 || from > count || to > count)
        return -1;
    for (int i = 0; i < Count(); ++i) {
        Cy_Cell* cell = Get(i);
        if (!cell)
            continue;
        const int a = At(*cell, rows), s = Span(*cell, rows);
        if (a == from)
            Place(*cell, rows, to, s);
        else if (from < to && from < a && a <= to)
            Place(*cell, rows, a - 1, s);
        else if (from > to && to <= a && a < from)
            Place(*cell, rows, a + 1, s);
    }
    (void)Sort(1);
    return to;
}

int Cy_CellBand::MergeCell(int mode, int firstRow, int firstCol, int lastRow, int lastCol, int baseIndex,
                           int* newIndex)
{
    Cy_Cell* baseCell = Get(baseIndex);
    // The rectangle is a place the merged cell takes.
    if (!Count() || !baseCell ||
        !Cy_GridFormatXml::PlaceFits(firstRow, int64_t{lastRow} - firstRow + 1, firstCol,
                                     int64_t{lastCol} - firstCol + 1))
        return 0;
    Cy_ObjectPtrT<Cy_Cell> merged;
    if (mode == 2) {
        merged = CopyCell(*baseCell);
    } else {
        merged = new Cy_Cell(m_owner);
        for (const char* name : {"line", "linetype", "background", "background2", "gradation", "gradation2"}) {
            Cy_Variant value;
            (void)baseCell->GetProperty(Cy_XString(name), value);
            if (!value.IsEmptyOrNull() && merged)
                (void)merged->SetProperty(Cy_XString(name), value);
        }
    }
    if (!merged)
        return 0;
    int64_t rowEnd = firstRow, colEnd = firstCol;
    int taken = 0, smallest = -1;
    for (int i = Count() - 1; i >= 0; --i) {
        Cy_ObjectPtrT<Cy_Cell> cell(Get(i));
        if (!cell || cell->GetRow() < firstRow || cell->GetRow() > lastRow || cell->GetCol() < firstCol ||
            cell->GetCol() > lastCol)
            continue;
        rowEnd = std::max(rowEnd, int64_t{cell->GetRow()} + cell->GetRowSpan());
        colEnd = std::max(colEnd, int64_t{cell->GetCol()} + cell->GetColSpan());
        if (mode == 1) {
            const int dr = cell->GetRow() - firstRow, dc = cell->GetCol() - firstCol;
            cell->SetPlace(dr, dc, cell->GetRowSpan(), cell->GetColSpan());
            if (cell->SubCount()) {
                for (int n = 0; n < cell->SubCount(); ++n)
                    if (Cy_Cell* sub = cell->SubGet(n)) {
                        sub->SetPlace(sub->GetRow() + dr, sub->GetCol() + dc, sub->GetRowSpan(), sub->GetColSpan());
                        (void)merged->SubInsert(n, sub, 0);
                    }
                (void)cell->SubClear();
            } else {
                (void)merged->SubInsert(0, cell.Get(), 0);
            }
        }
        (void)Delete(i);
        ++taken;
        smallest = i;
    }
    if (!taken)
        return 0;
    merged->SetPlace(firstRow, firstCol, static_cast<int>(std::min<int64_t>(rowEnd - firstRow, INT32_MAX)),
                     static_cast<int>(std::min<int64_t>(colEnd - firstCol, INT32_MAX)));
    if (Insert(smallest, merged.Get()) >= 0) {
        merged->AddStatusFlags(Created);
        if (newIndex)
            *newIndex = smallest;
    }
    MakeMaxRowCol();
    return taken;
}

int Cy_CellBand::SplitCell(int mode, int firstRow, int firstCol, int lastRow, int lastCol)
{
    // A merged cell split into copies makes one cell per place it covers:
    // one that would take the band past the format's cell limit stays
    // merged and does not count.
    const int64_t maxCells = Cy_GridFormatXml::GetLimits().cells;
    int treated = 0;
    for (int i = 0; i < Count(); ++i) {
        Cy_ObjectPtrT<Cy_Cell> cell(Get(i));
        if (!cell || cell->GetRow() < firstRow || cell->GetRow() > lastRow || cell->GetCol() < firstCol ||
            cell->GetCol() > lastCol || (cell->GetRowSpan() <= 1 && cell->GetColSpan() <= 1))
            continue;
        if (!cell->SubCount() && mode == 2 &&
            int64_t{cell->GetRowSpan()} * cell->GetColSpan() - 1 + Count() > maxCells)
            continue;
        ++treated;
        int at = i;
        if (cell->SubCount()) {
            for (int n = 0; n < cell->SubCount(); ++n) {
                Cy_ObjectPtrT<Cy_Cell> sub(cell->SubGet(n));
                if (!sub)
                    continue;
                sub->SetPlace(sub->GetRow() + cell->GetRow(), sub->GetCol() + cell->GetCol(), sub->GetRowSpan(),
                              sub->GetColSpan());
                if (Insert(at, sub.Get()) >= 0)
                    ++at;
            }
            (void)cell->SubClear();
        } else if (mode == 2) {
            for (int r = 0; r < cell->GetRowSpan(); ++r)
                for (int c = 0; c < cell->GetColSpan(); ++c) {
                    Cy_ObjectPtrT<Cy_Cell> copy = CopyCell(*cell);
                    if (!copy)
                        continue;
                    copy->SetPlace(cell->GetRow() + r, cell->GetCol() + c, 1, 1);
                    if (Insert(at, copy.Get()) >= 0) {
                        copy->AddStatusFlags(Created);
                        ++at;
                    }
                }
        } else {
            continue;  // stays merged, and counts
        }
        (void)Delete(at);
        i = at - 1;
    }
    MakeMaxRowCol();
    return treated;
}

int Cy_CellBand::Sort(int)
{
    if (!Count())
        return 0;
    bool sorted = true;
    for (int i = 1; i < Count() && sorted; ++i) {
        const Cy_Cell* a = Get(i - 1);
        const Cy_Cell* b = Get(i);
        sorted = a && b && (a->GetRow() < b->GetRow() || (a->GetRow() == b->GetRow() && a->GetCol() <= b->GetCol()));
    }
    if (sorted)
        return Count();
    std::vector<Cy_ObjectPtrT<Cy_Cell>> list;
    list.reserve(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        if (Cy_Cell* cell = Get(i))
            list.emplace_back(cell);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return Before(*a, b->GetRow(), b->GetCol());
    });
    // Of several cells at one place, the first in index order stays.
    const auto samePlace = [](const auto& a, const auto& b) {
        return a->GetRow() == b->GetRow() && a->GetCol() == b->GetCol();
    };
    list.erase(std::unique(list.begin(), list.end(), samePlace), list.end());
    m_cells = nullptr;
    for (const auto& cell : list)
        (void)Append(cell.Get());
    return Count();
}

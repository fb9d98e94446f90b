// Cy_GridSelection: how the selection changes. Every move of the current
// cell ends in ChangeSelect, which takes one of three roads by the select
// type: "row" and "cell" keep one selected row or cell, "multirow" keeps
// any set of rows as select flags of the datasets, "area" and "multiarea"
// keep rectangles of cells. The working areas are edited in order keys
// and then published (Cy_GridSelection.cpp). The dataset follows the
// current row; when it refuses, the current cell goes back.
#include "lumsheet/Select/Cy_GridSelection.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "Select/Cy_GridSelectTypes_p.h"

#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>
#include <vector>

using namespace Cy_GridSelectTypes;

// --- the change roads -------------------------------------------------------------------------

// The parts of ChangeSelect, each on the selection (a friend of it, for
// the questions it asks the grid).
class Cy_GridSelectRoads {
public:
    // c is bound by reference to the grid's live position, so after SelectMoveCurrent the same c
    // already shows the new cell together with the previous one in its m_nPrev fields. Code that
    // needs a value from before the move must read it first.
    explicit Cy_GridSelectRoads(Cy_GridSelection& g) : g(g), c(g.SelectCurrent()) {}

    bool Valid(int32_t cell, int32_t row, int32_t pivot) const
    {
        // The lowest codes allowed are kRowSumm for rows and kPivotRight for pivots; the upper
        // limits are exclusive counts.
        if (row < Cy_GridCodes::kRowSumm || row >= g.MarksRowCount() || pivot < Cy_GridCodes::kPivotRight ||
            pivot >= g.SelectPivotCount())
            return false;
        const Cy_CellBand* band = g.SelectBand(row);
        if (!band || (row >= 0 && band->Count() <= 0))
            return false;
        // Row types keep no cell of their own, so any cell index passes, -1 included. The other
        // types need a cell of 0 or more, and in body rows one below the band's cell count.
        if (IsRowBased(g.QuerySelectType()))
            return true;
        return cell >= 0 && (row < 0 || cell < band->Count());
    }

    bool NothingCurrent() const
    {
        return c.m_nCell == -1 && c.m_nRow == Cy_GridCodes::kNoRow && c.m_nPivot == Cy_GridCodes::kNoPivot;
    }
    bool Dragging() const { return g.SelectDragWord() == 1; }

    // During a drag the current cell moves only inside the area start's
    // row band (and, under "limitband", its column band).
    void MoveCurrent(int32_t cell, int32_t row, int32_t pivot, int32_t mode)
    {
        if (Dragging()) {
            // RowBandOf gives 0 for all body rows and the code itself for negative ones: a drag
            // from row 5 to row 900 passes, one from row 5 to a head row does not. A refused move
            // returns silently, and the calling road carries on with the old position.
            if (RowBandOf(row) != RowBandOf(g.m_nAreaStartRow))
                return;
            if (IsAreaType(g.QuerySelectType()) && g.SelectAreaType() == 0 &&
                ColBandOf(pivot) != ColBandOf(g.m_nAreaStartPivot))
                return;
        }
        (void)g.SelectMoveCurrent(cell, row, pivot, mode);
    }

    Cy_RawCell* CurrentCell() const { return g.SelectCell(c.m_nCell, c.m_nRow, c.m_nPivot); }
    Cy_RawCell* PreviousCell() const { return g.SelectCell(c.m_nPrevCell, c.m_nPrevRow, c.m_nPrevPivot); }

    // The last area becomes the current cell, and the cell the area start;
    // the area-start change bits.
    int32_t TakeCurrentAsArea(const Cy_RawCell* cell)
    {
        // back() is valid because the state starts with one area and SetMultiSelectCount never
        // goes below one.
        Cy_GridSelectState::Area& a = g.m_areas.back();
        // Working areas hold order keys, while c and the m_nAreaStart fields hold plain rows and
        // pivots. Mixing the two would misplace head and summary rows.
        const int32_t N = g.SelectRowToKey(c.m_nRow), O = g.SelectPvtToKey(c.m_nPivot);
        a.startRow = a.endRow = N;
        a.startPivot = a.endPivot = O;
        a.startCol = a.endCol = cell ? cell->GetCol() : -1;
        a.startSubRow = a.endSubRow = cell ? cell->GetRow() : -1;
        return TakeAreaStart();
    }
    int32_t TakeAreaStart()
    {
        // The bits must be taken before the start is overwritten. From row 3, pivot 0, cell 1 to
        // row 5, pivot 0, cell 2 gives 4 | 1 = 5; an unchanged start gives 0, which AreaRoad takes
        // as no reason for an event.
        const int32_t bits = (g.m_nAreaStartRow != c.m_nRow ? 4 : 0) | (g.m_nAreaStartPivot != c.m_nPivot ? 2 : 0) |
                             (g.m_nAreaStartCell != c.m_nCell ? 1 : 0);
        g.m_nAreaStartRow = c.m_nRow;
        g.m_nAreaStartPivot = c.m_nPivot;
        g.m_nAreaStartCell = c.m_nCell;
        return bits;
    }

    // A drag's extension along one axis: the edge the previous position
    // held moves to the new one.
    struct Edge {
        // References into the area, so that Extend edits it in place. Rows with their sub-rows and
        // pivots with their columns both fit this shape.
        int32_t& start;
        int32_t& end;
        int32_t& startSub;
        int32_t& endSub;
    };
    static void Extend(Edge e, int32_t now, int32_t before, int32_t nowSub, int32_t beforeSub, int32_t beforeSpan)
    {
        if (now != before) {
            // The previous position tells which edge is being dragged. From 3..3, moving 3 to 5
            // gives 3..5, and back to 4 gives 3..4. A single-row area has both edges at the
            // previous position, so the direction decides: 3..3 moved to 2 takes the start and
            // gives 2..3.
            if (before == e.end && !(before == e.start && before >= now)) {
                e.end = now;
                e.endSub = nowSub;
            } else {
                e.start = now;
                e.startSub = nowSub;
            }
            // The dragged edge can jump past the fixed one: with 3..4 dragged from 4 to 2 the end
            // becomes 2, and the swap gives 2..3. The sub positions must travel with their edge.
            if (e.end < e.start) {
                std::swap(e.start, e.end);
                std::swap(e.startSub, e.endSub);
            }
            return;
        }
        // From here on the drag stays in the same row or pivot, and only the sub-row or column can
        // move.
        if (nowSub == beforeSub)
            return;
        if (before == e.end) {
            // Tests whether the previous cell reached the area's last sub position. A cell at
            // sub-row 1 with span 2 covers 1 and 2, so with endSub 2 the sum is 3 on both sides
            // and the end moves; otherwise the start does.
            if (beforeSub + beforeSpan == e.endSub + 1)
                e.endSub = nowSub;
            else
                e.startSub = nowSub;
        } else if (e.startSub == beforeSub) {
            e.startSub = nowSub;
        } else {
            e.endSub = nowSub;
        }
        // Sub positions are ordered only when both ends share a row or pivot. An area from row 2,
        // sub-row 1 to row 4, sub-row 0 is valid as it stands.
        if (e.start == e.end && e.endSub < e.startSub)
            std::swap(e.startSub, e.endSub);
    }

    void ExtendByDrag()
    {
        const Cy_RawCell* now = CurrentCell();
        const Cy_RawCell* before = PreviousCell();
        Cy_GridSelectState::Area& a = g.m_areas.back();
        const int32_t N = g.SelectRowToKey(c.m_nRow), P = g.SelectRowToKey(c.m_nPrevRow);
        if (!now || !before)
            return;
        // An area that starts at a key below 0 stays in that one row, and an area of keys from 0
        // up takes in no key below 0. Returning here leaves the pivot axis unchanged as well.
        if ((a.startRow < 0 && N != a.startRow) || (N < 0 && a.startRow >= 0))
            return;
        // A span of 0 counts as 1, or the test in Extend for the previous cell's last sub-row
        // would be off by one.
        Extend({a.startRow, a.endRow, a.startSubRow, a.endSubRow}, N, P, now->GetRow(), before->GetRow(),
               std::max(before->GetRowSpan(), 1));
        const int32_t O = g.SelectPvtToKey(c.m_nPivot), Pk = g.SelectPvtToKey(c.m_nPrevPivot);
        Extend({a.startPivot, a.endPivot, a.startCol, a.endCol}, O, Pk, now->GetCol(), before->GetCol(),
               std::max(before->GetColSpan(), 1));
    }

    // Shift with an area start: the rectangle between the two cells.
    void SpanFromStart()
    {
        const Cy_RawCell* now = CurrentCell();
        // Found again by its position: a format edit since the start may
        // have freed the cell that was there.
        const Cy_RawCell* from = g.SelectCell(g.m_nAreaStartCell, g.m_nAreaStartRow, g.m_nAreaStartPivot);
        Cy_GridSelectState::Area& a = g.m_areas.back();
        // With either cell missing there is no rectangle to build. The end is set from the current
        // position, start fields still unset copy it, and the current cell becomes the new area
        // start for the next Shift move.
        if (!from || !now) {
            a.endRow = g.SelectRowToKey(c.m_nRow);
            a.endPivot = g.SelectPvtToKey(c.m_nPivot);
            a.endCol = now ? now->GetCol() : -1;
            a.endSubRow = now ? now->GetRow() : -1;
            if (a.startRow == Cy_GridCodes::kNoRow)
                a.startRow = a.endRow;
            if (a.startPivot == Cy_GridCodes::kNoPivot)
                a.startPivot = a.endPivot;
            if (a.startCol == -1)
                a.startCol = a.endCol;
            if (a.startSubRow == -1)
                a.startSubRow = a.endSubRow;
            (void)TakeAreaStart();
            return;
        }
        // The two axes are judged apart: unless SelectAreaType is 1, an axis whose two cells lie
        // in different bands keeps the range it had, while the other axis may still be spanned.
        const bool over = g.SelectAreaType() == 1;
        const int32_t O = g.SelectPvtToKey(c.m_nPivot), R = g.SelectPvtToKey(g.m_nAreaStartPivot);
        if (over || ColBandOf(c.m_nPivot) == ColBandOf(g.m_nAreaStartPivot))
            Span(a.startPivot, a.endPivot, a.startCol, a.endCol, O, R, now->GetCol(), from->GetCol());
        const int32_t N = g.SelectRowToKey(c.m_nRow), Q = g.SelectRowToKey(g.m_nAreaStartRow);
        if (over || RowBandOf(c.m_nRow) == RowBandOf(g.m_nAreaStartRow))
            Span(a.startRow, a.endRow, a.startSubRow, a.endSubRow, N, Q, now->GetRow(), from->GetRow());
    }
    static void Span(int32_t& start, int32_t& end, int32_t& startSub, int32_t& endSub, int32_t now, int32_t from,
                     int32_t nowSub, int32_t fromSub)
    {
        // Unlike Extend, this builds the range afresh from the two positions, whatever the area
        // held. From key 7, sub 1 to key 4, sub 0 gives start 4/0 and end 7/1; only within one key
        // are the sub positions sorted by themselves.
        if (now == from) {
            startSub = std::min(nowSub, fromSub);
            endSub = std::max(nowSub, fromSub);
            start = end = now;
        } else if (from < now) {
            startSub = fromSub;
            endSub = nowSub;
            start = from;
            end = now;
        } else {
            startSub = nowSub;
            endSub = fromSub;
            start = now;
            end = from;
        }
    }

    // The select flags of every working area's rows cleared in both
    // datasets, quietly.
    void ClearAreaFlags()
    {
        for (const Cy_GridSelectState::Area& a : g.m_areas)
            (void)g.SetSelectMark(g.SelectKeyToRow(a.startRow), g.SelectKeyToRow(a.endRow), 0, 0);
        // Rows flagged outside every area (moved there by an insert or a
        // delete, or flagged by another writer) go too: a plain or Shift
        // move leaves only its own rows selected.
        if (!g.CanKeepSelectRuns())
            return;
        // A copy, because SetSelectMark also changes the kept runs, and walking the live list
        // while it shrinks would break the loop.
        const std::vector<Cy_GridSelectRuns::Run> rest = g.KnownSelectRuns().Runs();
        for (const Cy_GridSelectRuns::Run& run : rest)
            (void)g.SetSelectMark(run.first, run.last, 0, 0);
    }

    int32_t AreaRoad(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force);
    int32_t MultiRowRoad(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force);
    int32_t ForcedMultiRow(int32_t mode);
    int32_t SingleRoad(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force, int32_t clearRow);
    // The moved selection's end: its current cell brought into view, the
    // event, the repaint.
    int32_t EventRoad()
    {
        g.SelectScrollTo(c.m_nCell, c.m_nRow, c.m_nPivot);
        (void)g.FireSelectEvent(0);
        g.SelectRedraw();
        return 1;
    }

private:
    Cy_GridSelection& g;
    Cy_GridCellPos& c;
};

// Returns 1 only when something changed and the event was raised. A refused, forced or unchanged
// move returns 0, though the areas are published in most of these cases.
int32_t Cy_GridSelectRoads::AreaRoad(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force)
{
    MoveCurrent(cell, row, pivot, mode);
    if (NothingCurrent())
        return 0;
    // The contents editor's grid shows its format without rows to bind:
    // its areas and events follow the current cell all the same.
    if ((!g.QueryView() && !g.SelectInDesign()) || force) {
        if (force)
            (void)g.ClearSelect();
        (void)g.UpdateRealSelect(0);
        return 0;
    }
    int32_t M = g.ChangeDataPosition();
    const bool drag = Dragging();
    // This must come before the area is filled, since the code below writes to the last area.
    // FirstSelect drops all areas but one; AppendSelect adds one unless the last is still free, so
    // no blank area is left behind after ClearSelect. Other area types keep rewriting the same
    // area.
    if (g.QuerySelectType() == 24 && !drag) {
        if (mode == 0)
            (void)g.FirstSelect();
        else if (mode == 2)
            (void)g.AppendSelect();
    }
    const Cy_RawCell* now = CurrentCell();
    // The current cell did not move, yet the selection may still collapse. After a Shift span from
    // row 2 to row 5, a plain click on row 5 makes the area that one cell; the area start moves
    // from 2 to 5, so M becomes at least 4 and the event is raised.
    if (M == 0 && !drag && mode != 1) {
        if (now)
            M = TakeCurrentAsArea(now);
    } else if (drag) {
        ExtendByDrag();
    } else if (mode != 1) {
        (void)TakeCurrentAsArea(now);
    } else {
        SpanFromStart();
    }
    if (M) {
        (void)g.UpdateRealSelect(0);
        return EventRoad();
    }
    (void)g.UpdateRealSelect(0);
    if (g.SelectInDesign())
        (void)g.FireSelectEvent(0);
    return 0;
}

// A forced call: the dataset moved already. Mode bit 4 rebuilds the areas
// from the bound dataset's flags, bit 16 leaves them alone, bit 8 raises
// no event.
int32_t Cy_GridSelectRoads::ForcedMultiRow(int32_t mode)
{
    if (mode & 4) {
        // Rebuilt from the bound dataset's flags, each mapped to the view
        // row that shows it; the runs are read afresh.
        g.ForgetSelectRuns();
        (void)g.ClearSelect();
        for (int32_t i = 0; i < g.MarksRowCount(); ++i) {
            const int32_t flag = g.GetSelectMarkBound(i);
            (void)g.SetSelectMarkView(i, i, flag, 0);
            // Each flagged row gets a working area, but the publishing below goes by runs: flags
            // on rows 2, 3 and 7 make three working areas and two published ones, 2..3 and 7.
            if (flag) {
                (void)g.AppendSelect();
                Cy_GridSelectState::Area& a = g.m_areas.back();
                a.startRow = a.endRow = i;
            }
        }
        (void)g.UpdateRealSelect(1);
    } else if (!(mode & 16)) {
        const int32_t N = g.SelectRowToKey(c.m_nRow);
        // Without bit 2 the rows of the earlier areas lose their view flags first, so the
        // inversion below selects the row. With bit 2 the others stay, and a row already flagged
        // is switched off.
        if (!(mode & 2))
            for (const Cy_GridSelectState::Area& a : g.m_areas)
                (void)g.SetSelectMarkView(g.SelectKeyToRow(a.startRow), g.SelectKeyToRow(a.endRow), 0, 0);
        (void)g.AppendSelect();
        Cy_GridSelectState::Area& a = g.m_areas.back();
        a.startRow = a.endRow = N;
        (void)g.InvertSelectMarkView(c.m_nRow, c.m_nRow, 0);
        (void)g.UpdateRealSelect(0);
    } else {
        (void)g.UpdateRealSelect(0);
    }
    if (c.m_nCell < 0)
        c.m_nCell = 0;
    if (!CurrentCell())
        return 1;
    // The 8 keeps M nonzero, so the event is raised even when the area start did not move. With
    // mode bit 8 set, TakeAreaStart is not called either, and the old start remains.
    const int32_t M = (mode & 8) ? 0 : 8 | TakeAreaStart();
    return M ? EventRoad() : 0;
}

int32_t Cy_GridSelectRoads::MultiRowRoad(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force)
{
    MoveCurrent(cell, row, pivot, mode);
    Cy_FilteredDataset* view = g.QueryView();
    if (NothingCurrent() || !view)
        return 0;
    if (force)
        return ForcedMultiRow(mode);
    int32_t M = g.ChangeDataPosition();
    const int32_t N = g.SelectRowToKey(c.m_nRow);
    int32_t O = g.SelectRowToKey(c.m_nPrevRow);
    const bool drag = Dragging();
    const Cy_RawCell* now = CurrentCell();
    Cy_GridSelectState::Area& last = g.m_areas.back();
    const auto markArea = [this](const Cy_GridSelectState::Area& a) {
        const int32_t from = g.SelectKeyToRow(a.startRow), to = g.SelectKeyToRow(a.endRow);
        // The bound flags before publishing: the areas are read off them.
        (void)g.SetSelectMark(from, to, 1, 0);
        (void)g.UpdateRealSelect(0);
    };
    switch (mode) {
    case 0:
        // The flags go before the area is edited, because ClearAreaFlags finds the rows through
        // the old areas, which FirstSelect would have discarded.
        ClearAreaFlags();
        if (drag) {
            ExtendByDrag();
        } else {
            (void)g.FirstSelect();
            (void)TakeCurrentAsArea(now);
        }
        // Fetched again instead of using last: FirstSelect may have cut the vector down and
        // removed the element last refers to.
        markArea(g.m_areas.back());
        break;
    case 1:
        // With an anchor set, the range runs from the anchor's row and not from the previous
        // current row.
        if (g.m_nSelectState == 1)
            O = g.SelectRowToKey(g.m_nSelectAnchorRow);
        ClearAreaFlags();
        if (drag) {
            ExtendByDrag();
        } else if (g.m_nSelectState == 1) {
            const Cy_RawCell* anchor =
                g.SelectCell(g.m_nSelectAnchorCell, g.m_nSelectAnchorRow, g.m_nSelectAnchorPivot);
            Span(last.startRow, last.endRow, last.startSubRow, last.endSubRow, N, O, now ? now->GetRow() : -1,
                 anchor ? anchor->GetRow() : -1);
        } else {
            // The area's own endSubRow with span 1 is passed as the previous sub-row, so a move
            // within the area's end row always shifts the end.
            Extend({last.startRow, last.endRow, last.startSubRow, last.endSubRow}, N, O, now ? now->GetRow() : -1,
                   last.endSubRow, 1);
        }
        markArea(g.m_areas.back());
        break;
    case 2:
        if (!drag) {
            (void)g.AppendSelect();
            // A fresh reference, since adding an area can move the vector's storage and leave last
            // dangling.
            Cy_GridSelectState::Area& a = g.m_areas.back();
            a.startRow = a.endRow = N;
            (void)g.InvertSelectMarkView(c.m_nRow, c.m_nRow, 1);
            // Choosing the current row again moves nothing but still flips its flag, so the event
            // has to be raised regardless of M.
            M |= 8;
            (void)g.InvertSelectMarkBound(c.m_nRow, c.m_nRow, 0);
            (void)g.UpdateRealSelect(0);
            (void)TakeAreaStart();
        } else if (M & 4) {
            // Toggle exactly the rows that left or joined the area; its
            // start row always stays.
            const int32_t S = last.startRow, oldEnd = last.endRow;
            // The start stays fixed here, so the end key may lie below it; CopyToRealSelect swaps
            // the two for this type. With start 5, old end 7 and new row 3, rows 6 and 7 left and
            // 3 and 4 joined, so these four are flipped and row 5 is not.
            last.endRow = N;
            const auto in = [S](int32_t r, int32_t e) { return r >= std::min(S, e) && r <= std::max(S, e); };
            std::vector<int32_t> changed;
            for (int32_t r = std::min({S, oldEnd, N}); r <= std::max({S, oldEnd, N}); ++r)
                if (r != S && in(r, oldEnd) != in(r, N))
                    changed.push_back(g.SelectKeyToRow(r));
            for (int32_t r : changed) {
                (void)g.InvertSelectMarkView(r, r, 0);
                (void)g.InvertSelectMarkBound(r, r, 0);
            }
            (void)g.UpdateRealSelect(0);
        }
        break;
    case 3:
        // Mode 3 only widens: 4..6 with row 9 becomes 4..9, and with row 5 it stays as it is.
        if (N < last.startRow)
            last.startRow = N;
        else if (N > last.endRow)
            last.endRow = N;
        markArea(last);
        break;
    default:
        (void)g.UpdateRealSelect(0);
        break;
    }
    return M ? EventRoad() : 0;
}

int32_t Cy_GridSelectRoads::SingleRoad(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force,
                                       int32_t clearRow)
{
    if (!force && cell == c.m_nCell && row == c.m_nRow && pivot == c.m_nPivot)
        return 0;
    // While a drag is on, an unforced change passes only for drag word 2 during the firing that
    // SelectFiringMoving reports.
    const uint16_t drag = g.SelectDragWord();
    if (drag && !force && !(drag == 2 && g.SelectFiringMoving()))
        return 0;
    (void)g.SelectMoveCurrent(cell, row, pivot, mode);
    if (NothingCurrent())
        return 0;
    const int32_t L = g.ChangeDataPosition();
    const int32_t M = g.SelectRowToKey(c.m_nRow), N = g.SelectPvtToKey(c.m_nPivot);
    Cy_GridSelectState::Area& a = g.m_areas.back();
    if (g.QuerySelectType() != kCellType) {
        if (L & 4) {
            a.startRow = a.endRow = M;
            a.startPivot = a.endPivot = N;
            a.startCol = a.endCol = -1;
            a.startSubRow = a.endSubRow = -1;
            (void)g.UpdateRealSelect(0);
        }
        // In a forced call the caller names the row to unmark in clearRow. Clearing comes first,
        // so the current row ends up marked even when both are the same row.
        if (force) {
            (void)g.SetSelectMark(clearRow, clearRow, 0, 0);
            (void)g.SetSelectMark(c.m_nRow, c.m_nRow, 1, 0);
        } else if (L & 4) {
            (void)g.SetSelectMark(c.m_nPrevRow, c.m_nPrevRow, 0, 1);
            (void)g.SetSelectMark(c.m_nRow, c.m_nRow, 1, 1);
        }
    } else if (L) {
        a.startRow = a.endRow = M;
        a.startPivot = a.endPivot = N;
        a.startCol = a.endCol = c.m_nCol;
        a.startSubRow = a.endSubRow = c.m_nSubRow;
        (void)g.UpdateRealSelect(0);
    }
    if (L) {
        g.SelectScrollTo(c.m_nCell, c.m_nRow, c.m_nPivot);
        (void)g.FireSelectEvent(0);
    }
    g.SelectRedraw();
    return 1;
}

namespace {

// The band's cell that covers a column (in sub-row subRow when it is 0 or
// more); for the row types the first and the last cell of the band.
Cy_RawCell* CellAt(const Cy_CellBand* band, int32_t col, int32_t subRow, bool rows, bool last)
{
    if (!band || band->Count() <= 0)
        return nullptr;
    if (rows)
        return band->Get(last ? band->Count() - 1 : 0);
    for (int i = 0; i < band->Count(); ++i) {
        Cy_Cell* c = band->Get(i);
        // Spans are half open and at least 1 wide: a cell at column 2 with span 3 covers 2, 3 and
        // 4. A negative subRow accepts the first cell that covers the column.
        if (c && c->GetCol() <= col && col < c->GetCol() + std::max(c->GetColSpan(), 1) &&
            (subRow < 0 || (c->GetRow() <= subRow && subRow < c->GetRow() + std::max(c->GetRowSpan(), 1))))
            return c;
    }
    return nullptr;
}

// The union of the rectangles of the first area's first and last cells.
Cy_Rect SelectionRect(Cy_GridSelection& g, bool rows)
{
    // Published areas hold real rows and pivots, so they go to SelectBand without conversion from
    // keys.
    const Cy_GridSelectState::Area& a = g.m_realAreas.front();
    Cy_RawCell* first = CellAt(g.SelectBand(a.startRow), a.startCol, a.startSubRow, rows, false);
    Cy_RawCell* last = CellAt(g.SelectBand(a.endRow), a.endCol, a.endSubRow, rows, true);
    const Cy_Rect r1 =
        first ? g.SelectCellRect(first, g.SelectBand(a.startRow), a.startRow, std::max(a.startPivot, 0)) : Cy_Rect();
    const Cy_Rect r2 = last ? g.SelectCellRect(last, g.SelectBand(a.endRow), a.endRow, std::max(a.endPivot, 0)) : r1;
    // Taking the extremes of both edges of both rectangles gives a well-ordered result even when
    // the last cell lies left of or above the first.
    return Cy_Rect(std::min({r1.left, r1.right, r2.left, r2.right}), std::min({r1.top, r1.bottom, r2.top, r2.bottom}),
                   std::max({r1.left, r1.right, r2.left, r2.right}), std::max({r1.top, r1.bottom, r2.top, r2.bottom}));
}

}  // namespace

int32_t Cy_GridSelection::ChangeSelect(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force,
                                       int32_t clearRow, int32_t)
{
    m_nLastSelectMode = mode;
    m_nLastSelectForce = force;
    // After a successful EnterSelectChange every path must reach LeaveSelectChange, so the code
    // between them has no early return.
    if (!EnterSelectChange())
        return 0;
    Cy_GridSelectRoads roads(*this);
    int32_t result = 0;
    if (roads.Valid(cell, row, pivot)) {
        if (IsAreaType(QuerySelectType()))
            result = roads.AreaRoad(cell, row, pivot, mode, force);
        else if (QuerySelectType() == kMultiRow)
            result = roads.MultiRowRoad(cell, row, pivot, mode, force);
        else
            result = roads.SingleRoad(cell, row, pivot, mode, force, clearRow);
    }
    // Read after the road has run, because it uses the areas the road published. It is also
    // refreshed when the position was not valid.
    m_rcSelect = SelectionRect(*this, IsRowBased(QuerySelectType()));
    // The anchor state serves one change only; a later Shift move that should grow from the anchor
    // needs it set again.
    m_nSelectState = 0;
    LeaveSelectChange();
    return result;
}

int32_t Cy_GridSelection::ChangeSubSelect(int32_t subCell, int32_t subRow, int32_t subCol, int32_t, int32_t)
{
    int32_t* s = m_subSelect;  // sub-row, sub-col, sub-cell, then the previous ones
    if (!SelectInDesign() && s[2] == subCell && s[0] == subRow && s[1] == subCol)
        return 0;
    // The current values are saved before they are overwritten. The previous sub-cell in s[5] is
    // kept up only for the cell type.
    s[3] = s[0];
    s[4] = s[1];
    if (QuerySelectType() == kCellType)
        s[5] = s[2];
    s[0] = subRow;
    s[1] = subCol;
    s[2] = subCell;
    Area& a = m_areas.back();
    // These are plain sub-rows, not order keys, which is why NewSelectInfo passes the area's rows
    // through unconverted when sub is set.
    a.startRow = a.endRow = subRow;
    a.startCol = a.endCol = subCol;
    a.startPivot = a.endPivot = SelectCurrent().m_nPivot;
    a.startSubRow = a.endSubRow = SelectCurrent().m_nSubRow;
    (void)FireSelectEvent(1);
    return 1;
}

Cy_GridSelectEventInfo* Cy_GridSelection::NewSelectInfo(int sub) const
{
    auto* info = new Cy_GridSelectEventInfo;
    if (!info)
        return nullptr;
    using I = Cy_GridSelectEventInfo;
    const auto set = [info](I::Field field, int32_t value) { info->SetField(field, Cy_Variant(value)); };
    const Cy_GridCellPos& c = SelectCurrent();
    // The event describes the last working area, the one just edited, so its keys are turned back
    // into rows and pivots below.
    const Cy_GridSelectState::Area& a = m_areas.back();
    if (sub) {
        set(I::kCell, m_subSelect[2]);
        set(I::kRow, m_subSelect[0]);
        set(I::kCol, m_subSelect[1]);
        set(I::kOldcell, m_subSelect[5]);
        set(I::kOldrow, m_subSelect[3]);
        set(I::kOldcol, m_subSelect[4]);
    } else {
        set(I::kCell, c.m_nCell);
        set(I::kRow, c.m_nRow);
        set(I::kCol, c.m_nCol);
        set(I::kPivotindex, c.m_nPivot);
        set(I::kSubrow, c.m_nSubRow);
        set(I::kOldcell, c.m_nPrevCell);
        set(I::kOldrow, c.m_nPrevRow);
        set(I::kOldcol, c.m_nPrevCol);
        set(I::kOldpivotindex, c.m_nPrevPivot);
        set(I::kOldsubrow, c.m_nPrevSubRow);
        set(I::kSelectstartsubrow, a.startSubRow);
        set(I::kSelectendsubrow, a.endSubRow);
        set(I::kSelectstartpivot, SelectKeyToPvt(a.startPivot));
        set(I::kSelectendpivot, SelectKeyToPvt(a.endPivot));
    }
    set(I::kSelectstartrow, sub ? a.startRow : SelectKeyToRow(a.startRow));
    set(I::kSelectendrow, sub ? a.endRow : SelectKeyToRow(a.endRow));
    set(I::kSelectstartcol, a.startCol);
    set(I::kSelectendcol, a.endCol);
    return info;
}

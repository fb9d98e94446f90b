// Cy_Grid: how the selection changes. Every move of the current cell ends
// in ChangeSelect, which takes one of three roads by the select type:
// "row" and "cell" keep one selected row or cell, "multirow" keeps any set
// of rows as select flags of the datasets, "area" and "multiarea" keep
// rectangles of cells. The working areas are edited in order keys (head
// and summary rows sorted where they show) and then published as the real
// areas scripts and painting read. The dataset follows the current row;
// when it refuses, the current cell goes back.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_FilteredDataset.h"

#include "lumbase/value/Cy_VariantArray.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int32_t kRowType = 1, kCellType = 4, kMultiRow = 17;
// What screen readers are told when the focus moves to another cell.
constexpr uint32_t kAccessibleFocusEvent = 0x8005;

bool IsAreaType(int32_t type) { return (type & 8) != 0; }
bool IsRowBased(int32_t type) { return type == kRowType || type == kMultiRow; }

// Column band of a pivot: body 0, left -4, right -8.
int32_t ColBandOf(int32_t pivot)
{
    return pivot == Cy_Grid::kPivotLeft ? Cy_Grid::kBandLeft : pivot == Cy_Grid::kPivotRight ? Cy_Grid::kBandRight : 0;
}

int32_t RowBandOf(int32_t row) { return row >= 0 ? 0 : row; }

}  // namespace

// --- area bookkeeping -----------------------------------------------------------------------------

int32_t Cy_Grid::SetMultiSelectCount(int32_t count)
{
    count = std::max(count, 1);
    m_areas.resize(static_cast<size_t>(count));
    m_areas.back() = Area();
    m_nMultiSelectCount = count;
    return count;
}

int32_t Cy_Grid::SetRealSelectCount(int32_t count)
{
    count = std::max(count, 1);
    m_realAreas.resize(static_cast<size_t>(count));
    m_realAreas.back() = Area();
    m_nSelectCount = m_nRealSelectCount = count;
    return count;
}

int32_t Cy_Grid::ClearSelect()
{
    (void)SetMultiSelectCount(1);
    (void)SetRealSelectCount(1);
    m_bLastAreaFree = 1;
    m_nSelectState = 0;
    return 1;
}

int32_t Cy_Grid::FirstSelect()
{
    (void)SetMultiSelectCount(1);
    m_bLastAreaFree = 0;
    return 1;
}

int32_t Cy_Grid::AppendSelect()
{
    if (!m_bLastAreaFree)
        (void)AddMultiSelectCount();
    m_bLastAreaFree = 0;
    return 1;
}

namespace {

// The script arrays mirror the real areas; they are made on first read.
void Mirror(Cy_ObjectPtrT<Cy_VariantArrayObject>& array, const std::vector<Cy_Grid::Area>& areas,
            int32_t Cy_Grid::Area::*field)
{
    if (!array)
        array = new Cy_VariantArrayObject;
    if (!array)
        return;
    array->RemoveAll();
    for (const Cy_Grid::Area& area : areas)
        if (array->Add(Cy_Variant(area.*field)) < 0)
            return;
}

}  // namespace

int32_t Cy_Grid::CopyToRealSelect()
{
    m_realAreas.resize(m_areas.size());
    for (size_t i = 0; i < m_areas.size(); ++i) {
        const Area& w = m_areas[i];
        Area& r = m_realAreas[i];
        r = w;
        r.startRow = DispKeyToRow(w.startRow);
        r.endRow = DispKeyToRow(w.endRow);
        r.startPivot = DispKeyToPvt(w.startPivot);
        r.endPivot = DispKeyToPvt(w.endPivot);
        if (m_nSelectType == kMultiRow && r.endRow < r.startRow)
            std::swap(r.startRow, r.endRow);
    }
    m_nSelectCount = m_nRealSelectCount = static_cast<int32_t>(m_realAreas.size());
    return m_nSelectCount;
}

namespace {

// Whether the flagged rows are exactly the rows of the one working area
// (none when the area holds no row), so that the area itself can be
// published with its columns and sub-rows.
bool RunsAreTheArea(Cy_Grid& g)
{
    if (!g.CanKeepSelectRuns())
        return true;  // the one area as it is, without reading every flag
    const std::vector<Cy_GridSelectRuns::Run>& runs = g.KnownSelectRuns().Runs();
    const Cy_Grid::Area& a = g.m_areas.front();
    const int32_t from = g.DispKeyToRow(a.startRow), to = g.DispKeyToRow(a.endRow);
    if (std::min(from, to) < 0)
        return runs.empty();
    return runs.size() == 1 && runs[0] == Cy_GridSelectRuns::Run{std::min(from, to), std::max(from, to)};
}

}  // namespace

int32_t Cy_Grid::UpdateRealSelect(int rebuild)
{
    if (IsAreaType(m_nSelectType))
        (void)AreaSeletedExpandSelectBox();
    if (m_nSelectType == kMultiRow && m_pViewDataset && (m_areas.size() > 1 || rebuild || !RunsAreTheArea(*this))) {
        // One area a run of flagged rows, every run: a row flagged past the
        // stored rows, or outside the one area (by another writer, or moved
        // there by an insert), is painted selected, so it is published too.
        // The runs follow every write the grid makes: this costs runs, not
        // rows.
        (void)SetRealSelectCount(1);
        bool first = true;
        for (const Cy_GridSelectRuns::Run& run : KnownSelectRuns().Runs()) {
            if (!first)
                (void)AddRealSelectCount();
            first = false;
            Area& a = m_realAreas.back();
            a.startRow = run.first;
            a.startSubRow = 0;
            a.endRow = run.last;
            a.endSubRow = -1;
        }
    } else {
        (void)CopyToRealSelect();
    }
    Mirror(m_arrSelectStartRow, m_realAreas, &Area::startRow);
    Mirror(m_arrSelectStartCol, m_realAreas, &Area::startCol);
    Mirror(m_arrSelectStartSubRow, m_realAreas, &Area::startSubRow);
    Mirror(m_arrSelectStartPivot, m_realAreas, &Area::startPivot);
    Mirror(m_arrSelectEndRow, m_realAreas, &Area::endRow);
    Mirror(m_arrSelectEndCol, m_realAreas, &Area::endCol);
    Mirror(m_arrSelectEndSubRow, m_realAreas, &Area::endSubRow);
    Mirror(m_arrSelectEndPivot, m_realAreas, &Area::endPivot);
    return m_nSelectCount;
}

// --- areas and merged cells -------------------------------------------------------------------

namespace {

// The column and sub-row bounds the band's merges give an area.
struct MergeBounds {
    int32_t startCol, endCol, startSub, endSub;
};

bool BoundsOf(const Cy_Grid& g, const Cy_Grid::Area& a, MergeBounds& out, bool& plain)
{
    const int32_t row = g.DispKeyToRow(a.startRow);
    if (!(row >= 0 || row == Cy_Grid::kRowHead || row == Cy_Grid::kRowSumm))
        return false;
    const Cy_CellBand* band = g.GetBand(row);
    plain = !band || (!band->HasMergeCol() && !band->HasMergeRow());
    if (plain)
        return true;
    const bool oneRow = a.startRow == a.endRow;
    const int32_t r0 = oneRow ? a.startSubRow : 0, r1 = oneRow ? a.endSubRow : -1;
    out.startCol = band->GetMergeColStart(a.startCol, r0, r1);
    out.endCol = band->GetMergeColEnd(a.endCol, r0, r1);
    out.startSub = band->GetMergeRowStart(a.startSubRow, a.startCol, a.endCol);
    out.endSub = band->GetMergeRowEnd(a.endSubRow, a.startCol, a.endCol);
    return true;
}

}  // namespace

int32_t Cy_Grid::AreaSeletedCheckSelectBox(int32_t area)
{
    if (area < 0 || area >= static_cast<int32_t>(m_areas.size()))
        return 1;
    const Area& a = m_areas[static_cast<size_t>(area)];
    MergeBounds b{};
    bool plain = false;
    if (!BoundsOf(*this, a, b, plain) || plain)
        return 1;
    return b.startCol == a.startCol && b.endCol == a.endCol && b.startSub == a.startSubRow && b.endSub == a.endSubRow
               ? 1
               : 0;
}

int32_t Cy_Grid::AreaSeletedCheckSelectBox()
{
    for (int32_t i = 0; i < static_cast<int32_t>(m_areas.size()); ++i)
        if (!AreaSeletedCheckSelectBox(i))
            return 0;
    return 1;
}

int32_t Cy_Grid::AreaSeletedExpandSelectBox(int32_t area)
{
    if (area < 0 || area >= static_cast<int32_t>(m_areas.size()))
        return 0;
    Area& a = m_areas[static_cast<size_t>(area)];
    MergeBounds b{};
    bool plain = false;
    if (!BoundsOf(*this, a, b, plain) || plain)
        return 0;
    a.startCol = b.startCol;
    a.endCol = b.endCol;
    a.startSubRow = b.startSub;
    a.endSubRow = b.endSub;
    return 1;
}

int32_t Cy_Grid::AreaSeletedExpandSelectBox()
{
    // Each widening can uncover another merge; the format's extent bounds
    // how often that can happen.
    const int32_t rounds = std::max(GetFormatMaxCol(nullptr), GetFormatMaxRow(nullptr));
    for (int32_t i = 0; i < static_cast<int32_t>(m_areas.size()); ++i)
        for (int32_t n = 0; n < rounds && !AreaSeletedCheckSelectBox(i); ++n)
            (void)AreaSeletedExpandSelectBox(i);
    return 1;
}

// --- the dataset's row ------------------------------------------------------------------------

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

// --- the change roads -------------------------------------------------------------------------

namespace {

// The parts of ChangeSelect, each on the grid.
class Roads {
public:
    explicit Roads(Cy_Grid& g) : g(g), c(g.m_current) {}

    bool Valid(int32_t cell, int32_t row, int32_t pivot) const
    {
        if (row < Cy_Grid::kRowSumm || row >= g.m_nRowCount || pivot < Cy_Grid::kPivotRight ||
            pivot >= g.m_nPivotCount)
            return false;
        const Cy_CellBand* band = g.GetBand(row);
        if (!band || (row >= 0 && band->Count() <= 0))
            return false;
        if (IsRowBased(g.m_nSelectType))
            return true;
        return cell >= 0 && (row < 0 || cell < band->Count());
    }

    bool NothingCurrent() const
    {
        return c.m_nCell == -1 && c.m_nRow == Cy_Grid::kNoRow && c.m_nPivot == Cy_Grid::kNoPivot;
    }
    bool Dragging() const { return g.m_wMouseDragStatus.current == 1; }

    // During a drag the current cell moves only inside the area start's
    // row band (and, under "limitband", its column band).
    void MoveCurrent(int32_t cell, int32_t row, int32_t pivot, int32_t mode)
    {
        if (Dragging()) {
            if (RowBandOf(row) != RowBandOf(g.m_nAreaStartRow))
                return;
            if (IsAreaType(g.m_nSelectType) && g.m_nAreaSelectType == 0 &&
                ColBandOf(pivot) != ColBandOf(g.m_nAreaStartPivot))
                return;
        }
        (void)g.ChangeCurrent(cell, row, pivot, mode);
    }

    Cy_RawCell* CurrentCell() const { return g.GetCell(c.m_nCell, c.m_nRow, c.m_nPivot); }
    Cy_RawCell* PreviousCell() const { return g.GetCell(c.m_nPrevCell, c.m_nPrevRow, c.m_nPrevPivot); }

    // The last area becomes the current cell, and the cell the area start;
    // the area-start change bits.
    int32_t TakeCurrentAsArea(const Cy_RawCell* cell)
    {
        Cy_Grid::Area& a = g.m_areas.back();
        const int32_t N = g.RowToDispKey(c.m_nRow), O = g.PvtToDispKey(c.m_nPivot);
        a.startRow = a.endRow = N;
        a.startPivot = a.endPivot = O;
        a.startCol = a.endCol = cell ? cell->GetCol() : -1;
        a.startSubRow = a.endSubRow = cell ? cell->GetRow() : -1;
        return TakeAreaStart();
    }
    int32_t TakeAreaStart()
    {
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
        int32_t& start;
        int32_t& end;
        int32_t& startSub;
        int32_t& endSub;
    };
    static void Extend(Edge e, int32_t now, int32_t before, int32_t nowSub, int32_t beforeSub, int32_t beforeSpan)
    {
        if (now != before) {
            if (before == e.end && !(before == e.start && before >= now)) {
                e.end = now;
                e.endSub = nowSub;
            } else {
                e.start = now;
                e.startSub = nowSub;
            }
            if (e.end < e.start) {
                std::swap(e.start, e.end);
                std::swap(e.startSub, e.endSub);
            }
            return;
        }
        if (nowSub == beforeSub)
            return;
        if (before == e.end) {
            if (beforeSub + beforeSpan == e.endSub + 1)
                e.endSub = nowSub;
            else
                e.startSub = nowSub;
        } else if (e.startSub == beforeSub) {
            e.startSub = nowSub;
        } else {
            e.endSub = nowSub;
        }
        if (e.start == e.end && e.endSub < e.startSub)
            std::swap(e.startSub, e.endSub);
    }

    void ExtendByDrag()
    {
        const Cy_RawCell* now = CurrentCell();
        const Cy_RawCell* before = PreviousCell();
        Cy_Grid::Area& a = g.m_areas.back();
        const int32_t N = g.RowToDispKey(c.m_nRow), P = g.RowToDispKey(c.m_nPrevRow);
        if (!now || !before)
            return;
        if ((a.startRow < 0 && N != a.startRow) || (N < 0 && a.startRow >= 0))
            return;
        Extend({a.startRow, a.endRow, a.startSubRow, a.endSubRow}, N, P, now->GetRow(), before->GetRow(),
               std::max(before->GetRowSpan(), 1));
        const int32_t O = g.PvtToDispKey(c.m_nPivot), Pk = g.PvtToDispKey(c.m_nPrevPivot);
        Extend({a.startPivot, a.endPivot, a.startCol, a.endCol}, O, Pk, now->GetCol(), before->GetCol(),
               std::max(before->GetColSpan(), 1));
    }

    // Shift with an area start: the rectangle between the two cells.
    void SpanFromStart()
    {
        const Cy_RawCell* now = CurrentCell();
        // Found again by its position: a format edit since the start may
        // have freed the cell that was there.
        const Cy_RawCell* from = g.GetCell(g.m_nAreaStartCell, g.m_nAreaStartRow, g.m_nAreaStartPivot);
        Cy_Grid::Area& a = g.m_areas.back();
        if (!from || !now) {
            a.endRow = g.RowToDispKey(c.m_nRow);
            a.endPivot = g.PvtToDispKey(c.m_nPivot);
            a.endCol = now ? now->GetCol() : -1;
            a.endSubRow = now ? now->GetRow() : -1;
            if (a.startRow == Cy_Grid::kNoRow)
                a.startRow = a.endRow;
            if (a.startPivot == Cy_Grid::kNoPivot)
                a.startPivot = a.endPivot;
            if (a.startCol == -1)
                a.startCol = a.endCol;
            if (a.startSubRow == -1)
                a.startSubRow = a.endSubRow;
            (void)TakeAreaStart();
            return;
        }
        const bool over = g.m_nAreaSelectType == 1;
        const int32_t O = g.PvtToDispKey(c.m_nPivot), R = g.PvtToDispKey(g.m_nAreaStartPivot);
        if (over || ColBandOf(c.m_nPivot) == ColBandOf(g.m_nAreaStartPivot))
            Span(a.startPivot, a.endPivot, a.startCol, a.endCol, O, R, now->GetCol(), from->GetCol());
        const int32_t N = g.RowToDispKey(c.m_nRow), Q = g.RowToDispKey(g.m_nAreaStartRow);
        if (over || RowBandOf(c.m_nRow) == RowBandOf(g.m_nAreaStartRow))
            Span(a.startRow, a.endRow, a.startSubRow, a.endSubRow, N, Q, now->GetRow(), from->GetRow());
    }
    static void Span(int32_t& start, int32_t& end, int32_t& startSub, int32_t& endSub, int32_t now, int32_t from,
                     int32_t nowSub, int32_t fromSub)
    {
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
        for (const Cy_Grid::Area& a : g.m_areas)
            (void)g.SetSelectMark(g.DispKeyToRow(a.startRow), g.DispKeyToRow(a.endRow), 0, 0);
        // Rows flagged outside every area (moved there by an insert or a
        // delete, or flagged by another writer) go too: a plain or Shift
        // move leaves only its own rows selected.
        if (!g.CanKeepSelectRuns())
            return;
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
        (void)g.ChangeScroll(c.m_nCell, c.m_nRow, c.m_nPivot, 0);
        (void)g.FireSelectEvent(0);
        g.Redraw(4);
        return 1;
    }

private:
    Cy_Grid& g;
    Cy_Grid::Current& c;
};

int32_t Roads::AreaRoad(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force)
{
    MoveCurrent(cell, row, pivot, mode);
    if (NothingCurrent())
        return 0;
    if (!g.GetViewDataset() || force) {
        if (force)
            (void)g.ClearSelect();
        (void)g.UpdateRealSelect(0);
        return 0;
    }
    int32_t M = g.ChangeDataPosition();
    const bool drag = Dragging();
    if (g.m_nSelectType == 24 && !drag) {
        if (mode == 0)
            (void)g.FirstSelect();
        else if (mode == 2)
            (void)g.AppendSelect();
    }
    const Cy_RawCell* now = CurrentCell();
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
    if (g.IsDesignMode())
        (void)g.FireSelectEvent(0);
    return 0;
}

// A forced call: the dataset moved already. Mode bit 4 rebuilds the areas
// from the bound dataset's flags, bit 16 leaves them alone, bit 8 raises
// no event.
int32_t Roads::ForcedMultiRow(int32_t mode)
{
    if (mode & 4) {
        // Rebuilt from the bound dataset's flags, each mapped to the view
        // row that shows it; the runs are read afresh.
        g.ForgetSelectRuns();
        (void)g.ClearSelect();
        for (int32_t i = 0; i < g.m_nRowCount; ++i) {
            const int32_t flag = g.GetSelectMarkBound(i);
            (void)g.SetSelectMarkView(i, i, flag, 0);
            if (flag) {
                (void)g.AppendSelect();
                Cy_Grid::Area& a = g.m_areas.back();
                a.startRow = a.endRow = i;
            }
        }
        (void)g.UpdateRealSelect(1);
    } else if (!(mode & 16)) {
        const int32_t N = g.RowToDispKey(c.m_nRow);
        if (!(mode & 2))
            for (const Cy_Grid::Area& a : g.m_areas)
                (void)g.SetSelectMarkView(g.DispKeyToRow(a.startRow), g.DispKeyToRow(a.endRow), 0, 0);
        (void)g.AppendSelect();
        Cy_Grid::Area& a = g.m_areas.back();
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
    const int32_t M = (mode & 8) ? 0 : 8 | TakeAreaStart();
    return M ? EventRoad() : 0;
}

int32_t Roads::MultiRowRoad(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force)
{
    MoveCurrent(cell, row, pivot, mode);
    Cy_FilteredDataset* view = g.GetViewDataset();
    if (NothingCurrent() || !view)
        return 0;
    if (force)
        return ForcedMultiRow(mode);
    int32_t M = g.ChangeDataPosition();
    const int32_t N = g.RowToDispKey(c.m_nRow);
    int32_t O = g.RowToDispKey(c.m_nPrevRow);
    const bool drag = Dragging();
    const Cy_RawCell* now = CurrentCell();
    Cy_Grid::Area& last = g.m_areas.back();
    const auto markArea = [this](const Cy_Grid::Area& a) {
        const int32_t from = g.DispKeyToRow(a.startRow), to = g.DispKeyToRow(a.endRow);
        // The bound flags before publishing: the areas are read off them.
        (void)g.SetSelectMark(from, to, 1, 0);
        (void)g.UpdateRealSelect(0);
    };
    switch (mode) {
    case 0:
        ClearAreaFlags();
        if (drag) {
            ExtendByDrag();
        } else {
            (void)g.FirstSelect();
            (void)TakeCurrentAsArea(now);
        }
        markArea(g.m_areas.back());
        break;
    case 1:
        if (g.m_nSelectState == 1)
            O = g.RowToDispKey(g.m_nSelectAnchorRow);
        ClearAreaFlags();
        if (drag) {
            ExtendByDrag();
        } else if (g.m_nSelectState == 1) {
            const Cy_RawCell* anchor = g.GetCell(g.m_nSelectAnchorCell, g.m_nSelectAnchorRow, g.m_nSelectAnchorPivot);
            Span(last.startRow, last.endRow, last.startSubRow, last.endSubRow, N, O, now ? now->GetRow() : -1,
                 anchor ? anchor->GetRow() : -1);
        } else {
            Extend({last.startRow, last.endRow, last.startSubRow, last.endSubRow}, N, O, now ? now->GetRow() : -1,
                   last.endSubRow, 1);
        }
        markArea(g.m_areas.back());
        break;
    case 2:
        if (!drag) {
            (void)g.AppendSelect();
            Cy_Grid::Area& a = g.m_areas.back();
            a.startRow = a.endRow = N;
            (void)g.InvertSelectMarkView(c.m_nRow, c.m_nRow, 1);
            M |= 8;
            (void)g.InvertSelectMarkBound(c.m_nRow, c.m_nRow, 0);
            (void)g.UpdateRealSelect(0);
            (void)TakeAreaStart();
        } else if (M & 4) {
            // Toggle exactly the rows that left or joined the area; its
            // start row always stays.
            const int32_t S = last.startRow, oldEnd = last.endRow;
            last.endRow = N;
            const auto in = [S](int32_t r, int32_t e) { return r >= std::min(S, e) && r <= std::max(S, e); };
            std::vector<int32_t> changed;
            for (int32_t r = std::min({S, oldEnd, N}); r <= std::max({S, oldEnd, N}); ++r)
                if (r != S && in(r, oldEnd) != in(r, N))
                    changed.push_back(g.DispKeyToRow(r));
            for (int32_t r : changed) {
                (void)g.InvertSelectMarkView(r, r, 0);
                (void)g.InvertSelectMarkBound(r, r, 0);
            }
            (void)g.UpdateRealSelect(0);
        }
        break;
    case 3:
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

int32_t Roads::SingleRoad(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force, int32_t clearRow)
{
    if (!force && cell == c.m_nCell && row == c.m_nRow && pivot == c.m_nPivot)
        return 0;
    const uint16_t drag = g.m_wMouseDragStatus.current;
    if (drag && !force && !(drag == 2 && g.m_wEventFireStatus.Has(Cy_Grid::kFiringMoving)))
        return 0;
    (void)g.ChangeCurrent(cell, row, pivot, mode);
    if (NothingCurrent())
        return 0;
    const int32_t L = g.ChangeDataPosition();
    const int32_t M = g.RowToDispKey(c.m_nRow), N = g.PvtToDispKey(c.m_nPivot);
    Cy_Grid::Area& a = g.m_areas.back();
    if (g.m_nSelectType != kCellType) {
        if (L & 4) {
            a.startRow = a.endRow = M;
            a.startPivot = a.endPivot = N;
            a.startCol = a.endCol = -1;
            a.startSubRow = a.endSubRow = -1;
            (void)g.UpdateRealSelect(0);
        }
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
        (void)g.ChangeScroll(c.m_nCell, c.m_nRow, c.m_nPivot, 0);
        (void)g.FireSelectEvent(0);
    }
    g.Redraw(4);
    return 1;
}

}  // namespace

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
        if (c && c->GetCol() <= col && col < c->GetCol() + std::max(c->GetColSpan(), 1) &&
            (subRow < 0 || (c->GetRow() <= subRow && subRow < c->GetRow() + std::max(c->GetRowSpan(), 1))))
            return c;
    }
    return nullptr;
}

// The union of the rectangles of the first area's first and last cells.
Cy_Rect SelectionRect(Cy_Grid& g)
{
    const Cy_Grid::Area& a = g.m_realAreas.front();
    const bool rows = IsRowBased(g.m_nSelectType);
    Cy_RawCell* first = CellAt(g.GetBand(a.startRow), a.startCol, a.startSubRow, rows, false);
    Cy_RawCell* last = CellAt(g.GetBand(a.endRow), a.endCol, a.endSubRow, rows, true);
    Cy_Rect work;
    const Cy_Rect r1 = first ? g.GetCellRect(work, first, nullptr, g.GetBand(a.startRow), a.startRow,
                                             std::max(a.startPivot, 0), 0, 0)
                             : Cy_Rect();
    const Cy_Rect r2 =
        last ? g.GetCellRect(work, last, nullptr, g.GetBand(a.endRow), a.endRow, std::max(a.endPivot, 0), 0, 0) : r1;
    return Cy_Rect(std::min({r1.left, r1.right, r2.left, r2.right}), std::min({r1.top, r1.bottom, r2.top, r2.bottom}),
                   std::max({r1.left, r1.right, r2.left, r2.right}), std::max({r1.top, r1.bottom, r2.top, r2.bottom}));
}

}  // namespace

int32_t Cy_Grid::ChangeSelect(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force,
                              int32_t clearRow, int32_t)
{
    m_nLastSelectMode = mode;
    m_nLastSelectForce = force;
    if (m_wSelectStatus.current == 1)
        return 0;
    m_wSelectStatus.Change(1);
    (void)onchange_select(nullptr);
    Roads roads(*this);
    int32_t result = 0;
    if (roads.Valid(cell, row, pivot)) {
        if (IsAreaType(m_nSelectType))
            result = roads.AreaRoad(cell, row, pivot, mode, force);
        else if (m_nSelectType == kMultiRow)
            result = roads.MultiRowRoad(cell, row, pivot, mode, force);
        else
            result = roads.SingleRoad(cell, row, pivot, mode, force, clearRow);
    }
    m_rcSelect = SelectionRect(*this);
    m_nSelectState = 0;
    (void)PrepareEditIme(0);
    m_wSelectStatus.Change(0);
    (void)onchange_select(nullptr);
    return result;
}

namespace {

// The select info of a firing: the position and its previous value (the
// sub-cell's for sub 1) and the bounds of the last working area.
Cy_GridSelectEventInfo* NewSelectInfo(const Cy_Grid& g, int sub)
{
    auto* info = new Cy_GridSelectEventInfo;
    if (!info)
        return nullptr;
    using I = Cy_GridSelectEventInfo;
    const auto set = [info](I::Field field, int32_t value) { info->SetField(field, Cy_Variant(value)); };
    const Cy_Grid::Current& c = g.m_current;
    const Cy_Grid::Area& a = g.m_areas.back();
    if (sub) {
        set(I::kCell, g.m_subSelect[2]);
        set(I::kRow, g.m_subSelect[0]);
        set(I::kCol, g.m_subSelect[1]);
        set(I::kOldcell, g.m_subSelect[5]);
        set(I::kOldrow, g.m_subSelect[3]);
        set(I::kOldcol, g.m_subSelect[4]);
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
        set(I::kSelectstartpivot, g.DispKeyToPvt(a.startPivot));
        set(I::kSelectendpivot, g.DispKeyToPvt(a.endPivot));
    }
    set(I::kSelectstartrow, sub ? a.startRow : g.DispKeyToRow(a.startRow));
    set(I::kSelectendrow, sub ? a.endRow : g.DispKeyToRow(a.endRow));
    set(I::kSelectstartcol, a.startCol);
    set(I::kSelectendcol, a.endCol);
    return info;
}

}  // namespace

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
            const Cy_ObjectPtrT<Cy_GridSelectEventInfo> info(NewSelectInfo(*this, sub));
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

int32_t Cy_Grid::ChangeSubSelect(int32_t subCell, int32_t subRow, int32_t subCol, int32_t, int32_t)
{
    int32_t* s = m_subSelect;  // sub-row, sub-col, sub-cell, then the previous ones
    if (!IsDesignMode() && s[2] == subCell && s[0] == subRow && s[1] == subCol)
        return 0;
    s[3] = s[0];
    s[4] = s[1];
    if (m_nSelectType == kCellType)
        s[5] = s[2];
    s[0] = subRow;
    s[1] = subCol;
    s[2] = subCell;
    Area& a = m_areas.back();
    a.startRow = a.endRow = subRow;
    a.startCol = a.endCol = subCol;
    a.startPivot = a.endPivot = m_current.m_nPivot;
    a.startSubRow = a.endSubRow = m_current.m_nSubRow;
    (void)FireSelectEvent(1);
    return 1;
}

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

// Cy_Grid: the two position searches of the grid. CheckNextCell moves a
// cell position one arrow-key step, skipping cells of no width;
// CheckBoundCell is the hit test that turns a point into band, display row,
// pivot and cell, and in drag mode keeps a drag selection growing when the
// pointer leaves the body. Both search the real sizes (O(log n) over the
// records) and then the cells of one record.
#include "lumsheet/Core/Cy_Grid.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int32_t kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
constexpr bool kMap = true;

// A cell lies in the column of `col`: it starts there, or it is merged from
// the left across it.
bool InColumn(const Cy_RawCell& cell, int32_t col)
{
    return cell.GetCol() == col || (cell.GetCol() < col && cell.GetCol() + cell.GetColSpan() > col);
}

// One position of the body: a record and a cell index in its list.
struct Step {
    int32_t row;
    int32_t cell;
};

class Navigator {
public:
    Navigator(const Cy_Grid& g, const Cy_CellBand& band) : g(g), band(band), count(band.Count()) {}

    // Left: the previous cell, from the first cell to the last one of the
    // record above; wrapAlways in the design grid's row mode.
    void Left(Step& s, bool wrapAlways) const
    {
        if (--s.cell >= 0)
            return;
        if (s.row == 0 && !wrapAlways) {
            s.cell = 0;
            return;
        }
        s.row = std::max(s.row - 1, 0);
        s.cell = count - 1;
    }
    void Right(Step& s, bool wrapAlways) const
    {
        if (++s.cell < count)
            return;
        const int32_t last = g.m_nRowCount - 1;
        if (s.row >= last && !wrapAlways) {
            s.cell = count - 1;
            return;
        }
        s.cell = 0;
        s.row = std::min(s.row + 1, last);
    }
    // Up and Down search the cells before (after) the start, across
    // records, for the first one in the start cell's column.
    void Up(Step& s, const Cy_RawCell& from) const
    {
        if (s.row == 0 && from.GetRow() == 0)
            return;
        const int32_t col = from.GetCol();
        for (int64_t guard = int64_t(count) + 1; guard > 0; --guard) {
            if (--s.cell < 0) {
                if (--s.row < 0) {
                    s.row = 0;
                    s.cell = 0;
                    return;
                }
                s.cell = count - 1;
            }
            const Cy_RawCell* c = band.Get(s.cell);
            if (c && InColumn(*c, col))
                return;
        }
    }
    void Down(Step& s, const Cy_RawCell& from) const
    {
        const int32_t last = g.m_nRowCount - 1;
        if (s.row == last && from.GetRow() + std::max(from.GetRowSpan(), 1) - 1 >= g.m_nBodySubRows - 1)
            return;
        const int32_t col = from.GetCol();
        for (int64_t guard = int64_t(count) + 1; guard > 0; --guard) {
            if (++s.cell >= count) {
                if (++s.row > last) {
                    s.row = last;
                    s.cell = count - 1;
                    return;
                }
                s.cell = 0;
            }
            const Cy_RawCell* c = band.Get(s.cell);
            if (c && InColumn(*c, col))
                return;
        }
    }

private:
    const Cy_Grid& g;
    const Cy_CellBand& band;
    int32_t count;
};

}  // namespace

int32_t Cy_Grid::CheckNextCell(Cy_RawCell** out, Cy_Rect*, int32_t& row, int32_t& pivot, int32_t& cell, int32_t key,
                               int wantCell)
{
    row = m_current.m_nRow;
    pivot = m_current.m_nPivot;
    cell = m_current.m_nCell;
    if (out)
        *out = nullptr;
    if (row < 0 || m_nRowCount <= 0 || !m_pBody)
        return 0;
    const Navigator nav(*this, *m_pBody);
    const bool rowMode = m_nScrollCell || (m_nSelectType & 1);
    const bool design = IsDesignMode();
    int64_t limit = int64_t(m_pBody->Count()) * m_nRowCount;
    while (limit > 0) {
        const Cy_RawCell* from = GetCell(cell, row, pivot);
        if (!from)
            return 0;
        Step s{row, cell};
        switch (key) {
        case kLeft:
            nav.Left(s, rowMode && design);
            break;
        case kRight:
            nav.Right(s, rowMode && design);
            break;
        case kUp:
            if (rowMode)
                s.row = std::max(s.row - 1, 0);
            else
                nav.Up(s, *from);
            break;
        case kDown:
            if (rowMode)
                s.row = std::min(s.row + 1, m_nRowCount - 1);
            else
                nav.Down(s, *from);
            break;
        default:
            break;
        }
        // No step was possible: searching on would stand still.
        const bool moved = s.row != row || s.cell != cell;
        row = s.row;
        cell = s.cell;
        Cy_RawCell* next = GetCell(cell, row, pivot);
        if (next)
            pivot = GetBandPvtFormatCol(next->GetCol());
        if (!wantCell)
            return 1;
        if (out)
            *out = next;
        if ((next && GetColWidthAt(next->GetCol(), pivot, 0) >= 1) || !moved)
            return 1;
        --limit;
    }
    return 1;
}

// --- the hit test ---------------------------------------------------------------------------------

namespace {

bool InSpan(int32_t v, int32_t lo, int32_t hi) { return lo < hi && v >= lo && v < hi; }

class HitTest {
public:
    HitTest(Cy_Grid& g, const Cy_Point& p) : g(g), l(g.m_layout), p(p) {}

    // The band and row code under y; the record searched in the body's row
    // heights. False when no band lies there.
    bool Vertical(int32_t& row, int32_t& band) const
    {
        const int32_t y = p.y;
        if (InSpan(y, l.m_rcHeadArea.top, l.m_rcHeadArea.bottom)) {
            const Cy_Rect head = g.GetHeadDrawRect(1);
            const Cy_Rect summ = g.GetSummDrawRect(1);
            band = InSpan(y, head.top, head.bottom) || !InSpan(y, summ.top, summ.bottom) ? Cy_Grid::kBandHead
                                                                                         : Cy_Grid::kBandSumm;
        } else if (InSpan(y, l.m_rcSummArea.top, l.m_rcSummArea.bottom)) {
            band = Cy_Grid::kBandSumm;
        } else if (InSpan(y, l.m_rcScrollRows.top, l.m_rcScrollRows.bottom)) {
            band = Cy_Grid::kBandBody;
            row = Record(y);
            return true;
        } else if (InSpan(y, l.m_rcHeadStrip.top, l.m_rcHeadStrip.bottom)) {
            band = Cy_Grid::kBandHead;
        } else if (InSpan(y, l.m_rcSummStrip.top, l.m_rcSummStrip.bottom)) {
            band = Cy_Grid::kBandSumm;
        } else {
            return false;
        }
        row = band;  // head -1, summary -2
        return true;
    }

    // The pivot code under x, -9 for none.
    int32_t Horizontal() const
    {
        const int32_t x = p.x;
        if (InSpan(x, l.m_rcLeftArea.left, l.m_rcLeftArea.right))
            return Cy_Grid::kPivotLeft;
        if (InSpan(x, l.m_rcRightArea.left, l.m_rcRightArea.right))
            return Cy_Grid::kPivotRight;
        if (InSpan(x, l.m_rcScrollCols.left, l.m_rcScrollCols.right))
            return Pivot(x);
        if (InSpan(x, l.m_rcLeftStrip.left, l.m_rcLeftStrip.right))
            return Cy_Grid::kPivotLeft;
        if (InSpan(x, l.m_rcRightStrip.left, l.m_rcRightStrip.right))
            return Cy_Grid::kPivotRight;
        return Cy_Grid::kNoPivot;
    }

private:
    int32_t Record(int32_t y) const
    {
        Cy_CellLongArray* sizes = g.m_pBodyRowSizes;
        if (!sizes || g.m_nRowCount <= 0 || g.m_nBodySubRows <= 0)
            return Cy_Grid::kNoRow;
        int32_t record = -1, sub = -1;
        int32_t found;
        if (g.m_nScrollFit && (g.m_viewRows.m_nHiddenFlags & Cy_Grid::kVEnd)) {
            found = sizes->FindFromEnd(int64_t(l.m_rcScrollRows.bottom) - y, &record, &sub, g.m_nRowCount - 1, -1,
                                       g.m_nBodySubRows - 1, -1, kMap);
        } else {
            const int32_t first = std::max(g.m_scroll.m_nTopRow, 0);
            const int32_t cut = std::max(g.m_scroll.m_nTopSubRowPos, 0) % g.m_nBodySubRows;
            // The pixel at distance d lies where the running sum passes d.
            const int64_t d = int64_t(g.m_scroll.m_nTopRowOffset) + y - l.m_rcScrollRows.top;
            found = sizes->FindFromStart(d + 1, &record, &sub, first, -1, cut, -1, kMap);
        }
        return found < 0 || record < 0 ? Cy_Grid::kNoRow : record;
    }

    int32_t Pivot(int32_t x) const
    {
        Cy_CellLongArray* sizes = g.m_pBodyColSizes;
        if (!sizes || g.m_nPivotCount <= 0 || g.m_nBodyCols <= 0)
            return Cy_Grid::kNoPivot;
        int32_t pivot = -1, sub = -1;
        int32_t found;
        if (g.m_nScrollFit && (g.m_viewRows.m_nHiddenFlags & Cy_Grid::kHEnd)) {
            found = sizes->FindFromEnd(int64_t(l.m_rcScrollCols.right) - x, &pivot, &sub, g.m_nPivotCount - 1, -1,
                                       g.m_nBodyCols - 1, -1, kMap);
        } else {
            const int32_t first = std::max(g.m_scroll.m_nLeftPivot, 0);
            const int32_t cut = std::max(g.m_scroll.m_nLeftCol, 0) % g.m_nBodyCols;
            const int64_t d = int64_t(g.m_scroll.m_nLeftColOffset) + x - l.m_rcScrollCols.left;
            found = sizes->FindFromStart(d + 1, &pivot, &sub, first, -1, cut, -1, kMap);
        }
        return found < 0 || pivot < 0 ? Cy_Grid::kNoPivot : pivot;
    }

    Cy_Grid& g;
    const Cy_Grid::Layout& l;
    Cy_Point p;
};

int32_t BandTypeOfRow(int32_t row)
{
    if (row >= 0)
        return Cy_Grid::kBandBody;
    if (row == Cy_Grid::kRowHead || row == Cy_Grid::kRowSumm)
        return row;
    return Cy_Grid::kNoBand;
}

bool Contains(const Cy_Rect& r, const Cy_Point& p)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

}  // namespace

namespace {

// A drag under "overband" or "limitband": whether x lies outside the
// columns the drag may reach; under "limitband" the pivot becomes the
// anchor's.
bool DragOutsideH(const Cy_Grid& g, int32_t x, int32_t& pivot)
{
    const Cy_Grid::Layout& l = g.m_layout;
    const int32_t anchor = g.m_nDragAnchorPivot;
    if (g.m_nAreaSelectType == 1)  // overband
        return x < l.m_rcScrollCols.left + l.m_rcLeftArea.left - l.m_rcLeftArea.right || x < l.m_rcLeftArea.left ||
               x > l.m_rcRightArea.right + l.m_rcScrollCols.right - l.m_rcRightArea.left;
    const bool leftOut = x < l.m_rcScrollCols.left || x < l.m_rcLeftArea.right;
    const bool outside = pivot == anchor ? anchor >= 0 && leftOut
                                         : anchor >= 0 && (leftOut || x > l.m_rcScrollCols.right ||
                                                           x > l.m_rcRightArea.left);
    pivot = anchor;
    return outside;
}

// The first cell of the band whose clipped rectangle holds the point,
// right and bottom edges included; -1 for none. last gets the last
// rectangle computed.
int32_t CellUnder(Cy_Grid& g, Cy_CellBand& band, int32_t row, int32_t pivot, const Cy_Point& p, Cy_Rect& last)
{
    for (int i = 0; i < band.Count(); ++i) {
        Cy_Cell* c = band.Get(i);
        if (!c)
            continue;
        // Only the cells of the pivot's column band can lie there.
        const int32_t cellPivot = g.GetBandPvtFormatCol(c->GetCol());
        if ((pivot >= 0) != (cellPivot >= 0) || (pivot < 0 && cellPivot != pivot))
            continue;
        Cy_Rect work;
        last = g.GetCellRect(work, c, nullptr, &band, row, pivot, 1, 0);
        if (Contains(last, p))
            return i;
    }
    return -1;
}

// Outside in a drag: the cell of the anchor pivot under x (the band's last
// row when the point is below it), or past the span's edges the pivot's
// first or last cell.
int32_t DragCellUnder(Cy_Grid& g, Cy_CellBand& band, int32_t row, const Cy_Point& p, Cy_Rect& last)
{
    const bool over = g.m_nAreaSelectType == 1;
    const int32_t anchor = g.m_nDragAnchorPivot;
    int32_t firstNoted = -1, lastNoted = -1;
    const int32_t firstBody = g.m_pCols ? g.m_pCols->GetFirstScroll() : 0;
    const int32_t lastBody = g.m_pCols ? g.m_pCols->GetLastScroll() : -1;
    for (int i = 0; i < band.Count(); ++i) {
        Cy_Cell* c = band.Get(i);
        if (!c || (!over && (g.GetBandPvtFormatCol(c->GetCol()) >= 0) != (anchor >= 0)))
            continue;
        if (over || c->GetCol() == firstBody)
            firstNoted = firstNoted < 0 ? i : firstNoted;
        if (over || c->GetCol() + c->GetColSpan() - 1 == lastBody)
            lastNoted = i;
        Cy_Rect work;
        last = g.GetCellRect(work, c, nullptr, &band, row, anchor, 0, 1);
        if (p.x < last.left || p.x > last.right)
            continue;
        if (band.GetMaxRow() > 1 && p.y > last.bottom)
            for (int j = 0; j < band.Count(); ++j)
                if (const Cy_Cell* d = band.Get(j);
                    d && d->GetRow() + d->GetRowSpan() >= band.GetMaxRow() && InColumn(*d, c->GetCol()))
                    return j;
        return i;
    }
    const Cy_Grid::Layout& l = g.m_layout;
    return p.x < l.m_rcScrollCols.left ? firstNoted : p.x >= l.m_rcScrollCols.right ? lastNoted : -1;
}

}  // namespace

int32_t Cy_Grid::CheckBoundCell(Cy_RawCell** out, Cy_Rect* rect, int32_t& row, int32_t& pivot, int32_t& cell,
                                int32_t& bandType, const Cy_Point& point, int, int drag)
{
    if (!out)
        return 0;
    *out = nullptr;
    row = kNoRow;
    pivot = kNoPivot;
    cell = -1;
    bandType = kNoBand;
    if (rect)
        *rect = Cy_Rect();
    const HitTest hit(*this, point);
    const Layout& l = m_layout;
    bool found = hit.Vertical(row, bandType);
    bool outsideV = false, outsideH = false;

    // A drag that left its band: the row next to the body's edge.
    if (drag && (!found || bandType != m_nDragAnchorBand) && m_nDragAnchorRow >= 0) {
        if (point.y < l.m_rcScrollRows.top) {
            row = std::max(m_scroll.m_nTopRow - 1, 0);
            outsideV = true;
        } else if (point.y >= l.m_rcScrollRows.bottom) {
            row = std::min(m_nRowCount - 1, m_scroll.m_nBottomRow + 1);
            outsideV = true;
        }
        bandType = BandTypeOfRow(row);
        found = bandType != kNoBand;
    }
    if (!found) {
        if (!drag)
            return 0;
        bandType = kBandBody;
    }
    pivot = hit.Horizontal();
    if (drag) {
        outsideH = DragOutsideH(*this, point.x, pivot);
        if ((outsideH || outsideV) && row == kNoRow) {
            int32_t again = kNoBand;
            (void)hit.Vertical(row, again);
        }
        if ((outsideH || outsideV) && ((bandType == kBandBody && row < 0) || m_nRowCount <= 0 || !GetBand(row) ||
                                       GetBand(row)->Count() <= 0))
            return 1;
    }
    Cy_CellBand* band = GetBand(bandType == kBandBody ? std::max(row, 0) : bandType);
    if (!band)
        return 1;
    Cy_Rect last;
    const bool outside = drag && (outsideH || outsideV);
    cell = outside ? DragCellUnder(*this, *band, row, point, last) : CellUnder(*this, *band, row, pivot, point, last);
    // No sub-cells are shown over a cell yet: the shown cell is the raw one.
    if (cell >= 0)
        *out = band->Get(cell);
    if (rect)
        *rect = Cy_Rect(std::min(last.left, last.right), std::min(last.top, last.bottom),
                        std::max(last.left, last.right), std::max(last.top, last.bottom));
    return 1;
}

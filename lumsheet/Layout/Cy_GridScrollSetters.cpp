// The grid's scroll-position setters: a scroll-bar position turned into
// the scroll state (top record, vertical position and pixel remainder, and
// their horizontal twins), with the scroll-end flags kept, the strips laid
// out again when the view reaches or leaves its end, the page end
// recomputed and the grid redrawn; and how far one page moves.
//
// The cell setters take records (sub-columns), the pixel setters pixels;
// in pixel scrolling the bar position is the top pixel plus the pixel
// remainder. Every setter answers 1 when it changed the state, 0 when the
// position was already shown.
#include "lumsheet/Core/Cy_Grid.h"

#include "Layout/Cy_GridAxis_p.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include <algorithm>

using namespace cy_grid_layout;

namespace {

// Sets or clears the axis's end bit.
void SetEnd(const Axis& a, bool atEnd)
{
    if (atEnd)
        a.hiddenFlags |= a.endBit;
    else
        a.hiddenFlags &= ~a.endBit;
}

bool Limit(const Axis& a) { return (a.hiddenFlags & a.limitBit) != 0; }

// Bar positions before the first record (pivot) stay only with non-fixed
// head rows (left columns), positions past the count only with non-fixed
// summary rows (right columns).
int32_t ClampIntoView(const Axis& a, int32_t position, int32_t end)
{
    if (position < 0 && a.leadMarker >= 0)
        return 0;
    if (position >= end && a.trailMarker <= 0)
        return end;
    return position;
}

// The sizes from the first record up to (record, sub).
int32_t PixelTo(const Axis& a, int32_t record, int32_t sub)
{
    return a.sizes ? a.sizes->SumSizesTo(0, std::max(record, 0), 0, std::max(sub, 0), kMap) : 0;
}

int32_t Divide(int32_t position, int32_t per) { return per > 0 ? position / per : 0; }

}  // namespace

// --- the common end -----------------------------------------------------------------------------

namespace {

int32_t FinishRows(Cy_Grid& g)
{
    (void)g.CalcPageRows();
    // The cell editor follows its cell when it is built; the view repaints.
    g.Redraw(4);
    return 1;
}

int32_t FinishCols(Cy_Grid& g)
{
    (void)g.CalcPagePivots();
    g.Redraw(4);
    return 1;
}

}  // namespace

// --- the vertical steps ----------------------------------------------------------------------------

namespace {

// Cell scrolling: the position asked for is the one shown (or past the
// furthest one) and nothing else changed.
bool SameSubRow(const Cy_Grid& g, int32_t a, bool changed)
{
    const int32_t maxSub = g.m_scroll.m_nMaxTopSubRow;
    return (a == g.m_scroll.m_nTopSubRowPos || a >= maxSub) &&
           ((g.m_nScrollFit && !changed) || (!g.m_nScrollFit && a != maxSub));
}

// Pixel scrolling: the view reaches its end within the last page; once
// there it stays until the bar leaves its maximum.
void UpdatePixelEnd(Cy_Grid& g, const Axis& rows, int32_t c, int32_t total)
{
    const int32_t spanHeight = static_cast<int32_t>(g.m_layout.m_rcScrollRows.Height());
    if (!(g.m_viewRows.m_nHiddenFlags & Cy_Grid::kVEnd)) {
        SetEnd(rows, int64_t(c) >= int64_t(total) - spanHeight);
        return;
    }
    Cy_ScrollEventInfo info;
    int32_t barMax = total - spanHeight;
    if (Cy_ScrollBar* bar = g.GetVScrollBar(); bar && bar->GetScrollInfo(info) == 0 && info.max >= 0)
        barMax = info.max;
    SetEnd(rows, c >= barMax);
}

// Pixel scrolling: pixel c (inside record r) is already shown.
bool SamePixel(const Cy_Grid& g, const Axis& rows, int32_t c, int32_t r, bool changed)
{
    const int32_t maxTop = g.m_viewRows.m_nMaxTopRow;
    const int32_t e = Limit(rows) && r != maxTop - 1 ? std::max(maxTop - 1, 0) : maxTop;
    const int32_t endPixel = PixelTo(rows, e, g.m_scroll.m_nMaxTopSubRow);
    const int32_t current = g.m_scroll.m_nVScrollPixel + g.m_scroll.m_nTopRowOffset;
    if (c != current && c < endPixel)
        return false;
    if (g.m_nScrollFit)
        return !changed;
    return c != PixelTo(rows, maxTop, g.m_scroll.m_nMaxTopSubRow);
}

// Pixel scrolling: record r at the top with c's remainder; past the data
// the furthest top record, which is the last one while the limit bit says
// R is out of reach.
void PlacePixel(Cy_Grid& g, const Axis& rows, int32_t c, int32_t r, int32_t total)
{
    Cy_Grid::ScrollState& s = g.m_scroll;
    s.m_nTopSubRowPos = 0;
    if (c < total) {
        if (r != s.m_nTopRow)
            s.m_nVScrollPixel = PixelTo(rows, r, 0);
        s.m_nTopRow = r;
        s.m_nTopRowOffset = c - s.m_nVScrollPixel;
        return;
    }
    const int32_t R = g.m_nRowCount;
    int32_t top = R;
    if (g.m_nScrollFit && R == g.m_viewRows.m_nMaxTopRow && Limit(rows))
        top = std::max(R - 1, 0);
    s.m_nTopRow = top;
    s.m_nVScrollPixel = PixelTo(rows, top, 0);
    s.m_nTopRowOffset = 0;
}

// Pixel scrolling at the end: the last whole records are anchored at the
// bottom, so the top record is the one just before the furthest, whatever
// pixel brought the view there. The rows are drawn from the top record down
// while the pointer is mapped from the bottom up; the two meet only on it.
void AnchorPixelAtEnd(Cy_Grid& g, const Axis& rows)
{
    const int32_t maxTop = g.m_viewRows.m_nMaxTopRow;
    if (!g.m_nScrollFit || maxTop <= 0 || !(rows.hiddenFlags & rows.endBit))
        return;
    Cy_Grid::ScrollState& s = g.m_scroll;
    s.m_nTopRow = maxTop - 1;
    s.m_nVScrollPixel = PixelTo(rows, s.m_nTopRow, 0);
    s.m_nTopRowOffset = 0;
}

// At the horizontal end the body columns are anchored at the right, from
// the start of the pivot that holds the column sticking out at the left, so
// the position is the one just before the furthest sub-column: that column
// then passes the geometry's test for columns before the position, and the
// columns are drawn where the pointer, mapped from the right, finds them.
// Any position at or past the furthest one ends here, whatever the bar or
// the limit bit says.
void AnchorColsAtEnd(Cy_Grid& g, const Axis& cols)
{
    const int32_t maxCol = g.m_viewRows.m_nMaxLeftCol;
    if (!g.m_nScrollFit || maxCol <= 0 || !(cols.hiddenFlags & cols.endBit))
        return;
    Cy_Grid::ScrollState& s = g.m_scroll;
    s.m_nLeftCol = maxCol - 1;
    s.m_nLeftPivot = Divide(s.m_nLeftCol, g.m_nBodyCols);
    s.m_nHScrollPixel = PixelTo(cols, s.m_nLeftPivot, s.m_nLeftCol);
    s.m_nLeftColOffset = 0;
}

}  // namespace

// --- vertical ----------------------------------------------------------------------------------------

int32_t Cy_Grid::MoveVScrollCell(int32_t position, int force)
{
    const Axis rows = RowAxis(*this);
    const int32_t flags = m_viewRows.m_nHiddenFlags;
    const int32_t R = m_nRowCount;
    int32_t a = position;
    if (!m_nScrollCell) {
        const int32_t maxTop = m_viewRows.m_nMaxTopRow;
        if (m_nScrollFit && maxTop > 0)
            SetEnd(rows, a >= maxTop);
        const bool changed = flags != m_viewRows.m_nHiddenFlags;
        // Without scrollfit the furthest record itself can still be reached.
        const bool pastEnd = m_nScrollFit ? a >= maxTop : a > maxTop;
        if (!force && (a == m_scroll.m_nTopRow || pastEnd) && (!m_nScrollFit || !changed))
            return 0;
        a = ClampIntoView(rows, a, R);
        if (a >= 0) {
            m_scroll.m_nTopSubRowPos = 0;
            int32_t top = std::min(a, R);
            // At the end the last whole records are anchored at the bottom,
            // so the top record is the one just before the furthest, sticking
            // out above them. That holds for any record at or past the
            // furthest one (a forced move to a record near the end, or the
            // last records filling the view exactly): the rows are drawn from
            // the top record down while the pointer is mapped from the bottom
            // up, and the two meet only on this record.
            if (m_nScrollFit && maxTop > 0 && top >= maxTop)
                top = maxTop - 1;
            m_scroll.m_nTopRow = top;
        }
    } else {
        const int32_t maxSub = m_scroll.m_nMaxTopSubRow;
        if (m_nScrollFit && maxSub > 0)
            SetEnd(rows, a >= maxSub);
        if (!force && SameSubRow(*this, a, flags != m_viewRows.m_nHiddenFlags))
            return 0;
        a = ClampIntoView(rows, a, R);
        if (a >= 0) {
            m_scroll.m_nTopRow = std::min(a, R);
            m_scroll.m_nTopSubRowPos = Clamp32(int64_t(m_nBodySubRows) * m_scroll.m_nTopRow);
            if (m_scroll.m_bVScrollEnabled && m_nScrollFit && m_scroll.m_nTopSubRowPos == maxSub &&
                ((a < R && !Limit(rows)) || (a == R && Limit(rows)))) {
                m_scroll.m_nTopSubRowPos = std::max(m_scroll.m_nTopSubRowPos - 1, 0);
                m_scroll.m_nTopRow = Divide(m_scroll.m_nTopSubRowPos, m_nBodySubRows);
            }
        }
    }
    if (m_nScrollFit && (force || flags != m_viewRows.m_nHiddenFlags))
        (void)LayoutRowStrips(1, 1, 1);
    return FinishRows(*this);
}

int32_t Cy_Grid::MoveVScrollPixel(int32_t position, int force)
{
    const Axis rows = RowAxis(*this);
    const int32_t flags = m_viewRows.m_nHiddenFlags;
    const int32_t R = m_nRowCount;
    const int32_t total = rows.Total();
    int32_t c = position;
    int32_t r = -1, sub = -1;
    if (rows.HasSizes())
        (void)rows.sizes->FindFromStart(int64_t(c) + 1, &r, &sub, 0, -1, 0, -1, kMap);
    if (m_nScrollCell) {
        // Cell scrolling by pixel: the cell setter's rules on the pixel.
        if (m_nScrollFit && m_scroll.m_nMaxTopSubRow > 0)
            SetEnd(rows, c >= m_scroll.m_nMaxTopSubRow);
        if (!force && SameSubRow(*this, c, flags != m_viewRows.m_nHiddenFlags))
            return 0;
        c = ClampIntoView(rows, c, R);
        if (c >= 0) {
            m_scroll.m_nTopRow = c < R && m_pRows ? std::max(m_pRows->CalcBound(c, m_pRows->GetFirstScroll()), 0) : R;
            m_scroll.m_nTopSubRowPos = Clamp32(int64_t(m_nBodySubRows) * c);
        }
    } else {
        if (m_nScrollFit && m_viewRows.m_nMaxTopRow > 0)
            UpdatePixelEnd(*this, rows, c, total);
        if (!force && SamePixel(*this, rows, c, r, flags != m_viewRows.m_nHiddenFlags))
            return 0;
        c = ClampIntoView(rows, c, total);
        if (c >= 0) {
            PlacePixel(*this, rows, c, r, total);
            AnchorPixelAtEnd(*this, rows);
        }
    }
    if (m_nScrollFit && (force || flags != m_viewRows.m_nHiddenFlags))
        (void)LayoutRowStrips(1, 1, 1);
    if (m_viewRows.m_nHiddenFlags & kVEnd)
        m_scroll.m_nTopRowOffset = 0;
    return FinishRows(*this);
}

// --- horizontal ----------------------------------------------------------------------------------------

int32_t Cy_Grid::MoveHScrollCell(int32_t position, int force)
{
    const Axis cols = ColAxis(*this);
    const int32_t flags = m_viewRows.m_nHiddenFlags;
    const int32_t Q = m_nBodyCols, V = m_nPivotCount;
    const int32_t maxCol = m_viewRows.m_nMaxLeftCol;
    int32_t a = position;
    if (m_nScrollFit && maxCol > 0)
        SetEnd(cols, a >= maxCol);
    const bool changed = flags != m_viewRows.m_nHiddenFlags;
    if (!force && (a == m_scroll.m_nLeftCol || a >= maxCol) &&
        ((m_nScrollFit && !changed) || (!m_nScrollFit && a != maxCol)))
        return 0;
    a = ClampIntoView(cols, a, Q);
    if (a >= 0) {
        const int32_t d = Clamp32(int64_t(Q) * V);
        if (a < d) {
            m_scroll.m_nLeftCol = a;
            m_scroll.m_nLeftPivot = Divide(a, Q);
        } else {
            m_scroll.m_nLeftCol = d;
            m_scroll.m_nLeftPivot = V;
        }
        if (m_scroll.m_bHScrollEnabled && m_nScrollFit && m_scroll.m_nLeftCol == maxCol &&
            ((a < d && !Limit(cols)) || (a >= d && Limit(cols)))) {
            m_scroll.m_nLeftCol = std::max(m_scroll.m_nLeftCol - 1, 0);
            m_scroll.m_nLeftPivot = Divide(m_scroll.m_nLeftCol, Q);
        }
        AnchorColsAtEnd(*this, cols);
    }
    if (m_nScrollFit && (force || flags != m_viewRows.m_nHiddenFlags))
        (void)LayoutColStrips(1, 1, 1);
    return FinishCols(*this);
}

int32_t Cy_Grid::MoveHScrollPixel(int32_t position, int force)
{
    const Axis cols = ColAxis(*this);
    const int32_t flags = m_viewRows.m_nHiddenFlags;
    const int32_t Q = m_nBodyCols, V = m_nPivotCount;
    const int32_t total = cols.Total();
    const int32_t maxCol = m_viewRows.m_nMaxLeftCol;
    int32_t c = position;
    int32_t p = -1, s = -1;
    if (cols.HasSizes())
        (void)cols.sizes->FindFromStart(int64_t(c) + 1, &p, &s, 0, -1, 0, -1, kMap);
    if (m_nScrollFit && maxCol > 0) {
        const int64_t shown = GetBodyDrawRect(0).Width() - GetLeftDrawRect(0).Width() - GetRightDrawRect(0).Width();
        SetEnd(cols, c >= int64_t(total) - shown);
    }
    const bool changed = flags != m_viewRows.m_nHiddenFlags;
    if (!force) {
        const int32_t endPixel = PixelTo(cols, m_scroll.m_nLeftPivot, maxCol);
        const int32_t current = m_scroll.m_nHScrollPixel + m_scroll.m_nLeftColOffset;
        if (!(c != current && c < endPixel)) {
            if (m_nScrollFit && !changed)
                return 0;
            if (!m_nScrollFit && c != endPixel)
                return 0;
        }
    }
    c = ClampIntoView(cols, c, total);
    bool layout = true;
    if (c >= 0) {
        if (c < total) {
            if (s != m_scroll.m_nLeftCol)
                m_scroll.m_nHScrollPixel = PixelTo(cols, p, s);
            m_scroll.m_nLeftCol = s;
            m_scroll.m_nLeftPivot = p;
            m_scroll.m_nLeftColOffset = c - m_scroll.m_nHScrollPixel;
        } else {
            m_scroll.m_nLeftCol = Clamp32(int64_t(Q) * V);
            m_scroll.m_nLeftPivot = V;
            if (m_scroll.m_bHScrollEnabled) {
                if (!m_nScrollFit) {
                    layout = false;
                } else if (m_scroll.m_nLeftCol == maxCol && Limit(cols)) {
                    m_scroll.m_nLeftCol = std::max(m_scroll.m_nLeftCol - 1, 0);
                    m_scroll.m_nLeftPivot = Divide(m_scroll.m_nLeftCol, Q);
                }
            }
        }
        AnchorColsAtEnd(*this, cols);
    }
    if (layout && m_nScrollFit && (force || flags != m_viewRows.m_nHiddenFlags))
        (void)LayoutColStrips(1, 1, 1);
    if (m_viewRows.m_nHiddenFlags & kHEnd)
        m_scroll.m_nLeftColOffset = 0;
    return FinishCols(*this);
}

// --- page steps ------------------------------------------------------------------------------------------

int32_t Cy_Grid::CalcVPageStep(int backward)
{
    const Axis rows = RowAxis(*this);
    (void)CalcPageRows();
    const int32_t top = m_scroll.m_nTopRow;
    const int32_t n = m_scroll.m_nBottomRow - top;
    if (n <= 0)
        return 1;
    if (!backward)
        return n;
    const int32_t sub = m_scroll.m_nTopSubRowPos;
    const int64_t t = PixelTo(rows, top, sub);
    const int64_t b = PixelTo(rows, std::min(m_scroll.m_nBottomRow, m_nRowCount - 1), sub);
    const int64_t start = std::max<int64_t>(t - (b - t) + 1, 0);
    int32_t r0 = 0, s0 = 0;
    if (rows.HasSizes() && rows.sizes->FindFromStart(start, &r0, &s0, 0, -1, 0, -1, kMap) < 0)
        r0 = 0;
    int32_t step = top - r0;
    if ((m_viewRows.m_nHiddenFlags & kVEnd) && step < n)
        ++step;
    return std::max(step, 1);
}

int32_t Cy_Grid::CalcHPageStep(int backward)
{
    const Axis cols = ColAxis(*this);
    (void)CalcPagePivots();
    const int32_t position = m_scroll.m_nLeftCol;
    const int32_t n = m_scroll.m_nRightCol - position;
    if (n <= 0)
        return 1;
    if (!backward)
        return n;
    const int32_t pivot = std::max(m_scroll.m_nLeftPivot, 0);
    const int64_t t = PixelTo(cols, pivot, position);
    const int64_t b = PixelTo(cols, pivot, std::min(m_scroll.m_nRightCol, m_nBodyCols - 1));
    const int64_t start = std::max<int64_t>(t - (b - t) + 1, 0);
    int32_t p0 = 0, s0 = 0;
    if (cols.HasSizes() && cols.sizes->FindFromStart(start, &p0, &s0, 0, -1, 0, -1, kMap) < 0)
        s0 = 0;
    int32_t step = position - s0;
    if ((m_viewRows.m_nHiddenFlags & kHEnd) && step < n)
        ++step;
    return std::max(step, 1);
}

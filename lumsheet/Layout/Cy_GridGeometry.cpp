// The grid's geometry: the rectangles of its five areas, of one cell of
// any band at any display row and pivot (with its border lines, padding and
// expand button taken off), of a range of format rows and columns, and of
// a whole display row; and the area tests the cell painter draws by.
//
// A cell rectangle is placed in two steps, vertically by its row and
// horizontally by its pivot. Either step may stop early; without the
// measure flag it then leaves a sentinel rectangle (k, k, k, k) saying why:
//    3 / -3   the body span has no height (width)
//    1 / -1   the format has no entry at the cell's rows (columns)
//    2 / -2   the cell lies in non-fixed rows (columns) scrolled away
//   -4        the cell lies above (left of) the shown part of the first record
//   -5        the cell's record (pivot) lies before the first one shown
// With the measure flag the work rectangle is kept on those exits, and
// cells before the view are placed at their real, negative positions.
#include "lumsheet/Core/Cy_Grid.h"

#include "Layout/Cy_GridAxis_p.h"

#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>
#include <iterator>

using namespace cy_grid_layout;

namespace {

// Values of m_nMergeView, which matter to cells wider than one column. Full view keeps the
// scrolled-off leading columns in the cell's range, so it is placed at its whole width; scroll
// view cuts the cell at the body span even when no clip is asked for.
enum : int32_t { kMergeFullView = 1, kMergeScrollView = 2 };
// The line type when none is set: "exvert".
constexpr int32_t kDefaultLineType = 51;

// How one placement step ended.
struct Step {
    // JoinCellSpans turns these into a rectangle. Zero empties the work rectangle unless
    // measuring, ZeroAlways empties it even then. NotInBand comes from SideCol alone and keeps the
    // row edges. The value counts for Sentinel only.
    enum Kind { Placed, Zero, ZeroAlways, Sentinel, NotInBand } kind = Placed;
    int32_t value = 0;
};

Step Sentinel(int32_t k) { return {Step::Sentinel, k}; }

Cy_Rect Normalised(int32_t l, int32_t t, int32_t r, int32_t b)
{
    // Edges in the wrong order are swapped, not collapsed. A body whose head ends at 60 and whose
    // summary starts at 40 comes out as 40 to 60.
    return Cy_Rect(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
}

// The cell's range along one axis: its own, moved by the sub-cell's
// position, with the sub-cell's span in place of its own.
struct Range {
    // Both ends are inclusive, so a span of one has first equal to last.
    int32_t first;
    int32_t last;
};

Range RowRange(const Cy_RawCell& cell, const Cy_RawCell* sub)
{
    // A cell at row 2 spanning 3 gives 2 to 4. With a sub-cell at row 1 spanning 1 it gives 3 to
    // 3. Rows are counted inside their own band.
    const int32_t first = cell.GetRow() + (sub ? sub->GetRow() : 0);
    return {first, first + (sub ? sub->GetRowSpan() : cell.GetRowSpan()) - 1};
}

Range ColRange(const Cy_RawCell& cell, const Cy_RawCell* sub)
{
    // Columns, unlike rows, are numbered across the whole format, so BodyCol and SideCol must take
    // off their band's first column before they use a size table.
    const int32_t first = cell.GetCol() + (sub ? sub->GetCol() : 0);
    return {first, first + (sub ? sub->GetColSpan() : cell.GetColSpan()) - 1};
}

// Sums over one band's table (record 0): exclusive from 0 to i, inclusive
// from i to j.
int32_t Before(const Cy_CellLongArray& sizes, int32_t i) { return i > 0 ? sizes.SumSizesTo(0, 0, 0, i, kMap) : 0; }
// With sizes 20, 30 and 25, Before at 1 is 20 and Through from 1 to 2 is 55. Adding Before to a
// band's start gives an entry's near edge, and adding Through to that gives its far edge.
int32_t Through(const Cy_CellLongArray& sizes, int32_t i, int32_t j) { return sizes.SumSizes(0, 0, i, j, kMap); }

bool Has(const Cy_CellSizeList& list, int32_t index) { return index >= 0 && index < list.Count(); }

// The entry is one of the list's non-fixed trailing entries, which end at
// the last unfixed trailing index.
bool InUnfixedTrail(const Cy_CellSizeList& list, int32_t index)
{
    // With a last unfixed index of 9 and a count of 3, entries 7, 8 and 9 pass and 6 doesn't.
    const int32_t bound = list.GetUnfixedTrailIndex();
    return list.GetUnfixedTrailCount() > 0 && index <= bound && index > bound - list.GetUnfixedTrailCount();
}

}  // namespace

// --- the five areas -----------------------------------------------------------------------------

Cy_Rect Cy_Grid::GetHeadDrawRect(int flag)
{
    if (!m_pRows)
        return Cy_Rect();
    const int32_t W = m_layout.m_rcClient.right - m_layout.m_rcClient.left;
    // With flag 0 a summary shown at the top counts as part of the head area. A nonzero flag asks
    // for the head rows alone.
    int64_t bottom = m_pHeadRowSizes->GetVisibleTotal();
    if (flag == 0 && m_nSummaryType == 1)
        bottom += m_pSummRowSizes->GetVisibleTotal();
    return Normalised(0, 0, W, Clamp32(bottom));
}

Cy_Rect Cy_Grid::GetSummDrawRect(int flag)
{
    const int32_t W = m_layout.m_rcClient.right - m_layout.m_rcClient.left;
    const int32_t H = m_layout.m_rcClient.bottom - m_layout.m_rcClient.top;
    if (m_layoutFlags.m_nSummaryType == 1) {
        // Under flag 0 the head area already covers a summary shown at the top, so the summary's
        // own area is an empty strip at the client's bottom edge. Otherwise it sits right below
        // the head: a head of 40 and a summary of 25 give 40 to 65.
        if (flag == 0)
            return Normalised(0, H, W, H);
        const int32_t head = m_pHeadRowSizes->GetVisibleTotal();
        return Normalised(0, head, W, Clamp32(int64_t(head) + m_pSummRowSizes->GetVisibleTotal()));
    }
    if (!m_pRows)
        return Cy_Rect();
    return Normalised(0, Clamp32(int64_t(H) - m_pSummRowSizes->GetVisibleTotal()), W, H);
}

Cy_Rect Cy_Grid::GetBodyDrawRect(int flag)
{
    const int32_t W = m_layout.m_rcClient.right - m_layout.m_rcClient.left;
    const int32_t H = m_layout.m_rcClient.bottom - m_layout.m_rcClient.top;
    // The flag is handed on, so under flag 0 the body starts below both the head and a summary
    // shown at the top. Such a summary takes nothing from the bottom, and the body then runs to
    // the client's edge.
    const int32_t top = GetHeadDrawRect(flag).bottom;
    const int32_t bottom = m_layoutFlags.m_nSummaryType == 1 ? H : GetSummDrawRect(flag).top;
    return Normalised(0, top, W, bottom);
}

Cy_Rect Cy_Grid::GetLeftDrawRect(int)
{
    if (!m_pCols)
        return Cy_Rect();
    // The side areas run over the full client height, so they overlap the head and summary areas
    // in the corners.
    const int32_t H = m_layout.m_rcClient.bottom - m_layout.m_rcClient.top;
    return Normalised(0, 0, m_pLeftColSizes->GetVisibleTotal(), H);
}

Cy_Rect Cy_Grid::GetRightDrawRect(int)
{
    if (!m_pCols)
        return Cy_Rect();
    const int32_t W = m_layout.m_rcClient.right - m_layout.m_rcClient.left;
    const int32_t H = m_layout.m_rcClient.bottom - m_layout.m_rcClient.top;
    return Normalised(Clamp32(int64_t(W) - m_pRightColSizes->GetVisibleTotal()), 0, W, H);
}

// --- one cell -----------------------------------------------------------------------------------

namespace {

// Holds one placement request. The methods write their two edges only when they return Placed, and
// leave them untouched on an early exit. The row methods must not read pivot, nor the column
// methods row: GetCellRowSpan and GetCellColSpan fill the unused one with 0, and the memo keys
// don't carry it.
struct Placer {
    Cy_Grid& g;
    const Cy_RawCell& cell;
    const Cy_RawCell* sub;
    int32_t row;
    int32_t pivot;
    bool clip;
    bool measure;

    // At the scroll end, with fitting on, the body is laid out from the start of the first record
    // and may be drawn up to the head area instead of the scroll span's edge.
    bool AtVEnd() const { return g.m_nScrollFit && (g.m_viewRows.m_nHiddenFlags & Cy_Grid::kVEnd); }
    bool AtHEnd() const { return g.m_nScrollFit && (g.m_viewRows.m_nHiddenFlags & Cy_Grid::kHEnd); }

    Step BodyRow(int32_t& top, int32_t& bottom) const
    {
        const Cy_CellSizeList& rows = *g.m_pRows;
        const Cy_Grid::Layout& l = g.m_layout;
        // An empty body format empties the work rectangle even while measuring, which is why this
        // isn't a plain Zero as in the other placement steps.
        if (rows.GetBodySize() <= 0)
            return {Step::ZeroAlways};
        Range r = RowRange(cell, sub);
        if (l.m_rcScrollRows.Height() <= 0)
            return Sentinel(3);
        const int32_t first = std::max(g.m_scroll.m_nTopRow, 0);
        const int32_t P = g.m_nBodySubRows;
        // The number of sub-rows of the first record that are scrolled off. With three sub-rows
        // per record and position 7 it is 1, so sub-row 0 is hidden. The guard on P avoids a
        // division by zero, and a negative remainder counts as 0.
        int32_t cut = P > 0 ? std::max(g.m_scroll.m_nTopSubRowPos % P, 0) : 0;
        bool before = false;
        if (row == first) {
            // Both ends must lie above the cut for the cell to count as hidden; a cell that
            // straddles the cut is still shown in part.
            if (r.first < cut && r.last < cut) {
                if (!measure)
                    return Sentinel(-4);
                before = true;
            }
            // A cell over sub-rows 0 to 2 with a cut of 1 shrinks to 1 to 2, so its height covers
            // just the shown part. Measuring keeps the full range.
            if (!measure) {
                r.first = std::max(r.first, cut);
                r.last = std::max(r.last, cut);
            }
        } else if (row < first) {
            if (!measure)
                return Sentinel(-5);
            before = true;
        }
        // This has to follow the tests above. Cleared earlier, the cut would let sub-rows that are
        // scrolled off pass as visible.
        if (AtVEnd())
            cut = 0;
        int64_t y, height;
        if (row >= g.m_nRowCount) {
            // A filler row after the data, at the format's row heights.
            const int32_t base = rows.GetFirstScroll();
            // Subtracting the body's own start makes the offset count from the top of one format
            // record, without the head entries before it.
            const int32_t start = rows.GetOffset(base);
            const int64_t offset = int64_t(rows.GetOffset(base + r.first)) - start;
            height = int64_t(rows.GetSizeOffset(base + r.last)) - start - offset;
            // With 10 data rows ending at 300 and a record height of 40, the first sub-row of row
            // 12 starts at 2 * 40 + 300 = 380. The pixel offset of the top row isn't subtracted in
            // this branch.
            y = int64_t(row - g.m_nRowCount) * rows.GetBodySize() + l.m_nDataEnd + offset;
        } else {
            const Cy_CellLongArray& sizes = *g.m_pBodyRowSizes;
            height = sizes.SumSizes(row, row, r.first, r.last, kMap);
            // Rows from the first shown one on are measured downwards from the span's top, earlier
            // ones upwards. With the top at 60, a row 75 pixels further on starts at 135 and one
            // 25 pixels before it at 35.
            if (before)
                y = int64_t(l.m_rcScrollRows.top) - sizes.SumSizesTo(row, first, r.first, cut, kMap);
            else
                y = int64_t(l.m_rcScrollRows.top) + sizes.SumSizesTo(first, row, cut, r.first, kMap);
            y -= g.m_scroll.m_nTopRowOffset;
        }
        top = Clamp32(y);
        // The height is added before clamping, in 64 bits, so a row placed far out can't wrap
        // around to a wrong bottom edge.
        bottom = Clamp32(y + height);
        if (clip)
            ClipBodyRow(top, bottom);
        return {};
    }

    // The clip is the body row's last step: a placed row clipped is the
    // row placed unclipped, then cut here.
    void ClipBodyRow(int32_t& top, int32_t& bottom) const
    {
        const Cy_Grid::Layout& l = g.m_layout;
        // The edges are cut one by one and not put back in order. With a span of 60 to 400, a row
        // at 420 to 440 ends with top 420 and bottom 400, so a row outside the span shows as a
        // negative height.
        top = std::max(top, AtVEnd() ? l.m_rcHeadArea.bottom : l.m_rcScrollRows.top);
        bottom = std::min(bottom, l.m_rcScrollRows.bottom);
    }

    Step HeadRow(int32_t& top, int32_t& bottom) const
    {
        const Cy_CellSizeList& rows = *g.m_pRows;
        const Cy_Grid::Layout& l = g.m_layout;
        const Cy_CellLongArray& sizes = *g.m_pHeadRowSizes;
        const int32_t headTotal = sizes.GetVisibleTotal();
        if (headTotal <= 0)
            return {Step::Zero};
        const Range r = RowRange(cell, sub);
        // The format list is addressed by format index, the band's size table by index inside the
        // band. The sum is checked against the list first and then turned back into i and j for
        // the table.
        const int32_t e = rows.GetFirstLead() + r.first, f = rows.GetFirstLead() + r.last;
        if (!Has(rows, e) || !Has(rows, f))
            return Sentinel(1);
        const int32_t i = e - rows.GetFirstLead(), j = f - rows.GetFirstLead();
        const int32_t marker = g.m_viewRows.m_nRowScrollStart;
        const Cy_Rect& strip = l.m_rcHeadStrip;
        // A marker of 0 means that no head row scrolls. Otherwise the entries before the first
        // unfixed one stay put, counted from the head area's top, and can be cut only at the
        // strip's bottom.
        if (marker == 0 || e < rows.GetUnfixedLeadIndex()) {
            top = l.m_rcHeadArea.top + Before(sizes, i);
            bottom = top + Through(sizes, i, j);
            if (clip && strip.Height() > 0)
                bottom = std::min(bottom, strip.bottom);
            return {};
        }
        // The marker is 0 or negative, so with a marker of -1 a top row of 0 has already scrolled
        // the non-fixed head rows away.
        if (g.m_scroll.m_nTopRow > marker)
            return Sentinel(2);
        // Non-fixed head rows hang from the strip's bottom, above a summary that shares the strip.
        // With the bottom at 90, a summary of 20, a head of 50 and 10 pixels of rows before it,
        // the row starts at 30.
        const int32_t summ = g.m_layoutFlags.m_nSummaryType == 1 ? g.m_pSummRowSizes->GetVisibleTotal() : 0;
        top = strip.bottom - summ + Before(sizes, i) - headTotal;
        bottom = top + Through(sizes, i, j);
        // Rows scrolled out above the strip are cut at its top.
        if (clip && strip.Height() > 0) {
            // Raising both edges turns a row that lies wholly above the strip into one of zero
            // height at the strip's top, rather than an inverted one.
            top = std::max(top, strip.top);
            bottom = std::max(bottom, strip.top);
        }
        return {};
    }

    Step SummRow(int32_t& top, int32_t& bottom) const
    {
        const Cy_CellSizeList& rows = *g.m_pRows;
        const Cy_Grid::Layout& l = g.m_layout;
        const Cy_CellLongArray& sizes = *g.m_pSummRowSizes;
        const int32_t summTotal = sizes.GetVisibleTotal();
        if (summTotal <= 0)
            return {Step::Zero};
        const Range r = RowRange(cell, sub);
        const int32_t e = rows.GetFirstTrail() + r.first, f = rows.GetFirstTrail() + r.last;
        if (!Has(rows, e) || !Has(rows, f))
            return Sentinel(1);
        const int32_t i = r.first, j = r.last;
        // The first row of the cell decides for its whole range whether it scrolls. With a marker
        // of 0 the summary rows are all treated as fixed.
        const bool scrolling = g.m_viewRows.m_nRowScrollEnd > 0 && InUnfixedTrail(rows, e);
        if (scrolling && g.m_scroll.m_nBottomRow > g.m_viewRows.m_nRowScrollEnd)
            return Sentinel(2);
        const int32_t headTotal = g.m_pHeadRowSizes->GetVisibleTotal();
        const Cy_Rect& headStrip = l.m_rcHeadStrip;
        const Cy_Rect& summStrip = l.m_rcSummStrip;
        if (g.m_layoutFlags.m_nSummaryType == 1) {
            // Fixed summary rows at the top follow the head. With the area at 0, a head of 50 and
            // a first summary row of 20, the second starts at 70.
            if (!scrolling) {
                top = l.m_rcHeadArea.top + headTotal + Before(sizes, i);
                bottom = top + Through(sizes, i, j);
                if (clip && headStrip.Height() > 0)
                    bottom = std::min(bottom, headStrip.bottom);
            } else {
                top = headStrip.bottom - headTotal - summTotal + Before(sizes, i);
                bottom = top + Through(sizes, i, j);
                if (clip && headStrip.Height() > 0) {
                    top = std::max(top, headStrip.top);
                    bottom = std::max(bottom, headStrip.top);
                }
            }
        } else if (!scrolling) {
            // The fixed rows stay at the bottom, below the strip.
            top = l.m_rcSummArea.top + Before(sizes, i);
            bottom = top + Through(sizes, i, j);
            if (clip && summStrip.Height() > 0)
                top = std::max(top, summStrip.top);
        } else {
            // The non-fixed rows follow the last body row, the first at the
            // strip's top.
            top = summStrip.top + Before(sizes, i);
            bottom = top + Through(sizes, i, j);
            if (clip && summStrip.Height() > 0) {
                // The counterpart of the cut in HeadRow, at the other edge. With a strip ending at
                // 430, a row at 440 to 455 becomes 430 to 430.
                top = std::min(top, summStrip.bottom);
                bottom = std::min(bottom, summStrip.bottom);
            }
        }
        return {};
    }

    Step BodyCol(int32_t& left, int32_t& right) const
    {
        const Cy_CellSizeList& cols = *g.m_pCols;
        const Cy_Grid::Layout& l = g.m_layout;
        if (cols.GetBodySize() <= 0)
            return {Step::Zero};
        const Range c0 = ColRange(cell, sub);
        // Turns format columns into columns inside one pivot: with two left columns before the
        // body, format column 4 becomes 2.
        Range c{c0.first - cols.GetFirstScroll(), c0.last - cols.GetFirstScroll()};
        // The parent cell's span is tested, even when a sub-cell of one column is being placed.
        // GetCellColSpan has to carry this in its memo key for that reason.
        const bool merged = cell.GetColSpan() > 1;
        const bool fullView = merged && g.m_nMergeView == kMergeFullView;
        if (l.m_rcScrollCols.Width() <= 0)
            return Sentinel(-3);
        const int32_t first = std::max(g.m_scroll.m_nLeftPivot, 0);
        const int32_t Q = g.m_nBodyCols;
        int32_t cut = Q > 0 ? std::max(g.m_scroll.m_nLeftCol % Q, 0) : 0;
        bool before = false;
        if (pivot == first) {
            if (c.first < cut && c.last < cut) {
                if (!measure)
                    return Sentinel(-4);
                before = true;
            }
            // Full view skips the trimming, so the hidden leading columns stay in both the width
            // and the position of the cell.
            if (!measure && !fullView) {
                c.first = std::max(c.first, cut);
                c.last = std::max(c.last, cut);
            }
        } else if (pivot < first) {
            if (!measure)
                return Sentinel(-5);
            before = true;
        }
        if (AtHEnd())
            cut = 0;
        const Cy_CellLongArray& sizes = *g.m_pBodyColSizes;
        const int64_t width = sizes.SumSizes(pivot, pivot, c.first, c.last, kMap);
        int64_t x;
        // Take a cell over columns 0 to 2 of the first pivot, each 50 wide, with a cut of 1. In
        // full view it starts 50 left of the span and is 150 wide. Without full view the range is
        // trimmed to 1 to 2, so it starts at the span and is 100 wide.
        if (before || (fullView && c.first < cut))
            x = int64_t(l.m_rcScrollCols.left) - sizes.SumSizesTo(pivot, first, c.first, cut, kMap);
        else
            x = int64_t(l.m_rcScrollCols.left) + sizes.SumSizesTo(first, pivot, cut, c.first, kMap);
        x -= g.m_scroll.m_nLeftColOffset;
        left = Clamp32(x);
        right = Clamp32(x + width);
        // A merged cell is cut at the span under "scrollview" even unclipped.
        if (clip || (merged && g.m_nMergeView == kMergeScrollView)) {
            // At the horizontal end the cell may reach back to the left area's edge. As with body
            // rows, a cell wholly outside ends with left beyond right.
            left = std::max(left, AtHEnd() ? l.m_rcLeftArea.right : l.m_rcScrollCols.left);
            right = std::min(right, l.m_rcScrollCols.right);
        }
        return {};
    }

    Step SideCol(int32_t& left, int32_t& right) const
    {
        const Cy_CellSizeList& cols = *g.m_pCols;
        const Cy_Grid::Layout& l = g.m_layout;
        // Any pivot other than the left one is taken as the right band here, so GetCellColSpan
        // lets only those two through.
        const bool isLeft = pivot == Cy_Grid::kPivotLeft;
        const Cy_CellLongArray& sizes = isLeft ? *g.m_pLeftColSizes : *g.m_pRightColSizes;
        const int32_t total = sizes.GetVisibleTotal();
        if (total <= 0)
            return {Step::Zero};
        const Range c = ColRange(cell, sub);
        // Both ends are checked before the entry is fetched and the tables are summed, so a span
        // running past the format ends as a sentinel.
        if (!Has(cols, c.first) || !Has(cols, c.last))
            return Sentinel(-1);
        const Cy_CellSize* entry = cols.Get(c.first);
        // A cell of another band, such as a body cell asked for at the left pivot, isn't a
        // scrolled-away cell. It gets its own outcome so that its row edges can still be reported.
        if (!entry || !(isLeft ? entry->IsLeftBand() : entry->IsRightBand()))
            return {Step::NotInBand};
        const int32_t base = isLeft ? cols.GetFirstLead() : cols.GetFirstTrail();
        const int32_t i = c.first - base, j = c.last - base;
        const bool end = AtHEnd();
        if (isLeft) {
            const int32_t marker = g.m_viewRows.m_nColScrollStart;
            const bool scrolling = marker != 0 && c.first >= cols.GetUnfixedLeadIndex();
            if (scrolling && g.m_scroll.m_nLeftPivot > marker)
                return Sentinel(-2);
            // Clipping matters only when the band has columns that can scroll; a wholly fixed band
            // is never cut here.
            const bool cut = clip && cols.GetUnfixedLeadCount() > 0;
            const Cy_Rect& strip = l.m_rcLeftStrip;
            if (!scrolling) {
                left = l.m_rcLeftArea.left + Before(sizes, i);
                right = left + Through(sizes, i, j);
                if (cut)
                    right = std::min(right, end ? l.m_rcLeftArea.right : strip.right);
            } else {
                // Scrolling left columns hang from the strip's right edge. With that edge at 100,
                // a band total of 120 and 40 pixels of columns before it, the column starts at 20.
                left = strip.right - total + Before(sizes, i);
                right = left + Through(sizes, i, j);
                if (cut) {
                    const int32_t edge = end ? l.m_rcLeftArea.right : strip.left;
                    left = std::max(left, edge);
                    right = std::max(right, edge);
                }
            }
            return {};
        }
        const int32_t marker = g.m_viewRows.m_nColScrollEnd;
        // A marker of 0 makes the whole right band fixed, as for the summary rows, and the cell's
        // first column again decides for its range.
        const bool scrolling = marker > 0 && InUnfixedTrail(cols, c.first);
        if (scrolling && g.m_scroll.m_nRightPivot > marker)
            return Sentinel(-2);
        const bool cut = clip && cols.GetUnfixedTrailCount() > 0;
        const Cy_Rect& strip = l.m_rcRightStrip;
        if (!scrolling) {
            left = l.m_rcRightArea.left + Before(sizes, i);
            right = left + Through(sizes, i, j);
            if (cut)
                left = std::max(left, end ? l.m_rcRightArea.left : strip.left);
        } else {
            // The non-fixed columns follow the last body column.
            left = strip.left + Before(sizes, i);
            right = left + Through(sizes, i, j);
            if (cut) {
                const int32_t edge = end ? l.m_rcRightArea.right : strip.left;
                left = std::max(left, edge);
                right = std::max(right, edge);
            }
        }
        return {};
    }
};

// The placement under key: the memo's answer when it holds the same key
// from this paint, else place's, kept in the memo while a paint runs.
template <class Place>
Step Remembered(uint32_t paint, Cy_Grid::PlaceMemo::Span& memo, const int32_t (&key)[7], int32_t& from,
                int32_t& to, Place place)
{
    // Paint number 0 means that no paint is running. Nothing is then read from or written to the
    // memo, since sizes and layout may change between two calls.
    if (paint == 0)
        return place();
    // The paint number must match as well as the key. The key holds the range, flags and scroll
    // position, but not the size tables, layout rectangles or end bits, so those must stay
    // unchanged while one paint number is in use.
    if (memo.paint == paint && std::equal(std::begin(key), std::end(key), std::begin(memo.key))) {
        from = memo.from;
        to = memo.to;
        return {static_cast<Step::Kind>(memo.kind), memo.value};
    }
    const Step step = place();
    memo.paint = paint;
    std::copy(std::begin(key), std::end(key), std::begin(memo.key));
    memo.from = from;
    memo.to = to;
    // Early exits are remembered too: kind and value go in beside the edges, so a hidden cell
    // isn't worked out again.
    memo.kind = step.kind;
    memo.value = step.value;
    return step;
}

}  // namespace

Cy_Grid::CellSpan Cy_Grid::GetCellRowSpan(const Cy_RawCell& cell, const Cy_RawCell* subCell, int32_t row, int clip,
                                          int measure)
{
    const Placer placer{*this, cell, subCell, row, 0, clip != 0, measure != 0};
    CellSpan span;
    Step step;
    if (row >= 0) {
        // Clip and measure make a number from 0 to 3 that is both part of the key and the choice
        // of slot. Calls that alternate between clipped and unclipped therefore don't push out
        // each other's result.
        const int32_t flags = (clip ? 1 : 0) | (measure ? 2 : 0);
        const Range r = RowRange(cell, subCell);
        // The key names the row range and not the cell, so cells side by side in the same rows
        // share one answer.
        const int32_t key[7] = {row, r.first, r.last, flags, m_scroll.m_nTopRow, m_scroll.m_nTopSubRowPos,
                                m_scroll.m_nTopRowOffset};
        step = Remembered(m_placeMemo.paint, m_placeMemo.rows[flags], key, span.from, span.to,
                          [&] { return placer.BodyRow(span.from, span.to); });
    } else {
        // Head and summary rows are worked out on each call, without the memo. A negative row that
        // is neither gives Zero.
        step = row == kRowHead   ? placer.HeadRow(span.from, span.to)
               : row == kRowSumm ? placer.SummRow(span.from, span.to)
                                 : Step{Step::Zero};
    }
    span.kind = step.kind;
    span.value = step.value;
    return span;
}

// Fills spans[0] with the unclipped and spans[1] with the clipped row span of the same cell.
void Cy_Grid::GetCellRowSpans(const Cy_RawCell& cell, int32_t row, CellSpan (&spans)[2])
{
    spans[0] = GetCellRowSpan(cell, nullptr, row, 0, 0);
    // The shortcut holds only for a placed body row, where clipping is a separate last step. Head
    // and summary rows clip inside their placement, so they need the second full call below, as do
    // early exits.
    if (row >= 0 && spans[0].kind == Step::Placed) {
        spans[1] = spans[0];
        Placer{*this, cell, nullptr, row, 0, true, false}.ClipBodyRow(spans[1].from, spans[1].to);
        return;
    }
    spans[1] = GetCellRowSpan(cell, nullptr, row, 1, 0);
}

Cy_Grid::CellSpan Cy_Grid::GetCellColSpan(const Cy_RawCell& cell, const Cy_RawCell* subCell, int32_t pivot, int clip,
                                          int measure)
{
    const Placer placer{*this, cell, subCell, 0, pivot, clip != 0, measure != 0};
    CellSpan span;
    Step step;
    if (pivot >= 0) {
        const int32_t flags = (clip ? 1 : 0) | (measure ? 2 : 0);
        const Range c = ColRange(cell, subCell);
        // The added 4 marks a cell wider than one column. A one-column sub-cell of a merged cell
        // and a plain cell in the same column have equal ranges, yet under a merge view they are
        // trimmed or cut differently and must not share an answer.
        const int32_t key[7] = {pivot, c.first, c.last, flags | (cell.GetColSpan() > 1 ? 4 : 0),
                                m_scroll.m_nLeftPivot, m_scroll.m_nLeftCol, m_scroll.m_nLeftColOffset};
        // Column 3, flags 1 and pivot 2 give 12 + 1 + 14 = 27 and so slot 27. Different cells may
        // fall on one slot; the full key comparison then misses and the newer answer replaces the
        // older. The unsigned cast keeps the index within 0 to 63.
        PlaceMemo::Span& slot = m_placeMemo.cols[uint32_t(c.first * 4 + flags + pivot * 7) % 64];
        step = Remembered(m_placeMemo.paint, slot, key, span.from, span.to,
                          [&] { return placer.BodyCol(span.from, span.to); });
    } else {
        step = pivot == kPivotLeft || pivot == kPivotRight ? placer.SideCol(span.from, span.to) : Step{Step::Zero};
    }
    span.kind = step.kind;
    span.value = step.value;
    return span;
}

Cy_Rect Cy_Grid::JoinCellSpans(Cy_Rect& work, const CellSpan& rows, const CellSpan* cols, bool subCell, int measure)
{
    // An early exit leaves a zero or sentinel rectangle, or with the
    // measure flag the work rectangle as it was.
    const auto exit = [&](const CellSpan& step) {
        // While measuring, a plain Zero leaves the caller's rectangle alone, but a format with no
        // body height still clears it.
        if (step.kind == Step::ZeroAlways || (step.kind == Step::Zero && !measure))
            work = Cy_Rect();
        else if (step.kind == Step::Sentinel && !measure)
            work = Cy_Rect(step.value, step.value, step.value, step.value);
        return work;
    };
    // The row's outcome wins. A cell hidden both ways reports the row's reason, for example (2, 2,
    // 2, 2), and cols may be null because it is not needed then.
    if (rows.kind != Step::Placed || !cols)
        return exit(rows);
    if (cols->kind == Step::NotInBand) {
        // The rows were placed, so their edges are kept and only the horizontal ones are marked:
        // the result has no width but a real height.
        if (!measure)
            work = Cy_Rect(-1, rows.from, -1, rows.to);
        return work;
    }
    if (cols->kind != Step::Placed)
        return exit(*cols);
    Cy_Rect rect(cols->from, rows.from, cols->to, rows.to);
    // A sub-cell leaves its parent's last pixel column and row to the
    // parent's lines.
    if (subCell && rect.left < rect.right && rect.top < rect.bottom) {
        // The test above keeps this from inverting a rectangle that is already empty. An extent of
        // 10 to 11 becomes 10 to 10.
        --rect.right;
        --rect.bottom;
    }
    work = rect;
    return work;
}

Cy_Rect Cy_Grid::GetCellRect(Cy_Rect& work, Cy_RawCell* cell, Cy_RawCell* subCell, Cy_CellBand*, int32_t row,
                             int32_t pivot, int clip, int measure)
{
    // Without a cell or the format lists the work rectangle comes back as the caller passed it,
    // whether measuring or not.
    if (!cell || !m_pRows || !m_pCols)
        return work;
    const CellSpan rows = GetCellRowSpan(*cell, subCell, row, clip, measure);
    // The column step is skipped once the row step has failed, since its result couldn't change
    // the answer.
    if (rows.kind != Step::Placed)
        return JoinCellSpans(work, rows, nullptr, subCell != nullptr, measure);
    const CellSpan cols = GetCellColSpan(*cell, subCell, pivot, clip, measure);
    return JoinCellSpans(work, rows, &cols, subCell != nullptr, measure);
}

// --- border, padding, expand button -----------------------------------------------------------------

namespace {

// Narrowed past itself, a range collapses to a line at its middle.
void Collapse(int32_t& a, int32_t& b)
{
    // With a at 30 and b at 20 both become 25. The difference is taken in 64 bits because the
    // edges may lie at opposite ends of the 32-bit range.
    if (a > b)
        a = b = Clamp32(b + (int64_t(a) - b) / 2);
}

// A side that isn't set counts as width 0.
int32_t Side(const Cy_Scalar* side) { return side ? side->GetValue().ToInt32() : 0; }

// Moves an edge by a width from outside, in 64 bits: a style may give any
// width.
void Move(int32_t& edge, int64_t by) { edge = Clamp32(edge + by); }

}  // namespace

Cy_Rect Cy_Grid::GetCellRectBorder(Cy_Rect& rect, Cy_RawCell* cell, Cy_RawCell* subCell, int32_t row, int32_t pivot,
                                   Cy_Object* line, Cy_Object* lineType)
{
    const Cy_Border* border = dynamic_cast<const Cy_Border*>(line);
    // The rectangle is changed in place and also returned. Without a border object or a cell it
    // stays as it was.
    if (!border || !cell)
        return rect;
    const Cy_Enum* typeValue = dynamic_cast<const Cy_Enum*>(lineType);
    // A missing or default line type falls back to 51, which has both bits tested below: 1 for the
    // top and bottom edges, 2 for the left and right ones.
    const int32_t type = typeValue && !typeValue->ChkDefault() ? typeValue->GetCurValue() : kDefaultLineType;
    const Range r = RowRange(*cell, subCell);
    const Range c = ColRange(*cell, subCell);
    const bool summTop = m_layoutFlags.m_nSummaryType == 1;
    const int32_t headTotal = m_pRows ? m_pRows->GetLeadSize() : 0;
    const int32_t leftTotal = m_pCols ? m_pCols->GetLeadSize() : 0;
    // The grid's edge tests.
    const bool touchesTop = row == kRowHead ? r.first == 0 && headTotal > 0
                            : row >= 0      ? row == 0 && cell->GetRow() == 0 && headTotal <= 0
                                            : summTop && cell->GetRow() == 0 && headTotal > 0;
    const bool touchesLeft = pivot == kPivotLeft ? c.first == 0 && leftTotal > 0
                             : pivot >= 0        ? pivot == 0 && cell->GetCol() == 0 && leftTotal <= 0
                                                 : false;
    // The summary test compares a row counted inside its band with that band's row count. The
    // column test compares a format column with the whole list, because ColRange doesn't start
    // again at each band.
    const bool touchesSummBottom = m_pSumm && r.last + 1 == m_pSumm->GetRowCount();
    const bool touchesRightEnd = m_pCols && c.last + 1 == m_pCols->Count();
    if ((type & 1) && rect.Height() > 0) {
        // Head and body rows, and a summary at the top, give the line's width at the bottom and
        // one pixel at the top unless they touch the grid's edge. With a line of 1, row 3 at 100
        // to 120 becomes 101 to 119. A summary at the bottom is handled the other way up.
        if (row >= kRowHead || summTop) {
            Move(rect.bottom, -int64_t(border->GetWidthBottom()));
            if (!touchesTop)
                Move(rect.top, 1);
        } else {
            Move(rect.top, border->GetWidthTop());
            if (!touchesSummBottom)
                Move(rect.bottom, -1);
        }
        // A line may be wider than the cell. From 10 to 12 with a bottom line of 5 the edges
        // become 11 and 7, which meet at 9.
        Collapse(rect.top, rect.bottom);
    }
    if ((type & 2) && rect.Width() > 0) {
        // The left band and the body give up the line's width on the right, the right band on the
        // left. A body cell at 50 to 130 with a line of 2 becomes 51 to 128 when it doesn't touch
        // the grid's left edge.
        if (pivot >= kPivotLeft) {
            Move(rect.right, -int64_t(border->GetWidthRight()));
            if (!touchesLeft)
                Move(rect.left, 1);
        } else {
            Move(rect.left, border->GetWidthLeft());
            if (!touchesRightEnd)
                Move(rect.right, -1);
        }
        Collapse(rect.left, rect.right);
    }
    return rect;
}

Cy_Rect Cy_Grid::GetCellRectPadding(Cy_Rect& rect, Cy_RawCell*, Cy_RawCell*, int32_t, int32_t, Cy_Object* padding)
{
    const Cy_Padding* box = dynamic_cast<const Cy_Padding*>(padding);
    // A padding still at its default is treated like none, and the rectangle is left alone.
    if (!box || box->ChkDefault())
        return rect;
    Move(rect.left, Side(box->GetLeft()));
    Move(rect.top, Side(box->GetTop()));
    // The width is widened before it is negated, because the smallest 32-bit value has no positive
    // counterpart.
    Move(rect.right, -int64_t(Side(box->GetRight())));
    Move(rect.bottom, -int64_t(Side(box->GetBottom())));
    // Collapsing waits until all four edges have moved. A width of 10 to 16 with 4 on both sides
    // gives 14 and 12, which meet at 13.
    Collapse(rect.top, rect.bottom);
    Collapse(rect.left, rect.right);
    return rect;
}

Cy_Rect Cy_Grid::GetCellRectExpand(Cy_Rect& out, Cy_Rect& cellRect, Cy_RawCell* cell, Cy_RawCell* subCell,
                                   int32_t row, int32_t pivot, int clip)
{
    out = Cy_Rect();
    if (!cell)
        return out;
    if (cellRect.Width() > 0) {
        // The button sits at the cell's right edge and is never wider than the cell. A size of 16
        // in a cell 60 wide that ends at 200 gives 184 to 200.
        const int32_t w = static_cast<int32_t>(std::min<int64_t>(cell->GetScalarValue(kExpandsize), cellRect.Width()));
        out.left = cellRect.right - w;
        out.right = cellRect.right;
    }
    if (cellRect.Height() > 0) {
        out.top = cellRect.top;
        out.bottom = cellRect.bottom;
    }
    if (clip) {
        // The cell is placed again with clipping and without measuring, to learn which part of it
        // is shown. A cell that is scrolled away answers with a sentinel, which has no width or
        // height, so neither cut below is made.
        Cy_Rect work;
        const Cy_Rect shown = GetCellRect(work, cell, subCell, nullptr, row, pivot, 1, 0);
        if (shown.Width() > 0) {
            out.left = std::max(out.left, shown.left);
            out.right = std::min(out.right, shown.right);
        }
        if (shown.Height() > 0) {
            out.top = std::max(out.top, shown.top);
            out.bottom = std::min(out.bottom, shown.bottom);
        }
    }
    return out;
}

// --- format ranges and display rows -------------------------------------------------------------------

Cy_Rect Cy_Grid::GetCellRectFmt(Cy_Rect& rect, int32_t firstRow, int32_t firstCol, int32_t rowCount, int32_t colCount)
{
    rect = Cy_Rect();
    if (!m_pRows || !m_pCols)
        return rect;
    // The last indexes are inclusive. At row 0 a count of 0 gives -1, which fails the range check
    // and leaves the result empty.
    const int32_t lastRow = firstRow + rowCount - 1, lastCol = firstCol + colCount - 1;
    if (!Has(*m_pRows, firstRow) || !Has(*m_pRows, lastRow) || !Has(*m_pCols, firstCol) || !Has(*m_pCols, lastCol))
        return rect;
    // These edges come from the format's declared offsets and sizes. Scroll position and the
    // real-size tables have no influence on them.
    rect.left = m_pCols->GetOffset(firstCol);
    rect.top = m_pRows->GetOffset(firstRow);
    rect.right = Clamp32(int64_t(m_pCols->GetOffset(lastCol)) + m_pCols->GetSize(lastCol));
    rect.bottom = Clamp32(int64_t(m_pRows->GetOffset(lastRow)) + m_pRows->GetSize(lastRow));
    return rect;
}

Cy_Rect Cy_Grid::GetRowRect(Cy_Rect& rect, int32_t row, int clip)
{
    rect = Cy_Rect();
    Cy_CellBand* band = row >= 0 ? m_pBody : row == kRowHead ? m_pHead : row == kRowSumm ? m_pSumm : nullptr;
    if (!band || !m_pCols)
        return rect;
    // One slot is kept for each of body, head and summary, so drawing rows of different bands in
    // turn doesn't discard the corners already found.
    RowCorners& corners = m_rowCorners[band == m_pBody ? 0 : band == m_pHead ? 1 : 2];
    const uint32_t paint = m_placeMemo.paint;
    // The corners are reused only while the band has the same cell count and still holds the same
    // two cells at the remembered places. The count is compared before Get is called, so the
    // stored indexes are still within the band.
    const bool known = paint != 0 && corners.paint == paint && corners.band == band &&
                       corners.count == band->Count() && band->Get(corners.index[0]) == corners.cells[0] &&
                       band->Get(corners.index[1]) == corners.cells[1];
    if (!known) {
        // Cleared before the scan, so that a corner left from an earlier scan can't stand in for
        // one this scan doesn't find.
        corners = RowCorners();
        const int rowCount = band->GetRowCount(), colCount = band->GetColCount();
        if (rowCount < 0 || colCount < 0)
            return rect;
        for (int i = 0; i < band->Count(); ++i) {
            Cy_Cell* cell = band->Get(i);
            if (!cell)
                continue;
            const bool first = cell->GetRow() == 0 && cell->GetCol() == 0;
            // The bottom right corner belongs to the cell whose span ends at the band's last row
            // and column, wherever that cell starts. The sums run in 64 bits so that large spans
            // can't overflow.
            const bool last = int64_t(cell->GetRow()) + cell->GetRowSpan() == rowCount &&
                              int64_t(cell->GetCol()) + cell->GetColSpan() == colCount;
            // One cell may be both corners, as when it covers the whole band, so both slots are
            // tried for each cell.
            for (const int k : {first ? 0 : -1, last ? 1 : -1})
                if (k >= 0) {
                    corners.index[k] = i;
                    corners.cells[k] = cell;
                }
        }
        if (!corners.cells[0] || !corners.cells[1])
            return rect;
        // Only a row that has both is remembered.
        corners.paint = paint;
        corners.band = band;
        corners.count = band->Count();
    }
    Cy_Cell* topLeft = corners.cells[0];
    Cy_Cell* bottomRight = corners.cells[1];
    const bool leftWidth = m_pLeftColSizes->GetVisibleTotal() > 0;
    int32_t firstPivot, lastPivot;
    if (m_pCols->GetBodySize() > 0) {
        firstPivot = leftWidth ? kPivotLeft : 0;
        lastPivot = m_nPivotCount - 1;
    } else {
        // Without body columns the row runs over the side bands alone. If one of them has no
        // width, both ends fall on the other.
        firstPivot = leftWidth ? kPivotLeft : kPivotRight;
        lastPivot = m_pRightColSizes->GetVisibleTotal() > 0 ? kPivotRight : kPivotLeft;
    }
    Cy_Rect work;
    const Cy_Rect a = GetCellRect(work, topLeft, nullptr, band, row, firstPivot, clip, 1);
    // GetCellRect hands back the work rectangle on an early exit while measuring. Without this
    // reset, a second corner that can't be placed would return the first corner's edges.
    work = Cy_Rect();
    const Cy_Rect b = GetCellRect(work, bottomRight, nullptr, band, row, lastPivot, clip, 1);
    rect = Cy_Rect(a.left, a.top, b.right, b.bottom);
    if (clip) {
        // The result is held inside the client, from 0 to its width and height, because measured
        // corners may lie at negative positions.
        rect.left = std::max(rect.left, 0);
        rect.top = std::max(rect.top, 0);
        rect.right = std::min(rect.right, m_layout.m_rcClient.right - m_layout.m_rcClient.left);
        rect.bottom = std::min(rect.bottom, m_layout.m_rcClient.bottom - m_layout.m_rcClient.top);
    }
    return rect;
}

// --- area tests -------------------------------------------------------------------------------------

int Cy_Grid::IsRowInDrawArea(uint32_t areaMask, int32_t row)
{
    if (!m_pRows)
        return 0;
    const Cy_CellSizeList& rows = *m_pRows;
    const bool summTop = m_nSummaryType == 1;
    int64_t index = row;
    // A summary row comes in counted inside its band and is turned into a format row. With two
    // head and three body rows, row 1 becomes 6, or 3 when the summary sits at the top, before the
    // body.
    if ((areaMask & 0x20) && !(areaMask & 0x10))
        index += rows.CountHead() + (summTop ? 0 : rows.CountBody());
    if (index < 0 || index >= rows.Count())
        return 0;
    const int32_t i = static_cast<int32_t>(index);
    // Of the bits kept, 0x10 selects the head, 0x20 the summary and 0x02 the non-fixed part of
    // either. Combinations not listed, such as both bands at once, match no row.
    switch (areaMask & 0x32) {
    case 0:
        // Here the row is counted inside the body, without the head rows before it.
        return rows.CountBody() > 0 && i < rows.CountBody();
    case 0x10:
        // With the summary at the top the fixed leading rows may run on past the head, so the head
        // must end at its own row count.
        return rows.GetFixedLeadCount() > 0 && i <= rows.GetLastFixedLead() && (!summTop || i < rows.CountHead());
    case 0x12:
        return rows.GetUnfixedLeadCount() > 0 && rows.GetUnfixedLeadIndex() <= i && i < rows.CountHead();
    case 0x20:
        if (summTop)
            return rows.GetFixedLeadCount() > 0 && i <= rows.GetLastFixedLead() && i >= rows.CountHead();
        return rows.GetFixedTrailCount() > 0 && i >= rows.GetFirstFixedTrail();
    case 0x22:
        return InUnfixedTrail(rows, i);
    default:
        return 0;
    }
}

int Cy_Grid::IsColInDrawArea(uint32_t areaMask, int32_t col)
{
    if (!m_pCols || col < 0 || col >= m_pCols->Count())
        return 0;
    const Cy_CellSizeList& cols = *m_pCols;
    // Columns are already format indexes, so nothing is shifted as it is for summary rows. Bit
    // 0x40 selects the left band, 0x80 the right and 0x01 the non-fixed part; 0x01 alone, or both
    // bands together, match no column.
    switch (areaMask & 0xC1) {
    case 0:
        return cols.CountBody() > 0 && cols.GetFirstScroll() <= col && col <= cols.GetLastScroll();
    case 0x40:
        return cols.GetFixedLeadCount() > 0 && col <= cols.GetLastFixedLead();
    case 0x41:
        // With a first unfixed index of 2 and a count of 2, columns 2 and 3 pass.
        return cols.GetUnfixedLeadCount() > 0 && cols.GetUnfixedLeadIndex() <= col &&
               col < cols.GetUnfixedLeadIndex() + cols.GetUnfixedLeadCount();
    case 0x80:
        return cols.GetFixedTrailCount() > 0 && col >= cols.GetFirstFixedTrail();
    case 0x81:
        return InUnfixedTrail(cols, col);
    default:
        return 0;
    }
}

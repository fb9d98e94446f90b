// The grid's scroll arithmetic: the counts and scroll markers the layout
// pass takes from the size lists, where the scrolling strips and the body
// spans lie for the current position, how far one page reaches, the
// furthest position the view can scroll to, and positions in sub-rows
// (sub-columns) turned into records (pivots).
//
// The vertical region is the part of the client between the fixed head
// rows and the fixed summary rows (m_rcBodyArea's top and bottom); the
// horizontal region its twin between the fixed left and right columns.
// Rows are laid out in one of two ways:
//   A. anchored at the bottom (scrollfit on and the view at its vertical
//      end): summary strip, then the whole records that end at its top,
//      then the head strip above them;
//   B. otherwise from the top: head strip, the records from the top record
//      on, then the summary strip after them.
// When the records from the end do not fill the space, A lays the body
// out as B does, so the rows stay in view.
#include "lumsheet/Core/Cy_Grid.h"

#include "Layout/Cy_GridAxis_p.h"

#include <algorithm>

using namespace cy_grid_layout;

namespace {

// The height (width) of the non-fixed head rows (left columns) still shown:
// the last -position of them while the view starts inside them.
int32_t LeadStripExtent(const Axis& a)
{
    if (a.first >= 0 || a.leadMarker >= 0 || !a.list)
        return 0;
    const int start = std::max(a.list->GetUnfixedLeadCount() + a.position, 0);
    return a.list->CalcSizeUnFixLT(start, -1);
}

// The height (width) of the non-fixed summary rows (right columns) shown
// after the body, while the body ends above (left of) the region's end.
int32_t TrailStripExtent(const Axis& a, int32_t spanEnd)
{
    if (a.trailMarker <= 0 || spanEnd >= a.Hi(a.region) || !a.list)
        return 0;
    const int64_t past = int64_t(a.position) - int64_t(a.per) * a.count;
    return a.list->CalcSizeUnFixRB(Clamp32(std::max<int64_t>(past, 0)), -1);
}

// Mode A's body: the whole records that end at the summary strip's top.
// False when the records from the end do not fill the space.
bool LayoutBodyFromEnd(const Axis& a, int32_t* dataEnd)
{
    const int32_t end = a.Lo(a.trailStrip);
    const int32_t space = end - a.Lo(a.region);
    int64_t extent = 0;
    if (space > 0 && a.HasSizes() && a.first < a.count) {
        int32_t r = -1, s = -1;
        if (a.sizes->FindFromEnd(space, &r, &s, a.count - 1, -1, -1, -1, kMap) < 0)
            return false;
        extent = a.sizes->SumSizes(r, a.count - 1, -1, -1, kMap);
    }
    a.Set(a.span, Clamp32(end - extent), end);
    if (dataEnd)
        *dataEnd = end;
    return true;
}

// Mode B's body: the records from the top record on, after the head strip.
void LayoutBodyFromTop(const Axis& a, int32_t* dataEnd)
{
    const int32_t start = a.Hi(a.leadStrip);
    const int32_t regionEnd = a.Hi(a.region);
    const int32_t space = regionEnd - start;
    int64_t extent = 0;
    if (space > 0 && a.HasSizes() && a.first < a.count) {
        const int32_t record = std::max(a.first, 0);
        const int32_t sub = a.StartSub();
        int32_t r = -1, s = -1;
        (void)a.sizes->FindFromStart(space, &r, &s, record, -1, sub, -1, kMap);
        extent = a.sizes->SumSizes(record, r, sub, s, kMap);
    }
    const int32_t top = a.leadMarker < 0 ? std::min(start, regionEnd) : start;
    const int32_t bottom = a.trailMarker > 0 ? Clamp32(std::min<int64_t>(start + extent, regionEnd)) : regionEnd;
    a.Set(a.span, top, bottom);
    if (dataEnd)
        *dataEnd = Clamp32(start + extent);
}

void LayoutStrips(const Axis& a, int32_t* dataEnd, int body, int lead, int trail, bool anchoredAtEnd)
{
    if (anchoredAtEnd) {
        if (trail) {
            const int32_t end = a.Hi(a.region);
            a.Set(a.trailStrip, end - TrailStripExtent(a, a.Hi(a.span)), end);
        }
        if (!body || LayoutBodyFromEnd(a, dataEnd)) {
            if (lead) {
                const int32_t top = a.Lo(a.span);
                a.Set(a.leadStrip, top - LeadStripExtent(a), top);
            }
            return;
        }
        // The records do not reach back to the region's start: from the top.
    }
    const int32_t regionStart = a.Lo(a.region), regionEnd = a.Hi(a.region);
    if (lead)
        a.Set(a.leadStrip, std::min(regionStart, regionEnd),
              Clamp32(std::min<int64_t>(int64_t(regionStart) + LeadStripExtent(a), regionEnd)));
    if (body)
        LayoutBodyFromTop(a, dataEnd);
    if (trail) {
        const int32_t spanEnd = a.Hi(a.span);
        a.Set(a.trailStrip, spanEnd, Clamp32(int64_t(spanEnd) + TrailStripExtent(a, spanEnd)));
    }
}

// The page end from (r0, s0): see FindPageEndRow.
int32_t FindPageEnd(const Axis& a, int32_t d, int32_t r0, int32_t s0, int32_t& r, int32_t& s,
                    int extend)
{
    r = r0;
    s = s0;
    if (d < 1)
        return 0;
    int32_t record = r0, sub = s0;
    if (a.leadMarker < 0 && r0 < 0) {
        const int32_t strip = a.Extent(a.leadStrip);
        if (d <= strip) {
            r = r0 + 1;
            return 0;
        }
        r = s = record = sub = 0;
        d -= strip;
    }
    record = std::max(record, 0);
    sub = std::max(sub, 0);
    int32_t result = 0;
    if (a.HasSizes()) {
        result = a.sizes->FindFromStart(d, &r, &s, record, -1, sub, -1, kMap);
        if (result >= 0) {
            d -= a.Extent(a.span);
        } else {
            d -= a.sizes->SumSizes(record, -1, sub, -1, kMap);
            r = a.count - 1;
            s = a.per - 1;
        }
    }
    if (a.trailMarker > 0 && result < 0 && a.list) {
        const int32_t strip = a.Extent(a.trailStrip);
        if (d <= strip) {
            ++r;
            s += a.list->CalcBoundRB(d, 0);
            return result;
        }
        if (a.rows)
            ++r;
        s += a.list->GetUnfixedTrailCount();
        d -= strip;
    }
    // A page that runs past the data counts further virtual records of the
    // declared height.
    const int32_t declared = a.list ? a.list->GetBodySize() : 0;
    if (a.rows && extend && (result < 0 || a.count == 0) && declared > 0) {
        const int32_t q = d / declared;
        const int32_t less = a.count == 0 ? 1 : 0;
        r += q + 1 - less;
        s += a.list->CalcBoundBody(d - declared * std::max(q, 0), 0) - less;
    }
    return result;
}

// The furthest start from the last position: see FindScrollEndRow.
int32_t FindScrollEnd(const Axis& a, int32_t d, int32_t r0, int32_t s0, int32_t& r, int32_t& s)
{
    r = r0;
    s = s0;
    if (d < 1)
        return 0;
    if (!a.HasSizes())
        return 0;
    const int32_t overshoot = a.sizes->FindFromEnd(d, &r, &s, a.count - 1, -1, a.per - 1, -1, kMap);
    if (overshoot >= 0)
        return overshoot;
    r = 0;
    s = a.list ? a.list->GetFirstScroll() : 0;
    return -1;
}

// A position in sub-units turned into a record (pivot); see SubRowToRecord.
int32_t SubToRecord(const Axis& a, int32_t p, bool columns)
{
    const int32_t per = a.per;
    if (a.leadMarker == 0 && a.trailMarker == 0) {
        if (per <= 0)
            return 0;
        if (columns && p == per && per > 1)
            return 0;
        return p / per;
    }
    if (p < 0) {
        if (a.leadMarker == -2 && a.list)
            return p + a.list->CountSumm() >= 0 ? -1 : -2;
        return -1;
    }
    if (per <= 0)
        return 0;
    if (int64_t(p) > int64_t(per) * a.count)
        return a.count;
    return std::clamp(p / per, 0, std::max(a.count, 0));
}

}  // namespace

// --- the reset steps ----------------------------------------------------------------------------

int32_t Cy_Grid::ResetScrollMarkers(int force)
{
    if (!force && m_wLayoutStatus.Has(0x10))
        return 0;
    m_wLayoutStatus.Set(0x10);
    m_pLayoutHead = m_pHead;
    m_viewRows.m_nRowScrollStart = m_pRows ? m_pRows->GetScrollLT() : 0;
    m_viewRows.m_nColScrollStart = m_pCols ? m_pCols->GetScrollLT() : 0;
    return 0;
}

int32_t Cy_Grid::ResetBodyCounts(int force)
{
    if (!force && m_wLayoutStatus.Has(0x20))
        return 0;
    m_wLayoutStatus.Set(0x20);
    m_pLayoutBody = m_pBody;
    m_nBodySubRows = m_pRows ? m_pRows->GetScrollCount() : 0;
    m_nBodyCols = m_pCols ? m_pCols->GetScrollCount() : 0;
    m_nBodyCellCount = m_pBody ? m_pBody->Count() : 0;
    return 0;
}

// --- strips and spans -----------------------------------------------------------------------------

int32_t Cy_Grid::LayoutRowStrips(int body, int head, int summ)
{
    const Axis rows = RowAxis(*this);
    LayoutStrips(rows, &m_layout.m_nDataEnd, body, head, summ,
                 m_nScrollFit && (m_viewRows.m_nHiddenFlags & kVEnd));
    return 0;
}

int32_t Cy_Grid::LayoutColStrips(int body, int left, int right)
{
    const Axis cols = ColAxis(*this);
    LayoutStrips(cols, nullptr, body, left, right, m_nScrollFit && (m_viewRows.m_nHiddenFlags & kHEnd));
    return 0;
}

// --- page ends -------------------------------------------------------------------------------------

int32_t Cy_Grid::FindPageEndRow(int32_t height, int32_t startRecord, int32_t startSubRow, int32_t& bottomRecord,
                                int32_t& bottomSubRow, int extend)
{
    return FindPageEnd(RowAxis(*this), height, startRecord, startSubRow, bottomRecord, bottomSubRow, extend);
}

int32_t Cy_Grid::FindPageEndCol(int32_t width, int32_t startPivot, int32_t startSubCol, int32_t& rightPivot,
                                int32_t& rightSubCol, int)
{
    return FindPageEnd(ColAxis(*this), width, startPivot, startSubCol, rightPivot, rightSubCol, 0);
}

int32_t Cy_Grid::CalcPageRows()
{
    const int32_t height = static_cast<int32_t>(m_layout.m_rcScrollRows.Height());
    (void)FindPageEndRow(height, m_scroll.m_nTopRow, m_scroll.m_nTopSubRowPos, m_scroll.m_nBottomRow,
                         m_scroll.m_nBottomSubRow, 1);
    m_scroll.m_nPageRowCount = m_scroll.m_nBottomRow - m_scroll.m_nTopRow + 1;
    return 0;
}

int32_t Cy_Grid::CalcPagePivots()
{
    const int32_t width = static_cast<int32_t>(m_layout.m_rcScrollCols.Width());
    (void)FindPageEndCol(width, m_scroll.m_nLeftPivot, m_scroll.m_nLeftCol, m_scroll.m_nRightPivot,
                         m_scroll.m_nRightCol, 1);
    m_scroll.m_nPagePivotCount = m_scroll.m_nRightPivot - m_scroll.m_nLeftPivot + 1;
    return 0;
}

// --- the furthest position -------------------------------------------------------------------------

int32_t Cy_Grid::FindScrollEndRow(int32_t height, int32_t startRecord, int32_t startSubRow, int32_t& record,
                                  int32_t& subRow, int)
{
    return FindScrollEnd(RowAxis(*this), height, startRecord, startSubRow, record, subRow);
}

int32_t Cy_Grid::FindScrollEndCol(int32_t width, int32_t startPivot, int32_t startSubCol, int32_t& pivot,
                                  int32_t& subCol, int)
{
    return FindScrollEnd(ColAxis(*this), width, startPivot, startSubCol, pivot, subCol);
}

int32_t Cy_Grid::CalcVScrollMax(int request)
{
    if (!request)
        return 0;
    m_scroll.m_bExactFit = 0;
    m_scroll.m_nVEndRemainder = 0;
    m_scroll.m_nCutRow = -1;
    const int32_t R = m_nRowCount;
    int32_t& maxTop = m_viewRows.m_nMaxTopRow;
    int32_t& maxSub = m_scroll.m_nMaxTopSubRow;
    int32_t x = 0;
    if (m_nScrollFit && R > 0) {
        x = FindScrollEndRow(static_cast<int32_t>(m_layout.m_rcBodyArea.Height()), R - 1, m_nBodySubRows - 1,
                             maxTop, maxSub, 0);
        if (x < 0) {
            maxTop = maxSub = 0;
        } else {
            if (m_nScrollCell) {
                ++maxSub;
                maxTop = SubRowToRecord(maxSub);
            } else {
                ++maxTop;
                if (x == 0)
                    m_scroll.m_bExactFit = 1;
            }
            m_scroll.m_nVEndRemainder = x;
            m_scroll.m_nCutRow = x <= 1 ? x : -1;
        }
    } else if (m_nScrollFit) {
        maxTop = maxSub = 0;
        const int32_t declared = m_pRows ? m_pRows->GetBodySize() : 0;
        if (declared > 0) {
            const int32_t rest = static_cast<int32_t>(m_layout.m_rcBodyArea.Height() % declared);
            m_scroll.m_nCutRow = rest <= 1 ? rest : -1;
        } else {
            m_scroll.m_nCutRow = 0;
        }
    } else {
        maxTop = R - 1;
        maxSub = m_nBodySubRows - 1;
    }
    const int64_t end = int64_t(R) + m_viewRows.m_nRowScrollEnd;
    if (maxTop >= end || (maxTop == end - 1 && x == 0))
        m_viewRows.m_nHiddenFlags |= kVLimit;
    else
        m_viewRows.m_nHiddenFlags &= ~kVLimit;
    return 0;
}

int32_t Cy_Grid::CalcHScrollMax(int request)
{
    if (!request)
        return 0;
    m_scroll.m_nHEndRemainder = 0;
    const int32_t V = m_nPivotCount;
    int32_t& maxPivot = m_scroll.m_nMaxLeftPivot;
    int32_t& maxCol = m_viewRows.m_nMaxLeftCol;
    if (m_nScrollFit) {
        const int32_t x = FindScrollEndCol(static_cast<int32_t>(m_layout.m_rcBodyArea.Width()), V - 1,
                                           m_nBodyCols - 1, maxPivot, maxCol, 0);
        if (x < 0) {
            maxPivot = maxCol = 0;
        } else {
            ++maxCol;
            maxPivot = SubColToPivot(maxCol);
            m_scroll.m_nHEndRemainder = x;
        }
    } else {
        maxPivot = V - 1;
        maxCol = m_nBodyCols - 1;
    }
    if (maxPivot >= int64_t(V) + m_viewRows.m_nColScrollEnd)
        m_viewRows.m_nHiddenFlags |= kHLimit;
    else
        m_viewRows.m_nHiddenFlags &= ~kHLimit;
    return 0;
}

// --- positions ---------------------------------------------------------------------------------------

int32_t Cy_Grid::SubRowToRecord(int32_t position) { return SubToRecord(RowAxis(*this), position, false); }

int32_t Cy_Grid::SubColToPivot(int32_t position) { return SubToRecord(ColAxis(*this), position, true); }

int32_t Cy_Grid::GetColWidthAt(int32_t col, int32_t pivot, int relative)
{
    if (!m_pBodyColSizes || !m_pCols)
        return 0x7FFFFFFF;
    int32_t width = 0;
    if (pivot >= 0 && pivot < m_nPivotCount)
        width = m_pBodyColSizes->GetSize(pivot, relative ? col : col - m_pCols->GetFirstScroll(), kMap);
    else if (pivot == kPivotLeft)
        width = m_pLeftColSizes->GetSize(0, relative ? col : col - m_pCols->GetFirstLead(), kMap);
    else if (pivot == kPivotRight)
        width = m_pRightColSizes->GetSize(0, relative ? col : col - m_pCols->GetFirstTrail(), kMap);
    return std::max(width, 0);
}

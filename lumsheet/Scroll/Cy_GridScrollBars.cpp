// The grid's two scroll bars: how each must look for the grid's rows and
// columns (the container asks through CheckVScroll and CheckHScroll), the
// push of the grid's position into a bar, and the bars' actions turned
// into the grid's first visible row or column, then told to scripts.
//
// The bar position is a pixel offset into the body rows (columns) when
// `scrollpixel` is "all", otherwise a record (column) index. In pixel mode
// scripts still see records: the info they get holds minimum 0, maximum
// the furthest top record and the top record as position.
#include "lumsheet/Core/Cy_Grid.h"

#include "Layout/Cy_GridAxis_p.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include <algorithm>

using namespace cy_grid_layout;
using cy_widget_events::CanFire;

namespace {

bool PixelMode(const Cy_Grid& g) { return g.m_pScrollPixel && g.m_pScrollPixel->GetCurValue() == 1; }

// The pixel at which a record (pivot) starts in the body sizes.
int32_t PixelOf(const Axis& axis, int32_t record)
{
    if (!axis.sizes || record <= 0)
        return 0;
    return axis.rows ? axis.sizes->SumSizesTo(0, record, 0, 0, kMap) : axis.sizes->SumSizesTo(0, 0, 0, record, kMap);
}

// A pixel bar's range: the body's pixels less the region the body scrolls
// in, so that at its end the last record (column) ends at the region's
// edge. Taken from the region, never from the span laid out: at the end
// the span starts before the region with the whole of the record shown
// in part, and a range taken from it would shrink to nothing the next time
// the bars are laid out while the view stays at the end. At the end the
// bar stands at its maximum (the pixel remainder is 0 there).
struct PixelRange {
    int32_t max, pos, view;
};

PixelRange PixelBar(const Cy_Grid& g, const Axis& axis, int32_t maxFirst, int32_t pixel)
{
    const int32_t region = std::max<int32_t>(axis.Extent(axis.region), 0);
    PixelRange range{};
    range.max = g.m_nScrollFit ? Clamp32(std::max<int64_t>(0, int64_t(axis.Total()) - region))
                               : PixelOf(axis, std::max(maxFirst, 0));
    const bool atEnd = g.m_nScrollFit && (axis.hiddenFlags & axis.endBit);
    range.pos = atEnd ? range.max : std::clamp(pixel, 0, std::max(range.max, 0));
    range.view = std::max(region, 1);
    return range;
}

Cy_EventObject* ScrollEventOf(Cy_ScrollBar* bar)
{
    if (!bar)
        return nullptr;
    Cy_Variant value;
    (void)bar->GetProperty(Cy_XString("onscroll"), value);
    return dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
}

constexpr int32_t kLineUp = 1, kLineDown = 2, kPageUp = 3, kPageDown = 4, kTrack = 12, kWheelDown = 21,
                  kWheelUp = 22, kLast = 32, kLastOver = 34;

}  // namespace

// --- the bars' looks -------------------------------------------------------------------------------

int32_t Cy_Grid::CheckVScroll(Cy_Rect& rect, Cy_ScrollEventInfo& info)
{
    if (!(statusFlags & CY_COMPONENT_LAIDOUT) || !m_pRows) {
        info.enabled = 0;
        m_scroll.m_bVScrollEnabled = 0;
        return 0;
    }
    const Axis rows = RowAxis(*this);
    const int32_t head = m_pHeadRowSizes->GetVisibleTotal(), summ = m_pSummRowSizes->GetVisibleTotal();
    const int64_t body = rows.Total();
    const int shown = int64_t(rect.Height()) - (head + summ + body) < 0 && m_nRowCount > 0 ? 1 : 0;
    info.min = m_viewRows.m_nRowScrollStart;
    info.line = 1;
    if (PixelMode(*this)) {
        const PixelRange range =
            PixelBar(*this, rows, m_viewRows.m_nMaxTopRow, m_scroll.m_nVScrollPixel + m_scroll.m_nTopRowOffset);
        info.min = 0;
        info.max = range.max;
        info.pos = range.pos;
        info.page = info.view = range.view;
    } else {
        info.max = std::max(m_viewRows.m_nMaxTopRow - (m_nVScrollAdjust ? 1 : 0), 0);
        info.pos = std::clamp(m_scroll.m_nTopRow, info.min, std::max(info.max, info.min));
        const int32_t perRecord = std::max(m_pRows->GetBodySize(), 1);
        info.page = -1;
        info.view = info.pageUp = info.pageDown = std::max<int32_t>(int32_t((rect.Height() - summ - head) / perRecord), 1);
    }
    if (!shown)
        m_viewRows.m_nHiddenFlags &= ~kVEnd;
    info.enabled = shown;
    m_scroll.m_bVScrollEnabled = shown;
    m_bScrollNeedFit = m_nScrollFit && m_scroll.m_bVScrollEnabled && m_scroll.m_bHScrollEnabled ? 1 : 0;
    return shown;
}

int32_t Cy_Grid::CheckHScroll(Cy_Rect& rect, Cy_ScrollEventInfo& info)
{
    if (!(statusFlags & CY_COMPONENT_LAIDOUT) || !m_pCols) {
        info.enabled = 0;
        m_scroll.m_bHScrollEnabled = 0;
        return 0;
    }
    const Axis cols = ColAxis(*this);
    const int32_t left = m_pLeftColSizes->GetVisibleTotal(), right = m_pRightColSizes->GetVisibleTotal();
    const int64_t body = cols.Total();
    const int shown = int64_t(rect.Width()) < left + right + body ? 1 : 0;
    info.min = m_viewRows.m_nColScrollStart;
    info.line = 1;
    if (PixelMode(*this)) {
        const PixelRange range =
            PixelBar(*this, cols, m_viewRows.m_nMaxLeftCol, m_scroll.m_nHScrollPixel + m_scroll.m_nLeftColOffset);
        info.min = 0;
        info.max = range.max;
        info.pos = range.pos;
        // A page of pixels: the page step counts columns, and the bar
        // would move by that many pixels.
        info.page = info.view = range.view;
    } else {
        info.max = std::max(m_viewRows.m_nMaxLeftCol, 0);
        info.pos = std::clamp(m_scroll.m_nLeftCol, info.min, std::max(info.max, info.min));
        const int32_t count = std::max(m_pCols->CountBody(), 1);
        const int32_t average = std::max(m_pCols->GetBodySize() / count, 1);
        info.view = std::max<int32_t>(int32_t(rect.Width() / average), 1);
        info.page = std::max(CalcHPageStep(0), 1);
    }
    if (!shown)
        m_viewRows.m_nHiddenFlags &= ~kHEnd;
    info.enabled = shown;
    m_scroll.m_bHScrollEnabled = shown;
    m_bScrollNeedFit = m_nScrollFit && m_scroll.m_bVScrollEnabled && m_scroll.m_bHScrollEnabled ? 1 : 0;
    return shown;
}

int32_t Cy_Grid::CheckNScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal, Cy_ScrollEventInfo& vertical)
{
    (void)CheckHScroll(client, horizontal);
    (void)CheckVScroll(client, vertical);
    m_layout.m_bHScrollBoth = horizontal.enabled;
    m_layout.m_bVScrollBoth = vertical.enabled;
    return 0;
}

// --- the grid's position into the bars ------------------------------------------------------------------

int32_t Cy_Grid::ChangeVScrollPos(int32_t pos)
{
    Cy_ScrollBar* bar = GetVScrollBar();
    if (!bar)
        return 0;
    Cy_ScrollEventInfo info;
    (void)bar->GetScrollInfo(info);
    info.pos = pos;
    (void)bar->SetScrollInfo(info);
    return 1;
}

int32_t Cy_Grid::ChangeHScrollPos(int32_t pos)
{
    Cy_ScrollBar* bar = GetHScrollBar();
    if (!bar)
        return 0;
    Cy_ScrollEventInfo info;
    (void)bar->GetScrollInfo(info);
    info.pos = pos;
    (void)bar->SetScrollInfo(info);
    return 1;
}

int32_t Cy_Grid::SyncScrollBars()
{
    if (!(statusFlags & CY_COMPONENT_CREATED) || !GetVScrollBar() || !GetHScrollBar())
        return 0;
    HookScrollBars();
    (void)OnResetScrollBar();
    TakeClientRects();
    // A bar that came or went changed the client: the canvas measures its
    // margins again (else the window's hit test would give presses on the
    // bar to the rows beneath), the areas and the page follow, and the bars
    // take the position again. The areas laid out anew can bring back a bar
    // the first pass hid (or hide one), which changes the client once more,
    // so this runs until the areas hold the client the bars leave; past a
    // few rounds the areas follow the client and the bars stay as they are.
    constexpr int kBarRounds = 4;
    for (int round = 1; !AreasFollowClient(); ++round) {
        if (canvas)
            canvas->ResetNCSize(0);
        (void)ResetAreaRects(1);
        (void)LayoutRowStrips(1, 1, 1);
        (void)LayoutColStrips(1, 1, 1);
        (void)CalcVScrollMax(1);
        (void)CalcHScrollMax(1);
        (void)CalcPageRows();
        (void)CalcPagePivots();
        if (round == kBarRounds)
            break;
        (void)OnResetScrollBar();
        TakeClientRects();
    }
    return 1;
}

bool Cy_Grid::AreasFollowClient()
{
    const Layout& l = m_layout;
    return GetHeadDrawRect(0) == l.m_rcHeadArea && GetBodyDrawRect(0) == l.m_rcBodyRect &&
           GetSummDrawRect(0) == l.m_rcSummArea && GetLeftDrawRect(0) == l.m_rcLeftArea &&
           GetRightDrawRect(0) == l.m_rcRightArea;
}

void Cy_Grid::HookScrollBars()
{
    if (Cy_EventObject* event = ScrollEventOf(GetHScrollBar()))
        (void)event->SetHandler(this, CyEventHandler(&Cy_Grid::onhscroll));
    if (Cy_EventObject* event = ScrollEventOf(GetVScrollBar()))
        (void)event->SetHandler(this, CyEventHandler(&Cy_Grid::onvscroll));
}

// --- the bars' actions -----------------------------------------------------------------------------------

namespace {

// Fires the grid's scroll event with info, in pixel mode rewritten to
// records, when the event is enabled and the action moved something.
void FireScroll(Cy_Grid& g, Cy_ObjectPtrT<Cy_EventObject>& event, Cy_ScrollEventInfo& info, bool pixel,
                int32_t first, int32_t max, bool moved)
{
    if (!CanFire(g, event) || (info.code == kTrack && !moved) || (pixel && !moved))
        return;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    if (!pixel) {
        (void)hold->FireEvent(&g, &info, 1);
        return;
    }
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> rows = new Cy_ScrollEventInfo();
    if (!rows)
        return;
    rows->CopyRange(info);
    rows->SetType(info.code, info.type);
    rows->min = 0;
    rows->max = max;
    rows->pos = first;
    (void)hold->FireEvent(&g, rows.Get(), 1);
}

}  // namespace

// An open editor stays over its cell when the bars move the view (hidden
// while the cell is out of sight): left where it was, typing would go
// into a cell the user no longer sees.
void Cy_Grid::FollowWithEditor()
{
    if (m_cellEdit.IsEditing())
        (void)m_cellEdit.MoveEditor();
}

int32_t Cy_Grid::onvscroll(const Cy_Object*, Cy_Object* object)
{
    auto* info = dynamic_cast<Cy_ScrollEventInfo*>(object);
    Cy_ScrollBar* bar = GetVScrollBar();
    if (!info || !bar)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    const int32_t oldTop = m_scroll.m_nTopRow;
    const bool pixel = PixelMode(*this);
    if (pixel) {
        const Axis rows = RowAxis(*this);
        Cy_ScrollEventInfo now;
        (void)bar->GetScrollInfo(now);
        const bool atEnd = (m_viewRows.m_nHiddenFlags & kVEnd) != 0;
        const int32_t top = std::max(m_scroll.m_nTopRow, 0);
        switch (info->code) {
        case kLineUp:
        case kWheelUp:
            // At the end the partly shown top row is aligned first, and
            // only the next step goes to the row above.
            if (atEnd)
                (void)ChangeVScrollPos(now.pos == PixelOf(rows, top) ? PixelOf(rows, top - 1) : PixelOf(rows, top));
            else
                (void)ChangeVScrollPos(PixelOf(rows, std::max(top - 1, 0)));
            break;
        case kLineDown:
        case kWheelDown:
            (void)ChangeVScrollPos(atEnd ? now.max : std::min(PixelOf(rows, top + 1), now.max));
            break;
        case kPageUp: (void)ChangeVScrollPos(std::max(info->pos, 0)); break;
        case kPageDown: (void)ChangeVScrollPos(std::min(info->pos, now.max)); break;
        default: break;
        }
        (void)bar->GetScrollInfo(now);
        (void)MoveVScrollPixel(now.pos, 0);
    } else {
        (void)MoveVScrollCell(info->pos, 0);
        // The bar keeps the position it reported: at the furthest one the
        // top record steps back one to show the last rows whole, and a bar
        // put back on it would never reach its end.
        if (info->code != kTrack)
            (void)ChangeVScrollPos(info->pos);
    }
    const bool moved = m_scroll.m_nTopRow != oldTop;
    FireScroll(*this, m_evtOnVScroll, *info, pixel, m_scroll.m_nTopRow, m_viewRows.m_nMaxTopRow, moved);
    if (info->code == kLastOver && CanFire(*this, m_evtOnVScrollLastOver)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(m_evtOnVScrollLastOver);
        (void)hold->FireEvent(this, info, 1);
    }
    if (info->code == kLast && CanFire(*this, m_evtOnVTrackLast)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(m_evtOnVTrackLast);
        (void)hold->FireEvent(this, info, 1);
    }
    FollowWithEditor();
    Redraw(4);
    return 0;
}

int32_t Cy_Grid::onhscroll(const Cy_Object*, Cy_Object* object)
{
    auto* info = dynamic_cast<Cy_ScrollEventInfo*>(object);
    Cy_ScrollBar* bar = GetHScrollBar();
    if (!info || !bar)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    const int32_t oldLeft = m_scroll.m_nLeftCol;
    const bool pixel = PixelMode(*this);
    if (pixel) {
        const Axis cols = ColAxis(*this);
        Cy_ScrollEventInfo now;
        (void)bar->GetScrollInfo(now);
        const bool atEnd = (m_viewRows.m_nHiddenFlags & kHEnd) != 0;
        const int32_t left = std::max(m_scroll.m_nLeftCol, 0);
        switch (info->code) {
        case kLineUp:
            (void)ChangeHScrollPos(atEnd ? PixelOf(cols, left) : PixelOf(cols, std::max(left - 1, 0)));
            break;
        case kLineDown:
            if (!atEnd)
                (void)ChangeHScrollPos(std::min(PixelOf(cols, left + 1), now.max));
            break;
        case kPageUp: (void)ChangeHScrollPos(std::max(info->pos, 0)); break;
        case kPageDown: (void)ChangeHScrollPos(std::min(info->pos, now.max)); break;
        default: break;
        }
        (void)bar->GetScrollInfo(now);
        (void)MoveHScrollPixel(now.pos, 0);
    } else {
        (void)MoveHScrollCell(info->pos, 0);
        // As for rows: the bar keeps the position it reported.
        if (info->code != kTrack)
            (void)ChangeHScrollPos(info->pos);
    }
    const bool moved = m_scroll.m_nLeftCol != oldLeft;
    FireScroll(*this, m_evtOnHScroll, *info, pixel, m_scroll.m_nLeftCol, m_viewRows.m_nMaxLeftCol, moved);
    FollowWithEditor();
    Redraw(4);
    return 0;
}

int32_t Cy_Grid::ChangeScroll(int32_t, int32_t row, int32_t, int)
{
    if (row < 0 || row >= m_nRowCount)
        return 0;
    if (m_nScrollCell) {
        Redraw(4);
        return 1;
    }
    m_ptScrollDrag = Cy_Point(m_scroll.m_nLeftCol, m_scroll.m_nTopRow);
    if (m_scroll.m_bVScrollEnabled) {
        const bool above = row < m_scroll.m_nTopRow || (row == m_scroll.m_nTopRow && GetRowHiddenHeight(row) > 0);
        const bool below =
            row > m_scroll.m_nBottomRow || (row == m_scroll.m_nBottomRow && GetRowHiddenHeight(row) > 0);
        if (!above && !below) {
            Redraw(4);
            return 1;
        }
        int32_t top = row;
        if (below)
            top = std::min(m_scroll.m_nTopRow + (row - m_scroll.m_nBottomRow) + 1, m_viewRows.m_nMaxTopRow);
        if (PixelMode(*this)) {
            (void)MoveVScrollPixel(PixelOf(RowAxis(*this), top), 1);
            (void)ChangeVScrollPos(m_scroll.m_nVScrollPixel + m_scroll.m_nTopRowOffset);
        } else {
            (void)MoveVScrollCell(top, 1);
            (void)ChangeVScrollPos(m_scroll.m_nTopRow);
        }
    }
    Redraw(4);
    return 1;
}

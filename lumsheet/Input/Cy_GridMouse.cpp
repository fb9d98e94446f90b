// Cy_Grid: what the mouse does to the grid. The window-message handlers
// only move four words (push, over, drag, position) and call their change
// handlers, which live here: selecting on a press or at the release,
// firing the click events, sizing and moving columns and rows, the cursor
// that tells which of these a press would start, and hover feedback.
//
// One press, as the words see it:
//
//   push 71 ── probe (CheckMouseAction, origin 71): click point, selection
//     │
//     ├─ move with the button held: drag word from the position word
//     │     100 → 1 select   101 → 17 column size   103 → 18 row size
//     │     102 → 33 column move                    104 → 34 row move
//     │
//   push 70 ── drag word 2 commits the sizing or drops the move, then 0;
//              at most one click event, never on a sizing edge nor after
//              a drop that moved something
//
// Losing the focus or the capture sets push 70 and drag 0 without a
// message: a sizing or a move under way ends without being committed.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;

namespace {

// How far from a border the pointer may be and still take it; a collapsed
// neighbour is offered a little further in.
constexpr int32_t kNear = 6;
constexpr int32_t kReach = 8;
// The display types whose cells answer the pointer with a look of their own.
constexpr int32_t kDispCheckBox = 7, kDispTree = 13;
// The last gesture code after a touch scroll.
constexpr int16_t kGestureTouchScroll = 121;
constexpr int kRedrawLine = 1, kRedrawAll = 4;

enum Marker { kNoMarker, kJustInside, kJustOutside };

const CY_WINMSG_MOUSE_ARG* MouseData(void* info) { return MouseOf(RecordOf(info)); }

struct Spot {
    Cy_RawCell* cell = nullptr;
    Cy_Rect rect;
    int32_t row = Cy_Grid::kNoRow, pivot = Cy_Grid::kNoPivot, index = -1, band = Cy_Grid::kNoBand;
    bool HasRect() const { return cell && rect.Width() > 0 && rect.Height() > 0; }
    bool SameAs(const Spot& other) const
    {
        return index == other.index && row == other.row && pivot == other.pivot;
    }
};

Spot Locate(Cy_Grid& g, const Cy_Point& point)
{
    Spot at;
    (void)g.CheckBoundCell(&at.cell, &at.rect, at.row, at.pivot, at.index, at.band, point, 0, 0);
    return at;
}

// One sizing case of a probe: the target (a format column with its pivot,
// or a band row with its sub-row), the border's pixel position in
// component coordinates, and the markers it set.
struct Edge {
    bool applied = false;
    int32_t line = -9;                 // format column, or band sub-row
    int32_t band = Cy_Grid::kNoPivot;  // pivot of a column, display row of a row
    int32_t at = 0;                    // x of the column border, y of the row border
    Marker marker = kNoMarker;
    bool nearStart = false, nearEnd = false;
};

// 1 to 8 pixels past the border on the side `sign` points to.
bool Within(int32_t distance, int sign) { return distance * sign >= 1 && distance * sign <= kReach; }

}  // namespace

bool Cy_Grid::IsTouchMode() const { return Cy_SystemUtil::IsMobileDevice() != 0; }

// --- the push word ----------------------------------------------------------------------------

int32_t Cy_Grid::onchange_mousepush(void* info)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseData(info);
    if (!mouse) {
        Redraw(kRedrawLine);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    (void)SetMousePoint(Cy_Point(mouse->x, mouse->y));
    const int keys = mouse->keys;
    const bool touch = IsTouchMode();
    const bool touchScrolled = touch && touchScrollStatus == kGestureTouchScroll;
    const Cy_GridStatus& push = m_wMousePushStatus;
    if (push.current == kMousePushed) {
        Cy_Point point = m_ptMouse;
        (void)SetClickPoint(point);
        m_bPressOnSelected = CheckSelectedCell(point);
        // A press on a selected cell waits for the release, so that it can
        // still start dragging the selection away.
        const bool onSelected = m_bPressOnSelected != 0;
        const bool selectNow = !touch && ((m_nSelectChangeType == 0 && !onSelected) ||
                                          ((m_nSelectType & 8) && !onSelected) ||
                                          ((m_nSelectType & 0x11) && (keys & CY_KEY_CTRL)));
        m_bSelectedAtPress = selectNow ? 1 : 0;
        if (selectNow)
            (void)SelectCellMouse(1, keys);
        (void)CheckMouseAction(point, kProbePress);
        if (m_nAutoEnter == 1 && !SendExpandButtonDown())
            (void)SendCellButtonDown();
    } else if (push.current == kMouseReleased && push.previous == kMousePushed) {
        bool dragEnded = false, lineMoved = false;
        if (const uint16_t drag = m_wMouseDragStatus.current; drag != kDragNone) {
            m_wMouseDragStatus.Change(kDragEnding);
            (void)onchange_mousedrag(info);
            dragEnded = true;
            const MouseAction& a = m_mouseAction;
            lineMoved = (drag == kDragColMoving || drag == kDragRowMoving) && a.target != -9 && a.source != a.target;
        }
        // A drop that moved a column or row is no click: the cell under the
        // pointer is another one now, whatever its index says.
        if (lineMoved) {
            Redraw(kRedrawAll);
            return 0;
        }
        // The click counts in the cell pressed, or elsewhere when the grid
        // scrolled that cell away from under the pointer.
        const bool inClicked = IsInClickedCell() != 0;
        const bool scrolledAway = !inClicked && !dragEnded &&
                                  (m_scroll.m_nLeftCol != m_ptScrollDrag.x || m_scroll.m_nTopRow != m_ptScrollDrag.y);
        if (inClicked || scrolledAway) {
            if (!m_bSelectedAtPress) {
                if (!touchScrolled || scrolledAway)
                    (void)SelectCellMouse(1, keys);
                m_bPressOnSelected = 0;
            }
            if (!touchScrolled || scrolledAway) {
                const bool taken = m_nAutoEnter == 1 && (SendExpandButtonUp() || SendCellButtonUp());
                const uint16_t pos = m_wMousePosStatus.current;
                if (!taken && (scrolledAway || (pos != kPosColSizing && pos != kPosRowSizing)))
                    (void)FireClickEvent(0, mouse);
            }
        }
    }
    Redraw(kRedrawAll);
    return 0;
}

// --- the over word ----------------------------------------------------------------------------

int32_t Cy_Grid::onchange_mouseover(void* info)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseData(info);
    if (!mouse) {
        m_ptMouseWnd = m_ptMouse = Cy_Point(-1, -1);
        Redraw(kRedrawLine);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    (void)SetMousePoint(Cy_Point(mouse->x, mouse->y));
    const Cy_GridStatus& over = m_wMouseOverStatus;
    if (over.current == kMouseOver) {
        // A held button that leaves the grid's region and comes back.
        const uint16_t push = m_wMousePushStatus.current;
        if (push == kMousePushed || push == kMousePushOutside) {
            const uint16_t now = CheckRegion(m_ptMouseWnd, 0) ? uint16_t(kMousePushed) : uint16_t(kMousePushOutside);
            if (now != push) {
                m_wMousePushStatus.Change(now);
                (void)onchange_mousepush(nullptr);
            }
        }
        if (m_wMouseDragStatus.current == kDragNone) {
            Cy_Point point = m_ptMouse;
            const MouseAction& a = m_mouseAction;
            uint16_t pos = kPosPlain;
            if (CheckMouseAction(point, kProbeHover))
                pos = a.sizingCol != -9 ? kPosColSizing : a.sizingRow != -9 ? kPosRowSizing : kPosPlain;
            else if (!IsDesignMode())
                pos = a.colMoving ? kPosColMoving : a.rowMoving ? kPosRowMoving : kPosPlain;
            m_wMousePosStatus.Change(pos);
            (void)onchange_mousepos(info);
            if (m_wMousePushStatus.current == kMousePushed) {
                m_wMouseDragStatus.Change(pos == kPosColSizing   ? kDragColSizing
                                          : pos == kPosRowSizing ? kDragRowSizing
                                          : pos == kPosColMoving ? kDragColMoving
                                          : pos == kPosRowMoving ? kDragRowMoving
                                                                 : kDragSelect);
                (void)onchange_mousedrag(info);
            }
        }
        const Spot at = Locate(*this, m_ptMouse);
        if (auto* cell = static_cast<Cy_Cell*>(at.cell)) {
            const int32_t type = GetCellDispType(cell, at.row, at.pivot, 0);
            if (type == kDispCheckBox || (type == kDispTree && m_bTreeUseCheckBox))
                Redraw(kRedrawLine);
        }
    }
    if (over.Changed() && over.current == kMouseOver) {
        if (IsEnabled())
            (void)ApplyPseudoClass(17);
    } else if (over.Changed() && over.current == kMouseOutside) {
        if (m_wMouseDragStatus.current == kDragNone || m_wMousePushStatus.current != kMousePushed) {
            Cy_Point point = m_ptMouse;
            (void)CheckMouseAction(point, kProbeLeave);
        }
        (void)ApplyPseudoClass(focusStatus == CY_STATUS_FOCUSED ? 12 : !IsEnabled() ? 2 : 1);
    }
    (void)Cy_ContainerNcComponent::onchange_pseudo(nullptr);
    return 0;
}

// --- the drag word ----------------------------------------------------------------------------

int32_t Cy_Grid::onchange_mousedrag(void* info)
{
    const Cy_GridStatus& drag = m_wMouseDragStatus;
    if (drag.current != kDragEnding && IsTouchMode())
        return 0;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseData(info);
    if (!mouse) {
        m_ptMouseWnd = m_ptMouse = Cy_Point(-1, -1);
        Redraw(kRedrawLine);
        return 0;
    }
    if (drag.current == kDragNone)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    (void)SetMousePoint(Cy_Point(mouse->x, mouse->y));
    const uint16_t from = drag.previous;
    switch (drag.current) {
    case kDragSelect:
        // A press on a selected cell that has not selected yet may become
        // a drag of the selection: it does not extend it.
        if (!(m_bPressOnSelected && !m_bSelectedAtPress))
            (void)SelectCellMouse(0, mouse->keys);
        break;
    case kDragColSizing: (void)MoveColSizing(0); break;
    case kDragRowSizing: (void)MoveRowSizing(0); break;
    case kDragColMoving: (void)MoveColMoving(0); break;
    case kDragRowMoving: (void)MoveRowMoving(0); break;
    case kDragEnding:
        if (from == kDragColSizing)
            (void)MoveColSizing(1);
        else if (from == kDragRowSizing)
            (void)MoveRowSizing(1);
        else if (from == kDragColMoving)
            (void)MoveColMoving(1);
        else if (from == kDragRowMoving)
            (void)MoveRowMoving(1);
        break;
    default: break;
    }
    if (drag.Changed() && (drag.current == kDragColMoving || drag.current == kDragRowMoving))
        SetMouseCursor(kCursorMoving, nullptr);
    if (drag.current == kDragEnding) {
        m_wMouseDragStatus.Change(kDragNone);
        (void)onchange_mousedrag(info);
        SetMouseCursor(kCursorDefault, nullptr);
    }
    Redraw(kRedrawLine);
    return 0;
}

// --- the position word ------------------------------------------------------------------------

int32_t Cy_Grid::onchange_mousepos(void*)
{
    const MouseAction& a = m_mouseAction;
    int cursor = kCursorDefault;
    switch (m_wMousePosStatus.current) {
    case kPosPlain:
        if (m_pPseudoCell)
            cursor = GetCellCursor(m_pPseudoCell, m_nPseudoRow, m_nPseudoPivot, 0);
        break;
    case kPosColSizing:
        cursor = a.variant == 4 ? kCursorColCollapsed : a.variant == 1 ? kCursorRightCollapsed : kCursorColSizing;
        break;
    case kPosRowSizing:
        cursor = a.variant == 8 ? kCursorRowCollapsed : a.variant == 2 ? kCursorSummCollapsed : kCursorRowSizing;
        break;
    default: break;
    }
    SetMouseCursor(cursor, nullptr);
    return 0;
}

// --- the probe --------------------------------------------------------------------------------

namespace {

// The probe's work on one grid, split by axis so each case reads as it is
// stated: the column cases in the head, the row cases in the left area.
class MouseProbe {
public:
    MouseProbe(Cy_Grid& g, const Cy_Point& p, const Spot& hover, int origin)
        : g(g), p(p), hover(hover), origin(origin), cols(*g.m_pCols), rows(*g.m_pRows)
    {
    }

    Edge Columns();
    Edge Rows();
    // The outcome of a case as the collapsed-target rules leave it.
    bool ColumnPossible(const Edge& e, int32_t& variant) const;
    bool RowPossible(const Edge& e, int32_t& variant) const;

private:
    using G = Cy_Grid;
    int32_t LastLeft() const { return cols.GetFirstLead() + cols.CountLeft() - 1; }
    int32_t LastBody() const { return cols.GetFirstScroll() + cols.CountBody() - 1; }
    int32_t PastBody() const { return cols.CountLeft() + cols.CountBody(); }
    bool InColumns(int32_t col) const { return col >= 0 && col < cols.Count(); }
    int32_t PivotOf(int32_t col, int32_t pivot) const
    {
        if (col < cols.GetFirstScroll())
            return G::kPivotLeft;
        if (col >= cols.GetFirstTrail() && cols.CountRight() > 0)
            return G::kPivotRight;
        return std::max(pivot, 0);
    }
    bool ColumnBorders(Edge& e) const;
    bool ColumnNeighbours(Edge& e) const;
    bool RowBorders(Edge& e) const;
    bool RowNeighbours(Edge& e) const;
    int32_t BandRows(int32_t row) const
    {
        return row == G::kRowHead ? rows.CountHead() : row == G::kRowSumm ? rows.CountSumm() : g.m_nBodySubRows;
    }
    bool SummaryBottom() const { return g.m_nSummaryType != 1; }

    Cy_Grid& g;
    const Cy_Point p;
    const Spot& hover;
    const int origin;
    const Cy_CellSizeList& cols;
    const Cy_CellSizeList& rows;
};

Edge MouseProbe::Columns()
{
    Edge e;
    const Cy_Grid::Layout& l = g.m_layout;
    const int32_t width = l.m_rcClient.Width();
    const bool inHeadRows = p.y >= 0 && p.y <= l.m_rcHeadArea.bottom;
    bool rightEdge = false;
    // Every left and body column collapsed: the grid's left edge reopens
    // the last of them.
    const bool leftAndBodyCollapsed = g.GetColFixSizeLT() == 0 && g.m_pBodyColSizes->GetVisibleTotal() == 0;
    if (p.x >= 0 && p.x < kNear && inHeadRows && leftAndBodyCollapsed) {
        if (cols.CountBody() > 0 && g.m_nPivotCount > 0)
            e.line = LastBody(), e.band = g.m_nPivotCount - 1;
        else if (cols.CountLeft() > 0)
            e.line = LastLeft(), e.band = G::kPivotLeft;
        if (e.line != -9) {
            e.applied = true;
            e.marker = kJustInside;
            e.at = l.m_rcLeftArea.left;
        }
    }
    // The right columns collapsed: the grid's right edge reopens the first.
    if (!e.applied && p.x >= width - 3 && p.x < width && inHeadRows && cols.CountRight() > 0 &&
        g.GetColFixSizeRB() == 0) {
        e.applied = rightEdge = true;
        e.line = cols.GetFirstTrail();
        e.band = G::kPivotRight;
        e.marker = kJustOutside;
        e.at = l.m_rcRightArea.left;
    }
    const bool hovered = !rightEdge && hover.HasRect();
    if (!e.applied && hovered)
        e.applied = ColumnBorders(e);
    if ((!e.applied || rightEdge) && origin != Cy_Grid::kProbeLeave) {
        Edge probe = e;
        if (ColumnNeighbours(probe))
            e = probe;
    }
    return e;
}

bool MouseProbe::ColumnBorders(Edge& e) const
{
    const Cy_RawCell& cell = *hover.cell;
    const int32_t first = cell.GetCol(), span = std::max(cell.GetColSpan(), 1);
    const bool inRight = hover.pivot == G::kPivotRight;
    const int32_t toLeft = p.x - hover.rect.left, toRight = p.x - hover.rect.right;
    e.nearStart = std::abs(toLeft) <= kNear;
    e.nearEnd = std::abs(toRight) <= kNear;
    if (e.nearStart || std::abs(toLeft) <= kReach) {
        // The right area grows leftwards: a cell's left border is its own.
        int32_t target = -9, pivot = hover.pivot;
        if (inRight) {
            target = first;
        } else if (first == cols.GetFirstScroll() && hover.pivot >= 0) {
            if (hover.pivot > 0)
                target = LastBody(), pivot = hover.pivot - 1;
            else if (cols.CountLeft() > 0)
                target = LastLeft(), pivot = G::kPivotLeft;
        } else if (first - 1 >= 0) {
            target = first - 1;
            pivot = PivotOf(target, hover.pivot);
        }
        if (!InColumns(target))
            return false;
        e.line = target;
        e.band = pivot;
        e.at = hover.rect.left;
        e.marker = Within(toLeft, 1) ? kJustInside : Within(toLeft, -1) ? kJustOutside : kNoMarker;
        return true;
    }
    if (!e.nearEnd || hover.rect.right - p.x > kNear)
        return false;
    int32_t pivot = hover.pivot, next = first + span;
    (void)g.CheckBoundZeroCellCol(pivot, next, 1);
    if (pivot != hover.pivot)
        return false;
    const int32_t target = inRight ? first + span : first + span - 1;
    if (!InColumns(target))
        return false;
    e.line = target;
    e.band = inRight ? G::kPivotRight : hover.pivot;
    e.at = hover.rect.right;
    e.marker = Within(toRight, -1) ? kJustOutside : kNoMarker;
    return true;
}

bool MouseProbe::ColumnNeighbours(Edge& e) const
{
    const auto other = [&](const Spot& at) { return at.index >= 0 && at.cell && !at.SameAs(hover); };
    const Spot left = Locate(g, Cy_Point(p.x - kNear, p.y));
    if (other(left)) {
        const int32_t start = left.cell->GetCol() + std::max(left.cell->GetColSpan(), 1);
        int32_t pivot = left.pivot, col = start;
        if (g.CheckBoundZeroCellCol(pivot, col, 1)) {
            if (!InColumns(col))
                return false;
            e.marker = kJustInside;
        } else {
            if (start > PastBody())
                return false;
            col = start == PastBody() ? start - 1 : start;
            pivot = PivotOf(col, left.pivot);
            e.nearStart = true;
            e.marker = kJustInside;
        }
        e.applied = true;
        e.line = col;
        e.band = pivot;
        e.at = left.rect.right;
        return true;
    }
    const Spot right = Locate(g, Cy_Point(p.x + kNear, p.y));
    if (!other(right))
        return false;
    const int32_t start = right.cell->GetCol() - 1;
    int32_t pivot = right.pivot, col = start;
    if (g.CheckBoundZeroCellCol(pivot, col, 0)) {
        if (!InColumns(col))
            return false;
    } else {
        if (start > PastBody())
            return false;
        col = start == PastBody() ? start - 1 : right.cell->GetCol();
        pivot = PivotOf(col, right.pivot);
    }
    e.applied = true;
    e.line = col;
    e.band = pivot;
    e.at = right.rect.left;
    e.marker = kJustOutside;
    return true;
}

bool MouseProbe::ColumnPossible(const Edge& e, int32_t& variant) const
{
    const bool near = e.nearStart || e.nearEnd;
    const bool collapsed = g.GetColWidthAt(e.line, e.band, 0) <= 1;
    if (e.marker == kJustInside && e.band != G::kPivotRight) {
        if (collapsed)
            variant = 4;
        return collapsed || near;
    }
    if (e.marker == kJustOutside && e.band == G::kPivotRight) {
        if (collapsed)
            variant = 1;
        return collapsed || near;
    }
    return true;
}

Edge MouseProbe::Rows()
{
    Edge e;
    const Cy_Grid::Layout& l = g.m_layout;
    const int32_t height = l.m_rcClient.Height();
    const bool inLeftCols = p.x >= 0 && p.x <= l.m_rcLeftArea.right;
    const int32_t headRows = rows.CountHead(), summRows = rows.CountSumm(), bodyRows = g.m_nBodySubRows;
    const int32_t headH = g.m_pHeadRowSizes->GetVisibleTotal(), bodyH = g.m_pBodyRowSizes->GetVisibleTotal();
    const int32_t summH = g.m_pSummRowSizes->GetVisibleTotal();
    // Every row above collapsed: the grid's top edge reopens the last one.
    if (p.y >= 0 && p.y < kNear && inLeftCols && headH == 0 && bodyH == 0 && (SummaryBottom() || summH == 0)) {
        const bool rowsThere = bodyRows > 0 && g.m_nRowCount > 0;
        if (rowsThere)
            e.band = g.m_nRowCount - 1, e.line = bodyRows - 1;
        else if (!SummaryBottom() && summRows > 0)
            e.band = G::kRowSumm, e.line = summRows - 1;
        else if (headRows > 0)
            e.band = G::kRowHead, e.line = headRows - 1;
        if (e.line != -9) {
            e.applied = true;
            e.marker = kJustInside;
            e.at = l.m_rcHeadArea.top;
        }
    }
    // A collapsed summary at the bottom: the bottom edge reopens its first row.
    if (!e.applied && p.y >= height - kNear && p.y < height && inLeftCols && SummaryBottom() && summH == 0 &&
        summRows > 0) {
        e.applied = true;
        e.band = G::kRowSumm;
        e.line = 0;
        e.marker = kJustOutside;
        e.at = l.m_rcSummArea.top;
    }
    if (!e.applied && hover.HasRect())
        e.applied = RowBorders(e);
    if (!e.applied && origin != Cy_Grid::kProbeLeave)
        e.applied = RowNeighbours(e);
    return e;
}

bool MouseProbe::RowBorders(Edge& e) const
{
    const Cy_RawCell& cell = *hover.cell;
    const int32_t first = cell.GetRow(), span = std::max(cell.GetRowSpan(), 1);
    const bool bottomSumm = hover.row == G::kRowSumm && SummaryBottom();
    const int32_t toTop = p.y - hover.rect.top, toBottom = p.y - hover.rect.bottom;
    e.nearStart = std::abs(toTop) <= kNear;
    e.nearEnd = std::abs(toBottom) <= kNear;
    if (e.nearStart || std::abs(toTop) <= kReach) {
        // A summary at the bottom grows upwards: a cell's top border is its own.
        int32_t row = hover.row, line = bottomSumm ? first : first - 1;
        if (line < 0) {
            if (hover.row > 0) {
                row = hover.row - 1, line = g.m_nBodySubRows - 1;
            } else if (hover.row == G::kRowHead) {
                return false;  // the head's first row starts at the grid's top
            } else if (!SummaryBottom() && hover.row >= 0 && rows.CountSumm() > 0) {
                row = G::kRowSumm, line = rows.CountSumm() - 1;
            } else if (rows.CountHead() > 0) {
                row = G::kRowHead, line = rows.CountHead() - 1;
            } else {
                return false;
            }
        }
        if (line < 0 || line >= BandRows(row))
            return false;
        e.band = row;
        e.line = line;
        e.at = hover.rect.top;
        e.marker = Within(toTop, 1) ? kJustInside : Within(toTop, -1) ? kJustOutside : kNoMarker;
        return true;
    }
    if (!e.nearEnd)
        return false;
    const int32_t line = bottomSumm ? first + span : first + span - 1;
    if (line < 0 || line >= BandRows(hover.row))
        return false;
    e.band = hover.row;
    e.line = line;
    e.at = hover.rect.bottom;
    e.marker = Within(toBottom, -1) ? kJustOutside : kNoMarker;
    return true;
}

bool MouseProbe::RowNeighbours(Edge& e) const
{
    const Spot above = Locate(g, Cy_Point(p.x, p.y - kNear));
    if (above.index >= 0 && above.cell) {
        int32_t row = above.row, line = above.cell->GetRow() + std::max(above.cell->GetRowSpan(), 1);
        if (g.CheckBoundZeroCellRow(row, line, 1) && line >= 0 && line < BandRows(row)) {
            e.band = row;
            e.line = line;
            e.at = above.rect.bottom;
            e.marker = kJustInside;
            return true;
        }
    }
    const Spot below = Locate(g, Cy_Point(p.x, p.y + kNear));
    if (below.index >= 0 && below.cell) {
        int32_t row = below.row, line = below.cell->GetRow() - 1;
        if (g.CheckBoundZeroCellRow(row, line, 0) && line >= 0 && line < BandRows(row)) {
            e.band = row;
            e.line = line;
            e.at = below.rect.top;
            e.marker = kJustOutside;
            return true;
        }
    }
    return false;
}

bool MouseProbe::RowPossible(const Edge& e, int32_t& variant) const
{
    const bool near = e.nearStart || e.nearEnd;
    const bool collapsed = g.GetRowHeightAt(e.band, e.line) <= 1;
    const bool summ = e.band == G::kRowSumm;
    if (e.marker == kJustInside && (!summ || !SummaryBottom())) {
        if (collapsed)
            variant = 8;
        return collapsed || near;
    }
    if (e.marker == kJustOutside && summ && SummaryBottom()) {
        if (collapsed)
            variant = 2;
        return collapsed || near;
    }
    return true;
}

// A sizing edge found and allowed: the action and the resize record
// take it, column before row.
void StartSizing(Cy_Grid& g, const Edge& col, bool colAllowed, int32_t colVariant, const Edge& row,
                 bool rowAllowed, int32_t rowVariant)
{
    Cy_Grid::MouseAction& a = g.m_mouseAction;
    a.sizing = 1;
    Cy_Grid::Sizing& s = g.m_sizing;
    if (colAllowed) {
        a.variant = colVariant;
        a.sizingCol = col.line;
        s.m_nColBand = col.band;
        s.m_nFormatCol = col.line;
        // Left: the border itself; body: in scrolled body terms; right:
        // from the right area's left edge, counted the other way.
        int32_t start = col.at;
        if (col.band >= 0)
            start = col.at + g.m_scroll.m_nLeftColOffset - g.GetColFixSizeLT() +
                    ((g.m_viewRows.m_nHiddenFlags & Cy_Grid::kHEnd) ? g.m_scroll.m_nHEndRemainder : 0);
        else if (col.band == Cy_Grid::kPivotRight)
            start = col.at - g.m_layout.m_rcRightArea.left;
        s.m_ptStart.x = start;
        a.edge = start;
    }
    if (rowAllowed) {
        if (!colAllowed)
            a.variant = rowVariant;
        a.sizingRow = row.band == Cy_Grid::kRowHead   ? g.m_pRows->GetFirstLead() + row.line
                      : row.band == Cy_Grid::kRowSumm ? g.m_pRows->GetFirstTrail() + row.line
                                                      : g.m_pRows->GetFirstScroll() + row.line;
        s.m_nRowBand = row.band;
        s.m_nSubRow = row.line;
        int32_t start = row.at;
        if (row.band >= 0)
            start = row.at - g.m_layout.m_rcHeadArea.Height() +
                    ((g.m_viewRows.m_nHiddenFlags & Cy_Grid::kVEnd) ? g.m_scroll.m_nVEndRemainder : 0);
        else if (row.band == Cy_Grid::kRowSumm)
            start = row.at - g.m_layout.m_rcSummArea.top;
        s.m_ptStart.y = start;
        if (!colAllowed)
            a.edge = start;
    }
}

}  // namespace

// The sizing commit measures the travel from a start point in the terms
// of its band; the start is chosen so that the travel is the pointer's
// distance from the border the probe found.
int32_t Cy_Grid::CheckMouseAction(Cy_Point& point, int origin)
{
    // The hover record, and the redraws a new hovered cell or band asks for.
    const Spot at = Locate(*this, point);
    const int32_t oldRow = m_nPseudoRow, oldPivot = m_nPseudoPivot, oldBand = m_nPseudoBand, oldCell = m_nPseudoCell;
    Cy_Cell* oldCellObject = m_pPseudoCell;
    m_nPseudoRow = at.row;
    m_nPseudoPivot = at.pivot;
    m_nPseudoBand = at.band;
    m_nPseudoCell = at.index;
    m_pPseudoCell = static_cast<Cy_Cell*>(at.cell);
    const bool moved = oldRow != at.row || oldPivot != at.pivot || oldCell != at.index;
    if ((oldBand != at.band && m_bBandStylePseudo) ||
        (moved && (m_bBandStylePseudo || (oldCellObject && oldRow >= -8) || (m_pPseudoCell && at.row >= -8))))
        Redraw(kRedrawLine);

    MouseAction& a = m_mouseAction;
    a = MouseAction{};
    a.row = a.probeRow = at.row;
    a.pivot = a.probePivot = at.pivot;
    a.cell = a.probeCell = a.hoverCell = at.index;
    if ((!m_nCellSizingType && !m_nCellMovingType) || !m_pCols || !m_pRows)
        return 0;

    MouseProbe probe(*this, point, at, origin);
    bool colAllowed = false, rowAllowed = false;
    int32_t colVariant = 0, rowVariant = 0;
    Edge col, row;
    if ((m_nCellSizingType & 1) && at.row == kRowHead) {
        col = probe.Columns();
        if (col.applied && probe.ColumnPossible(col, colVariant)) {
            colAllowed = IsDesignMode() || (m_nCellSizeBandType & 0x20) || m_pCols->CountLeft() == 0 ||
                         (a.pivot != kPivotLeft && col.line > m_pCols->GetFirstLead() + m_pCols->CountLeft() - 1);
            const bool rightOff = !(m_nCellSizeBandType & 0x80) && m_pCols->CountRight() > 0 &&
                                  (col.band == kPivotRight || col.line >= m_pCols->GetFirstTrail());
            colAllowed = colAllowed && (IsDesignMode() || !rightOff);
        }
    }
    if ((m_nCellSizingType & 2) && a.pivot == kPivotLeft) {
        row = probe.Rows();
        if (row.applied && probe.RowPossible(row, rowVariant)) {
            rowAllowed = IsDesignMode() || (m_nCellSizeBandType & 0x10) || m_pRows->CountHead() == 0 ||
                         row.band != kRowHead;
            const bool summOff = !(m_nCellSizeBandType & 0x40) && m_pRows->CountSumm() > 0 && row.band == kRowSumm;
            rowAllowed = rowAllowed && (IsDesignMode() || !summOff);
        }
    }
    if (colAllowed || rowAllowed) {
        StartSizing(*this, col, colAllowed, colVariant, row, rowAllowed, rowVariant);
        return 1;
    }

    // Moving: a head cell carries its column, a left cell its row, unless
    // a merge holds the line to its neighbours.
    if (IsDesignMode() || !at.cell)
        return 0;
    const auto mergedCol = [&](int32_t c) {
        for (const Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
            if (band && band->HasMergeCol() && band->IsMergeCol(c))
                return true;
        return false;
    };
    if ((m_nCellMovingType & 1) && a.probeRow == kRowHead && !mergedCol(at.cell->GetCol())) {
        a.colMoving = 1;
        a.movingCol = a.source = at.cell->GetCol();
    } else if ((m_nCellMovingType & 2) && a.probePivot == kPivotLeft) {
        const Cy_CellBand* band = GetBand(at.row);
        if (!(band && band->HasMergeRow() && band->IsMergeRow(at.cell->GetRow()))) {
            a.rowMoving = 1;
            a.movingRow = a.source = at.cell->GetRow();
        }
    }
    return 0;
}

// --- moving -----------------------------------------------------------------------------------

int32_t Cy_Grid::MoveColMoving(int finish)
{
    if (!finish)
        return 1;
    MouseAction& a = m_mouseAction;
    const Spot at = Locate(*this, m_ptMouse);
    if (!at.cell || at.row != a.row)
        return 1;
    int32_t target = at.cell->GetCol();
    const auto merged = [&](int32_t c) {
        for (const Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
            if (band && band->IsMergeCol(c))
                return true;
        return false;
    };
    // A merged head drops the column at its start going left, at its end
    // going right, never into its middle.
    if (merged(target)) {
        (void)GetCompleteMergeColStart(target);
        if (a.source < target)
            (void)GetCompleteMergeColEnd(target);
    }
    a.target = target;
    (void)MoveCellsCol(GetBandTypePvt(a.pivot), GetBandTypePvt(at.pivot), a.source, target);
    (void)RequestReset4(7);
    if (a.source != target)
        (void)FireMovingEvent(21, a.source, target);
    return 1;
}

int32_t Cy_Grid::MoveRowMoving(int finish)
{
    if (!finish)
        return 1;
    MouseAction& a = m_mouseAction;
    const Spot at = Locate(*this, m_ptMouse);
    if (!at.cell || at.pivot != a.pivot)
        return 1;
    const int32_t target = at.cell->GetRow();
    const auto bandType = [](int32_t row) {
        return row >= 0 ? kBandBody : row == kRowHead ? kBandHead : row == kRowSumm ? kBandSumm : kNoBand;
    };
    a.target = target;
    (void)MoveCellsRow(bandType(a.row), bandType(at.row), a.source, target);
    (void)RequestReset4(7);
    if (a.source != target)
        (void)FireMovingEvent(21, a.source, target);
    return 1;
}

int32_t Cy_Grid::MoveCellsCol(int32_t fromBand, int32_t toBand, int32_t from, int32_t to)
{
    if (!m_pCols)
        return -1;
    // The width goes along: out of the source band's real sizes, into the
    // target's at the place the column lands.
    const auto place = [this](int32_t band, int32_t col) -> std::pair<Cy_CellLongArray*, int32_t> {
        if (band == kBandLeft)
            return {m_pLeftColSizes, col - m_pCols->GetFirstLead()};
        if (band == kBandRight)
            return {m_pRightColSizes, col - m_pCols->GetFirstTrail()};
        if (band >= 0)
            return {m_pBodyColSizes, col - m_pCols->GetFirstScroll()};
        return {nullptr, -1};
    };
    const auto [source, sourceAt] = place(fromBand, from);
    const auto [target, targetAt] = place(toBand, to);
    const int32_t width = source ? source->GetSize(0, sourceAt, true) : 0;
    const int32_t moved = m_pCols->Move(from, to);
    if (moved < 0)
        return moved;
    // Inside one band the width moves along (per-pivot widths take the
    // first pivot's); a move between bands is laid out again by the format
    // reset the caller asks for.
    if (source && source == target && sourceAt >= 0 && targetAt >= 0) {
        (void)source->DeleteEntry(sourceAt);
        (void)source->InsertEntry(targetAt, width);
        source->RecalcTotals();
    }
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        if (band)
            (void)band->MoveToCol(from, to);
    return to;
}

// --- events -----------------------------------------------------------------------------------

int32_t Cy_Grid::FireMovingEvent(int32_t reason, int32_t from, int32_t to)
{
    m_wEventFireStatus.Set(kFiringMoving);
    if (m_mouseAction.source != m_mouseAction.target)
        (void)FireFormatEvent(reason, -1, Cy_Variant(from), Cy_Variant(to));
    m_wEventFireStatus.Clear(kFiringMoving);
    return 0;
}

int32_t Cy_Grid::FireSizingEvent(int32_t kind, int32_t index, int32_t oldSize, int32_t newSize)
{
    m_wEventFireStatus.Set(kFiringSizing);
    if (!enableEvent) {
        m_wEventFireStatus.Clear(kFiringSizing);
        return 0;
    }
    const auto formatInfo = [=] {
        auto* info = new Cy_GridFormatChangedEventInfo;
        if (!info)
            return info;
        using F = Cy_GridFormatChangedEventInfo;
        info->SetField(F::kReason, Cy_Variant(kind));
        info->SetField(F::kIndex, Cy_Variant(index));
        info->SetField(F::kOldvalue, Cy_Variant(oldSize));
        info->SetField(F::kNewvalue, Cy_Variant(newSize));
        return info;
    };
    if (kind == 22 || kind == 23) {
        Cy_EventObject* sizing = (kind == 22 ? m_evtOnColResizing : m_evtOnRowResizing).Get();
        if (CanFireEvent(sizing)) {
            (void)FireGridEvent(sizing, 0, formatInfo, 0);
            (void)FireRealSizeEvent(kind, -1, -1, index, oldSize, newSize);
        }
    }
    (void)FireGridEvent(m_evtOnFormatChanged.Get(), 0, formatInfo, 0);
    m_wEventFireStatus.Clear(kFiringSizing);
    return 0;
}

int32_t Cy_Grid::FireClickEvent(int dbl, const CY_WINMSG_MOUSE_ARG* mouse)
{
    const int32_t row = m_clicked[0], pivot = m_clicked[1], cell = m_clicked[2];
    const bool noData =
        cell < 0 || row <= kNoRow || row >= m_nRowCount || pivot <= kNoPivot || pivot >= m_nPivotCount;
    Cy_EventObject* event = noData             ? (dbl ? m_evtOnNoDataAreaDblClick : m_evtOnNoDataAreaClick).Get()
                            : row >= 0         ? (dbl ? m_evtOnCellDblClick : m_evtOnCellClick).Get()
                            : row == kRowHead  ? (dbl ? m_evtOnHeadDblClick : m_evtOnHeadClick).Get()
                            : row == kRowSumm  ? (dbl ? m_evtOnSummDblClick : m_evtOnSummClick).Get()
                                               : nullptr;
    const int32_t result = FireGridEvent(
        event, kFiringClick,
        [this, mouse] {
            auto* info = new Cy_GridClickEventInfo;
            if (!info)
                return info;
            using I = Cy_GridClickEventInfo;
            const I::Field fields[] = {I::kRow,    I::kPivotindex,    I::kCell,    I::kCol,    I::kSubrow,
                                       I::kOldrow, I::kOldpivotindex, I::kOldcell, I::kOldcol, I::kOldsubrow};
            for (int i = 0; i < 10; ++i)
                info->SetField(fields[i], Cy_Variant(m_clicked[i]));
            info->TakeMouseRecord(mouse);
            info->SetGrid(this);
            return info;
        },
        0);
    // Screen readers follow the click to the current cell.
    if (!IsCellEditorShown())
        if (Cy_CellBand* band = GetBand(m_current.m_nRow))
            band->NotifyEvent(32773, band->ConvertCellToChildID(m_current.m_nCell, m_current.m_nRow));
    (void)result;
    return 0;
}

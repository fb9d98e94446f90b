// Item drag and drop of CTreeListCtrl (CTreeListCtrl.h) and its windows
// (TreeListDrag.h). The control moves no items: the source shows a drag
// image and a drop arrow, finds the target control under the mouse with
// WindowFromPoint and calls it directly; the target asks its parent with
// notifications, marks the target and hover items, expands a collapsed
// item after a pause and scrolls at the edges, and tells its parent where
// the items were dropped, naming the source control.
#include "lumdesignkit/controls/treelist/TreeListDrag.h"

#include "lumdesignkit/controls/treelist/CTreeListCtrl.h"
#include "lumdesignkit/controls/treelist/TreeListPaint.h"

#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cmath>

// Runs a drag as a conversation between two controls, which may be one and the same. On the source
// side BeginDraging arms the drag, DoDraging handles each move, and EndDraging either drops at a
// point or, without one, cancels. The target side answers through DragEnter, DragOver, DragLeave
// and Drop. DragOver's result steers both sides: 0 refuses, 1 means nothing would happen, 2
// accepts the item under the pointer and 3 accepts the top level. While items are hovered, two
// timers on the target expand and scroll, without needing further mouse moves.
LUM_IMPLEMENT_DYNAMIC(CTLCDragWnd, CWnd)
LUM_IMPLEMENT_DYNAMIC(CTLCDropWnd, CWnd)

LUM_BEGIN_MESSAGE_MAP(CTLCDragWnd, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(CTLCDropWnd, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

namespace tree_list_drag {

constexpr const char16_t* kItemDragClass = u"Velkaris.TLCDragWnd";
constexpr const char16_t* kItemDropClass = u"Velkaris.TLCDropWnd";
// The drag timers share OnTimer with kArrowRepeatTimer, so the three ids have to differ.
constexpr UINT_PTR kExpandTimer = 1;
constexpr UINT_PTR kScrollTimer = 2;
constexpr int kHalf = CTLCDragWnd::kSize / 2;

void HideWithoutActivating(CWnd& window)
{
    window.SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

}  // namespace tree_list_drag

using namespace tree_list_drag;

// ---- the drag image ----

CTLCDragWnd::CTLCDragWnd() : m_bLayered(TreeListLayeredAvailable())
{
    RegisterTreeListClass(kItemDragClass, CS_HREDRAW | CS_VREDRAW, COLOR_BTNFACE);
}

CTLCDragWnd::~CTLCDragWnd()
{
    if (m_hWnd)
        DestroyWindow();
}

// The layered image takes the square it is given. The plain one uses only the corner of that
// square and is one row high and as wide as the control's client area.
BOOL CTLCDragWnd::Create(const RECT& screen, CTreeListCtrl* control)
{
    m_pControl = control;
    if (m_bLayered)
        return CreateEx(WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT, kItemDragClass, u"",
                        WS_POPUP | WS_DISABLED, CRect(screen), control, 0);
    CRect client;
    control->GetClientRect(&client);
    const CRect plain(screen.left, screen.top, screen.left + client.Width(), screen.top + control->GetItemHeight());
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kItemDragClass, u"", WS_POPUP | WS_DISABLED, plain, control, 0);
}

void CTLCDragWnd::Show()
{
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // A layered window has no picture until one is presented, so showing it is not enough.
    if (m_bLayered)
        Present();
}

void CTLCDragWnd::Hide()
{
    HideWithoutActivating(*this);
}

// Takes a picture of the control's rows once, when the image is first shown; later moves shift the
// window without drawing again. If the DC or the bitmap cannot be made, nothing is presented.
void CTLCDragWnd::Present()
{
    // The rows around the start point, the start point at the centre.
    CClientDC screen(static_cast<CWnd*>(nullptr));
    CDC dc;
    if (!dc.CreateCompatibleDC(&screen))
        return;
    m_surface.DeleteObject();
    if (!m_surface.CreateCompatibleBitmap(&screen, kSize, kSize))
        return;
    CBitmap* old = dc.SelectObject(&m_surface);
    CPoint start;
    ::GetCursorPos(&start);
    m_pControl->ScreenToClient(&start);
    const CPoint origin(start.x - kHalf, start.y - kHalf);
    // Maps the client point origin to the bitmap's corner, so DrawRows can go on using the
    // control's client coordinates.
    dc.SetWindowOrg(origin);
    const CRect area(origin, CSize(kSize, kSize));
    m_pControl->DrawRows(&dc, area);
    dc.SelectObject(old);
    // What the rows cover is drawn; every drawn pixel fades with its
    // distance from the centre, the rest stays clear.
    CRect rows;
    m_pControl->GetViewRect(&rows);
    // Cuts the view to what rows and columns really cover. With 30 visible items, the top index at
    // 25 and rows 18 high, 5 rows remain and the area ends 90 pixels below its top.
    const int shownBelow = m_pControl->GetVisibleCount() - m_pControl->GetTopIndex();
    rows.bottom = std::min<long>(rows.bottom, rows.top + static_cast<long>(shownBelow) * m_pControl->GetItemHeight());
    rows.right = std::min<long>(rows.right, rows.left - m_pControl->GetScrollX() + m_pControl->GetWidth());
    uint8_t* pixels = m_surface.GetPixels();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            uint8_t* px = pixels + (static_cast<size_t>(y) * kSize + x) * 4;
            const bool drawn = rows.PtInRect(CPoint(origin.x + x, origin.y + y));
            const int d = static_cast<int>(std::lround(std::hypot(x - kHalf, y - kHalf)));
            // The alpha is 160 at the centre and falls by 1 per pixel, reaching 0 at a distance of
            // 160. At a distance of 60 it is 100, and a colour value of 200 is stored as 200 * 100
            // / 255 = 78: the colours are premultiplied by their alpha.
            const int alpha = drawn ? std::max(0, 160 - d) : 0;
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<uint8_t>(px[c] * alpha / 255);
            px[3] = static_cast<uint8_t>(alpha);
        }
    }
    CRect whole(0, 0, kSize, kSize);
    plat::PresentWindow(m_hWnd, whole, pixels, kSize * 4, kSize, kSize, true);
}

BOOL CTLCDragWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTLCDragWnd::OnPaint()
{
    // A layered window shows the picture it presented: a paint would put
    // an opaque buffer in its place.
    if (m_bLayered) {
        // The area still has to be marked as painted, or Windows would keep sending WM_PAINT.
        ValidateRect(nullptr);
        return;
    }
    CPaintDC paint(this);
    // One plain row: the primary selected item's.
    CTreeListItem* item = m_pControl->GetSelectedItem();
    CRect row;
    if (!item || !m_pControl->GetItemRect(item, &row)) {
        CRect client;
        GetClientRect(&client);
        paint.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
        return;
    }
    // Moves the row to the window's top. If the control is scrolled sideways and the row starts at
    // -40, the origin becomes -40 too, so the row is shown from its beginning.
    paint.SetWindowOrg(row.left < 0 ? row.left : 0, row.top);
    m_pControl->DrawRows(&paint, row);
}

// ---- the drop arrow ----

CTLCDropWnd::CTLCDropWnd() : m_bLayered(TreeListLayeredAvailable())
{
    RegisterTreeListClass(kItemDropClass, CS_HREDRAW | CS_VREDRAW, COLOR_BTNFACE);
}

BOOL CTLCDropWnd::Create(CTreeListCtrl* owner)
{
    m_pOwner = owner;
    const DWORD ex = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | (m_bLayered ? DWORD(WS_EX_LAYERED) : 0u);
    if (!CreateEx(ex, kItemDropClass, u"", WS_POPUP | WS_DISABLED, CRect(0, 0, 80, 80), owner, 0))
        return FALSE;
    // An arrow pointing right with its tip at (15, 8). The region is not deleted here, because the
    // system owns it once SetWindowRgn has taken it.
    const POINT arrow[] = {{0, 5}, {6, 5}, {6, 0}, {15, 8}, {6, 16}, {6, 12}, {0, 12}};
    ::SetWindowRgn(m_hWnd, ::CreatePolygonRgn(arrow, 7, WINDING), FALSE);
    return TRUE;
}

// The point is the spot to aim at, in screen coordinates. With the tip at (15, 8) in the window,
// the offsets leave it 3 pixels to the left of the point and 1 above.
void CTLCDropWnd::Show(int x, int y)
{
    SetWindowPos(&CWnd::wndTopMost, x - 18, y - 9, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (m_bLayered)
        ::SetLayeredWindowAttributes(m_hWnd, 0, 160, LWA_ALPHA);
}

void CTLCDropWnd::Hide()
{
    HideWithoutActivating(*this);
}

BOOL CTLCDropWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTLCDropWnd::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    if (m_pOwner && m_pOwner->GetState(TLS_DOUBLE_BUFFER)) {
        CTreeListDC buffer(&paint);
        // Blue as a COLORREF; the window region leaves just the arrow of it.
        buffer.Drawing()->FillSolidRect(&client, 0xFF0000);
    } else {
        paint.FillSolidRect(&client, 0xFF0000);
    }
}

// ---- the source side ----

BOOL CTreeListCtrl::BeginDraging(CPoint point)
{
    // A negative answer from the parent vetoes the drag, and so does a control without TLC_DRAG.
    // No window is made yet; DoDraging waits for real movement.
    if (NotifyDrop(TLN_BEGIN_DRAG, this, nullptr) < 0 || !(GetStyle() & TLC_DRAG))
        return FALSE;
    SetState(TLS_DRAGGING);
    m_ptBegin = point;
    m_ptOffset = CPoint(-kHalf, -kHalf);
    return TRUE;
}

// Called for each mouse move of the drag, with the point in the source's client coordinates. It
// moves the image, finds the control under the pointer, tells the old and new targets about the
// change and sets the cursor and arrow from the answer.
void CTreeListCtrl::DoDraging(CPoint point)
{
    if (!m_dragWnd) {
        // Until the pointer leaves the system's drag distance on one axis, no target is asked.
        // With a distance of 4, a move of 4 does nothing and one of 5 starts the drag.
        if (std::abs(point.x - m_ptBegin.x) <= ::GetSystemMetrics(SM_CXDRAG) &&
            std::abs(point.y - m_ptBegin.y) <= ::GetSystemMetrics(SM_CYDRAG))
            return;
        CRect image(CPoint(point.x + m_ptOffset.x, point.y + m_ptOffset.y), CSize(CTLCDragWnd::kSize, CTLCDragWnd::kSize));
        ClientToScreen(&image);
        m_dragWnd = new CTLCDragWnd;
        if (!m_dragWnd->Create(image, this)) {
            delete m_dragWnd;
            m_dragWnd = nullptr;
            return;
        }
        m_dragWnd->Show();
        m_dropWnd = std::make_unique<CTLCDropWnd>();
        // The arrow is optional: without it the drag goes on, which is why m_dropWnd is tested at
        // each use.
        if (!m_dropWnd->Create(this))
            m_dropWnd.reset();
    }
    // The layered image is centred on the pointer; the opaque one sits 20 right and 4 down, so
    // that it does not cover the spot being aimed at.
    const CPoint shift = m_dragWnd->IsLayered() ? m_ptOffset : CPoint(20, 4);
    CPoint place(point.x + shift.x, point.y + shift.y);
    ClientToScreen(&place);
    m_dragWnd->SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    CPoint screen = point;
    ClientToScreen(&screen);
    // The floating windows are disabled, and WindowFromPoint passes over disabled windows, so the
    // image under the pointer does not hide the target. The cast gives null for any other kind of
    // window.
    auto* under = dynamic_cast<CTreeListCtrl*>(CWnd::WindowFromPoint(screen));
    const auto forget = [this] {
        if (m_pTarget)
            m_pTarget->DragLeave(this);
        m_pTarget = nullptr;
    };
    if (!under) {
        forget();
        ::SetCursor(m_hNoDrop);
        if (m_dropWnd)
            m_dropWnd->Hide();
        return;
    }
    // The old target is left before the new one is entered, so no two controls show marks for one
    // drag. A control that refuses DragEnter does not become the target and is asked again on the
    // next move.
    if (m_pTarget && m_pTarget != under)
        forget();
    if (!m_pTarget && under->DragEnter(this))
        m_pTarget = under;
    int result = 0;
    CTreeListItem* item = nullptr;
    if (m_pTarget)
        result = m_pTarget->DragOver(this, screen, &item);
    if (m_pTarget && (result == 2 || result == 3)) {
        ::SetCursor(m_hDrop);
        CRect row;
        // The arrow stands at the target's left edge, level with the middle of the item's row.
        CPoint at(m_pTarget->m_rcClient.left, 0);
        if (item && m_pTarget->GetItemRect(item, &row)) {
            at.y = row.top + row.Height() / 2;
        } else {
            // At the top level the arrow points at the bottom edge of the
            // last shown row.
            const int rows = m_pTarget->GetVisibleCount() - m_pTarget->GetTopIndex();
            // With 4 rows of 18 pixels that is 72 below the view's top; a longer list stops at the
            // view's height.
            at.y = m_pTarget->m_rcView.top +
                   std::min(rows * m_pTarget->m_nItemHeight, m_pTarget->m_rcView.Height());
        }
        m_pTarget->ClientToScreen(&at);
        if (m_dropWnd)
            m_dropWnd->Show(at.x, at.y);
        return;
    }
    ::SetCursor(m_pTarget && result == 1 ? m_hArrow : m_hNoDrop);
    if (m_dropWnd)
        m_dropWnd->Hide();
}

void CTreeListCtrl::FreeDragWindows()
{
    if (m_dragWnd) {
        if (m_dragWnd->m_hWnd) {
            m_dragWnd->Hide();
            m_dragWnd->DestroyWindow();
        }
        delete m_dragWnd;
        m_dragWnd = nullptr;
    }
    if (m_dropWnd) {
        if (m_dropWnd->m_hWnd) {
            m_dropWnd->Hide();
            m_dropWnd->DestroyWindow();
        }
        m_dropWnd.reset();
    }
}

// The drop goes to the control under the release point, which evaluates that point afresh in Drop.
// TLS_DRAGGING is cleared beforehand, so the source no longer counts as dragging when the target's
// parent is told.
void CTreeListCtrl::EndDraging(CPoint point)
{
    FreeDragWindows();
    CPoint screen = point;
    ClientToScreen(&screen);
    CTreeListCtrl* under = dynamic_cast<CTreeListCtrl*>(CWnd::WindowFromPoint(screen));
    m_pTarget = nullptr;
    SetState(0, TLS_DRAGGING);
    if (under)
        under->Drop(this, screen);
}

// Cancels the drag: the target is told that it was left, and no drop follows.
void CTreeListCtrl::EndDraging()
{
    FreeDragWindows();
    if (m_pTarget)
        m_pTarget->DragLeave(this);
    m_pTarget = nullptr;
    SetState(0, TLS_DRAGGING);
}

// ---- the target side ----

BOOL CTreeListCtrl::DragEnter(CTreeListCtrl* source)
{
    // Without TLC_DROP the parent is not even asked.
    return (GetStyle() & TLC_DROP) && NotifyDrop(TLN_DRAG_ENTER, source, nullptr) >= 0;
}

// Tells whether an item is one of the dragged items or lies below one, where a drop would put a
// branch into itself. It climbs to the primary selected item's level and looks that ancestor up in
// the selection. With the primary item on level 2, an item on level 4 climbs two parents first.
bool CTreeListCtrl::InSelectionTree(CTreeListItem* item) const
{
    CTreeListItem* primary = GetSelectedItem();
    if (!primary)
        return false;
    while (item && item->m_nLevel > primary->m_nLevel)
        item = item->m_pParent;
    return item && std::find(m_selection.begin(), m_selection.end(), item) != m_selection.end();
}

// Works out the result for a screen point and applies it to this control's marks and timers. The
// item under the point is handed out even if the drop is refused. Another control's items need
// TLC_DROP; the control's own need TLC_DROP_SELF as well, and a drop onto the selection itself or
// its branches gives 1.
int CTreeListCtrl::DragOver(CTreeListCtrl* source, CPoint screen, CTreeListItem** out)
{
    CPoint point = screen;
    ScreenToClient(&point);
    CTreeListItem* item = HitTest(point);
    if (out)
        *out = item;
    const DWORD style = GetStyle();
    int result = 0;
    const auto askOwner = [&] { return NotifyDrop(TLN_DRAG_OVER, source, item) < 0 ? 0 : 2; };
    if (source != this) {
        if (!(style & TLC_DROP))
            result = 0;
        else if (item)
            result = askOwner();
        else
            result = (style & TLC_DROP_ROOT) ? 3 : 0;
    } else if ((style & TLC_DROP) && (style & TLC_DROP_SELF)) {
        if (item)
            result = InSelectionTree(item) ? 1 : askOwner();
        else if (style & TLC_DROP_ROOT)
            result = (GetSelectedItem() && GetSelectedItem()->m_nLevel == 1) ? 1 : 3;
        else
            result = 1;
    } else {
        result = 1;
    }
    if (m_hWnd)
        ApplyDragResult(result, item);
    return result;
}

// Since DragOver comes with each mouse move, killing and setting the timers here restarts their
// delays: an item expands after the pointer has rested, not after it has merely stayed on the
// item.
void CTreeListCtrl::ApplyDragResult(int result, CTreeListItem* item)
{
    const bool tree = (GetStyle() & TLC_TREE) != 0;
    KillTimer(kExpandTimer);
    KillTimer(kScrollTimer);
    switch (result) {
    case 0:
        m_pTargetItem = nullptr;
        // A refused item is still hovered, so the user can open it or scroll past it to reach a
        // valid target; the delays are half of those over an accepted one.
        m_pHoverItem = item;
        if (tree) {
            SetTimer(kScrollTimer, 100, nullptr);
            SetTimer(kExpandTimer, 500, nullptr);
        }
        break;
    case 2:
        m_pTargetItem = item;
        m_pHoverItem = item;
        if (tree) {
            SetTimer(kScrollTimer, 200, nullptr);
            SetTimer(kExpandTimer, 1000, nullptr);
        }
        break;
    // Results 1 and 3 mark no item and leave both timers off.
    default:
        m_pTargetItem = nullptr;
        m_pHoverItem = nullptr;
        break;
    }
    Invalidate();
}

BOOL CTreeListCtrl::DragLeave(CTreeListCtrl* source)
{
    // Sent before the marks are cleared.
    NotifyDrop(TLN_DRAG_LEAVE, source, nullptr);
    m_pTargetItem = nullptr;
    m_pHoverItem = nullptr;
    if (m_hWnd) {
        KillTimer(kExpandTimer);
        KillTimer(kScrollTimer);
        Invalidate();
    }
    return TRUE;
}

BOOL CTreeListCtrl::Drop(CTreeListCtrl* source, CPoint screen)
{
    CTreeListItem* item = nullptr;
    // Asks again at the release point, so the last move's answer is not relied on. This may start
    // the timers anew, and DragLeave then stops them and clears the marks. The parent therefore
    // gets TLN_DRAG_LEAVE before TLN_DROP and must not take the leave for a cancelled drag.
    const int result = DragOver(source, screen, &item);
    DragLeave(source);
    if (result == 2 || result == 3)
        NotifyDrop(TLN_DROP, source, result == 3 ? nullptr : item);
    return FALSE;
}

void CTreeListCtrl::OnTimer(UINT_PTR id)
{
    if (id == kExpandTimer || id == kScrollTimer)
        OnDragTimer(id);
    else if (id == kArrowRepeatTimer)
        RepeatScrollArrow();
    CWnd::OnTimer(id);
}

// A timer message carries no mouse position, so the cursor is read again. The expand timer fires
// once; the scroll timer goes on until the pointer is off the edge rows.
void CTreeListCtrl::OnDragTimer(UINT_PTR id)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CTreeListItem* item = HitTest(point);
    if (id == kExpandTimer) {
        KillTimer(kExpandTimer);
        // The item must still be the one hovered when the timer was set. One without children is
        // expanded too, as long as TLIS_EXPANDED_ONCE is not set.
        if (item && item == m_pHoverItem && (item->m_pChild || !(item->m_dwState & TLIS_EXPANDED_ONCE)) &&
            !item->IsExpanded())
            Expand(item, TLE_EXPAND, m_nSelectCol);
        return;
    }
    const int row = item ? GetTreeListItem(item) : -1;
    // Whole rows that fit. A view of 100 with rows of 18 holds 5, so with the top row at 10, row
    // 15, cut off at the bottom, scrolls down. The top row scrolls up unless it is row 0.
    const int page = m_nItemHeight > 0 ? m_rcView.Height() / m_nItemHeight : 0;
    UINT code;
    if (row != 0 && row == m_nTopRow && row >= 0)
        code = SB_LINEUP;
    else if (row >= 0 && row >= m_nTopRow + page)
        code = SB_LINEDOWN;
    else {
        KillTimer(kScrollTimer);
        return;
    }
    // The rows are about to move under a resting pointer, so the pending expansion no longer fits
    // the item it was meant for.
    KillTimer(kExpandTimer);
    SendMessage(WM_VSCROLL, code, 0);
    point = CPoint();
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // SendMessage returns after the scroll is done, so this finds the item that has moved under
    // the pointer.
    m_pHoverItem = HitTest(point);
    // When the control is its own source, the arrow would now point at a row that has moved on;
    // the next mouse move places it again.
    if (GetState(TLS_DRAGGING) && m_dropWnd)
        m_dropWnd->Hide();
}

// CTreeListHeaderCtrl, CTLHDragWnd and CTLHDropWnd (CTreeListHeaderCtrl.h):
// the header's hit tests, divider resizing and fitting, column dragging
// with its image and insertion marker, and painting.
#include "lumdesignkit/controls/treelist/CTreeListHeaderCtrl.h"

#include "lumdesignkit/controls/treelist/CTreeListCtrl.h"
#include "lumdesignkit/controls/treelist/TreeListPaint.h"
#include "lumdesignkit/util/TiWindowHelpers.h"

#include "lummfc/object/AfxThrow.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <climits>
#include <vector>

// Runs the header as a thin front for its owner: widths, order, formats, images, the sort list and
// the scroll offset are read from m_pOwner at each use. A left press picks one of two modes,
// m_bResizing or m_bDragging, stores the column in m_nColumn and captures the mouse. Moves then go
// to TrackWidth or MoveDragged, and EndTracking closes either mode on release or on a cancelled
// mode. The hit tests add the owner's horizontal scroll to the client x, so they compare against
// column edges counted from the start of the first column. Create has to set the owner before
// anything is painted or hit.
LUM_IMPLEMENT_DYNAMIC(CTreeListHeaderCtrl, CWnd)
LUM_IMPLEMENT_DYNAMIC(CTLHDragWnd, CWnd)
LUM_IMPLEMENT_DYNAMIC(CTLHDropWnd, CWnd)

LUM_BEGIN_MESSAGE_MAP(CTreeListHeaderCtrl, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_RBUTTONDOWN()
    LUM_ON_WM_RBUTTONDBLCLK()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_CANCELMODE()
    LUM_ON_MESSAGE(HDM_LAYOUT, OnLayout)
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(CTLHDragWnd, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(CTLHDropWnd, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

namespace tree_list_header {

constexpr const char16_t* kHeaderClass = u"Velkaris.TreeListHeaderCtrl";
constexpr const char16_t* kColumnDragClass = u"Velkaris.TLHDragWnd";
constexpr const char16_t* kColumnDropClass = u"Velkaris.TLHDropWnd";
// Alpha out of 255, so the drag image and the marker show at about 63 percent.
constexpr BYTE kOpacity = 160;

// Returns lfHeight with its sign: positive is a cell height, negative a character height, and 0
// means the default size or that the font could not be read. SetHeight treats the three cases
// apart.
int FontHeight(CFont& font)
{
    LOGFONTW record{};
    font.GetLogFont(&record);
    return record.lfHeight;
}

// A disabled topmost tool pop-up, layered when layered windows are there.
BOOL CreateFloating(CWnd& window, LPCWSTR cls, const CRect& screen, CWnd* owner, bool layered)
{
    // WS_DISABLED keeps the pop-up out of mouse input, so it cannot take moves or clicks while it
    // floats near the pointer.
    const DWORD ex = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | (layered ? DWORD(WS_EX_LAYERED) : 0u);
    return window.CreateEx(ex, cls, u"", WS_POPUP | WS_DISABLED, screen, owner, 0);
}

void ShowFloating(CWnd& window, bool layered)
{
    // SWP_NOACTIVATE leaves the focus where it is, as activating a pop-up in mid-drag would
    // disturb the capture and the owner's focus.
    window.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // A layered window stays invisible until its attributes are set, so this call is needed for
    // the window to appear. The colour key of 0 has no effect, because LWA_ALPHA alone is passed.
    if (layered)
        ::SetLayeredWindowAttributes(window.m_hWnd, 0, kOpacity, LWA_ALPHA);
}

void HideFloating(CWnd& window)
{
    window.SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

}  // namespace tree_list_header

using namespace tree_list_header;

// ---- the header ----

CTreeListHeaderCtrl::CTreeListHeaderCtrl()
    : m_crFace(::GetSysColor(COLOR_BTNFACE)),
      m_crHighlight(::GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_crShadow(::GetSysColor(COLOR_BTNSHADOW))
{
    CTreeListResource resources;
    // CS_DBLCLKS is what makes Windows send the double-click messages that fit a column; without
    // it the second press would arrive as a plain button down.
    RegisterTreeListClass(kHeaderClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, COLOR_WINDOW);
    m_hDivider = TreeListCursor(TL_IDC_DIVIDER);
    m_hDividerHidden = TreeListCursor(TL_IDC_DIVIDER_HIDDEN);
    m_hArrow = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW_ID));
    m_font.Attach(GetStockObject(SYSTEM_FIXED_FONT));
}

// The floating windows are created with this header as their parent and CTLHDragWnd paints through
// it, so they go first. The header's own window is destroyed here, while the object is still a
// whole CTreeListHeaderCtrl, and not left to the base destructor.
CTreeListHeaderCtrl::~CTreeListHeaderCtrl()
{
    for (CWnd* floating : {static_cast<CWnd*>(m_dragWnd), static_cast<CWnd*>(m_dropWnd)})
        if (floating && floating->m_hWnd)
            floating->DestroyWindow();
    delete m_dragWnd;
    delete m_dropWnd;
    if (m_hWnd)
        DestroyWindow();
}

BOOL CTreeListHeaderCtrl::Create(DWORD flags, const RECT& rect, CTreeListCtrl* owner, UINT id)
{
    // The owner is stored before CreateEx, because PreSubclassWindow runs inside that call and
    // uses a null owner to tell that the window did not come through this method.
    m_pOwner = owner;
    m_dwFlags = flags;
    if (!CreateEx(0, kHeaderClass, u"", WS_CHILD | WS_VISIBLE, rect, owner, id))
        return FALSE;
    return MakeImageLists();
}

// Covers a window that is attached or created without this class's Create. There is no return
// value to report a failure with, so it throws; on the normal path Create makes the image lists
// and returns FALSE instead.
void CTreeListHeaderCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    if (m_pOwner == nullptr && !MakeImageLists())
        AfxThrowMemoryException();
}

BOOL CTreeListHeaderCtrl::MakeImageLists()
{
    // The handle of the sort arrow list marks the work as done, so a repeated call does not load
    // the pictures again.
    if (m_sortArrows.GetSafeHandle())
        return TRUE;
    return MakeIcon(m_sortArrows, TL_IDB_SORT_ARROWS, CLR_NONE, 8, 16) &&
           MakeIcon(m_images, TL_IDB_HEADER_IMAGES, CLR_NONE, 16, 16);
}

DWORD CTreeListHeaderCtrl::SetFlags(DWORD flags)
{
    const DWORD old = m_dwFlags;
    m_dwFlags = flags;
    if (m_hWnd)
        Invalidate();
    return old;
}

// Sets the height and returns the previous one; -1 derives it from the header font with 6 pixels
// to spare. An lfHeight of 16 gives 22, one of -13 gives 6 + 13 = 19, and 0 gives 20. The window
// is not moved here: OnLayout applies the height, and GetHeight still reports 0 while TLH_SHOW is
// off.
int CTreeListHeaderCtrl::SetHeight(int height)
{
    const int old = m_nHeight;
    if (height == -1) {
        const int h = FontHeight(m_font);
        height = h > 0 ? h + 6 : (h < 0 ? 6 - h : 20);
    }
    m_nHeight = height;
    return old;
}

// Builds a font of its own from the description of the given one, so the caller keeps ownership of
// its font. With a null font, or one that cannot be described, the current font stays. The height
// is not adjusted; that takes a call of SetHeight(-1).
void CTreeListHeaderCtrl::SetHeaderFont(CFont* font)
{
    LOGFONTW record{};
    if (!font || !font->GetLogFont(&record))
        return;
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&record);
}

// Here lParam points straight to a RECT, not to the HDLAYOUT of the common header control. The
// rectangle is both input and output: its bottom is pulled up to the header height, and the header
// moves itself there. A hidden header has height 0 and so ends up with an empty rectangle, while a
// space lower than the header is used as it is.
LRESULT CTreeListHeaderCtrl::OnLayout(WPARAM, LPARAM lParam)
{
    auto* rect = reinterpret_cast<RECT*>(lParam);
    if (!rect)
        return 0;
    if (rect->bottom - rect->top >= GetHeight())
        rect->bottom = rect->top + GetHeight();
    MoveWindow(rect, TRUE);
    return 1;
}

// Picks the arrow by rank and direction: 1 or 2 for the first column in the sort list, 3 or 4 for
// later ones, ascending before descending, and 0 for a column that is not sorted. With a sort list
// of {4, 1}, column 1 sorted descending gives 4.
int CTreeListHeaderCtrl::SortImage(int column) const
{
    const std::vector<int>& sort = m_pOwner->GetSortList();
    const auto found = std::find(sort.begin(), sort.end(), column);
    if (found == sort.end())
        return 0;
    const bool ascending = (m_pOwner->GetColumnFormat(column) & TLF_SORT_ASC) != 0;
    if (found == sort.begin())
        return ascending ? 1 : 2;
    return ascending ? 3 : 4;
}

CRect CTreeListHeaderCtrl::ColumnRect(int column) const
{
    const int x = m_pOwner->GetColumnX(column);
    if (x < 0)
        return CRect();
    // Left may be negative for a column partly scrolled out: a column at 100 with a scroll of 130
    // starts at -30.
    const int left = x - m_pOwner->GetScrollX();
    return CRect(left, 0, left + m_pOwner->GetColumnWidth(column), GetHeight());
}

// ---- hit tests ----

int CTreeListHeaderCtrl::DividerHitTest(CPoint point, bool* zeroWidth) const
{
    // The point must lie within the header's height and between the start of the first column and
    // just past the end of the last one; zeroWidth is left untouched when -1 is returned.
    const int sx = m_pOwner->GetScrollX();
    const int total = m_pOwner->GetWidth();
    if (point.x < -sx || point.x >= total + 2 - sx || point.y < 0 || point.y >= GetHeight())
        return -1;
    const int X = point.x + sx;
    int best = -1;
    int bestDistance = INT_MAX;
    int right = 0;
    for (int column : m_pOwner->GetColumnOrder()) {
        // The width is added before fixed columns are skipped, as the dividers after them depend
        // on it.
        right += m_pOwner->GetColumnWidth(column);
        if (m_pOwner->GetColumnFormat(column) & TLF_FIXED)
            continue;
        // A divider catches the 3 pixels before its edge and the 3 from the edge on. The strict
        // comparison here and the <= below settle ties around a column of width 0. If column A
        // ends at 100 and a zero-width B follows, both edges are at 100: x = 99 finds A, while x =
        // 101 finds B, so a hidden column can be pulled open from the right side of the edge.
        if (X >= right - 3 && X < right && right - X < bestDistance) {
            bestDistance = right - X;
            best = column;
        } else if (X >= right && X <= right + 2 && X - right <= bestDistance) {
            bestDistance = X - right;
            best = column;
        }
    }
    if (best >= 0 && zeroWidth)
        *zeroWidth = m_pOwner->GetColumnWidth(best) == 0;
    return best;
}

// Walks the display order until the x falls into a column; one of width 0 can never match. The
// parts follow the layout of DrawColumnContent and have to change together with it. They are
// written only when a column is found, and are 0 for a spot inside the column that shows nothing.
int CTreeListHeaderCtrl::ColumnHitTest(CPoint point, UINT* parts) const
{
    const int X = point.x + m_pOwner->GetScrollX();
    if (X < 0 || point.y < 0 || point.y >= GetHeight())
        return -1;
    int left = 0;
    for (int column : m_pOwner->GetColumnOrder()) {
        const int width = m_pOwner->GetColumnWidth(column);
        if (X >= left && X < left + width) {
            if (parts) {
                const DWORD format = m_pOwner->GetColumnFormat(column);
                // For a column from 100 to 180 the inner range is 102 to 176. With a sort arrow,
                // 169 to 176 is the arrow and out drops to 169. An image on the right then covers
                // 153 to 168, and a centred one starts at 102 + (67 - 16) / 2 = 127.
                int in = left + 2;
                int out = left + width - 3;
                UINT hit = 0;
                if (X < in || X >= out) {
                    hit = TLHH_OUTSIDE;
                } else {
                    if ((format & TLF_SHOW_SORT) && X >= out - 8)
                        hit = TLHH_SORT;
                    if (format & TLF_SHOW_SORT)
                        out -= 8;
                    if (!hit && (format & TLF_SHOW_IMAGE) && m_pOwner->GetColumnImage(column) >= 0) {
                        int imageLeft = in;
                        if (format & TLF_IMAGE_RIGHT)
                            imageLeft = out - 16;
                        else if (format & TLF_IMAGE_CENTER)
                            imageLeft = in + (out - in - 16) / 2;
                        if (X >= imageLeft && X < imageLeft + 16)
                            hit = TLHH_IMAGE;
                    }
                    if (!hit && (format & TLF_SHOW_CAPTION))
                        hit = TLHH_CAPTION;
                }
                *parts = hit;
            }
            return column;
        }
        left += width;
    }
    return -1;
}

// Weighs each possible insertion edge and takes the nearest: the one before the first column, then
// the one after each column. So before comes back true for the first column alone, and any other
// gap is named by the column to its left. A point more than 16 pixels beyond either end of the
// columns gives -1.
int CTreeListHeaderCtrl::DropHitTest(CPoint point, bool* before) const
{
    const int X = point.x + m_pOwner->GetScrollX();
    const std::vector<int>& order = m_pOwner->GetColumnOrder();
    const int total = m_pOwner->GetWidth();
    if (order.empty() || X < -16 || X > total + 16)
        return -1;
    int best = -1;
    bool bestBefore = false;
    int bestDistance = INT_MAX;
    const auto consider = [&](int column, bool isBefore, int edge, int reachLeft, int reachRight) {
        // An edge reaches half of the neighbouring column, but at least 16 pixels, so narrow
        // columns can still be hit. The strict comparison keeps the earlier edge on a tie. With
        // widths 100 and 60, x = 50 is 50 from both edge 0 and edge 100 and stays before the first
        // column; x = 51 goes after it.
        if (X >= edge - reachLeft && X <= edge + reachRight && std::abs(X - edge) < bestDistance) {
            bestDistance = std::abs(X - edge);
            best = column;
            bestBefore = isBefore;
        }
    };
    const int w0 = m_pOwner->GetColumnWidth(order[0]);
    consider(order[0], true, 0, 16, std::max(w0 / 2, 16));
    int right = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const int wi = m_pOwner->GetColumnWidth(order[i]);
        right += wi;
        const int next = i + 1 < order.size() ? std::max(m_pOwner->GetColumnWidth(order[i + 1]) / 2, 16) : 16;
        consider(order[i], false, right, std::max(wi / 2, 16), next);
    }
    if (best >= 0 && before)
        *before = bestBefore;
    return best;
}

// ---- mouse ----

void CTreeListHeaderCtrl::RedrawOwner()
{
    // A new column width changes the total width, so the scroll range is renewed before anything
    // is drawn. RDW_UPDATENOW paints the owner at once, which lets its rows keep pace with the
    // divider.
    m_pOwner->SetAllScroll();
    m_pOwner->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Invalidate();
}

// Works from the width and position saved at the press, not from the previous move, so rounding or
// clamping cannot add up. A column 100 wide, grabbed at 250 with the pointer now at 230, becomes
// 80. A maximum of 0 means no limit, and where the limits conflict the maximum wins because it is
// applied last.
void CTreeListHeaderCtrl::TrackWidth(CPoint point)
{
    CTreeListColumnInfo* info = m_pOwner->GetColumnInfo(m_nColumn);
    if (!info)
        return;
    const int X = point.x + m_pOwner->GetScrollX();
    int width = info->m_nTrackWidth + (X - info->m_nTrackPos);
    width = std::max(width, info->m_nMinWidth);
    if (info->m_nMaxWidth > 0)
        width = std::min(width, info->m_nMaxWidth);
    info->m_nWidth = std::max(width, 0);
}

void CTreeListHeaderCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    m_pOwner->SetFocus();
    CWnd::OnLButtonDown(flags, point);
    if (m_bResizing || m_bDragging)
        return;
    bool zero = false;
    // The divider is tested before the column, since its catch zone lies over the edges of the
    // columns and would otherwise start a drag.
    const int divider = DividerHitTest(point, &zero);
    if (divider >= 0) {
        m_bResizing = true;
        m_nColumn = divider;
        SetCapture();
        ::SetCursor(m_bZeroCursor ? m_hDividerHidden : m_hDivider);
        CTreeListColumnInfo* info = m_pOwner->GetColumnInfo(divider);
        info->m_nTrackWidth = info->m_nWidth;
        // Stored with the scroll offset added, the form TrackWidth compares with, so a scroll
        // during the resize does not shift the result.
        info->m_nTrackPos = point.x + m_pOwner->GetScrollX();
        return;
    }
    const int column = ColumnHitTest(point);
    if (column >= 0 && (m_dwFlags & (TLH_DRAG | TLH_DRAG_FREE))) {
        m_bDragging = true;
        m_nColumn = column;
        SetCapture();
        m_ptDown = point;
        const CRect rect = ColumnRect(column);
        // The way from the pointer to the column's corner, mostly negative: a column at 100
        // pressed at 130 gives -30. MoveDragged adds it to the pointer so that the image keeps its
        // grip.
        m_ptGrab = CPoint(rect.left - point.x, rect.top - point.y);
        // Repaints at once so that DrawColumn shows the column in its dragged look from the press
        // on.
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// Places the marker at the insertion edge and the column image under the pointer. Both windows are
// made on demand and kept until EndTracking. If creating one fails, its pointer returns to null,
// so the next move tries again.
void CTreeListHeaderCtrl::MoveDragged(CPoint point)
{
    bool before = false;
    const int drop = DropHitTest(point, &before);
    if (drop < 0) {
        if (m_dropWnd)
            m_dropWnd->Hide();
    } else {
        if (!m_dropWnd) {
            m_dropWnd = new CTLHDropWnd;
            if (!m_dropWnd->Create(this)) {
                delete m_dropWnd;
                m_dropWnd = nullptr;
            }
        }
        if (m_dropWnd) {
            // The gap before the first column lies at 0; any other lies at the right edge of the
            // column found.
            int x = 0;
            if (!before)
                x = m_pOwner->GetColumnX(drop) + m_pOwner->GetColumnWidth(drop);
            CPoint at(x - m_pOwner->GetScrollX(), 0);
            ClientToScreen(&at);
            m_dropWnd->Show(at);
        }
    }
    const CRect column = ColumnRect(m_nColumn);
    // Unless TLH_DRAG_FREE is set, the image keeps to the header's top and slides sideways only.
    CPoint place(point.x + m_ptGrab.x, (m_dwFlags & TLH_DRAG_FREE) ? point.y + m_ptGrab.y : 0);
    ClientToScreen(&place);
    if (m_dragWnd) {
        m_dragWnd->SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const int dx = ::GetSystemMetrics(SM_CXDRAG);
    const int dy = ::GetSystemMetrics(SM_CYDRAG);
    // The image waits until the pointer has left the system's drag distance on one axis, so a
    // click with a slight tremor shows none. Once the image exists, the return above skips this
    // test, even if the pointer comes back to its start.
    if (std::abs(point.x - m_ptDown.x) <= dx && std::abs(point.y - m_ptDown.y) <= dy)
        return;
    m_dragWnd = new CTLHDragWnd;
    const CRect screen(place, CSize(column.Width(), column.Height()));
    if (!m_dragWnd->Create(screen, this, m_nColumn)) {
        delete m_dragWnd;
        m_dragWnd = nullptr;
        return;
    }
    m_dragWnd->Show();
}

void CTreeListHeaderCtrl::OnMouseMove(UINT flags, CPoint point)
{
    if (m_bResizing) {
        TrackWidth(point);
        RedrawOwner();
    } else if (m_bDragging) {
        MoveDragged(point);
    } else {
        bool zero = false;
        if (DividerHitTest(point, &zero) >= 0) {
            ::SetCursor(zero ? m_hDividerHidden : m_hDivider);
            // Remembers which divider cursor is showing, so that the following press can keep it.
            m_bZeroCursor = zero;
        }
    }
    CWnd::OnMouseMove(flags, point);
}

// Ends whichever mode is active and does nothing when neither is. The mode flag is cleared before
// the capture is released, so a nested call caused by the release finds no work left.
void CTreeListHeaderCtrl::EndTracking(CPoint point)
{
    if (m_bResizing) {
        m_bResizing = false;
        // Takes in the release point, which may differ from that of the last move.
        TrackWidth(point);
        if (CTreeListColumnInfo* info = m_pOwner->GetColumnInfo(m_nColumn)) {
            info->m_nTrackWidth = 0;
            info->m_nTrackPos = 0;
        }
        RedrawOwner();
        if (GetCapture() == this)
            ::ReleaseCapture();
        return;
    }
    if (!m_bDragging)
        return;
    m_bDragging = false;
    if (GetCapture() == this)
        ::ReleaseCapture();
    for (CWnd* floating : {static_cast<CWnd*>(m_dragWnd), static_cast<CWnd*>(m_dropWnd)})
        if (floating && floating->m_hWnd) {
            HideFloating(*floating);
            floating->DestroyWindow();
        }
    delete m_dragWnd;
    delete m_dropWnd;
    m_dragWnd = nullptr;
    m_dropWnd = nullptr;
    bool before = false;
    const int drop = DropHitTest(point, &before);
    if (drop >= 0 && drop != m_nColumn) {
        std::vector<int> order = m_pOwner->GetColumnOrder();
        // The column is taken out before its place is looked up, so the position found is already
        // right for the shortened order. With the order 0, 1, 2 and column 0 dropped after 2, the
        // erase leaves 1, 2 and the insert gives 1, 2, 0. Dropping a column after its left
        // neighbour puts it back where it was.
        order.erase(std::find(order.begin(), order.end(), m_nColumn));
        auto at = std::find(order.begin(), order.end(), drop);
        if (!before)
            ++at;
        order.insert(at, m_nColumn);
        m_pOwner->SetColumnOrderArray(static_cast<int>(order.size()), order.data());
    }
    Invalidate();
    m_pOwner->Invalidate();
}

void CTreeListHeaderCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    EndTracking(point);
    CWnd::OnLButtonUp(flags, point);
}

// The message carries no position, so the cursor's is used. Tracking ends as on a button release:
// the width or order reached by then is kept.
void CTreeListHeaderCtrl::OnCancelMode()
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    EndTracking(point);
    CWnd::OnCancelMode();
}

void CTreeListHeaderCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    CWnd::OnLButtonDblClk(flags, point);
    // The first click's press and release have already passed through EndTracking, so both flags
    // are normally clear here.
    if (m_bResizing || m_bDragging)
        return;
    const int divider = DividerHitTest(point);
    if (divider >= 0)
        m_pOwner->SetColumnWidth(divider, -2, 0, 0);
}

void CTreeListHeaderCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    m_pOwner->SetFocus();
    CWnd::OnRButtonDown(flags, point);
}

void CTreeListHeaderCtrl::OnRButtonDblClk(UINT flags, CPoint point)
{
    CWnd::OnRButtonDblClk(flags, point);
    if (m_bResizing || m_bDragging)
        return;
    const int divider = DividerHitTest(point);
    if (divider >= 0)
        m_pOwner->SetColumnWidth(divider, -1, 0, 0);
}

// ---- painting ----

BOOL CTreeListHeaderCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, because OnPaint fills the whole client area itself;
    // erasing first would flicker.
    return TRUE;
}

void CTreeListHeaderCtrl::OnPaint()
{
    CPaintDC paint(this);
    CTreeListDC buffer(&paint);
    CDC* dc = buffer.Drawing();
    CRect clip;
    dc->GetClipBox(&clip);
    if (clip.IsRectEmpty())
        return;
    CRect client;
    GetClientRect(&client);
    // The whole client is filled first, as the columns may end short of the right edge or be
    // missing altogether.
    if (m_pOwner->GetStyle() & TLC_BK_COLOR) {
        dc->FillSolidRect(&client, m_crFlat);
    } else {
        dc->FillSolidRect(&client, m_crFace);
        dc->Draw3dRect(&client, m_crHighlight, m_crShadow);
    }
    const int total = m_pOwner->GetWidth();
    if (total == 0)
        return;
    const int sx = m_pOwner->GetScrollX();
    // The band covers all columns and moves with the scroll: a total of 500 scrolled by 120 runs
    // from -120 to 380.
    CRect band(-sx, 0, total - sx, GetHeight());
    dc->FillSolidRect(&band, m_crFace);
    dc->Draw3dRect(&band, m_crHighlight, m_crShadow);
    const std::vector<int>& order = m_pOwner->GetColumnOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        const CRect rect = ColumnRect(order[i]);
        // Skips columns without width and those scrolled out on either side.
        if (rect.Width() == 0 || rect.right <= client.left || rect.left >= client.right)
            continue;
        DrawColumn(dc, order[i], rect, i == 0, i + 1 == order.size());
    }
}

void CTreeListHeaderCtrl::DrawColumn(CDC* dc, int column, const CRect& rect, bool first, bool last)
{
    const bool dragged = m_bDragging && column == m_nColumn;
    // Drawn before the clip below, which cuts 2 pixels at top and bottom and would take those
    // lines of the frame away. As a COLORREF, 0xFF0000 is blue.
    if (dragged)
        dc->Draw3dRect(&rect, 0xFF0000, 0xFF0000);
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(rect.left, rect.top + 2, rect.right, rect.bottom - 2);
    if (!dragged) {
        CRect edge = rect;
        if (!first)
            dc->DrawEdge(&edge, BDR_RAISEDINNER, BF_LEFT);
        if (!last)
            dc->DrawEdge(&edge, BDR_RAISEDINNER, BF_RIGHT);
    }
    CRect content = rect;
    if (dragged) {
        // The dragged column's content moves 1 pixel right and down, like that of a pressed
        // button. For a column from 0 to 100 it spans 3 to 98, against 2 to 96 normally.
        content.OffsetRect(1, 1);
    } else {
        content.right -= 1;
        content.bottom -= 1;
    }
    content.left += 2;
    content.right -= 3;
    DrawColumnContent(dc, column, content);
    dc->RestoreDC(saved);
}

// Lays out from the outside in: each part drawn takes its space from content, and the caption gets
// the rest. The rectangle is a copy, so the caller's stays as it was.
void CTreeListHeaderCtrl::DrawColumnContent(CDC* dc, int column, CRect content)
{
    const DWORD format = m_pOwner->GetColumnFormat(column);
    const auto middle = [&content] { return content.top + (content.Height() - 16) / 2; };
    // The arrow's 8 pixels are reserved as soon as the owner sorts by any column, even if this one
    // is not in the list and draws image 0.
    if ((format & TLF_SHOW_SORT) && !m_pOwner->GetSortList().empty() && content.Width() > 0) {
        m_sortArrows.Draw(dc, SortImage(column), CPoint(content.right - 8, middle()), ILD_TRANSPARENT);
        content.right -= 8;
    }
    const int image = m_pOwner->GetColumnImage(column);
    if ((format & TLF_SHOW_IMAGE) && image >= 0 && content.Width() > 0) {
        if (format & TLF_IMAGE_CENTER) {
            m_images.Draw(dc, image, CPoint(content.left + (content.Width() - 16) / 2, middle()), ILD_TRANSPARENT);
            // A centred image uses up the whole width, so no caption is drawn beside it.
            content.right = content.left;
        } else if (format & TLF_IMAGE_RIGHT) {
            m_images.Draw(dc, image, CPoint(content.right - 16, middle()), ILD_TRANSPARENT);
            content.right -= 16;
        } else {
            m_images.Draw(dc, image, CPoint(content.left, middle()), ILD_TRANSPARENT);
            content.left += 16;
        }
    }
    if (!(format & TLF_SHOW_CAPTION) || content.Width() <= 0)
        return;
    CRect text(content.left + 1, content.top + 1, content.right - 1, content.bottom - 1);
    CFont* old = dc->SelectObject(&m_font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0x000000);
    CTreeListColumnInfo* info = m_pOwner->GetColumnInfo(column);
    dc->DrawText(info->m_strCaption, &text, info->GetCaptionFormat());
    dc->SelectObject(old);
}

// ---- the column's drag image ----

CTLHDragWnd::CTLHDragWnd()
    : m_bLayered(TreeListLayeredAvailable()),
      m_crFace(::GetSysColor(COLOR_BTNFACE)),
      m_crHighlight(::GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_crShadow(::GetSysColor(COLOR_BTNSHADOW)),
      m_crText(::GetSysColor(COLOR_BTNTEXT))
{
    RegisterTreeListClass(kColumnDragClass, CS_HREDRAW | CS_VREDRAW, COLOR_BTNFACE);
}

BOOL CTLHDragWnd::Create(const RECT& screen, CTreeListHeaderCtrl* header, int column)
{
    m_pHeader = header;
    m_nColumn = column;
    return CreateFloating(*this, kColumnDragClass, CRect(screen), header, m_bLayered);
}

void CTLHDragWnd::Show()
{
    ShowFloating(*this, m_bLayered);
}

void CTLHDragWnd::Hide()
{
    HideFloating(*this);
}

BOOL CTLHDragWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTLHDragWnd::OnPaint()
{
    CPaintDC paint(this);
    CTreeListDC buffer(&paint);
    CDC* dc = buffer.Drawing();
    CRect client;
    GetClientRect(&client);
    // The layered image is a flat shadow-coloured block that the window's alpha makes see-through;
    // the plain one gets the frame of a header button.
    if (m_bLayered) {
        dc->FillSolidRect(&client, m_crShadow);
    } else {
        dc->FillSolidRect(&client, m_crFace);
        dc->Draw3dRect(&client, m_crHighlight, m_crShadow);
    }
    // The same insets that DrawColumn uses for a column at rest, so the content sits in the image
    // exactly as it does in the header.
    CRect content(client.left + 2, client.top, client.right - 4, client.bottom - 1);
    m_pHeader->DrawColumnContent(dc, m_nColumn, content);
}

// ---- the insertion marker ----

CTLHDropWnd::CTLHDropWnd() : m_bLayered(TreeListLayeredAvailable())
{
    RegisterTreeListClass(kColumnDropClass, CS_HREDRAW | CS_VREDRAW, COLOR_BTNFACE);
}

// Cuts one 80 by 80 window into two arrows, so a single move places both. The gap between them is
// fixed by the header height at creation time.
BOOL CTLHDropWnd::Create(CTreeListHeaderCtrl* header)
{
    m_pHeader = header;
    if (!CreateFloating(*this, kColumnDropClass, CRect(0, 0, 80, 80), header, m_bLayered))
        return FALSE;
    // With a header 20 high the shift is 41, and the lower arrow's tip lies at 41 - 10 = 31. Show
    // puts the window 11 above the header's top, so that tip touches y = 20, the header's bottom
    // edge. The arrows fit in the window up to a header height of 59.
    const int shift = 21 + header->GetHeight();
    const POINT down[] = {{8, 0}, {8, 4}, {11, 4}, {6, 9}, {1, 4}, {4, 4}, {4, 0}};
    POINT up[] = {{8, 0}, {8, -4}, {12, -4}, {6, -10}, {0, -4}, {4, -4}, {4, 0}};
    for (POINT& point : up)
        point.y += shift;
    // The union is collected in the first region, so the second can be deleted. The first must not
    // be: the system owns it once SetWindowRgn has taken it.
    HRGN region = ::CreatePolygonRgn(down, 7, WINDING);
    HRGN lower = ::CreatePolygonRgn(up, 7, WINDING);
    ::CombineRgn(region, region, lower, RGN_OR);
    ::DeleteObject(lower);
    ::SetWindowRgn(m_hWnd, region, FALSE);
    return TRUE;
}

void CTLHDropWnd::Show(CPoint point)
{
    // Both tips lie at x = 6 in the window, so taking 6 off sets them on the insertion edge. The
    // upper tip at y = 9 ends 2 pixels above the header.
    SetWindowPos(&CWnd::wndTopMost, point.x - 6, point.y - 11, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (m_bLayered)
        ::SetLayeredWindowAttributes(m_hWnd, 0, kOpacity, LWA_ALPHA);
}

void CTLHDropWnd::Hide()
{
    HideFloating(*this);
}

BOOL CTLHDropWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTLHDropWnd::OnPaint()
{
    CPaintDC paint(this);
    CTreeListDC buffer(&paint);
    CRect client;
    GetClientRect(&client);
    // Fills everything in red and relies on the window region for the arrow shapes.
    buffer.Drawing()->FillSolidRect(&client, 0x0000FF);
}

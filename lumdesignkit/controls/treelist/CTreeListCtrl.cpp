// CTreeListCtrl (CTreeListCtrl.h): class registration, creation of the
// children and resources, colours, fonts and row height, the layout of
// header and view, the two scroll bars and scrolling, and the model's
// hooks (notifications to the parent, repaint after changes).
#include "lumdesignkit/controls/treelist/CTreeListCtrl.h"

#include "lumdesignkit/controls/treelist/CTreeListHeaderCtrl.h"
#include "lumdesignkit/controls/treelist/TreeListDrag.h"
#include "lumdesignkit/controls/treelist/TreeListEdit.h"
#include "lumdesignkit/controls/treelist/TreeListPaint.h"
#include "lumdesignkit/util/TiWindowHelpers.h"

#include "lummfc/object/AfxThrow.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// The window side of the control turns model state (columns, visible items, item height) into a
// frame, a header strip, a row view and two scroll positions. Layout is the hub: it runs
// SetAllScroll to choose the bars and set m_rcClient, asks the header for its strip, and leaves
// the rest to m_rcView. Scroll messages change m_nTopRow (in rows) or m_nScrollX (in pixels), and
// SetAllScroll then clamps them. Model changes arrive through Changed, which lays out and repaints
// at once or, while redrawing is held, leaves a pending flag for OnSetRedrawMessage.
LUM_IMPLEMENT_DYNCREATE(CTreeListCtrl, CWnd)

LUM_BEGIN_MESSAGE_MAP(CTreeListCtrl, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_ENABLE()
    LUM_ON_WM_HSCROLL()
    LUM_ON_WM_VSCROLL()
    LUM_ON_WM_MOUSEWHEEL()
    LUM_ON_WM_DESTROY()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_RBUTTONDOWN()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_CANCELMODE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_TIMER()
    LUM_ON_WM_GETDLGCODE()
    LUM_ON_MESSAGE(WM_SETREDRAW, OnSetRedrawMessage)
LUM_END_MESSAGE_MAP()

namespace tree_list_ctrl {

constexpr const char16_t* kTreeListClass = u"Velkaris.TreeListCtrl";

// The structure starts zeroed, so a caller that fills in nothing more describes an empty range at
// position 0. SetAllScroll relies on this for a bar that has nothing to scroll.
SCROLLINFO ScrollInfo(UINT mask)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = mask;
    return info;
}

}  // namespace tree_list_ctrl

using namespace tree_list_ctrl;

// Colours are 0x00BBGGRR. The constructor makes no window; it only prepares what creation and
// measuring need, and it throws when the window class can't be registered.
CTreeListCtrl::CTreeListCtrl()
    : m_crBk{0xFCFCFC, 0xF0F0F0, 0xF8F8F8},
      m_crBkExtra(0xFFFFE0),
      m_crBkDisabled{0xCCCCCC, 0xC0C0C0, 0xC8C8C8},
      m_crBkDisabledExtra(0xC0C080),
      m_crBkSelected(0xC08080),
      m_crSelected(0xA00000),
      m_crSelectColumn(0xD00000),
      m_crNoFocus(0xD0A0A0),
      m_crTextSelected(0xE8E8E8),
      m_crTextPrimary(0xF0F0F0),
      m_crTextSelectColumn(0xFFFFFF),
      m_crTextNoFocus(0xE0E0E0),
      m_crText(0x000000),
      m_crGrid(0xD0D0D0),
      m_crTreeLine(0x808080)
{
    CTreeListResource resources;
    // This runs for each control constructed, so registering a class that already exists has to
    // count as success.
    if (!RegisterTreeListClass(kTreeListClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, COLOR_WINDOW))
        AfxThrowResourceException();
    m_palette.Attach(GetStockObject(DEFAULT_PALETTE));
    // The stock font gives TextExtent and SetItemHeight something to measure with before SetFont
    // has run.
    m_font.Attach(GetStockObject(SYSTEM_FIXED_FONT));
    m_hButton = TreeListCursor(TL_IDC_BUTTON);
    m_hCheck = TreeListCursor(TL_IDC_CHECK);
    m_hLock = TreeListCursor(TL_IDC_LOCK);
    m_hDrop = TreeListCursor(TL_IDC_DROP);
    m_hNoDrop = TreeListCursor(TL_IDC_NODROP);
    m_hArrow = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW_ID));
    SetState(TLS_DOUBLE_BUFFER);
}

// The window is destroyed here, while the object is still a CTreeListCtrl, so that WM_DESTROY
// reaches OnDestroy and virtual calls land in this class's overrides. In a base destructor those
// overrides would be gone.
CTreeListCtrl::~CTreeListCtrl()
{
    FreeDragWindows();
    if (m_hWnd)
        DestroyWindow();
}

BOOL CTreeListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    CTreeListResource resources;
    // Set before CreateEx, because PreSubclassWindow can run during window creation and tests this
    // flag. Without it the children would be made there and again by the Create() call below.
    SetState(TLS_CREATED);
    DWORD exStyle = 0;
    // A plain border is exchanged for the sunken edge. SetAllScroll reads the extended style back
    // and reserves 2 pixels a side for it instead of 1.
    if (style & WS_BORDER) {
        exStyle = WS_EX_CLIENTEDGE;
        style &= ~WS_BORDER;
    }
    if (!CreateEx(exStyle, kTreeListClass, u"", style, rect, parent, id))
        return FALSE;
    return Create();
}

// Serves a control attached to an existing window, which never passes through the public Create:
// the children are made here. This path has no return value, so a failure becomes an exception.
void CTreeListCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    if (!GetState(TLS_CREATED) && !Create())
        AfxThrowMemoryException();
}

// Makes the children and resources, stopping with FALSE at the first failure. Header and tip must
// exist before SetFont and Layout run at the end: SetFont hands them the font, and Layout returns
// early without them. The children start with empty rectangles.
BOOL CTreeListCtrl::Create()
{
    CTreeListResource resources;
    m_header = std::make_unique<CTreeListHeaderCtrl>();
    if (!m_header->Create(0, CRect(0, 0, 0, 0), this, 0))
        return FALSE;
    m_tip = std::make_unique<CTreeListTipCtrl>();
    if (!m_tip->Create(this))
        return FALSE;
    m_static = std::make_unique<CTreeListStaticCtrl>();
    if (!m_static->Create(u"123", WS_CHILD | WS_BORDER | SS_NOTIFY | SS_CENTERIMAGE, CRect(0, 0, 0, 0), this, 0))
        return FALSE;
    m_edit = std::make_unique<CTreeListEditCtrl>();
    if (!m_edit->Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | ES_CENTER, CRect(0, 0, 0, 0), this, 0))
        return FALSE;
    m_combo = std::make_unique<CTreeListComboCtrl>();
    if (!m_combo->Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | CBS_NOINTEGRALHEIGHT, CRect(0, 0, 0, 0), this,
                         0))
        return FALSE;
    if (!MakeBmp(m_bmpBk, TL_IDB_BK) || !MakeBmp(m_bmpBkDisabled, TL_IDB_BK_DISABLED))
        return FALSE;
    const auto strip = [](CImageList& list, int id, int cx) {
        if (!MakeIcon(list, id, CLR_NONE, cx, 16))
            return false;
        list.SetImageCount(static_cast<UINT>(list.GetImageCount()));
        return true;
    };
    if (!strip(m_checks, TL_IDB_CHECKS, 16) || !strip(m_locks, TL_IDB_LOCKS, 8) ||
        !strip(m_images, TL_IDB_ITEM_IMAGES, 16))
        return FALSE;
    m_pImageList = &m_images;
    // With the window in place, a null font now means the parent's font. This also sets the item
    // and header heights that Layout needs.
    SetFont(nullptr);
    CWnd* editors[] = {m_static.get(), m_edit.get(), m_combo.get()};
    for (CWnd* editor : editors)
        editor->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_font)), TRUE);
    Layout();
    return TRUE;
}

DWORD CTreeListCtrl::SetStyle(DWORD style)
{
    const DWORD old = CTreeListModel::SetStyle(style);
    // The style can be set before the window exists; the header is then still null and only the
    // model's style word changes.
    if (m_header) {
        m_header->SetFlags(GetHeaderFlags());
        Layout();
    }
    if (m_hWnd)
        Invalidate();
    return old;
}

// ---- colours ----

COLORREF CTreeListCtrl::GetBkColor(int type) const
{
    return (type >= 0 && type <= 2) ? m_crBk[type] : m_crBkExtra;
}

COLORREF CTreeListCtrl::SetBkColor(COLORREF colour, int type)
{
    // Types 0 to 2 pick an array slot; any other value, negative ones included, falls to the extra
    // colour, so no index can leave the array.
    COLORREF& slot = (type >= 0 && type <= 2) ? m_crBk[type] : m_crBkExtra;
    const COLORREF old = slot;
    slot = colour;
    if (m_hWnd)
        Invalidate();
    return old;
}

COLORREF CTreeListCtrl::GetBkDisableColor(int type) const
{
    return (type >= 0 && type <= 2) ? m_crBkDisabled[type] : m_crBkDisabledExtra;
}

COLORREF CTreeListCtrl::SetBkDisableColor(COLORREF colour, int type)
{
    COLORREF& slot = (type >= 0 && type <= 2) ? m_crBkDisabled[type] : m_crBkDisabledExtra;
    const COLORREF old = slot;
    slot = colour;
    if (m_hWnd)
        Invalidate();
    return old;
}

COLORREF CTreeListCtrl::SetBkSelectedColor(COLORREF colour)
{
    const COLORREF old = m_crBkSelected;
    m_crBkSelected = colour;
    if (m_hWnd)
        Invalidate();
    return old;
}

COLORREF CTreeListCtrl::SetTextColor(COLORREF colour)
{
    m_crText = colour;
    if (m_hWnd)
        Invalidate();
    return m_crText;
}

// ---- font and heights ----

void CTreeListCtrl::SetFont(CFont* font)
{
    // Without a font of its own the control takes its parent's, and keeps
    // the stock fixed font when the parent has none.
    if (font == nullptr && m_hWnd) {
        if (CWnd* parent = GetParent()) {
            HFONT given = reinterpret_cast<HFONT>(parent->SendMessage(WM_GETFONT));
            font = given ? CFont::FromHandle(given) : nullptr;
        }
    }
    if (font && font->GetSafeHandle() != m_font.GetSafeHandle()) {
        // The font is copied through its LOGFONT, so the caller keeps ownership of its own. The
        // old font is deleted only after the record has been read; if reading fails, the control
        // keeps what it had.
        LOGFONTW record{};
        if (font->GetLogFont(&record)) {
            m_font.DeleteObject();
            m_font.CreateFontIndirect(&record);
        }
    }
    // Heights come before Layout, since the scroll range and the header strip are computed from
    // them.
    SetItemHeight(-1);
    if (m_header) {
        m_header->SetHeaderFont(&m_font);
        m_header->SetHeight(-1);
    }
    if (m_tip)
        m_tip->SetTipFont(&m_font);
    if (m_hWnd)
        Layout();
}

// Returns the previous height. -1 derives one from the font, any other value is stored as given.
// This only repaints; SetFont follows it with Layout to refit the bars.
int CTreeListCtrl::SetItemHeight(int height)
{
    const int old = m_nItemHeight;
    if (height == -1) {
        LOGFONTW record{};
        m_font.GetLogFont(&record);
        const int h = record.lfHeight;
        // lfHeight is negative for a character height and positive for a cell height; both get 5
        // pixels added, then odd results go up by one. -12 gives 17, then 18; 16 gives 21, then
        // 22; 0 gives 20.
        height = h < 0 ? 5 - h : (h > 0 ? h + 5 : 20);
        if (height & 1)
            ++height;
    }
    m_nItemHeight = height;
    if (m_hWnd)
        Invalidate();
    return old;
}

int CTreeListCtrl::TextExtent(const char16_t* text) const
{
    // A device context for no particular window is the screen's, so text can be measured before
    // the control has a window.
    CClientDC dc(static_cast<CWnd*>(nullptr));
    CFont* old = dc.SelectObject(const_cast<CFont*>(&m_font));
    const CSize size = dc.GetTextExtent(text, static_cast<int>(std::char_traits<char16_t>::length(text)));
    // The old font goes back before the context is released, so m_font isn't left selected in it.
    dc.SelectObject(old);
    return size.cx;
}

// ---- geometry ----

int CTreeListCtrl::GetWidth() const
{
    int width = 0;
    for (int column : GetColumnOrder())
        width += m_columns[column]->m_nWidth;
    return width;
}

// The offset is from the left edge of the content, before scrolling. With display order 2, 0 and
// widths 80 and 120, column 0 starts at 80.
int CTreeListCtrl::GetColumnX(int column) const
{
    int x = 0;
    for (int at : GetColumnOrder()) {
        if (at == column)
            return x;
        x += m_columns[at]->m_nWidth;
    }
    return -1;
}

BOOL CTreeListCtrl::GetViewRect(LPRECT rect) const
{
    *rect = m_rcView;
    return m_rcView.IsRectEmpty();
}

BOOL CTreeListCtrl::GetOrigin(LPPOINT point) const
{
    *point = m_rcView.TopLeft();
    return TRUE;
}

int CTreeListCtrl::GetCountPerPage() const
{
    // The extra row accounts for one partly visible at the bottom: a 205-pixel view with 20-pixel
    // rows gives 11.
    return m_nItemHeight > 0 ? m_rcView.Height() / m_nItemHeight + 1 : 0;
}

BOOL CTreeListCtrl::GetItemRect(CTreeListItem* item, LPRECT rect) const
{
    if (!item || m_nItemHeight <= 0)
        return FALSE;
    const int row = GetTreeListItem(item);
    // The range reaches a little past the view's bottom. With a 100-pixel view, 20-pixel rows and
    // top row 10, rows 10 to 16 get a rectangle though only 10 to 14 fit whole, so success doesn't
    // prove that the row can be seen.
    if (row < 0 || row < m_nTopRow || row > m_nTopRow + m_rcView.Height() / m_nItemHeight + 1)
        return FALSE;
    rect->left = m_rcView.left - m_nScrollX;
    rect->top = m_rcView.top + (row - m_nTopRow) * m_nItemHeight;
    rect->right = rect->left + GetWidth();
    rect->bottom = rect->top + m_nItemHeight;
    return TRUE;
}

BOOL CTreeListCtrl::GetItemRect(CTreeListItem* item, int column, LPRECT rect, BOOL textOnly) const
{
    if (!GetItemRect(item, rect))
        return FALSE;
    const int x = GetColumnX(column);
    if (x < 0)
        return FALSE;
    rect->left += x;
    rect->right = rect->left + m_columns[column]->m_nWidth;
    // Only column 0 has a narrower text part, because the tree lines, boxes and image stand before
    // its text. For it, the result is FALSE when less than 2 pixels remain, although the rectangle
    // has been written by then.
    if (column != 0 || !textOnly)
        return TRUE;
    if (GetStyle() & TLC_TREE)
        GetItemRectTree(item, rect);
    else
        GetItemRectMain(item, rect);
    return rect->right - rect->left >= 2;
}

// Moves both scroll positions by the least that shows the cell. It also works without a window;
// the positions are then kept and SetAllScroll clamps them later.
BOOL CTreeListCtrl::EnsureVisible(CTreeListItem* item, int column)
{
    const int row = GetTreeListItem(item);
    if (row >= 0 && m_nItemHeight > 0) {
        int page = m_rcView.Height() / m_nItemHeight;
        // page becomes the distance from the top row to the last whole row. With 10 whole rows it
        // is 9, so row 15 seen from top row 0 moves the top to 6, and rows 6 to 15 show.
        if (page > 0)
            --page;
        if (row < m_nTopRow)
            m_nTopRow = row;
        else if (row > m_nTopRow + page)
            m_nTopRow = row - page;
    }
    int left = GetColumnX(column);
    int right;
    if (left < 0) {
        // A column that isn't displayed counts as an empty span at the right end of the content,
        // so the view moves there if the content is wider than the client.
        left = GetWidth();
        right = left;
    } else {
        right = left + m_columns[column]->m_nWidth;
        // Column 0 skips the tree indent of 16 pixels per level below the first, so a level 3 item
        // aims 32 pixels further right.
        if (column == 0 && item)
            left += (item->m_nLevel - 1) * 16;
    }
    const int clientWidth = m_rcClient.Width();
    if (left <= m_nScrollX)
        m_nScrollX = left;
    else if (right > m_nScrollX + clientWidth)
        m_nScrollX = (right - left <= clientWidth) ? right - clientWidth : left;
    if (m_hWnd) {
        SetAllScroll();
        Invalidate();
        if (m_header)
            m_header->Invalidate();
    }
    return TRUE;
}

// ---- layout and scroll bars ----

void CTreeListCtrl::Layout()
{
    if (!m_header || !m_tip || !m_hWnd)
        return;
    m_tip->Hide();
    SetAllScroll();
    // Gives the header the whole client rectangle and takes back the strip it wants. A zero-height
    // strip leaves the whole client to the view; one as tall as the client leaves a view of zero
    // height rather than a negative one.
    const auto place = [this] {
        m_rcHeader = m_rcClient;
        m_rcView = m_rcClient;
        CRect asked = m_rcHeader;
        m_header->SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(static_cast<RECT*>(&asked)));
        m_rcHeader = asked;
        if (m_rcHeader.Height() == 0)
            m_rcView = m_rcClient;
        else if (m_rcHeader.Height() >= m_rcClient.Height())
            m_rcView.SetRect(m_rcClient.left, m_rcHeader.bottom, m_rcClient.right, m_rcHeader.bottom);
        else
            m_rcView.top = m_rcHeader.bottom;
    };
    place();
    // The second round settles what the first changed. Say the content is 250 wide, the client has
    // grown to 300 and the offset is still 40: the first pass keeps the bar for the offset but
    // resets it to 0, the second drops the bar, and header and view are placed again in the larger
    // client.
    SetAllScroll();
    place();
}

// Decides which bars show, derives m_rcClient from that, clamps both positions and publishes the
// ranges. It moves neither header nor view; Layout does that.
void CTreeListCtrl::SetAllScroll()
{
    if (!m_hWnd)
        return;
    CRect window;
    GetClientRect(&window);
    const int frame = (CWnd::GetExStyle() & WS_EX_CLIENTEDGE) ? 2 : 1;
    int W = std::max(0, window.Width() - 2 * frame);
    int H = std::max(0, window.Height() - 2 * frame);
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cy = ::GetSystemMetrics(SM_CYHSCROLL);
    const int total = GetWidth();
    const int headerHeight = m_header ? m_header->GetHeight() : 0;
    const int rows = GetVisibleCount();
    // Computed in 64 bits, because rows times height can pass the int range: 200 million rows of
    // 20 pixels make 4,000 million.
    const long long height = headerHeight + static_cast<long long>(rows) * m_nItemHeight;
    bool h = false;
    bool v = false;
    // Each bar takes space from the other direction, so one can force the other. With 300 pixels
    // of width, 290 of columns and a 17-pixel vertical bar, the columns fit until the vertical bar
    // appears; then 283 is too narrow and the horizontal bar comes too.
    if (W < total) {
        h = true;
        v = H - cy < height;
    } else {
        v = H < height;
        h = v && W - cx < total;
    }
    // A position other than 0 keeps its bar even when the content would fit, so the user can still
    // scroll back.
    h = h || m_nScrollX > 0;
    v = v || m_nTopRow > 0;
    if (v)
        W = std::max(0, W - cx);
    if (h)
        H = std::max(0, H - cy);
    m_bHBar = h;
    m_bVBar = v;
    m_rcClient.SetRect(frame, frame, frame + W, frame + H);

    SCROLLINFO info = ScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
    if (W < total) {
        info.nMin = 0;
        info.nMax = total - 1;
        info.nPage = static_cast<UINT>(W);
        // This branch has W below total, so the upper limit can't be negative.
        m_nScrollX = std::max(0, std::min(m_nScrollX, total - 1 - W));
    } else {
        m_nScrollX = 0;
    }
    info.nPos = m_nScrollX;
    CWnd::SetScrollInfo(SB_HORZ, &info, TRUE);

    info = ScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
    const int viewHeight = std::max(0, H - headerHeight);
    // A top row above 0 keeps a real range even if the rows would fit; unlike the horizontal
    // offset, it isn't reset here but stays until scrolled back.
    if (m_nItemHeight > 0 && (H < height || m_nTopRow > 0)) {
        info.nMin = 0;
        info.nMax = std::max(0, rows - 1);
        info.nPage = static_cast<UINT>(std::max(1, viewHeight / m_nItemHeight));
        m_nTopRow = std::max(0, std::min(m_nTopRow, info.nMax));
    } else {
        m_nTopRow = 0;
    }
    info.nPos = m_nTopRow;
    CWnd::SetScrollInfo(SB_VERT, &info, TRUE);
}

void CTreeListCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    Layout();
}

void CTreeListCtrl::OnEnable(BOOL enable)
{
    CWnd::OnEnable(enable);
    if (m_header)
        m_header->EnableWindow(enable);
    if (m_tip)
        m_tip->EnableWindow(enable);
    Invalidate();
}

namespace tree_list_ctrl {

// The new position of a scroll message; `line` is one step.
int ScrollTo(UINT code, UINT track, const SCROLLINFO& info, int line)
{
    const int page = static_cast<int>(info.nPage);
    // The highest position that still fills a page: 100 rows (nMax 99) with a page of 10 give 90.
    // If the content is shorter than a page, it is nMin.
    const int top = std::max(info.nMin, info.nMax - std::max(page - 1, 0));
    int pos = info.nPos;
    switch (code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN:
        if (pos <= info.nMax - page)
            pos += line;
        break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = top; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: pos = static_cast<int>(track); break;
    default: break;
    }
    // Unhandled codes pass through here too, so the result lies in the valid range whatever the
    // message held.
    return std::max(info.nMin, std::min(pos, top));
}

}  // namespace tree_list_ctrl

using namespace tree_list_ctrl;

void CTreeListCtrl::OnVScroll(UINT code, UINT pos, CScrollBar*)
{
    SCROLLINFO info = ScrollInfo(SIF_ALL);
    CWnd::GetScrollInfo(SB_VERT, &info);
    // The position in the message has only 16 bits, so it is the last resort. A drag of the
    // control's own thumb supplies m_nThumbPos; otherwise a nonzero nTrackPos is used.
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION)
        pos = static_cast<UINT>(m_nThumbBar == SB_VERT ? m_nThumbPos
                                : info.nTrackPos ? info.nTrackPos : static_cast<int>(pos));
    m_nTopRow = ScrollTo(code, pos, info, 1);
    // Back at the top with rows that all fit, the bar is no longer needed. Its width returns to
    // the client, so header and view must be placed again; in other cases refreshing the bars is
    // enough.
    if (m_nTopRow == info.nMin && m_nItemHeight > 0 &&
        m_rcClient.Height() / m_nItemHeight >= info.nMax - info.nMin + 1)
        Layout();
    else
        SetAllScroll();
    Invalidate();
}

void CTreeListCtrl::OnHScroll(UINT code, UINT pos, CScrollBar*)
{
    SCROLLINFO info = ScrollInfo(SIF_ALL);
    CWnd::GetScrollInfo(SB_HORZ, &info);
    if (m_nThumbBar == SB_HORZ && (code == SB_THUMBTRACK || code == SB_THUMBPOSITION))
        pos = static_cast<UINT>(m_nThumbPos);
    // The unit here is pixels, so an arrow step moves the content by one pixel.
    m_nScrollX = ScrollTo(code, pos, info, 1);
    if (m_nScrollX == info.nMin && GetWidth() <= m_rcClient.Width())
        Layout();
    else
        SetAllScroll();
    // Header and rows are painted at once, not at the next paint message, so the columns stay
    // under their titles while the thumb is dragged.
    if (m_header)
        m_header->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CTreeListCtrl::OnMouseWheel(UINT, short delta, CPoint)
{
    if (m_tip)
        m_tip->Hide();
    // Posting a scroll message sends the wheel through OnVScroll with its clamping and layout. One
    // wheel message moves one page, however large its delta.
    PostMessage(WM_VSCROLL, delta / 120 > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    return TRUE;
}

void CTreeListCtrl::OnDestroy()
{
    CWnd::OnDestroy();
    m_order.clear();
    m_sort.clear();
    DeleteAllItems();
}

UINT CTreeListCtrl::OnGetDlgCode()
{
    // In a dialog, this keeps the arrow keys, Tab, Enter and Escape coming to the control instead
    // of serving dialog navigation.
    return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
}

// ---- the model's hooks ----

LRESULT CTreeListCtrl::Notify(int code, CTreeListItem* item, int column)
{
    CWnd* parent = m_hWnd ? GetParent() : nullptr;
    // Without a parent the answer is 0, which isn't negative and so vetoes nothing.
    if (!parent)
        return 0;
    NMTREELIST record{};
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    record.hdr.code = static_cast<UINT>(code);
    record.pItem = item;
    record.iCol = column < 0 ? 0 : column;
    // Sent, not posted: the record lives on the stack, and the caller needs the parent's answer
    // before it goes on.
    return parent->SendMessage(WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

// The parent told is this control's own, and the header names this control; the source travels in
// the record, as it may be a different tree-list control.
LRESULT CTreeListCtrl::NotifyDrop(int code, CTreeListCtrl* source, CTreeListItem* item)
{
    CWnd* parent = m_hWnd ? GetParent() : nullptr;
    if (!parent)
        return 0;
    NMTREELISTDROP record{};
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    record.hdr.code = static_cast<UINT>(code);
    record.pSource = source;
    record.pItem = item;
    return parent->SendMessage(WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

void CTreeListCtrl::Changed(bool layout)
{
    if (!m_hWnd)
        return;
    // While the caller holds redrawing (a long fill), the layout waits for
    // the end of the hold: one layout instead of one per change.
    if (IsRedrawHeld()) {
        // The flag accumulates, so one change that needs a layout is enough, whatever plain
        // changes follow it.
        m_bLayoutPending = m_bLayoutPending || layout;
        return;
    }
    if (layout)
        Layout();
    Invalidate();
    if (m_header)
        m_header->Invalidate();
}

// Calls must come in pairs. If the caller already holds redrawing, the model's off raises the
// count to 1 and its on lowers it to 0, with the hold untouched. With no outer hold, the first off
// and the last on reach the window, and pairs nested between them are only counted.
void CTreeListCtrl::SetRedraw(bool on)
{
    if (!m_hWnd)
        return;
    // The model's bracket inside a hold of the caller's leaves that hold.
    if (!on && (IsRedrawHeld() || m_nInnerHolds > 0)) {
        ++m_nInnerHolds;
        return;
    }
    if (on && m_nInnerHolds > 0) {
        --m_nInnerHolds;
        return;
    }
    CWnd::SetRedraw(on ? TRUE : FALSE);
}

LRESULT CTreeListCtrl::OnSetRedrawMessage(WPARAM on, LPARAM)
{
    // The default handling comes first, so that IsRedrawHeld below reports the state after this
    // message.
    Default();
    if (on && m_bLayoutPending && !IsRedrawHeld()) {
        // Cleared before Layout runs, so a new request raised meanwhile isn't lost.
        m_bLayoutPending = false;
        Layout();
        Invalidate();
        if (m_header)
            m_header->Invalidate();
    }
    return 0;
}

// Ends an edit cycle on this item before the model lets go of it, so that no edit state refers to
// a freed item. Other items pass straight to the model.
void CTreeListCtrl::ItemFreeing(CTreeListItem* item)
{
    if (item == m_pEditItem && GetState(TLS_MODIFY)) {
        // The cycle ends without a word about an item that is going away.
        SetState(0, TLS_MODIFY | TLS_UPDATING);
        // The false argument suppresses the notification.
        CancelControl(false);
        m_pSaved.reset();
        m_nEditCol = -1;
    }
    CTreeListModel::ItemFreeing(item);
}

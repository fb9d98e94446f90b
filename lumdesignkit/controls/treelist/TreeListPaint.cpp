// Painting of CTreeListCtrl (CTreeListCtrl.h): background, rows with their
// tree lines, buttons, boxes, images and texts, grid lines, selection and
// focus, the frame and the scroll bars; and the shared helpers of
// TreeListPaint.h. Only the rows between the top row and the end of the
// view are visited: the top row's item is found by skipping whole
// subtrees and the rows below by the shown-order walk.
#include "lumdesignkit/controls/treelist/TreeListPaint.h"

#include "lumdesignkit/controls/treelist/CTreeListCtrl.h"

#include "lumuikit/resources/KitCursors.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/AfxWin.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>

// ---- CTreeListDC ----

CTreeListDC::CTreeListDC(CDC* target) : m_target(target)
{
    // The bitmap covers just the target's clip box, so a small repaint costs a small buffer. Both
    // early returns leave before m_offScreen is set, and the destructor then copies nothing.
    target->GetClipBox(&m_clip);
    if (m_clip.IsRectEmpty() || !CreateCompatibleDC(target))
        return;
    if (!m_bitmap.CreateCompatibleBitmap(target, m_clip.Width(), m_clip.Height())) {
        // Without its bitmap the memory DC would draw into the one-pixel default surface, so it is
        // given up.
        DeleteDC();
        return;
    }
    m_oldBitmap = SelectObject(&m_bitmap);
    // Shifting the origin lets the drawing code keep the target's coordinates: with a clip box at
    // (40, 100), a point drawn at (40, 100) lands on bitmap pixel (0, 0).
    SetWindowOrg(m_clip.left, m_clip.top);
    m_offScreen = true;
}

CTreeListDC::~CTreeListDC()
{
    if (!m_offScreen)
        return;
    // The source corner is clip.left, clip.top and not 0, 0, because the window origin set in the
    // constructor still applies to this DC.
    m_target->BitBlt(m_clip.left, m_clip.top, m_clip.Width(), m_clip.Height(), this, m_clip.left, m_clip.top,
                     SRCCOPY);
    // The bitmap must be out of the DC before it is destroyed, since GDI does not delete a bitmap
    // that is still selected.
    SelectObject(m_oldBitmap);
}

// ---- CTreeListResource ----

namespace tree_list_resource {

// Its address, not its value, serves as the module handle: no other object in the process can
// share it, so the cursor ids registered under it cannot clash with those of a real module.
const char kTreeListModuleTag = 0;

struct CursorRow {
    int id;
    lumuikit::KitCursorShape shape;
};

// The control's cursors are pictures of the kit's (KitCursors.h): a hand
// over the parts a click acts on, the pointer with a box where a drop is
// allowed, a slashed circle where it is not, and the dividers of visible
// and of zero-width columns.
const CursorRow kTreeListCursors[] = {
    {TL_IDC_BUTTON, lumuikit::KitCursorShape::Hand},
    {TL_IDC_CHECK, lumuikit::KitCursorShape::Hand},
    {TL_IDC_DROP, lumuikit::KitCursorShape::DropMove},
    {TL_IDC_LOCK, lumuikit::KitCursorShape::Hand},
    {TL_IDC_DIVIDER, lumuikit::KitCursorShape::DividerLeftRight},
    {TL_IDC_DIVIDER_HIDDEN, lumuikit::KitCursorShape::DividerHidden},
    {TL_IDC_NODROP, lumuikit::KitCursorShape::NoDrop},
};

// Atomic, so the getter and setter below can be called from different threads without a lock.
std::atomic<bool> g_layered{true};

}  // namespace tree_list_resource

using namespace tree_list_resource;

HINSTANCE CTreeListResource::Module()
{
    static std::once_flag registered;
    HINSTANCE module = reinterpret_cast<HINSTANCE>(const_cast<char*>(&kTreeListModuleTag));
    // The first call registers the cursors, and callers on other threads wait for it to finish.
    // Nobody therefore gets the handle back before the cursors can be loaded from it.
    std::call_once(registered, [module] {
        for (const CursorRow& cursor : kTreeListCursors)
            plat::RegisterModuleCursor(module, MAKEINTRESOURCEW(cursor.id), lumuikit::KitCursor(cursor.shape));
    });
    return module;
}

// Works as a scope guard: the handle in force before is kept and put back by the destructor.
// Nested guards must end in reverse order of creation, or an outer handle is restored too early.
CTreeListResource::CTreeListResource() : m_previous(AfxGetResourceHandle())
{
    AfxSetResourceHandle(Module());
}

CTreeListResource::~CTreeListResource()
{
    AfxSetResourceHandle(m_previous);
}

HCURSOR TreeListCursor(int id)
{
    // Going through Module() makes sure the cursors are registered, even when no CTreeListResource
    // has been created yet.
    return ::LoadCursorW(CTreeListResource::Module(), MAKEINTRESOURCEW(id));
}

bool TreeListLayeredAvailable()
{
    return g_layered.load();
}

void SetTreeListLayeredAvailable(bool available)
{
    g_layered.store(available);
}

bool RegisterTreeListClass(LPCWSTR name, UINT style, int backgroundColour)
{
    WNDCLASSW wc{};
    wc.style = style;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW_ID));
    // A window class accepts a system colour index plus one in place of a brush. The one is added
    // so that index 0 does not turn into a null brush; index 5, for example, is passed as 6.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(backgroundColour + 1));
    wc.lpszClassName = name;
    return AfxRegisterClass(&wc) != FALSE;
}

// ---- geometry shared with hit testing ----

namespace tree_list_paint {

// Widths of the parts before the text: a check box or an image takes kBox, a lock the narrower
// kLock. Measuring and painting share them, so hit areas and pictures stay aligned.
constexpr int kBox = 16;
constexpr int kLock = 8;
constexpr DWORD kLinesOrButtons = TLC_LINES | TLC_BUTTONS;
constexpr UINT RC_PALETTE_BIT = 0x0100;

// The control's style and the item's own flag must both be set. An item without the flag reserves
// no room, so the parts after it move left.
bool ShowsCheck(DWORD style, const CTreeListItem* item)
{
    return (style & TLC_CHECKBOXES) && (item->m_dwState & TLIS_SHOW_CHECK);
}
bool ShowsLock(DWORD style, const CTreeListItem* item)
{
    return (style & TLC_LOCKBOXES) && (item->m_dwState & TLIS_SHOW_LOCK);
}
bool ShowsImage(DWORD style, const CTreeListItem* item)
{
    return (style & TLC_IMAGES) && (item->m_dwState & TLIS_SHOW_IMAGE);
}

}  // namespace tree_list_paint

using namespace tree_list_paint;

// Must add up to the same distance DrawItemBoxes moves x, or hit testing drifts from the picture.
// An item with all three parts gives 16 + 8 + 16 + 2 = 42.
int CTreeListCtrl::BoxesWidth(const CTreeListItem* item) const
{
    const DWORD style = GetStyle();
    int width = 0;
    if (ShowsCheck(style, item))
        width += kBox;
    if (ShowsLock(style, item))
        width += kLock;
    if (ShowsImage(style, item))
        width += kBox;
    // The gap depends on the style alone, so it is there even for an item that shows neither lock
    // nor image. A control with check boxes only has no gap.
    if (style & (TLC_LOCKBOXES | TLC_IMAGES))
        width += 2;
    return width;
}

// Distance from the left edge of column 0 to where the text's fill starts; the glyphs begin 2
// pixels further on. Levels count from 1, so with lines a level 3 item has two slots for its
// ancestors and one of its own.
int CTreeListCtrl::TextIndent(const CTreeListItem* item) const
{
    const DWORD style = GetStyle();
    const bool slot = (style & kLinesOrButtons) != 0;
    int indent = 2 + BoxesWidth(item);
    if (style & TLC_TREE)
        indent += (item->m_nLevel - 1) * kTreeListSlot + (slot ? kTreeListSlot : 0);
    else if (slot)
        indent += kTreeListSlot;
    return indent;
}

void CTreeListCtrl::GetItemRectTree(const CTreeListItem* item, LPRECT rect) const
{
    const bool slot = (GetStyle() & kLinesOrButtons) != 0;
    // Only the left edge moves, so the caller passes in the cell of column 0. The constants assume
    // a slot 16 wide: level * 16 + 2 includes the item's own slot, and -14 is 2 - 16, which takes
    // that slot away again.
    rect->left += item->m_nLevel * kTreeListSlot + (slot ? 2 : -14) + BoxesWidth(item);
}

void CTreeListCtrl::GetItemRectMain(const CTreeListItem* item, LPRECT rect) const
{
    const bool slot = (GetStyle() & kLinesOrButtons) != 0;
    // 18 is the margin of 2 plus one slot of 16; the level plays no part here.
    rect->left += (slot ? 18 : 2) + BoxesWidth(item);
}

// ---- colours ----

COLORREF CTreeListCtrl::RowColour(int row) const
{
    // IsWindowEnabled needs a window, so before creation the enabled colours are used.
    const bool disabled = m_hWnd && !IsWindowEnabled();
    const COLORREF* set = disabled ? m_crBkDisabled : m_crBk;
    // Entry 0 is the plain colour, 1 is for odd rows and 2 for even ones. DrawRows passes the
    // index in the whole shown list, not the place in the view, so a row keeps its stripe while
    // scrolling.
    if (GetStyle() & TLC_ALT_ROWS)
        return set[(row & 1) ? 1 : 2];
    return set[0];
}

// The plain background without the stripes. DrawItemTreeButton fills its box with it, so buttons
// look alike on odd and even rows.
COLORREF CTreeListCtrl::FaceColour() const
{
    const bool disabled = m_hWnd && !IsWindowEnabled();
    if (GetStyle() & TLC_BK_COLOR)
        return disabled ? m_crBkDisabledExtra : m_crBkExtra;
    return disabled ? m_crBkDisabled[0] : m_crBk[0];
}

// ---- the paint ----

void CTreeListCtrl::OnPaint()
{
    CPaintDC dc(this);
    CPalette* oldPalette = nullptr;
    if (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE_BIT) {
        // The palette has to be selected and realized before anything is drawn, and the old one
        // goes back before the paint DC ends.
        oldPalette = dc.SelectPalette(&m_palette, FALSE);
        dc.RealizePalette();
    }
    // Taking the header out of the clip keeps the rows and the background from painting over it.
    dc.ExcludeClipRect(&m_rcHeader);
    if (GetState(TLS_DOUBLE_BUFFER)) {
        // The buffer reaches the screen in its destructor at the end of this block, which is
        // before the old palette is selected back.
        CTreeListDC buffer(&dc);
        DrawCtrl(buffer.Drawing());
    } else {
        DrawCtrl(&dc);
    }
    if (oldPalette)
        dc.SelectPalette(oldPalette, FALSE);
}

BOOL CTreeListCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased without touching it. DrawBkgnd fills it during the paint,
    // and erasing first would make the control flicker.
    return TRUE;
}

void CTreeListCtrl::DrawCtrl(CDC* dc)
{
    CRect clip;
    dc->GetClipBox(&clip);
    if (clip.IsRectEmpty())
        return;
    // The order matters: rows go over the background, and the frame comes last because it lies
    // inside the client area, where the other steps may have drawn.
    DrawBkgnd(dc, clip);
    DrawRows(dc, clip);
    DrawScrollBars(dc);
    DrawFrame(dc);
}

void CTreeListCtrl::DrawBkgnd(CDC* dc, const CRect& clip)
{
    const bool disabled = !IsWindowEnabled();
    CBitmap& tile = disabled ? m_bmpBkDisabled : m_bmpBk;
    // With the style set but no bitmap loaded, the code falls through to the plain fill.
    if ((GetStyle() & TLC_BK_BITMAP) && !tile.IsEmpty()) {
        CDC source;
        if (source.CreateCompatibleDC(dc)) {
            CBitmap* old = source.SelectObject(&tile);
            const int w = tile.GetWidth();
            const int h = tile.GetHeight();
            CRect client;
            GetClientRect(&client);
            // The tiles follow horizontal scrolling but stay put vertically. With a tile 64 wide
            // and a scroll of 150, the first column starts at -(150 % 64) = -22, so no gap opens
            // at the left.
            for (int y = 0; y < client.bottom; y += h)
                for (int x = -(m_nScrollX % w); x < client.right; x += w)
                    dc->BitBlt(x, y, w, h, &source, 0, 0, SRCCOPY);
            source.SelectObject(old);
        }
        return;
    }
    COLORREF fill = RowColour(0);
    if (GetStyle() & TLC_BK_COLOR)
        fill = disabled ? m_crBkDisabledExtra : m_crBkExtra;
    else
        fill = disabled ? m_crBkDisabled[0] : m_crBk[0];
    dc->FillSolidRect(&clip, fill);
}

void CTreeListCtrl::DrawFrame(CDC* dc)
{
    CRect window;
    GetClientRect(&window);
    if (CWnd::GetExStyle() & WS_EX_CLIENTEDGE)
        dc->DrawEdge(&window, EDGE_SUNKEN, BF_RECT);
    else
        dc->Draw3dRect(&window, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

// The bars lie just outside m_rcClient, to its right and below it. A hidden bar gives an empty
// rectangle, which the other scroll functions and DrawScrollBars test for.
CRect CTreeListCtrl::ScrollTrack(int bar) const
{
    const bool shown = bar == SB_VERT ? m_bVBar : m_bHBar;
    if (!shown)
        return CRect();
    if (bar == SB_VERT)
        return CRect(m_rcClient.right, m_rcClient.top, m_rcClient.right + ::GetSystemMetrics(SM_CXVSCROLL),
                     m_rcClient.bottom);
    return CRect(m_rcClient.left, m_rcClient.bottom, m_rcClient.right,
                 m_rcClient.bottom + ::GetSystemMetrics(SM_CYHSCROLL));
}

CRect CTreeListCtrl::ScrollArrow(int bar, bool end) const
{
    const CRect track = ScrollTrack(bar);
    if (track.IsRectEmpty())
        return CRect();
    CRect box = track;
    if (bar == SB_VERT) {
        // Square buttons, as wide as the bar.
        const int side = std::min(track.Width(), track.Height() / 2);
        if (end)
            box.top = box.bottom - side;
        else
            box.bottom = box.top + side;
    } else {
        // Halving the length keeps the two buttons from overlapping on a short bar: one 17 thick
        // and 20 long gets buttons of 10 and no shaft.
        const int side = std::min(track.Height(), track.Width() / 2);
        if (end)
            box.left = box.right - side;
        else
            box.right = box.left + side;
    }
    return box;
}

CRect CTreeListCtrl::ScrollShaft(int bar) const
{
    CRect shaft = ScrollTrack(bar);
    if (shaft.IsRectEmpty())
        return shaft;
    if (bar == SB_VERT) {
        shaft.top = ScrollArrow(bar, false).bottom;
        shaft.bottom = ScrollArrow(bar, true).top;
    } else {
        shaft.left = ScrollArrow(bar, false).right;
        shaft.right = ScrollArrow(bar, true).left;
    }
    return shaft;
}

// Scales the scroll range to the shaft. A shaft of 200 with range 0 to 99 and page 25 gives a
// thumb of 200 * 25 / 100 = 50; position 30 puts it at (200 - 50) * 30 / (100 - 25) = 60.
CRect CTreeListCtrl::ScrollThumb(int bar) const
{
    const CRect shaft = ScrollShaft(bar);
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_ALL;
    const bool vertical = bar == SB_VERT;
    const int length = vertical ? shaft.Height() : shaft.Width();
    // An empty result means there is nothing to drag: no shaft, no scroll data or a range without
    // extent. The cast is there because GetScrollInfo is not a const method.
    if (shaft.IsRectEmpty() || !const_cast<CTreeListCtrl*>(this)->CWnd::GetScrollInfo(bar, &info) ||
        info.nMax <= info.nMin || length <= 0)
        return CRect();
    const int total = info.nMax - info.nMin + 1;
    const int page = static_cast<int>(info.nPage);
    // At least 8 pixels so it can still be grabbed, but never longer than the shaft. The product
    // is taken in 64 bits because a long list times the shaft length can overflow an int.
    const int thumb = std::min(length, std::max(8, static_cast<int>(static_cast<long long>(length) *
                                                                     std::min(page, total) / total)));
    // While dragged, the thumb stays where the mouse holds it.
    const int pos = m_nThumbBar == bar ? m_nThumbPos : info.nPos;
    // The last position, total - page, maps to the end of the shaft. When the page covers the
    // whole range that difference is 0 or less, and the max avoids dividing by it.
    const int at = static_cast<int>(static_cast<long long>(length - thumb) * (pos - info.nMin) /
                                    std::max(1, total - page));
    CRect box = shaft;
    if (vertical) {
        box.top += at;
        box.bottom = box.top + thumb;
    } else {
        box.left += at;
        box.right = box.left + thumb;
    }
    return box;
}

void CTreeListCtrl::DrawScrollBars(CDC* dc)
{
    // A plain shaft with a thumb, between two arrow buttons.
    for (int bar : {SB_VERT, SB_HORZ}) {
        const CRect track = ScrollTrack(bar);
        if (track.IsRectEmpty())
            continue;
        dc->FillSolidRect(&track, ::GetSysColor(COLOR_SCROLLBAR));
        for (bool end : {false, true}) {
            const CRect arrow = ScrollArrow(bar, end);
            dc->FillSolidRect(&arrow, ::GetSysColor(COLOR_BTNFACE));
            dc->Draw3dRect(&arrow, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
            // A small solid triangle pointing away from the shaft.
            const CPoint centre = arrow.CenterPoint();
            // The glyph is built from this many one-pixel lines. A button of 16 gives 4 lines, 1,
            // 3, 5 and 7 pixels long.
            const int half = std::max(1, std::min(arrow.Width(), arrow.Height()) / 4);
            const COLORREF glyph = ::GetSysColor(COLOR_BTNTEXT);
            for (int step = 0; step < half; ++step) {
                // The first button's lines grow from the tip, the end button's shrink towards it,
                // so the two triangles point in opposite directions.
                const int reach = end ? half - 1 - step : step;
                CRect line;
                if (bar == SB_VERT)
                    line.SetRect(centre.x - reach, centre.y - half / 2 + step, centre.x + reach + 1,
                                 centre.y - half / 2 + step + 1);
                else
                    line.SetRect(centre.x - half / 2 + step, centre.y - reach, centre.x - half / 2 + step + 1,
                                 centre.y + reach + 1);
                dc->FillSolidRect(&line, glyph);
            }
        }
        const CRect thumb = ScrollThumb(bar);
        if (thumb.IsRectEmpty())
            continue;
        dc->FillSolidRect(&thumb, ::GetSysColor(COLOR_BTNFACE));
        dc->Draw3dRect(&thumb, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    }
    // With both bars shown, neither track covers the square where they meet.
    if (m_bVBar && m_bHBar) {
        const CRect corner(m_rcClient.right, m_rcClient.bottom, m_rcClient.right + ::GetSystemMetrics(SM_CXVSCROLL),
                           m_rcClient.bottom + ::GetSystemMetrics(SM_CYHSCROLL));
        dc->FillSolidRect(&corner, ::GetSysColor(COLOR_BTNFACE));
    }
}

void CTreeListCtrl::DrawRows(CDC* dc, const CRect& clip)
{
    // Besides skipping an empty list, this guards the division by the row height below.
    if (GetCount() == 0 || m_nItemHeight <= 0)
        return;
    const int saved = dc->SaveDC();
    // Rows can start left of the view when scrolled and the last one can reach below it; the clip
    // keeps them off the header and the scroll bars.
    dc->IntersectClipRect(&m_rcView);
    CPen pen(PS_SOLID, 1, m_crGrid);
    CPen* oldPen = dc->SelectObject(&pen);
    CFont* oldFont = dc->SelectObject(&m_font);
    dc->SetBkMode(TRANSPARENT);
    const DWORD style = GetStyle();
    const int width = GetWidth();
    CRect row(m_rcView.left - m_nScrollX, m_rcView.top, m_rcView.left - m_nScrollX + width,
              m_rcView.top + m_nItemHeight);
    // Index of the last row to visit, with one added for a partly visible row. A view of 100 with
    // rows of 18 gives 5 + 1, so the walk runs from the top row to top + 6 and the clip cuts what
    // lies below.
    const int end = m_nTopRow + m_rcView.Height() / m_nItemHeight + 1;
    const int shown = GetVisibleCount();
    int r = m_nTopRow;
    // Item and r advance together, so r stays the shown index that RowColour needs. Rows outside
    // the clip are stepped over but not drawn, since the walk has to pass through them.
    for (CTreeListItem* item = GetTreeListItem(r); item && r <= end && r < shown;
         item = GetNextShowItem(item, TRUE), ++r) {
        if (row.bottom > clip.top && row.top < clip.bottom) {
            // Over a background bitmap the row is left unfilled so that the tiles show through.
            if (!(style & TLC_BK_BITMAP))
                dc->FillSolidRect(&row, RowColour(r));
            DrawItem(dc, item, row);
            // The cells' own lines end at the last column; this carries the line on to the right
            // edge of the client area.
            if (style & TLC_GRID_H_FULL) {
                dc->MoveTo(row.right, row.bottom - 1);
                dc->LineTo(m_rcClient.right, row.bottom - 1);
            }
        }
        row.OffsetRect(0, m_nItemHeight);
    }
    // By now row lies one below the last item, so row.top - 1 is that item's bottom line. It is
    // closed off here across all columns when the empty rows below bring no grid of their own.
    if (r > m_nTopRow && (style & TLC_GRID_H) && !(style & (TLC_GRID_H_EMPTY | TLC_GRID_V_EMPTY))) {
        dc->MoveTo(row.left, row.top - 1);
        dc->LineTo(row.right - 1, row.top - 1);
    }
    // r carries on from the last item, so the stripes continue without a break down to the end of
    // the view.
    for (; r <= end; ++r, row.OffsetRect(0, m_nItemHeight))
        DrawEmptyRow(dc, r, row);
    dc->SelectObject(oldFont);
    // The pen is a local object and must be out of the DC before it is destroyed.
    dc->SelectObject(oldPen);
    dc->RestoreDC(saved);
}

void CTreeListCtrl::DrawEmptyRow(CDC* dc, int r, const CRect& row)
{
    const DWORD style = GetStyle();
    if (!(style & TLC_BK_BITMAP))
        dc->FillSolidRect(&row, RowColour(r));
    ForEachCell(row, [&](int column, const CRect& cell) {
        // Column 0 gets its horizontal line only if the tree grid is on as well, as it does for
        // real items.
        if ((style & TLC_GRID_H_EMPTY) && (column != 0 || (style & TLC_GRID_TREE))) {
            dc->MoveTo(cell.left, cell.bottom - 1);
            dc->LineTo(column != 0 ? cell.right : cell.right - 1, cell.bottom - 1);
        }
        if (style & TLC_GRID_V_EMPTY) {
            dc->MoveTo(cell.right - 1, cell.bottom - 1);
            // LineTo leaves out its end point, so the line runs to cell.top - 1 to include the
            // cell's top pixel.
            dc->LineTo(cell.right - 1, cell.top - 1);
        }
    });
    if ((style & TLC_GRID_H_EMPTY) && (style & TLC_GRID_H_FULL)) {
        dc->MoveTo(row.right, row.bottom - 1);
        dc->LineTo(m_rcClient.right, row.bottom - 1);
    }
}

void CTreeListCtrl::DrawItem(CDC* dc, CTreeListItem* item, const CRect& row)
{
    // The row fill goes first; the cells then draw over it.
    DrawItemBkgnd(dc, item, row);
    ForEachCell(row, [&](int column, const CRect& cell) {
        // Leaves the lambda for this cell only, so a column scrolled out of view does not stop
        // those after it.
        if (cell.right <= m_rcView.left || cell.left >= m_rcView.right)
            return;
        if (column == 0 && (GetStyle() & TLC_TREE))
            DrawItemTree(dc, item, column, cell);
        else if (column == 0)
            DrawItemMain(dc, item, column, cell);
        else
            DrawItemList(dc, item, column, cell);
    });
    if (item == m_pFocusItem) {
        // The focus rectangle is drawn after the cells, and kept off the grid lines at the bottom
        // and right.
        CRect focus = row;
        if (GetStyle() & TLC_GRID_H)
            focus.bottom -= 1;
        if (GetStyle() & TLC_GRID_V)
            focus.right -= 1;
        const bool disabled = !IsWindowEnabled();
        const COLORREF bk = (GetStyle() & (TLC_BK_BITMAP | TLC_BK_COLOR))
                                ? (disabled ? m_crBkDisabledExtra : m_crBkExtra)
                                : (disabled ? m_crBkDisabled[0] : m_crBk[0]);
        // The colours are set for this one call and put back, because the same DC goes on to paint
        // the next rows.
        const COLORREF oldBk = dc->SetBkColor(bk);
        const COLORREF oldText = dc->SetTextColor(m_crText);
        dc->DrawFocusRect(&focus);
        dc->SetBkColor(oldBk);
        dc->SetTextColor(oldText);
    }
}

void CTreeListCtrl::DrawItemBkgnd(CDC* dc, CTreeListItem* item, const CRect& row)
{
    const DWORD style = GetStyle();
    CRect fill = row;
    if (style & TLC_GRID_H)
        fill.bottom -= 1;
    if (style & TLC_GRID_V)
        fill.right -= 1;
    // The drop target's fill takes precedence over the selection, and it covers the row whatever
    // the selection style is.
    if (item == m_pTargetItem) {
        dc->FillSolidRect(&fill, m_crSelectColumn);
        return;
    }
    // Without full-row selection nothing is filled here; DrawItemText then fills each cell behind
    // its text.
    if (!(item->m_dwState & TLIS_SELECTED) || !(style & TLC_SEL_FULL_ROW))
        return;
    COLORREF colour;
    // In multi-select mode the primary item has one colour and the other selected items another.
    // Without the focus, the selection shows only with TLC_SEL_ALWAYS.
    if (GetState(TLS_FOCUS))
        colour = ((style & TLC_MULTI_SELECT) && item != GetSelectedItem()) ? m_crBkSelected : m_crSelected;
    else if (style & TLC_SEL_ALWAYS)
        colour = m_crNoFocus;
    else
        return;
    // Saved so that the exclusions below end with this fill; if they stayed, DrawItemBoxes could
    // not draw in those places.
    const int saved = dc->SaveDC();
    const int x0 = GetColumnX(0);
    if (x0 >= 0 && m_columns[0]->m_nWidth > 0) {
        // The boxes and the image keep their own look on the fill.
        const bool slot = (style & (TLC_LINES | TLC_BUTTONS)) != 0;
        // Must give the same start as DrawItemTree and DrawItemMain use for the boxes, or the
        // holes in the fill miss the pictures.
        int x = row.left + x0 + 2 + ((style & TLC_TREE) ? (item->m_nLevel - 1) * kTreeListSlot + (slot ? kTreeListSlot : 0) : 0);
        const int y = row.top + (row.Height() - kBox) / 2;
        // Cuts one part out of the clip and moves x past it, so the calls must follow the drawing
        // order: check, lock, image.
        const auto exclude = [&](int w) {
            dc->ExcludeClipRect(x, y, x + w, y + kBox);
            x += w;
        };
        if (ShowsCheck(style, item))
            exclude(kBox);
        if (ShowsLock(style, item))
            exclude(kLock);
        if (ShowsImage(style, item))
            exclude(kBox);
    }
    dc->FillSolidRect(&fill, colour);
    dc->RestoreDC(saved);
}

// Draws the parts before the text and returns the x where the text area starts. Widths and order
// have to match BoxesWidth and the exclusions in DrawItemBkgnd.
int CTreeListCtrl::DrawItemBoxes(CDC* dc, CTreeListItem* item, int x, const CRect& cell, bool tree)
{
    const DWORD style = GetStyle();
    // Centres the boxes vertically: in a row 20 high they start 2 pixels down.
    const int y = cell.top + (cell.Height() - kBox) / 2;
    const bool blend = item == m_pTargetItem || item == m_pHoverItem;
    const UINT how = ILD_TRANSPARENT | (blend ? UINT(ILD_BLEND25) : 0u);
    if (ShowsCheck(style, item)) {
        // The strip's image 0 is the empty box; check value n is image n + 1.
        m_checks.Draw(dc, item->GetCheck() + 1, CPoint(x, y), how);
        x += kBox;
    }
    if (ShowsLock(style, item)) {
        m_locks.Draw(dc, item->GetLock(), CPoint(x, y), how);
        x += kLock;
    }
    if (ShowsImage(style, item)) {
        const bool primary = item == GetSelectedItem();
        int index;
        // Images 0 and 1 are the normal and the expanded picture, 2 and 3 the same for the primary
        // item. Expanded counts only in a tree and only with a child present; other selected items
        // keep the normal pair.
        if (tree && item->IsExpanded() && item->m_pChild)
            index = primary ? item->m_nImage[3] : item->m_nImage[1];
        else
            index = primary ? item->m_nImage[2] : item->m_nImage[0];
        // Without an image list the space is still taken, so the text does not shift.
        if (m_pImageList)
            m_pImageList->Draw(dc, index, CPoint(x, y), how);
        x += kBox;
    }
    if (style & (TLC_LOCKBOXES | TLC_IMAGES))
        x += 2;
    return x;
}

void CTreeListCtrl::DrawItemTree(CDC* dc, CTreeListItem* item, int column, const CRect& cell)
{
    // A margin of 2 on the left and 3 on the right; a column of 5 pixels or less has no room left
    // and draws nothing, not even its grid lines.
    CRect inner(cell.left + 2, cell.top, cell.right - 3, cell.bottom);
    if (inner.IsRectEmpty())
        return;
    const DWORD style = GetStyle();
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&inner);
    const int x = cell.left + 2;
    const int level = item->m_nLevel;
    // Ancestor lines: climb once, keeping the ancestor of each level.
    if (level > 1 && (style & TLC_LINES)) {
        CTreeListItem* up = item->m_pParent;
        // e is the level of up, and its line runs in slot e - 1. For an item at level 3 the parent
        // uses the second slot and the grandparent the first. A line passes through only if that
        // ancestor has a later sibling to lead to.
        for (int e = level - 1; e >= 1 && up; --e, up = up->m_pParent) {
            if (up->m_pNext && (e != 1 || (style & TLC_LINES_AT_ROOT))) {
                const CRect slot(x + (e - 1) * kTreeListSlot, cell.top, x + e * kTreeListSlot, cell.bottom);
                DrawItemTreeLine(dc, cell, slot, 9);
            }
        }
    }
    int boxes = x + (level - 1) * kTreeListSlot;
    if (style & (TLC_LINES | TLC_BUTTONS)) {
        const CRect slot(boxes, cell.top, boxes + kTreeListSlot, cell.bottom);
        int mask;
        // The bits are 1 up, 4 right and 8 down. A child with a later sibling gets 13, a last
        // child 5. At the root the first item gets 12, since nothing lies above it, and a lone one
        // just the stub 4.
        if (level > 1)
            mask = item->m_pNext ? 13 : 5;
        else if ((style & TLC_LINES_AT_ROOT) && (item->m_pNext || item->m_pPrev))
            mask = !item->m_pPrev ? 12 : (item->m_pNext ? 13 : 5);
        else
            mask = 4;
        // The line function checks TLC_LINES itself, so a control with buttons only gets none. The
        // button comes after it to cover the crossing.
        DrawItemTreeLine(dc, cell, slot, mask);
        if ((style & TLC_BUTTONS) && item->m_pChild)
            DrawItemTreeButton(dc, cell, slot, item->IsExpanded() ? 2 : 1);
        boxes += kTreeListSlot;
    }
    const int textX = DrawItemBoxes(dc, item, boxes, cell, true);
    // The clip ends before the text, because the selection fill and the grid lines reach to the
    // cell's edges, outside the inner margins.
    dc->RestoreDC(saved);
    DrawColumnZeroText(dc, item, column, cell, textX);
}

void CTreeListCtrl::DrawItemMain(CDC* dc, CTreeListItem* item, int column, const CRect& cell)
{
    CRect inner(cell.left + 2, cell.top, cell.right - 3, cell.bottom);
    if (inner.IsRectEmpty())
        return;
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&inner);
    // No level indent in a flat list, and passing false keeps the expanded pictures out.
    const int textX = DrawItemBoxes(dc, item, cell.left + 2, cell, false);
    dc->RestoreDC(saved);
    DrawColumnZeroText(dc, item, column, cell, textX);
}

void CTreeListCtrl::DrawColumnZeroText(CDC* dc, CTreeListItem* item, int column, const CRect& cell, int textX)
{
    // The fill stops one pixel above the bottom to leave the horizontal grid line free, but it
    // does cover the vertical one at the right edge. That is why DrawCellGrid runs after the text.
    const CRect fill(textX, cell.top, cell.right, cell.bottom - 1);
    const CRect text(textX + 2, cell.top, cell.right - 3, cell.bottom);
    DrawItemText(dc, fill, text, item, column);
    DrawCellGrid(dc, column, cell, true);
}

void CTreeListCtrl::DrawItemList(CDC* dc, CTreeListItem* item, int column, const CRect& cell)
{
    const CRect fill(cell.left, cell.top, cell.right, cell.bottom - 1);
    const CRect text(cell.left + 2, cell.top, cell.right - 3, cell.bottom);
    DrawItemText(dc, fill, text, item, column);
    DrawCellGrid(dc, column, cell, false);
}

void CTreeListCtrl::DrawCellGrid(CDC* dc, int, const CRect& cell, bool tree)
{
    const DWORD style = GetStyle();
    // In the first column TLC_GRID_TREE decides about the horizontal line, in the others
    // TLC_GRID_H.
    if (tree ? (style & TLC_GRID_TREE) != 0 : (style & TLC_GRID_H) != 0) {
        dc->MoveTo(cell.left, cell.bottom - 1);
        dc->LineTo(tree ? cell.right - 1 : cell.right, cell.bottom - 1);
    }
    if (style & TLC_GRID_V) {
        dc->MoveTo(cell.right - 1, cell.bottom - 1);
        dc->LineTo(cell.right - 1, cell.top - 1);
    }
}

void CTreeListCtrl::DrawItemText(CDC* dc, const CRect& fill, const CRect& text, CTreeListItem* item, int column)
{
    if (fill.IsRectEmpty())
        return;
    const DWORD style = GetStyle();
    COLORREF colour = m_crText;
    if (item == m_pTargetItem) {
        // Only the text colour is chosen here, as DrawItemBkgnd has already filled the target's
        // row.
        colour = m_crTextSelectColumn;
    } else if (item->m_dwState & TLIS_SELECTED) {
        if (GetState(TLS_FOCUS)) {
            COLORREF back;
            // Tested before the selected column, so the column highlight appears only on the
            // primary item.
            if ((style & TLC_MULTI_SELECT) && item != GetSelectedItem()) {
                colour = m_crTextSelected;
                back = m_crBkSelected;
            } else if ((style & TLC_SEL_COLUMN) && column == m_nSelectCol) {
                colour = m_crTextSelectColumn;
                back = m_crSelectColumn;
            } else {
                colour = m_crTextPrimary;
                back = m_crSelected;
            }
            dc->FillSolidRect(&fill, back);
        } else if (style & TLC_SEL_ALWAYS) {
            colour = m_crTextNoFocus;
            // With full-row selection DrawItemBkgnd has already laid down this same colour.
            if (!(style & TLC_SEL_FULL_ROW))
                dc->FillSolidRect(&fill, m_crNoFocus);
        }
    }
    // Read after the fill, so a selected cell without text is still highlighted.
    const char16_t* value = GetItemText(item, column);
    if (!value || !*value)
        return;
    const COLORREF old = dc->SetTextColor(colour);
    // DrawText takes a rectangle it may change, so it gets a copy.
    CRect box = text;
    dc->DrawText(value, -1, &box, m_columns[column]->GetTextFormat());
    dc->SetTextColor(old);
}

// Draws dotted arms from the slot's centre, one for each bit of mask: 1 up, 2 left, 4 right, 8
// down. A mask of 9 is a line straight through.
void CTreeListCtrl::DrawItemTreeLine(CDC* dc, const CRect& cell, const CRect& slot, int mask)
{
    if (!(GetStyle() & TLC_LINES))
        return;
    CRect box;
    box.IntersectRect(&cell, &slot);
    if (box.IsRectEmpty())
        return;
    const int cx = (slot.left + slot.right) / 2 - 1;
    const int cy = (slot.top + slot.bottom) / 2 - 1;
    // SetPixelV marks single points, so each one is tested against the cell; a narrow column cuts
    // the line off at its edge.
    const auto dot = [&](int x, int y) {
        if (box.PtInRect(CPoint(x, y)))
            dc->SetPixelV(x, y, m_crTreeLine);
    };
    if (mask & 2)
        for (int x = cx; x >= slot.left; x -= 2)
            dot(x, cy);
    if (mask & 4)
        for (int x = cx; x < slot.right; x += 2)
            dot(x, cy);
    if (mask & 1)
        for (int y = cy; y >= slot.top; y -= 2)
            dot(cx, y);
    // Every second pixel from the centre. In a row 18 high starting at 0 the centre is 8, so the
    // dots run from 0 to 16 and the next row goes on at 18; even row heights keep the pattern
    // unbroken.
    if (mask & 8)
        for (int y = cy; y < slot.bottom; y += 2)
            dot(cx, y);
}

void CTreeListCtrl::DrawItemTreeButton(CDC* dc, const CRect& cell, const CRect& slot, int mask)
{
    CRect box;
    box.IntersectRect(&cell, &slot);
    if (box.IsRectEmpty())
        return;
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&box);
    // The same centre as in DrawItemTreeLine, so the lines meet the middle of the 9 by 9 box.
    const int cx = (slot.left + slot.right) / 2 - 1;
    const int cy = (slot.top + slot.bottom) / 2 - 1;
    const CRect button(cx - 4, cy - 4, cx + 5, cy + 5);
    dc->FillSolidRect(&button, FaceColour());
    CBrush frame(m_crTreeLine);
    dc->FrameRect(&button, &frame);
    // Bit 4 draws the mark in the line colour instead of black.
    const COLORREF mark = (mask & 4) ? m_crTreeLine : 0x000000;
    dc->FillSolidRect(cx - 2, cy, 5, 1, mark);
    // The horizontal stroke alone is a minus, for an expanded item; bit 1 adds the vertical one to
    // make a plus.
    if (mask & 1)
        dc->FillSolidRect(cx, cy - 2, 1, 5, mark);
    dc->RestoreDC(saved);
}

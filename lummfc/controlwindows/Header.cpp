// "SysHeader32": the header control's messages. Items keep an index (how
// callers name them) and an order (where they show); HDM_LAYOUT places the
// header at the top of a rectangle and gives back the rest. A press on a
// divider drags it: HDN_BEGINTRACK (nonzero refuses), then per move
// HDN_TRACK, or with HDS_FULLDRAG the width itself through
// HDN_ITEMCHANGING/HDN_ITEMCHANGED, and HDN_ENDTRACK at release.
#include "controlwindows/Header_p.h"

#include "controlwindows/CommonControlDraw_p.h"

#include <algorithm>

namespace lummfc::controls {

namespace {

// How far from a divider a press still takes it.
constexpr int kDividerGrip = 4;

} // namespace

// A new header holds no items. Insert and Delete then keep m_items and m_order the same length,
// with m_order a permutation of 0 to n-1.
Header::Header(HWND hwnd) : ControlBase(hwnd) {}

// Gives the height the header would like to have, not the height of its window: 0 when hidden,
// else the text height plus 7, so a 16-pixel font gives 23. HDM_LAYOUT sizes the header from it.
int Header::Height()
{
    if (Style() & HDS_HIDDEN)
        return 0;
    return TextHeight(m_font) + 7;
}

// Finds an item by walking m_order and adding up the widths to its left, in client coordinates.
// With widths 50, 0 and 30 for items 0, 1 and 2 and the order {2, 0, 1}, item 0 spans 30 to 80 and
// item 1 is the empty span at 80. An index that is not in m_order gives an all-zero rectangle.
RECT Header::ItemRect(int index)
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    int x = 0;
    for (int at : m_order) {
        const int width = std::max(m_items[at].width, 0);
        if (at == index)
            return RECT{x, 0, x + width, std::max<LONG>(client.bottom, Height())};
        x += width;
    }
    return RECT{};
}

// Writes the HHT_ flags for a point and returns the item's index, or -1 when no item is there.
// flags must not be null. Outside the client area a vertical and a horizontal flag can be set
// together.
int Header::HitTest(POINT point, UINT* flags)
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    UINT f = 0;
    if (point.y < 0)
        f |= HHT_ABOVE;
    else if (point.y >= client.bottom)
        f |= HHT_BELOW;
    if (point.x < 0)
        f |= HHT_TOLEFT;
    else if (point.x >= client.right)
        f |= HHT_TORIGHT;
    if (f) {
        *flags = f;
        return -1;
    }
    // A divider belongs to the item on its left; a zero-width item's
    // divider is open (HHT_ONDIVOPEN) and wins only past the visible one.
    int x = 0;
    // The divider is tested before the item's body, and items are taken left to right. With two
    // items 100 wide, x from 96 to 104 takes the first one's divider, so the first pixels of the
    // second item belong to its neighbour's divider too.
    for (size_t i = 0; i < m_order.size(); ++i) {
        const int at = m_order[i];
        const int right = x + std::max(m_items[at].width, 0);
        if (std::abs(point.x - right) <= kDividerGrip) {
            int index = at;
            UINT kind = HHT_ONDIVIDER;
            // Zero-width items right of this divider are reached from its
            // right side.
            for (size_t j = i + 1; point.x > right && j < m_order.size() && m_items[m_order[j]].width == 0; ++j) {
                // The last item of a run of zero widths wins. With widths 100, 0, 0 in order, x =
                // 102 gives the third item as HHT_ONDIVOPEN, while x = 98 or 100 gives the first
                // as HHT_ONDIVIDER.
                index = m_order[j];
                kind = HHT_ONDIVOPEN;
            }
            *flags = kind;
            return index;
        }
        if (point.x >= x && point.x < right) {
            *flags = HHT_ONHEADER;
            return at;
        }
        x = right;
    }
    *flags = HHT_NOWHERE;
    return -1;
}

// Sends one HDN_ notification about an item. item may be null when there is nothing to describe,
// as for clicks. The result matters to the callers that ask leave first: for HDN_ITEMCHANGING and
// HDN_BEGINTRACK they take nonzero as a refusal.
LRESULT Header::NotifyItem(UINT code, int index, const HDITEMW* item, int button)
{
    NMHEADERW info{};
    info.iItem = index;
    info.iButton = button;
    info.pitem = const_cast<HDITEMW*>(item);
    return SendNotify(m_hwnd, code, &info.hdr);
}

// Adds an item and returns its index, or -1 for a null description or a negative position; a
// position past the end appends. Fields whose mask bit is missing keep the defaults of Item.
int Header::Insert(int at, const HDITEMW* in)
{
    if (!in || at < 0)
        return -1;
    at = std::min(at, static_cast<int>(m_items.size()));
    Item item;
    if (in->mask & HDI_WIDTH)
        item.width = std::max(in->cxy, 0);
    if (in->mask & HDI_TEXT) {
        // The flag is kept beside the text so that Get can hand LPSTR_TEXTCALLBACKW back instead
        // of copying a string.
        item.textCallback = IsTextCallback(in->pszText);
        item.text = TextIn(in->pszText);
    }
    if (in->mask & HDI_FORMAT)
        item.format = in->fmt;
    if (in->mask & HDI_LPARAM)
        item.lParam = in->lParam;
    if (in->mask & HDI_IMAGE)
        item.image = in->iImage;
    if (in->mask & HDI_BITMAP)
        item.bitmap = in->hbm;
    // Indices at or past the new one move up by one.
    for (int& index : m_order)
        if (index >= at)
            ++index;
    m_items.insert(m_items.begin() + at, std::move(item));
    int order = static_cast<int>(m_order.size());
    // A requested order is capped at the end; without one the item shows at the position equal to
    // its index. Inserting at 1 into the order {1, 0} first renumbers it to {2, 0}, then gives {2,
    // 1, 0}.
    if ((in->mask & HDI_ORDER) && in->iOrder >= 0)
        order = std::min(in->iOrder, order);
    else
        order = std::min(at, order);
    m_order.insert(m_order.begin() + order, at);
    Invalidate();
    return at;
}

// Removes an item and closes the gap in the numbering: deleting item 0 from the order {2, 0, 1}
// leaves {2, 1}, which is renumbered to {1, 0}.
BOOL Header::Delete(int index)
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return FALSE;
    m_items.erase(m_items.begin() + index);
    // This must come before the renumbering, after which the item that followed would carry the
    // same number and the search could take the wrong entry.
    m_order.erase(std::find(m_order.begin(), m_order.end(), index));
    for (int& at : m_order)
        if (at > index)
            --at;
    if (m_pressed == index)
        m_pressed = -1;
    // A drag of the deleted item ends without HDN_ENDTRACK. m_tracking is cleared before the
    // capture is let go, because ReleaseCapture sends WM_CAPTURECHANGED back here at once.
    if (m_tracking == index) {
        m_tracking = -1;
        if (GetCapture() == m_hwnd)
            ReleaseCapture();
    }
    Invalidate();
    return TRUE;
}

// Fills just the fields asked for in out->mask. For HDI_TEXT the caller must supply pszText and
// cchTextMax, except that a callback item replaces the pointer and leaves the buffer alone.
BOOL Header::Get(int index, HDITEMW* out)
{
    if (!out || index < 0 || index >= static_cast<int>(m_items.size()))
        return FALSE;
    const Item& item = m_items[index];
    if (out->mask & HDI_WIDTH)
        out->cxy = item.width;
    if (out->mask & HDI_TEXT) {
        if (item.textCallback)
            out->pszText = LPSTR_TEXTCALLBACKW;
        else
            CopyOut(item.text, out->pszText, out->cchTextMax);
    }
    if (out->mask & HDI_FORMAT)
        out->fmt = item.format;
    if (out->mask & HDI_LPARAM)
        out->lParam = item.lParam;
    if (out->mask & HDI_IMAGE)
        out->iImage = item.image;
    if (out->mask & HDI_BITMAP)
        out->hbm = item.bitmap;
    // The order is not stored in the item; it is the place of the index in m_order.
    if (out->mask & HDI_ORDER)
        out->iOrder = static_cast<int>(std::find(m_order.begin(), m_order.end(), index) - m_order.begin());
    return TRUE;
}

// Changes the masked fields. With notify set the parent is asked first and can refuse, which
// returns FALSE with nothing changed.
BOOL Header::Set(int index, const HDITEMW* in, bool notify)
{
    if (!in || index < 0 || index >= static_cast<int>(m_items.size()))
        return FALSE;
    if (notify && NotifyItem(HDN_ITEMCHANGINGW, index, in) != 0)
        return FALSE;
    // The index is checked again because the parent may have deleted items while it handled
    // HDN_ITEMCHANGING.
    if (index >= static_cast<int>(m_items.size()))
        return FALSE;
    Item& item = m_items[index];
    if (in->mask & HDI_WIDTH)
        item.width = std::max(in->cxy, 0);
    if (in->mask & HDI_TEXT) {
        item.textCallback = IsTextCallback(in->pszText);
        item.text = TextIn(in->pszText);
    }
    if (in->mask & HDI_FORMAT)
        item.format = in->fmt;
    if (in->mask & HDI_LPARAM)
        item.lParam = in->lParam;
    if (in->mask & HDI_IMAGE)
        item.image = in->iImage;
    if (in->mask & HDI_BITMAP)
        item.bitmap = in->hbm;
    // The new place counts after the item has been taken out: moving item 0 to place 2 in {0, 1,
    // 2} goes through {1, 2} to {1, 2, 0}. A place out of range is ignored and the other fields
    // still apply, whereas Insert caps it.
    if ((in->mask & HDI_ORDER) && in->iOrder >= 0 && in->iOrder < static_cast<int>(m_order.size())) {
        m_order.erase(std::find(m_order.begin(), m_order.end(), index));
        m_order.insert(m_order.begin() + in->iOrder, index);
    }
    Invalidate();
    // Sent after the fields are stored, so a handler that reads the item back gets the new values.
    if (notify)
        NotifyItem(HDN_ITEMCHANGEDW, index, in);
    return TRUE;
}

// Handles one step of a divider drag. Without HDS_FULLDRAG a step that is not final just reports
// HDN_TRACK and leaves the stored width alone. Dragging past the item's left edge gives width 0,
// not a negative one.
void Header::SetWidthByUser(int index, int width, bool final)
{
    HDITEMW change{};
    change.mask = HDI_WIDTH;
    change.cxy = std::max(width, 0);
    if (final || (Style() & HDS_FULLDRAG))
        Set(index, &change, true);
    else
        NotifyItem(HDN_TRACKW, index, &change);
}

// Starts a drag on a divider or a press on an item. OnMouseMove and OnButtonUp carry on from
// m_tracking or m_pressed, and a double click is reported without starting either.
void Header::OnButtonDown(POINT point, bool doubleClick)
{
    UINT flags = 0;
    const int index = HitTest(point, &flags);
    if (index < 0)
        return;
    if (flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) {
        if (doubleClick) {
            NotifyItem(HDN_DIVIDERDBLCLICKW, index, nullptr);
            return;
        }
        HDITEMW current{};
        current.mask = HDI_WIDTH;
        current.cxy = m_items[index].width;
        if (NotifyItem(HDN_BEGINTRACKW, index, &current) != 0)
            return;
        m_tracking = index;
        // Keeps the divider from jumping to the pointer. A press at 103 on a divider at 100 stores
        // 3, so moving to 153 puts the divider at 150.
        m_trackOffset = point.x - ItemRect(index).right;
        SetCapture(m_hwnd);
        return;
    }
    if (doubleClick) {
        NotifyItem(HDN_ITEMDBLCLICKW, index, nullptr);
        return;
    }
    // Without HDS_BUTTONS a press on an item is not remembered, so OnButtonUp sends no
    // HDN_ITEMCLICK.
    if (Style() & HDS_BUTTONS) {
        m_pressed = index;
        m_pressedIn = true;
        SetCapture(m_hwnd);
        Invalidate();
    }
}

void Header::OnMouseMove(POINT point)
{
    if (m_tracking >= 0) {
        const RECT rect = ItemRect(m_tracking);
        // The width is measured from the item's current left edge, read on each move, so the
        // result does not build up from earlier steps.
        SetWidthByUser(m_tracking, point.x - m_trackOffset - rect.left, false);
        return;
    }
    if (m_pressed >= 0) {
        const bool in = InRect(ItemRect(m_pressed), point);
        // Repaints just when the pointer crosses the item's edge, which is when it changes between
        // sunken and raised.
        if (in != m_pressedIn) {
            m_pressedIn = in;
            Invalidate();
        }
    }
}

void Header::OnButtonUp(POINT point)
{
    if (m_tracking >= 0) {
        const int index = m_tracking;
        // Cleared before ReleaseCapture, so that the WM_CAPTURECHANGED it causes does not look
        // like a cancelled drag.
        m_tracking = -1;
        if (GetCapture() == m_hwnd)
            ReleaseCapture();
        HDITEMW final{};
        final.mask = HDI_WIDTH;
        final.cxy = std::max<int>(point.x - m_trackOffset - ItemRect(index).left, 0);
        NotifyItem(HDN_ENDTRACKW, index, &final);
        // The parent may have deleted the item during HDN_ENDTRACK. With HDS_FULLDRAG the last
        // move has usually stored this width already, and the comparison then spares a second pair
        // of change notifications; otherwise this is where the width is first stored.
        if (index < static_cast<int>(m_items.size()) && m_items[index].width != final.cxy)
            SetWidthByUser(index, final.cxy, true);
        return;
    }
    if (m_pressed >= 0) {
        const int index = m_pressed;
        // A click needs both the last known state and the release point to be inside the item;
        // releasing elsewhere cancels it silently.
        const bool in = m_pressedIn && InRect(ItemRect(index), point);
        m_pressed = -1;
        if (GetCapture() == m_hwnd)
            ReleaseCapture();
        Invalidate();
        // Sent last, when the press is over and the capture released, because the handler may
        // change the items or open a window.
        if (in)
            NotifyItem(HDN_ITEMCLICKW, index, nullptr, 0);
    }
}

LRESULT Header::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case HDM_GETITEMCOUNT: return static_cast<LRESULT>(m_items.size());
    case HDM_INSERTITEMW: return Insert(static_cast<int>(wParam), reinterpret_cast<const HDITEMW*>(lParam));
    case HDM_DELETEITEM: return Delete(static_cast<int>(wParam));
    case HDM_GETITEMW: return Get(static_cast<int>(wParam), reinterpret_cast<HDITEMW*>(lParam));
    case HDM_SETITEMW: return Set(static_cast<int>(wParam), reinterpret_cast<const HDITEMW*>(lParam), true);
    case HDM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        const int index = static_cast<int>(wParam);
        // Checked here because ItemRect answers an unknown index with an empty rectangle, which a
        // caller could take for a zero-width item.
        if (!rect || index < 0 || index >= static_cast<int>(m_items.size()))
            return FALSE;
        *rect = ItemRect(index);
        return TRUE;
    }
    case HDM_HITTEST: {
        auto* hit = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (!hit)
            return -1;
        hit->iItem = HitTest(hit->pt, &hit->flags);
        return hit->iItem;
    }
    // Works out the placing without moving the window; the caller applies the WINDOWPOS. For an
    // area 200 wide and 100 high at 0,0 and a height of 23, it gives a 200 by 23 header and moves
    // the area's top to 23.
    case HDM_LAYOUT: {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        if (!layout || !layout->prc || !layout->pwpos)
            return FALSE;
        RECT& area = *layout->prc;
        // Capped at the area's height, so the top never passes the bottom; an area that is already
        // upside down gives 0.
        const int height = std::min<int>(Height(), std::max<LONG>(area.bottom - area.top, 0));
        WINDOWPOS& place = *layout->pwpos;
        place = WINDOWPOS{};
        place.hwnd = m_hwnd;
        place.x = area.left;
        place.y = area.top;
        place.cx = area.right - area.left;
        place.cy = height;
        place.flags = SWP_NOZORDER | SWP_NOACTIVATE;
        area.top += height;
        return TRUE;
    }
    case HDM_ORDERTOINDEX: {
        const size_t order = wParam;
        return order < m_order.size() ? m_order[order] : static_cast<LRESULT>(order);
    }
    case HDM_GETORDERARRAY: {
        auto* out = reinterpret_cast<int*>(lParam);
        if (!out || wParam != m_order.size())
            return FALSE;
        std::copy(m_order.begin(), m_order.end(), out);
        return TRUE;
    }
    case HDM_SETORDERARRAY: {
        const auto* in = reinterpret_cast<const int*>(lParam);
        if (!in || wParam != m_order.size())
            return FALSE;
        std::vector<int> order(in, in + wParam);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // A sorted permutation of 0 to n-1 has i at place i. {2, 0, 0} sorts to {0, 0, 2} and
        // fails at place 1. Anything else must be refused, as m_order's entries are used directly
        // as indices into m_items.
        for (size_t i = 0; i < sorted.size(); ++i)
            if (sorted[i] != static_cast<int>(i))
                return FALSE;
        m_order = std::move(order);
        Invalidate();
        return TRUE;
    }
    // Stores the handle and returns the one it replaces.
    case HDM_SETIMAGELIST: {
        HIMAGELIST previous = m_images;
        m_images = reinterpret_cast<HIMAGELIST>(lParam);
        Invalidate();
        return reinterpret_cast<LRESULT>(previous);
    }
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(m_images);
    case WM_SETREDRAW: m_redraw.Set(m_hwnd, wParam != 0); return 0;
    case WM_SETFONT:
        m_font = reinterpret_cast<HANDLE>(wParam);
        if (LOWORD(lParam))
            Invalidate();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(m_font);
    case WM_PAINT: Paint(); return 0;
    // Claims the background is erased: Paint fills the whole client area itself, so erasing first
    // would just flicker.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN: OnButtonDown(PointOf(lParam), false); return 0;
    case WM_LBUTTONDBLCLK: OnButtonDown(PointOf(lParam), true); return 0;
    case WM_MOUSEMOVE: OnMouseMove(PointOf(lParam)); return 0;
    case WM_LBUTTONUP: OnButtonUp(PointOf(lParam)); return 0;
    case WM_RBUTTONUP: {
        NMHDR header{};
        SendNotify(m_hwnd, NM_RCLICK, &header);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Losing the capture to another window drops the drag or press without telling the parent.
        // Widths already applied by HDS_FULLDRAG stay.
        if (reinterpret_cast<HWND>(lParam) != m_hwnd && (m_tracking >= 0 || m_pressed >= 0)) {
            m_tracking = -1;
            m_pressed = -1;
            Invalidate();
        }
        return 0;
    case WM_SIZE:
    case WM_STYLECHANGED: Invalidate(); return 0;
    default: break;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

// CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK; without it the double-click
// notifications would never be sent.
bool RegisterHeaderClass()
{
    RegisterControlClass(WC_HEADERW, &ControlProc<Header>, CS_DBLCLKS);
    return true;
}

} // namespace lummfc::controls

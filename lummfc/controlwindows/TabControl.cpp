// "SysTabControl32": the tab control's messages. TCM_SETCURSEL changes the
// selection quietly; a click or a key asks the parent first
// (TCN_SELCHANGING, TRUE refuses) and tells it after (TCN_SELCHANGE).
#include "controlwindows/TabControl_p.h"

#include "controlwindows/CommonControlDraw_p.h"

#include <algorithm>

namespace lummfc::controls {

// Keeps the tabs, the selection and the focus of a tab control, and answers its messages. Changes
// that affect the tabs go through Changed, which marks the layout stale and asks for a repaint;
// the rectangles are computed later, when Layout is next called. Code that reads m_rows or a tab's
// rect must therefore call Layout first. Mouse and keyboard input reach the selection through
// SelectByUser, whose notifications can run parent code that alters or destroys the control.
// Insert and Delete move m_current and m_focus along with the tabs they refer to.
TabControl::TabControl(HWND hwnd) : ControlBase(hwnd) {}

// An item height set by TCM_SETITEMSIZE wins. Otherwise the taller of text and image counts, plus
// the padding twice and 2 pixels: text 16 high with a padding of 3 gives 24.
int TabControl::TabHeight()
{
    if (m_itemSize.cy > 0)
        return m_itemSize.cy;
    const int image = m_images ? ImageHeightOf(m_images) : 0;
    return std::max(TextHeight(m_font), image) + 2 * m_padding.cy + 2;
}

void TabControl::Changed()
{
    m_layoutStale = true;
    m_redraw.Invalidate(m_hwnd);
}

// Works in two passes: the first breaks the tabs into rows from left to right, the second turns
// rows into positions, which depend on the final row count and the selected row.
void TabControl::Layout()
{
    if (!m_layoutStale)
        return;
    m_layoutStale = false;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const DWORD style = Style();
    const int height = TabHeight();
    // Room for an image, with half the horizontal padding as a gap, is added to each text-measured
    // tab once an image list is set, even for a tab whose own image is -1.
    const int imageWidth = m_images ? ImageWidthOf(m_images) + m_padding.cx / 2 : 0;
    const int minimum = m_minTabWidth >= 0 ? m_minTabWidth : 0;
    int fixed = m_itemSize.cx;
    // Without a set item width, the widest tab decides the width they share.
    if ((style & TCS_FIXEDWIDTH) && fixed <= 0)
        for (const Tab& tab : m_tabs)
            fixed = std::max(fixed, TextWidth(m_font, tab.text) + imageWidth + 2 * m_padding.cx);
    // Leaves 2 pixels free at each side, and stays at least 1 in a very narrow window.
    const int available = std::max<int>(client.right - client.left - 4, 1);
    // Rows as laid out left to right; each tab's row and place in it.
    std::vector<int> rowOf(m_tabs.size());
    std::vector<int> xOf(m_tabs.size());
    std::vector<int> widthOf(m_tabs.size());
    int row = 0, x = 0;
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        int width = (style & TCS_FIXEDWIDTH)
                        ? fixed
                        : TextWidth(m_font, m_tabs[i].text) + imageWidth + 2 * m_padding.cx;
        width = std::max(width, minimum);
        // The test x > 0 keeps a tab wider than the whole row in the row it starts, instead of
        // leaving an empty row before it.
        if ((style & TCS_MULTILINE) && x > 0 && x + width > available) {
            ++row;
            x = 0;
        }
        rowOf[i] = row;
        xOf[i] = x;
        widthOf[i] = width;
        x += width;
    }
    m_rows = row + 1;
    // The selection's row comes next to the display area.
    const int selectedRow = m_current >= 0 && m_current < static_cast<int>(m_tabs.size()) ? rowOf[m_current] : 0;
    const bool bottom = (style & TCS_BOTTOM) != 0;
    const int areaTop = bottom ? client.bottom - m_rows * height - 2 : 2;
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        // Rows are counted from the display area outward.
        const int distance = (rowOf[i] - selectedRow + m_rows) % m_rows;
        const int line = bottom ? distance : m_rows - 1 - distance;
        const int top = areaTop + line * height;
        m_tabs[i].rect = RECT{2 + xOf[i], top, 2 + xOf[i] + widthOf[i], top + height};
    }
}

RECT TabControl::TabsArea()
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    Layout();
    // Layout has just run, so m_rows is current. The 2 pixels are the margin at the outer edge;
    // without tabs the strip takes no room.
    const int span = m_tabs.empty() ? 0 : m_rows * TabHeight() + 2;
    if (Style() & TCS_BOTTOM)
        return RECT{client.left, client.bottom - span, client.right, client.bottom};
    return RECT{client.left, client.top, client.right, client.top + span};
}

RECT TabControl::DisplayArea()
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    RECT area = client;
    RECT tabs = TabsArea();
    if (Style() & TCS_BOTTOM)
        area.bottom = tabs.top;
    else
        area.top = tabs.bottom;
    return area;
}

// Returns the index of the tab under the point, or -1. The flags pointer is written in both cases,
// so it must not be null.
int TabControl::HitTest(POINT point, UINT* flags)
{
    Layout();
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (InRect(m_tabs[i].rect, point)) {
            *flags = TCHT_ONITEM;
            return static_cast<int>(i);
        }
    *flags = TCHT_NOWHERE;
    return -1;
}

int TabControl::Insert(int at, const TCITEMW* in)
{
    if (!in || at < 0)
        return -1;
    // A position past the end appends: 10 with three tabs becomes 3.
    at = std::min(at, static_cast<int>(m_tabs.size()));
    Tab tab;
    if (in->mask & TCIF_TEXT)
        tab.text = TextIn(in->pszText);
    if (in->mask & TCIF_IMAGE)
        tab.image = in->iImage;
    if (in->mask & TCIF_PARAM)
        tab.lParam = in->lParam;
    if (in->mask & TCIF_STATE)
        tab.state = in->dwState & in->dwStateMask;
    m_tabs.insert(m_tabs.begin() + at, std::move(tab));
    // Tabs from this position on move up by one, so the selection and focus follow their tabs.
    // Inserting at 1 while tab 2 is selected makes the selection 3.
    if (m_current >= at)
        ++m_current;
    if (m_focus >= at)
        ++m_focus;
    // The first tab becomes the selection.
    if (m_current < 0) {
        m_current = 0;
        m_focus = 0;
    }
    Changed();
    return at;
}

// The mask names the fields the caller wants; the others stay as they were. For text the caller
// supplies the buffer and its size in cchTextMax.
BOOL TabControl::Get(int index, TCITEMW* out)
{
    if (!out || index < 0 || index >= static_cast<int>(m_tabs.size()))
        return FALSE;
    const Tab& tab = m_tabs[index];
    if (out->mask & TCIF_TEXT)
        CopyOut(tab.text, out->pszText, out->cchTextMax);
    if (out->mask & TCIF_IMAGE)
        out->iImage = tab.image;
    if (out->mask & TCIF_PARAM)
        out->lParam = tab.lParam;
    if (out->mask & TCIF_STATE)
        out->dwState = tab.state & out->dwStateMask;
    return TRUE;
}

BOOL TabControl::Set(int index, const TCITEMW* in)
{
    if (!in || index < 0 || index >= static_cast<int>(m_tabs.size()))
        return FALSE;
    Tab& tab = m_tabs[index];
    if (in->mask & TCIF_TEXT)
        tab.text = TextIn(in->pszText);
    if (in->mask & TCIF_IMAGE)
        tab.image = in->iImage;
    if (in->mask & TCIF_PARAM)
        tab.lParam = in->lParam;
    // Bits outside dwStateMask survive. State 1 with mask 2 and new state 3 gives 3; with mask 2
    // and new state 0 it stays 1.
    if (in->mask & TCIF_STATE)
        tab.state = (tab.state & ~in->dwStateMask) | (in->dwState & in->dwStateMask);
    Changed();
    return TRUE;
}

BOOL TabControl::Delete(int index)
{
    if (index < 0 || index >= static_cast<int>(m_tabs.size()))
        return FALSE;
    m_tabs.erase(m_tabs.begin() + index);
    const int count = static_cast<int>(m_tabs.size());
    // A deleted selection passes to the tab that takes its place, or to the new last one: deleting
    // 2 of three tabs leaves 1 selected. An index behind the deleted tab drops by one. When no tab
    // remains, both become -1. The parent is not notified.
    for (int* at : {&m_current, &m_focus}) {
        if (*at == index)
            *at = count ? std::min(index, count - 1) : -1;
        else if (*at > index)
            --*at;
    }
    Changed();
    return TRUE;
}

// Choosing the tab that is already selected does nothing, so the parent gets no notification for
// it.
void TabControl::SelectByUser(int index)
{
    if (index < 0 || index >= static_cast<int>(m_tabs.size()) || index == m_current)
        return;
    NMHDR header{};
    // The parent may destroy the control while it handles the notification, so the window is
    // checked before any member is touched again.
    if (SendNotify(m_hwnd, TCN_SELCHANGING, &header) != 0 || !IsWindow(m_hwnd))
        return;
    // The handler may also have deleted tabs, which makes the earlier range check out of date.
    if (index >= static_cast<int>(m_tabs.size()))
        return;
    m_current = index;
    m_focus = index;
    Changed();
    // Sent after the change, so a parent that asks for TCM_GETCURSEL here gets the new tab.
    SendNotify(m_hwnd, TCN_SELCHANGE, &header);
}

LRESULT TabControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(m_tabs.size());
    case TCM_INSERTITEMW: return Insert(static_cast<int>(wParam), reinterpret_cast<const TCITEMW*>(lParam));
    case TCM_GETITEMW: return Get(static_cast<int>(wParam), reinterpret_cast<TCITEMW*>(lParam));
    case TCM_SETITEMW: return Set(static_cast<int>(wParam), reinterpret_cast<const TCITEMW*>(lParam));
    case TCM_DELETEITEM: return Delete(static_cast<int>(wParam));
    case TCM_DELETEALLITEMS:
        m_tabs.clear();
        m_current = m_focus = -1;
        Changed();
        return TRUE;
    case TCM_GETCURSEL: return m_current;
    case TCM_SETCURSEL: {
        const int index = static_cast<int>(wParam);
        if (index < 0 || index >= static_cast<int>(m_tabs.size()))
            return -1;
        const int previous = m_current;
        m_current = m_focus = index;
        Changed();
        return previous;
    }
    case TCM_GETCURFOCUS: return m_focus;
    case TCM_SETCURFOCUS: {
        const int index = static_cast<int>(wParam);
        if (index >= 0 && index < static_cast<int>(m_tabs.size())) {
            // With button style the focus moves alone and the selection stays; otherwise moving
            // the focus selects the tab, with the parent's consent.
            if (Style() & TCS_BUTTONS) {
                m_focus = index;
                Changed();
            } else {
                SelectByUser(index);
            }
        }
        return 0;
    }
    case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        const int index = static_cast<int>(wParam);
        if (!rect || index < 0 || index >= static_cast<int>(m_tabs.size()))
            return FALSE;
        // The rectangle may be stale after an earlier change, so the layout is brought up to date
        // first.
        Layout();
        *rect = m_tabs[index].rect;
        return TRUE;
    }
    case TCM_HITTEST: {
        auto* hit = reinterpret_cast<TCHITTESTINFO*>(lParam);
        return hit ? HitTest(hit->pt, &hit->flags) : -1;
    }
    case TCM_ADJUSTRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect)
            return 0;
        // The comma expression runs Layout before m_rows is read.
        const int span = m_tabs.empty() ? 0 : (Layout(), m_rows * TabHeight() + 2);
        // A nonzero wParam turns a display rectangle into the window rectangle around it, so the
        // same amounts are applied outward. One row 24 high has a span of 26, which moves the top
        // by 28 and the other sides by 4.
        const int sign = wParam ? -1 : 1;
        // The display area lies inside a 2-pixel border below the tabs.
        rect->left += sign * 4;
        rect->right -= sign * 4;
        if (Style() & TCS_BOTTOM) {
            rect->top += sign * 4;
            rect->bottom -= sign * (span + 2);
        } else {
            rect->top += sign * (span + 2);
            rect->bottom -= sign * 4;
        }
        return 0;
    }
    case TCM_SETITEMSIZE: {
        const LRESULT previous = MAKELPARAM(static_cast<WORD>(m_itemSize.cx), static_cast<WORD>(m_itemSize.cy));
        m_itemSize = SIZE{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
        Changed();
        return previous;
    }
    case TCM_SETPADDING:
        // Negative padding is cut to 0, so tabs don't become narrower than their contents.
        m_padding = SIZE{std::max<LONG>(static_cast<SHORT>(LOWORD(lParam)), 0), std::max<LONG>(static_cast<SHORT>(HIWORD(lParam)), 0)};
        Changed();
        return 0;
    case TCM_SETMINTABWIDTH: {
        const int previous = m_minTabWidth;
        m_minTabWidth = static_cast<int>(lParam);
        Changed();
        return previous;
    }
    case TCM_GETROWCOUNT: Layout(); return m_tabs.empty() ? 0 : m_rows;
    case TCM_SETIMAGELIST: {
        HIMAGELIST previous = m_images;
        m_images = reinterpret_cast<HIMAGELIST>(lParam);
        Changed();
        return reinterpret_cast<LRESULT>(previous);
    }
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(m_images);

    case WM_SETREDRAW: m_redraw.Set(m_hwnd, wParam != 0); return 0;
    case WM_SETFONT:
        m_font = reinterpret_cast<HANDLE>(wParam);
        // The new font changes text sizes, so the layout turns stale even when the sender asks for
        // no repaint.
        m_layoutStale = true;
        if (LOWORD(lParam))
            Changed();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(m_font);
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
    case WM_STYLECHANGED: Changed(); return 0;
    case WM_LBUTTONDOWN: {
        UINT flags = 0;
        const int index = HitTest(PointOf(lParam), &flags);
        if ((Style() & TCS_FOCUSONBUTTONDOWN) && !(Style() & TCS_FOCUSNEVER))
            SetFocus(m_hwnd);
        NMHDR header{};
        if (index >= 0)
            SelectByUser(index);
        // Selecting may have run parent code that destroyed the window, in which case no click is
        // reported.
        if (IsWindow(m_hwnd))
            SendNotify(m_hwnd, NM_CLICK, &header);
        return 0;
    }
    case WM_RBUTTONUP: {
        NMHDR header{};
        SendNotify(m_hwnd, NM_RCLICK, &header);
        return 0;
    }
    case WM_KEYDOWN: {
        NMTCKEYDOWN info{};
        info.wVKey = static_cast<WORD>(wParam);
        // The header is the first member of info, so the parent can read the key from the same
        // address.
        SendNotify(m_hwnd, TCN_KEYDOWN, &info.hdr);
        if (!IsWindow(m_hwnd) || m_tabs.empty())
            return 0;
        const int count = static_cast<int>(m_tabs.size());
        // Steps stop at the first and last tab instead of wrapping round; SelectByUser then
        // ignores the unchanged index.
        if (wParam == VK_LEFT || wParam == VK_UP)
            SelectByUser(std::max(m_current - 1, 0));
        else if (wParam == VK_RIGHT || wParam == VK_DOWN)
            SelectByUser(std::min(m_current + 1, count - 1));
        else if (wParam == VK_HOME)
            SelectByUser(0);
        else if (wParam == VK_END)
            SelectByUser(count - 1);
        return 0;
    }
    // Asks a dialog to leave the arrow keys to the control, where WM_KEYDOWN uses them to change
    // tabs.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        m_focused = message == WM_SETFOCUS;
        // Focus alters the drawing but no sizes, so a repaint is enough and the layout stays
        // valid.
        m_redraw.Invalidate(m_hwnd);
        return 0;
    default: break;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

bool RegisterTabClass()
{
    RegisterControlClass(WC_TABCONTROLW, &ControlProc<TabControl>, CS_DBLCLKS);
    return true;
}

} // namespace lummfc::controls

// The menu bar: its items' layout and face, and opening their popups.
#include "lummfc/frame/CMenuBar.h"

#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinMenu.h"

#include <cwctype>

// Lays out, paints and hit-tests the frame's menu titles and runs their popups. Nothing about the
// layout is cached: painting, mouse hits and popup placement all go through GetItemRect, which
// measures the current menu's titles anew, so they agree with each other. Clicks and keys both end
// in TrackPopup, which holds the item's index in m_nOpen while its popup runs, and OnPaint reads
// that to draw the item sunken.
LUM_IMPLEMENT_DYNAMIC(CMenuBar, CControlBar)

LUM_BEGIN_MESSAGE_MAP(CMenuBar, CControlBar)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
LUM_END_MESSAGE_MAP()

namespace {

// Pixels before the first item, and on each side of an item's title.
constexpr int kLeading = 2;
constexpr int kItemPadding = 8;

}  // namespace

CMenuBar::CMenuBar() = default;
CMenuBar::~CMenuBar() = default;

BOOL CMenuBar::Create(CFrameWnd* pParentWnd)
{
    m_sizeDefault = CSize(0, kHeight);
    return CreateBar(WS_VISIBLE | CBRS_TOP, pParentWnd, AFX_IDW_MENUBAR, CRect(0, 0, 0, 0));
}

CSize CMenuBar::CalcFixedLayout(BOOL, BOOL)
{
    return CSize(32767, kHeight);
}

void CMenuBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // Only the handle is compared, so a title or state changed inside the same menu causes no
    // repaint here.
    if (GetMenu() != m_hShownMenu) {
        m_hShownMenu = GetMenu();
        Invalidate();
    }
}

HMENU CMenuBar::GetMenu() const
{
    CFrameWnd* frame = GetDockingFrame();
    if (!frame)
        return nullptr;
    HMENU menu = ::GetMenu(frame->GetSafeHwnd());
    return menu ? menu : frame->m_hMenuDefault;
}

int CMenuBar::GetItemCount() const
{
    HMENU menu = GetMenu();
    const int count = menu ? ::GetMenuItemCount(menu) : 0;
    // GetMenuItemCount gives -1 on failure; as 0 it simply makes the item loops run no times.
    return count > 0 ? count : 0;
}

CString CMenuBar::ItemText(int nIndex) const
{
    // Holds 127 characters and the terminator; a longer title is cut.
    char16_t text[128] = {};
    ::GetMenuStringW(GetMenu(), static_cast<UINT>(nIndex), text, 128, MF_BYPOSITION);
    return CString(text);
}

CRect CMenuBar::GetItemRect(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetItemCount() || !m_hWnd)
        return CRect();
    CClientDC dc(const_cast<CMenuBar*>(this));
    // Must be the font OnPaint selects, or the rectangles would not fit the drawn titles.
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    int x = kLeading;
    // Needs no end test, as the range check above ensures that i reaches nIndex. With titles 30
    // and 40 pixels wide, item 0 spans 2 to 48 and item 1 spans 48 to 104.
    for (int i = 0;; ++i) {
        // The title's width without its mnemonic marks.
        CString title = ItemText(i);
        title.Replace(u"&", u"");
        const int width = dc.GetTextExtent(title).cx + 2 * kItemPadding;
        if (i == nIndex)
            return CRect(x, 0, x + width, kHeight);
        x += width;
    }
}

int CMenuBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItemRect(i).PtInRect(point))
            return i;
    return -1;
}

int CMenuBar::FindMnemonic(char16_t ch) const
{
    const auto folded = std::towupper(static_cast<wint_t>(ch));
    // When two items share a mnemonic, the first one wins.
    for (int i = 0; i < GetItemCount(); ++i) {
        const CString title = ItemText(i);
        const std::u16string& text = title.str();
        // "&&" is a literal ampersand; the mark is a single one.
        for (size_t at = 0; at + 1 < text.size(); ++at) {
            if (text[at] != u'&')
                continue;
            if (text[at + 1] == u'&') {
                // Steps over the pair's second half, so in "A&&B&C" the mark found is the one
                // before C.
                ++at;
                continue;
            }
            if (std::towupper(static_cast<wint_t>(text[at + 1])) == folded)
                return i;
            // Only a title's first single mark counts; the search moves on to the next item.
            break;
        }
    }
    return -1;
}

void CMenuBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect item = GetItemRect(i);
        const UINT state = ::GetMenuState(GetMenu(), static_cast<UINT>(i), MF_BYPOSITION);
        if (i == m_nOpen)
            dc.Draw3dRect(&item, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.SetTextColor(::GetSysColor(state & (MF_GRAYED | MF_DISABLED) ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
        dc.DrawText(ItemText(i), &item, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void CMenuBar::OnLButtonDown(UINT, CPoint point)
{
    const int item = HitTest(point);
    if (item >= 0)
        TrackPopup(item);
}

void CMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

BOOL CMenuBar::TrackPopup(int nIndex)
{
    CFrameWnd* frame = GetDockingFrame();
    HMENU menu = GetMenu();
    HMENU popup = menu ? ::GetSubMenu(menu, nIndex) : nullptr;
    // An index out of range or an item without a submenu gives a null popup. The m_nOpen test
    // refuses a second popup while one is still running.
    if (!frame || !popup || m_nOpen >= 0)
        return FALSE;
    const UINT state = ::GetMenuState(menu, static_cast<UINT>(nIndex), MF_BYPOSITION);
    if (state & (MF_GRAYED | MF_DISABLED))
        return FALSE;
    // TrackPopupMenu has the frame bring the items up to date, as for any
    // menu that opens.
    const HWND frameWnd = frame->GetSafeHwnd();
    const CRect item = GetItemRect(nIndex);
    POINT corner{item.left, item.bottom};
    ClientToScreen(&corner);
    m_nOpen = nIndex;
    // Paints the sunken face at once, before TrackPopupMenu blocks.
    RedrawWindow(&item, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Kept in a local because this object may be destroyed during the call; no member may be
    // touched until IsWindow has confirmed the handle.
    const HWND self = m_hWnd;
    ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN, corner.x, corner.y, 0, frameWnd, nullptr);
    // The bar may have gone with its frame while the popup ran.
    if (!::IsWindow(self))
        return TRUE;
    m_nOpen = -1;
    RedrawWindow(&item, nullptr, RDW_INVALIDATE);
    // TRUE says the popup ran, not that a command was picked.
    return TRUE;
}

BOOL LumTranslateMenuBarKey(CMenuBar* pBar, const MSG* pMsg)
{
    if (!pBar || !pMsg || !pBar->GetSafeHwnd() || !pBar->IsWindowVisible() || pMsg->message != WM_SYSKEYDOWN)
        return FALSE;
    const auto key = static_cast<UINT>(pMsg->wParam);
    // Shift+F10 is left alone: it fails here and, being no letter or digit, below as well.
    if (key == VK_F10 && ::GetKeyState(VK_SHIFT) >= 0)
        return pBar->GetItemCount() > 0 && pBar->TrackPopup(0);
    // Alt with a letter or digit, no Ctrl (AltGr types characters).
    const bool alt = ::GetKeyState(VK_MENU) < 0;
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    if (!alt || !letter || ::GetKeyState(VK_CONTROL) < 0)
        return FALSE;
    // Virtual key codes of letters and digits equal their uppercase characters, so the key serves
    // directly as the mnemonic.
    const int item = pBar->FindMnemonic(static_cast<char16_t>(key));
    return item >= 0 && pBar->TrackPopup(item);
}

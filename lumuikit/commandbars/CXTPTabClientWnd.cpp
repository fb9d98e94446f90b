// The MDI document tabs: the subclassed client gives the strip its room,
// the strip lists the document frames and activates them.
//
// Room (the protocol with the frame's layout):
//   1. the frame places the client over its whole free area F;
//   2. the client's WM_WINDOWPOSCHANGING moves its top down by the strip's
//      height h (m_applied keeps the h taken), so the client gets F less
//      the strip;
//   3. its WM_WINDOWPOSCHANGED puts the strip in the h pixels above it.
// Changing h or turning the strip on or off replays 1-3 from F, which is
// the client's rectangle plus m_applied above it.
#include "lumuikit/commandbars/CXTPTabClientWnd.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/misc/CXTPBufferDC.h"

#include "lummfc/frame/FrameIds.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// Two window procedures drive this code: the client's gives up room for the strip and watches MDI
// messages, the strip's handles painting, the mouse and idle updates. Both lead to Refresh, which
// rebuilds m_frames and m_items when the documents differ from what is shown. These two lists run
// in parallel, and m_active and m_hot are indexes into them, -1 for none. m_pFrame is set only
// while attached, and its being null turns off the layout and refresh work.
LUM_IMPLEMENT_DYNAMIC(CXTPTabClientWnd, CWnd)

CXTPTabClientWnd::CXTPTabClientWnd()
{
    m_paintManager.SetTheme(xtpTabThemeOffice2013);
    // The strip's window procedure uses m_pOwner unchecked, so it has to be set before the strip's
    // window is created.
    m_strip.m_pOwner = this;
}

CXTPTabClientWnd::~CXTPTabClientWnd()
{
    Detach();
}

BOOL CXTPTabClientWnd::Attach(CMDIFrameWnd* pFrame, BOOL bEnableTabs)
{
    if (m_pFrame || !pFrame || !pFrame->GetSafeHwnd() || !::IsWindow(pFrame->m_hWndMDIClient))
        return FALSE;
    // A client that already has a permanent CWnd is refused, since one handle cannot belong to two
    // objects.
    if (CWnd::FromHandlePermanent(pFrame->m_hWndMDIClient) || !SubclassWindow(pFrame->m_hWndMDIClient))
        return FALSE;
    m_pFrame = pFrame;
    m_enabled = bEnableTabs ? TRUE : FALSE;
    // The client still covers its whole area here, so nothing has been taken yet; RecalcLayout
    // below depends on this to find that area.
    m_applied = 0;
    if (!m_strip.CreateEx(0, nullptr, u"", WS_CHILD | WS_CLIPSIBLINGS | (m_enabled ? DWORD{WS_VISIBLE} : 0u), 0, 0, 0, 0,
                          pFrame->GetSafeHwnd(), nullptr)) {
        UnsubclassWindow();
        m_pFrame = nullptr;
        return FALSE;
    }
    // The tabs are read first because RecalcLayout measures the strip's height from m_items.
    Refresh();
    RecalcLayout();
    return TRUE;
}

void CXTPTabClientWnd::Detach()
{
    if (m_hWnd && ::IsWindow(m_hWnd)) {
        // The rectangle is read while m_hWnd is still attached. It is applied only after
        // unsubclassing, as WindowProc would otherwise take the strip's height off again. A client
        // at top 24 and 576 high with m_applied 24 goes back to top 0 and height 600.
        CRect full = ClientInParent();
        full.top -= m_applied;
        const HWND client = UnsubclassWindow();
        ::SetWindowPos(client, nullptr, full.left, full.top, full.Width(), full.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (m_hWnd) {
        UnsubclassWindow();
    }
    if (m_strip.GetSafeHwnd() && ::IsWindow(m_strip.GetSafeHwnd()))
        m_strip.DestroyWindow();
    m_pFrame = nullptr;
    m_applied = 0;
    m_frames.clear();
    m_items.clear();
    m_active = m_hot = -1;
    m_tracking = false;
}

void CXTPTabClientWnd::EnableTabs(BOOL bEnable)
{
    m_enabled = bEnable ? TRUE : FALSE;
    if (!m_pFrame)
        return;
    m_strip.ShowWindow(m_enabled ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

CRect CXTPTabClientWnd::ClientInParent() const
{
    CRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    // Passing a count of 2 converts both corners of the rectangle from screen to parent
    // coordinates.
    if (const HWND parent = ::GetParent(m_hWnd))
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int CXTPTabClientWnd::StripHeight()
{
    // A height of 0 makes the client keep all its room, which is how turning the tabs off works.
    if (!m_enabled || !m_strip.GetSafeHwnd())
        return 0;
    CClientDC dc(&m_strip);
    // Layout and painting select this same font; measuring in another would give tabs that do not
    // fit their captions.
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    return m_paintManager.GetStripThickness(&dc, m_items);
}

// Step 1 again from the client's whole area.
void CXTPTabClientWnd::RecalcLayout()
{
    if (!m_pFrame || !m_hWnd || !::IsWindow(m_hWnd))
        return;
    CRect full = ClientInParent();
    full.top -= m_applied;
    // The rectangle now includes the strip's part, so the old height is dropped before
    // SetWindowPos triggers WM_WINDOWPOSCHANGING, which takes the new one. With the client at top
    // 24, 576 high and m_applied 24, this asks for top 0 and height 600; a new strip height of 30
    // leaves the client at top 30, 570 high.
    m_applied = 0;
    SetWindowPos(nullptr, full.left, full.top, full.Width(), full.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CXTPTabClientWnd::PlaceStrip()
{
    if (!m_strip.GetSafeHwnd())
        return;
    const CRect client = ClientInParent();
    m_strip.SetWindowPos(nullptr, client.left, client.top - m_applied, client.Width(), m_applied,
                         SWP_NOZORDER | SWP_NOACTIVATE);
    // Called directly because a strip that keeps its size gets no WM_SIZE.
    LayOutTabs();
}

void CXTPTabClientWnd::LayOutTabs()
{
    if (!m_strip.GetSafeHwnd())
        return;
    CRect strip;
    m_strip.GetClientRect(&strip);
    CClientDC dc(&m_strip);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    m_paintManager.SetPosition(xtpTabPositionTop);
    m_paintManager.RepositionTabs(&dc, strip, m_items);
    m_strip.Invalidate(FALSE);
}

void CXTPTabClientWnd::Refresh()
{
    if (!m_pFrame || !::IsWindow(m_pFrame->GetSafeHwnd()))
        return;
    std::vector<HWND> frames;
    std::vector<CString> captions;
    for (CMDIChildWnd* child : m_pFrame->GetChildFrames()) {
        if (!child || !::IsWindow(child->GetSafeHwnd()))
            continue;
        frames.push_back(child->GetSafeHwnd());
        CString caption;
        child->GetWindowText(caption);
        captions.push_back(caption);
    }
    CMDIChildWnd* active = m_pFrame->MDIGetActive();
    // With no active document this looks for a null handle, which the list cannot hold, so the
    // index becomes -1.
    const auto found = std::find(frames.begin(), frames.end(), active ? active->GetSafeHwnd() : nullptr);
    const int activeIndex = found == frames.end() ? -1 : static_cast<int>(found - frames.begin());
    // Equal handle lists have equal lengths, so the caption loop stays inside m_items. When
    // nothing changed the method returns without a repaint, which keeps it cheap enough for every
    // idle update.
    bool same = frames == m_frames && activeIndex == m_active;
    for (size_t i = 0; same && i < captions.size(); ++i)
        same = captions[i] == m_items[i].caption;
    if (same)
        return;
    m_frames = std::move(frames);
    m_items.assign(m_frames.size(), CXTPTabLayoutItem{});
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i].caption = captions[i];
    m_active = activeIndex;
    // The old hot index refers to the replaced list; the next mouse move finds it again.
    m_hot = -1;
    LayOutTabs();
}

CMDIChildWnd* CXTPTabClientWnd::GetItemFrame(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return nullptr;
    // The list may lag behind the windows, so the handle is looked up afresh; one that no longer
    // belongs to a CMDIChildWnd gives null.
    return dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(m_frames[static_cast<size_t>(nIndex)]));
}

CString CXTPTabClientWnd::GetItemCaption(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_items[static_cast<size_t>(nIndex)].caption : CString();
}

int CXTPTabClientWnd::HitTest(CPoint ptScreen) const
{
    if (!m_strip.GetSafeHwnd() || !m_strip.IsWindowVisible())
        return -1;
    CPoint point = ptScreen;
    m_strip.ScreenToClient(&point);
    CRect strip;
    m_strip.GetClientRect(&strip);
    return strip.PtInRect(point) ? CXTPTabPaintManager::HitTest(m_items, point) : -1;
}

void CXTPTabClientWnd::PaintStrip()
{
    CPaintDC paint(&m_strip);
    CRect strip;
    m_strip.GetClientRect(&strip);
    CXTPBufferDC dc(&paint, strip);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    m_paintManager.DrawTabStrip(&dc, strip, m_items, m_active, m_hot);
}

LRESULT CXTPTabClientWnd::OnStripMouse(UINT message, WPARAM, LPARAM lParam)
{
    // The casts to SHORT keep the sign: a low word of 0xFFFF means -1, not 65535.
    const CPoint point(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
    if (message == WM_MOUSEMOVE) {
        const int hot = CXTPTabPaintManager::HitTest(m_items, point);
        if (hot != m_hot) {
            m_hot = hot;
            m_strip.Invalidate(FALSE);
        }
        // Windows sends one WM_MOUSELEAVE for each request, so tracking is asked for again only
        // after a leave has cleared the flag.
        if (!m_tracking) {
            TRACKMOUSEEVENT track{};
            track.cbSize = sizeof(track);
            track.dwFlags = TME_LEAVE;
            track.hwndTrack = m_strip.GetSafeHwnd();
            m_tracking = ::TrackMouseEvent(&track) != FALSE;
        }
        return 0;
    }
    if (message == WM_MOUSELEAVE) {
        m_tracking = false;
        if (m_hot >= 0) {
            m_hot = -1;
            m_strip.Invalidate(FALSE);
        }
        return 0;
    }
    if (!m_pFrame)
        return 0;
    // Brings the tabs up to date before the frame is asked, so a HitTest made by its handler
    // matches the present documents.
    Refresh();
    CPoint screen = point;
    m_strip.ClientToScreen(&screen);
    // Kept in a local so that the strip's survival can be tested after the frame's handler
    // returns.
    const HWND strip = m_strip.GetSafeHwnd();
    const LRESULT answer = m_pFrame->SendMessage(XTPWM_TABCLIENT_MOUSEMSG, message,
                                                 MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    // The frame may have closed documents, or itself, meanwhile.
    if (answer != 0 || !::IsWindow(strip) || !m_pFrame)
        return 0;
    if (message == WM_LBUTTONDOWN) {
        // The handler may have opened or closed documents, so the tabs are read again before the
        // point is matched to one. Only a left press activates; the other buttons end with the
        // frame's answer.
        Refresh();
        const int tab = CXTPTabPaintManager::HitTest(m_items, point);
        if (CMDIChildWnd* child = GetItemFrame(tab)) {
            m_pFrame->MDIActivate(child);
            Refresh();
        }
    }
    return 0;
}

LRESULT CXTPTabClientWnd::Strip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CXTPTabClientWnd* owner = m_pOwner;
    switch (message) {
    case WM_PAINT: owner->PaintStrip(); return 0;
    // Claims the background as erased; PaintStrip draws the whole strip through a buffer, so
    // erasing would only flicker.
    case WM_ERASEBKGND: return 1;
    // A document changing its caption sends the client none of the MDI messages it refreshes on,
    // so idle time is where that is noticed.
    case WM_IDLEUPDATECMDUI: owner->Refresh(); return 0;
    case WM_SIZE:
        CWnd::WindowProc(message, wParam, lParam);
        owner->LayOutTabs();
        return 0;
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return owner->OnStripMouse(message, wParam, lParam);
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

LRESULT CXTPTabClientWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // A plain move carries no height, so m_applied stays. Otherwise a request for y 0 and cy
        // 600 with a strip of 24 becomes y 24 and cy 576. The clamp keeps cy from going negative:
        // with cy 10 the strip gets 10 and the client 0.
        if (m_pFrame && !(pos->flags & SWP_NOSIZE)) {
            // The room the frame gives is the whole area: the strip's part
            // goes to the strip (step 2).
            m_applied = std::clamp(StripHeight(), 0, std::max(pos->cy, 0));
            if (!(pos->flags & SWP_NOMOVE))
                pos->y += m_applied;
            pos->cy -= m_applied;
        }
        break;
    }
    case WM_WINDOWPOSCHANGED: {
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        if (m_pFrame)
            PlaceStrip();
        return result;
    }
    case WM_MDIACTIVATE:
    case WM_MDICREATE:
    case WM_MDIDESTROY:
    case WM_MDINEXT:
    case WM_MDIMAXIMIZE:
    case WM_MDIRESTORE: {
        // The client acts first, so Refresh sees the documents as they are afterwards.
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        Refresh();
        return result;
    }
    case WM_NCDESTROY: {
        // The frame goes: nothing of it is touched from here on.
        m_pFrame = nullptr;
        m_frames.clear();
        m_items.clear();
        return CWnd::WindowProc(message, wParam, lParam);
    }
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

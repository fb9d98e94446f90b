// The MDI main frame and its document frames: the client in the middle,
// routing through the active child, the Window commands and keys, and the
// titles of both.
#include "lummfc/frame/CMDIFrameWnd.h"

#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/CView.h"
#include "lummfc/frame/CAppLink.h"
#include "lummfc/frame/CMenuBar.h"
#include "lummfc/frame/FrameTables.h"
#include "platform/window/WinMenu.h"

#include <algorithm>

// Commands, keys, menus and titles pass here between two levels: a main frame that holds an MDI
// client window, and child frames that live inside that client. The main frame stores no pointer
// to its children; it asks the client for the active one when needed and maps the handle back to
// its object. A child reaches the main frame the other way, two parents up. When activation
// changes, the child that gains it hands its menu and title to the main frame. The client must
// exist before a child is created, since a child's creation fails without it.
LUM_IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

LUM_BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    LUM_ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
    LUM_ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
    LUM_ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
    LUM_ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    LUM_ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
    LUM_ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
    LUM_ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
    LUM_ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
LUM_END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    // LoadFrame and Create store m_hMenuDefault before the window is made, so the popup can be
    // looked up this early. The create context is ignored, because views belong to the child
    // frames.
    return CreateClient(lpcs, GetWindowMenuPopup(m_hMenuDefault));
}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    if (!hMenuBar)
        return nullptr;
    // The popup holding the Window commands; else the last but one (the
    // one before Help), as menus are usually laid out.
    const int count = ::GetMenuItemCount(hMenuBar);
    // The search runs from the right and takes the first popup with a Window command. If none has
    // one, a bar of 5 items yields index 3, while a bar of one item, or a failed count of -1,
    // yields null.
    for (int i = count - 1; i >= 0; --i) {
        HMENU popup = ::GetSubMenu(hMenuBar, i);
        if (!popup)
            continue;
        // Direct items alone are checked; a nested popup reports 0xFFFFFFFF as its id and so falls
        // outside the range.
        for (int j = 0; j < ::GetMenuItemCount(popup); ++j) {
            const UINT id = ::GetMenuItemID(popup, j);
            if (id >= ID_WINDOW_NEW && id <= ID_WINDOW_TILE_VERT)
                return popup;
        }
    }
    return count >= 2 ? ::GetSubMenu(hMenuBar, count - 2) : nullptr;
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, HMENU hWindowMenu)
{
    if (!LumRegisterMdiClientClass())
        return FALSE;
    // The client reads this through the creation parameter. The second value is the id its first
    // child gets, which OnCommand later relies on to recognise the Window menu's list.
    CLIENTCREATESTRUCT ccs{hWindowMenu, AFX_IDM_FIRST_MDICHILD};
    CRect client;
    GetClientRect(&client);
    // For a child window the menu argument is its id. AFX_IDW_PANE_FIRST makes the client the pane
    // to which RecalcLayout gives the space the bars leave, so the size passed here is
    // provisional.
    m_hWndMDIClient = ::CreateWindowExW(WS_EX_CLIENTEDGE, kMdiClientClassName, nullptr,
                                        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                                        client.Width(), client.Height(), m_hWnd,
                                        reinterpret_cast<HMENU>(static_cast<uintptr_t>(AFX_IDW_PANE_FIRST)),
                                        nullptr, &ccs);
    return m_hWndMDIClient != nullptr;
}

// Null means no client, no active child, or an active window whose object is no CMDIChildWnd;
// callers must test for it.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    // Cleared first so that the caller's flag is defined even when there is no client to fill it
    // in.
    if (pbMaximized)
        *pbMaximized = FALSE;
    if (!m_hWndMDIClient)
        return nullptr;
    HWND active = reinterpret_cast<HWND>(
        ::SendMessageW(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(pbMaximized)));
    return LUM_DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(active));
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    // The request goes to the client, which sends WM_MDIACTIVATE on to the children concerned;
    // their OnMDIActivate does the work on views and menus.
    if (m_hWndMDIClient && pWndActivate)
        ::SendMessageW(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDINext()
{
    if (m_hWndMDIClient)
        ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, 0);
}

void CMDIFrameWnd::MDIPrev()
{
    // A nonzero lParam reverses the direction, and the null wParam makes the client start from its
    // active child.
    if (m_hWndMDIClient)
        ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, 1);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (m_hWndMDIClient && pWnd)
        ::SendMessageW(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (m_hWndMDIClient && pWnd)
        ::SendMessageW(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
}

BOOL CMDIFrameWnd::MDICascade(int nType)
{
    // Without a client the result is FALSE; otherwise the && reduces the client's answer to 0 or
    // 1.
    return m_hWndMDIClient && ::SendMessageW(m_hWndMDIClient, WM_MDICASCADE, static_cast<WPARAM>(nType), 0);
}

BOOL CMDIFrameWnd::MDITile(int nType)
{
    return m_hWndMDIClient && ::SendMessageW(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(nType), 0);
}

void CMDIFrameWnd::MDIIconArrange()
{
    if (m_hWndMDIClient)
        ::SendMessageW(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
}

// Walks the client's children in z-order, which changes with activation, then sorts by window id
// so the order doesn't depend on it: ids met as 7, 5, 6 come back as 5, 6, 7. Windows without a
// CMDIChildWnd object are left out.
std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const
{
    std::vector<std::pair<LONG, CMDIChildWnd*>> byId;
    if (m_hWndMDIClient)
        for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            if (auto* frame = LUM_DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(child)))
                byId.emplace_back(::GetWindowLongW(child, GWL_ID), frame);
    std::sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CMDIChildWnd*> frames;
    for (const auto& entry : byId)
        frames.push_back(entry.second);
    return frames;
}

// TRUE ends the routing even if the client refused the request or is missing; FALSE lets another
// handler have the command.
BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_ARRANGE: MDIIconArrange(); return TRUE;
    case ID_WINDOW_CASCADE: MDICascade(); return TRUE;
    case ID_WINDOW_TILE_HORZ: MDITile(MDITILE_HORIZONTAL); return TRUE;
    case ID_WINDOW_TILE_VERT: MDITile(MDITILE_VERTICAL); return TRUE;
    default: return FALSE;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    if (pCmdUI->m_nID != ID_WINDOW_ARRANGE) {
        pCmdUI->Enable(MDIGetActive() != nullptr);
        return;
    }
    // Arranging icons places the minimized children: there must be one.
    bool iconic = false;
    // With no children the flag stays false, so the command is disabled.
    for (CMDIChildWnd* child : GetChildFrames())
        iconic = iconic || ::IsIconic(child->GetSafeHwnd());
    pCmdUI->Enable(iconic ? TRUE : FALSE);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* child = MDIGetActive();
    // An active child without a document gives null; the main frame's own view is consulted only
    // when no child is active.
    return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A child frame's routing stops before the application's map, so the application is asked
    // once, by the base call below, after both frames have declined.
    if (CMDIChildWnd* child = MDIGetActive())
        if (child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The Window menu's list: its ids are the children's.
    const UINT id = LOWORD(wParam);
    // A zero lParam means a menu or shortcut, not a control. An id that matches no child goes on
    // to the base as an ordinary command.
    if (lParam == 0 && id >= AFX_IDM_FIRST_MDICHILD && m_hWndMDIClient) {
        for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            if (static_cast<UINT>(::GetWindowLongW(child, GWL_ID)) == id) {
                ::SendMessageW(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
                return TRUE;
            }
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

HACCEL CMDIFrameWnd::GetDefaultAccelerator()
{
    // The active document's shortcuts first: its template's table.
    if (CMDIChildWnd* child = MDIGetActive())
        if (child->m_hAccelTable)
            return child->m_hAccelTable;
    // Reached when no child is active or the active one has no table of its own.
    return m_hAccelTable;
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    // Null asks for the main frame's own menu, which is how the last child leaving brings it back.
    HMENU menu = hMenuAlt ? hMenuAlt : m_hMenuDefault;
    // A menu already in place is not set again, so switching between children that share a
    // template's menu costs nothing.
    if (!m_hWnd || !menu || ::GetMenu(m_hWnd) == menu)
        return;
    ::SetMenu(m_hWnd, menu);
    // The client must learn of the new popup, since it keeps its list of children there. If the
    // menu offers no such popup, the client is not told.
    if (m_hWndMDIClient)
        if (HMENU window = GetWindowMenuPopup(menu))
            ::SendMessageW(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                           reinterpret_cast<LPARAM>(window));
    // Refreshed after SetMenu, so that the bar works from the new menu; there may be no bar yet.
    if (CMenuBar* bar = GetMenuBar())
        bar->OnUpdateCmdUI(this, FALSE);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && IsWindowEnabled()) {
        // The client's own keys come first, then the active child's shortcuts, then the base's
        // handling. A main frame disabled under a modal dialog skips the first two.
        if (LumTranslateMDISysAccel(m_hWndMDIClient, pMsg))
            return TRUE;
        // Translation targets the main frame's window, not the child's: the resulting command
        // enters OnCmdMsg at the top, which offers it to the child first.
        if (CMDIChildWnd* child = MDIGetActive())
            if (child->m_hAccelTable && ::TranslateAcceleratorW(m_hWnd, child->m_hAccelTable, pMsg))
                return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CMDIChildWnd* child = MDIGetActive();
    CDocument* doc = child ? child->GetActiveDocument() : nullptr;
    if (bAddToTitle && doc) {
        // A numbered window adds its number: "Report" in window 2 becomes "Report:2", and a main
        // frame titled "App" then shows "App - Report:2". A number of 0 adds nothing.
        CString name = doc->GetTitle();
        if (child->m_nWindow > 0)
            name += CString(u":" + CString::FromUtf8(std::to_string(child->m_nWindow)).str());
        UpdateFrameTitleForDocument(name);
    } else {
        UpdateFrameTitleForDocument(nullptr);
    }
}

// ---- the document frames ----

LUM_IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

LUM_BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    LUM_ON_MESSAGE(WM_MDIACTIVATE, OnMDIActivate)
    LUM_ON_WM_MOUSEACTIVATE()
    LUM_ON_MESSAGE(WM_SYSCOMMAND, OnSysCommandMessage)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_RBUTTONDOWN()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_CAPTURECHANGED()
    LUM_ON_WM_SETCURSOR()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    // The direct parent is the client, so the main frame is one step further up. The result is
    // null if that window is no CMDIFrameWnd.
    HWND client = ::GetParent(m_hWnd);
    return LUM_DYNAMIC_DOWNCAST(CMDIFrameWnd, CWnd::FromHandlePermanent(::GetParent(client)));
}

BOOL CMDIChildWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    // A null parent stands for the application's main window, provided that it is an MDI frame.
    if (!pParentWnd) {
        CAppLink* app = CAppLink::Get();
        pParentWnd = app ? LUM_DYNAMIC_DOWNCAST(CMDIFrameWnd, app->GetMainWnd()) : nullptr;
    }
    if (!pParentWnd || !pParentWnd->m_hWndMDIClient)
        return FALSE;
    HWND client = pParentWnd->m_hWndMDIClient;
    // A default left edge replaces the whole rectangle with one chosen for the client; the other
    // three values are then ignored.
    RECT place = rect;
    if (rect.left == CW_USEDEFAULT)
        place = LumMdiDefaultChildRect(client);
    m_strTitle = lpszWindowName;
    // The FWS_ bits belong to the framework and must not reach the window. WS_MAXIMIZE is held
    // back too, and honoured through the client once the child is adopted.
    const DWORD style = (dwStyle | WS_CHILD | WS_CLIPSIBLINGS) & ~(FWS_ADDTOTITLE | FWS_PREFIXTITLE | WS_MAXIMIZE);
    if (!CreateEx(WS_EX_MDICHILD, lpszClassName, lpszWindowName, style, place.left, place.top,
                  place.right - place.left, place.bottom - place.top, client, nullptr, pContext))
        return FALSE;
    // Comes before the maximise request below, which goes to the client and concerns a child it
    // must already hold.
    LumMdiAdoptChild(client, m_hWnd);
    // PreCreateWindow may have asked for WS_MAXIMIZE too: the window's own
    // style says, and the client makes it fill its area (and follow it).
    if (::IsWindow(m_hWnd) && ((dwStyle | GetStyle()) & WS_MAXIMIZE))
        pParentWnd->MDIMaximize(this);
    return TRUE;
}

// Unlike the base version this sends no WM_INITIALUPDATE; InitialUpdateFrame has to follow for the
// views to get their first update.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    // The template's tables serve all its frames.
    auto* templ = pContext ? LUM_DYNAMIC_DOWNCAST(CMultiDocTemplate, pContext->m_pNewDocTemplate) : nullptr;
    // With a template the handles are borrowed: m_hMenuDefault stays unset, so the destructor
    // destroys no menu. Otherwise the frame loads and owns its menu, and m_hMenuShared is a second
    // name for it. Both are set before Create because OnMDIActivate passes m_hMenuShared on.
    if (templ) {
        m_hMenuShared = templ->m_hMenuShared;
        m_hAccelTable = templ->m_hAccelTable;
    } else {
        LoadFrameTables(nIDResource);
        m_hMenuShared = m_hMenuDefault;
    }
    m_bAddToTitle = (dwDefaultStyle & FWS_ADDTOTITLE) != 0;
    const CString title = LumDocStringField(nIDResource, 0);
    // A parent that is no CMDIFrameWnd becomes null in the cast, and Create then falls back to the
    // application's main window.
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, LUM_DYNAMIC_DOWNCAST(CMDIFrameWnd, pParentWnd),
                pContext))
        return FALSE;
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1 && !IsWindowVisible())
        nCmdShow = SW_SHOWNORMAL;
    // Maximising is not done by ShowWindow: the client has to do it, after activation, so that it
    // knows which child fills its area.
    if (nCmdShow != -1 && nCmdShow != SW_SHOWMAXIMIZED)
        ShowWindow(nCmdShow);
    MDIActivate();
    if (nCmdShow == SW_SHOWMAXIMIZED)
        MDIMaximize();
}

void CMDIChildWnd::MDIDestroy()
{
    // Destroys at once, without WM_CLOSE, so the document is not asked whether the frame may
    // close.
    DestroyWindow();
}

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize()
{
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->MDIMaximize(this);
}

void CMDIChildWnd::MDIRestore()
{
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->MDIRestore(this);
}

LRESULT CMDIChildWnd::OnMDIActivate(WPARAM, LPARAM lParam)
{
    // lParam is the window gaining activation. Both the losing and the gaining child get this
    // message, and comparing with the own handle tells which one this is.
    const BOOL activate = reinterpret_cast<HWND>(lParam) == m_hWnd;
    if (CView* view = GetActiveView())
        view->OnActivateView(activate, view, view);
    // The frame's bar shows the active child's menu; the last child going
    // leaves the frame's own (the client tells it with no child gaining).
    if (CMDIFrameWnd* frame = GetMDIFrame()) {
        // In a switch from one child to another the loser leaves the menu alone, since the winner
        // sets it; this avoids showing the main frame's menu in between.
        if (activate) {
            frame->OnUpdateFrameMenu(m_hMenuShared);
            frame->OnUpdateFrameTitle(TRUE);
        } else if (lParam == 0) {
            frame->OnUpdateFrameMenu(nullptr);
        }
    }
    if (::IsWindow(m_hWnd))
        InvalidateCaption();
    return 0;
}

void CMDIChildWnd::OnDestroy()
{
    // Tracking ends first, while the window still exists. The client is told next, before the base
    // handler clears the active view.
    m_bKeyTrack = false;
    EndTrack(false);
    HWND client = ::GetParent(m_hWnd);
    if (LumIsMdiClient(client))
        LumMdiChildDestroying(client, m_hWnd);
    CFrameWnd::OnDestroy();
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    // While a move or size by keyboard runs, keys drive it and are swallowed, so nothing is typed
    // into the view.
    if (m_bKeyTrack) {
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
            KeyTrack(static_cast<UINT>(pMsg->wParam));
            return TRUE;
        }
        if (message == WM_CHAR || message == WM_SYSCHAR || message == WM_KEYUP || message == WM_SYSKEYUP)
            return TRUE;
        // A mouse press ends the keyboard tracking and is eaten, so it does not also act on what
        // lies under the pointer.
        if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) {
            EndKeyTrack(false);
            return TRUE;
        }
    }
    if (m_nTrackHit && message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        EndTrack(true);
        return TRUE;
    }
    const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
                       message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN;
    // A press in the view or a control inside it goes to that inner window, so it is caught here
    // to activate the frame. The message is not consumed and still reaches its target.
    if (press && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        if (CMDIFrameWnd* frame = GetMDIFrame())
            if (frame->MDIGetActive() != this)
                MDIActivate();
    return CFrameWnd::PreTranslateMessage(pMsg);
}

int CMDIChildWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int result = CFrameWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    // A refusal to activate is respected, and the base's answer is returned unchanged in either
    // case.
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT || !::IsWindow(m_hWnd))
        return result;
    if (CMDIFrameWnd* frame = GetMDIFrame())
        if (frame->MDIGetActive() != this)
            MDIActivate();
    return result;
}

LRESULT CMDIChildWnd::OnSysCommandMessage(WPARAM wParam, LPARAM lParam)
{
    // The system uses the low four bits for itself, so they are masked off: 0xF012, a move begun
    // with the mouse, becomes 0xF010, which is SC_MOVE.
    switch (wParam & 0xFFF0) {
    case SC_CLOSE:
        // Goes through OnClose, so the document can refuse. If it agrees, the frame deletes
        // itself, hence the immediate return.
        SendMessage(WM_CLOSE);
        return 0;
    case SC_MINIMIZE: {
        if (IsIconic())
            return 0;
        EndKeyTrack(false);
        CMDIFrameWnd* frame = GetMDIFrame();
        // A maximised child is restored through the client first, so that the client no longer
        // treats it as filling the area.
        if (frame && LumMdiIsMaximized(frame->m_hWndMDIClient, m_hWnd))
            MDIRestore();
        // The window keeps its normal rectangle; the client sets the icon.
        ShowWindow(SW_SHOWMINNOACTIVE);
        if (frame)
            frame->MDIIconArrange();
        // The frame lays nothing out while minimised: the view goes under
        // the caption here, and comes back with the restore's WM_SIZE.
        RecalcLayout();
        InvalidateCaption();
        // The next child still open takes over, the most recently active
        // first (the client keeps the active one on top); with none the
        // icon stays active.
        if (frame && frame->MDIGetActive() == this) {
            for (HWND next = ::GetWindow(m_hWnd, GW_HWNDFIRST); next; next = ::GetWindow(next, GW_HWNDNEXT)) {
                if (next == m_hWnd || !::IsWindowVisible(next) || ::IsIconic(next))
                    continue;
                if (auto* child = LUM_DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(next))) {
                    child->MDIActivate();
                    // Stops at the first match: activation reorders the windows, so the walk could
                    // not go on reliably.
                    break;
                }
            }
        }
        return 0;
    }
    case SC_MOVE:
    case SC_SIZE:
        // Returning without DefWindowProc keeps the system's own move and size loop from starting
        // as well.
        BeginKeyTrack((wParam & 0xFFF0) == SC_MOVE);
        return 0;
    case SC_NEXTWINDOW:
        if (CMDIFrameWnd* frame = GetMDIFrame())
            frame->MDINext();
        return 0;
    case SC_KEYMENU:
        // For SC_KEYMENU lParam holds the character typed. Alt+minus opens this child's window
        // menu just below the caption's left corner; other characters get the default handling.
        if (lParam == u'-') {
            CPoint corner = GetCaptionRect().TopLeft();
            corner.y = GetCaptionRect().bottom;
            ClientToScreen(&corner);
            ShowWindowMenu(corner);
            return 0;
        }
        break;
    case SC_MAXIMIZE:
        // An icon is brought back to its normal state before the client is asked to maximise it.
        if (IsIconic())
            ShowWindow(SW_RESTORE);
        MDIMaximize();
        return 0;
    case SC_RESTORE:
        if (IsIconic()) {
            ShowWindow(SW_RESTORE);
            MDIActivate();
            InvalidateCaption();
        } else {
            MDIRestore();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProc(WM_SYSCOMMAND, wParam, lParam);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && doc) {
        // The child's caption takes the document's name and window number alone, such as
        // "Report:2"; without a document it falls back to the frame's stored title.
        std::u16string title = doc->GetTitle().str();
        if (m_nWindow > 0)
            title += u":" + CString::FromUtf8(std::to_string(m_nWindow)).str();
        UpdateFrameTitleForDocument(title.c_str());
    } else {
        UpdateFrameTitleForDocument(nullptr);
    }
    InvalidateCaption();
    // The Window menu lists the frame by its title.
    if (LumIsMdiClient(::GetParent(m_hWnd)))
        ::SendMessageW(::GetParent(m_hWnd), WM_MDIREFRESHMENU, 0, 0);
    // The main frame's title names the active child, so a change in another child leaves it as it
    // is.
    if (CMDIFrameWnd* frame = GetMDIFrame())
        if (frame->MDIGetActive() == this)
            frame->OnUpdateFrameTitle(TRUE);
}

// Frames: creation from the tables of a resource id, the view in the
// middle and the bars around it, command routing and menu updates, the
// title, closing through the documents, and the stored placement.
#include "lummfc/frame/CFrameWnd.h"

#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/CView.h"
#include "lummfc/frame/CAppLink.h"
#include "lummfc/frame/CControlBar.h"
#include "lummfc/frame/CMenuBar.h"
#include "lummfc/frame/FrameTables.h"
#include "lummfc/frame/WindowPlacementRecord.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"

#include <algorithm>
#include <iterator>

LUM_IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

LUM_BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_CLOSE()
    LUM_ON_WM_DESTROY()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ENABLE()
    LUM_ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopupMessage)
    LUM_ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    LUM_ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    LUM_ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    LUM_ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    LUM_ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    LUM_ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    LUM_ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
LUM_END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    if (m_bOwnsMenu && m_hMenuDefault)
        ::DestroyMenu(m_hMenuDefault);
}

// A modal box or dialog disables its owner, the top-level frame; the code
// that showed it runs on inside the frame once it returns. The windows the
// frame owns (floating panes and bars) are the frame's too: they take no
// input while it is disabled, and come back with it. Only windows with an
// object of the framework count (a box the window layer makes for its loop
// has none); a window disabled already stays as it was.
void CFrameWnd::OnEnable(BOOL bEnable)
{
    CWnd::OnEnable(bEnable);
    if ((GetStyle() & WS_CHILD) != 0)
        return;
    if (bEnable) {
        const std::vector<HWND> disabled = std::move(m_modalDisabled);
        m_modalDisabled.clear();
        for (HWND owned : disabled)
            if (::IsWindow(owned))
                ::EnableWindow(owned, TRUE);
        return;
    }
    struct Owned {
        HWND frame;
        std::vector<HWND> windows;
    } owned{m_hWnd, {}};
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* found = reinterpret_cast<Owned*>(data);
            if (::GetWindow(window, GW_OWNER) == found->frame && ::IsWindowEnabled(window) &&
                CWnd::FromHandlePermanent(window) != nullptr)
                found->windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&owned));
    for (HWND window : owned.windows) {
        ::EnableWindow(window, FALSE);
        m_modalDisabled.push_back(window);
    }
}

LPCWSTR CFrameWnd::FrameClassName()
{
    return nullptr;
}

BOOL CFrameWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCWSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    if (lpszMenuName && !m_hMenuDefault) {
        m_hMenuDefault = ::LoadMenuW(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName);
        m_bOwnsMenu = m_hMenuDefault != nullptr;
    }
    m_strTitle = lpszWindowName;
    const int width = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
    const int height = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle & ~FWS_ADDTOTITLE & ~FWS_PREFIXTITLE, rect.left,
                    rect.top, width, height, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr, pContext);
}

BOOL CFrameWnd::LoadFrameTables(UINT nIDResource)
{
    if (!m_hMenuDefault) {
        m_hMenuDefault = lummfc::LoadMenuFromModules(nIDResource);
        m_bOwnsMenu = m_hMenuDefault != nullptr;
    }
    // Accelerator tables live with their module: nobody destroys them.
    if (!m_hAccelTable)
        m_hAccelTable = lummfc::LoadAcceleratorsFromModules(nIDResource);
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    LoadFrameTables(nIDResource);
    // The window title is the string's first field.
    const CString title = LumDocStringField(nIDResource, 0);
    if (!Create(FrameClassName(), title, dwDefaultStyle, rectDefault, pParentWnd, nullptr, 0, pContext))
        return FALSE;
    m_strTitle = title;
    // The title style bits are the frame's own, not the window's.
    m_bAddToTitle = (dwDefaultStyle & FWS_ADDTOTITLE) != 0;
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    return CWnd::PreCreateWindow(cs);
}

void CFrameWnd::PostNcDestroy()
{
    if (m_pbDeleted)
        *m_pbDeleted = true;
    delete this;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    CCreateContext* context = lpcs ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr;
    if (!OnCreateClient(lpcs, context))
        return -1;
    EnsureMenuBar();
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass)
        return nullptr;
    CObject* made = pContext->m_pNewViewClass->CreateObject();
    CWnd* view = LUM_DYNAMIC_DOWNCAST(CWnd, made);
    if (!view) {
        delete made;
        return nullptr;
    }
    CRect client;
    GetClientRect(&client);
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, nID, pContext)) {
        // A view that failed to make its window was deleted by its own
        // PostNcDestroy when it had one; one that never had one is ours.
        if (!view->GetSafeHwnd())
            delete view;
        return nullptr;
    }
    return view;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* old = m_pViewActive;
    if (pViewNew == old)
        return;
    m_pViewActive = nullptr;
    if (bNotify && old)
        old->OnActivateView(FALSE, pViewNew, old);
    m_pViewActive = pViewNew;
    if (bNotify && pViewNew && ::IsWindow(pViewNew->GetSafeHwnd())) {
        pViewNew->OnActivateView(TRUE, pViewNew, old);
        if (m_pViewActive == pViewNew && ::GetFocus() != pViewNew->GetSafeHwnd())
            pViewNew->SetFocus();
    }
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) {
        ShowWindow(nCmdShow);
        BringWindowToTop();
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* view = GetActiveView();
    if (!view) {
        view = LUM_DYNAMIC_DOWNCAST(CView, GetDlgItem(AFX_IDW_PANE_FIRST));
        if (view)
            SetActiveView(view, FALSE);
    }
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    if (bMakeVisible) {
        ActivateFrame();
        if (view && GetActiveView() == view)
            view->OnActivateView(TRUE, view, view);
    }
    if (pDoc)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

// ---- layout ----

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || !m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    EnsureMenuBar();
    // The menu bar lies first, so it takes the frame's whole width at the
    // top and the other bars dock below it.
    if (m_pMenuBar && m_pMenuBar->GetSafeHwnd() && ::GetWindow(m_hWnd, GW_CHILD) != m_pMenuBar->GetSafeHwnd())
        ::SetWindowPos(m_pMenuBar->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::EnsureMenuBar()
{
    if (m_pMenuBar || !m_hWnd || IsChildFrame())
        return;
    if (!::GetMenu(m_hWnd) && !m_hMenuDefault)
        return;
    auto bar = std::make_unique<CMenuBar>();
    if (bar->Create(this))
        m_pMenuBar = std::move(bar);
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

std::vector<CControlBar*> CFrameWnd::GetControlBars() const
{
    std::vector<CControlBar*> bars;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (CControlBar* bar = LUM_DYNAMIC_DOWNCAST(CControlBar, CWnd::FromHandlePermanent(child)))
            bars.push_back(bar);
    return bars;
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    for (CControlBar* bar : GetControlBars())
        if (static_cast<UINT>(bar->GetDlgCtrlID()) == nID)
            return bar;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!pBar || !pBar->GetSafeHwnd())
        return;
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (!bDelay)
        RecalcLayout();
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(bar->IsWindowVisible() ? 1 : 0);
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (!bar)
        return FALSE;
    ShowControlBar(bar, !bar->IsWindowVisible());
    return TRUE;
}

// ---- routing and updates ----

BOOL CFrameWnd::IsChildFrame() const
{
    return (GetStyle() & WS_CHILD) != 0;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CView* view = GetActiveView())
        if (view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (IsChildFrame())
        return FALSE;
    CAppLink* app = CAppLink::Get();
    CCmdTarget* target = app ? app->GetAppCmdTarget() : nullptr;
    return target && target->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void LumUpdateMenuItems(HMENU hMenu, CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    if (!hMenu || !pTarget)
        return;
    CCmdUI state;
    state.m_hMenu = hMenu;
    state.m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(hMenu));
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const UINT id = ::GetMenuItemID(hMenu, static_cast<int>(state.m_nIndex));
        // Separators, and popups, which have no command of their own.
        if (id == 0 || id == 0xFFFFFFFFu)
            continue;
        state.m_nID = id;
        state.m_bEnableChanged = FALSE;
        state.m_bContinueRouting = FALSE;
        // The system's own commands (0xF000 and up) are not the frame's.
        state.DoUpdate(pTarget, bDisableIfNoHandler && id < 0xF000);
        // An update handler may have changed the menu's item count.
        state.m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(hMenu));
    }
}

LRESULT CFrameWnd::OnInitMenuPopupMessage(WPARAM wParam, LPARAM lParam)
{
    // HIWORD(lParam): a window's system menu, which is not ours to update.
    if (HIWORD(lParam) == 0)
        LumUpdateMenuItems(reinterpret_cast<HMENU>(wParam), this, m_bAutoMenuEnable);
    return 0;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // The title follows the active document's name and modified state.
    if (!IsChildFrame())
        OnUpdateFrameTitle(m_bAddToTitle);
    return 0;
}

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    return m_hAccelTable;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // A child frame's keys are its main frame's to translate, and a frame
    // disabled under a modal dialog takes no shortcut.
    if (IsChildFrame() || !IsWindowEnabled())
        return FALSE;
    HACCEL accel = GetDefaultAccelerator();
    if (accel && ::TranslateAcceleratorW(m_hWnd, accel, pMsg) != 0)
        return TRUE;
    // A shortcut wins over a menu title's mnemonic.
    return LumTranslateMenuBarKey(m_pMenuBar.get(), pMsg);
}

// ---- title and messages ----

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && doc)
        UpdateFrameTitleForDocument(doc->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCWSTR lpszDocName)
{
    std::u16string title;
    if (IsChildFrame()) {
        title = lpszDocName ? std::u16string(lpszDocName) : m_strTitle.str();
    } else if (lpszDocName && *lpszDocName) {
        title = m_strTitle.IsEmpty() ? std::u16string(lpszDocName) : m_strTitle.str() + u" - " + lpszDocName;
    } else {
        title = m_strTitle.str();
    }
    CString current;
    GetWindowText(current);
    if (!(current == CString(title)))
        SetWindowText(title.c_str());
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDlgItem(AFX_IDW_STATUS_BAR);
}

void CFrameWnd::SetMessageText(LPCWSTR lpszText)
{
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage.Empty();
    CString text;
    if (!text.LoadString(nID))
        return;
    const int newline = text.Find(u'\n');
    rMessage = newline < 0 ? text : text.Left(newline);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    CWnd* bar = GetMessageBar();
    if (!bar)
        return 0;
    CString message;
    if (lParam)
        message = reinterpret_cast<LPCWSTR>(lParam);
    else if (wParam)
        GetMessageString(static_cast<UINT>(wParam), message);
    bar->SetWindowText(message);
    return 0;
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    // A tool named by its window's handle is no command.
    if (!info || (info->uFlags & TTF_IDISHWND))
        return FALSE;
    const UINT id = static_cast<UINT>(info->hdr.idFrom);
    CString text;
    if (id == 0 || !text.LoadString(id))
        return FALSE;
    const int newline = text.Find(u'\n');
    const CString tip = newline < 0 ? text : text.Mid(newline + 1);
    const std::u16string& units = tip.str();
    const size_t count = std::min(units.size(), std::size(info->szText) - 1);
    std::copy(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(count), info->szText);
    info->szText[count] = u'\0';
    info->lpszText = info->szText;
    if (pResult)
        *pResult = 0;
    return TRUE;
}

// ---- closing ----

void CFrameWnd::OnClose()
{
    CAppLink* app = CAppLink::Get();
    const bool isMain = app && app->GetMainWnd() == this;
    if (isMain) {
        // The main window asks every document first; then the documents
        // close (their frames with them) and the main window goes.
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        if (!::IsWindow(m_hWnd))
            return;
        DestroyWindow();
        return;
    }
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
        return;
    // The last frame of an automatic document closes the document, which
    // destroys its frames; another frame of it just goes.
    if (doc && doc->m_bAutoDelete && doc->CountFrames(this) <= 1) {
        doc->OnCloseDocument();
        return;
    }
    if (doc)
        doc->PreCloseFrame(this);
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    if (m_pViewActive) {
        // The view goes with the frame: nothing may call it after this.
        m_pViewActive = nullptr;
    }
    CAppLink* app = CAppLink::Get();
    if (app && app->GetMainWnd() == this)
        app->OnMainWndDestroyed(this);
    CWnd::OnDestroy();
}

void CFrameWnd::OnPaint()
{
    // The face between and behind the bars, where no view covers it.
    CPaintDC dc(this);
    dc.FillSolidRect(&dc.m_ps.rcPaint, ::GetSysColor(COLOR_BTNFACE));
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive && ::IsWindow(m_pViewActive->GetSafeHwnd()))
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

// ---- placement ----

BOOL CFrameWnd::SaveWindowPlacement(LPCWSTR lpszSection, LPCWSTR lpszEntry)
{
    CAppLink* app = CAppLink::Get();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (!app || !::GetWindowPlacement(m_hWnd, &placement))
        return FALSE;
    const std::vector<BYTE> bytes = EncodeWindowPlacement(placement);
    return app->WriteProfileBinary(lpszSection, lpszEntry, bytes.data(), static_cast<UINT>(bytes.size()));
}

BOOL CFrameWnd::LoadWindowPlacement(LPCWSTR lpszSection, LPCWSTR lpszEntry, WINDOWPLACEMENT& placement)
{
    CAppLink* app = CAppLink::Get();
    std::vector<BYTE> bytes;
    if (!app || !app->GetProfileBinary(lpszSection, lpszEntry, bytes))
        return FALSE;
    return DecodeWindowPlacement(bytes.data(), bytes.size(), placement) ? TRUE : FALSE;
}

BOOL CFrameWnd::RestoreWindowPlacement(LPCWSTR lpszSection, LPCWSTR lpszEntry)
{
    WINDOWPLACEMENT placement{};
    if (!LoadWindowPlacement(lpszSection, lpszEntry, placement))
        return FALSE;
    const RECT& r = placement.rcNormalPosition;
    MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // A frame stored minimised comes back restored.
    const bool minimised = placement.showCmd == SW_SHOWMINIMIZED || placement.showCmd == SW_MINIMIZE ||
                           placement.showCmd == SW_SHOWMINNOACTIVE;
    const UINT show = minimised ? static_cast<UINT>(SW_SHOWNORMAL) : placement.showCmd;
    if (show != SW_HIDE)
        ShowWindow(static_cast<int>(show));
    return TRUE;
}

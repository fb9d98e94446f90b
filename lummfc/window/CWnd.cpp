// CWnd's life (creation through the framework's procedure, destruction,
// self-deletion) and its message roads: the map search, reflection to the
// control a message concerns, command and notification routing, the
// PreTranslateMessage walk and modal loops.
#include "window/CWnd_p.h"

#include "lummfc/window/AfxWin.h"
#include "platform/window/MessageBox.h"

LUM_IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

CWnd::CWnd() = default;

CWnd::CWnd(HWND place) : m_hWnd(place), m_bPlace(true) {}

// The places' values (HWND_TOP, HWND_BOTTOM, ...) written out: those
// constants are not initialised before other files' statics.
const CWnd CWnd::wndTop(nullptr);
const CWnd CWnd::wndBottom(reinterpret_cast<HWND>(1));
const CWnd CWnd::wndTopMost(reinterpret_cast<HWND>(-1));
const CWnd CWnd::wndNoTopMost(reinterpret_cast<HWND>(-2));

CWnd::~CWnd()
{
    if (m_bPlace || m_hWnd == nullptr || FromHandlePermanent(m_hWnd) != this) {
        // A temporary wrapper, or an object without a window.
        m_hWnd = nullptr;
        return;
    }
    // The object is half gone: the window is destroyed without it (its
    // messages reach the procedure it had, or DefWindowProcW).
    const WNDPROC previous = m_pfnSuper;
    HWND hWnd = UnsubclassWindow();
    if (previous == nullptr)
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcW));
    ::DestroyWindow(hWnd);
}

// ---- creation ----

namespace CWndRoads {

LRESULT CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    LumWindowThread& thread = LumThreadWindows();
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // A window of a class with its own procedure: bound at its first
    // WM_NCCREATE (which still reaches that procedure), so the object has
    // WM_CREATE and everything after.
    if (code == HC_ACTION && thread.creating != nullptr && sent->message == WM_NCCREATE &&
        CWnd::FromHandlePermanent(sent->hwnd) == nullptr) {
        CWnd* pWnd = thread.creating;
        thread.creating = nullptr;
        LumWndAccess::BindCreated(pWnd, sent->hwnd);
    }
    return CallNextHookEx(thread.creationHook, code, wParam, lParam);
}

// The object CreateEx makes a window for, for the length of the call;
// nested creations (a child made in OnCreate) keep their own.
class CreationScope {
public:
    explicit CreationScope(CWnd* pWnd) : m_thread(LumThreadWindows()), m_previous(m_thread.creating)
    {
        m_thread.creating = pWnd;
        if (m_thread.creationHook == nullptr) {
            m_thread.creationHook =
                SetWindowsHookExW(WH_CALLWNDPROC, &CreationHook, nullptr, GetCurrentThreadId());
            m_ownsHook = true;
        }
    }
    ~CreationScope()
    {
        m_thread.creating = m_previous;
        if (m_ownsHook) {
            UnhookWindowsHookEx(m_thread.creationHook);
            m_thread.creationHook = nullptr;
        }
    }
    // Whether the window's first message bound the object.
    bool Bound(const CWnd* pWnd) const { return m_thread.creating != pWnd; }

    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;

private:
    LumWindowThread& m_thread;
    CWnd* m_previous;
    bool m_ownsHook = false;
};

}  // namespace CWndRoads

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd != nullptr)
        return FALSE;
    CREATESTRUCTW cs{lpParam,  AfxGetInstanceHandle(), nIDorHMenu, hWndParent,     nHeight,  nWidth, y, x,
                     static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    if (cs.lpszClass == nullptr) {
        if (!LumRegisterDefaultWndClass()) {
            PostNcDestroy();
            return FALSE;
        }
        cs.lpszClass = kLumDefaultWndClass;
    }
    HWND hWnd = nullptr;
    bool bound = false;
    {
        CWndRoads::CreationScope scope(this);
        hWnd = CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                               cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
        bound = scope.Bound(this);
    }
    if (hWnd == nullptr) {
        // A window that was bound and failed went through WM_NCDESTROY,
        // which did PostNcDestroy (the object may be gone); one that never
        // got a message did not.
        if (!bound)
            PostNcDestroy();
        return FALSE;
    }
    if (FromHandlePermanent(hWnd) != this && !SubclassWindow(hWnd))
        return FALSE;
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top,
                    pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // Every window made by Create is a child.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTW&)
{
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // The object may be deleted by the time this returns.
    return ::DestroyWindow(m_hWnd);
}

// ---- the message roads ----

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != nullptr)
        return CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& current = LumThreadWindows().current;
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

namespace CWndRoads {

bool IsCtlColorMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

}  // namespace CWndRoads

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header == nullptr || !OnNotify(wParam, lParam, &result))
            return FALSE;
        if (pResult != nullptr)
            *pResult = result;
        return TRUE;
    }
    // Every WM_CTLCOLOR* message finds the one WM_CTLCOLOR entry.
    const LUM_MSGMAP_ENTRY* entry = FindMessageEntry(CWndRoads::IsCtlColorMessage(message) ? WM_CTLCOLOR : message);
    if (entry == nullptr)
        return FALSE;
    LumMsgCall call{message, wParam, lParam, 0, 0, nullptr};
    // The handler may destroy and delete this object: nothing of it is
    // read after the call.
    const BOOL handled = entry->pfn(this, call);
    if (handled && pResult != nullptr)
        *pResult = call.result;
    return handled;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    HWND hWndControl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (hWndControl == nullptr) {
        // A menu item or an accelerator: a command its update handler
        // disables is not run.
        if (nID == 0)
            return FALSE;
        struct TestCmdUI : CCmdUI {
            BOOL enabled = TRUE;
            void Enable(BOOL bOn) override
            {
                enabled = bOn;
                m_bEnableChanged = TRUE;
            }
            void SetCheck(int) override {}
            void SetRadio(BOOL) override {}
            void SetText(const char16_t*) override {}
        } state;
        state.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.enabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else {
        if (ReflectLastMsg(hWndControl))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr)
        return FALSE;
    if (header->hwndFrom != nullptr && ReflectLastMsg(header->hwndFrom, pResult))
        return TRUE;
    AFX_NOTIFY notify{pResult, header};
    const UINT nID = static_cast<UINT>(header->idFrom);
    return OnCmdMsg(nID, static_cast<int>(MAKELONG(header->code, WM_NOTIFY)), &notify, nullptr);
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pChild = FromHandlePermanent(hWndChild);
    if (pChild == nullptr)
        return FALSE;
    const MSG current = LumThreadWindows().current;
    return pChild->OnChildNotify(current.message, current.wParam, current.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_COMMAND: {
        const int code = static_cast<int>(MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND));
        if (!OnCmdMsg(0, code, nullptr, nullptr))
            return FALSE;
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    case WM_NOTIFY: {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if (header == nullptr)
            return FALSE;
        AFX_NOTIFY notify{pResult, header};
        return OnCmdMsg(0, static_cast<int>(MAKELONG(header->code, WM_REFLECT_BASE + WM_NOTIFY)), &notify,
                        nullptr);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_PARENTNOTIFY:
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    default:
        break;
    }
    if (CWndRoads::IsCtlColorMessage(message)) {
        AFX_CTLCOLOR ctl{m_hWnd, reinterpret_cast<HDC>(wParam), message - WM_CTLCOLORMSGBOX};
        return CWnd::OnWndMsg(OCM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl), pResult);
    }
    return FALSE;
}

// ---- PreTranslateMessage ----

namespace CWndRoads {

LumToolTipFilter g_toolTipFilter = nullptr;

}  // namespace CWndRoads

void LumSetToolTipFilter(LumToolTipFilter filter)
{
    CWndRoads::g_toolTipFilter = filter;
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWndRoads::g_toolTipFilter != nullptr && pMsg != nullptr)
        CWndRoads::g_toolTipFilter(this, pMsg);
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    if (pMsg == nullptr)
        return FALSE;
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr;) {
        // Taken first: the handler may destroy the window.
        HWND parent = hWnd == hWndStop ? nullptr : ::GetParent(hWnd);
        if (CWnd* pWnd = FromHandlePermanent(hWnd); pWnd != nullptr && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        hWnd = parent;
    }
    return FALSE;
}

BOOL LumWalkPreTranslateTree(HWND top, MSG* pMsg)
{
    return CWnd::WalkPreTranslateTree(top, pMsg);
}

namespace CWndRoads {

LumPreTranslateHook g_preTranslateHook = nullptr;

}  // namespace CWndRoads

void LumSetPreTranslateHook(LumPreTranslateHook hook)
{
    CWndRoads::g_preTranslateHook = hook;
}

BOOL LumPreTranslateMessage(MSG* pMsg)
{
    if (CWndRoads::g_preTranslateHook != nullptr)
        return CWndRoads::g_preTranslateHook(pMsg);
    return pMsg != nullptr && CWnd::WalkPreTranslateTree(GetAncestor(pMsg->hwnd, GA_ROOT), pMsg);
}

// ---- modal loops ----

int CWnd::RunModalLoop(DWORD dwFlags)
{
    if (m_hWnd == nullptr || m_pModalLoop != nullptr)
        return -1;
    LumModalLoop loop;
    m_pModalLoop = &loop;
    HWND hWnd = m_hWnd;
    bool idle = true;
    bool shown = (GetStyle() & WS_VISIBLE) != 0;
    LONG idleCount = 0;
    MSG msg{};
    // After the window goes (loop.windowGone) nothing of the object is
    // touched: it may have been deleted.
    while (loop.running && !loop.windowGone) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (idle) {
                if ((dwFlags & MLF_SHOWONIDLE) != 0 && !shown) {
                    ::ShowWindow(hWnd, SW_SHOWNORMAL);
                    shown = true;
                }
                if ((dwFlags & MLF_NOIDLEMSG) == 0) {
                    if (HWND parent = ::GetParent(hWnd); parent != nullptr)
                        ::SendMessageW(parent, WM_ENTERIDLE, 0, reinterpret_cast<LPARAM>(hWnd));
                }
                if ((dwFlags & MLF_NOKICKIDLE) != 0 || loop.windowGone ||
                    ::SendMessageW(hWnd, WM_KICKIDLE, 0, idleCount++) == 0)
                    idle = false;
                continue;
            }
        }
        if (loop.windowGone || !ContinueModal())
            break;
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // WM_QUIT ends the loop and stays for the loop outside.
            PostQuitMessage(static_cast<int>(msg.wParam));
            if (!loop.windowGone)
                m_pModalLoop = nullptr;
            return -1;
        }
        if (got == -1)
            break;
        if (!LumPreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (msg.message != WM_MOUSEMOVE && msg.message != WM_TIMER) {
            idle = true;
            idleCount = 0;
        }
    }
    if (!loop.windowGone)
        m_pModalLoop = nullptr;
    return loop.result;
}

BOOL CWnd::ContinueModal()
{
    return m_pModalLoop != nullptr && m_pModalLoop->running ? TRUE : FALSE;
}

void CWnd::EndModalLoop(int nResult)
{
    if (m_pModalLoop == nullptr)
        return;
    m_pModalLoop->result = nResult;
    m_pModalLoop->running = false;
    // Wake the loop if it waits in GetMessageW.
    if (m_hWnd != nullptr)
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

int CWnd::MessageBox(LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nType)
{
    return MessageBoxW(m_hWnd, lpszText, lpszCaption != nullptr ? lpszCaption : u"", nType);
}

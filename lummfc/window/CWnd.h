// CWnd: a C++ object in front of a window handle. The framework keeps one
// permanent object a window (the handle map, per thread, as windows belong
// to threads); FromHandle answers a temporary wrapper for a window nobody
// wrapped, deleted when the thread's pump is idle (DeleteTempMap).
//
// Messages of a window the framework created or subclassed reach
// WindowProc -> OnWndMsg, which looks the message up in the object's
// message map (a derived class's entry wins over its base's). A message
// without an entry goes to DefWindowProc: the procedure the window had
// before it was subclassed, else the layer's DefWindowProcW.
//
// Command and notification messages take their own roads: WM_COMMAND goes
// to OnCommand, WM_NOTIFY to OnNotify; both first reflect the message to
// the control that sent it (OnChildNotify, entries LUM_ON_NOTIFY_REFLECT
// and LUM_ON_CONTROL_REFLECT), and only when the control does not take it
// route it through OnCmdMsg. WM_CTLCOLOR*, WM_DRAWITEM, WM_MEASUREITEM,
// WM_DELETEITEM, WM_COMPAREITEM and the scroll messages of scroll-bar
// controls are reflected the same way by CWnd's default handlers.
//
// Lifetime:
// 1. Framework windows are made with new. At WM_NCDESTROY the framework
//    detaches the object from its handle and calls PostNcDestroy; a class
//    that deletes itself does so there, once.
// 2. Deleting an object whose window still exists destroys the window
//    without running the object's handlers (the object is half gone).
// 3. A window destroyed while its RunModalLoop runs ends the loop; the loop
//    touches nothing of the object after that.
// 4. Failures are answered (FALSE, null, -1); nothing is thrown.
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lummfc/object/CCmdTarget.h"
#include "lummfc/object/CCmdUI.h"
#include "lumstrings/strings/CString.h"
#include "lummfc/window/WndMessages.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

class CDC;
class CFont;
class CMenu;
class CRgn;
class CScrollBar;
class CFrameWnd;
struct CCreateContext;
struct TTTOOLINFOW;
struct LumModalLoop;

using LPCREATESTRUCT = CREATESTRUCTW*;
using CREATESTRUCT = CREATESTRUCTW;

// RunModalLoop's flags.
enum : DWORD {
    MLF_NOIDLEMSG = 0x0001,   // no WM_ENTERIDLE to the parent
    MLF_NOKICKIDLE = 0x0002,  // no WM_KICKIDLE to the window
    MLF_SHOWONIDLE = 0x0004,  // show the window when the queue first empties
};
// Sent to a modal window when its loop's queue is empty (wParam MSGF_*,
// lParam the idle count).
inline constexpr UINT WM_KICKIDLE = 0x036A;

class CWnd : public CCmdTarget {
    LUM_DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    BOOL IsWindow() const { return ::IsWindow(m_hWnd); }
    static BOOL IsWindow(HWND hWnd) { return ::IsWindow(hWnd); }
    BOOL operator==(const CWnd& other) const { return m_hWnd == other.m_hWnd; }

    // ---- the handle maps ----
    // The permanent object of the window, else a temporary one (null for a
    // null or dead handle).
    static CWnd* FromHandle(HWND hWnd);
    // The permanent object of the window, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // Deletes this thread's temporary objects; the pump calls it when idle.
    static void DeleteTempMap();
    // Binds the object to a window (no subclassing); FALSE when the object
    // has a window or the window has a permanent object already.
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Attach, and route the window's messages through this object; what
    // the map does not handle reaches the window's previous procedure.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // ---- creation and destruction ----
    // A null class name means the framework's default class.
    virtual BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x,
                          int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                          LPVOID lpParam = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCTW& cs);
    virtual void PreSubclassWindow();
    // After the window is gone and the object detached; self-deleting
    // classes delete themselves here.
    virtual void PostNcDestroy();

    // ---- messages ----
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // DefWindowProc with the message being handled.
    LRESULT Default();
    // The message the thread's framework window procedure is handling.
    static const MSG* GetCurrentMessage();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A message of this control its parent hands back; TRUE when taken.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Hands the message being handled to the child it concerns.
    static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Offers the message to PreTranslateMessage of its window and each
    // parent up to hWndStop; TRUE when one took it.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Sent at once to a window of this thread, posted to another thread's
    // (the sender does not wait); FALSE for no window.
    BOOL SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE) const;

    // ---- modal loops ----
    // Pumps messages while ContinueModal; answers EndModalLoop's result,
    // -1 when the window was destroyed or WM_QUIT came (posted again).
    int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);

    // ---- text, state and geometry ----
    void SetWindowText(LPCWSTR lpszString);
    int GetWindowText(LPWSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    // pWndInsertAfter a window, or &wndTop, &wndBottom, &wndTopMost,
    // &wndNoTopMost for those places.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    void BringWindowToTop();
    BOOL SetForegroundWindow();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;

    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Removes then adds style bits; nFlags (SWP_*) non-zero also applies
    // them with SetWindowPos(SWP_FRAMECHANGED | nFlags). FALSE when nothing
    // changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    static BOOL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
    static BOOL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);

    // ---- painting ----
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // WM_SETREDRAW: with FALSE the window and its children paint nothing
    // until TRUE.
    void SetRedraw(BOOL bRedraw = TRUE);
    // Whether the window's paints are held: its redraw, or a framework
    // parent's, is off (what is invalidated now paints when it is on again).
    bool IsRedrawHeld() const;
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);

    // ---- focus, capture, timers ----
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // ---- relations ----
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    CWnd* GetTopLevelOwner() const;
    // The nearest frame among the parents, and the outermost one; defined
    // with the frames.
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    CWnd* GetTopWindow() const;
    BOOL IsChild(const CWnd* pWnd) const;
    CWnd* ChildWindowFromPoint(POINT point) const;
    static CWnd* WindowFromPoint(POINT point);

    CWnd* GetDlgItem(int nID) const;
    void GetDlgItem(int nID, HWND* phWnd) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SetDlgItemText(int nID, LPCWSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;

    // Menus (defined with CMenu).
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetSystemMenu(BOOL bRevert) const;

    // ---- scroll bars (SB_HORZ, SB_VERT, SB_CTL of platform/window/WinScroll.h) ----
    int GetScrollPos(int nBar) const;
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    // The largest position: the range's end less the page, less one.
    int GetScrollLimit(int nBar);
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    void EnableScrollBarCtrl(int nBar, BOOL bEnable = TRUE);
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const;
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);

    // ---- commands and tools ----
    // Asks pTarget's update handlers for the state of every child control
    // with an id; with bDisableIfNoHndler a push button whose command
    // nobody handles is disabled.
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    virtual INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const;
    // Defined with the tooltips.
    BOOL EnableToolTips(BOOL bEnable = TRUE);
    // Lays out the control bars among the children with ids in [nIDFirst,
    // nIDLast] and gives nIDLeftOver the rest; defined with the bars.
    void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag = 0,
                        LPRECT lpRectParam = nullptr, LPCRECT lpRectClient = nullptr, BOOL bStretch = TRUE);

    int MessageBox(LPCWSTR lpszText, LPCWSTR lpszCaption = nullptr, UINT nType = 0);

protected:
    // The procedure messages without an entry go to: the window's
    // procedure before subclassing, null for the layer's DefWindowProcW.
    WNDPROC m_pfnSuper = nullptr;

    // ---- default handlers (each runs Default unless noted) ----
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    void OnCancelMode();
    void OnCaptureChanged(CWnd* pWnd);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnClose();
    int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);  // reflects
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);  // reflects
    void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);  // reflects
    void OnDestroy();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);  // reflects
    void OnEnable(BOOL bEnable);
    BOOL OnEraseBkgnd(CDC* pDC);
    UINT OnGetDlgCode();
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);  // reflects
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);  // reflects
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseHWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnMouseLeave();
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnMove(int x, int y);
    BOOL OnNcActivate(BOOL bActive);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    // Detaches the object and calls PostNcDestroy.
    void OnNcDestroy();
    LRESULT OnNcHitTest(CPoint point);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonUp(UINT nHitTest, CPoint point);
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    void OnNcPaint();
    void OnNcRButtonDown(UINT nHitTest, CPoint point);
    void OnNcRButtonUp(UINT nHitTest, CPoint point);
    void OnPaint();
    void OnParentNotify(UINT message, LPARAM lParam);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnSetFocus(CWnd* pOldWnd);
    void OnSettingChange(UINT uFlags, LPCWSTR lpszSection);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnSize(UINT nType, int cx, int cy);
    void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysColorChange();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnTimer(UINT_PTR nIDEvent);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);  // reflects
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);

    LUM_DECLARE_MESSAGE_MAP()

private:
    friend struct LumWndAccess;
    // The loop of RunModalLoop running for this window, or null.
    LumModalLoop* m_pModalLoop = nullptr;
    // WM_SETREDRAW FALSE holds painting of the window and its framework
    // children: WM_PAINT validates without painting, and TRUE paints again
    // what was held.
    bool m_bRedrawOff = false;
    bool m_bPaintHeld = false;
    // The objects standing for SetWindowPos's places.
    explicit CWnd(HWND place);
    bool m_bPlace = false;
};

// The window of a possibly null object (GetSafeHwnd through a null
// pointer is not defined behaviour here).
inline HWND LumSafeHwnd(const CWnd* pWnd)
{
    return pWnd != nullptr ? pWnd->m_hWnd : nullptr;
}

// The framework's window procedure: every framework window class has it,
// and subclassing puts it on a window.
LRESULT LumWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Offers a message the thread's pump took to PreTranslateMessage of its
// window and of each parent up to top (the top-level frame); the pump
// calls it before the application's own PreTranslateMessage.
BOOL LumWalkPreTranslateTree(HWND top, MSG* pMsg);

// What RunModalLoop gives each message before dispatching it. The
// application installs its own (the tree walk, then its
// PreTranslateMessage); by default the tree walk to the message's
// top-level window. Null restores the default.
using LumPreTranslateHook = BOOL (*)(MSG* pMsg);
void LumSetPreTranslateHook(LumPreTranslateHook hook);
BOOL LumPreTranslateMessage(MSG* pMsg);

// The tooltips' look at each message CWnd::PreTranslateMessage sees (the
// tooltip code installs it); null for none.
using LumToolTipFilter = void (*)(CWnd* pWnd, MSG* pMsg);
void LumSetToolTipFilter(LumToolTipFilter filter);

// A temporary device context for a handle (CDC::FromHandle), and a
// temporary menu object (CMenu::FromHandle), for the typed map entries;
// defined with those classes.
CDC* LumTempDC(HDC hDC);
CMenu* LumTempMenu(HMENU hMenu);

#include "lummfc/window/WndMsgMap.h"

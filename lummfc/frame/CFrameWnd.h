// CFrameWnd: a frame window: its view or MDI client in the middle, control
// bars docked at its sides, its menu, accelerators and title from the
// tables of one resource id, and the routing of commands.
//
// Command routing (OnCmdMsg), for commands and their update requests; the
// first handler ends it:
// 1. the frame's active view (which offers it to its document next);
// 2. the frame's own map;
// 3. for a top-level frame only, the application's map.
// A main MDI frame first offers everything to its active child frame, so
// the order is: child frame's view, its document, the child's map, the
// main frame's map, the application.
//
// Menus are brought up to date when they open (WM_INITMENUPOPUP: every
// item asks routing for its update handler; an item nobody handles is
// disabled), control bars when the queue empties (WM_IDLEUPDATECMDUI).
#pragma once

#include "lummfc/frame/CCreateContext.h"
#include "lummfc/frame/FrameIds.h"
#include "lummfc/window/CWnd.h"

#include <memory>
#include <vector>

class CControlBar;
class CMenuBar;
class CDocument;
class CView;

class CFrameWnd : public CWnd {
    LUM_DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // The default placement of a new frame: the layer's default position.
    static const CRect rectDefault;

    using CWnd::Create;
    BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCWSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // Creates the frame with the tables of nIDResource: its menu (a menu
    // table), accelerators (an accelerator table) and title (the string's
    // first "\n" field). FALSE when the window cannot be made.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    // ---- views and documents ----
    CView* GetActiveView() const { return m_pViewActive; }
    // Tells the old and new views (OnActivateView) unless notify is FALSE.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    // The frame whose view is active: the active MDI child, or this.
    virtual CFrameWnd* GetActiveFrame();
    virtual CDocument* GetActiveDocument();
    // Makes the view of a create context, as a child with id nID.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // Shows the frame (nCmdShow -1: as it was, restored when minimised)
    // and brings it up.
    virtual void ActivateFrame(int nCmdShow = -1);
    // The first update of a new frame's views, then ActivateFrame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);

    // ---- layout ----
    // Docks the visible control bars at their sides (each sized by its
    // CalcFixedLayout) and gives the rest to the view or MDI client.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    CControlBar* GetControlBar(UINT nID);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay = FALSE);
    // The control bars docked in this frame, in their layout order.
    std::vector<CControlBar*> GetControlBars() const;
    // The bar that shows a top-level frame's menu at its top, made when
    // the frame first has a menu; null before (and for a child frame).
    CMenuBar* GetMenuBar() const { return m_pMenuBar.get(); }

    // ---- title and message bar ----
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCWSTR lpszDocName);
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCWSTR lpszTitle) { m_strTitle = lpszTitle; }
    virtual void SetMessageText(LPCWSTR lpszText);
    void SetMessageText(UINT nID);
    // The window that shows prompts: the status bar child, when there is one.
    virtual CWnd* GetMessageBar();
    // The prompt of a command: its string's text before the first "\n".
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // ---- placement ----
    // Stores GetWindowPlacement under the profile's section and entry.
    BOOL SaveWindowPlacement(LPCWSTR lpszSection, LPCWSTR lpszEntry = u"WindowPlacement");
    // The stored placement; FALSE when absent or damaged.
    static BOOL LoadWindowPlacement(LPCWSTR lpszSection, LPCWSTR lpszEntry, WINDOWPLACEMENT& placement);
    // Moves the frame to the stored placement and shows it so; FALSE (the
    // frame left as it is) when none is stored.
    BOOL RestoreWindowPlacement(LPCWSTR lpszSection, LPCWSTR lpszEntry = u"WindowPlacement");

    // ---- commands ----
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual HACCEL GetDefaultAccelerator();
    // Whether the frame lies in another frame (an MDI child): its commands
    // then end at its parent frame, which asks the application.
    BOOL IsChildFrame() const;

    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDHelp = 0;
    // Disable the menu items nobody handles.
    BOOL m_bAutoMenuEnable = TRUE;
    // FWS_ADDTOTITLE: the title shows the active document's.
    BOOL m_bAddToTitle = TRUE;
    CString m_strTitle;
    // Set to true when the frame deletes itself (for a caller that must
    // know whether the object is still there after a failed creation).
    bool* m_pbDeleted = nullptr;

protected:
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    void PostNcDestroy() override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // The window class frames are made of.
    static LPCWSTR FrameClassName();
    // The menu and accelerators of LoadFrame, and whether this frame owns
    // them (a child frame shares its template's).
    BOOL LoadFrameTables(UINT nIDResource);
    // True while the frame's document closes through OnClose.
    BOOL m_bClosing = FALSE;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnPaint();
    void OnEnable(BOOL bEnable);
    LRESULT OnInitMenuPopupMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    // A tip asks for its text: a command's is its string's part after
    // "\n" (the prompt's short form).
    BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnBarCheck(UINT nID);

    LUM_DECLARE_MESSAGE_MAP()

private:
    friend class CView;
    CView* m_pViewActive = nullptr;
    // Makes the menu bar when a top-level frame has a menu and none yet.
    void EnsureMenuBar();

    BOOL m_bOwnsMenu = FALSE;
    std::unique_ptr<CMenuBar> m_pMenuBar;
    // Set while the layout runs: a bar shown or hidden inside it waits.
    BOOL m_bInRecalcLayout = FALSE;
    // The windows of this top-level frame that a modal box or dialog over
    // it disabled with it (OnEnable), to be enabled with it again.
    std::vector<HWND> m_modalDisabled;
};

// Updates every item of a popup through the target's routing.
void LumUpdateMenuItems(HMENU hMenu, CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

// CMDIFrameWnd and CMDIChildWnd: the main frame that holds document frames
// in its MDI client, and those document frames.
//
// The main frame offers every command to its active child frame first
// (whose view and document come before the child's own map), then to its
// own map, then to the application. Ctrl+Tab activates the next child;
// the Window menu's Cascade, Tile and Arrange Icons lay the children out.
// A child frame shares its template's menu and accelerators (it owns
// neither) and its title is its document's.
#pragma once

#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/frame/MdiClient.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    LUM_DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();

    // The MDI client, made by OnCreateClient, with the Window menu whose
    // list shows the children.
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, HMENU hWindowMenu);
    // The popup of the frame's menu that holds the Window commands.
    virtual HMENU GetWindowMenuPopup(HMENU hMenuBar);

    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDINext();
    void MDIPrev();
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    BOOL MDICascade(int nType = 0);
    BOOL MDITile(int nType = MDITILE_HORIZONTAL);
    void MDIIconArrange();
    // The children in the order they were made.
    std::vector<CMDIChildWnd*> GetChildFrames() const;

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    HACCEL GetDefaultAccelerator() override;
    // The frame's bar shows hMenuAlt (the active child's menu), or the
    // frame's own menu when that is null; the Window list moves with it.
    void OnUpdateFrameMenu(HMENU hMenuAlt);

    HWND m_hWndMDIClient = nullptr;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);

    LUM_DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd {
    LUM_DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();

    // A child of the main frame's MDI client (the application's main
    // window when pParentWnd is null).
    BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    // A button pressed anywhere in the frame activates it first (the
    // window layer asks WM_MOUSEACTIVATE only of inactive top-level
    // windows, so the press is seen on its way through the pump).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    // Windows here have no non-client area, so the frame draws its own
    // caption and border inside its window: the view and bars lie in the
    // rest. The caption shows the title in the active or inactive colours
    // and a maximise (restore while maximised) and a close button.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The caption strip, and the button of SC_MINIMIZE, SC_MAXIMIZE or
    // SC_CLOSE (empty for any other), in client coordinates.
    CRect GetCaptionRect() const;
    CRect GetCaptionButtonRect(UINT nSysCommand) const;
    // What a point (client coordinates) of the frame's own parts is, in
    // hit-test codes: HTCAPTION, a button (HTMINBUTTON, HTMAXBUTTON,
    // HTCLOSE), a border or corner (HTLEFT ... HTBOTTOMRIGHT), else
    // HTCLIENT. The border does not size a maximised or minimised frame
    // (HTBORDER then), nor does the caption move a maximised one.
    UINT HitTestFrame(CPoint point) const;

    CMDIFrameWnd* GetMDIFrame() const;
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    // The frame's window menu at a screen point (a right press on the
    // caption, or Alt+minus: SC_KEYMENU with '-'): Restore, Move, Size,
    // Minimize, Maximize, Close and Next, each enabled as the frame's state
    // allows; the pick comes back to the frame as its WM_SYSCOMMAND.
    void ShowWindowMenu(CPoint screen);

    // The template's menu and accelerators, shared by its frames.
    HMENU m_hMenuShared = nullptr;

protected:
    LRESULT OnMDIActivate(WPARAM wParam, LPARAM lParam);
    // A click anywhere in the frame activates it among the children.
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    // SC_CLOSE from the MDI keys (Ctrl+F4) or the caption closes the frame
    // as WM_CLOSE; SC_MAXIMIZE and SC_RESTORE go through the MDI client;
    // SC_MINIMIZE leaves the frame as its caption among the client's icons
    // until SC_RESTORE puts it back where it was, and hands the activation
    // to the next child that is not minimised; SC_MOVE and SC_SIZE move
    // and size the frame by the keyboard; SC_NEXTWINDOW activates the next
    // child.
    LRESULT OnSysCommandMessage(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    // A press on a caption button captures the mouse; the release on the
    // same button sends its command. A press on the caption drags the
    // frame, one on its border sizes it, with the mouse captured until the
    // release; Escape puts the frame back where the press found it.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // The MDI client hears of the frame going, so the next one is active.
    void OnDestroy();
    // A double click on the caption maximises or restores the frame.
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    // A right press on the caption shows the window menu there.
    void OnRButtonDown(UINT nFlags, CPoint point);
    void InvalidateCaption();

    LUM_DECLARE_MESSAGE_MAP()

public:
    // The number of this frame among its document's ("Doc:2"), 0 when it
    // is the only one; set by the document.
    int m_nWindow = 0;

private:
    // The caption button pressed and not yet released, or 0.
    UINT m_nPressedButton = 0;
    // While the frame is dragged (HTCAPTION) or sized (a border's code):
    // the press in screen coordinates and the frame's rectangle then, in
    // the MDI client's.
    UINT m_nTrackHit = 0;
    CPoint m_ptTrackStart;
    CRect m_rectTrackStart;
    void TrackTo(CPoint screen);
    void EndTrack(bool bCancel);

    // Moving and sizing by the keyboard (SC_MOVE, SC_SIZE of the system
    // menu), on the drag's state:
    // 1. the frame takes the focus and the mouse; a move tracks its
    //    caption at once, a size waits for an arrow to choose its edge
    //    (HTBORDER until then) and a second arrow across it for a corner;
    // 2. each further arrow moves the frame or its chosen edges by 8
    //    pixels, 1 with Ctrl, within the drag's limits;
    // 3. Enter or a mouse press keeps the place, Escape puts the frame
    //    back; the focus returns where it was.
    bool m_bKeyTrack = false;
    CPoint m_ptKeyTrack;
    HWND m_hWndKeyTrackFocus = nullptr;
    void BeginKeyTrack(bool bMove);
    void KeyTrack(UINT nChar);
    void EndKeyTrack(bool bCancel);
};

// CXTPCommandBar: the base of every command bar (toolbar, menu bar, popup
// bar): a window that lays out, draws and runs a list of controls. Docked
// bars are control bars of their frame (the frame's layout gives each its
// strip); popup bars are caption-less popup windows of their own.
//
// A bar is a counted object as its controls are: the command bars hold
// one reference to each bar they list, CreatePopupBar's caller one to its
// popup. InternalRelease deletes the bar at zero (its window first).
//
// Selection and tracking: the mouse over an enabled control selects it
// (the hot look); a press and release on it executes it. While a bar
// tracks (a popup shown, the menu bar opened by a key) the selection
// follows the arrow keys, Enter executes and Escape ends the tracking.
#pragma once

#include "lumuikit/commandbars/XTPCommandBarsDefines.h"
#include "lummfc/frame/CControlBar.h"

class CDC;
class CFrameWnd;
class CMenu;
class CXTPCommandBars;
class CXTPControl;
class CXTPControls;
class CXTPPaintManager;
class CXTPPropExchange;

class CXTPCommandBar : public CControlBar {
    LUM_DECLARE_DYNCREATE(CXTPCommandBar)
public:
    CXTPCommandBar();
    ~CXTPCommandBar() override;

    // ---- reference count ----
    void InternalAddRef() { ++m_nRefs; }
    // Destroys the window and deletes the bar when the last reference goes.
    void InternalRelease();

    // ---- controls ----
    CXTPControls* GetControls() const { return m_pControls; }
    // Replaces the list (the bar takes pControls over and deletes the old).
    void SetControls(CXTPControls* pControls);
    int GetControlCount() const;
    CXTPControl* GetControl(int nIndex) const;
    // The first control with the id, or of the type and id (see CXTPControls).
    CXTPControl* FindControl(int nId) const;
    CXTPControl* FindControl(XTPControlType type, int nId, BOOL bVisible, BOOL bRecursive) const;
    // The control under a point of the bar's client area, or null.
    CXTPControl* HitTest(CPoint point) const;

    // ---- identity ----
    UINT GetBarID() const { return m_nBarID; }
    void SetBarID(UINT nID) { m_nBarID = nID; }
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCWSTR lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : u""; }
    XTPBarType GetType() const { return m_barType; }
    XTPBarPosition GetPosition() const { return m_barPosition; }
    virtual BOOL SetPosition(XTPBarPosition barPosition);
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dwFlagsAdd, DWORD dwFlagsRemove = 0);
    BOOL IsCustomizable() const { return m_bCustomizable; }
    void EnableCustomization(BOOL bEnable = TRUE) { m_bCustomizable = bEnable; }
    BOOL IsVisible() const;
    virtual void SetVisible(BOOL bVisible);
    void SetShowGripper(BOOL bShow);
    BOOL GetShowGripper() const { return m_bShowGripper; }
    // Whether the bar came from the code that made the bars (not the user).
    BOOL IsBuiltIn() const { return m_bBuiltIn; }
    void SetBuiltIn(BOOL bBuiltIn) { m_bBuiltIn = bBuiltIn; }

    // ---- the bars and the site ----
    CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }
    void SetCommandBars(CXTPCommandBars* pCommandBars) { m_pCommandBars = pCommandBars; }
    // Where commands go: the owner set on the bar, else the bars' site
    // (the frame), else the parent window.
    CWnd* GetOwnerSite() const;
    // The frame whose routing brings the controls up to date, or null.
    CFrameWnd* GetFrameSite() const;
    CXTPPaintManager* GetPaintManager() const;
    // A paint manager of the bar's own (taken over); null goes back to the
    // bars' one.
    void SetPaintManager(CXTPPaintManager* pPaintManager);

    // ---- selection and tracking ----
    CXTPControl* GetSelected() const;
    // Selects control nItem (-1: none); FALSE when it cannot be selected.
    BOOL SetSelected(int nItem, BOOL bKeyboard = FALSE);
    BOOL IsTrackingMode() const { return m_bTracking; }
    // The popup control whose drop-down is open, or null.
    CXTPControl* GetPopupControl() const { return m_pOpenPopup; }
    // Makes control nPopuped (a popup control of this bar) the popped one:
    // its drop-down opens, as a click on it would (on a docked bar the
    // call returns once the drop-down closes). -1 closes any open
    // drop-down. FALSE when the control is missing, disabled, no popup
    // control, or its drop-down did not open.
    BOOL SetPopuped(int nPopuped, BOOL bKeyboard = FALSE);

    // ---- layout and drawing ----
    void DelayLayout();
    void DelayRedraw();
    virtual void OnRecalcLayout();
    void RedrawBar();
    // The bar's size for a docked length and CBRS_-style mode bits.
    virtual CSize CalcDockingLayout(int nLength, DWORD dwMode);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // A control's tip: its tooltip text (its command's string's short form
    // when it has none), its rectangle; -1 off every control.
    INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Brings the controls up to date through the routing of pTarget (the
    // frame site when null); controls with xtpFlagManualUpdate are left.
    void UpdateControls(CCmdTarget* pTarget = nullptr, BOOL bDisableIfNoHandler = FALSE);

    // ---- behaviour (virtual, in this order) ----
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Starts (bMode) or ends tracking; ending closes any open drop-down.
    virtual BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE);
    // The menu's items as this bar's controls (bRemoveControls: the old
    // ones go first); FALSE for a null menu.
    virtual BOOL LoadMenu(CMenu* pMenu, BOOL bRemoveControls = TRUE);
    // A control dragged in customise mode was dropped on the bar.
    virtual void OnCustomizeDrop(CXTPControl* pDataObject, DWORD& dropEffect, CPoint ptDrop, CPoint ptDrag);
    // The tracking was lost (a click elsewhere, the window deactivated).
    virtual void OnTrackLost();
    // Draws the background, gripper, separators and controls.
    virtual void DrawCommandBar(CDC* pDC, CRect rcClipBox);
    // A key while the bar tracks; TRUE when taken.
    virtual BOOL OnHookKeyDown(UINT nChar, LPARAM lParam);
    // Copies pCommandBar's state and (bRecursive) its controls' drop-downs.
    virtual void Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive = FALSE);
    // A new bar of this bar's run-time class with this bar copied in.
    virtual CXTPCommandBar* Clone(BOOL bRecursive);
    // Saves or loads the bar's state for the bars' saved layout.
    virtual void DoPropExchange(CXTPPropExchange* pPX);

    // Executes a control of this bar (see CXTPControl).
    virtual void OnExecute(CXTPControl* pControl);
    // Whether the controls lie in a row (docked at the top or bottom, the
    // mini toolbar) rather than a column.
    virtual BOOL IsLayoutHorizontal() const;

protected:
    friend class CXTPCommandBars;
    friend class CXTPControl;
    friend class CXTPControlPopup;
    friend class CXTPControls;
    friend struct XTPPopupTracker;

    // The layout of the controls in a row (horizontal) or column from
    // the origin; answers the bar's size.
    CSize LayoutControls(CDC* pDC, BOOL bHorz, int nLength);
    void InvalidateControl(CXTPControl* pControl);
    int SelectedIndex() const { return m_nSelected; }
    // The next selectable control after (or before) nFrom, wrapping; -1
    // when none.
    int FindNextSelectable(int nFrom, int nStep) const;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()

    int m_nRefs = 1;
    CXTPControls* m_pControls = nullptr;
    CXTPCommandBars* m_pCommandBars = nullptr;
    CXTPPaintManager* m_pPaintManager = nullptr;  // the bar's own, or null
    UINT m_nBarID = 0;
    CString m_strTitle;
    XTPBarType m_barType = xtpBarTypeNormal;
    XTPBarPosition m_barPosition = xtpBarTop;
    DWORD m_dwFlags = 0;
    BOOL m_bCustomizable = TRUE;
    BOOL m_bShowGripper = TRUE;
    BOOL m_bBuiltIn = TRUE;
    BOOL m_bTracking = FALSE;
    BOOL m_bTrackingMouse = FALSE;
    int m_nSelected = -1;
    int m_nPressed = -1;
    CXTPControl* m_pOpenPopup = nullptr;
    BOOL m_bLayoutDirty = TRUE;
    // The window that had the focus before the bar took the keyboard
    // (CXTPCommandBars::SetToolBarFocus); it gets it back when the bar
    // stops tracking.
    HWND m_hWndFocusBefore = nullptr;
};

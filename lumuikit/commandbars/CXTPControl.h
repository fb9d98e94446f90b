// CXTPControl: one item of a command bar (a button, a popup, a combo, a
// gallery...). A control is a counted object: its bar's control list holds
// one reference, and whoever keeps a pointer past the list's life takes its
// own (InternalAddRef) and gives it back (InternalRelease), which deletes
// the control at zero. A control has no window of its own: its bar lays it
// out (GetSize), draws it (Draw) and gives it the mouse and keys.
//
// Executing a control: a popup bar that tracks ends with the control's id;
// any other bar sends the id to its site (the frame, or the popup's owner)
// as WM_COMMAND. A disabled control is never executed.
#pragma once

#include "lumuikit/commandbars/XTPCommandBarsDefines.h"
#include "lummfc/gdi/CGeometry.h"
#include "lummfc/object/CCmdTarget.h"
#include "lumstrings/strings/CString.h"

#include <memory>

class CDC;
class CXTPImageManagerIcon;
class CXTPCommandBar;
class CXTPCommandBars;
class CXTPControlPopup;
class CXTPControls;
class CXTPPaintManager;
class CXTPPropExchange;

class CXTPControl : public CCmdTarget {
    LUM_DECLARE_DYNCREATE(CXTPControl)
public:
    CXTPControl();
    ~CXTPControl() override;
    CXTPControl(const CXTPControl&) = delete;
    CXTPControl& operator=(const CXTPControl&) = delete;

    // ---- reference count ----
    void InternalAddRef() { ++m_nRefs; }
    // Deletes the control when the last reference goes.
    void InternalRelease();
    int GetRefCount() const { return m_nRefs; }

    // ---- identity and texts ----
    int GetID() const { return m_nId; }
    void SetID(int nId) { m_nId = nId; }
    XTPControlType GetType() const { return m_controlType; }
    virtual void SetType(XTPControlType controlType) { m_controlType = controlType; }
    CString GetCaption() const { return m_strCaption; }
    void SetCaption(LPCWSTR lpszCaption);
    CString GetTooltip() const { return m_strTooltip; }
    void SetTooltip(LPCWSTR lpszTooltip) { m_strTooltip = lpszTooltip ? lpszTooltip : u""; }
    CString GetDescription() const { return m_strDescription; }
    void SetDescription(LPCWSTR lpszDescription) { m_strDescription = lpszDescription ? lpszDescription : u""; }
    CString GetParameter() const { return m_strParameter; }
    void SetParameter(LPCWSTR lpszParameter) { m_strParameter = lpszParameter ? lpszParameter : u""; }
    CString GetShortcutText() const { return m_strShortcutText; }
    void SetShortcutText(LPCWSTR lpszShortcut) { m_strShortcutText = lpszShortcut ? lpszShortcut : u""; }
    DWORD_PTR GetTag() const { return m_nTag; }
    void SetTag(DWORD_PTR nTag) { m_nTag = nTag; }

    // ---- icon ----
    // The image's id in the bars' image manager (the command id unless set).
    int GetIconId() const { return m_nIconId > 0 ? m_nIconId : m_nId; }
    void SetIconId(int nId) { m_nIconId = nId; }
    // An icon of the control's own: the control keeps a copy (the caller's
    // handle stays the caller's); null removes it.
    void SetCustomIcon(HICON hIcon);
    CXTPImageManagerIcon* GetCustomIcon() const { return m_pCustomIcon.get(); }
    // The icon drawn: the control's own, else the bars' image manager's
    // for GetIconId at the width; null for none.
    CXTPImageManagerIcon* GetImage(int nWidth = 16) const;

    // ---- state ----
    BOOL GetEnabled() const { return m_bEnabled; }
    virtual void SetEnabled(BOOL bEnabled);
    BOOL GetChecked() const { return m_bChecked; }
    virtual void SetChecked(BOOL bChecked);
    BOOL IsVisible() const { return m_dwHideFlags == xtpNoHide; }
    void SetVisible(BOOL bVisible);
    DWORD GetHideFlags() const { return m_dwHideFlags; }
    void SetHideFlags(DWORD dwFlags);
    BOOL GetBeginGroup() const { return m_bBeginGroup; }
    void SetBeginGroup(BOOL bBeginGroup);
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
    XTPButtonStyle GetStyle() const { return m_buttonStyle; }
    void SetStyle(XTPButtonStyle style);
    // A width of 0 lets the control size itself.
    int GetWidth() const { return m_nWidth; }
    void SetWidth(int nWidth);
    int GetHeight() const { return m_nHeight; }
    void SetHeight(int nHeight);
    BOOL IsTemporary() const { return m_bTemporary; }
    void SetTemporary(BOOL bTemporary) { m_bTemporary = bTemporary; }
    BOOL GetWrap() const { return m_bWrap; }
    void SetWrap(BOOL bWrap) { m_bWrap = bWrap; }
    BOOL IsDefaultItem() const { return m_bDefaultItem; }
    void SetItemDefault(BOOL bDefault) { m_bDefaultItem = bDefault; }
    BOOL GetSelected() const;
    // The keyboard's selection on the control (its bar selects it).
    void SetFocused(BOOL bFocused);
    BOOL GetFocused() const { return GetSelected(); }
    BOOL GetPressed() const { return m_bPressed; }
    void SetPressed(BOOL bPressed) { m_bPressed = bPressed; }
    // The control the bars' customisation can move (xtpFlagNoMovable off).
    BOOL IsCustomizeMovable() const { return (m_dwFlags & xtpFlagNoMovable) == 0; }
    // The bars' customise mode, as the control's bar sees it.
    BOOL IsCustomizeMode() const;

    // ---- place ----
    CXTPCommandBar* GetParent() const { return m_pParent; }
    CXTPControls* GetControls() const { return m_pControls; }
    CXTPCommandBars* GetCommandBars() const;
    int GetIndex() const;
    // The rectangle in the bar's client area the last layout gave.
    CRect GetRect() const { return m_rcControl; }
    void SetRect(CRect rcControl) { m_rcControl = rcControl; }
    // The control's own bar (a popup's drop-down), null for most controls.
    virtual CXTPCommandBar* GetCommandBar() const { return nullptr; }
    // The paint manager of the control's bar (the default one when the
    // control lies in no bar).
    CXTPPaintManager* GetPaintManager() const;
    // Asks the bar to lay out and repaint.
    void DelayLayoutParent();
    void RedrawParent();

    // ---- behaviour (virtual, in this order) ----
    // The size the control takes in its bar.
    virtual CSize GetSize(CDC* pDC);
    // Draws the control in its rectangle.
    virtual void Draw(CDC* pDC);
    // A click (bKeyboard: Enter or Space) on the control.
    virtual void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0));
    // The left button pressed on the control; FALSE when not taken.
    virtual BOOL OnLButtonDown(CPoint point);
    // Opens (bPopup) or closes the control's drop-down; FALSE when it has
    // none or refuses.
    virtual BOOL OnSetPopup(BOOL bPopup);
    // The right button pressed on the control; TRUE when taken.
    virtual BOOL OnRButtonDown(CPoint point);
    // Starts dragging the control in customise mode.
    virtual void CustomizeStartDrag(CPoint pt);
    // Whether pControlPopup's drop-down lies in this control's (the drag
    // would drop a popup into itself).
    virtual BOOL IsContainPopup(CXTPControlPopup* pControlPopup);
    // Copies pControl's state into this one (of the same class or a base).
    virtual void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE);
    // Saves or loads the state the bars' saved layout keeps.
    virtual void DoPropExchange(CXTPPropExchange* pPX);
    // The command runs: routed to the site, or the tracking ends with it.
    virtual void OnExecute();
    // A key while the control is selected; TRUE when taken.
    virtual BOOL OnHookKeyDown(UINT nChar, LPARAM lParam);
    // The control can take the keyboard selection.
    virtual BOOL IsFocusable() const;
    // The bar is about to lay its controls out (dwMode: CBRS_ORIENT_HORZ
    // or CBRS_ORIENT_VERT); the control may put controls in after itself
    // or take them out. Nothing by default.
    virtual void OnCalcDynamicSize(DWORD dwMode);

    // Runs the control: nothing when disabled, else OnExecute.
    void Execute();

protected:
    friend class CXTPControls;
    friend class CXTPCommandBar;

    int m_nRefs = 1;
    int m_nId = 0;
    XTPControlType m_controlType = xtpControlButton;
    CString m_strCaption;
    CString m_strTooltip;
    CString m_strDescription;
    CString m_strParameter;
    CString m_strShortcutText;
    DWORD_PTR m_nTag = 0;
    int m_nIconId = 0;
    std::unique_ptr<CXTPImageManagerIcon> m_pCustomIcon;
    BOOL m_bEnabled = TRUE;
    BOOL m_bChecked = FALSE;
    DWORD m_dwHideFlags = xtpNoHide;
    BOOL m_bBeginGroup = FALSE;
    DWORD m_dwFlags = 0;
    XTPButtonStyle m_buttonStyle = xtpButtonAutomatic;
    int m_nWidth = 0;
    int m_nHeight = 0;
    BOOL m_bTemporary = FALSE;
    BOOL m_bWrap = FALSE;
    BOOL m_bDefaultItem = FALSE;
    BOOL m_bPressed = FALSE;
    CRect m_rcControl{0, 0, 0, 0};
    CXTPCommandBar* m_pParent = nullptr;
    CXTPControls* m_pControls = nullptr;
};

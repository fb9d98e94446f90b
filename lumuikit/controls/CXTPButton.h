// CXTPButton: the kit's push button, check box, radio button and group
// box, drawn by the kit on a "Button" window (the window keeps the
// clicks, the check state and the BM_ messages; the kit paints). A push
// button may carry a normal and a hot icon beside its text, be flat (no
// face until the mouse is over it), stay checked, and have a drop-down
// part: with push-button style xtpButtonSplitDropDown (3) its last
// GetBorderGap() + 16 pixels are an arrow part, and a click there sends
// the parent WM_NOTIFY BCN_DROPDOWN instead of BN_CLICKED.
//
// States the drawing reads: hot (the mouse is over the button), pushed
// (pressed by the mouse or the space bar), checked, enabled, focused.
#pragma once

#include "lummfc/controls/CButton.h"
#include "lummfc/gdi/CGeometry.h"
#include "lummfc/strings/CString.h"

class CDC;

// The push-button styles.
enum XTPPushButtonStyle {
    xtpButtonNormal = 0,
    // A drop-down arrow drawn after the text; the whole button clicks.
    xtpButtonDropDown = 1,
    // A drop-down arrow at the right edge; the whole button clicks.
    xtpButtonDropDownRight = 2,
    // A separate drop-down part at the right end.
    xtpButtonSplitDropDown = 3,
};

// Sent to the parent in WM_NOTIFY when the drop-down part is pressed: an
// NMBCDROPDOWN with the part's rectangle.
inline constexpr UINT BCN_DROPDOWN = static_cast<UINT>(-1248);
struct NMBCDROPDOWN {
    NMHDR hdr;
    RECT rcButton;
};

// The icons of a button: copies the button owns.
struct CXTPButtonIcons {
    CSize size;
    HICON normal = nullptr;
    HICON hot = nullptr;
    HICON disabled = nullptr;
};

class CXTPButton : public CButton {
    LUM_DECLARE_DYNAMIC(CXTPButton)
public:
    CXTPButton();
    ~CXTPButton() override;

    // ---- look ----
    void SetPushButtonStyle(XTPPushButtonStyle nStyle);
    XTPPushButtonStyle GetPushButtonStyle() const { return m_nPushButtonStyle; }
    void SetFlatStyle(BOOL bFlat = TRUE);
    BOOL GetFlatStyle() const { return m_bFlatStyle; }
    // The gap between the frame and the content.
    int GetBorderGap() const { return m_nBorderGap; }
    void SetBorderGap(int nGap);
    // The gap between the icon and the text.
    int GetImageGap() const { return m_nImageGap; }
    // Text alignment bits of the window's style (BS_LEFT, BS_RIGHT,
    // BS_CENTER); push buttons centre by default.
    DWORD GetTextAlignment() const;
    void SetTextAlignment(DWORD dwAlignment);

    // ---- icons (copies are kept; the caller keeps its handles) ----
    BOOL SetIcon(CSize size, HICON hIcon, HICON hIconHot = nullptr, BOOL bRedraw = TRUE);
    BOOL SetIcon(CSize size, UINT nID, UINT nHotID = 0, BOOL bRedraw = TRUE);
    BOOL SetIcon(CSize size, LPCWSTR lpszID, LPCWSTR lpszHotID = nullptr, BOOL bRedraw = TRUE);
    // The icon shown while the button is disabled; FALSE when the button
    // has no icon yet.
    BOOL SetDisabledIcon(HICON hIcon);
    BOOL HasIcon() const { return m_icons.normal != nullptr; }
    const CXTPButtonIcons& GetIcons() const { return m_icons; }
    // The icon the button shows now (hot, disabled or normal), or null.
    HICON GetCurrentIcon() const;

    // ---- state ----
    // A push button that stays pressed.
    void SetChecked(BOOL bChecked);
    BOOL GetChecked() const;
    BOOL IsHighlighted() const { return m_bHot; }
    BOOL IsPushed() const;
    BOOL IsFocused() const;
    // Push, check box, radio or group box (BS_TYPEMASK of the style).
    DWORD GetButtonType() const;
    BOOL IsPushButton() const;

    // ---- geometry ----
    // The drop-down part (empty unless style 3).
    CRect GetDropDownRect() const;
    // Whether a client point lies in the drop-down part.
    BOOL HitDropDown(CPoint point) const;
    // The frame of a group box (below the caption's middle) and the
    // caption's text rectangle, for the DC's current font.
    CRect GetGroupBoxFrameRect(CDC* pDC) const;
    CRect GetGroupBoxTextRect(CDC* pDC) const;

    // ---- drawing (the kit's plain look; a derived button or theme may
    //      replace each part) ----
    virtual void DrawButtonBackground(CDC* pDC);
    virtual void DrawButtonContent(CDC* pDC);
    virtual void DrawCheckMark(CDC* pDC);
    virtual void DrawGroupBox(CDC* pDC);
    virtual COLORREF GetTextColor();

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Paints the whole button into pDC.
    virtual void OnDraw(CDC* pDC);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void FreeIcons();
    void SetHot(bool bHot);
    void NotifyDropDown();
    // The part of the client area the content goes in (left of a
    // drop-down part).
    CRect ContentRect() const;

    XTPPushButtonStyle m_nPushButtonStyle = xtpButtonNormal;
    BOOL m_bFlatStyle = FALSE;
    BOOL m_bChecked = FALSE;
    int m_nBorderGap = 4;
    int m_nImageGap = 4;
    bool m_bHot = false;
    CXTPButtonIcons m_icons;
};

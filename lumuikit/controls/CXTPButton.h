// CXTPButton: the kit's push button, check box, radio button and group
// box on a "Button" window (the window keeps the clicks, the check state
// and the BM_ messages). Every kind is drawn by the button's theme (a
// CXTPButtonTheme the button owns; the plain theme until SetTheme gives
// another) from the state the button hands it (XTP_BUTTON_STATE). A push
// button may carry a normal and a hot icon beside its text,
// be flat (no face until the mouse is over it), stay checked, and have a
// drop-down part: with push-button style xtpButtonSplitDropDown (3) its
// last border gap + 16 pixels are an arrow part, and a click there sends
// the parent WM_NOTIFY BCN_DROPDOWN instead of BN_CLICKED.
#pragma once

#include "lumuikit/theme/CXTPButtonTheme.h"

#include "lumuikit/controls/CXTPButtonIconHost.h"

#include "lummfc/controls/CButton.h"
#include "lummfc/gdi/CGeometry.h"
#include "lumstrings/strings/CString.h"

#include <memory>

class CDC;
class CXTPImageManagerIcon;

// The push-button styles.
enum XTPPushButtonStyle {
    xtpButtonNormal = 0,
    // A drop-down arrow drawn after the text; the whole button clicks.
    xtpButtonDropDown = 1,
    // A drop-down arrow at the right edge; the whole button clicks.
    xtpButtonDropDownRight = 2,
    // A separate drop-down part at the right end.
    xtpButtonSplitDropDown = XTP_BUTTON_PUSHSTYLE_DROPDOWN,
};

// Sent to the parent in WM_NOTIFY when the drop-down part is pressed: an
// NMBCDROPDOWN with the part's rectangle.
inline constexpr UINT BCN_DROPDOWN = static_cast<UINT>(-1248);
struct NMBCDROPDOWN {
    NMHDR hdr;
    RECT rcButton;
};

class CXTPButton : public CButton, public CXTPButtonIconHost {
    LUM_DECLARE_DYNAMIC(CXTPButton)
public:
    CXTPButton();
    ~CXTPButton() override;

    // ---- theme ----
    // Takes the theme (owned from now on; null: a new plain theme) and
    // refreshes its metrics.
    void SetTheme(CXTPButtonTheme* pTheme);
    CXTPButtonTheme* GetTheme() const { return m_pTheme.get(); }
    // The state the theme draws from, as the button is now.
    XTP_BUTTON_STATE GetButtonState() const;

    // ---- look ----
    void SetPushButtonStyle(XTPPushButtonStyle nStyle);
    XTPPushButtonStyle GetPushButtonStyle() const { return m_nPushButtonStyle; }
    void SetFlatStyle(BOOL bFlat = TRUE);
    BOOL GetFlatStyle() const { return m_bFlatStyle; }
    // The theme's gap between the frame and the content.
    int GetBorderGap() const { return m_pTheme->m_nBorderGap; }
    // Text alignment bits of the window's style (BS_LEFT, BS_RIGHT,
    // BS_CENTER); push buttons centre by default.
    DWORD GetTextAlignment() const;
    void SetTextAlignment(DWORD dwAlignment);
    // Whether the theme may draw with the system's visual styles.
    void SetUseVisualStyle(BOOL bUseVisualStyle = TRUE);
    BOOL GetUseVisualStyle() const { return m_bUseVisualStyle; }

    // Icons: CXTPButtonIconHost's; the window's own single-icon form is hidden.
    using CXTPButtonIconHost::SetIcon;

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

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnIconChanged(BOOL bRedraw) override;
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
    void SetHot(bool bHot);
    void NotifyDropDown();
    void Redraw();

    std::unique_ptr<CXTPButtonTheme> m_pTheme;
    XTPPushButtonStyle m_nPushButtonStyle = xtpButtonNormal;
    BOOL m_bFlatStyle = FALSE;
    BOOL m_bChecked = FALSE;
    BOOL m_bUseVisualStyle = FALSE;
    bool m_bHot = false;
};

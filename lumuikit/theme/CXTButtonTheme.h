// The theme of the kit's first-generation owner-drawn button (CXTButton):
// it paints the background, the text and the focus of a button from the
// button's draw-item record. The record tells the state: ODS_DISABLED,
// ODS_SELECTED (pressed), ODS_CHECKED, ODS_HOTLIGHT (the mouse is over
// the button, set by the button) and ODS_FOCUS; the text and the font are
// the item window's.
#pragma once

#include "lumuikit/theme/CXTPColorManager.h"
#include "lumuikit/theme/CXTPVisualStyle.h"
#include "lumuikit/theme/CXTThemeManagerStyle.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/WinControls.h"

class CXTButton;
class CXTPImageManagerIcon;

class CXTButtonTheme : public CXTThemeManagerStyle {
    LUM_DECLARE_DYNCREATE(CXTButtonTheme)

public:
    CXTButtonTheme();
    ~CXTButtonTheme() override = default;

    void RefreshMetrics() override;
    // The text colour for the draw-item state.
    virtual COLORREF GetTextColor(UINT nState, CXTButton* pButton);
    // Paints the item rectangle's background for the state; TRUE when it
    // painted.
    virtual BOOL DrawButtonThemeBackground(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton);
    // The item window's text on one line in rcText, in GetTextColor.
    virtual void DrawButtonText(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, CRect rcText, CXTButton* pButton);
    // The icon's form for the state (disabled when the item is) at ptIcon.
    virtual void DrawButtonIcon(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, CXTPImageManagerIcon* pIcon, CPoint ptIcon,
                                CXTButton* pButton);
    virtual void DrawFocusRect(CDC* pDC, CRect rcItem);
    // The whole button: background, icon and text side by side (centred,
    // or as the window's BS_LEFT / BS_RIGHT style says), focus. The icon
    // is the button's to give (its hot one while hot), or null.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton, CXTPImageManagerIcon* pIcon = nullptr);

    // Whether the theme draws this button with the visual styles.
    BOOL UseVisualStyle(CXTButton* pButton) const;

    COLORREF GetFaceColor() const { return m_crFace; }
    COLORREF GetBorderColor() const { return m_crBorder; }

    // The colours the metrics set; a derived RefreshMetrics replaces them.
    CXTPPaintManagerColor m_crFace;
    CXTPPaintManagerColor m_crBorder;
    CXTPPaintManagerColor m_crText;
    CXTPPaintManagerColor m_crTextHilite;
    CXTPPaintManagerColor m_crTextDisabled;
    // From the edge to the content, and between icon and text.
    int m_nBorderGap = 4;
    int m_nImageGap = 4;
    // The push-button data of the visual-style wrapper.
    mutable CXTPVisualStyle m_themeButton;
};

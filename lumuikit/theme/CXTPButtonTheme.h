// The themes of the kit's button (CXTPButton): the plain theme, the
// Office 2013 theme whose five colours a derived theme sets, and the
// ultra-flat theme. The button draws through its theme's DrawButton with a
// record of its state (XTP_BUTTON_STATE, below); during the call the theme's
// operations read it through GetButtonState, so a theme never needs the
// button's own class. The operations and their order:
// 1. RefreshMetrics: the colours and metrics, from the kit's palette;
// 2. DrawButton: DrawButtonBackground, the icon, DrawButtonText (in
//    GetTextColor), the focus; a group box draws DrawGroupBox instead.
#pragma once

#include "lumuikit/theme/CXTPColorManager.h"
#include "lumuikit/theme/CXTPVisualStyle.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/object/CObject.h"
#include "lumstrings/strings/CString.h"

class CXTPButton;
class CXTPImageManagerIcon;

// The button's push style with a drop-down part at its right end.
#define XTP_BUTTON_PUSHSTYLE_DROPDOWN 3

// What the button tells its theme for one drawing.
struct XTP_BUTTON_STATE {
    CRect rcButton;            // the client rectangle
    CString strText;           // the window text
    HFONT hFont = nullptr;     // the window font (null: the default GUI font)
    UINT nStyle = 0;           // BS_* button type (BS_GROUPBOX, BS_PUSHBUTTON...)
    UINT nTextAlign = 0;       // BS_LEFT, BS_RIGHT, BS_CENTER bits of the style
    int nPushButtonStyle = 0;  // the kit's push style (3: with a drop-down part)
    BOOL bEnabled = TRUE;
    BOOL bHot = FALSE;         // the mouse is over the button
    BOOL bPushed = FALSE;
    BOOL bChecked = FALSE;
    BOOL bFocused = FALSE;
    BOOL bDefault = FALSE;     // a default push button
    BOOL bFlat = FALSE;
    BOOL bUseVisualStyle = FALSE;
    // The icon to draw (the hot one while hot, when given), or null.
    CXTPImageManagerIcon* pIcon = nullptr;
    BOOL bIconHot = FALSE;
};

class CXTPButtonTheme : public CObject {
    LUM_DECLARE_DYNCREATE(CXTPButtonTheme)

public:
    CXTPButtonTheme();
    ~CXTPButtonTheme() override = default;

    virtual void RefreshMetrics(CXTPButton* pButton);
    virtual void DrawButton(CDC* pDC, CXTPButton* pButton);
    virtual void DrawButtonBackground(CDC* pDC, CXTPButton* pButton);
    virtual COLORREF GetTextColor(CXTPButton* pButton);
    virtual void DrawButtonText(CDC* pDC, CXTPButton* pButton);
    virtual void DrawButtonIcon(CDC* pDC, CXTPButton* pButton);
    virtual void DrawFocusRect(CDC* pDC, CXTPButton* pButton);
    virtual void DrawGroupBox(CDC* pDC, CXTPButton* pButton);
    // The drop-down part's arrow of push style 3.
    virtual void DrawDropDownArrow(CDC* pDC, CXTPButton* pButton);

    // The whole button for `state`: what CXTPButton calls from its paint.
    void DrawButton(CDC* pDC, CXTPButton* pButton, const XTP_BUTTON_STATE& state);
    // The state of the button being drawn; a neutral state outside DrawButton
    // (enabled, nothing else).
    const XTP_BUTTON_STATE& GetButtonState() const;

    // Whether the button being drawn asked for visual styles and the
    // application is themed.
    BOOL IsVisualStyleUsed() const;
    // The kit's visual-style face of the button being drawn for its state;
    // FALSE (nothing drawn) when visual styles are not in use.
    BOOL DrawVisualStyleBackground(CDC* pDC);

    // Group-box geometry: the frame (under the caption's middle) and the
    // caption's text rectangle, for the state's rectangle, text and font.
    CRect GetGroupBoxFrameRect(CDC* pDC) const;
    CRect GetGroupBoxTextRect(CDC* pDC) const;
    // The width of the drop-down part of push style 3 (border gap + 16).
    int GetDropDownWidth() const { return m_nBorderGap + 16; }

    // Metrics.
    int m_nBorderGap = 3;   // from the edge to the content
    int m_nImageGap = 4;    // between icon and text
    int m_nTextGap = 6;     // the group box caption's inset
    // Colours, set by RefreshMetrics.
    CXTPPaintManagerColor m_crBack;
    CXTPPaintManagerColor m_crBorder;
    CXTPPaintManagerColor m_crText;
    CXTPPaintManagerColor m_crTextDisabled;
    CXTPPaintManagerColor m_crBackGroupBox;
    mutable CXTPVisualStyle m_themeButton;

protected:
    // Fill and one-pixel frame of a rectangle, as the themes draw faces.
    static void FillFramed(CDC* pDC, const CRect& rc, COLORREF fill, COLORREF frame);

private:
    const XTP_BUTTON_STATE* m_pState = nullptr;
};

// Office 2013: flat faces with a one-pixel frame. RefreshMetrics sets, in
// this member order, the hot border, the normal, hot and pushed
// backgrounds and the pushed border; a derived theme replaces them after
// calling it.
class CXTPButtonThemeOffice2013 : public CXTPButtonTheme {
    LUM_DECLARE_DYNCREATE(CXTPButtonThemeOffice2013)

public:
    CXTPButtonThemeOffice2013();

    void RefreshMetrics(CXTPButton* pButton) override;
    void DrawButtonBackground(CDC* pDC, CXTPButton* pButton) override;
    COLORREF GetTextColor(CXTPButton* pButton) override;

    CXTPPaintManagerColor m_crBorderHilite;
    CXTPPaintManagerColor m_crBackNormal;
    CXTPPaintManagerColor m_crBackHilite;
    CXTPPaintManagerColor m_crBackPushed;
    CXTPPaintManagerColor m_crBorderPushed;
    // The frame of a button that is neither hot nor pushed.
    CXTPPaintManagerColor m_crBorderNormal;
    CXTPPaintManagerColor m_crTextHilite;
};

// Ultra-flat: a filled face without a frame unless hot or pushed.
class CXTPButtonThemeUltraFlat : public CXTPButtonTheme {
    LUM_DECLARE_DYNCREATE(CXTPButtonThemeUltraFlat)

public:
    CXTPButtonThemeUltraFlat();

    void RefreshMetrics(CXTPButton* pButton) override;
    void DrawButtonBackground(CDC* pDC, CXTPButton* pButton) override;
    COLORREF GetTextColor(CXTPButton* pButton) override;

    CXTPPaintManagerColor m_crBackNormal;
    CXTPPaintManagerColor m_crBackHilite;
    CXTPPaintManagerColor m_crBackPushed;
    CXTPPaintManagerColor m_crBorderHilite;
    CXTPPaintManagerColor m_crBorderPushed;
    CXTPPaintManagerColor m_crTextNormal;
    CXTPPaintManagerColor m_crTextHilite;
    CXTPPaintManagerColor m_crTextPushed;
};

// CQdColorPickerCtrl: the colour picker dialog's composite control, a
// hue-and-saturation field (id 1), a luminance bar (id 2) and an alpha bar
// (id 3) side by side. It keeps the colour as hue, saturation and
// luminance (0 to 255) and red, green and blue, and tells its parent each
// change with message 1025 (WM_USER + 1): wParam the colour with the alpha
// in its top byte, lParam 9001. Message 10050 with lParam 0 shows a colour
// from outside and notifies; SetColor shows one silently.
#pragma once

#include "lumide/controls/colour/CQdColorBars.h"

class CQdColorPickerCtrl : public CStatic {
    LUM_DECLARE_DYNAMIC(CQdColorPickerCtrl)

public:
    static constexpr UINT kColorChanged = WM_USER + 1;
    static constexpr LPARAM kColorChangedTag = 9001;

    CQdColorPickerCtrl() = default;

    void SetColor(COLORREF colour);
    void SetColorAlpha(COLORREF colourWithAlpha);
    // Kept for the dialog's call; the background always comes from the
    // parent's static colour brush.
    void SetBackColor(COLORREF) {}
    virtual BOOL IsColorPicker() const { return TRUE; }

    CXTPColorWnd m_wndField;
    CQdColorLum m_wndLum;
    CQdColorAlpha m_wndAlpha;
    int m_nRed = 0;
    int m_nBlue = 0;
    int m_nGreen = 0;
    int m_nHue = 0;
    int m_nLum = 0;
    int m_nSat = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    LRESULT OnUpdateColor(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    COLORREF CurrentColor() const;
    void ShowHueSatLum(COLORREF colour);
};

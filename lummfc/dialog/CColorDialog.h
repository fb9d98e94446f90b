// CColorDialog: the colour dialog (platform/dialog/ColorDialog.h) in the
// shape callers build it: the colour first selected (CC_RGBINIT is added
// for a non-zero one), flags, the owner; after DoModal the chosen colour.
// The sixteen custom colours are the program's, kept between dialogs.
#pragma once

#include "lummfc/dialog/CDialog.h"
#include "platform/dialog/ColorDialog.h"

class CColorDialog : public CDialog {
    LUM_DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    ~CColorDialog() override;

    // IDOK with the colour picked, IDCANCEL when cancelled or failed.
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr);
    // The program's custom colours (16).
    static COLORREF* GetSavedCustomColors();

    CHOOSECOLORW m_cc{};
};

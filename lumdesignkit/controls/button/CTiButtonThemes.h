// The five button themes of the IDE's dark-and-orange scheme: three for the
// kit's older button (CTiButtonTheme, CTiButtonTheme2, CTiButtonThemeDataset,
// painting the background by the draw-item state) and two for its newer
// one (CTiStyleButtonTheme on the Office 2013 theme, CTiPathButtonTheme on
// the ultra-flat theme). The colours are the kit palette's IDE roles.
#pragma once

#include "lumuikit/theme/CXTButtonTheme.h"
#include "lumuikit/theme/CXTPButtonTheme.h"

// Hot (35,31,32)/(255,126,0), pressed or checked (60,70,72)/(251,176,63);
// disabled and at rest the kit's own.
class CTiButtonTheme : public CXTButtonTheme {
    LUM_DECLARE_DYNCREATE(CTiButtonTheme)

public:
    BOOL DrawButtonThemeBackground(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton) override;
};

// As CTiButtonTheme, but disabled and at rest light (231,231,231); the
// mouse over the button wins over checked; dark text, white when hot.
class CTiButtonTheme2 : public CXTButtonTheme {
    LUM_DECLARE_DYNCREATE(CTiButtonTheme2)

public:
    void RefreshMetrics() override;
    COLORREF GetTextColor(UINT nState, CXTButton* pButton) override;
    BOOL DrawButtonThemeBackground(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton) override;
};

// As CTiButtonTheme2 on the dataset pages' face (206,206,206).
class CTiButtonThemeDataset : public CXTButtonTheme {
    LUM_DECLARE_DYNCREATE(CTiButtonThemeDataset)

public:
    void RefreshMetrics() override;
    BOOL DrawButtonThemeBackground(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton) override;
};

class CTiStyleButtonTheme : public CXTPButtonThemeOffice2013 {
public:
    void RefreshMetrics(CXTPButton* pButton) override;
    void DrawButtonBackground(CDC* pDC, CXTPButton* pButton) override;
};

// Fills only: disabled (199,199,199), else (88,88,91); text disabled
// (225,225,225), hot (251,176,63), else white.
class CTiPathButtonTheme : public CXTPButtonThemeUltraFlat {
public:
    void RefreshMetrics(CXTPButton* pButton) override;
    void DrawButtonBackground(CDC* pDC, CXTPButton* pButton) override;
    COLORREF GetTextColor(CXTPButton* pButton) override;

    CXTPPaintManagerColor m_crBackDisabled;
    CXTPPaintManagerColor m_crSecond;
    CXTPPaintManagerColor m_crThird;
};

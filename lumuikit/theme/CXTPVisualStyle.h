// The visual-style wrapper: the kit's one place that answers whether a
// control is drawn "with the system's visual styles" and, when it is, draws
// its parts and tells their colours. There is no desktop theme engine under
// the kit, so the styles are the kit's own: off until the application turns
// them on (SetAppThemed), and then drawn plainly from the kit's palette.
// Callers keep the Win32 shape: open data for a class ("BUTTON"), ask
// colours by part, state and property, draw a part's background.
#pragma once

#include "lummfc/gdi/CDC.h"
#include "platform/com/ComBase.h"

// Parts, states and properties the kit answers.
#define BP_PUSHBUTTON 1
#define BP_RADIOBUTTON 2
#define BP_CHECKBOX 3
#define BP_GROUPBOX 4
#define PBS_NORMAL 1
#define PBS_HOT 2
#define PBS_PRESSED 3
#define PBS_DISABLED 4
#define PBS_DEFAULTED 5
// Radio marks (part BP_RADIOBUTTON): unchecked 1-4, checked 5-8, mixed
// 9-12, each as normal, hot, pressed, disabled.
#define RBS_UNCHECKEDNORMAL 1
#define RBS_UNCHECKEDDISABLED 4
#define RBS_CHECKEDNORMAL 5
#define RBS_CHECKEDDISABLED 8
#define RBS_MIXEDNORMAL 9
#define RBS_MIXEDDISABLED 12
// The size a part asks for (GetThemePartSize).
#define TS_MIN 0
#define TS_TRUE 1
#define TS_DRAW 2
#define TMT_TEXTCOLOR 3803
#define TMT_FILLCOLOR 3802
#define TMT_BORDERCOLOR 3801

class CXTPVisualStyle {
public:
    CXTPVisualStyle() = default;
    ~CXTPVisualStyle() { CloseThemeData(); }
    CXTPVisualStyle(const CXTPVisualStyle&) = delete;
    CXTPVisualStyle& operator=(const CXTPVisualStyle&) = delete;

    // Whether the application draws with visual styles (off by default).
    static BOOL IsAppThemed();
    static void SetAppThemed(BOOL bThemed);

    // Opens the class's data (only "BUTTON" is known); FALSE when the
    // application is not themed or the class is unknown.
    BOOL OpenThemeData(HWND hWnd, LPCWSTR pszClassList);
    void CloseThemeData() { m_bOpen = FALSE; }
    // Open, and the application still themed.
    BOOL IsAppThemeReady() const;

    // S_OK with the colour, E_FAIL when not ready or the part, state or
    // property is not one the kit answers.
    HRESULT GetThemeColor(int iPartId, int iStateId, int iPropId, COLORREF* pColor) const;
    // Draws the part's background into the rectangle: S_OK, or E_FAIL when
    // not ready or the part and state are not the kit's (push buttons,
    // radio marks).
    HRESULT DrawThemeBackground(CDC* pDC, int iPartId, int iStateId, const RECT* pRect) const;
    // The size of a part in a state (a radio mark: 13 x 13 whatever the
    // size asked for); E_FAIL when not ready or the part is not one with a
    // size of its own.
    HRESULT GetThemePartSize(CDC* pDC, int iPartId, int iStateId, const RECT* pRect, int eSize, SIZE* pSize) const;

private:
    BOOL m_bOpen = FALSE;
};

// The IDE's button themes (CTiButtonThemes.h).
#include "lumdesignkit/controls/button/CTiButtonThemes.h"

#include "lumuikit/controls/CXTButton.h"
#include "lumuikit/controls/CXTPButton.h"
#include "lumuikit/theme/KitPalette.h"
#include "lumuikit/theme/ThemeDraw.h"

namespace CTiButtonThemeColours {

using namespace lumuikit::palette;

// Paints button backgrounds and picks text colours from the button's state. The themes for the
// older button read the state bits of the draw-item structure and share DrawHotOrPressed, which
// paints and also reports whether it did, so a caller adds the resting look only when needed. The
// themes for the newer button ask GetButtonState instead. RefreshMetrics in each theme that has
// one runs the base version first and then replaces some of its colours, and the drawing methods
// read those members.
constexpr COLORREF kPathGround = RGB(88, 88, 91);
constexpr COLORREF kPathDisabled = RGB(199, 199, 199);
constexpr COLORREF kPathTextDisabled = RGB(225, 225, 225);
constexpr COLORREF kStyleNormal = RGB(60, 60, 72);
constexpr COLORREF kStylePushedBorder = RGB(158, 11, 15);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The hot and pressed looks the three older themes share, the mouse over
// the button first (it wins over pressed and checked); FALSE when the
// state is neither.
BOOL DrawHotOrPressed(CDC* dc, const RECT& rc, UINT state)
{
    const bool hot = (state & ODS_HOTLIGHT) != 0;
    // Checked counts as pressed, so a toggled button keeps the pressed look once the mouse has
    // left it.
    const bool pressed = (state & (ODS_SELECTED | ODS_CHECKED)) != 0;
    if (hot) {
        lumuikit::FillFramed(dc, rc, kHotFill, kHotFrame);
        return TRUE;
    }
    if (pressed) {
        lumuikit::FillFramed(dc, rc, kPressedFill, kPressedFrame);
        return TRUE;
    }
    return FALSE;
}

// The light themes: disabled and at rest one face, framed in itself.
BOOL DrawOnFace(LPDRAWITEMSTRUCT lpDIS, COLORREF face)
{
    // Without a structure or a device context nothing is drawn, and FALSE tells the caller so.
    CDC* dc = lpDIS ? CDC::FromHandle(lpDIS->hDC) : nullptr;
    if (!dc)
        return FALSE;
    const UINT state = lpDIS->itemState;
    // The disabled test comes first and skips the call, so a disabled button under the mouse still
    // gets the plain face. Otherwise the call itself paints, and the face follows only when it
    // returns FALSE.
    if ((state & ODS_DISABLED) || !DrawHotOrPressed(dc, lpDIS->rcItem, state))
        lumuikit::FillFramed(dc, lpDIS->rcItem, face, face);
    return TRUE;
}

}  // namespace CTiButtonThemeColours

using namespace CTiButtonThemeColours;

LUM_IMPLEMENT_DYNCREATE(CTiButtonTheme, CXTButtonTheme)
LUM_IMPLEMENT_DYNCREATE(CTiButtonTheme2, CXTButtonTheme)
LUM_IMPLEMENT_DYNCREATE(CTiButtonThemeDataset, CXTButtonTheme)

BOOL CTiButtonTheme::DrawButtonThemeBackground(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton)
{
    CDC* dc = lpDIS ? CDC::FromHandle(lpDIS->hDC) : nullptr;
    if (!dc)
        return FALSE;
    const UINT state = lpDIS->itemState;
    // Disabled is left to the base theme before the hot and pressed bits are looked at.
    if (state & ODS_DISABLED)
        return CXTButtonTheme::DrawButtonThemeBackground(lpDIS, pButton);
    if (!DrawHotOrPressed(dc, lpDIS->rcItem, state))
        lumuikit::FillFramed(dc, lpDIS->rcItem, m_crFace, m_crBorder);
    return TRUE;
}

void CTiButtonTheme2::RefreshMetrics()
{
    // The base call must come first, or it would overwrite the colours set here.
    CXTButtonTheme::RefreshMetrics();
    m_crText = kFaceDark;
    m_crTextHilite = kWhite;
    m_crTextDisabled = XTPColorManager()->GetColor(COLOR_GRAYTEXT);
}

COLORREF CTiButtonTheme2::GetTextColor(UINT nState, CXTButton* pButton)
{
    // With visual styles on, the system theme's text colour is tried first. One state is chosen,
    // with disabled before pressed, pressed before hot and hot before default: a pressed button
    // under the mouse asks for PBS_PRESSED.
    if (UseVisualStyle(pButton)) {
        const int part = (nState & ODS_DISABLED)                   ? PBS_DISABLED
                         : (nState & (ODS_SELECTED | ODS_CHECKED)) ? PBS_PRESSED
                         : (nState & ODS_HOTLIGHT)                 ? PBS_HOT
                         : (pButton && (pButton->GetStyle() & BS_DEFPUSHBUTTON)) ? PBS_DEFAULTED
                                                                                  : PBS_NORMAL;
        COLORREF colour = 0;
        // If the theme defines no such colour, control falls through to this theme's own colours
        // below.
        if (SUCCEEDED(m_themeButton.GetThemeColor(BP_PUSHBUTTON, part, TMT_TEXTCOLOR, &colour)))
            return colour;
    }
    // Disabled is tested before hot, so a disabled button keeps its grey text under the mouse.
    if (nState & ODS_DISABLED)
        return m_crTextDisabled;
    if (nState & ODS_HOTLIGHT)
        return m_crTextHilite;
    return m_crText;
}

BOOL CTiButtonTheme2::DrawButtonThemeBackground(LPDRAWITEMSTRUCT lpDIS, CXTButton*)
{
    return DrawOnFace(lpDIS, kFaceLight);
}

void CTiButtonThemeDataset::RefreshMetrics()
{
    CXTButtonTheme::RefreshMetrics();
    m_crText = kFaceDark;
    // Taken from the colour manager at each refresh, so it follows the current scheme, unlike the
    // fixed dark text.
    m_crTextDisabled = XTPColorManager()->GetColor(COLOR_GRAYTEXT);
}

BOOL CTiButtonThemeDataset::DrawButtonThemeBackground(LPDRAWITEMSTRUCT lpDIS, CXTButton*)
{
    return DrawOnFace(lpDIS, kFaceDataset);
}

void CTiStyleButtonTheme::RefreshMetrics(CXTPButton* pButton)
{
    CXTPButtonThemeOffice2013::RefreshMetrics(pButton);
    // Hot and pushed share one fill and differ only in their border. The normal border is not set
    // here and stays as the base theme made it.
    m_crBackNormal = kStyleNormal;
    m_crBackHilite = kHotFill;
    m_crBackPushed = kHotFill;
    m_crBorderHilite = kHotFrame;
    m_crBorderPushed = kStylePushedBorder;
}

void CTiStyleButtonTheme::DrawButtonBackground(CDC* pDC, CXTPButton*)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    const BOOL lit = state.bHot || state.bPushed || state.bChecked;
    // A flat button at rest paints nothing, so what lies behind it shows through.
    if (state.bFlat && !lit)
        return;
    // When the visual style has drawn the background, the colours below are not used.
    if (IsVisualStyleUsed() && DrawVisualStyleBackground(pDC))
        return;
    const CRect& rc = state.rcButton;
    if (lit) {
        // Pushed wins over hot, as a button being clicked is usually both.
        if (state.bPushed)
            lumuikit::FillFramed(pDC, rc, m_crBackPushed, m_crBorderPushed);
        else if (state.bHot)
            lumuikit::FillFramed(pDC, rc, m_crBackHilite, m_crBorderHilite);
        // Painted last over the same rectangle, so the checked look covers a pushed or hot one.
        if (state.bChecked)
            lumuikit::FillFramed(pDC, rc, kStyleNormal, kPressedFrame);
        return;
    }
    lumuikit::FillFramed(pDC, rc, m_crBackNormal, m_crBorderNormal);
}

void CTiPathButtonTheme::RefreshMetrics(CXTPButton* pButton)
{
    CXTPButtonThemeUltraFlat::RefreshMetrics(pButton);
    // Normal, hot and pushed share one ground, so on an enabled button the mouse changes the text
    // colour, not the fill.
    m_crBackNormal = kPathGround;
    m_crBackHilite = kPathGround;
    m_crBackPushed = kPathGround;
    m_crBorderHilite = kPathDisabled;
    m_crBorderPushed = kPathDisabled;
    m_crBackDisabled = kPathDisabled;
    m_crSecond = kPathDisabled;
    m_crThird = kPathTextDisabled;
    m_crTextNormal = kWhite;
    m_crTextDisabled = kPathTextDisabled;
    m_crTextHilite = kPressedFrame;
    m_crTextPushed = kPressedFrame;
}

void CTiPathButtonTheme::DrawButtonBackground(CDC* pDC, CXTPButton*)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    COLORREF fill = m_crBackNormal;
    if (!state.bEnabled)
        fill = m_crBackDisabled;
    else if (state.bPushed && state.bHot)
        fill = m_crBackPushed;
    else if (state.bHot)
        fill = m_crBackHilite;
    pDC->FillSolidRect(&state.rcButton, fill);
}

COLORREF CTiPathButtonTheme::GetTextColor(CXTPButton*)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    // Tested before hot, so a disabled button does not light up.
    if (!state.bEnabled)
        return kPathTextDisabled;
    if (state.bHot)
        return kPressedFrame;
    return kWhite;
}

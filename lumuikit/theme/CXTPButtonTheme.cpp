// The kit button's themes: the plain one, Office 2013 and ultra-flat.
#include "lumuikit/theme/CXTPButtonTheme.h"

#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/theme/KitPalette.h"
#include "lumuikit/theme/ThemeDraw.h"
#include "platform/window/WinControls.h"

#include <algorithm>

// Draws push buttons, check boxes, radio buttons and group boxes from an XTP_BUTTON_STATE, in
// three looks built on one sequence of steps. The DrawButton overload that takes a state keeps a
// pointer to it during the call, and the steps read it through GetButtonState instead of receiving
// it. The two derived themes bring their own metrics, background and text colour, and leave
// layout, icon, text and group boxes to the plain theme. Colours copied by RefreshMetrics stay as
// they are until it runs again.
LUM_IMPLEMENT_DYNCREATE(CXTPButtonTheme, CObject)
LUM_IMPLEMENT_DYNCREATE(CXTPButtonThemeOffice2013, CXTPButtonTheme)
LUM_IMPLEMENT_DYNCREATE(CXTPButtonThemeUltraFlat, CXTPButtonTheme)

namespace {

// The button types are numbers and not separate flags, so the masked value is compared whole.
// BS_AUTOCHECKBOX is 3 and contains the bit of BS_CHECKBOX, which is 2; a bit test would mix up
// types. Alignment and BS_PUSHLIKE lie outside the mask.
bool IsCheckOrRadio(UINT style)
{
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return true;
    default:
        return false;
    }
}

bool IsRadio(UINT style)
{
    const UINT type = style & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// The side of a check box's or radio button's mark.
constexpr int kMarkSize = 13;

}  // namespace

// ---- the plain theme ----

CXTPButtonTheme::CXTPButtonTheme()
{
    // Named with its class because a constructor does not reach a derived override. Each derived
    // constructor calls its own version afterwards, which begins by running this one again.
    CXTPButtonTheme::RefreshMetrics(nullptr);
}

void CXTPButtonTheme::RefreshMetrics(CXTPButton*)
{
    CXTPColorManager* colors = XTPColorManager();
    m_crBack = colors->GetColor(COLOR_BTNFACE);
    m_crBorder = lumuikit::palette::kButtonBorder;
    m_crText = colors->GetColor(COLOR_BTNTEXT);
    m_crTextDisabled = colors->GetColor(COLOR_GRAYTEXT);
    m_crBackGroupBox = colors->GetColor(COLOR_BTNFACE);
    m_themeButton.OpenThemeData(nullptr, u"BUTTON");
}

// Outside a DrawButton call there is no current state, and a default-constructed record stands in
// for it, so callers need no null test. The reference to a real state is good only while that
// DrawButton call runs.
const XTP_BUTTON_STATE& CXTPButtonTheme::GetButtonState() const
{
    static const XTP_BUTTON_STATE neutral;
    return m_pState != nullptr ? *m_pState : neutral;
}

void CXTPButtonTheme::DrawButton(CDC* pDC, CXTPButton* pButton, const XTP_BUTTON_STATE& state)
{
    if (pDC == nullptr)
        return;
    // A theme may draw a button from inside another's drawing: the state
    // of the outer one comes back afterwards.
    const XTP_BUTTON_STATE* outer = m_pState;
    // The record is pointed to and not copied, so it must stay alive and unchanged until the inner
    // call returns.
    m_pState = &state;
    DrawButton(pDC, pButton);
    m_pState = outer;
}

void CXTPButtonTheme::DrawButton(CDC* pDC, CXTPButton* pButton)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    lumuikit::ScopedFont font(pDC, state.hFont);
    // A group box has its own short path without background, icon or focus rectangle. The frame
    // has to come before the caption, which is painted over the frame's top line.
    if ((state.nStyle & BS_TYPEMASK) == BS_GROUPBOX) {
        DrawGroupBox(pDC, pButton);
        DrawButtonText(pDC, pButton);
        return;
    }
    // The background fills the whole button rectangle, so it has to come before the arrow, icon
    // and text.
    DrawButtonBackground(pDC, pButton);
    if (state.nPushButtonStyle == XTP_BUTTON_PUSHSTYLE_DROPDOWN)
        DrawDropDownArrow(pDC, pButton);
    DrawButtonIcon(pDC, pButton);
    DrawButtonText(pDC, pButton);
    if (state.bFocused)
        DrawFocusRect(pDC, pButton);
}

void CXTPButtonTheme::DrawButtonBackground(CDC* pDC, CXTPButton*)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    using namespace lumuikit::palette;
    // A check box or radio button with BS_PUSHLIKE passes this test and is drawn as a push button,
    // its checked state shown by the pushed face.
    if (IsCheckOrRadio(state.nStyle) && !(state.nStyle & BS_PUSHLIKE)) {
        // The face is the parent's; the mark is drawn with the text.
        return;
    }
    // A flat button at rest leaves the pixels already on the device context. Being disabled makes
    // no difference here.
    if (state.bFlat && !state.bHot && !state.bPushed && !state.bChecked)
        return;
    // FALSE means either that visual styles are not in use or that drawing with them failed; in
    // both cases the kit's own face below is painted.
    if (DrawVisualStyleBackground(pDC))
        return;
    // Disabled outranks pushed and checked, which outrank hot. Default and focus affect only the
    // frame of a button at rest.
    if (!state.bEnabled)
        lumuikit::FillFramed(pDC, state.rcButton, m_crBack, XTPColorManager()->GetColor(COLOR_BTNSHADOW));
    else if (state.bPushed || state.bChecked)
        lumuikit::FillFramed(pDC, state.rcButton, kButtonPushedFace, kButtonBorderFocus);
    else if (state.bHot)
        lumuikit::FillFramed(pDC, state.rcButton, kButtonHotFace, kButtonBorderFocus);
    else
        lumuikit::FillFramed(pDC, state.rcButton, m_crBack,
                             state.bDefault || state.bFocused ? kButtonBorderFocus : COLORREF(m_crBorder));
}

BOOL CXTPButtonTheme::IsVisualStyleUsed() const
{
    // The button must ask for visual styles and the theme data must be ready; either one alone
    // leaves the kit's own face.
    return GetButtonState().bUseVisualStyle && m_themeButton.IsAppThemeReady();
}

BOOL CXTPButtonTheme::DrawVisualStyleBackground(CDC* pDC)
{
    if (!IsVisualStyleUsed())
        return FALSE;
    const XTP_BUTTON_STATE& state = GetButtonState();
    // The first match wins, so a default button under the mouse shows PBS_HOT and returns to
    // PBS_DEFAULTED when the mouse leaves.
    const int styleState = !state.bEnabled                     ? PBS_DISABLED
                           : (state.bPushed || state.bChecked) ? PBS_PRESSED
                           : state.bHot                        ? PBS_HOT
                           : state.bDefault                    ? PBS_DEFAULTED
                                                               : PBS_NORMAL;
    return SUCCEEDED(m_themeButton.DrawThemeBackground(pDC, BP_PUSHBUTTON, styleState, &state.rcButton));
}

COLORREF CXTPButtonTheme::GetTextColor(CXTPButton*)
{
    return GetButtonState().bEnabled ? COLORREF(m_crText) : COLORREF(m_crTextDisabled);
}

namespace {

// The content rectangle: inside the border gap, without the drop-down part.
CRect ButtonContentRect(const XTP_BUTTON_STATE& state, int borderGap, int dropDownWidth)
{
    CRect content = state.rcButton;
    content.DeflateRect(borderGap, borderGap);
    // The drop-down part is measured from the button's edge, not from the gap. With a button from
    // 0 to 100, a gap of 4 and a part 16 wide, the content runs from 4 to 84. In a button 10 wide
    // the right side would be -6, and the limit holds it at the left side, giving an empty width
    // and not a negative one.
    if (state.nPushButtonStyle == XTP_BUTTON_PUSHSTYLE_DROPDOWN)
        content.right = std::max<int>(content.left, state.rcButton.right - dropDownWidth);
    return content;
}

}  // namespace

void CXTPButtonTheme::DrawButtonText(CDC* pDC, CXTPButton* pButton)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    if (state.strText.IsEmpty())
        return;
    pDC->SetTextColor(GetTextColor(pButton));
    pDC->SetBkMode(TRANSPARENT);
    if ((state.nStyle & BS_TYPEMASK) == BS_GROUPBOX) {
        CRect rcText = GetGroupBoxTextRect(pDC);
        // The caption lies across the frame's top line, and its opaque ground is what interrupts
        // that line.
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(m_crBackGroupBox);
        pDC->DrawText(state.strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS);
        return;
    }
    if (IsCheckOrRadio(state.nStyle) && !(state.nStyle & BS_PUSHLIKE)) {
        // The mark at the left, the text after it.
        CRect rc = state.rcButton;
        // Centres the mark in the height: in a button 21 high it starts (21 - 13) / 2 = 4 below
        // the top and ends at 17.
        CRect mark(rc.left, rc.top + (rc.Height() - kMarkSize) / 2, rc.left + kMarkSize,
                   rc.top + (rc.Height() - kMarkSize) / 2 + kMarkSize);
        CXTPColorManager* colors = XTPColorManager();
        // A disabled mark takes the button's back colour in place of the window colour.
        lumuikit::FillFramed(pDC, mark, state.bEnabled ? colors->GetColor(COLOR_WINDOW) : COLORREF(m_crBack),
                             state.bHot ? lumuikit::palette::kButtonBorderFocus : colors->GetColor(COLOR_BTNSHADOW));
        if (state.bChecked) {
            CRect inner = mark;
            // The filled square inside the mark tells the two kinds apart: 13 - 2 * 4 = 5 pixels
            // for a radio button, 13 - 2 * 3 = 7 for a check box.
            inner.DeflateRect(IsRadio(state.nStyle) ? 4 : 3, IsRadio(state.nStyle) ? 4 : 3);
            pDC->FillSolidRect(&inner, GetTextColor(pButton));
        }
        // Takes the full height, so the vertically centred text lines up with the centred mark.
        CRect rcText(mark.right + m_nImageGap, rc.top, rc.right, rc.bottom);
        pDC->DrawText(state.strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
        return;
    }
    const CRect content = ButtonContentRect(state, m_nBorderGap, GetDropDownWidth());
    CPoint ptIcon;
    CRect rcText;
    const CSize szIcon = state.pIcon != nullptr ? state.pIcon->GetExtent() : CSize(0, 0);
    // DrawButtonIcon repeats this layout with the same inputs and uses the icon's place, while
    // this method uses the text's. A change to the inputs in one has to be made in the other, or
    // icon and text no longer fit together.
    lumuikit::LayOutIconAndText(pDC, content, szIcon, m_nImageGap, state.strText, state.nTextAlign, ptIcon, rcText);
    pDC->DrawText(state.strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
}

void CXTPButtonTheme::DrawButtonIcon(CDC* pDC, CXTPButton*)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    if (state.pIcon == nullptr)
        return;
    const CRect content = ButtonContentRect(state, m_nBorderGap, GetDropDownWidth());
    CPoint ptIcon;
    CRect rcText;
    lumuikit::LayOutIconAndText(pDC, content, state.pIcon->GetExtent(), m_nImageGap, state.strText, state.nTextAlign,
                                ptIcon, rcText);
    // The hot form needs bIconHot as well as bHot; a hot button without it keeps the normal form.
    // Pressed comes before checked, so a checked button shows the press while it is held.
    const XTPImageState form = !state.bEnabled                  ? xtpImageDisabled
                               : state.bPushed                  ? xtpImagePressed
                               : state.bChecked                 ? xtpImageChecked
                               : state.bHot && state.bIconHot   ? xtpImageHot
                                                                : xtpImageNormal;
    state.pIcon->Draw(pDC, ptIcon, form);
}

void CXTPButtonTheme::DrawFocusRect(CDC* pDC, CXTPButton*)
{
    CRect rc = GetButtonState().rcButton;
    rc.DeflateRect(3, 3);
    pDC->DrawFocusRect(&rc);
}

void CXTPButtonTheme::DrawDropDownArrow(CDC* pDC, CXTPButton* pButton)
{
    // A small down-pointing triangle centred in the drop-down part, with a
    // one-pixel divider at the part's left edge.
    const XTP_BUTTON_STATE& state = GetButtonState();
    const CRect& rc = state.rcButton;
    const int partLeft = rc.right - GetDropDownWidth();
    const COLORREF colour = GetTextColor(pButton);
    // The divider has the border colour while the arrow takes the text colour, so the arrow alone
    // follows the disabled state.
    pDC->FillSolidRect(partLeft, rc.top + 3, 1, rc.Height() - 6, m_crBorder);
    const int centreX = partLeft + (rc.right - partLeft) / 2;
    const int top = rc.top + rc.Height() / 2 - 1;
    for (int row = 0; row < 3; ++row)
        pDC->FillSolidRect(centreX - 2 + row, top + row, 5 - 2 * row, 1, colour);
}

CRect CXTPButtonTheme::GetGroupBoxTextRect(CDC* pDC) const
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    const CRect& rc = state.rcButton;
    // Without a caption the result is an empty rectangle at the place where a left-aligned one
    // would start.
    if (state.strText.IsEmpty())
        return CRect(rc.left + m_nTextGap, rc.top, rc.left + m_nTextGap, rc.top);
    lumuikit::ScopedFont font(pDC, state.hFont);
    // The caption's width is limited to the box less a gap at each side. In a box 200 wide with a
    // gap of 8, a text of 50 gets 54 and a text of 300 gets 184; a box narrower than both gaps
    // gets 0.
    const CSize extent = pDC->GetTextExtent(state.strText);
    // Two pixels of ground each side of the caption.
    const int width = std::min<int>(extent.cx + 4, std::max<int>(rc.Width() - 2 * m_nTextGap, 0));
    int left = rc.left + m_nTextGap;
    // The masked value is compared whole because BS_CENTER contains the bit of BS_RIGHT. For a
    // width of 54 in a box from 0 to 200 with a gap of 8, right gives 200 - 8 - 54 = 138 and
    // centre gives 146 / 2 = 73.
    if ((state.nTextAlign & BS_CENTER) == BS_RIGHT)
        left = rc.right - m_nTextGap - width;
    else if ((state.nTextAlign & BS_CENTER) == BS_CENTER)
        left = rc.left + (rc.Width() - width) / 2;
    return CRect(left, rc.top, left + width, rc.top + extent.cy);
}

CRect CXTPButtonTheme::GetGroupBoxFrameRect(CDC* pDC) const
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    CRect frame = state.rcButton;
    if (!state.strText.IsEmpty()) {
        lumuikit::ScopedFont font(pDC, state.hFont);
        // Lowers the top line to the middle of the caption, which itself starts at the button's
        // top: a text 16 high moves the line down by 8. Without a caption the frame is the whole
        // button.
        frame.top += pDC->GetTextExtent(state.strText).cy / 2;
    }
    return frame;
}

void CXTPButtonTheme::DrawGroupBox(CDC* pDC, CXTPButton*)
{
    const CRect frame = GetGroupBoxFrameRect(pDC);
    // Only the outline is painted, so whatever lies inside the group box stays.
    lumuikit::FrameOnePixel(pDC, frame, m_crBorder);
}

void CXTPButtonTheme::FillFramed(CDC* pDC, const CRect& rc, COLORREF fill, COLORREF frame)
{
    // The namespace is needed: inside the class the bare name finds this member, which would call
    // itself without end.
    lumuikit::FillFramed(pDC, rc, fill, frame);
}

// ---- Office 2013 ----

CXTPButtonThemeOffice2013::CXTPButtonThemeOffice2013()
{
    CXTPButtonThemeOffice2013::RefreshMetrics(nullptr);
}

void CXTPButtonThemeOffice2013::RefreshMetrics(CXTPButton* pButton)
{
    // The base comes first because it sets the plain and disabled text colours and opens the theme
    // data that this class also uses.
    CXTPButtonTheme::RefreshMetrics(pButton);
    using namespace lumuikit::palette;
    m_crBorderHilite = kButtonBorderFocus;
    m_crBackNormal = kFaceLight;
    m_crBackHilite = kButtonHotFace;
    m_crBackPushed = kButtonPushedFace;
    m_crBorderPushed = kButtonBorderFocus;
    m_crBorderNormal = kButtonBorder;
    m_crTextHilite = XTPColorManager()->GetColor(COLOR_BTNTEXT);
}

void CXTPButtonThemeOffice2013::DrawButtonBackground(CDC* pDC, CXTPButton* pButton)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    // The plain theme handles the cases that look the same here: marks without a face, and visual
    // styles. If drawing with the styles fails there, the button gets the plain theme's face and
    // not this one's.
    if ((IsCheckOrRadio(state.nStyle) && !(state.nStyle & BS_PUSHLIKE)) || IsVisualStyleUsed()) {
        CXTPButtonTheme::DrawButtonBackground(pDC, pButton);
        return;
    }
    // Repeats the plain theme's rule for flat buttons, since that code is not reached on this
    // path.
    if (state.bFlat && !state.bHot && !state.bPushed && !state.bChecked)
        return;
    // A disabled button goes to the last branch even when pushed or checked and looks like one at
    // rest; its text colour is what marks it as disabled.
    if (state.bEnabled && (state.bPushed || state.bChecked))
        FillFramed(pDC, state.rcButton, m_crBackPushed, m_crBorderPushed);
    else if (state.bEnabled && state.bHot)
        FillFramed(pDC, state.rcButton, m_crBackHilite, m_crBorderHilite);
    else
        FillFramed(pDC, state.rcButton, m_crBackNormal, m_crBorderNormal);
}

COLORREF CXTPButtonThemeOffice2013::GetTextColor(CXTPButton*)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    if (!state.bEnabled)
        return m_crTextDisabled;
    // A button that is merely checked keeps the normal text colour, although its background is the
    // pushed one.
    return state.bHot || state.bPushed ? COLORREF(m_crTextHilite) : COLORREF(m_crText);
}

// ---- ultra-flat ----

CXTPButtonThemeUltraFlat::CXTPButtonThemeUltraFlat()
{
    CXTPButtonThemeUltraFlat::RefreshMetrics(nullptr);
}

void CXTPButtonThemeUltraFlat::RefreshMetrics(CXTPButton* pButton)
{
    // Also fills m_crText, but this theme's GetTextColor reads m_crTextNormal, so a change of the
    // normal text colour has to go there.
    CXTPButtonTheme::RefreshMetrics(pButton);
    using namespace lumuikit::palette;
    CXTPColorManager* colors = XTPColorManager();
    m_crBackNormal = colors->GetColor(COLOR_BTNFACE);
    m_crBackHilite = kButtonHotFace;
    m_crBackPushed = kButtonPushedFace;
    m_crBorderHilite = kButtonBorderFocus;
    m_crBorderPushed = kButtonBorderFocus;
    m_crTextNormal = colors->GetColor(COLOR_BTNTEXT);
    m_crTextHilite = colors->GetColor(COLOR_BTNTEXT);
    m_crTextPushed = colors->GetColor(COLOR_BTNTEXT);
}

void CXTPButtonThemeUltraFlat::DrawButtonBackground(CDC* pDC, CXTPButton* pButton)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    // As in the Office 2013 theme, marks and visual styles are left to the plain theme.
    if ((IsCheckOrRadio(state.nStyle) && !(state.nStyle & BS_PUSHLIKE)) || IsVisualStyleUsed()) {
        CXTPButtonTheme::DrawButtonBackground(pDC, pButton);
        return;
    }
    // Disabled and resting buttons get a plain fill without a frame; a frame appears only when an
    // enabled button is hot, pushed or checked. Unlike in the other two themes, bFlat is not
    // consulted, so a button at rest is filled in any case.
    if (!state.bEnabled)
        pDC->FillSolidRect(&state.rcButton, m_crBackNormal);
    else if (state.bPushed || state.bChecked)
        FillFramed(pDC, state.rcButton, m_crBackPushed, m_crBorderPushed);
    else if (state.bHot)
        FillFramed(pDC, state.rcButton, m_crBackHilite, m_crBorderHilite);
    else
        pDC->FillSolidRect(&state.rcButton, m_crBackNormal);
}

COLORREF CXTPButtonThemeUltraFlat::GetTextColor(CXTPButton*)
{
    const XTP_BUTTON_STATE& state = GetButtonState();
    if (!state.bEnabled)
        return m_crTextDisabled;
    // Tested before hot, because a button pressed with the mouse is normally hot too and would
    // otherwise never show the pushed colour. RefreshMetrics gives all three enabled colours the
    // same value, so the order shows only once one of them is changed.
    if (state.bPushed)
        return m_crTextPushed;
    return state.bHot ? COLORREF(m_crTextHilite) : COLORREF(m_crTextNormal);
}

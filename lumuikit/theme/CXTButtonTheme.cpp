// The first-generation button theme: the plain kit face by state, from the
// draw-item record alone.
#include "lumuikit/theme/CXTButtonTheme.h"

#include "lumuikit/theme/KitPalette.h"
#include "lumuikit/theme/ThemeDraw.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "platform/window/WinUser.h"

#include <vector>

// Paints an owner-drawn button from its draw-item record. DrawItem runs the steps in order:
// background, font, a common layout for icon and text, the icon, the text and at last the focus
// rectangle. The record supplies the state and the rectangle, while the text, font and alignment
// are asked from the item window. Most colours are members that RefreshMetrics copies from the
// shared colour table, so a change in the table reaches them only when it runs again.
LUM_IMPLEMENT_DYNCREATE(CXTButtonTheme, CXTThemeManagerStyle)

namespace {

CString WindowText(HWND window)
{
    // A null window counts as one without text.
    const int length = window != nullptr ? ::GetWindowTextLengthW(window) : 0;
    if (length <= 0)
        return CString();
    // The reported length leaves out the terminating null, which the buffer needs and the count
    // passed to GetWindowTextW includes.
    std::vector<WCHAR> buffer(static_cast<size_t>(length) + 1);
    ::GetWindowTextW(window, buffer.data(), length + 1);
    // Built up to the terminator and not from the buffer's size, because the reported length may
    // be larger than the text that was copied.
    return CString(buffer.data());
}

}  // namespace

CXTButtonTheme::CXTButtonTheme()
{
    // During construction this call reaches this class's version even for a derived theme, so a
    // derived theme has to run its own RefreshMetrics from its own constructor.
    RefreshMetrics();
}

void CXTButtonTheme::RefreshMetrics()
{
    CXTPColorManager* colors = XTPColorManager();
    m_crFace = colors->GetColor(COLOR_BTNFACE);
    m_crBorder = lumuikit::palette::kButtonBorder;
    m_crText = colors->GetColor(COLOR_BTNTEXT);
    m_crTextHilite = colors->GetColor(COLOR_BTNTEXT);
    m_crTextDisabled = colors->GetColor(COLOR_GRAYTEXT);
    m_themeButton.OpenThemeData(nullptr, u"BUTTON");
}

BOOL CXTButtonTheme::UseVisualStyle(CXTButton*) const
{
    return m_themeButton.IsAppThemeReady();
}

COLORREF CXTButtonTheme::GetTextColor(UINT nState, CXTButton*)
{
    // Disabled is tested first, so a disabled button under the mouse keeps the disabled colour.
    if (nState & ODS_DISABLED)
        return m_crTextDisabled;
    if (nState & ODS_HOTLIGHT)
        return m_crTextHilite;
    return m_crText;
}

BOOL CXTButtonTheme::DrawButtonThemeBackground(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton)
{
    CDC* pDC = lpDIS != nullptr ? CDC::FromHandle(lpDIS->hDC) : nullptr;
    if (pDC == nullptr)
        return FALSE;
    const UINT state = lpDIS->itemState;
    const RECT& rc = lpDIS->rcItem;
    if (UseVisualStyle(pButton)) {
        // The first match wins: a button that is both ODS_SELECTED and ODS_HOTLIGHT is drawn as
        // PBS_PRESSED. Focus has no part in this choice.
        const int styleState = (state & ODS_DISABLED)                  ? PBS_DISABLED
                               : (state & (ODS_SELECTED | ODS_CHECKED)) ? PBS_PRESSED
                               : (state & ODS_HOTLIGHT)                 ? PBS_HOT
                                                                        : PBS_NORMAL;
        return SUCCEEDED(m_themeButton.DrawThemeBackground(pDC, BP_PUSHBUTTON, styleState, &rc));
    }
    using namespace lumuikit::palette;
    // The same precedence as for the visual styles, except that focus changes the frame of a
    // button at rest. The disabled frame is read from the colour table at drawing time, not from a
    // stored member.
    if (state & ODS_DISABLED)
        lumuikit::FillFramed(pDC, rc, m_crFace, XTPColorManager()->GetColor(COLOR_BTNSHADOW));
    else if (state & (ODS_SELECTED | ODS_CHECKED))
        lumuikit::FillFramed(pDC, rc, kButtonPushedFace, kButtonBorderFocus);
    else if (state & ODS_HOTLIGHT)
        lumuikit::FillFramed(pDC, rc, kButtonHotFace, kButtonBorderFocus);
    else
        lumuikit::FillFramed(pDC, rc, m_crFace, (state & ODS_FOCUS) ? kButtonBorderFocus : COLORREF(m_crBorder));
    return TRUE;
}

void CXTButtonTheme::DrawButtonText(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, CRect rcText, CXTButton* pButton)
{
    const CString text = WindowText(lpDIS->hwndItem);
    if (text.IsEmpty())
        return;
    pDC->SetTextColor(GetTextColor(lpDIS->itemState, pButton));
    pDC->SetBkMode(TRANSPARENT);
    // Left-aligned whatever the button's style, because the layout has already moved rcText to its
    // aligned place.
    pDC->DrawText(text, &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
}

void CXTButtonTheme::DrawButtonIcon(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, CXTPImageManagerIcon* pIcon, CPoint ptIcon,
                                    CXTButton*)
{
    if (pIcon != nullptr)
        pIcon->Draw(pDC, ptIcon, (lpDIS->itemState & ODS_DISABLED) ? xtpImageDisabled : xtpImageNormal);
}

void CXTButtonTheme::DrawFocusRect(CDC* pDC, CRect rcItem)
{
    // The rectangle was passed by value, so the caller's copy keeps its size. An 80 by 24 item at
    // the origin gets its focus rectangle from (3, 3) to (77, 21).
    rcItem.DeflateRect(3, 3);
    pDC->DrawFocusRect(&rcItem);
}

void CXTButtonTheme::DrawItem(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton, CXTPImageManagerIcon* pIcon)
{
    CDC* pDC = lpDIS != nullptr ? CDC::FromHandle(lpDIS->hDC) : nullptr;
    if (pDC == nullptr)
        return;
    DrawButtonThemeBackground(lpDIS, pButton);
    // Set up before the layout, so that the layout and DrawButtonText work on the device context
    // with the same font.
    lumuikit::ScopedFont font(pDC, reinterpret_cast<HFONT>(::SendMessageW(lpDIS->hwndItem, WM_GETFONT, 0, 0)));
    CRect content(lpDIS->rcItem);
    content.DeflateRect(m_nBorderGap, m_nBorderGap);
    // BS_CENTER is BS_LEFT and BS_RIGHT together, so this mask keeps both bits and yields left,
    // right, centre or 0 when the style names none.
    const UINT align = static_cast<UINT>(::GetWindowLongPtrW(lpDIS->hwndItem, GWL_STYLE)) & BS_CENTER;
    CPoint ptIcon;
    CRect rcText;
    // Without an icon the layout is given a zero extent.
    const CSize szIcon = pIcon != nullptr ? pIcon->GetExtent() : CSize(0, 0);
    lumuikit::LayOutIconAndText(pDC, content, szIcon, m_nImageGap, WindowText(lpDIS->hwndItem), align, ptIcon,
                                rcText);
    DrawButtonIcon(pDC, lpDIS, pIcon, ptIcon, pButton);
    DrawButtonText(pDC, lpDIS, rcText, pButton);
    if (lpDIS->itemState & ODS_FOCUS)
        DrawFocusRect(pDC, lpDIS->rcItem);
}

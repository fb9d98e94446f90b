// The docking panes' drawing: plain fills, one-pixel frames, text in the
// GUI font and small line glyphs for the caption buttons.
#include "lumuikit/docking/CXTPDockingPanePaintManager.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lumuikit/theme/KitPalette.h"

#include <algorithm>

// Paints docking captions, tabs and auto-hide panels as solid fills, one-pixel frames and GUI-font
// text, in colours kept in members that RefreshMetrics fills. The constructor loads the plain
// colours, and the derived theme's constructor then runs its own RefreshMetrics over them.
// DrawCaption places its buttons through the static rectangle functions, so a caller that
// hit-tests with the same functions agrees with what is drawn. Tab rectangles and selection flags
// come from the caller; nothing is laid out here.
CXTPDockingPanePaintManager::CXTPDockingPanePaintManager()
{
    CXTPDockingPanePaintManager::RefreshMetrics();
}

CXTPDockingPanePaintManager::~CXTPDockingPanePaintManager() = default;

void CXTPDockingPanePaintManager::RefreshMetrics()
{
    using namespace lumuikit::palette;
    // The plain light look.
    m_clrCaptionBorder = RGB(160, 160, 160);
    m_clrCaptionText = RGB(0, 0, 0);
    m_clrCaptionFill = kFaceDataset;
    m_clrActiveCaptionText = RGB(255, 255, 255);
    m_clrActiveCaptionFill = kPressedFill;
    m_clrActiveBorder = kPressedFill;
    m_clrGround = kFaceLight;
    m_clrSplitter = kFaceLight;
    m_clrClient = RGB(255, 255, 255);
    // The braces follow the struct's order: selected, normal, border, text, ground. m_panelTabs
    // starts as a copy, so a later SetPanelTabColors leaves m_tabs as it is.
    m_tabs = {RGB(255, 255, 255), kFaceDataset, RGB(160, 160, 160), RGB(0, 0, 0), kFaceLight};
    m_panelTabs = m_tabs;
}

// Changes the inactive caption only; the active colours stay. The next RefreshMetrics overwrites
// these values, so custom colours must be set again after it.
void CXTPDockingPanePaintManager::SetCaptionColors(COLORREF border, COLORREF text, COLORREF fill)
{
    m_clrCaptionBorder = border;
    m_clrCaptionText = text;
    m_clrCaptionFill = fill;
}

CRect CXTPDockingPanePaintManager::CloseButtonRect(const CRect& caption)
{
    // Centres the button in the caption's height. A caption 20 high leaves (20 - 14) / 2 = 3
    // pixels above and below; with its right edge at 200 the button spans 183 to 197.
    const int top = caption.top + (caption.Height() - kButtonSize) / 2;
    return CRect(caption.right - 3 - kButtonSize, top, caption.right - 3, top + kButtonSize);
}

CRect CXTPDockingPanePaintManager::PinButtonRect(const CRect& caption, bool withClose)
{
    CRect close = CloseButtonRect(caption);
    // Without a close button the pin takes its place at the right edge. Otherwise it moves left by
    // 16, the button size and a gap of 2: from 183 to 167 in the example above.
    if (!withClose)
        return close;
    close.OffsetRect(-(kButtonSize + 2), 0);
    return close;
}

int CXTPDockingPanePaintManager::MeasureText(CDC* pDC, const CString& text) const
{
    HGDIOBJ old = pDC->SelectObject(GetStockObject(DEFAULT_GUI_FONT));
    CRect rc(0, 0, 0, 0);
    // DT_CALCRECT makes DrawText size the rectangle instead of drawing. The font and DT_NOPREFIX
    // match DrawTabText, so an ampersand counts as wide as it is drawn.
    pDC->DrawText(text, &rc, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    pDC->SelectObject(old);
    return rc.Width();
}

void CXTPDockingPanePaintManager::DrawGround(CDC* pDC, const CRect& rc)
{
    pDC->FillSolidRect(&rc, m_clrGround);
}

void CXTPDockingPanePaintManager::DrawFrame(CDC* pDC, const CRect& rc, bool active)
{
    const COLORREF frame = active ? m_clrActiveBorder : m_clrCaptionBorder;
    pDC->Draw3dRect(&rc, frame, frame);
}

void CXTPDockingPanePaintManager::DrawGlyphClose(CDC* pDC, const CRect& rc, COLORREF colour)
{
    // A cross of two 2-pixel strokes, 8 pixels across.
    const int x = rc.left + (rc.Width() - 8) / 2;
    const int y = rc.top + (rc.Height() - 8) / 2;
    // Row 0 paints columns 0-1 and 6-7; in row 3 both strokes fall on columns 3-4, where the cross
    // meets.
    for (int i = 0; i < 8; ++i) {
        pDC->FillSolidRect(x + i, y + i, 2, 1, colour);
        pDC->FillSolidRect(x + 6 - i, y + i, 2, 1, colour);
    }
}

void CXTPDockingPanePaintManager::DrawGlyphPin(CDC* pDC, const CRect& rc, COLORREF colour, bool pinned)
{
    // Pinned: a head standing on its needle; folded: lying on its side.
    const int x = rc.left + (rc.Width() - 8) / 2;
    const int y = rc.top + (rc.Height() - 8) / 2;
    if (pinned) {
        // The head covers columns x + 2 to x + 6, so the needle at x + 4 stands under its middle.
        pDC->Draw3dRect(x + 2, y, 5, 5, colour, colour);
        pDC->FillSolidRect(x, y + 5, 9, 1, colour);
        pDC->FillSolidRect(x + 4, y + 6, 1, 3, colour);
    } else {
        pDC->Draw3dRect(x + 3, y + 2, 5, 5, colour, colour);
        pDC->FillSolidRect(x + 2, y, 1, 9, colour);
        pDC->FillSolidRect(x - 1, y + 4, 3, 1, colour);
    }
}

void CXTPDockingPanePaintManager::DrawCaption(CDC* pDC, const CRect& rc, const CString& title, HICON icon,
                                              bool active, bool showPin, bool pinned, bool showClose, bool enabled)
{
    const COLORREF fill = active ? m_clrActiveCaptionFill : m_clrCaptionFill;
    COLORREF text = active ? m_clrActiveCaptionText : m_clrCaptionText;
    // Grey wins over the active text colour too, and the glyphs below take the same colour, so a
    // disabled caption greys its buttons with its title. The fill still shows the active state.
    if (!enabled)
        text = RGB(128, 128, 128);
    pDC->FillSolidRect(&rc, fill);
    HGDIOBJ old = pDC->SelectObject(GetStockObject(DEFAULT_GUI_FONT));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(text);
    CRect textRect = rc;
    textRect.left += 5;
    // The icon covers 3 to 19 from the left; the title then starts at 5 + 18 = 23.
    if (icon) {
        pDC->DrawIcon(rc.left + 3, rc.top + (rc.Height() - 16) / 2, icon);
        textRect.left += 18;
    }
    if (showClose)
        textRect.right = CloseButtonRect(rc).left - 2;
    // Must follow the close button's step: the pin lies further left, so its edge has to be the
    // one that stays. With both buttons and a right edge at 200 the title ends at 165.
    if (showPin)
        textRect.right = PinButtonRect(rc, showClose).left - 2;
    pDC->DrawText(title, &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(old);
    if (showClose)
        DrawGlyphClose(pDC, CloseButtonRect(rc), text);
    if (showPin)
        DrawGlyphPin(pDC, PinButtonRect(rc, showClose), text, pinned);
}

void CXTPDockingPanePaintManager::DrawTabText(CDC* pDC, const Tab& tab, COLORREF text, bool vertical)
{
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(text);
    HGDIOBJ old = pDC->SelectObject(GetStockObject(DEFAULT_GUI_FONT));
    if (!vertical) {
        CRect textRect = tab.rect;
        textRect.DeflateRect(4, 0);
        pDC->DrawText(tab.text, &textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    } else {
        // A letter under the other, as many as the tab holds.
        TEXTMETRICW metrics{};
        pDC->GetTextMetrics(&metrics);
        // At least 1, so that y moves down whatever the font reports. With a height of 13 the step
        // is 11, and a tab from 0 to 60 holds four letters, at 4, 15, 26 and 37; a fifth would end
        // at 59, past the limit of 58.
        const int step = std::max<int>(1, metrics.tmHeight - 2);
        int y = tab.rect.top + 4;
        for (int i = 0; i < tab.text.GetLength() && y + step <= tab.rect.bottom - 2; ++i, y += step) {
            CRect letter(tab.rect.left, y, tab.rect.right, y + step);
            pDC->DrawText(tab.text.GetString() + i, 1, &letter, DT_SINGLELINE | DT_CENTER | DT_TOP | DT_NOPREFIX);
        }
    }
    pDC->SelectObject(old);
}

void CXTPDockingPanePaintManager::DrawTabs(CDC* pDC, const CRect& rc, const Tab* tabs, int count,
                                           const XTPDockingPaneTabColorSet& colors)
{
    // The ground goes first because the tabs are painted over it. With a count of 0 only the
    // ground is drawn and the tab pointer is not read.
    pDC->FillSolidRect(&rc, colors.clrGround);
    for (int i = 0; i < count; ++i) {
        const Tab& tab = tabs[i];
        pDC->FillSolidRect(&tab.rect, tab.selected ? colors.clrSelected : colors.clrNormal);
        pDC->Draw3dRect(&tab.rect, colors.clrBorder, colors.clrBorder);
        DrawTabText(pDC, tab, colors.clrText, false);
    }
}

// Works like DrawTabs, but takes its colours from m_panelTabs rather than from the caller, and can
// stack the letters.
void CXTPDockingPanePaintManager::DrawPanel(CDC* pDC, const CRect& rc, const Tab* tabs, int count, bool vertical)
{
    pDC->FillSolidRect(&rc, m_panelTabs.clrGround);
    for (int i = 0; i < count; ++i) {
        const Tab& tab = tabs[i];
        pDC->FillSolidRect(&tab.rect, tab.selected ? m_panelTabs.clrSelected : m_panelTabs.clrNormal);
        pDC->Draw3dRect(&tab.rect, m_panelTabs.clrBorder, m_panelTabs.clrBorder);
        DrawTabText(pDC, tab, m_panelTabs.clrText, vertical);
    }
}

CXTPDockingPaneOffice2013Theme::CXTPDockingPaneOffice2013Theme()
{
    CXTPDockingPaneOffice2013Theme::RefreshMetrics();
}

// Does not call the base version, so it has to set each colour itself. A colour added to the base
// and not here would keep the plain value from the base constructor.
void CXTPDockingPaneOffice2013Theme::RefreshMetrics()
{
    using namespace lumuikit::palette;
    // The kit's palette: grounds (88, 88, 91) and (113, 113, 115), faces
    // (231, 231, 231) and (206, 206, 206), the pressed fill (60, 70, 72)
    // framed (251, 176, 63) for the active caption, accent text.
    m_clrCaptionBorder = kGroundLight;
    m_clrCaptionText = kFaceLight;
    m_clrCaptionFill = kGroundDark;
    m_clrActiveCaptionText = kAccentText;
    m_clrActiveCaptionFill = kPressedFill;
    m_clrActiveBorder = kPressedFrame;
    m_clrGround = kGroundDark;
    m_clrSplitter = kGroundDark;
    m_clrClient = kFaceLight;
    m_tabs = {kFaceLight, kFaceDataset, kGroundLight, RGB(0, 0, 0), kGroundDark};
    m_panelTabs = {kPressedFill, kGroundLight, kGroundDark, kFaceLight, kGroundDark};
}

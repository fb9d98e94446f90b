// The bars' plain look: flat faces, the kit's hot and pressed fills with
// their frames, a popup bar's icon column, separators as one-pixel lines.
#include "lumuikit/commandbars/CXTPPaintManager.h"

#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lummfc/gdi/CDC.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/theme/CXTPColorManager.h"
#include "lumuikit/theme/KitPalette.h"

#include <algorithm>

namespace {

// The room around a control's content.
constexpr int kButtonPadX = 4;
constexpr int kCaptionGap = 4;
constexpr int kArrowWidth = 10;
constexpr int kPopupTextPad = 8;
constexpr int kPopupShortcutGap = 24;

bool InPopupBar(const CXTPControl* control)
{
    const CXTPCommandBar* bar = control->GetParent();
    return bar != nullptr && bar->GetPosition() == xtpBarPopup && !bar->IsLayoutHorizontal();
}

bool IsVerticalBar(const CXTPControl* control)
{
    const CXTPCommandBar* bar = control->GetParent();
    return bar != nullptr && (bar->GetPosition() == xtpBarLeft || bar->GetPosition() == xtpBarRight);
}

bool IsPopupType(XTPControlType type)
{
    return type == xtpControlPopup || type == xtpControlButtonPopup || type == xtpControlSplitButtonPopup;
}

// The caption without its mnemonic marks ("&&" stays one "&").
CString PlainCaption(const CString& caption)
{
    CString plain;
    for (int i = 0; i < caption.GetLength(); ++i) {
        const char16_t unit = caption[i];
        if (unit == u'&') {
            if (i + 1 < caption.GetLength() && caption[i + 1] == u'&') {
                plain += u'&';
                ++i;
            }
            continue;
        }
        plain += unit;
    }
    return plain;
}

// A small arrow pointing down (or right) centred in rc.
void DrawArrow(CDC* dc, CRect rc, COLORREF colour, bool right)
{
    const CPoint centre = rc.CenterPoint();
    for (int i = 0; i < 3; ++i) {
        if (right)
            dc->FillSolidRect(centre.x - 1 + i, centre.y - 3 + i, 1, 7 - 2 * i, colour);
        else
            dc->FillSolidRect(centre.x - 3 + i, centre.y - 1 + i, 7 - 2 * i, 1, colour);
    }
}

}  // namespace

CXTPPaintManager::CXTPPaintManager()
{
    RefreshMetrics();
}

CXTPPaintManager::~CXTPPaintManager() = default;

void CXTPPaintManager::RefreshMetrics()
{
    using namespace lumuikit::palette;
    m_clrFace = kFaceLight;
    m_clrPopupFace = kFaceLight;
    m_clrBorder = kGroundLight;
    m_clrText = RGB(0, 0, 0);
    m_clrTextDisabled = kGroundLight;
    m_clrHotFill = kHotFill;
    m_clrHotFrame = kHotFrame;
    m_clrHotText = kAccentText;
    m_clrPressedFill = kPressedFill;
    m_clrPressedFrame = kPressedFrame;
    m_clrCheckedFill = kFaceDataset;
    m_clrSeparator = kFaceDataset;
    m_clrLight = RGB(255, 255, 255);
    m_clrAccentText = kAccentText;
}

void CXTPPaintManager::FillCommandBarEntry(CDC* pDC, CXTPCommandBar* pBar)
{
    CRect client;
    pBar->GetClientRect(&client);
    if (pBar->GetPosition() == xtpBarPopup) {
        pDC->FillSolidRect(&client, m_clrPopupFace);
        pDC->Draw3dRect(&client, m_clrBorder, m_clrBorder);
        return;
    }
    pDC->FillSolidRect(&client, m_clrFace);
}

CSize CXTPPaintManager::DrawCommandBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw)
{
    if (!pBar->GetShowGripper() || pBar->GetPosition() == xtpBarPopup || pBar->GetType() == xtpBarTypeMenuBar)
        return CSize(0, 0);
    CRect client;
    pBar->GetClientRect(&client);
    const bool vertical = pBar->GetPosition() == xtpBarLeft || pBar->GetPosition() == xtpBarRight;
    if (bDraw) {
        // A column (or row) of dots.
        for (int at = 4; at + 2 <= (vertical ? client.Width() : client.Height()) - 3; at += 4) {
            if (vertical)
                pDC->FillSolidRect(client.left + at, client.top + 3, 2, 2, m_clrBorder);
            else
                pDC->FillSolidRect(client.left + 3, client.top + at, 2, 2, m_clrBorder);
        }
    }
    return vertical ? CSize(0, m_nGripperWidth) : CSize(m_nGripperWidth, 0);
}

void CXTPPaintManager::DrawCommandBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl, BOOL bDraw)
{
    if (!bDraw)
        return;
    const CRect rc = pControl->GetRect();
    if (pBar->GetPosition() == xtpBarPopup) {
        pDC->FillSolidRect(rc.left + m_nPopupIconWidth, rc.top - (m_nSeparatorWidth + 1) / 2,
                           rc.Width() - m_nPopupIconWidth - 2, 1, m_clrSeparator);
    } else if (pBar->GetPosition() == xtpBarLeft || pBar->GetPosition() == xtpBarRight) {
        pDC->FillSolidRect(rc.left + 2, rc.top - (m_nSeparatorWidth + 1) / 2, rc.Width() - 4, 1, m_clrSeparator);
    } else {
        pDC->FillSolidRect(rc.left - (m_nSeparatorWidth + 1) / 2, rc.top + 3, 1, rc.Height() - 6, m_clrSeparator);
    }
}

void CXTPPaintManager::DrawControlEntry(CDC* pDC, CXTPControl* pControl)
{
    CRect rc = pControl->GetRect();
    const BOOL enabled = pControl->GetEnabled();
    const BOOL selected = pControl->GetSelected() && enabled;
    const auto* popup = dynamic_cast<const CXTPControlPopup*>(pControl);
    const BOOL pressed = (pControl->GetPressed() || (popup && popup->GetPopuped())) && enabled;
    if (pressed) {
        pDC->FillSolidRect(&rc, m_clrPressedFill);
        pDC->Draw3dRect(&rc, m_clrPressedFrame, m_clrPressedFrame);
    } else if (selected) {
        pDC->FillSolidRect(&rc, m_clrHotFill);
        pDC->Draw3dRect(&rc, m_clrHotFrame, m_clrHotFrame);
    } else if (pControl->GetChecked()) {
        pDC->FillSolidRect(&rc, m_clrCheckedFill);
        pDC->Draw3dRect(&rc, m_clrPressedFrame, m_clrPressedFrame);
    }
}

CSize CXTPPaintManager::DrawControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw)
{
    const CString caption = PlainCaption(pControl->GetCaption());
    const CXTPImageManagerIcon* icon = pControl->GetImage(m_szIcon.cx);
    const bool popupRow = InPopupBar(pControl);
    const bool hasArrow = IsPopupType(pControl->GetType()) && pControl->GetType() != xtpControlPopup;
    const XTPButtonStyle style = pControl->GetStyle();
    const bool showIcon = icon != nullptr && style != xtpButtonCaption;
    const bool showCaption = popupRow || icon == nullptr || style == xtpButtonCaption ||
                             style == xtpButtonIconAndCaption || pControl->GetParent() == nullptr ||
                             pControl->GetParent()->GetType() == xtpBarTypeMenuBar;

    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    const CSize text = caption.IsEmpty() ? CSize(0, m_nTextHeight) : pDC->GetTextExtent(caption);
    CSize size;
    if (popupRow) {
        int width = m_nPopupIconWidth + kPopupTextPad + text.cx + kPopupTextPad + kArrowWidth;
        if (!pControl->GetShortcutText().IsEmpty())
            width += kPopupShortcutGap + pDC->GetTextExtent(pControl->GetShortcutText()).cx;
        size = CSize(std::max(width, pControl->GetWidth()), std::max(m_nPopupRowHeight, pControl->GetHeight()));
    } else {
        int width = 2 * kButtonPadX;
        if (showIcon)
            width += m_szIcon.cx;
        if (showCaption && !caption.IsEmpty())
            width += text.cx + (showIcon ? kCaptionGap : 0);
        if (hasArrow)
            width += kArrowWidth + (pControl->GetType() == xtpControlSplitButtonPopup ? 2 : 0);
        width = std::max(width, m_szButton.cx);
        if (pControl->GetWidth() > 0)
            width = pControl->GetWidth();
        size = CSize(width, std::max(m_szButton.cy, pControl->GetHeight()));
        if (IsVerticalBar(pControl))
            size = CSize(std::max(size.cx, m_szButton.cx), size.cy);
    }
    if (!bDraw)
        return size;

    DrawControlEntry(pDC, pControl);
    const CRect rc = pControl->GetRect();
    const BOOL enabled = pControl->GetEnabled();
    const auto* popup = dynamic_cast<const CXTPControlPopup*>(pControl);
    const BOOL lit = enabled && (pControl->GetSelected() || pControl->GetPressed() || (popup && popup->GetPopuped()));
    const COLORREF ink = !enabled ? m_clrTextDisabled : lit ? m_clrHotText : m_clrText;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(ink);
    if (popupRow) {
        if (showIcon) {
            icon->Draw(pDC, CPoint(rc.left + (m_nPopupIconWidth - m_szIcon.cx) / 2, rc.top + (rc.Height() - m_szIcon.cy) / 2),
                       enabled ? xtpImageNormal : xtpImageDisabled, m_szIcon);
        } else if (pControl->GetChecked()) {
            // A check mark in the icon column.
            const int x = rc.left + m_nPopupIconWidth / 2 - 4, y = rc.top + rc.Height() / 2 - 1;
            for (int i = 0; i < 3; ++i)
                pDC->FillSolidRect(x + i, y + i, 1, 2, ink);
            for (int i = 0; i < 5; ++i)
                pDC->FillSolidRect(x + 3 + i, y + 1 - i, 1, 2, ink);
        }
        CRect textRect(rc.left + m_nPopupIconWidth + kPopupTextPad, rc.top, rc.right - kArrowWidth - kPopupTextPad,
                       rc.bottom);
        pDC->DrawText(pControl->GetCaption(), &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (!pControl->GetShortcutText().IsEmpty())
            pDC->DrawText(pControl->GetShortcutText(), &textRect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (pControl->GetType() == xtpControlPopup)
            DrawArrow(pDC, CRect(rc.right - kArrowWidth - 4, rc.top, rc.right - 4, rc.bottom), ink, true);
        return size;
    }
    int x = rc.left + kButtonPadX;
    const int contentRight = rc.right - (hasArrow ? kArrowWidth : 0) - kButtonPadX;
    if (showIcon) {
        icon->Draw(pDC, CPoint(x, rc.top + (rc.Height() - m_szIcon.cy) / 2), enabled ? xtpImageNormal : xtpImageDisabled,
                   m_szIcon);
        x += m_szIcon.cx + kCaptionGap;
    }
    if (showCaption && !caption.IsEmpty()) {
        CRect textRect(x, rc.top, std::max(x, contentRight + (hasArrow ? 0 : kButtonPadX)), rc.bottom);
        const UINT align = showIcon ? DT_LEFT : DT_CENTER;
        pDC->DrawText(pControl->GetCaption(), &textRect, align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    if (hasArrow) {
        const CRect arrow(rc.right - kArrowWidth - 2, rc.top, rc.right - 2, rc.bottom);
        if (pControl->GetType() == xtpControlSplitButtonPopup)
            pDC->FillSolidRect(arrow.left - 1, rc.top + 3, 1, rc.Height() - 6, lit ? m_clrHotFrame : m_clrSeparator);
        DrawArrow(pDC, arrow, ink, false);
    }
    return size;
}

void CXTPPaintManager::DrawRectangle(CDC* pDC, CRect rc, int nPen, int nBrush)
{
    pDC->FillSolidRect(&rc, GetXtremeColor(nBrush));
    pDC->Draw3dRect(&rc, GetXtremeColor(nPen), GetXtremeColor(nPen));
}

COLORREF CXTPPaintManager::GetXtremeColor(int nIndex) const
{
    return XTPColorManager()->GetColor(nIndex);
}

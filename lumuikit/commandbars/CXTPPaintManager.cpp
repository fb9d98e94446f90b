// The bars' plain look: flat faces, the kit's hot and pressed fills with
// their frames, a popup bar's icon column, separators as one-pixel lines.
#include "lumuikit/commandbars/CXTPPaintManager.h"

#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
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

// True only for a popup bar laid out as a column. A popup bar in a row, such as the mini toolbar,
// reports a horizontal layout, so its controls are measured and drawn as buttons.
bool InPopupBar(const CXTPControl* control)
{
    const CXTPCommandBar* bar = control->GetParent();
    return bar != nullptr && bar->GetPosition() == xtpBarPopup && !bar->IsLayoutHorizontal();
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
            // "&File" becomes "File" and "R&&D" becomes "R&D". Stepping over the second mark keeps
            // it from being read as a mark of its own; a single one at the very end is dropped.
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
    // Three strips of 7, 5 and 3 pixels, each one pixel further on and one shorter at both ends,
    // make up the triangle.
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
    // A virtual call in a constructor reaches this class's version, not a derived one, so a
    // derived theme's colours need another RefreshMetrics call once the object is built.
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
    // The empty size means no room is taken. Popup bars and the menu bar get no gripper even when
    // their gripper flag is set.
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
    // The gripper takes room along the bar's run: height on a vertical bar, width on a horizontal
    // one. The size is the same whether or not it was drawn.
    return vertical ? CSize(0, m_nGripperWidth) : CSize(m_nGripperWidth, 0);
}

void CXTPPaintManager::DrawCommandBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl, BOOL bDraw)
{
    if (!bDraw)
        return;
    // The line lies in the gap before the control, not inside its rectangle: with the default
    // separator width of 7 it is (7 + 1) / 2 = 4 pixels ahead of the top or left edge. In a popup
    // bar it also starts after the icon column.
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
    // A control whose drop-down is open keeps the pressed look for as long as it stays open.
    const BOOL pressed = (pControl->GetPressed() || (popup && popup->GetPopuped())) && enabled;
    // The order is the priority: pressed hides selected, and selected hides checked. The first two
    // need an enabled control, while a disabled one still shows that it is checked.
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

namespace {

// What a control shows, worked out once for measuring and drawing.
struct ControlLook {
    CString caption;  // without its mnemonic marks
    const CXTPImageManagerIcon* icon = nullptr;
    bool popupRow = false;  // a row of a popup bar
    bool hasArrow = false;  // a drop-down arrow at the right
    bool showIcon = false;
    bool showCaption = false;
    CSize iconSize;  // the bars' icon size on docked bars (large icons)
};

ControlLook LookOf(const CXTPPaintManager& paint, CXTPControl* control)
{
    ControlLook look;
    look.caption = PlainCaption(control->GetCaption());
    look.popupRow = InPopupBar(control);
    // Capitals are applied before measuring because they are usually wider; DrawButton makes the
    // same change to the text it draws, and the two must agree.
    if (paint.m_bEnableAllCaps && !look.popupRow)
        look.caption.MakeUpper();
    look.iconSize = paint.m_szIcon;
    // Docked controls follow the icon size set in the bars' options. Popup rows, and controls that
    // belong to no bars object, keep the paint manager's own size.
    if (CXTPCommandBars* bars = control->GetCommandBars(); bars && !look.popupRow)
        look.iconSize = bars->GetCommandBarsOptions()->szIcons;
    look.icon = control->GetImage(look.iconSize.cx);
    // A plain popup control gets no down arrow: as a button it shows none, and as a popup row it
    // gets the cascade arrow in DrawPopupRow instead.
    look.hasArrow = IsPopupType(control->GetType()) && control->GetType() != xtpControlPopup;
    const XTPButtonStyle style = control->GetStyle();
    look.showIcon = look.icon != nullptr && style != xtpButtonCaption;
    // A control without an icon shows its caption whatever its style, so that an icon-only button
    // is not left blank when its image is absent.
    look.showCaption = look.popupRow || look.icon == nullptr || style == xtpButtonCaption ||
                       style == xtpButtonIconAndCaption || control->GetParent() == nullptr ||
                       control->GetParent()->GetType() == xtpBarTypeMenuBar;
    return look;
}

CSize MeasureControl(const CXTPPaintManager& paint, CDC* dc, CXTPControl* control, const ControlLook& look)
{
    const CSize text = look.caption.IsEmpty() ? CSize(0, paint.m_nTextHeight) : dc->GetTextExtent(look.caption);
    if (look.popupRow) {
        // A caption of 60 pixels gives 26 + 8 + 60 + 8 + 10 = 112 with the default metrics, and a
        // shortcut of 40 adds 24 + 40 to make 176. The arrow's room is counted for every row, with
        // or without a cascade, so shortcuts end at the same column.
        int width = paint.m_nPopupIconWidth + kPopupTextPad + text.cx + kPopupTextPad + kArrowWidth;
        if (!control->GetShortcutText().IsEmpty())
            width += kPopupShortcutGap + dc->GetTextExtent(control->GetShortcutText()).cx;
        // In a popup row the control's own width and height are minimums; they cannot cut the
        // content short.
        return CSize(std::max(width, control->GetWidth()), std::max(paint.m_nPopupRowHeight, control->GetHeight()));
    }
    int width = 2 * kButtonPadX;
    if (look.showIcon)
        width += look.iconSize.cx;
    if (look.showCaption && !look.caption.IsEmpty())
        width += text.cx + (look.showIcon ? kCaptionGap : 0);
    // With an icon of 16 and a caption of 50, a drop-down button needs 8 + 16 + 4 + 50 + 10 = 88
    // pixels, and a split button 2 more for its dividing line.
    if (look.hasArrow)
        width += kArrowWidth + (control->GetType() == xtpControlSplitButtonPopup ? 2 : 0);
    width = std::max(width, static_cast<int>(paint.m_szButton.cx));
    // On a docked bar a width set on the control replaces the measured one, even when it is
    // smaller; a set height is still only a minimum.
    if (control->GetWidth() > 0)
        width = control->GetWidth();
    // An icon 16 high needs 16 + 6 = 22, the default button height, so only larger icons make the
    // button taller: one of 32 gives 38.
    const int height = std::max(static_cast<int>(paint.m_szButton.cy), look.showIcon ? look.iconSize.cy + 6 : 0);
    return CSize(width, std::max(height, control->GetHeight()));
}

// A popup bar's row: icon column (icon or check mark), caption, shortcut
// and a cascade's arrow.
void DrawPopupRow(const CXTPPaintManager& paint, CDC* dc, CXTPControl* control, const ControlLook& look, COLORREF ink)
{
    const CRect rc = control->GetRect();
    const BOOL enabled = control->GetEnabled();
    if (look.showIcon) {
        // Centred in the icon column, which by default leaves (26 - 16) / 2 = 5 pixels on either
        // side.
        look.icon->Draw(dc,
                        CPoint(rc.left + (paint.m_nPopupIconWidth - paint.m_szIcon.cx) / 2,
                               rc.top + (rc.Height() - paint.m_szIcon.cy) / 2),
                        enabled ? xtpImageNormal : xtpImageDisabled, paint.m_szIcon);
    } else if (control->GetChecked()) {
        // The tick is drawn only when there is no icon. A checked row with an icon has to rely on
        // the ground from DrawControlEntry.
        const int x = rc.left + paint.m_nPopupIconWidth / 2 - 4, y = rc.top + rc.Height() / 2 - 1;
        // Three strips step down to the right, then five step up from there, giving a tick 8
        // pixels wide.
        for (int i = 0; i < 3; ++i)
            dc->FillSolidRect(x + i, y + i, 1, 2, ink);
        for (int i = 0; i < 5; ++i)
            dc->FillSolidRect(x + 3 + i, y + 1 - i, 1, 2, ink);
    }
    CRect textRect(rc.left + paint.m_nPopupIconWidth + kPopupTextPad, rc.top, rc.right - kArrowWidth - kPopupTextPad,
                   rc.bottom);
    // The original caption is used, not the stripped one, so that DrawText can underline the
    // mnemonic. The shortcut shares the rectangle, aligned right, and has DT_NOPREFIX so that an &
    // in it is shown as it is.
    dc->DrawText(control->GetCaption(), &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (!control->GetShortcutText().IsEmpty())
        dc->DrawText(control->GetShortcutText(), &textRect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (control->GetType() == xtpControlPopup)
        DrawArrow(dc, CRect(rc.right - kArrowWidth - 4, rc.top, rc.right - 4, rc.bottom), ink, true);
}

// A docked bar's button: icon, caption and a drop-down arrow (split off
// by a line for a split button).
void DrawButton(const CXTPPaintManager& paint, CDC* dc, CXTPControl* control, const ControlLook& look, COLORREF ink,
                bool lit)
{
    const CRect rc = control->GetRect();
    int x = rc.left + kButtonPadX;
    // Where the content must stop: for a right edge of 80 it is 80 - 10 - 4 = 66 with an arrow and
    // 76 without.
    const int contentRight = rc.right - (look.hasArrow ? kArrowWidth : 0) - kButtonPadX;
    if (look.showIcon) {
        look.icon->Draw(dc, CPoint(x, rc.top + (rc.Height() - look.iconSize.cy) / 2),
                        control->GetEnabled() ? xtpImageNormal : xtpImageDisabled, look.iconSize);
        x += look.iconSize.cx + kCaptionGap;
    }
    if (look.showCaption && !look.caption.IsEmpty()) {
        // Without an arrow the text may run on to the button's edge, as the padding is added back.
        // The maximum keeps the rectangle from turning inside out when a set width is too small
        // for the icon; the ellipsis then shows that text was cut.
        CRect textRect(x, rc.top, std::max(x, contentRight + (look.hasArrow ? 0 : kButtonPadX)), rc.bottom);
        const UINT align = look.showIcon ? DT_LEFT : DT_CENTER;
        CString caption = control->GetCaption();  // its mnemonic marks kept for the underline
        if (paint.m_bEnableAllCaps)
            caption.MakeUpper();
        dc->DrawText(caption, &textRect, align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    if (look.hasArrow) {
        const CRect arrow(rc.right - kArrowWidth - 2, rc.top, rc.right - 2, rc.bottom);
        if (control->GetType() == xtpControlSplitButtonPopup)
            dc->FillSolidRect(arrow.left - 1, rc.top + 3, 1, rc.Height() - 6, lit ? paint.m_clrHotFrame : paint.m_clrSeparator);
        DrawArrow(dc, arrow, ink, false);
    }
}

}  // namespace

CSize CXTPPaintManager::DrawControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw)
{
    // The font must be in the DC before MeasureControl runs, because text extents depend on it;
    // layout and painting both come through here and so measure alike.
    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    const ControlLook look = LookOf(*this, pControl);
    const CSize size = MeasureControl(*this, pDC, pControl, look);
    if (!bDraw)
        return size;
    DrawControlEntry(pDC, pControl);
    const BOOL enabled = pControl->GetEnabled();
    const auto* popup = dynamic_cast<const CXTPControlPopup*>(pControl);
    const bool lit = enabled && (pControl->GetSelected() || pControl->GetPressed() || (popup && popup->GetPopuped()));
    // Disabled outranks every other state, and the highlighted text colour goes with the pressed
    // and hot grounds.
    const COLORREF ink = !enabled ? m_clrTextDisabled : lit ? m_clrHotText : m_clrText;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(ink);
    if (look.popupRow)
        DrawPopupRow(*this, pDC, pControl, look, ink);
    else
        DrawButton(*this, pDC, pControl, look, ink, lit);
    return size;
}

void CXTPPaintManager::DrawRectangle(CDC* pDC, CRect rc, int nPen, int nBrush)
{
    pDC->FillSolidRect(&rc, GetXtremeColor(nBrush));
    pDC->Draw3dRect(&rc, GetXtremeColor(nPen), GetXtremeColor(nPen));
}

void CXTPPaintManager::DrawRectangle(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                                     BOOL bChecked, BOOL bPopuped, XTPBarType, XTPBarPosition)
{
    // This differs from DrawControlEntry in two ways: an item that is popped up but not pressed
    // gets the hot colours, and a checked item gets a fill without a frame.
    if (bEnabled && (bSelected || bPressed || bPopuped)) {
        const COLORREF fill = bPressed ? m_clrPressedFill : m_clrHotFill;
        const COLORREF frame = bPressed ? m_clrPressedFrame : m_clrHotFrame;
        pDC->FillSolidRect(&rc, fill);
        pDC->Draw3dRect(&rc, frame, frame);
    } else if (bChecked) {
        pDC->FillSolidRect(&rc, m_clrCheckedFill);
    }
}

COLORREF CXTPPaintManager::GetRectangleTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL,
                                                 BOOL bPopuped, XTPBarType, XTPBarPosition)
{
    if (!bEnabled)
        return m_clrTextDisabled;
    // The checked state does not change the text colour; only the states that give the hot or
    // pressed ground do.
    return bSelected || bPressed || bPopuped ? m_clrHotText : m_clrText;
}

COLORREF CXTPPaintManager::GetXtremeColor(int nIndex) const
{
    return XTPColorManager()->GetColor(nIndex);
}

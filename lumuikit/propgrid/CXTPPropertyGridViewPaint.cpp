// How the view draws a row (the list box asks for each visible one):
//
//   | gutter | caption (indented)     | value                  [..][v] |
//
// A category fills the row in the darker face with its caption in bold
// and a +/- box in the gutter. A row's caption is on white, or on the dark
// ground in white while selected; its value on the value metrics' ground,
// in bold when the value differs from the default (and the grid highlights
// changed rows), in the read-only
// colour when read-only. The selected row's in-place buttons sit at the
// right end of its value. Grid lines in the darker face under each row and
// along the divider.
#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "propgrid/PropertyGridLook_p.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"

using namespace lumuikit::propgrid;

namespace {

// Works in whole pixels around centreY. kExpandBox is odd (9), so integer halving leaves a true
// middle: with centreY 50 the box spans 46 to 55 and the minus lies at y 50, 5 pixels long and 2
// pixels in from either side.
void DrawExpandBox(CDC& dc, int left, int centreY, BOOL bExpanded, COLORREF colour)
{
    CRect box(left, centreY - kExpandBox / 2, left + kExpandBox, centreY - kExpandBox / 2 + kExpandBox);
    dc.FillSolidRect(&box, kWindow);
    dc.Draw3dRect(&box, colour, colour);
    int mid = box.top + kExpandBox / 2;
    dc.FillSolidRect(box.left + 2, mid, kExpandBox - 4, 1, colour);
    // The minus is already drawn, so a collapsed row only needs the upright stroke through the
    // same centre to show a plus.
    if (!bExpanded)
        dc.FillSolidRect(box.left + kExpandBox / 2, box.top + 2, 1, kExpandBox - 4, colour);
}

// Stacks four strips one pixel high, 7, 5, 3 and 1 wide, each starting one pixel further right,
// into a triangle whose tip is in column cx.
void DrawDropArrow(CDC& dc, CRect rc, COLORREF colour)
{
    int cx = rc.left + rc.Width() / 2, cy = rc.top + rc.Height() / 2 - 1;
    for (int i = 0; i < 4; ++i)
        dc.FillSolidRect(cx - 3 + i, cy + i, 7 - 2 * i, 1, colour);
}

}  // namespace

void CXTPPropertyGridView::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    auto* item = reinterpret_cast<CXTPPropertyGridItem*>(lpDrawItemStruct->itemData);
    // DrawRow uses m_pGrid without testing it again, so this check has to stay ahead of the call.
    if (item == nullptr || item->GetGrid() != this || m_pGrid == nullptr)
        return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    // Selection is taken from m_pSelected, not from the state flags in the draw record, so the
    // highlight follows the view's own idea of the selected row.
    DrawRow(*dc, item, CRect(lpDrawItemStruct->rcItem), item == m_pSelected);
}

// Paints back to front: grounds, text, grid lines, then the buttons, which therefore cover any
// value text beneath them. A category leaves early, with no divider, value or buttons. Both exits
// put back the font found on entry, since the DC belongs to the caller.
void CXTPPropertyGridView::DrawRow(CDC& dc, CXTPPropertyGridItem* pItem, CRect rc, BOOL bSelected)
{
    CFont* normal = m_pGrid->GetNormalFont();
    CFont* bold = m_pGrid->GetBoldFont();
    CFont* oldFont = dc.SelectObject(normal);
    dc.SetBkMode(TRANSPARENT);
    // DT_NOPREFIX keeps an ampersand in a caption or value visible instead of underlining the next
    // letter.
    const UINT textFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    int centreY = rc.top + rc.Height() / 2;

    if (pItem->IsCategory()) {
        dc.FillSolidRect(&rc, kFaceDark);
        if (pItem->IsExpandable())
            DrawExpandBox(dc, rc.left + (kGutter - kExpandBox) / 2, centreY, pItem->IsExpanded(), kSelected);
        CRect caption(rc.left + kGutter + 2, rc.top, rc.right, rc.bottom);
        // The highlight starts right of the gutter so that it does not cover the expand box, which
        // is already drawn.
        if (bSelected) {
            CRect fill(rc.left + kGutter, rc.top, rc.right, rc.bottom);
            dc.FillSolidRect(&fill, kSelected);
        }
        dc.SelectObject(bold);
        dc.SetTextColor(bSelected ? kSelectedText : kText);
        dc.DrawText(pItem->GetCaption(), &caption, textFormat);
        dc.SelectObject(oldFont);
        return;
    }

    int divider = GetDividerPos();
    CRect gutter(rc.left, rc.top, rc.left + kGutter, rc.bottom);
    dc.FillSolidRect(&gutter, kFace);
    // Caption and value both stop one pixel short of the bottom, leaving room for the grid line
    // drawn at the end.
    CRect caption(gutter.right, rc.top, divider, rc.bottom - 1);
    dc.FillSolidRect(&caption, bSelected ? kSelected : kWindow);
    // left moves right past each thing drawn. With rc.left 0, indent 1, an expand box and an
    // image: 28 here, box at 30, image at 44, text at 58. Without a box or image the text simply
    // starts further left.
    int left = caption.left + pItem->GetIndent() * kIndent;
    if (pItem->IsExpandable()) {
        DrawExpandBox(dc, left + 2, centreY, pItem->IsExpanded(), bSelected ? kSelectedText : kSelected);
        left += kExpandBox + 3;
    }
    left += 4;
    CXTPPropertyGridItemMetrics* captionMetrics = pItem->GetMetrics(FALSE, FALSE);
    CXTPImageManager* images = GetImageManager();
    // The sign test must precede the cast, because -1 (no image) would turn into a huge unsigned
    // index.
    if (captionMetrics != nullptr && captionMetrics->m_nImage >= 0 && images != nullptr)
        if (CXTPImageManagerIcon* icon = images->GetImage(static_cast<UINT>(captionMetrics->m_nImage), 11)) {
            icon->Draw(&dc, CPoint(left, centreY - 5));
            left += 14;
        }
    CRect captionText(left, caption.top, caption.right - 2, caption.bottom);
    dc.SetTextColor(bSelected ? kSelectedText : (captionMetrics != nullptr ? captionMetrics->m_clrFore : kText));
    dc.DrawText(pItem->GetCaption(), &captionText, textFormat);

    CRect value(divider + 1, rc.top, rc.right, rc.bottom - 1);
    CXTPPropertyGridItemMetrics* valueMetrics = pItem->GetMetrics(TRUE, FALSE);
    dc.FillSolidRect(&value, valueMetrics != nullptr ? valueMetrics->m_clrBack : kWindow);
    // A row that returns nonzero here has drawn its own value, so the standard text is skipped.
    // Its ground is already filled, and the lines and buttons are still drawn afterwards.
    if (!pItem->OnDrawItemValue(dc, value)) {
        COLORREF fore = kText, readOnly = kReadOnlyText;
        if (valueMetrics != nullptr) {
            fore = valueMetrics->m_clrFore;
            readOnly = valueMetrics->m_clrReadOnlyFore;
        }
        dc.SelectObject(m_pGrid->IsHighlightChangedItems() && pItem->IsValueChanged() ? bold : normal);
        dc.SetTextColor(pItem->GetReadOnly() ? readOnly : fore);
        CRect valueText(value.left + 3, value.top, value.right - 2, value.bottom);
        dc.DrawText(pItem->GetViewValue(), &valueText, textFormat);
    }
    dc.FillSolidRect(rc.left + kGutter, rc.bottom - 1, rc.Width() - kGutter, 1, kFaceDark);
    dc.FillSolidRect(divider, rc.top, 1, rc.Height(), kFaceDark);
    if (bSelected)
        DrawButtons(dc, pItem);
    dc.SelectObject(oldFont);
}

void CXTPPropertyGridView::DrawButtons(CDC& dc, CXTPPropertyGridItem* pItem)
{
    CXTPPropertyGridInplaceButtons* buttons = pItem->GetInplaceButtons();
    CXTPImageManager* images = GetImageManager();
    for (int i = 0; i < buttons->GetCount(); ++i) {
        CXTPPropertyGridInplaceButton* button = buttons->GetAt(i);
        CRect rc = button->m_rcButton;
        // A button with an empty rectangle has no place in the row and is passed over.
        if (rc.IsRectEmpty())
            continue;
        // Pressed is tested before hot in the colours below, so a button that is both looks
        // pressed.
        BOOL pressed = button == m_pPressedButton, hot = button == m_pHotButton;
        COLORREF fill = pressed ? kPressedFill : hot ? kHotFill : kFace;
        COLORREF frame = pressed ? kPressedFrame : hot ? kHotFrame : kFaceDark;
        COLORREF glyph = pressed || hot ? kHotText : kText;
        dc.FillSolidRect(&rc, fill);
        dc.Draw3dRect(&rc, frame, frame);
        CXTPImageManagerIcon* icon = nullptr;
        if (button->GetIconIndex() >= 0 && images != nullptr)
            icon = images->GetImage(static_cast<UINT>(button->GetIconIndex()), 16);
        if (icon != nullptr) {
            icon->Draw(&dc, CPoint(rc.left + (rc.Width() - 16) / 2, rc.top + (rc.Height() - 16) / 2));
        } else if (button->GetID() == XTP_ID_PROPERTYGRID_COMBOBUTTON && button->GetCaption().IsEmpty()) {
            // Reached only by a combo button with neither icon nor caption; one that has a caption
            // shows it through the branch below.
            DrawDropArrow(dc, rc, glyph);
        } else {
            dc.SetTextColor(glyph);
            CRect text = rc;
            dc.DrawText(button->GetCaption(), &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
        }
    }
}

// The colour selector: its standard colours, cell geometry, drawing and
// the pick that reaches the site.
#include "lumuikit/commandbars/CXTPControlColorSelector.h"

#include "XTPPopupTracker_p.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPControlPopupColor.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPPropExchange.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinMessages.h"

namespace {

// By rows: dark tones, full tones, bright tones, light tones, pale tones;
// the last column runs from black through the greys to white.
constexpr COLORREF kStandardColors[CXTPControlColorSelector::kColorCount] = {
    RGB(0, 0, 0),       RGB(153, 51, 0),    RGB(51, 51, 0),     RGB(0, 51, 0),
    RGB(0, 51, 102),    RGB(0, 0, 128),     RGB(51, 51, 153),   RGB(51, 51, 51),
    RGB(128, 0, 0),     RGB(255, 102, 0),   RGB(128, 128, 0),   RGB(0, 128, 0),
    RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(102, 102, 153), RGB(128, 128, 128),
    RGB(255, 0, 0),     RGB(255, 153, 0),   RGB(153, 204, 0),   RGB(51, 153, 102),
    RGB(51, 204, 204),  RGB(51, 102, 255),  RGB(128, 0, 128),   RGB(153, 153, 153),
    RGB(255, 0, 255),   RGB(255, 204, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),
    RGB(0, 255, 255),   RGB(0, 204, 255),   RGB(153, 51, 102),  RGB(192, 192, 192),
    RGB(255, 153, 204), RGB(255, 204, 153), RGB(255, 255, 153), RGB(204, 255, 204),
    RGB(204, 255, 255), RGB(153, 204, 255), RGB(204, 153, 255), RGB(255, 255, 255),
};

}  // namespace

LUM_IMPLEMENT_DYNCREATE(CXTPControlColorSelector, CXTPControl)

CXTPControlColorSelector::CXTPControlColorSelector()
{
    // The grid carries the plain button type, so code that needs the selector must recognise it by
    // class, as Copy does with its dynamic_cast.
    m_controlType = xtpControlButton;
}

CXTPControlColorSelector::~CXTPControlColorSelector() = default;

// Black is also the colour of cell 0, so the result cannot tell a caller that the index was out of
// range.
COLORREF CXTPControlColorSelector::GetStandardColor(int nIndex)
{
    return nIndex >= 0 && nIndex < kColorCount ? kStandardColors[nIndex] : RGB(0, 0, 0);
}

// Column is the remainder and row the quotient of the index by kColumns. With the control at (0,
// 0), cell 10 is column 2, row 1, and gives the rectangle (38, 20, 56, 38). Draw paints by this
// and HitTest inverts it, so the two must change together.
CRect CXTPControlColorSelector::GetCellRect(int nIndex) const
{
    const int left = m_rcControl.left + kMargin + (nIndex % kColumns) * kCellSize;
    const int top = m_rcControl.top + kMargin + (nIndex / kColumns) * kCellSize;
    return CRect(left, top, left + kCellSize, top + kCellSize);
}

int CXTPControlColorSelector::HitTest(CPoint point) const
{
    const int x = point.x - m_rcControl.left - kMargin;
    const int y = point.y - m_rcControl.top - kMargin;
    // Must come before the divisions: integer division rounds toward zero, so a point in the left
    // or top margin would otherwise land in column or row 0.
    if (x < 0 || y < 0)
        return -1;
    const int column = x / kCellSize;
    const int row = y / kCellSize;
    if (column >= kColumns || row >= kRows)
        return -1;
    // Cells adjoin, so the pixels around a swatch count as part of its cell. With the control at
    // (0, 0), the point (40, 25) gives x 38 and y 23, hence column 2, row 1, cell 10.
    return row * kColumns + column;
}

// Changes only what is shown; the site is not notified, unlike a pick by the user.
void CXTPControlColorSelector::SetColor(COLORREF clr)
{
    if (clr == m_clr)
        return;
    m_clr = clr;
    RedrawParent();
}

// The grid plus a margin on both sides: 8 * 18 + 4 = 148 wide and 5 * 18 + 4 = 94 high.
CSize CXTPControlColorSelector::GetSize(CDC*)
{
    return CSize(kColumns * kCellSize + 2 * kMargin, kRows * kCellSize + 2 * kMargin);
}

void CXTPControlColorSelector::Draw(CDC* pDC)
{
    CXTPPaintManager* paint = GetPaintManager();
    // The keyboard's cell lasts while the bar selects the grid; a bar
    // repaints a control as its selection leaves it or as it opens.
    if (!GetSelected())
        m_nFocusedCell = -1;
    // Covers the whole control first, which also wipes the frames of a cell that was chosen or
    // focused at the last paint.
    pDC->FillSolidRect(m_rcControl, paint->m_clrPopupFace);
    for (int i = 0; i < kColorCount; ++i) {
        const CRect cell = GetCellRect(i);
        CRect swatch = cell;
        swatch.DeflateRect(2, 2);
        if (m_clr != kNoColor && kStandardColors[i] == m_clr) {
            // The chosen colour: a frame of the hot colours round the cell.
            pDC->FillSolidRect(cell, paint->m_clrHotFrame);
            CRect inner = cell;
            inner.DeflateRect(1, 1);
            pDC->FillSolidRect(inner, paint->m_clrHotFill);
        }
        // Painted after the chosen colour's frame and over the same area, so a cell that is both
        // shows the keyboard's colours.
        if (i == m_nFocusedCell) {
            // The keyboard's cell: a frame of the pressed colours.
            pDC->FillSolidRect(cell, paint->m_clrPressedFrame);
            CRect inner = cell;
            inner.DeflateRect(1, 1);
            pDC->FillSolidRect(inner, paint->m_clrPressedFill);
        }
        // Opaque fills are laid from the outside in: a 14-pixel square in the border colour, then
        // the 12-pixel colour on top, which leaves a one-pixel edge.
        pDC->FillSolidRect(swatch, paint->m_clrBorder);
        swatch.DeflateRect(1, 1);
        pDC->FillSolidRect(swatch, GetEnabled() ? kStandardColors[i] : paint->m_clrTextDisabled);
    }
}

void CXTPControlColorSelector::OnClick(BOOL bKeyboard, CPoint pt)
{
    if (IsCustomizeMode()) {
        CXTPControl::OnClick(bKeyboard, pt);
        return;
    }
    // A keyboard click carries no useful point, so it takes the cell the arrows left; with no
    // arrow pressed yet that is -1 and nothing is picked.
    const int cell = bKeyboard ? m_nFocusedCell : HitTest(pt);
    if (cell < 0 || !GetEnabled())
        return;
    Pick(cell);
}

// TRUE means the arrow was used up here, FALSE that the caller should go on with the key. Enter
// and Space are among the keys passed back; the pick they cause arrives through OnClick with
// bKeyboard set.
BOOL CXTPControlColorSelector::OnHookKeyDown(UINT nChar, LPARAM lParam)
{
    if (IsCustomizeMode())
        return CXTPControl::OnHookKeyDown(nChar, lParam);
    if (nChar != VK_LEFT && nChar != VK_RIGHT && nChar != VK_UP && nChar != VK_DOWN)
        return FALSE;
    int cell = m_nFocusedCell;
    // The first key only places the focus, whichever arrow it is. kNoColor matches no cell because
    // its top byte is set, so the focus then starts at cell 0.
    if (cell < 0) {
        cell = 0;
        for (int i = 0; i < kColorCount; ++i)
            if (kStandardColors[i] == m_clr)
                cell = i;
    } else if (nChar == VK_LEFT) {
        // Left and Right stop at the ends of their row instead of wrapping; the key still counts
        // as handled, so the bar's selection stays put.
        cell = cell % kColumns == 0 ? cell : cell - 1;
    } else if (nChar == VK_RIGHT) {
        cell = cell % kColumns == kColumns - 1 ? cell : cell + 1;
    } else if (nChar == VK_UP || nChar == VK_DOWN) {
        // Down from cell 35 gives 43 and Up from cell 3 gives -5; both lie outside 0 to 39 and so
        // leave the grid.
        const int next = cell + (nChar == VK_DOWN ? kColumns : -kColumns);
        if (next < 0 || next >= kColorCount) {
            // Out of the grid: the bar moves its selection on.
            m_nFocusedCell = -1;
            RedrawParent();
            return FALSE;
        }
        cell = next;
    }
    m_nFocusedCell = cell;
    RedrawParent();
    return TRUE;
}

// Expects a valid cell index, since the table is read unchecked; OnClick filters out -1. The
// colour is stored here and handed to the popup control before the site hears of it, so a handler
// finds the new value.
void CXTPControlColorSelector::Pick(int nCell)
{
    m_clr = kStandardColors[nCell];
    m_nFocusedCell = -1;
    if (auto* bar = dynamic_cast<CXTPPopupBar*>(m_pParent))
        if (auto* popup = dynamic_cast<CXTPControlPopupColor*>(bar->GetControlPopup()))
            popup->SetColor(m_clr);
    // The handler may drop the bars: the control lives until it is done.
    InternalAddRef();
    // The notification goes before Execute so that the site can read the colour before the command
    // arrives.
    NotifySite();
    Execute();
    InternalRelease();
}

void CXTPControlColorSelector::NotifySite()
{
    CXTPCommandBar* parent = m_pParent;
    if (!parent)
        return;
    // Where the tracking sends the command, when the selector's bar is
    // tracked; else the bar's site.
    HWND site = nullptr;
    // The selector's own bar must be among the tracker's open popups; a tracking that runs for
    // other bars does not redirect the notification.
    if (XTPPopupTracker* tracker = XTPPopupTracker::Current())
        for (CXTPPopupBar* open : tracker->m_open)
            if (open == parent)
                site = tracker->m_hOwner;
    if (site == nullptr)
        if (CWnd* owner = parent->GetOwnerSite())
            site = owner->GetSafeHwnd();
    if (site == nullptr)
        return;
    // The structure lives on the stack. SendMessageW returns only after the handler has, so the
    // handler may read it but must not keep its address.
    NMXTPCONTROL notify{};
    notify.hdr.hwndFrom = parent->GetSafeHwnd();
    notify.hdr.idFrom = static_cast<UINT_PTR>(m_nId);
    notify.hdr.code = CBN_XTP_EXECUTE;
    notify.pControl = this;
    ::SendMessageW(site, WM_NOTIFY, static_cast<WPARAM>(m_nId), reinterpret_cast<LPARAM>(&notify));
}

// Takes the colour only from another selector; the keyboard's cell belongs to the one on screen
// and is not carried over.
void CXTPControlColorSelector::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControl::Copy(pControl, bRecursive);
    if (auto* source = dynamic_cast<CXTPControlColorSelector*>(pControl))
        m_clr = source->m_clr;
}

void CXTPControlColorSelector::DoPropExchange(CXTPPropExchange* pPX)
{
    CXTPControl::DoPropExchange(pPX);
    PX_DWord(pPX, u"Color", m_clr, kNoColor);
}

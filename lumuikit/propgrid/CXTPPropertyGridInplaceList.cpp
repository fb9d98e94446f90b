// The grid's drop-down value list: a caption-less popup list box under
// the row. It never takes the activation or the focus (the view keeps it
// and hands the list its keys); it holds the capture while dropped, so a
// click outside it closes it, and losing the capture closes it too.
#include "lumuikit/propgrid/CXTPPropertyGridInplaceList.h"

#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"

#include <algorithm>

// Fills one reusable popup from the constraints of the row in m_pItem and turns a click or key
// into an index handed back to that row. Create binds the row, sizes the window and takes the
// capture; Apply and Cancel both end through Close, which unbinds the row. A null m_pItem means
// that no list is open, and drawing, choosing and the capture handler all test it. Closing only
// hides the window, so the next drop fills and moves the same one.
LUM_IMPLEMENT_DYNAMIC(CXTPPropertyGridInplaceList, CListBox)

LUM_BEGIN_MESSAGE_MAP(CXTPPropertyGridInplaceList, CListBox)
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_CAPTURECHANGED()
LUM_END_MESSAGE_MAP()

CXTPPropertyGridInplaceList::~CXTPPropertyGridInplaceList()
{
    // Cleared first, so messages sent while the window is destroyed find no row to draw or close
    // for.
    m_pItem = nullptr;
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

void CXTPPropertyGridInplaceList::Create(CXTPPropertyGridItem* pItem, CRect rect)
{
    CXTPPropertyGridView* view = pItem != nullptr ? pItem->GetGrid() : nullptr;
    if (view == nullptr || view->GetSafeHwnd() == nullptr)
        return;
    CXTPPropertyGridItemConstraints* constraints = pItem->GetConstraints();
    // The window and its font are set up once; the 10 by 10 size is replaced below on each drop.
    if (GetSafeHwnd() == nullptr) {
        DWORD style = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED |
                      LBS_NOINTEGRALHEIGHT;
        if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, u"ListBox", nullptr, style,
                      CRect(0, 0, 10, 10), view, 0))
            return;
        if (view->GetPropertyGrid() != nullptr)
            SetFont(view->GetPropertyGrid()->GetNormalFont(), FALSE);
    }
    m_pItem = pItem;
    // Entries are added in constraint order and the style has no LBS_SORT, so a list position is
    // also a constraint index. DrawItem and Apply depend on that.
    CListBox::ResetContent();
    for (int i = 0; i < constraints->GetCount(); ++i)
        AddString(constraints->GetAt(i));
    int current = constraints->GetCurrent();
    // With no current entry the value is looked up by exact text; if that gives -1 too, nothing is
    // selected and Apply chooses nothing.
    SetCurSel(current >= 0 ? current : constraints->FindConstraint(pItem->GetValue(), TRUE));
    // The rows are as tall as the tallest entry the row measures.
    CDC* dc = GetDC();
    CFont* oldFont = view->GetPropertyGrid() != nullptr ? dc->SelectObject(view->GetPropertyGrid()->GetNormalFont()) : nullptr;
    // The space sets the least height, even for an empty list: a font 13 high gives 16, and one
    // entry with an image raises all rows to 18.
    int itemHeight = dc->GetTextExtent(CString(u" ")).cy + 3;
    for (int i = 0; i < constraints->GetCount(); ++i)
        itemHeight = std::max(itemHeight, static_cast<int>(pItem->OnMergeItemConstraint(dc, constraints->GetConstraintAt(i)).cy));
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
    ReleaseDC(dc);
    SetItemHeight(0, static_cast<UINT>(std::min(itemHeight, 255)));
    // An empty list still shows one row. The row's drop-down count must be at least 1, since
    // std::clamp needs ordered bounds. With 40 entries, a count of 10 and rows of 18, the height
    // is 10 * 18 + 2 = 182, the 2 being the border.
    int rows = std::clamp(constraints->GetCount(), 1, pItem->GetDropDownItemCount());
    int height = rows * std::max(1, GetItemHeight(0)) + 2;
    CRect screen = rect;
    view->ClientToScreen(&screen);
    SetWindowPos(&wndTopMost, screen.left, screen.bottom, screen.Width(), height, SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNA);
    view->SetFocus();
    SetCapture();
}

void CXTPPropertyGridInplaceList::Close()
{
    // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED at once: OnCaptureChanged
    // would otherwise enter Close again.
    m_pItem = nullptr;
    if (GetSafeHwnd() == nullptr)
        return;
    if (GetCapture() == this)
        ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CXTPPropertyGridInplaceList::Cancel()
{
    CXTPPropertyGridItem* item = m_pItem;
    Close();
    if (item != nullptr && item->GetGrid() != nullptr && item->GetGrid()->GetSafeHwnd() != nullptr)
        item->GetGrid()->SetFocus();
}

void CXTPPropertyGridInplaceList::Apply()
{
    // Read before Close, which clears m_pItem.
    CXTPPropertyGridItem* item = m_pItem;
    int chosen = GetSafeHwnd() != nullptr ? GetCurSel() : -1;
    Close();
    if (item == nullptr)
        return;
    CXTPPropertyGridView* view = item->GetGrid();
    if (view != nullptr && view->GetSafeHwnd() != nullptr)
        view->SetFocus();
    // Last, because the choice is reported to the owner, who may remove the row.
    if (chosen >= 0)
        item->OnConstraintChosen(chosen);
}

void CXTPPropertyGridInplaceList::DestroyItem() { Close(); }

void CXTPPropertyGridInplaceList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CXTPPropertyGridItem* item = m_pItem;
    if (item == nullptr)
        return;
    // An itemID of -1, which Windows uses for an empty list box, becomes index -1 and yields no
    // entry.
    CXTPPropertyGridItemConstraint* entry =
        item->GetConstraints()->GetConstraintAt(static_cast<int>(lpDrawItemStruct->itemID));
    if (entry == nullptr)
        return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CXTPPropertyGridView* view = item->GetGrid();
    CFont* oldFont = nullptr;
    if (view != nullptr && view->GetPropertyGrid() != nullptr)
        oldFont = dc->SelectObject(view->GetPropertyGrid()->GetNormalFont());
    item->OnDrawItemConstraint(dc, entry, CRect(lpDrawItemStruct->rcItem),
                               (lpDrawItemStruct->itemState & ODS_SELECTED) != 0);
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
}

void CXTPPropertyGridInplaceList::OnLButtonDown(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // While the capture is held, presses elsewhere on the screen arrive here too, with coordinates
    // outside the client area.
    if (!client.PtInRect(point)) {
        Cancel();
        return;
    }
    Default();
}

void CXTPPropertyGridInplaceList::OnLButtonUp(UINT, CPoint point)
{
    // Chosen here, before the list box's own handling lets the capture go
    // (which closes the list).
    CRect client;
    GetClientRect(&client);
    BOOL outside = FALSE;
    UINT index = ItemFromPoint(point, outside);
    if (m_pItem != nullptr && client.PtInRect(point) && !outside) {
        // Apply reads the selection, so a drag that starts on one entry and ends on another picks
        // the one under the release.
        SetCurSel(static_cast<int>(index));
        Apply();
        return;
    }
    Default();
}

void CXTPPropertyGridInplaceList::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_RETURN)
        Apply();
    else if (nChar == VK_ESCAPE)
        Cancel();
    else
        Default();
}

void CXTPPropertyGridInplaceList::OnCaptureChanged(CWnd* pWnd)
{
    Default();
    // pWnd is the window gaining the capture; the list taking it again for itself is no reason to
    // close.
    if (m_pItem != nullptr && pWnd != this)
        Close();
}

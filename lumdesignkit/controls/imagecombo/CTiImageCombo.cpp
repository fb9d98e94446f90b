// CTiImageCombo and its popup, CTooltipListCtrl (CTiImageCombo.h).
#include "lumdesignkit/controls/imagecombo/CTiImageCombo.h"

#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// ---- the popup ----------------------------------------------------------------

LUM_IMPLEMENT_DYNAMIC(CTooltipListCtrl, CListCtrl)

LUM_BEGIN_MESSAGE_MAP(CTooltipListCtrl, CListCtrl)
    LUM_ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    LUM_ON_NOTIFY_REFLECT(LVN_GETDISPINFOW, OnGetDispInfo)
LUM_END_MESSAGE_MAP()

CTooltipListCtrl::CTooltipListCtrl() { TiInitRowTips(m_tips); }

// The combo must already have its window, as it becomes the popup's owner and supplies the font.
// The font is taken once, here. The pointer is kept for the popup's whole life, so the combo has
// to outlive it.
BOOL CTooltipListCtrl::CreatePopup(CComboBox* combo)
{
    m_pCombo = combo;
    const DWORD style = WS_POPUP | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_OWNERDATA;
    if (!CWnd::CreateEx(0, WC_LISTVIEWW, nullptr, style, CRect(0, 0, 10, 10), combo, 0))
        return FALSE;
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    EnableToolTips(TRUE);
    SetFont(combo->GetFont());
    InsertColumn(0, u"", LVCFMT_LEFT);
    return TRUE;
}

int CTooltipListCtrl::SetItemTip(int nRow, const CString& strTip)
{
    // The combo's item count is the limit passed on, not the popup's, whose rows are brought up to
    // date only in Show.
    return TiSetRowTip(m_tips, nRow, m_pCombo ? m_pCombo->GetCount() : 0, strTip);
}

int CTooltipListCtrl::SelectedRow() const { return GetNextItem(-1, LVNI_SELECTED); }

// Row -1 is ignored because a list view takes it to mean every row.
void CTooltipListCtrl::SelectRow(int row)
{
    if (row >= 0)
        SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Brings the rows into line with the combo, sizes the window to whole rows, then takes the focus.
// The coordinates are screen ones, since the popup is a top-level window.
void CTooltipListCtrl::Show(int left, int top, int right, int bottom)
{
    // Stored before the focus moves, because OnLostFocus writes this row back to the combo.
    m_nRememberedRow = m_pCombo->GetCurSel();
    // The framework's list view keeps rows itself: one row a combo item,
    // its text and image asked for when drawn, stands in for owner data.
    const int count = m_pCombo->GetCount();
    SetRedraw(FALSE);
    while (GetItemCount() > count)
        DeleteItem(GetItemCount() - 1);
    while (GetItemCount() < count) {
        LVITEMW row{};
        row.mask = LVIF_TEXT | LVIF_IMAGE;
        row.iItem = GetItemCount();
        row.pszText = LPSTR_TEXTCALLBACKW;
        row.iImage = I_IMAGECALLBACK;
        InsertItem(&row);
    }
    SetRedraw(TRUE);
    int width = right - left;
    int height = bottom - top;
    int columnWidth = width;
    if (count > 0) {
        CRect first;
        GetItemRect(0, &first, LVIR_BOUNDS);
        // At least 1, so the division below can't be by zero.
        const int rowHeight = std::max(1, first.Height());
        // With rows of 17 and room for 100, ten rows need 170: the height becomes 85, five whole
        // rows, and the column gives up the scroll bar's width. Three rows fit, and the height
        // shrinks to 51.
        if (rowHeight * count > height) {
            height = height / rowHeight * rowHeight;
            columnWidth = width - ::GetSystemMetrics(SM_CXVSCROLL);
        } else {
            height = rowHeight * count;
        }
    }
    SetWindowPos(&CWnd::wndNoTopMost, left, top, width, height + 4, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetColumnWidth(0, columnWidth);
    const int current = m_pCombo->GetCurSel();
    SelectRow(current);
    if (current >= 0)
        EnsureVisible(current, FALSE);
    // The keys go to the popup while it shows.
    SetFocus();
    if (CWnd* owner = m_pCombo->GetParent()) {
        // Taking the focus activates the popup, so the owner is told to keep drawing its caption
        // as active.
        owner->SendMessage(WM_NCACTIVATE, TRUE, 0);
        owner->SendMessage(WM_SETREDRAW, TRUE, 0);
    }
}

void CTooltipListCtrl::AnswerDisplayInfo(NMLVDISPINFOW* info) const
{
    LVITEMW& item = info->item;
    // The combo may have lost items since Show matched the rows, so the index is checked against
    // its present count.
    if (m_pCombo == nullptr || item.iItem < 0 || item.iItem >= m_pCombo->GetCount())
        return;
    if ((item.mask & LVIF_TEXT) && item.pszText != nullptr && item.cchTextMax > 0) {
        const CString text = m_pCombo->GetLBText(item.iItem);
        // One unit is kept for the terminator: a buffer of 10 takes at most 9 units of the text.
        const int units = std::min(text.GetLength(), item.cchTextMax - 1);
        std::copy_n(text.GetString(), units, item.pszText);
        item.pszText[units] = u'\0';
    }
    if (item.mask & LVIF_IMAGE)
        item.iImage = static_cast<int>(m_pCombo->GetItemData(item.iItem));
}

void CTooltipListCtrl::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    AnswerDisplayInfo(reinterpret_cast<NMLVDISPINFOW*>(pNMHDR));
    *pResult = 0;
}

// Closes the popup and puts the remembered row back in the combo, which undoes selections the
// arrow keys made on the way.
void CTooltipListCtrl::OnLostFocus()
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // While the pointer is on the combo the popup stays visible: the press that took the focus
    // goes on to the combo, which finds the list shown and hides it. Hidden here already, that
    // press would open it again.
    if (CWnd::WindowFromPoint(cursor) != m_pCombo)
        ShowWindow(SW_HIDE);
    m_pCombo->SetCurSel(m_nRememberedRow);
    m_pCombo->SetFocus();
}

LRESULT CTooltipListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE: {
        const int row = HitTest(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        // Hovering moves only the popup's own selection; the combo's stays until a row is chosen.
        // The comparison avoids a state change on each small movement within a row.
        if (row >= 0 && row != SelectedRow())
            SelectRow(row);
        break;
    }
    case WM_LBUTTONDOWN: {
        const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
        const int row = HitTest(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        if (row >= 0) {
            // Must come before the focus change, which runs OnLostFocus at once through
            // WM_KILLFOCUS: that hides the popup and selects this row in the combo. A press on no
            // row leaves the popup open.
            m_nRememberedRow = row;
            m_pCombo->SetFocus();
        }
        return result;
    }
    case WM_KILLFOCUS: {
        const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
        // Giving the combo the focus from here loses it once more.
        if (!m_bLosingFocus) {
            m_bLosingFocus = true;
            OnLostFocus();
            m_bLosingFocus = false;
        }
        return result;
    }
    default:
        break;
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}

// Handles the choosing and moving keys before the list view sees them. Escape and Enter are
// consumed; the arrows also go on to the list view, which moves its own selection.
BOOL CTooltipListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || pMsg->hwnd != m_hWnd || m_pCombo == nullptr)
        return CListCtrl::PreTranslateMessage(pMsg);
    const int selected = SelectedRow();
    switch (pMsg->wParam) {
    case VK_ESCAPE:
        // The combo taking the focus back gives it the remembered row.
        ShowWindow(SW_HIDE);
        m_pCombo->SetFocus();
        return TRUE;
    case VK_RETURN:
        // Hidden here too: the pointer may still rest on the combo, where
        // losing the focus alone keeps the popup.
        m_nRememberedRow = selected;
        ShowWindow(SW_HIDE);
        m_pCombo->SetFocus();
        return TRUE;
    case VK_LEFT:
    case VK_UP:
        // Left is turned into Up so that the list view moves a row instead of scrolling sideways;
        // Right becomes Down below for the same reason.
        pMsg->wParam = VK_UP;
        // From row 3 the combo goes to 2; from row 0, or with none selected, to 0.
        m_pCombo->SetCurSel(std::max(0, selected - 1));
        break;
    case VK_RIGHT:
    case VK_DOWN:
        pMsg->wParam = VK_DOWN;
        // On the last row the combo is left alone, as the next index would be past its items. With
        // none selected, -1 + 1 picks row 0.
        if (selected != GetItemCount() - 1)
            m_pCombo->SetCurSel(selected + 1);
        break;
    default:
        break;
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}

// The point is not needed, since the mouse movement has already selected the row under it.
INT_PTR CTooltipListCtrl::OnToolHitTest(CPoint, TTTOOLINFOW* pTI) const
{
    const int row = SelectedRow();
    if (row < 0)
        return -1;
    CRect rect;
    GetItemRect(row, &rect, LVIR_BOUNDS);
    if (pTI != nullptr) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(row + 1);
        pTI->rect = rect;
        // Makes the tooltip ask for its text when it shows; the request arrives in OnToolTipText.
        pTI->lpszText = LPSTR_TEXTCALLBACKW;
    }
    // Shifted by one, so row 0 answers 1; the answer changes with the row, which lets the tip
    // change too.
    return row + 1;
}

BOOL CTooltipListCtrl::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    return TiAnswerRowTip(m_tips, pNMHDR, pResult);
}

// ---- the combo ----------------------------------------------------------------

LUM_IMPLEMENT_DYNAMIC(CTiImageCombo, CComboBox)

CTiImageCombo::CTiImageCombo() = default;

CTiImageCombo::~CTiImageCombo()
{
    // The popup points back to this combo, so its window is destroyed first.
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.DestroyWindow();
}

// Runs when the object is attached to a window, so the popup is ready before the first click.
void CTiImageCombo::PreSubclassWindow()
{
    m_list.CreatePopup(this);
    CRect dropped, window;
    GetDroppedControlRect(&dropped);
    GetWindowRect(&window);
    m_nDroppedWidth = dropped.Width();
    // The dropped rectangle includes the closed combo: 200 high with a combo of 24 leaves 176 for
    // the list.
    m_nDroppedHeight = dropped.Height() - window.Height();
    CComboBox::PreSubclassWindow();
    EnableToolTips(TRUE);
}

BOOL CTiImageCombo::GetDroppedState() const
{
    return m_list.GetSafeHwnd() != nullptr && m_list.IsWindowVisible();
}

void CTiImageCombo::DisplayList(BOOL bShow)
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    if (!bShow) {
        m_list.ShowWindow(SW_HIDE);
        return;
    }
    CRect window;
    GetWindowRect(&window);
    m_list.Show(window.left, window.bottom, window.left + m_nDroppedWidth, window.bottom + m_nDroppedHeight);
}

// Needs the popup's window, so call it after the combo is attached.
void CTiImageCombo::SetListImage() { m_list.SetImageList(&m_imageList, LVSIL_SMALL); }

int CTiImageCombo::SetItemTip(int nRow, const CString& strTip)
{
    if (nRow < 0 || nRow >= GetCount())
        return -1;
    return m_list.SetItemTip(nRow, strTip);
}

// Covers the items present now, so fill the combo first. typeOf is called for each item and must
// not be null; without textOf the extra text is empty.
void CTiImageCombo::SetListTooltip(int (*typeOf)(const Cy_XString&), CString (*textOf)(const Cy_XString&))
{
    for (int i = 0; i < GetCount(); ++i) {
        const CString text = GetLBText(i);
        const Cy_XString name(text.ToUtf8().c_str());
        const CString extra = textOf != nullptr ? textOf(name) : CString();
        SetItemTip(i, GetObjectTypeTooltip(typeOf(name), text, extra));
    }
}

LRESULT CTiImageCombo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    // The second of two quick presses arrives as a double click; both are answered here, because
    // passing either on would open the combo's own list.
    case WM_LBUTTONDBLCLK:
        DisplayList(!GetDroppedState());
        return 0;
    default:
        break;
    }
    return CComboBox::WindowProc(message, wParam, lParam);
}

void CTiImageCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // An item number of 0xFFFFFFFF, meaning no item, becomes -1: the ground is painted but no
    // image or text.
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    if (GetCount() == 0 || index > GetCount())
        return;
    CDC dc;
    if (!dc.Attach(lpDrawItemStruct->hDC))
        return;
    const COLORREF oldText = dc.GetTextColor();
    const COLORREF oldBack = dc.GetBkColor();
    CRect rect(lpDrawItemStruct->rcItem);
    if (lpDrawItemStruct->itemState & ODS_SELECTED) {
        dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc.SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
        dc.FillSolidRect(&rect, ::GetSysColor(COLOR_HIGHLIGHT));
    } else {
        dc.FillSolidRect(&rect, oldBack);
    }
    CRect text = rect;
    text.DeflateRect(1, 1);
    if (m_bShowImage && m_imageList.GetSafeHandle() != nullptr && index >= 0) {
        m_imageList.Draw(&dc, static_cast<int>(GetItemData(index)), CPoint(rect.left, rect.top + 2), ILD_NORMAL);
        int cx = 0, cy = 0;
        m_imageList.GetIconSize(&cx, &cy);
        // With the item's left edge at 0 and images 16 wide, the text starts at 1 + 16 + 2 = 19.
        text.left += cx + 2;
    }
    if (index >= 0) {
        dc.SetTextColor(RGB(0, 0, 0));
        const int oldMode = dc.SetBkMode(TRANSPARENT);
        dc.DrawText(GetLBText(index), &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        dc.SetBkMode(oldMode);
    }
    dc.SetTextColor(oldText);
    dc.SetBkColor(oldBack);
    // The device context belongs to the sender; left attached, it would be deleted along with the
    // local dc.
    dc.Detach();
}

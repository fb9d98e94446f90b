// The grid's in-place edit: shown over the selected row, it hands its
// text to that row once, when the edit ends.
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"

#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"

LUM_IMPLEMENT_DYNAMIC(CXTPPropertyGridInplaceEdit, CEdit)

LUM_BEGIN_MESSAGE_MAP(CXTPPropertyGridInplaceEdit, CEdit)
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_CHAR()
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_GETDLGCODE()
    LUM_ON_CONTROL_REFLECT_EX(EN_CHANGE, OnEditChange)
LUM_END_MESSAGE_MAP()

CXTPPropertyGridInplaceEdit::~CXTPPropertyGridInplaceEdit()
{
    m_pItem = nullptr;
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

void CXTPPropertyGridInplaceEdit::Create(CXTPPropertyGridItem* pItem, CRect rect)
{
    CXTPPropertyGridView* view = pItem != nullptr ? pItem->GetGrid() : nullptr;
    if (view == nullptr || view->GetSafeHwnd() == nullptr)
        return;
    DWORD style = WS_CHILD | pItem->GetEditStyle();
    if (GetSafeHwnd() != nullptr && (GetParent() != view || (GetStyle() & ES_READONLY) != (style & ES_READONLY))) {
        m_pItem = nullptr;
        DestroyWindow();
    }
    if (GetSafeHwnd() == nullptr) {
        if (!CEdit::Create(style, rect, view, 0))
            return;
        if (view->GetPropertyGrid() != nullptr)
            SetFont(view->GetPropertyGrid()->GetNormalFont(), FALSE);
    }
    m_pItem = pItem;
    m_bEdited = FALSE;
    m_bCancel = FALSE;
    SetValue(pItem->GetEditText());
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNOACTIVATE);
}

void CXTPPropertyGridInplaceEdit::SetValue(const CString& strValue)
{
    if (GetSafeHwnd() == nullptr)
        return;
    m_bSettingText = TRUE;
    SetWindowText(strValue);
    m_bSettingText = FALSE;
}

void CXTPPropertyGridInplaceEdit::HideWindow()
{
    if (GetSafeHwnd() != nullptr && IsWindowVisible())
        ShowWindow(SW_HIDE);
}

void CXTPPropertyGridInplaceEdit::DestroyItem()
{
    m_pItem = nullptr;
    m_bEdited = FALSE;
    m_bCancel = FALSE;
}

void CXTPPropertyGridInplaceEdit::Commit()
{
    if (m_pItem == nullptr || m_bCommitting)
        return;
    m_bCommitting = TRUE;
    CXTPPropertyGridItem* item = m_pItem;
    CXTPPropertyGridView* view = item->GetGrid();
    item->OnValidateEdit();
    m_bCommitting = FALSE;
    // The row stays selected: a new edit opens over it with the value
    // it now holds.
    if (view != nullptr && view->GetSelectedItem() == item)
        item->OnSelect();
}

BOOL CXTPPropertyGridInplaceEdit::PreTranslateMessage(MSG* pMsg)
{
    // Enter, Escape and Tab belong to the edit while it edits, not to
    // a dialog or frame around the grid.
    if (pMsg->message == WM_KEYDOWN && m_pItem != nullptr &&
        (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_TAB)) {
        ::TranslateMessage(pMsg);
        ::DispatchMessageW(pMsg);
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void CXTPPropertyGridInplaceEdit::OnKeyDown(UINT nChar, UINT, UINT)
{
    CXTPPropertyGridItem* item = m_pItem;
    CXTPPropertyGridView* view = item != nullptr ? item->GetGrid() : nullptr;
    if (view == nullptr) {
        Default();
        return;
    }
    // F4 and Alt+Down drop the row's list.
    if (item->OnKeyDown(nChar))
        return;
    switch (nChar) {
    case VK_RETURN:
        Commit();
        return;
    case VK_ESCAPE:
        m_bCancel = TRUE;
        Commit();
        view->SetFocus();
        return;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        // The selection moves; focus going to the view commits first.
        view->SetFocus();
        view->SendMessage(WM_KEYDOWN, nChar, 0);
        return;
    case VK_TAB:
        // As Down (Up with Shift), and the editing goes on in the row
        // moved to; the commit may have rebuilt the rows, so the row is
        // the view's selection afterwards.
        view->SetFocus();
        view->SendMessage(WM_KEYDOWN, (::GetKeyState(VK_SHIFT) & 0x8000) != 0 ? VK_UP : VK_DOWN, 0);
        if (CXTPPropertyGridItem* next = view->GetSelectedItem())
            next->SetFocusToInplaceControl();
        return;
    default:
        Default();
    }
}

void CXTPPropertyGridInplaceEdit::OnChar(UINT nChar, UINT, UINT)
{
    // Enter, Escape and Tab are handled as keys; their characters would
    // beep or go into the text.
    if (nChar == VK_RETURN || nChar == VK_ESCAPE || nChar == VK_TAB)
        return;
    Default();
}

void CXTPPropertyGridInplaceEdit::OnKillFocus(CWnd*)
{
    Default();
    Commit();
}

UINT CXTPPropertyGridInplaceEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS | DLGC_HASSETSEL | DLGC_WANTCHARS; }

BOOL CXTPPropertyGridInplaceEdit::OnEditChange()
{
    if (!m_bSettingText && m_pItem != nullptr)
        m_bEdited = TRUE;
    return FALSE;
}

// The grid's one-line in-place editor: the keys the IDE's rows answer
// themselves (emptying a list row, taking the first choice, Enter and the
// function keys as owner notifications) before the kit's editor sees them.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"

#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lummfc/window/WndMsgMap.h"

LUM_IMPLEMENT_DYNAMIC(CTiPropGridInplaceEdit, CXTPPropertyGridInplaceEdit)

LUM_BEGIN_MESSAGE_MAP(CTiPropGridInplaceEdit, CXTPPropertyGridInplaceEdit)
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_LBUTTONDOWN()
LUM_END_MESSAGE_MAP()

namespace {

LRESULT NotifyThrough(CXTPPropertyGridItem* row, WPARAM code, LPARAM param)
{
    CXTPPropertyGridView* view = row ? row->GetGrid() : nullptr;
    return view ? view->SendNotifyMessageW(code, param) : 0;
}

bool CtrlDown() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

} // namespace

CTiPropGridInplaceEdit::~CTiPropGridInplaceEdit() = default;

CTiPropGridItem* CTiPropGridInplaceEdit::BoundRow() const { return LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, m_pItem); }

void CTiPropGridInplaceEdit::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pItem && NotifyThrough(m_pItem, XTP_PGN_EDIT_DBLCLICK, reinterpret_cast<LPARAM>(m_pItem)) >= 0)
        return;
    CXTPPropertyGridInplaceEdit::OnLButtonDblClk(nFlags, point);
}

void CTiPropGridInplaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CXTPPropertyGridItem* row = m_pItem;
    if (!row) {
        CXTPPropertyGridInplaceEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    CXTPPropertyGridItemConstraints* list = row->GetConstraints();
    switch (nChar) {
    case VK_BACK:
    case VK_DELETE: {
        CTiPropGridItem* tiRow = BoundRow();
        if (!row->GetReadOnly() && (row->GetFlags() & xtpGridItemHasComboButton) && tiRow &&
            tiRow->IsComboTextDelete() && (GetStyle() & ES_READONLY)) {
            SetWindowText(u"");
            m_bEdited = TRUE;
            list->SetCurrent(-1);
            NotifyThrough(row, XTP_PGN_EDIT_CHANGED, reinterpret_cast<LPARAM>(this));
        }
        break;
    }
    case VK_DOWN: {
        CString text;
        GetWindowText(text);
        if (list && list->FindConstraint(text, TRUE) < 0) {
            CTiPropGrid* grid = BoundRow() ? BoundRow()->GetPropGrid() : nullptr;
            if (grid && grid->m_bEventMode)
                grid->SetFunctionList(BoundRow());
            if (!list->IsEmpty()) {
                SetWindowText(list->GetAt(0));
                m_bEdited = TRUE;
                list->SetCurrent(0);
            }
            return;
        }
        break;
    }
    case 'C':
        if (CtrlDown())
            SendMessage(WM_COPY, 0, 0);
        break;
    case VK_RETURN:
        if (!row->GetReadOnly()) {
            m_bEnterPressed = TRUE;
            CString text;
            GetWindowText(text);
            WPARAM code = text.IsEmpty() ? XTP_PGN_EDIT_CHANGED : XTP_PGN_EDIT_ENTER;
            LPARAM param = text.IsEmpty() ? reinterpret_cast<LPARAM>(this) : reinterpret_cast<LPARAM>(row);
            if (NotifyThrough(row, code, param) >= 0)
                return;
        }
        break;
    default:
        break;
    }
    CXTPPropertyGridInplaceEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CTiPropGridInplaceEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pItem && m_pItem == m_pLastClicked) {
        CXTPPropertyGridInplaceEdit::OnLButtonDown(nFlags, point);
        return;
    }
    m_pLastClicked = m_pItem;
    SetFocus();
    SetSel(0, -1);
}

BOOL CTiPropGridInplaceEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || !m_pItem)
        return CXTPPropertyGridInplaceEdit::PreTranslateMessage(pMsg);
    switch (pMsg->wParam) {
    case 'A':
        if (CtrlDown()) {
            SetSel(0, -1);
            return TRUE;
        }
        break;
    case VK_RETURN:
        m_bEnterPressed = TRUE;
        break;
    case VK_F1:
    case VK_F5:
    case VK_F6:
        if (CXTPPropertyGridView* view = m_pItem->GetGrid()) {
            NotifyThrough(m_pItem, XTP_PGN_EDIT_CHANGED, reinterpret_cast<LPARAM>(m_pLastClicked ? m_pLastClicked : m_pItem));
            view->SetFocus();
            return view->PreTranslateMessage(pMsg);
        }
        break;
    default:
        break;
    }
    return CXTPPropertyGridInplaceEdit::PreTranslateMessage(pMsg);
}

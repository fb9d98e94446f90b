// The property grid's view: sorted categories of the grid's own type and
// the keys its editors keep.
#include "lumdesignkit/propgrid/CTiPropGridView.h"

#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/util/TiWindowHelpers.h"

#include "lummfc/window/WndMsgMap.h"

// Keeps the categories in a CTiPropGridItems collection in place of the base's own, so rows come
// back as CTiPropGridItem. AddCategory finds the sorted place and hands it to InsertCategory,
// which does the actual insertion for both. PreTranslateMessage sees messages before they are
// dispatched and decides whether an editor, the selected row or the base view gets the key.
LUM_IMPLEMENT_DYNAMIC(CTiPropGridView, CXTPPropertyGridView)

LUM_BEGIN_MESSAGE_MAP(CTiPropGridView, CXTPPropertyGridView)
    LUM_ON_WM_LBUTTONDOWN()
LUM_END_MESSAGE_MAP()

namespace {

constexpr int kDividerHit = 256;
constexpr int kDividerLeft = 3;
constexpr int kDividerRight = 2;

} // namespace

CTiPropGridView::CTiPropGridView(CTiPropGrid* pGrid) : CXTPPropertyGridView(pGrid)
{
    // The base constructor has already set m_pCategories. It must be swapped before a category
    // goes in, and GetCategories relies on the new type for its static_cast.
    delete m_pCategories;
    m_pCategories = new CTiPropGridItems;
}

CTiPropGridView::~CTiPropGridView() = default;

CTiPropGridItem* CTiPropGridView::GetItem(int nIndex) const
{
    return LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, CXTPPropertyGridView::GetItem(nIndex));
}

CTiPropGridItem* CTiPropGridView::InsertCategory(int nIndex, LPCWSTR lpszCaption, CTiPropGridItem* pCategory)
{
    if (nIndex < 0 || nIndex > m_pCategories->GetCount())
        nIndex = m_pCategories->GetCount();
    if (!pCategory)
        pCategory = new CTiPropGridItem(CString(lpszCaption));
    // The base returns its own row type, so its answer serves only as a success test and the typed
    // pointer is handed back.
    CXTPPropertyGridItem* inserted = CXTPPropertyGridView::InsertCategory(nIndex, lpszCaption, pCategory);
    return inserted ? pCategory : nullptr;
}

CTiPropGridItem* CTiPropGridView::AddCategory(LPCWSTR lpszCaption, CTiPropGridItem* pCategory)
{
    const CString caption(lpszCaption);
    int at = m_pCategories->GetCount();
    // The scan stops at the first greater caption, so it counts on the list being sorted already.
    // With "Action" and "Event" present, "Binding" stops at index 1; "Size" finds nothing greater
    // and keeps the count, which appends.
    for (int i = 0; i < m_pCategories->GetCount(); ++i)
        if (m_pCategories->GetAt(i)->GetCaption().CompareNoCase(caption) > 0) {
            at = i;
            break;
        }
    return InsertCategory(at, lpszCaption, pCategory);
}

int CTiPropGridView::HitTest(CPoint point) const
{
    const int divider = GetDividerPos();
    // With the divider at 100 this accepts x from 97 to 102. The y coordinate plays no part.
    if (point.x > divider - kDividerLeft - 1 && point.x <= divider + kDividerRight && GetCount() > 0)
        return kDividerHit;
    return -1;
}

void CTiPropGridView::OnLButtonDown(UINT nFlags, CPoint point) { CXTPPropertyGridView::OnLButtonDown(nFlags, point); }

BOOL CTiPropGridView::PreTranslateMessage(MSG* pMsg)
{
    const bool toEdit = pMsg->hwnd && IsEditWnd(pMsg->hwnd);
    // Sending the message straight to the editor and returning TRUE consumes it, so it is neither
    // handled as a shortcut nor dispatched a second time.
    if (pMsg->message == WM_CHAR && pMsg->wParam == '/' && toEdit) {
        // The slash is the grid's shortcut key elsewhere; in an editor it is text.
        ::SendMessageW(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    if (pMsg->message != WM_KEYDOWN)
        return CXTPPropertyGridView::PreTranslateMessage(pMsg);
    switch (pMsg->wParam) {
    case VK_RETURN:
        // Applies only when the view itself has the key; Enter inside an editor goes on to the
        // base. It is consumed even when no row is selected.
        if (pMsg->hwnd == GetSafeHwnd()) {
            if (CXTPPropertyGridItem* current = GetSelectedItem()) {
                current->Select();
                current->SetFocusToInplaceControl();
            }
            return TRUE;
        }
        break;
    case VK_DELETE:
        if (toEdit) {
            ::SendMessageW(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        break;
    case 'A':
        // The high bit of GetKeyState means the key is down. A plain "a" falls through to the base
        // and is typed as usual.
        if (toEdit && (GetKeyState(VK_CONTROL) & 0x8000)) {
            ::SendMessageW(pMsg->hwnd, EM_SETSEL, 0, -1);
            ::SendMessageW(pMsg->hwnd, EM_SCROLLCARET, 0, 0);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CXTPPropertyGridView::PreTranslateMessage(pMsg);
}

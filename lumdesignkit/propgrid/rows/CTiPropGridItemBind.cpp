// The bind row and its combo boxes: the bound dataset and column drawn in
// the two halves of the value column, and while the row is selected two
// drop-down combos there, filled by the grid from the form's datasets and
// the chosen dataset's columns. Every change tells the owner (code 20).
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"

#include "lummfc/gdi/CDC.h"
#include "lumuikit/KitMessages.h"

// Holds the binding as two names, m_strDataset and m_strColumn, and edits them through two combo
// boxes that exist from OnSelect to OnDeselect. OnSelect passes the row to the grid to collect the
// datasets first, then the columns, since the columns depend on the dataset. Each combo reflects
// its notifications to the row in m_pOwner, which stores the text and calls NotifyBindChanged. The
// names stay valid without any combo window, so code that touches a combo has to consider whether
// its window exists.
LUM_IMPLEMENT_DYNAMIC(CInplaceComboBox, CComboBox)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemBind, CTiPropGridItem)

LUM_BEGIN_MESSAGE_MAP(CInplaceComboBox, CComboBox)
    LUM_ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
    LUM_ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillFocus)
LUM_END_MESSAGE_MAP()

CInplaceComboBox::~CInplaceComboBox()
{
    // The window goes while this is still a CInplaceComboBox, so notifications sent during the
    // destruction still find their handlers.
    if (GetSafeHwnd())
        DestroyWindow();
}

void CInplaceComboBox::OnSelChange()
{
    // Null until CreateCombo sets it and again once the row's destructor has cleared it.
    if (m_pOwner)
        m_pOwner->OnCboSelchanged(this);
}

void CInplaceComboBox::OnKillFocus()
{
    if (m_pOwner)
        m_pOwner->OnValidateEdit(this);
}

namespace {

constexpr int kComboLift = 4;

CString ComboText(const CComboBox& combo)
{
    CString text;
    combo.GetWindowText(text);
    return text;
}

// The entry beginning with the name, else the name as the combo's text.
void SelectOrShow(CComboBox& combo, const CString& name)
{
    const int found = name.IsEmpty() ? CB_ERR : combo.FindString(-1, name);
    combo.SetCurSel(found);
    if (found == CB_ERR)
        combo.SetWindowText(name);
}

} // namespace

CTiPropGridItemBind::CTiPropGridItemBind(const CString& strCaption, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(strCaption, lpszValue, pBindString)
{
    SetFlags(0);
}

CTiPropGridItemBind::CTiPropGridItemBind(UINT nID, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(nID, lpszValue, pBindString)
{
    SetFlags(0);
}

CTiPropGridItemBind::~CTiPropGridItemBind()
{
    // The combos are members and are destroyed after this body. Without an owner, a focus loss
    // during their destruction cannot call back into a row that is half gone.
    m_wndDataset.m_pOwner = nullptr;
    m_wndColumn.m_pOwner = nullptr;
}

CRect CTiPropGridItemBind::GetDatasetRect()
{
    CRect rect = GetValueRect();
    // Both halves use the same left + width / 2, so they meet without a gap at odd widths: a value
    // column from 100 to 201 splits into 100-150 and 150-201.
    rect.right = rect.left + rect.Width() / 2;
    return rect;
}

CRect CTiPropGridItemBind::GetColumnRect()
{
    CRect rect = GetValueRect();
    rect.left = rect.left + rect.Width() / 2;
    return rect;
}

BOOL CTiPropGridItemBind::OnDrawItemValue(CDC& dc, CRect rcValue)
{
    CRect dataset = rcValue;
    // The same split as GetDatasetRect and GetColumnRect, made on the rectangle being painted.
    // Change all three together, or the combos will no longer cover the texts.
    dataset.right = rcValue.left + rcValue.Width() / 2;
    CRect column = rcValue;
    column.left = dataset.right;
    dc.DrawText(m_strDataset, dataset, 0);
    dc.DrawText(m_strColumn, column, 0);
    return TRUE;
}

void CTiPropGridItemBind::CreateCombo(CInplaceComboBox& combo, CRect rect)
{
    CXTPPropertyGridView* view = CXTPPropertyGridItem::GetGrid();
    rect.OffsetRect(0, -kComboLift);
    if (!combo.GetSafeHwnd()) {
        // The dropped list is as tall as the row allows of the view.
        CRect created = rect;
        // For a drop-down combo the height given at creation includes the dropped list. A row 20
        // pixels high gives 160.
        created.bottom = created.top + rect.Height() * 8;
        // After a failure the combo has no window and no owner, and the next selection tries
        // again.
        if (!combo.Create(WS_CHILD | WS_VSCROLL | CBS_AUTOHSCROLL | CBS_DROPDOWN, created, view, 0))
            return;
        combo.SetFont(view->GetFont());
        combo.m_pOwner = this;
    }
    // SWP_NOSIZE makes this a move only; the size stays as created, and with it the height of the
    // dropped list.
    combo.SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    combo.ShowWindow(SW_SHOW);
}

void CTiPropGridItemBind::OnSelect()
{
    CTiPropGridItem::OnSelect();
    // A read-only row, one whose value column has no width, or one outside a grid stays plain
    // text.
    if (GetReadOnly() || GetValueRect().Width() <= 0 || !CXTPPropertyGridItem::GetGrid())
        return;
    CreateCombo(m_wndDataset, GetDatasetRect());
    CreateCombo(m_wndColumn, GetColumnRect());
    if (CTiPropGrid* grid = GetPropGrid()) {
        // AddDataset skips names it already holds, so without clearing, entries from an earlier
        // selection would keep their old object pointers.
        m_datasets.clear();
        m_wndColumn.ResetContent();
        // Must come before InitDatasetCombo, which builds its list from m_datasets.
        grid->SetDatasetList(this);
        InitDatasetCombo(TRUE);
        InitColumnCombo(TRUE);
    }
}

void CTiPropGridItemBind::OnDeselect()
{
    CTiPropGridItem::OnDeselect();
    // m_pOwner is still set here, so a kill-focus notification sent while the window goes would
    // still reach OnValidateEdit.
    if (m_wndDataset.GetSafeHwnd())
        m_wndDataset.DestroyWindow();
    if (m_wndColumn.GetSafeHwnd())
        m_wndColumn.DestroyWindow();
}

void CTiPropGridItemBind::InitDatasetCombo(BOOL bFallback)
{
    m_wndDataset.ResetContent();
    int selected = CB_ERR;
    for (const DatasetChoice& choice : m_datasets) {
        const int index = m_wndDataset.AddString(choice.name);
        m_wndDataset.SetItemData(index, reinterpret_cast<DWORD_PTR>(choice.object));
        if (choice.name == m_strDataset)
            selected = index;
    }
    // Selecting CB_ERR also empties the edit field, so the fallback text has to be set after it. A
    // stored name that is not in the list thus stays visible instead of looking cleared.
    m_wndDataset.SetCurSel(selected);
    if (selected == CB_ERR && bFallback)
        m_wndDataset.SetWindowText(m_strDataset);
}

void CTiPropGridItemBind::InitColumnCombo(BOOL bFallback)
{
    CTiPropGrid* grid = GetPropGrid();
    if (!m_wndColumn.GetSafeHwnd() || !grid)
        return;
    m_wndColumn.ResetContent();
    // Asked anew at each call, because the columns belong to whichever dataset is current.
    grid->SetColumnList(this);
    // The empty name is kept out of the search and counts as no selection.
    const int found = m_strColumn.IsEmpty() ? CB_ERR : m_wndColumn.FindStringExact(-1, m_strColumn);
    m_wndColumn.SetCurSel(found);
    if (found == CB_ERR && bFallback)
        m_wndColumn.SetWindowText(m_strColumn);
}

void CTiPropGridItemBind::SetBindValue(const CString& strDataset, const CString& strColumn, BOOL bNotify)
{
    m_strDataset = strDataset;
    m_strColumn = strColumn;
    // The names are stored before the combos are touched, because InitColumnCombo works from them.
    // The column list is refilled between the two selections so that the new column is sought
    // among the new dataset's columns. Setting a combo from code sends no CBN_SELCHANGE, so
    // bNotify alone decides whether the owner hears of it.
    if (IsSelected() && m_wndDataset.GetSafeHwnd() && m_wndColumn.GetSafeHwnd()) {
        SelectOrShow(m_wndDataset, m_strDataset);
        InitColumnCombo(FALSE);
        SelectOrShow(m_wndColumn, m_strColumn);
    }
    if (bNotify)
        NotifyBindChanged();
    RepaintView();
}

// Clears names and combos without telling the owner; OnKeyDown adds the notification.
void CTiPropGridItemBind::ResetBindValue()
{
    m_strDataset.Empty();
    m_strColumn.Empty();
    if (IsSelected() && m_wndDataset.GetSafeHwnd() && m_wndColumn.GetSafeHwnd()) {
        m_wndDataset.SetCurSel(CB_ERR);
        m_wndDataset.SetWindowText(CString());
        m_wndColumn.ResetContent();
        m_wndColumn.SetWindowText(CString());
    }
}

Cy_Object* CTiPropGridItemBind::GetDatasetObj() const
{
    // Answers from the list of the last fill, so a name typed by hand that matches no entry gives
    // null.
    for (const DatasetChoice& choice : m_datasets)
        if (choice.name == m_strDataset)
            return choice.object;
    return nullptr;
}

void CTiPropGridItemBind::AddDataset(const CString& strName, Cy_Object* pObject)
{
    // The first object given for a name wins; a later one under the same name is dropped.
    for (const DatasetChoice& choice : m_datasets)
        if (choice.name == strName)
            return;
    m_datasets.push_back(DatasetChoice{strName, pObject});
}

void CTiPropGridItemBind::AddColumn(const CString& strColumn)
{
    // Columns are kept nowhere but in the combo, so without its window the name is discarded.
    if (m_wndColumn.GetSafeHwnd())
        m_wndColumn.AddString(strColumn);
}

int CTiPropGridItemBind::SetBindEditSel(CWnd* pEdit)
{
    // The edit field of a drop-down combo is a child of the combo, so its parent tells which of
    // the two it belongs to. Any other window answers 0.
    CWnd* parent = pEdit ? pEdit->GetParent() : nullptr;
    CInplaceComboBox* combo = nullptr;
    if (parent && m_wndDataset.GetSafeHwnd() && parent->GetSafeHwnd() == m_wndDataset.GetSafeHwnd())
        combo = &m_wndDataset;
    else if (parent && m_wndColumn.GetSafeHwnd() && parent->GetSafeHwnd() == m_wndColumn.GetSafeHwnd())
        combo = &m_wndColumn;
    if (!combo)
        return 0;
    combo->SetEditSel(0, -1);
    return 1;
}

void CTiPropGridItemBind::NotifyBindChanged() { Notify(XTP_PGN_BIND_CHANGED, reinterpret_cast<LPARAM>(this)); }

void CTiPropGridItemBind::OnCboSelchanged(CInplaceComboBox* pCombo)
{
    if (!pCombo)
        return;
    const int selected = pCombo->GetCurSel();
    // At CBN_SELCHANGE the edit field may still show the previous text, so the name is read from
    // the chosen list entry.
    const CString text = selected == CB_ERR ? ComboText(*pCombo) : pCombo->GetLBText(selected);
    if (pCombo == &m_wndDataset) {
        m_strDataset = text;
        NotifyBindChanged();
        // The stored column is kept when the dataset changes; TRUE shows it even if the new
        // dataset does not list it.
        InitColumnCombo(TRUE);
    } else if (pCombo == &m_wndColumn) {
        m_strColumn = text;
        NotifyBindChanged();
    }
}

void CTiPropGridItemBind::OnValidateEdit(CInplaceComboBox* pCombo)
{
    if (!pCombo || !pCombo->GetSafeHwnd())
        return;
    const CString text = ComboText(*pCombo);
    if (pCombo == &m_wndDataset) {
        // Focus also leaves after a list choice that OnCboSelchanged has already stored; comparing
        // first avoids a second notification.
        if (text == m_strDataset)
            return;
        if (text.IsEmpty()) {
            // Emptying the dataset clears the column as well and notifies once through OnKeyDown,
            // hence the return. Emptying the column clears just the column.
            OnKeyDown(VK_DELETE);
            return;
        }
        m_strDataset = text;
        InitColumnCombo(TRUE);
        NotifyBindChanged();
    } else if (pCombo == &m_wndColumn && text != m_strColumn) {
        m_strColumn = text;
        NotifyBindChanged();
    }
}

BOOL CTiPropGridItemBind::OnKeyDown(UINT nChar)
{
    if (nChar == VK_DELETE) {
        ResetBindValue();
        NotifyBindChanged();
    }
    // Other keys are reported as handled too and do not reach the base row.
    return TRUE;
}

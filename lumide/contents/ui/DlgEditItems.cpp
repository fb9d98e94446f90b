// The contents editors' items page (child dialog 476).
#include "lumide/contents/ui/DlgEditItems.h"

#include "lumide/contents/core/splitter/SplitterContentsModel.h"
#include "lumide/resources/ContentsEditorResources.h"

#include "lumuikit/KitMessages.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace {

// Posted by the split bar after a drag.
constexpr UINT kSplitBarMoved = WM_USER + 1000;
constexpr int kGridValueChanged = 3;
constexpr int kGridEmptyEnter = 4;
constexpr int kGridEditEnter = 16;
constexpr int kGridButtonPressed = 5;
constexpr int kGridImageList = 23;

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgEditItems, CQDResizeDialog)
    LUM_ON_MESSAGE(XTPWM_PROPERTYGRID_NOTIFY, OnGridNotify)
    LUM_ON_MESSAGE(kSplitBarMoved, OnSplitMoved)
    LUM_ON_MESSAGE(kItemListDeleteItem, OnDeleteItem)
    LUM_ON_MESSAGE(kItemListRenamed, OnRenamed)
    LUM_ON_CONTROL(LBN_SELCHANGE, lumide::kIdItemsList, OnSelChange)
LUM_END_MESSAGE_MAP()

CDlgEditItems::CDlgEditItems(CWnd* pParent) : CDlgEditItems(lumide::kIdItemsPage, pParent, 0) {}

CDlgEditItems::CDlgEditItems(UINT nIDTemplate, CWnd* pParent, UINT nFlags) : CQDResizeDialog(nIDTemplate, pParent, nFlags)
{
    lumide::RegisterContentsEditorResources();
}

CDlgEditItems::~CDlgEditItems() = default;

BOOL CDlgEditItems::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    (void)m_wndList.SubclassDlgItem(lumide::kIdItemsList, this);
    CRect place;
    if (CWnd* marker = GetDlgItem(lumide::kIdItemsGridPlace)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    if (!m_wndGrid.GetSafeHwnd() && m_wndGrid.Create(place, this, lumide::kIdItemsGrid)) {
        m_wndGrid.SetOwner(this);
        m_wndGrid.ShowHelp(FALSE);
    }
    m_wndGrid.ResetContent(false, false);
    m_wndGrid.SetPropertySort(xtpGridSortCategorized);
    if (m_pPaneGrid)
        m_wndGrid.SetModeFlag(m_pPaneGrid);
    m_wndList.SetListEditStyle(ListTitle(), 32);
    m_wndList.Initialize(true);
    if (m_wndSplit.Create(WS_CHILD | WS_VISIBLE | 8, CRect(place.left - 3, place.top, place.left, place.bottom), this,
                          lumide::kIdItemsSplitBar)) {
        m_wndSplit.SetPanes(&m_wndList, &m_wndGrid);
        SetPaneLimits();
    }
    SetResizeAnchors();
    ReloadItems();
    return TRUE;
}

void CDlgEditItems::SetPaneLimits()
{
    CRect list, page;
    m_wndList.GetWindowRect(&list);
    ScreenToClient(&list);
    GetClientRect(&page);
    m_wndSplit.SetPanesLimit(list.left + 130, page.right - 130);
}

void CDlgEditItems::SetResizeAnchors()
{
    SetResize(lumide::kIdItemsList, CXTPResizePoint(0, 0), CXTPResizePoint(0, 1));
    SetResize(lumide::kIdItemsGrid, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(lumide::kIdItemsSplitBar, CXTPResizePoint(0, 0), CXTPResizePoint(0, 1));
}

void CDlgEditItems::RecalcPanes()
{
    m_wndGrid.Invalidate();
    for (int id : {lumide::kIdItemsList, lumide::kIdItemsSplitBar, lumide::kIdItemsGrid})
        if (CWnd* control = GetDlgItem(id))
            SetResize(id, control->GetSafeHwnd(), CXTPResizePoint(0, 0),
                      CXTPResizePoint(id == lumide::kIdItemsGrid ? 1 : 0, 1));
    SetPaneLimits();
}

void CDlgEditItems::ReloadItems()
{
    if (!m_wndList.GetSafeHwnd())
        return;
    m_wndList.ResetContent();
    for (int i = 0; m_pModel && i < m_pModel->ItemCount(); ++i) {
        const int row = m_wndList.AddString(CString::FromUtf8(m_pModel->ItemName(i)).GetString());
        m_wndList.SetItemData(row, DWORD_PTR(m_pModel->Item(i)));
    }
    ShowSelectedItem();
}

void CDlgEditItems::ReleaseItems()
{
    if (m_wndGrid.GetSafeHwnd())
        m_wndGrid.ResetContent(false, false);
    if (m_wndList.GetSafeHwnd())
        m_wndList.ResetContent();
}

void CDlgEditItems::ShowSelectedItem()
{
    const int selected = m_pModel ? m_pModel->SelectedItem() : -1;
    m_wndList.SetCurSel(selected);
    m_wndGrid.ResetContent(false, false);
    if (Cy_Object* item = m_pModel ? m_pModel->Item(selected) : nullptr)
        (void)m_wndGrid.ShowProperties(item, true, true, false);
}

void CDlgEditItems::SetReadOnlyMode(bool readOnly)
{
    m_wndList.EnableEdit(readOnly ? FALSE : TRUE);
    m_wndGrid.SetReadOnly(readOnly ? 1 : 0);
}

void CDlgEditItems::OnSelChange()
{
    if (!m_pModel)
        return;
    m_pModel->SelectItem(m_wndList.GetCurSel());
    ShowSelectedItem();
}

LRESULT CDlgEditItems::OnGridNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_wndGrid.m_bLoading)
        return 0;
    switch (int(wParam)) {
    case kGridValueChanged:
        return ApplyItemValue(reinterpret_cast<CXTPPropertyGridItem*>(lParam)) ? 0 : -1;
    case kGridEmptyEnter:
    case kGridEditEnter:
        // Enter in the in-place edit: the edit ends the edit itself and the
        // row's change comes back as a value change (an answer of 0 would
        // take the key and leave the typed text uncommitted).
        return -1;
    case kGridButtonPressed:
    case kGridImageList:
        if (m_pPaneGrid)
            (void)m_pPaneGrid->SendNotifyMessageW(wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

bool CDlgEditItems::ApplyItemValue(CXTPPropertyGridItem* row)
{
    if (m_wndGrid.m_bLoading)
        return true;
    if (!row || !m_pModel || m_wndList.GetCurSel() < 0)
        return false;
    return m_pModel->ApplyItemValue(row->GetCaption().ToUtf8(), row->GetValue().ToUtf8());
}

LRESULT CDlgEditItems::OnSplitMoved(WPARAM, LPARAM)
{
    RecalcPanes();
    return 0;
}

LRESULT CDlgEditItems::OnDeleteItem(WPARAM, LPARAM)
{
    if (!m_pModel || m_wndList.GetCurSel() < 0)
        return 0;
    m_pModel->SelectItem(m_wndList.GetCurSel());
    m_pModel->DeleteSelectedItem();
    ReloadItems();
    return 0;
}

LRESULT CDlgEditItems::OnRenamed(WPARAM, LPARAM)
{
    const int selected = m_wndList.GetCurSel();
    if (!m_pModel || selected < 0)
        return 0;
    CString name;
    m_wndList.GetText(selected, name);
    m_pModel->SelectItem(selected);
    m_pModel->RenameSelectedItem(name.ToUtf8());
    return 0;
}

void CDlgEditItems::OnOK()
{
    CWnd* notify = GetOwner() ? GetOwner() : GetParent();
    if (CWnd* above = notify ? notify->GetParent() : nullptr)
        (void)above->SendMessage(kItemsPageEnter, 0, 0);
}

void CDlgEditItems::OnCancel()
{
    CWnd* notify = GetOwner() ? GetOwner() : GetParent();
    if (CWnd* above = notify ? notify->GetParent() : nullptr)
        (void)above->SendMessage(kItemsPageEscape, 0, 0);
}

BOOL CDlgEditItems::PreTranslateMessage(MSG* pMsg)
{
    CWnd* notify = GetOwner() ? GetOwner() : GetParent();
    if (notify && notify->PreTranslateMessage(pMsg))
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

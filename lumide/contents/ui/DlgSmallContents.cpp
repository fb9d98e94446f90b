// The inner bind dialog, the display text picker and the elliptical arc
// dialog (DlgSmallContents.h).
#include "lumide/contents/ui/DlgSmallContents.h"

#include "lumide/resources/ContentsEditorResources.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lummfc/gdi/CDC.h"
#include "lumuikit/KitMessages.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace {

constexpr COLORREF kInnerBindTitleColour = RGB(252, 176, 64);
// The property grid tells its owner the selected row changed.
constexpr int kGridSelectionChanged = 2;
// The check boxes of the display text list lie this far from its left.
constexpr int kCheckBoxLeft = 5;
constexpr int kCheckBoxRight = 20;

void LineUp(CDialog& dialog)
{
    CWnd* ok = dialog.GetDlgItem(IDOK);
    CWnd* cancel = dialog.GetDlgItem(IDCANCEL);
    if (ok && cancel)
        AlignButton(dialog.GetSafeHwnd(), {ok->GetSafeHwnd()}, cancel->GetSafeHwnd());
}

}  // namespace

// ---- inner bind ------------------------------------------------------------------

LUM_BEGIN_MESSAGE_MAP(CDlgBindInner, CQDResizeDialog)
    LUM_ON_WM_CTLCOLOR()
    LUM_ON_MESSAGE(XTPWM_PROPERTYGRID_NOTIFY, OnGridNotify)
LUM_END_MESSAGE_MAP()

CDlgBindInner::CDlgBindInner(CWnd* pParent) : CQDResizeDialog(lumide::kIdInnerBindDialog, pParent, 0)
{
    lumide::RegisterContentsEditorResources();
}

CDlgBindInner::~CDlgBindInner() = default;

BOOL CDlgBindInner::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    LineUp(*this);
    if (!m_model.Open(m_pComponent, m_pDataset)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CRect place;
    if (CWnd* marker = GetDlgItem(lumide::kIdInnerBindGrid)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
        marker->DestroyWindow();
    }
    if (!m_wndGrid.GetSafeHwnd() && m_wndGrid.Create(place, this, lumide::kIdInnerBindGrid)) {
        m_wndGrid.SetOwner(this);
        m_wndGrid.ShowWindow(SW_SHOW);
        m_wndGrid.ShowHelp(FALSE);
        if (m_pModeGrid)
            m_wndGrid.SetModeFlag(m_pModeGrid);
    }
    SetResize(lumide::kIdInnerBindGrid, m_wndGrid.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    if (CWnd* title = GetDlgItem(lumide::kIdInnerBindTitle))
        title->SetWindowText(CString::FromUtf8(m_model.Title()).GetString());
    m_wndGrid.ResetContent(false, false);
    m_wndGrid.m_pCurDataset = m_pDataset;
    CXTPPropertyGridItem* category = m_wndGrid.AddCategory(CString(u"InnerBind"));
    const Cy_ObjectMapPtr& map = m_pComponent->GetObjPropertyMap();
    for (const lumide::contents::InnerBindRow& row : m_model.Rows())
        for (int i = 0; i < CyObjMapCount(map); ++i) {
            const _MAP_OBJPROP_INFO* entry = CyObjMapPropAt(map, i);
            const char* name = entry ? CyPropInfoName(&entry->info) : nullptr;
            if (name && row.name == name) {
                (void)m_wndGrid.AddProperty(m_pComponent, entry, category, true, nullptr);
                break;
            }
        }
    if (category)
        category->Expand();
    return TRUE;
}

LRESULT CDlgBindInner::OnGridNotify(WPARAM wParam, LPARAM lParam)
{
    if (int(wParam) == kGridSelectionChanged)
        if (auto* row = reinterpret_cast<CTiPropGridItem*>(lParam))
            m_wndGrid.SetColumnList(row, CyObjectAs<Cy_Dataset>(m_pDataset));
    return 0;
}

void CDlgBindInner::OnOK()
{
    m_pairs.clear();
    CXTPPropertyGridItems* categories = m_wndGrid.GetSafeHwnd() ? m_wndGrid.GetCategories() : nullptr;
    CXTPPropertyGridItem* first = categories && categories->GetCount() > 0 ? categories->GetAt(0) : nullptr;
    if (CXTPPropertyGridItems* rows = first ? first->GetChilds() : nullptr)
        for (int i = 0; i < rows->GetCount(); ++i)
            if (CXTPPropertyGridItem* row = rows->GetAt(i))
                m_pairs.emplace_back(row->GetCaption().ToUtf8(), row->GetValue().ToUtf8());
    EndDialog(IDOK);
}

HBRUSH CDlgBindInner::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CQDResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd && pWnd->GetDlgCtrlID() == lumide::kIdInnerBindTitle)
        pDC->SetTextColor(kInnerBindTitleColour);
    return brush;
}

// ---- display text ----------------------------------------------------------------

CDlgBsDispText::CDlgBsDispText(CWnd* pParent) : CQDResizeDialog(lumide::kIdDisplayTextDialog, pParent, 0)
{
    lumide::RegisterContentsEditorResources();
}

CDlgBsDispText::~CDlgBsDispText() = default;

BOOL CDlgBsDispText::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    LineUp(*this);
    (void)m_wndList.SubclassDlgItem(lumide::kIdDisplayTextList, this);
    (void)m_wndList.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_TRACKSELECT | LVS_EX_CHECKBOXES);
    (void)m_wndList.InsertColumn(0, u"Column Info", LVCFMT_LEFT, 100);
    m_model = std::make_unique<lumide::contents::DisplayTextModel>(m_pColumnInfo, m_strDispText);
    m_filling = true;
    const auto& items = m_model->Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const int at = m_wndList.InsertItem(int(i), CString::FromUtf8(items[i].text).GetString());
        (void)m_wndList.SetCheck(at, items[i].ticked ? TRUE : FALSE);
    }
    m_filling = false;
    SetDlgItemText(lumide::kIdDisplayTextBox, CString::FromUtf8(m_model->Text()).GetString());
    return TRUE;
}

BOOL CDlgBsDispText::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || header->idFrom != UINT_PTR(lumide::kIdDisplayTextList) || header->code != UINT(LVN_ITEMCHANGED))
        return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
    if (pResult)
        *pResult = 0;
    if (m_filling || !m_model)
        return TRUE;
    // Only a click on the check boxes counts; keyboard changes do not.
    POINT cursor{};
    (void)::GetCursorPos(&cursor);
    (void)::ScreenToClient(m_wndList.GetSafeHwnd(), &cursor);
    if (cursor.x < kCheckBoxLeft || cursor.x > kCheckBoxRight)
        return TRUE;
    for (int i = 0; i < m_wndList.GetItemCount() && i < int(m_model->Items().size()); ++i)
        m_model->SetTicked(i, m_wndList.GetCheck(i) != FALSE);
    SetDlgItemText(lumide::kIdDisplayTextBox, CString::FromUtf8(m_model->Text()).GetString());
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(m_model->OkEnabled());
    return TRUE;
}

void CDlgBsDispText::OnOK()
{
    CString text;
    GetDlgItemText(lumide::kIdDisplayTextBox, text);
    m_strDispText = text.ToUtf8();
    EndDialog(IDOK);
}

// ---- elliptical arc --------------------------------------------------------------

CDlgEditEarc::CDlgEditEarc(CWnd* pParent) : CDialog(lumide::kIdArcDialog, pParent)
{
    lumide::RegisterContentsEditorResources();
}

CDlgEditEarc::~CDlgEditEarc() = default;

BOOL CDlgEditEarc::OnInitDialog()
{
    CDialog::OnInitDialog();
    LineUp(*this);
    const std::array<CString, 5> texts = lumide::contents::ArcValueTexts(m_values);
    for (size_t k = 0; k < m_fields.size(); ++k)
        if (m_fields[k].SubclassDlgItem(UINT(lumide::kArcFieldIds[k]), this))
            m_fields[k].SetWindowText(texts[k].GetString());
    return TRUE;
}

void CDlgEditEarc::OnOK()
{
    std::array<CString, 5> texts;
    for (size_t k = 0; k < m_fields.size(); ++k)
        if (m_fields[k].GetSafeHwnd())
            m_fields[k].GetWindowText(texts[k]);
    m_values = lumide::contents::ArcValuesFromTexts(texts);
    EndDialog(IDOK);
}

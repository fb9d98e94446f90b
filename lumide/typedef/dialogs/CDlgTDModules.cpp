// The editor's Modules page (CDlgTDModules.h).
#include "lumide/typedef/dialogs/CDlgTDModules.h"

#include "lumide/resources/TypedefResources.h"
#include "lumide/typedef/model/CQDTDModules.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

using namespace lumide;

namespace {

constexpr int kModuleColumnWidth = 550;

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgTDModules, CDlgTDPage)
    LUM_ON_BN_CLICKED(kIdTDModulesAdd, OnAdd)
    LUM_ON_BN_CLICKED(kIdTDModulesInsert, OnInsert)
    LUM_ON_BN_CLICKED(kIdTDModulesDelete, OnDelete)
    LUM_ON_BN_CLICKED(kIdTDModulesUp, OnUp)
    LUM_ON_BN_CLICKED(kIdTDModulesDown, OnDown)
    LUM_ON_BN_CLICKED(kIdTDModulesShowJson, OnShowJson)
LUM_END_MESSAGE_MAP()

CDlgTDModules::CDlgTDModules(CDlgTypeDefinition* editor, CQDTDModules* model)
    : CDlgTDPage(kIdTDModulesPage, editor), m_pModel(model)
{
}

CDlgTDModules::~CDlgTDModules() = default;

BOOL CDlgTDModules::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    HWND self = GetSafeHwnd();
    AlignButton(self,
                {::GetDlgItem(self, kIdTDModulesAdd), ::GetDlgItem(self, kIdTDModulesInsert),
                 ::GetDlgItem(self, kIdTDModulesDelete)},
                0);
    if (CreateGrid(m_grid, kIdTDModulesPlace, kIdTDModulesGrid, TIR_CONTROL_GRID))
        (void)m_grid.AddColumn(u"Module Name", kModuleColumnWidth, TIG_CELL_BUTTON, 0);
    for (int id : {kIdTDModulesAdd, kIdTDModulesInsert, kIdTDModulesDelete})
        SetResize(id, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    for (int id : {kIdTDModulesShowJson, kIdTDModulesUp, kIdTDModulesDown})
        SetResize(id, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    ShowModel();
    return TRUE;
}

void CDlgTDModules::ShowModel()
{
    if (m_grid.GetSafeHwnd() == nullptr || m_pModel == nullptr)
        return;
    std::vector<std::vector<std::string>> rows;
    for (const CQDTDModules::Row& row : m_pModel->Rows())
        rows.push_back({row.text});
    ShowRows(m_grid, rows);
    m_grid.SetReadOnly(m_pModel->IsEditable() ? FALSE : TRUE);
    UpdateButtons();
}

void CDlgTDModules::EnableEdit(bool editable)
{
    if (m_pModel != nullptr)
        m_pModel->EnableEdit(editable);
    ShowModel();
}

void CDlgTDModules::UpdateButtons()
{
    if (m_pModel == nullptr)
        return;
    const bool editable = m_grid.GetSafeHwnd() != nullptr && m_pModel->IsEditable();
    const std::vector<int> selected = m_grid.GetSafeHwnd() ? SelectedRows(m_grid) : std::vector<int>{};
    EnableButton(kIdTDModulesAdd, m_pModel->IsEditable());
    for (int id : {kIdTDModulesInsert, kIdTDModulesDelete, kIdTDModulesUp, kIdTDModulesDown})
        EnableButton(id, editable && !selected.empty());
    EnableButton(kIdTDModulesShowJson, m_pModel->ShowJsonEnabled(selected));
}

void CDlgTDModules::OnAdd()
{
    if (m_pModel != nullptr && m_pModel->IsEditable() && m_pModel->AddModule(-1)) {
        ShowModel();
        Reselect({int(m_pModel->Rows().size()) - 1});
    }
}

void CDlgTDModules::OnInsert()
{
    if (m_pModel == nullptr || !m_pModel->IsEditable())
        return;
    const int at = m_grid.GetFocusRow();
    if (m_pModel->AddModule(at)) {
        ShowModel();
        Reselect({at >= 0 ? at : int(m_pModel->Rows().size()) - 1});
    }
}

void CDlgTDModules::OnDelete()
{
    if (m_pModel == nullptr || !m_pModel->IsEditable())
        return;
    m_pModel->DeleteSelected(SelectedRows(m_grid));
    ShowModel();
}

void CDlgTDModules::OnDeleteRows(CTiReportControl&)
{
    OnDelete();
}

void CDlgTDModules::OnUp()
{
    if (m_pModel == nullptr || !m_pModel->IsEditable())
        return;
    const std::vector<int> moved = m_pModel->MoveSelectedUp(SelectedRows(m_grid));
    ShowModel();
    Reselect(moved);
}

void CDlgTDModules::OnDown()
{
    if (m_pModel == nullptr || !m_pModel->IsEditable())
        return;
    const std::vector<int> moved = m_pModel->MoveSelectedDown(SelectedRows(m_grid));
    ShowModel();
    Reselect(moved);
}

void CDlgTDModules::OnShowJson()
{
    if (m_pModel == nullptr || !m_pModel->ShowJsonEnabled(SelectedRows(m_grid)))
        return;
    m_pModel->OnShowJson(SelectedRows(m_grid).front());
}

void CDlgTDModules::OnCellEdited(CTiReportControl&, int row, int column, const std::string& text)
{
    if (m_pModel == nullptr || column != 0)
        return;
    (void)m_pModel->OnModuleEdited(row, text);
    ShowModel();
    Reselect({row});
}

void CDlgTDModules::Reselect(const std::vector<int>& rows)
{
    if (rows.empty() || m_grid.GetSafeHwnd() == nullptr)
        return;
    const int last = rows.back();
    if (last >= 0 && last < m_grid.GetRowCount())
        m_grid.SetCurCell(last, 0);
    m_grid.RemoveSelectedItemAll();
    for (int row : rows)
        if (row >= 0 && row < m_grid.GetRowCount())
            m_grid.SetSelectedRowItems(row, TRUE);
    UpdateButtons();
}

// The editor's Services page (CDlgTDServices.h).
#include "lumide/typedef/dialogs/CDlgTDServices.h"

#include "lumide/resources/TypedefResources.h"
#include "lumide/typedef/dialogs/CDlgAddSvcGrp.h"
#include "lumide/typedef/model/CQDTDServices.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

using namespace lumide;

namespace {

int CellType(CQDTDServices::CellKind kind)
{
    switch (kind) {
    case CQDTDServices::kDropDown:
        return TIG_CELL_COMBOLIST;
    case CQDTDServices::kNumber:
        return TIG_CELL_NUMBER;
    default:
        return TIG_CELL_TEXT;
    }
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgTDServices, CDlgTDPage)
    LUM_ON_BN_CLICKED(kIdTDServicesAdd, OnAdd)
    LUM_ON_BN_CLICKED(kIdTDServicesDelete, OnDelete)
LUM_END_MESSAGE_MAP()

CDlgTDServices::CDlgTDServices(CDlgTypeDefinition* editor, CQDTDServices* model, TypedefHost* host)
    : CDlgTDPage(kIdTDServicesPage, editor), m_pModel(model), m_pHost(host)
{
}

CDlgTDServices::~CDlgTDServices() = default;

BOOL CDlgTDServices::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    HWND self = GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, kIdTDServicesAdd), ::GetDlgItem(self, kIdTDServicesDelete)}, 0);
    if (CreateGrid(m_grid, kIdTDServicesPlace, kIdTDServicesGrid, TIR_CONTROL_GRID)) {
        const std::vector<CQDTDServices::ColumnInfo> columns = CQDTDServices::Columns();
        for (const CQDTDServices::ColumnInfo& column : columns)
            (void)m_grid.AddColumn(CString::FromUtf8(column.caption).GetString(), column.width, CellType(column.kind), 0);
        for (size_t c = 0; c < columns.size(); ++c)
            if (columns[c].kind == CQDTDServices::kDropDown)
                (void)m_grid.SetCellList(0, int(c), CString::FromUtf8(columns[c].choices).GetString());
    }
    for (int id : {kIdTDServicesAdd, kIdTDServicesDelete})
        SetResize(id, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    ShowModel();
    return TRUE;
}

void CDlgTDServices::ShowModel()
{
    if (m_grid.GetSafeHwnd() == nullptr || m_pModel == nullptr)
        return;
    std::vector<std::vector<std::string>> rows;
    for (const CQDTDServices::Row& row : m_pModel->Rows())
        rows.emplace_back(std::begin(row.cells), std::end(row.cells));
    ShowRows(m_grid, rows);
    const auto& model = m_pModel->Rows();
    for (int r = 0; r < int(model.size()); ++r)
        for (int column : {int(CQDTDServices::kFileExt), int(CQDTDServices::kIncludeSubdir)})
            if (CXTPReportRecordItem* item = m_grid.GetCellItem(r, column))
                item->SetEditable(model[size_t(r)].fileCellsEditable ? TRUE : FALSE);
    m_grid.SetReadOnly(m_pModel->IsEditable() ? FALSE : TRUE);
    UpdateButtons();
}

void CDlgTDServices::EnableEdit(bool editable)
{
    if (m_pModel != nullptr)
        m_pModel->EnableEdit(editable);
    ShowModel();
}

void CDlgTDServices::UpdateButtons()
{
    if (m_pModel == nullptr)
        return;
    const bool editable = m_grid.GetSafeHwnd() != nullptr && m_pModel->IsEditable();
    EnableButton(kIdTDServicesAdd, m_pHost != nullptr && m_pModel->IsEditable());
    EnableButton(kIdTDServicesDelete, editable && !SelectedRows(m_grid).empty());
}

void CDlgTDServices::OnAdd()
{
    if (m_pModel == nullptr || m_pHost == nullptr || !m_pModel->IsEditable())
        return;
    CDlgAddSvcGrp dialog(*m_pHost, m_pModel->Prefixes(), this);
    if (dialog.DoModal() != IDOK)
        return;
    const int row = m_pModel->OnAdd(dialog.Result());
    ShowModel();
    if (row >= 0) {
        m_grid.SetCurCell(row, CQDTDServices::kPrefixId);
        m_grid.EnsureVisible(row, CQDTDServices::kPrefixId);
    }
}

void CDlgTDServices::OnDelete()
{
    if (m_pModel == nullptr || !m_pModel->IsEditable())
        return;
    m_pModel->DeleteSelected(SelectedRows(m_grid));
    ShowModel();
}

void CDlgTDServices::OnDeleteRows(CTiReportControl&)
{
    OnDelete();
}

void CDlgTDServices::OnCellEdited(CTiReportControl&, int row, int column, const std::string& text)
{
    if (m_pModel == nullptr)
        return;
    (void)m_pModel->OnCellEdited(row, column, text);
    ShowModel();
}

// The editor's Objects page (CDlgTDObjects.h).
#include "lumide/typedef/dialogs/CDlgTDObjects.h"

#include "lumide/images/CQDImageListArray.h"
#include "lumide/resources/TypedefResources.h"
#include "lumide/typedef/dialogs/CDlgIcon.h"
#include "lumide/typedef/model/CQDTDObjects.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/report/CXTPReportInplaceControls.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <string>

using namespace lumide;

namespace {

constexpr int kComponentImages = 1;
// The kit's own drop-down button of a cell; any other is the chooser's.
constexpr UINT kDropDownButton = 101;

// The size cells are text cells: a row without a default size shows it
// empty, and the model keeps only a typed text's leading number.
struct ObjectColumn {
    const char16_t* caption;
    int width;
    int cell;
};
constexpr ObjectColumn kObjectColumns[6] = {
    {u"Type", 80, TIG_CELL_COMBO},         {u"ID", 100, TIG_CELL_TEXT},
    {u"ClassName", 120, TIG_CELL_TEXT},    {u"Image", 90, TIG_CELL_COMBOEXPAND},
    {u"Default Width", 90, TIG_CELL_TEXT},    {u"Default Height", 90, TIG_CELL_TEXT},
};

// The image column's choices: 1 to n - 1 of the component images.
std::u16string ImageChoices(int count)
{
    std::string list;
    for (int i = 1; i < count; ++i)
        list += (i > 1 ? "," : "") + std::to_string(i);
    return CString::FromUtf8(list).GetString();
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgTDObjects, CDlgTDPage)
    LUM_ON_BN_CLICKED(kIdTDObjectsAdd, OnAdd)
    LUM_ON_BN_CLICKED(kIdTDObjectsDelete, OnDelete)
LUM_END_MESSAGE_MAP()

CDlgTDObjects::CDlgTDObjects(CDlgTypeDefinition* editor, CQDTDObjects* model, TypedefHost* host)
    : CDlgTDPage(kIdTDObjectsPage, editor), m_pModel(model), m_pHost(host)
{
}

CDlgTDObjects::~CDlgTDObjects() = default;

BOOL CDlgTDObjects::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    HWND self = GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, kIdTDObjectsAdd), ::GetDlgItem(self, kIdTDObjectsDelete)}, 0);
    if (CreateGrid(m_grid, kIdTDObjectsPlace, kIdTDObjectsGrid, TIR_CONTROL_GRID)) {
        for (const ObjectColumn& column : kObjectColumns)
            (void)m_grid.AddColumn(column.caption, column.width, column.cell, 0);
        (void)m_grid.SetCellList(0, CQDTDObjects::kType, u"JavaScript,Protocol");
        ShowImages();
    }
    for (int id : {kIdTDObjectsAdd, kIdTDObjectsDelete})
        SetResize(id, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    ShowModel();
    return TRUE;
}

void CDlgTDObjects::ShowImages()
{
    CQDImageListArray* lists = GetImageListArray();
    CImageList* images = lists != nullptr ? lists->GetImageList(kComponentImages) : nullptr;
    if (images != nullptr)
        m_grid.SetImageList(images);
    (void)m_grid.ClearCellList(CQDTDObjects::kImage);
    (void)m_grid.SetCellList(0, CQDTDObjects::kImage, ImageChoices(images != nullptr ? images->GetImageCount() : 0).c_str());
}

void CDlgTDObjects::ShowModel()
{
    if (m_grid.GetSafeHwnd() == nullptr || m_pModel == nullptr)
        return;
    std::vector<std::vector<std::string>> rows;
    for (const CQDTDObjects::Row& row : m_pModel->Rows())
        rows.emplace_back(std::begin(row.cells), std::end(row.cells));
    ShowRows(m_grid, rows);
    const auto& model = m_pModel->Rows();
    for (int r = 0; r < int(model.size()); ++r) {
        const std::string& image = model[size_t(r)].cells[CQDTDObjects::kImage];
        if (!image.empty())
            (void)m_grid.SetItemImage(r, CQDTDObjects::kImage, std::atoi(image.c_str()));
        for (int column : {int(CQDTDObjects::kWidth), int(CQDTDObjects::kHeight)})
            if (CXTPReportRecordItem* item = m_grid.GetCellItem(r, column))
                item->SetEditable(model[size_t(r)].sizeEditable ? TRUE : FALSE);
    }
    m_grid.SetReadOnly(m_pModel->IsEditable() ? FALSE : TRUE);
    m_grid.RedrawWindow();
    UpdateButtons();
}

void CDlgTDObjects::EnableEdit(bool editable)
{
    if (m_pModel != nullptr)
        m_pModel->EnableEdit(editable);
    ShowModel();
}

void CDlgTDObjects::UpdateButtons()
{
    if (m_pModel == nullptr)
        return;
    const bool editable = m_grid.GetSafeHwnd() != nullptr && m_pModel->IsEditable();
    EnableButton(kIdTDObjectsAdd, m_pModel->IsEditable());
    EnableButton(kIdTDObjectsDelete, editable && !SelectedRows(m_grid).empty());
}

void CDlgTDObjects::OnAdd()
{
    if (m_pModel == nullptr)
        return;
    const int row = m_pModel->OnAdd();
    if (row < 0)
        return;
    ShowModel();
    m_grid.SetCurCell(row, CQDTDObjects::kId);
    m_grid.EnsureVisible(row, CQDTDObjects::kId);
    m_grid.SetFocus();
}

void CDlgTDObjects::OnDelete()
{
    if (m_pModel == nullptr || !m_pModel->IsEditable())
        return;
    m_pModel->DeleteSelected(SelectedRows(m_grid));
    ShowModel();
}

void CDlgTDObjects::OnDeleteRows(CTiReportControl&)
{
    OnDelete();
}

BOOL CDlgTDObjects::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->code == XTP_NM_REPORT_INPLACEBUTTONDOWN &&
        header->hwndFrom == m_grid.GetSafeHwnd()) {
        auto* press = reinterpret_cast<XTP_NM_REPORTINPLACEBUTTON*>(lParam);
        CXTPReportRecordItem* item = press->pItem;
        if (press->pButton != nullptr && press->pButton->GetID() != kDropDownButton && item != nullptr &&
            item->GetRecord() != nullptr && item->GetIndex() - m_grid.GetFixedColumnCount() == CQDTDObjects::kImage) {
            OnImageButton(item->GetRecord()->GetIndex());
            if (pResult)
                *pResult = 1;
            return TRUE;
        }
    }
    return CDlgTDPage::OnNotify(wParam, lParam, pResult);
}

void CDlgTDObjects::OnImageButton(int row)
{
    if (m_pModel == nullptr || m_pHost == nullptr || !m_pModel->IsEditable())
        return;
    CDlgIcon chooser(*m_pHost, this);
    if (chooser.DoModal() != IDOK)
        return;
    std::string path;
    int index = 0;
    chooser.GetIcon(path, index);
    bool grown = false;
    if (m_pModel->OnImageChosen(row, path, index, &grown) < 0)
        return;
    if (grown)
        ShowImages();
    ShowModel();
}

void CDlgTDObjects::OnCellEdited(CTiReportControl&, int row, int column, const std::string& text)
{
    if (m_pModel == nullptr)
        return;
    (void)m_pModel->OnCellEdited(row, column, text);
    ShowModel();
}

// The editor's Update page (CDlgTDUpdate.h).
#include "lumide/typedef/dialogs/CDlgTDUpdate.h"

#include "lumide/resources/TypedefResources.h"
#include "lumide/typedef/dialogs/CDlgAddUpdateEntry.h"
#include "lumide/typedef/model/CQDTDUpdate.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

using namespace lumide;

namespace {

// A band's buttons stand this many pixels below its grid.
constexpr int kButtonGap = 2;

const std::string& Choices(const CQDTDUpdate& model, int level, int column)
{
    static const std::string failPass = CQDTDUpdate::FailPassChoices();
    switch (level) {
    case CQDTDUpdate::kSystemTypes:
        return model.SystemTypeChoices();
    case CQDTDUpdate::kOperatingSystems:
        return model.OsColumnChoices();
    case CQDTDUpdate::kDevices:
        return model.DeviceChoices();
    default:
        return column == CQDTDUpdate::kResFailPass ? failPass : model.ResourceChoices();
    }
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgTDUpdate, CDlgTDPage)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

CDlgTDUpdate::CDlgTDUpdate(CDlgTypeDefinition* editor, CQDTDUpdate* model, TypedefHost* host)
    : CDlgTDPage(kIdTDUpdatePage, editor), m_pModel(model), m_pHost(host)
{
}

CDlgTDUpdate::~CDlgTDUpdate() = default;

std::vector<CTiReportControl*> CDlgTDUpdate::Grids()
{
    return {&m_grids[0], &m_grids[1], &m_grids[2], &m_grids[3]};
}

int CDlgTDUpdate::LevelOf(const CTiReportControl& grid) const
{
    for (int level = 0; level < 4; ++level)
        if (&m_grids[size_t(level)] == &grid)
            return level;
    return -1;
}

BOOL CDlgTDUpdate::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    for (int level = 0; level < 4; ++level) {
        CTiReportControl& grid = m_grids[size_t(level)];
        const TDUpdateBandIds& ids = kTDUpdateBands[level];
        if (!CreateGrid(grid, ids.place, ids.grid, TIR_CONTROL_GRID))
            continue;
        const auto columns = CQDTDUpdate::Columns(CQDTDUpdate::Level(level));
        for (const CQDTDUpdate::ColumnInfo& column : columns)
            (void)grid.AddColumn(CString::FromUtf8(column.caption).GetString(), column.width,
                                 column.dropDown ? TIG_CELL_COMBOLIST : TIG_CELL_TEXT, 0);
    }
    // The bands are placed by OnSize, not by anchors.
    for (const TDUpdateBandIds& ids : kTDUpdateBands)
        for (int id : {ids.grid, ids.add, ids.remove})
            RemoveResize(id);
    CRect client;
    GetClientRect(&client);
    PlaceBands(client.Width(), client.Height());
    ShowModel();
    return TRUE;
}

void CDlgTDUpdate::OnSize(UINT nType, int cx, int cy)
{
    CQDResizeDialog::OnSize(nType, cx, cy);
    PlaceBands(cx, cy);
}

void CDlgTDUpdate::PlaceBands(int cx, int cy)
{
    for (int band = 0; band < 4; ++band) {
        const TDUpdateBandIds& ids = kTDUpdateBands[band];
        HWND grid = ::GetDlgItem(GetSafeHwnd(), ids.grid);
        HWND add = ::GetDlgItem(GetSafeHwnd(), ids.add);
        HWND remove = ::GetDlgItem(GetSafeHwnd(), ids.remove);
        if (grid == nullptr || add == nullptr || remove == nullptr)
            continue;
        const int top = cy * band / 4;
        const int bottom = cy * (band + 1) / 4;
        RECT button{};
        ::GetWindowRect(add, &button);
        const int bw = button.right - button.left;
        const int bh = button.bottom - button.top;
        const int buttonTop = bottom - bh - 1;
        ::MoveWindow(grid, 0, top, cx, buttonTop - kButtonGap - top, TRUE);
        RECT addPlace{};
        ::GetWindowRect(add, &addPlace);
        ScreenToClient(&addPlace);
        RECT removePlace{};
        ::GetWindowRect(remove, &removePlace);
        ScreenToClient(&removePlace);
        ::MoveWindow(add, addPlace.left, buttonTop, bw, bh, TRUE);
        ::MoveWindow(remove, removePlace.left, buttonTop, bw, bh, TRUE);
    }
}

void CDlgTDUpdate::ShowModel(int level)
{
    if (m_pModel == nullptr)
        return;
    for (int l = level; l < 4; ++l) {
        CTiReportControl& grid = m_grids[size_t(l)];
        if (grid.GetSafeHwnd() == nullptr)
            continue;
        const auto columns = CQDTDUpdate::Columns(CQDTDUpdate::Level(l));
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!columns[c].dropDown)
                continue;
            (void)grid.ClearCellList(int(c));
            (void)grid.SetCellList(0, int(c), CString::FromUtf8(Choices(*m_pModel, l, int(c))).GetString());
        }
        std::vector<std::vector<std::string>> rows;
        const std::vector<CQDTDUpdate::Row> model = m_pModel->Rows(CQDTDUpdate::Level(l));
        for (const CQDTDUpdate::Row& row : model)
            rows.push_back(row.cells);
        ShowRows(grid, rows);
        if (l == CQDTDUpdate::kResources)
            for (int r = 0; r < int(model.size()); ++r)
                for (int column : {int(CQDTDUpdate::kResTargetPath), int(CQDTDUpdate::kResFailPass)})
                    if (CXTPReportRecordItem* item = grid.GetCellItem(r, column))
                        item->SetEditable(model[size_t(r)].targetEditable ? TRUE : FALSE);
        const int current = m_pModel->Current(CQDTDUpdate::Level(l));
        if (current >= 0 && current < grid.GetRowCount())
            grid.SetCurCell(current, 0);
        grid.SetReadOnly(m_pModel->IsEditable() ? FALSE : TRUE);
    }
    UpdateButtons();
}

void CDlgTDUpdate::FollowCurrentRows()
{
    if (m_pModel == nullptr)
        return;
    for (int level = 0; level < 3; ++level) {
        CTiReportControl& grid = m_grids[size_t(level)];
        if (grid.GetSafeHwnd() == nullptr)
            continue;
        const int focus = grid.GetFocusRow();
        if (focus >= 0 && focus < grid.GetRowCount() && focus != m_pModel->Current(CQDTDUpdate::Level(level))) {
            m_pModel->Select(CQDTDUpdate::Level(level), focus);
            ShowModel(level + 1);
            return;
        }
    }
}

BOOL CDlgTDUpdate::PreTranslateMessage(MSG* pMsg)
{
    FollowCurrentRows();
    return CDlgTDPage::PreTranslateMessage(pMsg);
}

void CDlgTDUpdate::EnableEdit(bool editable)
{
    if (m_pModel != nullptr)
        m_pModel->EnableEdit(editable);
    ShowModel();
}

void CDlgTDUpdate::UpdateButtons()
{
    if (m_pModel == nullptr)
        return;
    const bool editable = m_pModel->IsEditable();
    const bool lower = editable && m_pModel->LowerButtonsEnabled();
    for (int level = 0; level < 4; ++level) {
        const TDUpdateBandIds& ids = kTDUpdateBands[level];
        const bool on = level == 0 ? editable : lower;
        EnableButton(ids.add, on && m_pHost != nullptr);
        EnableButton(ids.remove, on);
    }
}

BOOL CDlgTDUpdate::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && m_pModel != nullptr) {
        for (int level = 0; level < 4; ++level) {
            if (kTDUpdateBands[level].add == id) {
                OnAdd(level);
                return TRUE;
            }
            if (kTDUpdateBands[level].remove != id)
                continue;
            OnDeleteRows(m_grids[size_t(level)]);
            return TRUE;
        }
    }
    return CDlgTDPage::OnCommand(wParam, lParam);
}

void CDlgTDUpdate::OnAdd(int level)
{
    if (m_pModel == nullptr || m_pHost == nullptr || !m_pModel->IsEditable())
        return;
    const std::string* choices[] = {&m_pModel->SystemTypeChoices(), &m_pModel->OsAddChoices(),
                                    &m_pModel->DeviceChoices(), &m_pModel->ResourceChoices()};
    std::vector<std::string> listed;
    for (const CQDTDUpdate::Row& row : m_pModel->Rows(CQDTDUpdate::Level(level)))
        listed.push_back(row.cells.empty() ? std::string() : row.cells[0]);
    CDlgAddUpdateEntry dialog(CDlgAddUpdateEntry::Kind(level), *m_pHost, *choices[level], listed, this);
    if (dialog.DoModal() != IDOK)
        return;
    (void)m_pModel->Add(CQDTDUpdate::Level(level), dialog.Values());
    ShowModel(level);
}

void CDlgTDUpdate::OnDeleteRows(CTiReportControl& grid)
{
    const int level = LevelOf(grid);
    if (m_pModel == nullptr || level < 0 || !m_pModel->IsEditable())
        return;
    m_pModel->DeleteSelected(CQDTDUpdate::Level(level), SelectedRows(grid));
    ShowModel(level);
}

void CDlgTDUpdate::OnCellEdited(CTiReportControl& grid, int row, int column, const std::string& text)
{
    const int level = LevelOf(grid);
    if (m_pModel == nullptr || level < 0)
        return;
    (void)m_pModel->OnCellEdited(CQDTDUpdate::Level(level), row, column, text);
    ShowModel(level);
}

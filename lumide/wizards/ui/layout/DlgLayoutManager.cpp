// The layout manager page (DlgLayoutManager.h).
#include "lumide/wizards/ui/layout/DlgLayoutManager.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/resources/LayoutListResources.h"
#include "lumide/wizards/ui/DialogPlaces.h"
#include "lumide/wizards/ui/screen/ScreenGrid.h"

#include "lummfc/dialog/DataExchange.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/report/XTPReportDefines.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <vector>

using lumide::wizards::LayoutListMode;
using lumide::wizards::LayoutListTable;

namespace {

// The grid takes the place of the page's hidden static and keeps its id.
constexpr UINT kGridId = UINT(-1);

bool IsReportWindow(HWND hwnd)
{
    for (CWnd* at = CWnd::FromHandlePermanent(hwnd); at; at = at->GetParent())
        if (dynamic_cast<CTiReportControl*>(at))
            return true;
    return false;
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgLayoutManager, CPropertyPage)
    LUM_ON_WM_DESTROY()
    LUM_ON_WM_SIZE()
    LUM_ON_BN_CLICKED(lumide::kIdLayoutListAdd, OnAddLayout)
    LUM_ON_BN_CLICKED(lumide::kIdLayoutListTemplate, OnTemplate)
    LUM_ON_BN_CLICKED(lumide::kIdLayoutListDelete, OnDeleteLayout)
    LUM_ON_UPDATE_COMMAND_UI(lumide::kIdLayoutListDelete, OnUpdateDelete)
LUM_END_MESSAGE_MAP()

CDlgLayoutManager::CDlgLayoutManager() : m_pMessages(std::make_unique<lumide::wizards::WizardMessages>())
{
    lumide::RegisterLayoutListResources();
}

CDlgLayoutManager::~CDlgLayoutManager() = default;

UINT CDlgLayoutManager::TemplateId() const
{
    return m_nMode == kSubLayouts ? lumide::kIdSubLayoutManagerPage : lumide::kIdLayoutManagerPage;
}

void CDlgLayoutManager::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, lumide::kIdLayoutListAdd, m_btnAdd);
    DDX_Control(pDX, lumide::kIdLayoutListDelete, m_btnDelete);
    DDX_Control(pDX, lumide::kIdLayoutListTemplate, m_btnTemplate);
}

BOOL CDlgLayoutManager::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const LayoutListMode mode = m_nMode == kSubLayouts ? LayoutListMode::SubLayouts : LayoutListMode::Layouts;
    m_pRows = std::make_unique<LayoutListTable>(mode, *m_pMessages);

    m_grid.SetCopyAndPaste(FALSE);
    m_grid.Create(lumide::wizards::HiddenPlaceOf(*this), this, kGridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                  TIR_CONTROL_GRID);
    std::vector<tig_header_info_> header;
    const std::vector<lumide::wizards::LayoutColumn> columns = m_pRows->Header();
    for (const lumide::wizards::LayoutColumn& column : columns)
        header.push_back({column.caption.GetString(), column.kind, column.width, 0});
    m_grid.InitHeader(header.data(), int(header.size()));
    if (mode == LayoutListMode::SubLayouts)
        m_btnTemplate.ShowWindow(SW_HIDE);

    lumide::wizards::SetButtonIcons(m_btnAdd, 1, 46);
    lumide::wizards::SetButtonIcons(m_btnDelete, 2, 47);
    lumide::wizards::SetButtonIcons(m_btnTemplate, 0, 45);

    if (mode == LayoutListMode::Layouts)
        m_grid.SetCellList(0, m_pRows->ScreenIdColumn(), LayoutListTable::ScreenIdList(m_pApplication).GetString());
    const CString sizes = LayoutListTable::SizeList();
    m_grid.SetCellList(0, m_pRows->WidthColumn(), sizes.GetString());
    m_grid.SetCellList(0, m_pRows->HeightColumn(), sizes.GetString());

    if (m_pList)
        m_pRows->Load(m_pList);
    ShowAllRows();
    Reposition();
    Invalidate();
    return TRUE;
}

void CDlgLayoutManager::ShowAllRows()
{
    m_grid.ResetContent(FALSE);
    for (int r = 0; r < m_pRows->RowCount(); ++r)
        (void)m_grid.AddRow(nullptr, FALSE);
    m_grid.Populate();
    for (int r = 0; r < m_pRows->RowCount(); ++r)
        ShowRow(r);
    m_grid.RefreshRowNumber(0);
    m_grid.RedrawControl();
}

void CDlgLayoutManager::ShowRow(int row)
{
    for (int c = 0; c < m_pRows->ColumnCount(); ++c) {
        CString shown;
        (void)m_grid.GetCellData(row, c, shown);
        if (shown != m_pRows->Cell(row, c))
            (void)m_grid.SetCellData(row, c, m_pRows->Cell(row, c).GetString());
    }
}

void CDlgLayoutManager::TakeSelection()
{
    m_pRows->ClearSelection();
    for (int r = 0; r < m_pRows->RowCount(); ++r)
        for (int c = 0; c < m_pRows->ColumnCount(); ++c)
            if (m_grid.IsCellSelected(r, c))
                m_pRows->SelectCell(r, c);
}

void CDlgLayoutManager::MoveToCurrentCell()
{
    const auto [row, column] = m_pRows->CurrentCell();
    if (row < 0 || row >= m_pRows->RowCount())
        return;
    m_grid.SetCurCell(row, column);
    m_grid.EnsureVisible(row, column);
}

void CDlgLayoutManager::OnAddLayout()
{
    if (!m_pRows)
        return;
    const COptDesignGeneral& general = GetOptionItems().designGeneral;
    const int row = m_pRows->AddLayout(std::max(1, int(general.defaultwidth)), std::max(1, int(general.defaultheight)));
    (void)m_grid.AddRow(nullptr, TRUE);
    m_grid.Populate();
    ShowRow(row);
    MoveToCurrentCell();
    m_grid.RedrawControl();
}

void CDlgLayoutManager::OnDeleteLayout()
{
    if (!m_pRows || m_pRows->RowCount() == 0)
        return;
    TakeSelection();
    // The table keeps the rows it refuses to delete (a sub layout list's
    // default row); the grid follows it.
    m_pRows->DeleteSelectedRows();
    ShowAllRows();
}

void CDlgLayoutManager::OnTemplate()
{
    if (!m_pRows || m_nMode == kSubLayouts || !m_templateDialog)
        return;
    const int before = m_pRows->RowCount();
    if (!m_templateDialog(*m_pRows) && m_pRows->RowCount() == before)
        return;
    ShowAllRows();
}

void CDlgLayoutManager::OnValueChanged(CXTPReportRecordItem* item)
{
    if (!item || !item->GetRecord() || !m_pRows)
        return;
    const int row = item->GetRecord()->GetIndex();
    const int column = item->GetIndex() - m_grid.GetFixedColumnCount();
    if (row < 0 || row >= m_pRows->RowCount() || column < 0 || column >= m_pRows->ColumnCount())
        return;
    CString text;
    (void)m_grid.GetCellData(row, column, text);
    m_pRows->ValueChanged(row, column, text);
    ShowRow(row);
    // A refused size leaves its emptied cell current, for the user to type
    // again.
    const auto current = m_pRows->CurrentCell();
    if (current.first == row && current.second == column && !m_grid.GetSelectItem()) {
        MoveToCurrentCell();
        m_grid.SetFocus();
    }
}

int CDlgLayoutManager::CheckRows()
{
    if (!m_pRows)
        return 1;
    if (m_pRows->CheckRows())
        return 1;
    MoveToCurrentCell();
    m_grid.SetFocus();
    const auto [row, column] = m_pRows->CurrentCell();
    if (column == m_pRows->WidthColumn() || column == m_pRows->HeightColumn())
        m_grid.BeginEdit();
    return 0;
}

int CDlgLayoutManager::ApplyLayouts(_xmlNode* form, lumide::wizards::LayoutListWriteSite& site)
{
    if (!m_pRows)
        return 0;
    const int result = lumide::wizards::ApplyLayouts(*m_pRows, form, site);
    if (m_grid.GetSafeHwnd())
        ShowAllRows();
    return result;
}

int CDlgLayoutManager::ApplySubLayouts(_xmlNode* component, int width, int height,
                                       lumide::wizards::LayoutListWriteSite& site)
{
    if (!m_pRows)
        return 0;
    const int result = lumide::wizards::ApplySubLayouts(*m_pRows, component, width, height, site);
    if (m_grid.GetSafeHwnd())
        ShowAllRows();
    return result;
}

LRESULT CDlgLayoutManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->hwndFrom == m_grid.GetSafeHwnd() && header->code == XTP_NM_REPORT_VALUECHANGED) {
            OnValueChanged(reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam)->pItem);
            return 0;
        }
    }
    return CPropertyPage::WindowProc(message, wParam, lParam);
}

BOOL CDlgLayoutManager::PreTranslateMessage(MSG* pMsg)
{
    UpdateDialogControls(this, FALSE);
    if (pMsg->message != WM_KEYDOWN || !m_pRows)
        return CPropertyPage::PreTranslateMessage(pMsg);
    const HWND grid = m_grid.GetSafeHwnd();
    switch (pMsg->wParam) {
    case VK_DELETE:
        if (pMsg->hwnd != grid)
            break;
        {
            bool wholeRows = false;
            for (int r = 0; r < m_pRows->RowCount() && !wholeRows; ++r)
                wholeRows = m_grid.IsRowSelected(r) != FALSE;
            if (wholeRows)
                OnDeleteLayout();
            else
                m_grid.ClearItemText();
        }
        return TRUE;
    case VK_RETURN:
        // Enter elsewhere is left to the host: its default button answers.
        if (pMsg->hwnd == m_btnAdd.GetSafeHwnd()) {
            OnAddLayout();
            return TRUE;
        }
        if (pMsg->hwnd == m_btnDelete.GetSafeHwnd()) {
            OnDeleteLayout();
            return TRUE;
        }
        if (pMsg->hwnd == m_btnTemplate.GetSafeHwnd()) {
            OnTemplate();
            return TRUE;
        }
        break;
    case VK_F2:
        if (IsReportWindow(pMsg->hwnd)) {
            ::SendMessageW(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        break;
    case VK_TAB:
        if (IsReportWindow(pMsg->hwnd) && m_pRows->RowCount() > 0) {
            const bool backwards = ::GetKeyState(VK_SHIFT) < 0;
            const bool atEdge = !m_grid.GetSelectedItems().empty() &&
                                (backwards ? m_grid.IsFirstSell() : m_grid.IsLastSell());
            if (atEdge) {
                m_grid.RemoveSelectedItemAll();
                m_grid.RedrawControl();
                break;
            }
            ::SendMessageW(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void CDlgLayoutManager::OnUpdateDelete(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pRows && m_pRows->RowCount() > 0);
}

void CDlgLayoutManager::Reposition()
{
    if (!m_grid.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const int right = client.right;
    CRect grid;
    m_grid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    m_grid.MoveWindow(grid.left, grid.top, std::max(0, right - grid.left), std::max(0, client.bottom - grid.top));
    const struct {
        CTiButtonControl* button;
        int left;
        int right;
    } places[] = {{&m_btnTemplate, right - 230, right - 160}, {&m_btnAdd, right - 155, right - 65},
                  {&m_btnDelete, right - 60, right}};
    for (const auto& place : places) {
        if (!place.button->GetSafeHwnd())
            continue;
        CRect at;
        place.button->GetWindowRect(&at);
        ScreenToClient(&at);
        place.button->MoveWindow(place.left, at.top, place.right - place.left, at.Height());
    }
}

void CDlgLayoutManager::OnSize(UINT nType, int cx, int cy)
{
    CPropertyPage::OnSize(nType, cx, cy);
    Reposition();
}

void CDlgLayoutManager::OnDestroy()
{
    // The records go with the rows.
    m_pRows.reset();
    CPropertyPage::OnDestroy();
}

// The type-definition editor's page base (CDlgTDPage.h).
#include "lumide/typedef/dialogs/CDlgTDPage.h"

#include "lumide/typedef/dialogs/CDlgTypeDefinition.h"

#include "lumuikit/KitMessages.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

namespace {

constexpr COLORREF kPageBackground = RGB(231, 231, 231);

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgTDPage, CQDResizeDialog)
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

CDlgTDPage::CDlgTDPage(UINT nIDTemplate, CDlgTypeDefinition* editor)
    : CQDResizeDialog(nIDTemplate, nullptr, 0), m_pEditor(editor)
{
}

CDlgTDPage::~CDlgTDPage() = default;

bool CDlgTDPage::EditorReadOnly() const
{
    return m_pEditor == nullptr || m_pEditor->IsReadOnly();
}

bool CDlgTDPage::CreateGrid(CTiReportControl& grid, int placeId, int gridId, int reportType)
{
    RECT place{};
    HWND placeholder = ::GetDlgItem(GetSafeHwnd(), placeId);
    if (placeholder == nullptr)
        return false;
    ::GetWindowRect(placeholder, &place);
    ScreenToClient(&place);
    if (!grid.Create(place, this, UINT(gridId), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, reportType))
        return false;
    SetResize(gridId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    return true;
}

void CDlgTDPage::ShowRows(CTiReportControl& grid, const std::vector<std::vector<std::string>>& rows)
{
    grid.ResetContent(FALSE);
    for (const auto& cells : rows) {
        const int row = grid.AddRow(nullptr, FALSE);
        for (size_t c = 0; c < cells.size(); ++c)
            (void)grid.SetCellData(row, int(c), CString::FromUtf8(cells[c]).GetString());
    }
    grid.RefreshRowNumber(0);
    grid.Populate();
}

std::vector<int> CDlgTDPage::SelectedRows(CTiReportControl& grid)
{
    CDWordArray found;
    grid.GetGridSelectedRows(found);
    std::vector<int> rows;
    for (int i = int(found.GetSize()) - 1; i >= 0; --i)
        rows.push_back(int(found[i]));
    // A grid without a selected cell still has its focused row.
    if (rows.empty() && grid.GetFocusRow() >= 0 && grid.GetFocusRow() < grid.GetRowCount())
        rows.push_back(grid.GetFocusRow());
    return rows;
}

void CDlgTDPage::EnableButton(int id, bool on)
{
    if (HWND button = ::GetDlgItem(GetSafeHwnd(), id))
        (void)::EnableWindow(button, on ? TRUE : FALSE);
}

BOOL CDlgTDPage::PreTranslateMessage(MSG* pMsg)
{
    UpdateButtons();
    if (pMsg->message == WM_KEYDOWN) {
        for (CTiReportControl* grid : Grids()) {
            if (pMsg->hwnd != grid->GetSafeHwnd())
                continue;
            if (pMsg->wParam == VK_DELETE) {
                // Read-only grids keep their text; whole rows go, else the
                // focused cell is emptied.
                if (!EditorReadOnly()) {
                    bool wholeRows = false;
                    for (int r = 0; r < grid->GetRowCount() && !wholeRows; ++r)
                        wholeRows = grid->IsRowSelected(r) != FALSE;
                    if (wholeRows)
                        OnDeleteRows(*grid);
                    else
                        grid->ClearItemText();
                }
                return TRUE;
            }
            // F2 and Enter start the grid's in-place editing.
            if (pMsg->wParam == VK_F2 || pMsg->wParam == VK_RETURN)
                return grid->PreTranslateMessage(pMsg);
        }
    }
    if (m_pEditor != nullptr && m_pEditor->GetSafeHwnd() != nullptr)
        return m_pEditor->PreTranslateMessage(pMsg);
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgTDPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->code == XTP_NM_REPORT_VALUECHANGED) {
        for (CTiReportControl* grid : Grids()) {
            if (header->hwndFrom != grid->GetSafeHwnd())
                continue;
            CXTPReportRecordItem* item = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam)->pItem;
            if (item == nullptr || item->GetRecord() == nullptr)
                return TRUE;
            const int row = item->GetRecord()->GetIndex();
            const int column = item->GetIndex() - grid->GetFixedColumnCount();
            CString text;
            (void)grid->GetCellData(row, column, text);
            OnCellEdited(*grid, row, column, text.ToUtf8());
            UpdateButtons();
            if (pResult)
                *pResult = 0;
            return TRUE;
        }
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CDlgTDPage::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, kPageBackground);
    return TRUE;
}

// The generic contents editor (DlgCtse.h).
#include "lumide/contents/ui/DlgCtse.h"

#include "lumide/images/CQDImageListArray.h"
#include "lumide/resources/ContentsEditorResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumuikit/KitMessages.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace {

// The icons of the Add, Insert and Delete buttons: images 1, 2 and 3 of
// the grey strip (list 4).
constexpr int kCtseIconList = 4;
// Parallel to kCtseIcons: entry k of both arrays belongs to m_buttons[k], so a button added or
// moved in one must be added or moved in the other.
constexpr int kCtseButtonIds[3] = {lumide::kIdCtseAdd, lumide::kIdCtseInsert, lumide::kIdCtseDelete};
constexpr int kCtseIcons[3] = {1, 2, 3};

}  // namespace

// The model gets the dialog itself as its host, not the site, so its calls arrive here first. The
// site may be null.
CDlgCtse::CDlgCtse(CWnd* pParent, lumide::contents::ContentsHost* site)
    : CQDResizeDialog(lumide::kIdCtseDialog, pParent, 0), m_pSite(site), m_model(*this)
{
    lumide::RegisterContentsEditorResources();
}

CDlgCtse::~CDlgCtse() = default;

// Passes the line to the site when there is one and otherwise falls back on the ContentsHost
// behaviour.
void CDlgCtse::AddOutputLine(bool error, const std::string& text)
{
    if (m_pSite)
        m_pSite->AddOutputLine(error, text);
    else
        ContentsHost::AddOutputLine(error, text);
}

BOOL CDlgCtse::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    CRect place;
    // The template's control only marks where the list goes. It is destroyed before the list is
    // created, because the list takes over its id and a later lookup by that id must find one
    // window.
    if (CWnd* marker = GetDlgItem(lumide::kIdCtseList)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
        marker->DestroyWindow();
    }
    (void)m_list.Create(place, this, lumide::kIdCtseList, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                        TIR_CONTROL_GRID);
    // The points are fractions of the dialog's growth: (0, 0) to (1, 1) stretches the list with
    // both edges, while equal points, as for the buttons, move a control without resizing it.
    SetResize(lumide::kIdCtseList, m_list.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(lumide::kIdCtseCaption, CXTPResizePoint(0, 0), CXTPResizePoint(0, 0));
    for (int id : kCtseButtonIds)
        SetResize(UINT(id), CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* close = GetDlgItem(IDCANCEL);
    if (ok && close)
        AlignButton(GetSafeHwnd(), {ok->GetSafeHwnd()}, close->GetSafeHwnd());

    // The model must be opened before its columns are read, and the columns must exist before
    // LoadList fills cells by column index.
    m_model.Open();
    for (const std::string& column : m_model.Columns())
        m_list.AddColumn(CString::FromUtf8(column).GetString(), 100, TIG_CELL_TEXT, 0);
    LoadList();

    CQDImageListArray* lists = GetImageListArray();
    for (size_t k = 0; k < m_buttons.size(); ++k) {
        if (!m_buttons[k].SubclassDlgItem(UINT(kCtseButtonIds[k]), this) || !lists)
            continue;
        if (HICON icon = lists->GetImageIndex(kCtseIconList, kCtseIcons[k]))
            m_buttons[k].SetIcon(icon, CSize(16, 16));
    }
    if (m_caption.SubclassDlgItem(lumide::kIdCtseCaption, this))
        (void)m_caption.SetCaptionFontWeight(700);
    return TRUE;
}

// Rebuilds the list from the model, adding rows in model order so that a list row index is also a
// model row index. The old rows go, so callers read the focus or selection before they call this.
void CDlgCtse::LoadList()
{
    // While this is set, OnNotify does not write value changes back to the model.
    m_loading = true;
    m_list.ResetContent(FALSE);
    const int columns = int(m_model.Columns().size());
    for (int r = 0; r < m_model.RowCount(); ++r) {
        const int row = m_list.AddRow(nullptr, FALSE);
        for (int c = 0; c < columns; ++c)
            m_list.SetCellData(row, c, CString::FromUtf8(m_model.Cell(r, c)).GetString());
    }
    m_list.Populate();
    m_list.RefreshRowNumber(0);
    m_loading = false;
}

void CDlgCtse::FocusRow(int row)
{
    if (row < 0)
        return;
    m_list.SetCurCell(row, 0);
    m_list.EnsureVisible(row, 0);
    m_list.SetFocus();
}

// The selection is held by cell, so a row appears once for each selected cell. Selected cells in
// rows 4, 1 and 4 give {1, 4} after the sort, which unique needs because it drops adjacent
// duplicates only.
std::vector<int> CDlgCtse::RowsWithSelection()
{
    std::vector<int> rows;
    for (CXTPReportRecordItem* item : m_list.GetSelectedItems())
        if (item && item->GetRecord())
            rows.push_back(item->GetRecord()->GetIndex());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

BOOL CDlgCtse::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (int(LOWORD(wParam))) {
        case lumide::kIdCtseAdd: {
            const int row = m_model.AddRow();
            LoadList();
            FocusRow(row);
            return TRUE;
        }
        case lumide::kIdCtseInsert: {
            // The focused row is taken from the list before LoadList empties it; the model returns
            // the row to focus afterwards.
            const int row = m_model.InsertRow(m_list.GetFocusRow());
            LoadList();
            FocusRow(row);
            return TRUE;
        }
        case lumide::kIdCtseDelete:
            m_model.DeleteRows(RowsWithSelection());
            LoadList();
            m_list.SetFocus();
            return TRUE;
        default:
            break;
        }
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}

BOOL CDlgCtse::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->hwndFrom == m_list.GetSafeHwnd() && header->code == XTP_NM_REPORT_VALUECHANGED) {
        const auto* record = reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lParam);
        const int fixed = m_list.GetFixedColumnCount();
        // Fixed columns are not model data. With one fixed column, item index 3 is model column 2,
        // and a change at index 0 is ignored.
        if (!m_loading && record->pItem && record->pItem->GetRecord() && record->pItem->GetIndex() >= fixed) {
            const int row = record->pItem->GetRecord()->GetIndex();
            const int column = record->pItem->GetIndex() - fixed;
            CString text;
            (void)m_list.GetCellData(row, column, text);
            m_model.ChangeCell(row, column, text.ToUtf8());
        }
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CDlgCtse::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        const bool inList = pMsg->hwnd == m_list.GetSafeHwnd();
        const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
        // Return and F2 go straight to the list, bypassing the dialog's own key handling, which
        // would take Return for the default button.
        if (inList && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_F2)) {
            ::TranslateMessage(pMsg);
            ::DispatchMessageW(pMsg);
            return TRUE;
        }
        if (inList && pMsg->wParam == VK_DELETE) {
            // One row reported as selected is enough to take the same path as the Delete button,
            // which removes the rows from RowsWithSelection; otherwise only the cells' text is
            // cleared.
            bool wholeRows = false;
            for (int r = 0; r < m_list.GetRowCount() && !wholeRows; ++r)
                wholeRows = m_list.IsRowSelected(r);
            if (wholeRows)
                (void)OnCommand(MAKEWPARAM(lumide::kIdCtseDelete, BN_CLICKED), 0);
            else
                m_list.ClearItemText();
            return TRUE;
        }
        // Ctrl+V pastes into the list, and nowhere else.
        if (ctrl && pMsg->wParam == 'V') {
            if (inList)
                m_list.OnEditPaste();
            return TRUE;
        }
    }
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CDlgCtse::OnOK()
{
    // When the model does not accept, the dialog stays open with its contents as they are.
    if (m_model.Accept())
        EndDialog(IDOK);
}

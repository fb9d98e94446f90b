// The bind item editor (DlgEditBindItem.h).
#include "lumide/contents/ui/DlgEditBindItem.h"

#include "lumide/resources/ContentsEditorResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumuikit/KitMessages.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>

using lumide::contents::BindItemModel;
using lumide::contents::BindRow;

namespace {

// The grid's window style, as the placeholder's place gets it.
constexpr DWORD kBindGridStyle = 0x50810115;
constexpr int kBindColumnWidth = 100;

// The default case serves ColumnIdColumn and every index outside the five columns as well. The
// result refers into the row itself, so a caller that is about to change the row has to copy the
// text first, as OnNotify does.
const std::string& BindCell(const BindRow& row, int column)
{
    switch (column) {
    case BindItemModel::IdColumn: return row.id;
    case BindItemModel::ObjectColumn: return row.object;
    case BindItemModel::PropertyColumn: return row.property;
    case BindItemModel::DatasetColumn: return row.dataset;
    default: return row.column;
    }
}

}  // namespace

// The dialog hands itself to the model as its ContentsHost, so the model's messages open on this
// window while its other questions are passed on to the site. The site is held by reference and
// must outlive the dialog.
CDlgEditBindItem::CDlgEditBindItem(CWnd* pParent, lumide::contents::ContentsHost& site, CTiFDLItem* form, Mode mode)
    : CQDResizeDialog(lumide::kIdBindItemDialog, pParent, 0), m_site(site), m_model(*this, form, mode)
{
    lumide::RegisterContentsEditorResources();
}

CDlgEditBindItem::~CDlgEditBindItem() = default;

// Takes effect only when called before the dialog opens, because OnInitDialog reads the presets
// once. Four empty strings count as no presets; a single filled one is enough to set the flag.
void CDlgEditBindItem::SetPresets(std::string compId, std::string propId, std::string datasetId, std::string columnId)
{
    m_presets[0] = std::move(compId);
    m_presets[1] = std::move(propId);
    m_presets[2] = std::move(datasetId);
    m_presets[3] = std::move(columnId);
    m_hasPresets = !(m_presets[0].empty() && m_presets[1].empty() && m_presets[2].empty() && m_presets[3].empty());
}

BOOL CDlgEditBindItem::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (ok && cancel)
        AlignButton(GetSafeHwnd(), {ok->GetSafeHwnd()}, cancel->GetSafeHwnd());
    CRect place;
    // The placeholder only marks where the grid goes. Its rectangle comes in screen coordinates
    // and is needed in the dialog's, and it is destroyed because the grid takes over its control
    // id.
    if (CWnd* marker = GetDlgItem(lumide::kIdBindItemGrid)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
        marker->DestroyWindow();
    }
    SetResize(lumide::kIdBindItemAdd, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    SetResize(lumide::kIdBindItemDelete, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    // Opened before the grid is built, since the title, the second column's caption and the
    // drop-down lists are taken from the model.
    m_model.Open();
    const bool createMode = m_model.CreateMode();
    if (createMode)
        SetWindowText(u"Create Component & Bind Item");
    if (!m_grid.Create(place, this, lumide::kIdBindItemGrid, kBindGridStyle, TIR_CONTROL_GRID))
        return TRUE;
    SetResize(lumide::kIdBindItemGrid, m_grid.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    m_grid.AddColumn(u"Bind ID", kBindColumnWidth, TIG_CELL_TEXT, 0);
    m_grid.AddColumn(createMode ? u"Object Type" : u"Object", kBindColumnWidth, TIG_CELL_COMBOLIST, 0);
    m_grid.AddColumn(u"Property", kBindColumnWidth, TIG_CELL_COMBOLIST, 0);
    m_grid.AddColumn(u"Dataset", kBindColumnWidth, TIG_CELL_COMBO, 0);
    m_grid.AddColumn(u"Column ID", kBindColumnWidth, TIG_CELL_COMBO, 0);
    // The object and dataset lists are the same for every row and are set once. The other two
    // depend on the row and stay empty until OnNotify fills them.
    SetColumnList(BindItemModel::ObjectColumn, m_model.ObjectList());
    SetColumnList(BindItemModel::PropertyColumn, "");
    SetColumnList(BindItemModel::DatasetColumn, m_model.DatasetList());
    SetColumnList(BindItemModel::ColumnIdColumn, "");
    if (m_hasPresets)
        (void)m_model.ApplyPresets(m_presets[0], m_presets[1], m_presets[2], m_presets[3]);
    LoadRows();
    if (m_hasPresets && !m_model.Rows().empty()) {
        const int row = int(m_model.Rows().size()) - 1;
        const BindRow& last = m_model.Rows().back();
        // Picks the cell where typing goes on. With a dataset or a column given it is Column ID
        // (4), with only object and property given it is Dataset (3), and without a property it is
        // Object (1), even when the object is already filled.
        const int column = last.column.empty() ? (last.dataset.empty() ? (last.property.empty() ? 1 : 3) : 4) : 4;
        m_grid.SetCurCell(row, column);
        m_grid.SetFocus();
        // FALSE tells the dialog manager that the focus is already set; TRUE would move it to the
        // first control.
        return FALSE;
    }
    return TRUE;
}

// The list belongs to the whole column rather than to one cell, so a row's own list has to be set
// again each time before it opens.
void CDlgEditBindItem::SetColumnList(int column, const std::string& list)
{
    // The column's list grows with each set: cleared first, and set even
    // when empty so that the cell keeps its drop-down button.
    (void)m_grid.ClearCellList(column);
    (void)m_grid.SetCellList(-1, column, CString::FromUtf8(list).GetString());
}

// Rebuilds the grid from the model in the same order, so that a record's index is also the model's
// row index. OnCommand and OnNotify rely on that match. The flag keeps cell changes made while
// filling from being sent back to the model as edits.
void CDlgEditBindItem::LoadRows()
{
    m_loading = true;
    m_grid.ResetContent(FALSE);
    for (size_t r = 0; r < m_model.Rows().size(); ++r) {
        (void)m_grid.AddRow(nullptr, FALSE);
        ShowRow(int(r));
    }
    m_grid.Populate();
    m_grid.RefreshRowNumber(0);
    m_loading = false;
}

void CDlgEditBindItem::ShowRow(int row)
{
    const BindRow& cells = m_model.Rows()[size_t(row)];
    for (int c = 0; c < 5; ++c)
        m_grid.SetCellData(row, c, CString::FromUtf8(BindCell(cells, c)).GetString());
}

BOOL CDlgEditBindItem::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == lumide::kIdBindItemAdd) {
        // The model gets the row first and the grid is rebuilt from it; only then does the
        // returned index exist in the grid.
        const int row = m_model.AddRow();
        LoadRows();
        m_grid.SetCurCell(row, 0);
        m_grid.EnsureVisible(row, 0);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == lumide::kIdBindItemDelete) {
        // The indexes are gathered before anything is deleted, as LoadRows replaces the records.
        // The selection is a list of items, so a row with several selected cells can appear more
        // than once in the vector.
        std::vector<int> rows;
        for (CXTPReportRecordItem* item : m_grid.GetSelectedItems())
            if (item && item->GetRecord())
                rows.push_back(item->GetRecord()->GetIndex());
        m_model.DeleteRows(rows);
        LoadRows();
        return TRUE;
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}

BOOL CDlgEditBindItem::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || header->hwndFrom != m_grid.GetSafeHwnd())
        return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
    const auto* record = reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lParam);
    // The grid's fixed columns are counted in its item indexes but not in the model's columns.
    // With one fixed column, item 3 is model column 2, the property.
    const int fixed = m_grid.GetFixedColumnCount();
    if (header->code == XTP_NM_REPORT_CREATEBUTTONS && record->pRow && record->pRow->GetRecord() && record->pColumn) {
        // A list is about to open: the Property and Column ID lists are the
        // row's own.
        const int row = record->pRow->GetRecord()->GetIndex();
        const int column = record->pColumn->GetItemIndex() - fixed;
        if (column == BindItemModel::PropertyColumn) {
            if (m_model.Rows()[size_t(row)].object.empty())
                SetColumnList(column, "");
            else
                SetColumnList(column, m_model.PropertyList(row));
        } else if (column == BindItemModel::ColumnIdColumn) {
            if (m_model.Rows()[size_t(row)].dataset.empty())
                SetColumnList(column, "");
            else
                SetColumnList(column, m_model.ColumnList(row));
        }
    } else if (header->code == XTP_NM_REPORT_VALUECHANGED && !m_loading && record->pItem &&
               record->pItem->GetRecord() && record->pItem->GetIndex() >= fixed) {
        // The edit is already in the grid at this point; the model is told afterwards and has the
        // last word on what the row shows.
        const int row = record->pItem->GetRecord()->GetIndex();
        const int column = record->pItem->GetIndex() - fixed;
        CString text;
        (void)m_grid.GetCellData(row, column, text);
        if (row < int(m_model.Rows().size())) {
            // A copy, because ChangeCell may alter the very row that BindCell refers into.
            const std::string old = BindCell(m_model.Rows()[size_t(row)], column);
            (void)m_model.ChangeCell(row, column, text.ToUtf8(), old);
            // All five cells are written back from the model whatever ChangeCell returned, so a
            // refused text disappears and changes to neighbouring cells show up.
            ShowRow(row);
            m_grid.RedrawControl();
        }
    }
    if (pResult)
        *pResult = 0;
    return TRUE;
}

BOOL CDlgEditBindItem::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_grid.GetSafeHwnd()) {
        // Applies only when the grid window itself has the key. In an open cell editor with its
        // own window, Delete still edits the text.
        if (pMsg->wParam == VK_DELETE) {
            m_grid.ClearItemText();
            return TRUE;
        }
        // Sent straight to the grid, so that the dialog's own key handling does not get to see F2.
        if (pMsg->wParam == VK_F2) {
            ::TranslateMessage(pMsg);
            ::DispatchMessageW(pMsg);
            return TRUE;
        }
    }
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CDlgEditBindItem::OnOK()
{
    // 1 closes with IDOK and -1 closes as if cancelled; with any other result the dialog stays
    // open and the rows are kept.
    switch (m_model.Accept()) {
    case 1: EndDialog(IDOK); break;
    case -1: EndDialog(IDCANCEL); break;
    default: break;
    }
}

void CDlgEditBindItem::ShowMessage(const std::string& text, const std::string& caption, unsigned icon)
{
    (void)MsgBox(GetSafeHwnd(), CString::FromUtf8(text), CString::FromUtf8(caption).GetString(), MB_OK | icon);
}

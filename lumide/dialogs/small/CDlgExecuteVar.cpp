// The quick view's variables window (CDlgExecuteVar.h).
#include "lumide/dialogs/small/CDlgExecuteVar.h"

#include "lumide/resources/DialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

using lumide::dialogs::ExecuteVar;
using lumide::dialogs::VariableRow;

// Lets the user edit id and value pairs in a grid and turns them into one text on OK. The grid's
// cells are the only store while the window is open: Rows reads them afresh for OnAdd, which needs
// the ids in use, and for OnOK, which puts the joined text into m_text. The two buttons arrive
// through the message map, while F2 and Delete are caught in PreTranslateMessage, before normal
// dispatch.
LUM_BEGIN_MESSAGE_MAP(CDlgExecuteVar, CDialog)
    LUM_ON_BN_CLICKED(lumide::kIdExecuteVarAdd, OnAdd)
    LUM_ON_BN_CLICKED(lumide::kIdExecuteVarDelete, OnDelete)
LUM_END_MESSAGE_MAP()

CDlgExecuteVar::CDlgExecuteVar(CWnd* pParent) : CDialog(lumide::kIdExecuteVarDialog, pParent)
{
    lumide::RegisterDialogsResources();
}

BOOL CDlgExecuteVar::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, lumide::kIdExecuteVarAdd), ::GetDlgItem(m_hWnd, lumide::kIdExecuteVarDelete)},
                0);
    m_add.SubclassDlgItem(lumide::kIdExecuteVarAdd, this);
    m_delete.SubclassDlgItem(lumide::kIdExecuteVarDelete, this);
    m_add.SetTooltipText(u"Add New");
    m_delete.SetTooltipText(u"Delete");
    m_add.EnableToolTips(TRUE);
    m_delete.EnableToolTips(TRUE);
    HWND placeholder = ::GetDlgItem(m_hWnd, lumide::kIdExecuteVarGrid);
    // The placeholder lends the grid its rectangle and its id. The rectangle comes in screen
    // coordinates and is mapped to the dialog's as two points; the placeholder goes before the
    // grid is made, so that the id belongs to one control at a time.
    RECT place{};
    ::GetWindowRect(placeholder, &place);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
    ::DestroyWindow(placeholder);
    if (!m_grid.Create(place, this, lumide::kIdExecuteVarGrid, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                       TIR_CONTROL_GRID)) {
        // Without a grid there is nothing to edit, so the dialog ends as if cancelled.
        EndDialog(IDCANCEL);
        return FALSE;
    }
    m_grid.AddColumn(u"ID", 80, TIG_CELL_TEXT, 0);
    m_grid.AddColumn(u"Value", 150, TIG_CELL_TEXT, 0);
    return TRUE;
}

std::vector<VariableRow> CDlgExecuteVar::Rows()
{
    std::vector<VariableRow> rows;
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        CString id, value;
        m_grid.GetCellData(row, 0, id);
        m_grid.GetCellData(row, 1, value);
        rows.push_back({id.ToUtf8(), value.ToUtf8()});
    }
    return rows;
}

void CDlgExecuteVar::OnAdd()
{
    // Fills a gap first: with ExeVar0 and ExeVar2 in the grid, the new row is named ExeVar1. Its
    // value is left for the user.
    const std::string id = ExecuteVar::NextId(Rows());
    const int row = m_grid.AddRow();
    m_grid.SetCellData(row, 0, CString::FromUtf8(id.c_str()));
    m_grid.EnsureVisible(row, 1);
    m_grid.SetFocus();
}

void CDlgExecuteVar::OnDelete()
{
    // Runs from the last row to the first, because a deletion moves the later rows up: with rows 1
    // and 2 selected, counting upwards would delete row 1 and then step over the old row 2.
    for (int row = m_grid.GetRowCount() - 1; row >= 0; --row)
        if (m_grid.IsCellSelected(row, 0) || m_grid.IsCellSelected(row, 1))
            m_grid.DeleteRow(row);
    m_grid.RefreshRowNumber(0);
    m_grid.Invalidate();
}

void CDlgExecuteVar::OnDeleteKey()
{
    // Becomes true when at least one row is selected and each row has both of its cells selected
    // or neither. If row 0 is fully selected but row 2 only in its value, the loop stops with
    // false, and all three cells are emptied while both rows stay.
    bool whole = false;
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        const bool id = m_grid.IsCellSelected(row, 0) != FALSE;
        const bool value = m_grid.IsCellSelected(row, 1) != FALSE;
        if (id != value) {
            whole = false;
            break;
        }
        whole = whole || id;
    }
    if (whole) {
        OnDelete();
        return;
    }
    for (int row = 0; row < m_grid.GetRowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            if (m_grid.IsCellSelected(row, column))
                m_grid.SetCellData(row, column, u"");
    m_grid.Invalidate();
}

BOOL CDlgExecuteVar::PreTranslateMessage(MSG* pMsg)
{
    // The target must be the grid's own window, so keys meant for another control keep their usual
    // meaning. The handle is tested first because messages can pass here before the grid exists.
    if (pMsg->message == WM_KEYDOWN && m_grid.GetSafeHwnd() != nullptr && pMsg->hwnd == m_grid.GetSafeHwnd()) {
        if (pMsg->wParam == VK_F2) {
            // Hands F2 straight to the grid; the TRUE that follows stops the message from being
            // dispatched a second time.
            m_grid.SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        if (pMsg->wParam == VK_DELETE) {
            OnDeleteKey();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CDlgExecuteVar::OnOK()
{
    m_text = ExecuteVar::Text(Rows());
    EndDialog(IDOK);
}

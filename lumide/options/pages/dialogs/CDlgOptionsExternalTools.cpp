// The External Tools page and its add dialog (CDlgOptionsExternalTools.h).
#include "lumide/options/pages/dialogs/CDlgOptionsExternalTools.h"

#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/resources/OptionsResources.h"
#include "lumuikit/KitMessages.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <iterator>
#include <vector>

using namespace lumide;
using optpages::OptExternalToolsPage;

namespace {

constexpr int kColumnWidths[3] = {100, 250, 100};

std::string ItemText(CWnd& dialog, int id)
{
    CString text;
    (void)dialog.GetDlgItemText(id, text);
    return text.ToUtf8();
}

// The file chooser of both browse buttons, where the last choice was made.
bool ChooseExecutable(std::string& chosen)
{
    Cy_XString path;
    const std::string& last = OptExternalToolsPage::LastChosenExecutable();
    if (!CTiFile::GetFilePath(Cy_XString("Select External Tool File"), Cy_XString("EXE file (*.exe)|*.exe||"),
                              Cy_XString(last.c_str()), path, 1, 0) ||
        path.IsEmpty())
        return false;
    chosen = path.GetString();
    OptExternalToolsPage::LastChosenExecutable() = chosen;
    return true;
}

}  // namespace

// ---- Add External Tool ----

LUM_BEGIN_MESSAGE_MAP(CDlgAddExternalTool, CXTPResizeDialog)
LUM_ON_BN_CLICKED(kIdAddToolBrowse, OnBrowse)
LUM_END_MESSAGE_MAP()

CDlgAddExternalTool::CDlgAddExternalTool(OptExternalToolsPage& page, CWnd* pParent)
    : CXTPResizeDialog(kIdAddExternalToolDialog, pParent, 0), m_page(page)
{
    RegisterIdeResources();
    RegisterOptionsResources();
}

BOOL CDlgAddExternalTool::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    const HWND self = GetSafeHwnd();
    InstallAppSmallIcon(self);
    AlignButton(self, {::GetDlgItem(self, IDCANCEL), ::GetDlgItem(self, IDOK)}, 1);
    (void)m_browse.SubclassDlgItem(kIdAddToolBrowse, this);
    m_browse.SetTheme(new CTiPathButtonTheme);
    AlignExpandButton(self, ::GetDlgItem(self, kIdAddToolPath), m_browse.GetSafeHwnd());
    return TRUE;
}

void CDlgAddExternalTool::OnBrowse()
{
    std::string chosen;
    if (ChooseExecutable(chosen))
        SetDlgItemText(kIdAddToolPath, CString(chosen.c_str()));
}

void CDlgAddExternalTool::OnOK()
{
    m_id = ItemText(*this, kIdAddToolId);
    m_path = ItemText(*this, kIdAddToolPath);
    m_arg = ItemText(*this, kIdAddToolArgument);
    if (!m_page.CheckTool(-1, OptExternalToolsPage::kId, m_id) ||
        !m_page.CheckTool(-1, OptExternalToolsPage::kPath, m_path))
        return;
    EndDialog(IDOK);
}

// ---- External Tools page ----

LUM_BEGIN_MESSAGE_MAP(CDlgOptionsExternalTools, CDlgOptionsPage)
LUM_ON_BN_CLICKED(kIdOptToolsAdd, OnAdd)
LUM_ON_BN_CLICKED(kIdOptToolsDelete, OnDelete)
LUM_END_MESSAGE_MAP()

CDlgOptionsExternalTools::CDlgOptionsExternalTools(OptExternalToolsPage& model)
    : CDlgOptionsPage(kIdOptExternalToolsPage, model), m_page(model)
{
}

void CDlgOptionsExternalTools::ShowModel()
{
    const HWND self = GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, kIdOptToolsAdd), ::GetDlgItem(self, kIdOptToolsDelete)}, 0);
    LOGFONTW caption{};
    caption.lfHeight = -11;
    caption.lfWeight = 700;
    constexpr char16_t kFace[] = u"MS Shell Dlg";
    std::copy(std::begin(kFace), std::end(kFace), caption.lfFaceName);
    if (m_captionFont.CreateFontIndirect(&caption))
        (void)SendDlgItemMessage(kIdOptToolsCaption, WM_SETFONT, WPARAM(m_captionFont.GetSafeHandle()), TRUE);
    if (m_grid.GetSafeHwnd() == nullptr) {
        RECT place{};
        ::GetWindowRect(::GetDlgItem(self, kIdOptToolsPlace), &place);
        ScreenToClient(&place);
        if (m_grid.Create(place, this, UINT(kIdOptToolsGrid), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                          TIR_CONTROL_GRID)) {
            (void)m_grid.AddColumn(u"ID", kColumnWidths[0], TIG_CELL_TEXT, 0);
            (void)m_grid.AddColumn(u"Path", kColumnWidths[1], TIG_CELL_BUTTON, 0);
            (void)m_grid.AddColumn(u"Argument", kColumnWidths[2], TIG_CELL_TEXT, 0);
        }
    }
    ShowRows();
}

void CDlgOptionsExternalTools::ShowRows()
{
    if (m_grid.GetSafeHwnd() == nullptr)
        return;
    m_grid.ResetContent(FALSE);
    for (const optpages::ExternalToolRow& tool : m_page.rows) {
        const int row = m_grid.AddRow(nullptr, FALSE);
        (void)m_grid.SetCellData(row, OptExternalToolsPage::kId, CString::FromUtf8(tool.id).GetString());
        (void)m_grid.SetCellData(row, OptExternalToolsPage::kPath, CString::FromUtf8(tool.path).GetString());
        (void)m_grid.SetCellData(row, OptExternalToolsPage::kArgument, CString::FromUtf8(tool.arg).GetString());
    }
    m_grid.RefreshRowNumber(0);
    m_grid.Populate();
    UpdateButtons();
}

void CDlgOptionsExternalTools::UpdateButtons()
{
    m_page.selected = -1;
    if (m_grid.GetSafeHwnd() != nullptr) {
        for (int r = 0; r < m_grid.GetRowCount() && m_page.selected < 0; ++r)
            if (m_grid.IsRowSelected(r))
                m_page.selected = r;
        if (m_page.selected < 0 && m_grid.GetFocusRow() >= 0 && m_grid.GetFocusRow() < m_grid.GetRowCount())
            m_page.selected = m_grid.GetFocusRow();
    }
    Enable(kIdOptToolsDelete, m_page.DeleteEnabled());
}

BOOL CDlgOptionsExternalTools::PreTranslateMessage(MSG* pMsg)
{
    UpdateButtons();
    return CDlgOptionsPage::PreTranslateMessage(pMsg);
}

void CDlgOptionsExternalTools::OnAdd()
{
    CDlgAddExternalTool dialog(m_page, this);
    if (dialog.DoModal() != IDOK || !m_page.AddTool(dialog.m_id, dialog.m_path, dialog.m_arg))
        return;
    ShowRows();
    if (m_grid.GetRowCount() > 0) {
        m_grid.SetSelectedRowItems(m_grid.GetRowCount() - 1, FALSE);
        m_grid.SetFocus();
    }
    UpdateButtons();
}

void CDlgOptionsExternalTools::OnDelete()
{
    std::vector<int> rows;
    for (int r = 0; r < m_grid.GetRowCount(); ++r)
        if (m_grid.IsRowSelected(r))
            rows.push_back(r);
    if (rows.empty() && m_page.selected >= 0)
        rows.push_back(m_page.selected);
    if (rows.empty())
        return;
    m_page.DeleteRows(rows);
    ShowRows();
}

BOOL CDlgOptionsExternalTools::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->code == XTP_NM_REPORT_VALUECHANGED && header->hwndFrom == m_grid.GetSafeHwnd()) {
        CXTPReportRecordItem* item = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam)->pItem;
        if (item != nullptr && item->GetRecord() != nullptr) {
            const int row = item->GetRecord()->GetIndex();
            const int column = item->GetIndex() - m_grid.GetFixedColumnCount();
            CString text;
            (void)m_grid.GetCellData(row, column, text);
            // A refused text gives way to the stored one.
            if (!m_page.EditCell(row, column, text.ToUtf8()) && row < int(m_page.rows.size())) {
                const optpages::ExternalToolRow& tool = m_page.rows[size_t(row)];
                const std::string& stored = column == OptExternalToolsPage::kId     ? tool.id
                                            : column == OptExternalToolsPage::kPath ? tool.path
                                                                                    : tool.arg;
                (void)m_grid.SetCellData(row, column, CString::FromUtf8(stored).GetString());
                m_grid.Populate();
            }
        }
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    return CDlgOptionsPage::OnNotify(wParam, lParam, pResult);
}

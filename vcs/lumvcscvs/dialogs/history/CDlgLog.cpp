// The history dialog (CDlgLog.h).
#include "dialogs/history/CDlgLog.h"

#include "core/CCvsProc.h"
#include "execute/CDlgExecute.h"
#include "paths/CvsPaths.h"
#include "resources/CvsResources.h"
#include "runner/CvsCommands.h"
#include "runner/CvsRunner.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/object/CCmdUI.h"
#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/dialog/DialogManager.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMenu.h"

#include <filesystem>

namespace lumcvs {

namespace {

// Fills a tree list from a parsed cvs log and runs cvs for the revisions selected in it. The
// caller sets the log, the file and the cvs paths before DoModal, as OnInitDialog parses the log
// and adds one item for each model row, in the model's order. That order links the two: RowNumber
// goes from a shown row to its item and on to the model row. The menu commands take their rows
// from SelectedRows, which leaves HEAD out, and ask cvs for a revision by its label, while
// temporary copies are named by number.
constexpr UINT kHistoryErrorBox = 0x10;
constexpr const char16_t* kHistoryPlacement = u"CVS\\InformationViewer1";

struct HistoryColumn {
    const char16_t* title;
    int width;
};
// The order is tied to OnInitDialog: column 0 holds the tree label, and its texts array fills
// columns 1 to 5 from date to comment.
constexpr HistoryColumn kHistoryColumns[] = {{u"Revision", 100}, {u"Date", 130},   {u"Author", 80},
                                      {u"State", 80},     {u"Changes", 80}, {u"Comment", 130}};

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgLog, CXTPResizeDialog)
    LUM_ON_NOTIFY(TLN_SEL_CHANGED, IDC_CVS_HISTORY_LIST, OnSelectionChanged)
    LUM_ON_COMMAND(ID_CVS_GET_REVISION, OnGetRevision)
    LUM_ON_COMMAND(ID_CVS_SAVE_REVISION, OnSaveRevision)
    LUM_ON_COMMAND(ID_CVS_DIFF_REVISIONS, OnDiff)
    LUM_ON_UPDATE_COMMAND_UI(ID_CVS_GET_REVISION, OnUpdateGetOrSave)
    LUM_ON_UPDATE_COMMAND_UI(ID_CVS_SAVE_REVISION, OnUpdateGetOrSave)
    LUM_ON_UPDATE_COMMAND_UI(ID_CVS_DIFF_REVISIONS, OnUpdateDiff)
    LUM_ON_WM_CONTEXTMENU()
LUM_END_MESSAGE_MAP()

CDlgLog::CDlgLog(CCvsProc& owner, CWnd* parent) : CXTPResizeDialog(IDD_CVS_HISTORY, parent), m_owner(owner) {}

BOOL CDlgLog::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), ::GetDlgItem(GetSafeHwnd(), IDOK)}, 1);
    // The tree list takes the place the template keeps for it.
    CRect place;
    // The rectangle is read before the placeholder is destroyed and turned into client
    // coordinates, which a child window is created in. The placeholder goes first because the list
    // takes over its control ID.
    if (CWnd* placeholder = GetDlgItem(IDC_CVS_HISTORY_LIST)) {
        placeholder->GetWindowRect(&place);
        ScreenToClient(&place);
        placeholder->DestroyWindow();
    }
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, place, this, IDC_CVS_HISTORY_LIST);
    m_list.SetStyle(m_list.GetStyle() | TLC_MULTI_SELECT);
    for (const HistoryColumn& column : kHistoryColumns)
        m_list.InsertColumn(column.title, 0x00104144, column.width);
    ShowHead();
    SetDlgItemText(IDC_CVS_HISTORY_COMMENT, CString());
    m_model.Parse(m_strLog);
    for (const RevisionRow& row : m_model.Rows()) {
        // A datum of -1 (HEAD and branch rows) passes through DWORD as 0xFFFFFFFF and reads back
        // as -1 in OnSelectionChanged, where it means no comment.
        const int index = m_list.AddItem(row.text, 2, row.level, DWORD(row.datum));
        const CString* texts[] = {&row.date, &row.author, &row.state, &row.changes, &row.comment};
        for (int column = 0; column < 5; ++column)
            m_list.SetItemText(index, column + 1, *texts[column]);
    }
    // The points say what share of the dialog's growth each corner follows: the list stretches
    // both ways, the comment box stays at the bottom and widens, and OK moves by half the added
    // width.
    SetResize(IDC_CVS_HISTORY_HEAD, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(IDC_CVS_HISTORY_LIST, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDC_CVS_HISTORY_COMMENT_LABEL, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    SetResize(IDC_CVS_HISTORY_COMMENT, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    SetResize(IDOK, CXTPResizePoint(0.5f, 1), CXTPResizePoint(0.5f, 1));
    AutoLoadPlacement(kHistoryPlacement);
    return TRUE;
}

void CDlgLog::ShowHead()
{
    CString head;
    head.Format(u"[%s] - [Working revision %s]", m_strFile.GetString(),
                m_owner.GetRevision(m_strFile, TRUE).GetString());
    SetDlgItemText(IDC_CVS_HISTORY_HEAD, head);
}

std::vector<int> CDlgLog::SelectedRows(bool* head) const
{
    std::vector<int> rows;
    if (head)
        *head = false;
    for (int row = 0; row < m_list.GetVisibleCount(); ++row) {
        if (!m_list.CTreeListCtrl::GetItemState(row, TLIS_SELECTED))
            continue;
        // Row 0 is HEAD, the first row Parse adds. It is reported apart and kept out of the
        // result: with rows 0 and 3 selected the result is {3} and head is true.
        if (row == 0) {
            if (head)
                *head = true;
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}

bool CDlgLog::CanGetOrSave() const
{
    bool head = false;
    // The size alone is not enough: HEAD together with one revision also gives one row.
    return SelectedRows(&head).size() == 1 && !head;
}

bool CDlgLog::CanDiff() const
{
    bool head = false;
    const size_t count = SelectedRows(&head).size();
    return (count == 1 || count == 2) && !head;
}

CString CDlgLog::RowRevision(int row) const
{
    return m_list.CTreeListCtrl::GetItemText(row, 0);
}

void CDlgLog::OnSelectionChanged(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    // Cleared first, so that an empty selection, HEAD alone or a branch row leaves no old comment
    // behind. With several rows the uppermost one counts.
    SetDlgItemText(IDC_CVS_HISTORY_COMMENT, CString());
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    const int datum = m_list.GetItemData(rows.front());
    if (datum >= 0 && datum < m_model.Comments().GetSize())
        SetDlgItemText(IDC_CVS_HISTORY_COMMENT, m_model.Comments()[datum]);
}

void CDlgLog::OnContextMenu(CWnd* window, CPoint point)
{
    if (!window || window->GetSafeHwnd() != m_list.GetSafeHwnd())
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_CVS_HISTORY_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    CXTPPopupBar* bar = popup ? CXTPPopupBar::CreatePopupBar(nullptr) : nullptr;
    if (!bar)
        return;
    if (bar->LoadMenu(popup, TRUE))
        CXTPCommandBars::TrackPopupMenu(bar, 0, point.x, point.y, this);
    bar->InternalRelease();
}

void CDlgLog::OnUpdateGetOrSave(CCmdUI* ui)
{
    ui->Enable(CanGetOrSave() ? TRUE : FALSE);
}

void CDlgLog::OnUpdateDiff(CCmdUI* ui)
{
    ui->Enable(CanDiff() ? TRUE : FALSE);
}

void CDlgLog::ShowError(const CString& output)
{
    if (!output.IsEmpty())
        MsgBox(GetSafeHwnd(), output, kCaption, kHistoryErrorBox);
}

void CDlgLog::OnGetRevision()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    CDlgExecute job;
    job.m_nKind = kJobUpdateRevision;
    job.m_strCvsPath = m_strCvsPath;
    job.m_strCvsRoot = m_strCvsRoot;
    job.m_arrFiles.Add(m_strFile);
    job.m_strRevision = RowRevision(rows.front());
    job.DoModal();
    // The update may have changed the working revision, so the title line is built again.
    if (job.m_nResult)
        ShowHead();
}

CString CDlgLog::RowNumber(int row) const
{
    // A shown row is no index into the model once part of the tree is collapsed: with two items
    // hidden above it, shown row 3 is item 5. A row without a model entry gives an empty string,
    // which RevisionCopyPath refuses.
    const int index = m_list.IndexOf(m_list.GetTreeListItem(row));
    return index >= 0 && size_t(index) < m_model.Rows().size() ? m_model.Rows()[size_t(index)].revision : CString();
}

// The copy is named by the row's number, as RevisionCopyPath takes digits and dots only, while cvs
// is asked for the label, which can be a symbolic name. The caller owns the returned file and has
// to remove it.
CString CDlgLog::FetchRevision(int row, const CString& folder, const CString& name)
{
    const CString temporary = m_owner.GetTempFolder();
    const CString copy = temporary.IsEmpty()
                             ? CString()
                             : RevisionCopyPath(temporary, RowNumber(row),
                                                name);
    if (copy.IsEmpty())
        return CString();
    CString output;
    if (RunCvsCommand(m_strCvsPath, m_strCvsRoot, folder,
                      FetchRevisionLine(m_strCvsPath, m_strCvsRoot, RowRevision(row), name), output, nullptr, copy) &&
        !HasCvsError(output))
        return copy;
    // A failed run may leave a partial file behind. The error_code form does not throw if the
    // removal fails.
    std::error_code ignored;
    std::filesystem::remove(copy.ToUtf8(), ignored);
    ShowError(output);
    return CString();
}

void CDlgLog::OnSaveRevision()
{
    CString folder;
    CString name;
    const std::vector<int> rows = SelectedRows();
    if (!SplitPath(m_strFile, folder, name) || rows.empty())
        return;
    const CString revision = RowRevision(rows.front());
    CString proposed;
    // Revision 1.2 of main.c is proposed as "1.2_main.c"; a row labelled with a symbolic name
    // brings that name instead.
    proposed.Format(u"%s_%s", revision.GetString(), name.GetString());
    CFileDialog chooser(FALSE, u"*.*", proposed, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, u"All files (*.*)|*.*||",
                        this);
    chooser.m_ofn.lpstrTitle = u"Save selected revision";
    if (chooser.DoModal() != IDOK)
        return;
    CString output;
    if (!RunCvsCommand(m_strCvsPath, m_strCvsRoot, folder, FetchRevisionLine(m_strCvsPath, m_strCvsRoot, revision, name),
                       output, nullptr, chooser.GetPathName()) ||
        HasCvsError(output))
        ShowError(output);
}

void CDlgLog::OnDiff()
{
    if (m_strDiffProgram.IsEmpty()) {
        MsgBox(GetSafeHwnd(), u"You have to select the program for diff!", kCaption, kHistoryErrorBox);
        return;
    }
    CString folder;
    CString name;
    if (!SplitPath(m_strFile, folder, name))
        return;
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || rows.size() > 2)
        return;
    std::vector<CString> copies;
    // Stops at the first copy that fails. The counts then differ, the diff is skipped, and the
    // loop at the end still removes a copy already made.
    for (int row : rows) {
        const CString copy = FetchRevision(row, folder, name);
        if (copy.IsEmpty())
            break;
        copies.push_back(copy);
    }
    if (copies.size() == rows.size()) {
        // With one row the working file comes first and the fetched copy second; with two rows the
        // working file takes no part.
        const CString first = rows.size() == 1 ? m_strFile : copies[0];
        const CString second = rows.size() == 1 ? copies[0] : copies[1];
        lumvcs::CommandLine program(u"");
        CString output;
        if (BuildDiffProgramLine(m_strDiffProgram, first, second, program))
            RunCommandLine(program, TRUE, output, folder, nullptr, CString());
    }
    for (const CString& copy : copies) {
        std::error_code ignored;
        std::filesystem::remove(copy.ToUtf8(), ignored);
    }
}

}  // namespace lumcvs

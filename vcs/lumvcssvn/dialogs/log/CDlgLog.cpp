// The log dialog (CDlgLog.h).
#include "dialogs/log/CDlgLog.h"

#include "core/CSvnProc.h"
#include "core/SvnDialogs.h"
#include "dialogs/repository/DialogCommon.h"

#include "lummfc/controls/CMenu.h"
#include "lummfc/resource/MenuTable.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"

#include <iterator>

namespace lumvcssvn {

namespace {

constexpr DWORD kLogListStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
constexpr DWORD kLogBox = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr UINT_PTR kClearTimer = 1;
constexpr UINT_PTR kLoadTimer = 2;
constexpr UINT kLoadDelay = 100;

struct LogColumn {
    const char16_t* title;
    int width;
};

const MENUTABLEROW kRevisionMenus[] = {
    {MF_POPUP, 0, u"RevisionMenu1"},
    {0, kLogGetRevisionId, u"Get Revision"},
    {MF_SEPARATOR, 0, nullptr},
    {0, kLogCompareId, u"Compare with working copy"},
    {MF_POPUP, 0, u"RevisionMenu2"},
    {0, kLogCompareId, u"Compare revisions"},
};

}  // namespace

void RegisterLogDialog(HINSTANCE module)
{
    DialogTemplate t;
    t.caption = u"Log Messages";
    t.style = kDialogStyle;
    t.cx = 440;
    t.cy = 330;
    t.items = {
        {WC_LISTVIEWW, kLogRevisionListId, u"", 7, 7, 426, 130, kLogListStyle},
        {WC_EDITW, kLogMessageId, u"", 7, 142, 426, 50, kDialogMessageEdit | ES_READONLY},
        {WC_LISTVIEWW, kLogPathListId, u"", 7, 197, 426, 95, kLogListStyle},
        {WC_STATICW, kLogStatusId, u"", 7, 297, 426, 9, WS_VISIBLE},
        {WC_BUTTONW, kLogStopOnCopyId, u"Stop on copy/rename", 7, 312, 100, 10, kLogBox},
        {WC_BUTTONW, kLogMergedId, u"Include merged revisions", 112, 312, 110, 10, kLogBox},
        {WC_BUTTONW, kLogRefreshId, u"Refresh", 316, 309, 55, 14, kDialogPush},
        {WC_BUTTONW, IDOK, u"OK", 378, 309, 55, 14, kDialogPush | BS_DEFPUSHBUTTON},
    };
    lummfc::RegisterDialogTemplate(module, kLogDialogId, t);
    lummfc::RegisterMenuTable(module, int(kLogMenuId), kRevisionMenus, int(std::size(kRevisionMenus)));
}

LUM_BEGIN_MESSAGE_MAP(CDlgLog, CDialog)
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_WM_TIMER()
    LUM_ON_BN_CLICKED(kLogRefreshId, OnReloadLater)
    LUM_ON_BN_CLICKED(kLogStopOnCopyId, OnReloadLater)
    LUM_ON_BN_CLICKED(kLogMergedId, OnReloadLater)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, kLogRevisionListId, OnRevisionChanged)
    LUM_ON_COMMAND(kLogGetRevisionId, OnGetRevision)
    LUM_ON_COMMAND(kLogCompareId, OnCompare)
    LUM_ON_UPDATE_COMMAND_UI(kLogGetRevisionId, OnUpdateMenuCommand)
    LUM_ON_UPDATE_COMMAND_UI(kLogCompareId, OnUpdateMenuCommand)
LUM_END_MESSAGE_MAP()

CDlgLog::CDlgLog(CSvnProc& owner, CWnd* parent) : CDialog(kLogDialogId, parent), m_owner(owner) {}

// The buttons stay where the template puts them: the dialog has no Cancel.
BOOL CDlgLog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_revisions.SubclassDlgItem(kLogRevisionListId, this);
    m_revisions.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    const LogColumn columns[] = {{u"Revision", 70}, {u"Actions", 70}, {u"Author", 70}, {u"Date", 150}, {u"Message", 330}};
    for (int i = 0; i < int(std::size(columns)); ++i)
        m_revisions.InsertColumn(i, columns[i].title, LVCFMT_LEFT, columns[i].width);
    m_paths.SubclassDlgItem(kLogPathListId, this);
    m_paths.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_paths.InsertColumn(0, u"Action", LVCFMT_LEFT, 70);
    m_paths.InsertColumn(1, u"Path", LVCFMT_LEFT, 540);
    CheckDlgButton(kLogStopOnCopyId, BST_CHECKED);
    Load();
    // The focus went to the revision list when it has rows.
    return m_model.Entries().empty() ? TRUE : FALSE;
}

void CDlgLog::Clear()
{
    m_filling = true;
    m_revisions.DeleteAllItems();
    m_filling = false;
    m_model.Clear();
    m_paths.DeleteAllItems();
    SetDlgItemText(kLogMessageId, u"");
}

void CDlgLog::Load()
{
    Clear();
    m_model.Load(m_owner.Session(), m_path, IsDlgButtonChecked(kLogStopOnCopyId) == BST_CHECKED,
                 IsDlgButtonChecked(kLogMergedId) == BST_CHECKED);
    const std::vector<LogEntry>& entries = m_model.Entries();
    if (entries.empty())
        return;
    m_filling = true;
    for (size_t i = 0; i < entries.size(); ++i) {
        const LogEntry& entry = entries[i];
        const int row = m_revisions.InsertItem(int(i), entry.revision.GetString());
        m_revisions.SetItemText(row, 1, entry.action.GetString());
        m_revisions.SetItemText(row, 2, entry.author.GetString());
        m_revisions.SetItemText(row, 3, entry.date.GetString());
        m_revisions.SetItemText(row, 4, entry.message.GetString());
        m_revisions.SetItemData(row, DWORD_PTR(i));
    }
    m_revisions.SetSelectionMark(0);
    m_revisions.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_filling = false;
    m_revisions.SetFocus();
    ShowStatus();
    ShowDetails(0);
}

void CDlgLog::ShowDetails(int row)
{
    m_paths.DeleteAllItems();
    SetDlgItemText(kLogMessageId, u"");
    if (row < 0 || row >= m_revisions.GetItemCount())
        return;
    const size_t index = size_t(m_revisions.GetItemData(row));
    if (index >= m_model.Entries().size())
        return;
    const LogEntry& entry = m_model.Entries()[index];
    for (const ChangedPathRow& changed : ChangedPathRows(entry)) {
        const int item = m_paths.InsertItem(m_paths.GetItemCount(), changed.action.GetString());
        m_paths.SetItemText(item, 1, changed.path.GetString());
    }
    SetDlgItemText(kLogMessageId, entry.message);
}

void CDlgLog::ShowStatus()
{
    SetDlgItemText(kLogStatusId, m_model.StatusText(int(m_revisions.GetSelectedCount())));
}

void CDlgLog::OnRevisionChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (m_filling)
        return;
    ShowDetails(reinterpret_cast<NMLISTVIEW*>(header)->iItem);
    ShowStatus();
}

// The lists empty at once and the query runs once they have repainted.
void CDlgLog::OnReloadLater()
{
    SetTimer(kClearTimer, 0);
    SetTimer(kLoadTimer, kLoadDelay);
}

void CDlgLog::OnTimer(UINT_PTR id)
{
    if (id == kClearTimer) {
        KillTimer(kClearTimer);
        Clear();
    } else if (id == kLoadTimer) {
        KillTimer(kLoadTimer);
        Load();
    }
}

void CDlgLog::OnOK()
{
    Clear();
    EndDialog(IDOK);
}

void CDlgLog::OnCancel()
{
    Clear();
    EndDialog(IDCANCEL);
}

std::vector<CString> CDlgLog::SelectedRevisions() const
{
    std::vector<CString> revisions;
    for (int row = m_revisions.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_revisions.GetNextItem(row, LVNI_SELECTED))
        revisions.push_back(m_revisions.GetItemText(row, 0));
    return revisions;
}

void CDlgLog::OnContextMenu(CWnd* window, CPoint point)
{
    if (!window || window->GetSafeHwnd() != m_revisions.GetSafeHwnd())
        return;
    const int index = RevisionMenuFor(int(m_revisions.GetSelectedCount()), m_urlMode != 0);
    if (index < 0)
        return;
    CMenu menu;
    if (!menu.LoadMenu(kLogMenuId))
        return;
    CMenu* sub = menu.GetSubMenu(index);
    CXTPPopupBar* bar = sub ? CXTPPopupBar::CreatePopupBar(nullptr) : nullptr;
    if (!bar)
        return;
    if (bar->LoadMenu(sub, TRUE))
        CXTPCommandBars::TrackPopupMenu(bar, 0, point.x, point.y, this);
    bar->InternalRelease();
}

// The working copy is brought to the revision; the history stays as shown.
void CDlgLog::OnGetRevision()
{
    const std::vector<CString> revisions = SelectedRevisions();
    if (revisions.empty())
        return;
    ProgressInputs inputs;
    inputs.operation = kOpUpdate;
    inputs.paths = {m_path};
    inputs.revision = revisions.front();
    inputs.force = true;
    m_owner.Dialogs().Progress(m_owner.Session(), inputs);
}

void CDlgLog::OnUpdateMenuCommand(CCmdUI* ui)
{
    ui->Enable(TRUE);
}

void CDlgLog::OnCompare()
{
    const std::vector<CString> revisions = SelectedRevisions();
    if (revisions.empty())
        return;
    CString first;
    CString second;
    CompareRevisions(revisions, first, second);
    m_owner.DiffFile(m_path, first, second);
}

}  // namespace lumvcssvn

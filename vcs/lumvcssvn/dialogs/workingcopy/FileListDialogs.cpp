// The checked-file-list dialogs (FileListDialogs.h).
#include "dialogs/workingcopy/FileListDialogs.h"

#include "dialogs/repository/DialogCommon.h"

#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumvcssvn {

namespace {

constexpr DWORD kListStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
constexpr DWORD kSelectAll = WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE;

void Register(HINSTANCE module, UINT id, const char16_t* caption, short cx, short cy,
              std::vector<DialogItemTemplate> items)
{
    DialogTemplate t;
    t.caption = caption;
    t.style = kDialogStyle;
    t.cx = cx;
    t.cy = cy;
    t.items = std::move(items);
    const short y = short(cy - 21);
    t.items.push_back({WC_BUTTONW, kSelectAllId, u"Select / deselect all", 7, short(y + 2), 120, 10, kSelectAll});
    t.items.push_back({WC_BUTTONW, IDOK, u"OK", short(cx - 124), y, 55, 14, kDialogPush | BS_DEFPUSHBUTTON});
    t.items.push_back({WC_BUTTONW, IDCANCEL, u"Cancel", short(cx - 62), y, 55, 14, kDialogPush});
    lummfc::RegisterDialogTemplate(module, id, t);
}

}  // namespace

void RegisterWorkingCopyDialogs(HINSTANCE module)
{
    Register(module, kAddDialogId, u"Add", 320, 200, {{WC_LISTVIEWW, kAddListId, u"", 7, 7, 306, 164, kListStyle}});
    Register(module, kCommitDialogId, u"Commit", 320, 290,
             {{WC_STATICW, -1, u"Commit to:", 7, 7, 44, 9, WS_VISIBLE},
              {WC_STATICW, kCommitUrlId, u"", 54, 7, 259, 9, WS_VISIBLE},
              {WC_BUTTONW, 21016, u"Message:", 7, 20, 306, 70, WS_VISIBLE | BS_GROUPBOX},
              {WC_EDITW, kCommitMessageId, u"", 14, 32, 292, 51, kDialogMessageEdit},
              {WC_BUTTONW, 21018, u"Changes made (double-click on file for diff):", 7, 94, 306, 160,
               WS_VISIBLE | BS_GROUPBOX},
              {WC_LISTVIEWW, kCommitListId, u"", 14, 106, 292, 128, kListStyle},
              {WC_STATICW, kCommitCounterId, u"1 files selected, 1 files total", 14, 239, 150, 9, WS_VISIBLE},
              {WC_BUTTONW, kKeepLocksId, u"Keep locks", 234, 239, 72, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX}});
    Register(module, kLockDialogId, u"Lock Files", 320, 230,
             {{WC_STATICW, -1, u"Enter a message describing why you are locking the file(s).", 7, 7, 306, 9,
               WS_VISIBLE},
              {WC_EDITW, kLockMessageId, u"", 7, 19, 306, 50, kDialogMessageEdit},
              {WC_LISTVIEWW, kLockListId, u"", 7, 74, 306, 127, kListStyle}});
    Register(module, kUnlockDialogId, u"Unlock", 300, 180,
             {{WC_LISTVIEWW, kUnlockListId, u"", 7, 7, 286, 144, kListStyle}});
    Register(module, kRevertDialogId, u"Dialog", 300, 180,
             {{WC_LISTVIEWW, kRevertListId, u"", 7, 7, 286, 144, kListStyle}});
}

LUM_BEGIN_MESSAGE_MAP(CFileListDialog, CDialog)
    LUM_ON_BN_CLICKED(kSelectAllId, OnSelectAll)
    LUM_ON_NOTIFY_RANGE(LVN_ITEMCHANGED, kAddListId, kRevertListId, OnItemChanged)
LUM_END_MESSAGE_MAP()

CFileListDialog::CFileListDialog(UINT templateId, int listId, std::vector<FileListColumn> columns,
                                 const SvnSession& session, const CString& projectFolder, CWnd* parent)
    : CDialog(templateId, parent), m_session(session), m_model(projectFolder), m_listId(listId),
      m_columns(std::move(columns))
{
}

BOOL CFileListDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceOkLeftOfCancel(*this);
    m_list.SubclassDlgItem(m_listId, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_list.InsertColumn(int(i), m_columns[i].title, LVCFMT_LEFT, m_columns[i].width);
    Fill();
    m_filling = true;
    for (const FileRow& row : m_model.Rows()) {
        const int item = m_list.InsertItem(m_list.GetItemCount(), row.text.GetString());
        for (size_t column = 0; column < row.columns.size(); ++column)
            m_list.SetItemText(item, int(column) + 1, row.columns[column].GetString());
        m_list.SetCheck(item, TRUE);
    }
    m_filling = false;
    CheckDlgButton(kSelectAllId, BST_CHECKED);
    return TRUE;
}

void CFileListDialog::ShowChecks()
{
    m_filling = true;
    for (int i = 0; i < int(m_model.Rows().size()); ++i)
        m_list.SetCheck(i, m_model.Rows()[size_t(i)].checked);
    m_filling = false;
}

void CFileListDialog::OnSelectAll()
{
    const int state = int(IsDlgButtonChecked(kSelectAllId));
    CheckDlgButton(kSelectAllId, UINT(m_model.ClickSelectAll(state)));
    ShowChecks();
    ChecksChanged();
}

// Only a click on a row's check box moves the select-all box; a change of
// the selection elsewhere leaves it.
void CFileListDialog::OnItemChanged(UINT id, NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_filling || int(id) != m_listId)
        return;
    POINT point{};
    ::GetCursorPos(&point);
    ::ScreenToClient(m_list.GetSafeHwnd(), &point);
    if (!CheckedFileList::IsCheckColumn(point.x))
        return;
    for (int i = 0; i < int(m_model.Rows().size()); ++i)
        m_model.SetChecked(i, m_list.GetCheck(i) != FALSE);
    ChecksChanged();
    CheckDlgButton(kSelectAllId, UINT(m_model.Summary()));
}

void CFileListDialog::OnOK()
{
    m_paths = m_model.CheckedPaths();
    EndDialog(IDOK);
}

// --- the five dialogs -----------------------------------------------------------

CDlgAdd::CDlgAdd(const SvnSession& session, const CString& projectFolder, CWnd* parent)
    : CFileListDialog(kAddDialogId, kAddListId, {{u"Path", 395}, {u"Extension", 60}}, session, projectFolder, parent)
{
}

void CDlgAdd::Fill()
{
    FillAddRows(m_model, m_session, m_paths);
}

CDlgCommit::CDlgCommit(const SvnSession& session, const CString& projectFolder, const CString& repositoryRoot,
                       CWnd* parent)
    : CFileListDialog(kCommitDialogId, kCommitListId,
                      {{u"Path", 230}, {u"Extension", 60}, {u"Text status", 90}, {u"Lock", 70}}, session,
                      projectFolder, parent),
      m_repositoryRoot(repositoryRoot)
{
}

void CDlgCommit::Fill()
{
    FillCommitRows(m_model, m_session, m_paths);
}

BOOL CDlgCommit::OnInitDialog()
{
    CFileListDialog::OnInitDialog();
    SetDlgItemText(kCommitUrlId, m_repositoryRoot);
    if (CWnd* keep = GetDlgItem(kKeepLocksId))
        keep->EnableWindow(m_keepLocks != 0);
    CheckDlgButton(kKeepLocksId, BST_UNCHECKED);
    ChecksChanged();
    if (m_autoClose && m_model.Rows().empty())
        OnOK();
    return TRUE;
}

void CDlgCommit::ChecksChanged()
{
    SetDlgItemText(kCommitCounterId, m_model.Counter());
}

void CDlgCommit::OnOK()
{
    GetDlgItemText(kCommitMessageId, m_message);
    m_keepLocks = IsDlgButtonChecked(kKeepLocksId) == BST_CHECKED ? 1 : 0;
    CFileListDialog::OnOK();
}

CDlgLock::CDlgLock(const SvnSession& session, const CString& projectFolder, CWnd* parent)
    : CFileListDialog(kLockDialogId, kLockListId, {{u"Path", 260}, {u"Extension", 60}, {u"Lock", 100}}, session,
                      projectFolder, parent)
{
}

void CDlgLock::Fill()
{
    FillLockRows(m_model, m_session, m_paths);
}

void CDlgLock::OnOK()
{
    GetDlgItemText(kLockMessageId, m_message);
    CFileListDialog::OnOK();
}

CDlgUnlock::CDlgUnlock(const SvnSession& session, const CString& projectFolder, CWnd* parent)
    : CFileListDialog(kUnlockDialogId, kUnlockListId, {{u"Path", 400}}, session, projectFolder, parent)
{
}

void CDlgUnlock::Fill()
{
    FillUnlockRows(m_model, m_paths);
}

CDlgRevert::CDlgRevert(const SvnSession& session, const CString& projectFolder, CWnd* parent)
    : CFileListDialog(kRevertDialogId, kRevertListId, {{u"Path", 300}, {u"Text status", 100}}, session,
                      projectFolder, parent)
{
}

void CDlgRevert::Fill()
{
    FillRevertRows(m_model, m_session, m_paths);
}

}  // namespace lumvcssvn

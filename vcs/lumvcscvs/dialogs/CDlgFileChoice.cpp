// The add and commit dialogs (CDlgFileChoice.h).
#include "dialogs/CDlgFileChoice.h"

#include "core/CCvsProc.h"
#include "paths/CvsPaths.h"
#include "resources/CvsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace lumcvs {


LUM_BEGIN_MESSAGE_MAP(CDlgFileChoice, CXTPResizeDialog)
    LUM_ON_BN_CLICKED(IDC_CVS_SELECT_ALL, OnSelectAll)
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(CDlgAddFiles, CDlgFileChoice)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, IDC_CVS_ADD_LIST, OnRowChanged)
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(CDlgCommit, CDlgFileChoice)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, IDC_CVS_COMMIT_LIST, OnRowChanged)
LUM_END_MESSAGE_MAP()

CDlgFileChoice::CDlgFileChoice(UINT templateId, int listId, int rootId)
    : CXTPResizeDialog(templateId, nullptr), m_listId(listId), m_rootId(rootId)
{
}

void CDlgFileChoice::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_listId, m_list);
    DDX_Control(pDX, IDC_CVS_SELECT_ALL, m_selectAll);
}

BOOL CDlgFileChoice::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), ::GetDlgItem(GetSafeHwnd(), IDOK)}, 1);
    SetDlgItemText(m_rootId, m_strCvsRoot);
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    m_list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    if (g_pCvsProc)
        g_pCvsProc->RefreshStatusAll();
    FillList();
    m_selectAll.SetButtonStyle(BS_AUTO3STATE);
    return TRUE;
}

void CDlgFileChoice::Anchor(std::initializer_list<Anchored> controls)
{
    for (const Anchored& one : controls)
        SetResize(UINT(one.id), CXTPResizePoint(one.left, one.top), CXTPResizePoint(one.right, one.bottom));
}

int CDlgFileChoice::CachedStatus(const CString& path) const
{
    int word = 0;
    if (g_pCvsProc)
        g_pCvsProc->RefreshStatus(path, &word, TRUE);
    return word;
}

int CDlgFileChoice::AppendRow(const CString& path, bool checked)
{
    const CString inside = m_strFolder.IsEmpty() ? CString() : m_strFolder + u"/";
    const bool below = !inside.IsEmpty() && path.GetLength() > inside.GetLength() &&
                       path.Left(inside.GetLength()) == inside;
    const CString shown = below ? path.Mid(inside.GetLength()) : path;
    // The extension of the name; a name without one shows the whole path.
    const int dot = path.ReverseFind(u'.') > path.ReverseFind(u'/') ? path.ReverseFind(u'.') : -1;
    const int row = m_list.InsertItem(m_list.GetItemCount(), shown.GetString());
    m_list.SetItemText(row, 1, (dot < 0 ? path : path.Mid(dot + 1)).GetString());
    m_list.SetCheck(row, checked ? TRUE : FALSE);
    return row;
}

void CDlgFileChoice::OnSelectAll()
{
    const bool all = m_selectAll.GetCheck() == BST_CHECKED;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetCheck(i, all ? TRUE : FALSE);
    if (!all)
        m_selectAll.SetCheck(BST_UNCHECKED);
    CountChanged();
}

void CDlgFileChoice::OnRowChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (!m_selectAll.IsWindowEnabled())
        return;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    m_list.ScreenToClient(&cursor);
    if (cursor.x < 5 || cursor.x > 20)
        return;
    CountChanged();
    const int row = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    const BOOL state = m_list.GetCheck(row);
    bool same = true;
    for (int i = 0; i < m_list.GetItemCount() && same; ++i)
        same = m_list.GetCheck(i) == state;
    m_selectAll.SetCheck(same ? (state ? BST_CHECKED : BST_UNCHECKED) : BST_INDETERMINATE);
}

void CDlgFileChoice::OnOK()
{
    m_arrFiles.RemoveAll();
    for (int i = 0; i < m_list.GetItemCount(); ++i) {
        if (!m_list.GetCheck(i))
            continue;
        const CString text = m_list.GetItemText(i, 0);
        m_arrFiles.Add(!text.IsEmpty() && text[0] == u'/' ? text : m_strFolder + u"/" + text);
    }
    EndDialog(IDOK);
}

CDlgAddFiles::CDlgAddFiles(CWnd* parent)
    : CDlgFileChoice(IDD_CVS_ADD, IDC_CVS_ADD_LIST, IDC_CVS_ADD_ROOT)
{
    m_pParentWnd = parent;
}

BOOL CDlgAddFiles::OnInitDialog()
{
    CDlgFileChoice::OnInitDialog();
    Anchor({{IDC_CVS_ADD_ROOT, 0, 0, 1, 0},
            {IDC_CVS_ADD_LIST, 0, 0, 1, 1},
            {IDC_CVS_ADD_GROUP, 0, 0, 1, 1},
            {IDC_CVS_SELECT_ALL, 0, 1, 0, 1},
            {IDOK, 0.5f, 1, 0.5f, 1},
            {IDCANCEL, 0.5f, 1, 0.5f, 1}});
    AutoLoadPlacement(u"CVS\\InformationViewer3");
    return TRUE;
}

void CDlgAddFiles::FillList()
{
    m_list.InsertColumn(0, u"Path", LVCFMT_LEFT, 380);
    m_list.InsertColumn(1, u"Extension", LVCFMT_LEFT, 70);
    for (INT_PTR i = 0; i < m_arrFiles.GetSize(); ++i)
        if (!m_arrFiles[i].IsEmpty())
            AddFileRow(m_arrFiles[i]);
}

void CDlgAddFiles::AddFileRow(const CString& path)
{
    // cvs's folder status leaves out the files it does not know: one with
    // no status in a working folder whose entries do not list it is new
    // as well.
    const int number = StatusNumber(CachedStatus(path));
    AppendRow(path, number == kStatusUnknown || (number == kStatusNone && IsUnderCvs(path) && !IsInEntries(path)));
}

CDlgCommit::CDlgCommit(CWnd* parent)
    : CDlgFileChoice(IDD_CVS_COMMIT, IDC_CVS_COMMIT_LIST, IDC_CVS_COMMIT_ROOT)
{
    m_pParentWnd = parent;
}

CString CDlgCommit::GetStatusText(int number)
{
    switch (number) {
    case kStatusModified:
        return u"Modified";
    case kStatusAdded:
        return u"Added";
    case kStatusRemoved:
        return u"Removed";
    case kStatusNeedsMerge:
        return u"Merge";
    case kStatusConflict:
        return u"Conflict";
    default:
        return CString();
    }
}

BOOL CDlgCommit::OnInitDialog()
{
    CDlgFileChoice::OnInitDialog();
    m_selectAll.SetCheck(BST_CHECKED);
    if (CWnd* keep = GetDlgItem(IDC_CVS_KEEP_LOCKS)) {
        keep->EnableWindow(FALSE);
        ::CheckDlgButton(GetSafeHwnd(), IDC_CVS_KEEP_LOCKS, m_bKeepLocks ? BST_CHECKED : BST_UNCHECKED);
    }
    UpdateCountLabel();
    if (m_list.GetItemCount() == 0)
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(FALSE);
    Anchor({{IDC_CVS_COMMIT_ROOT, 0, 0, 1, 0},
            {IDC_CVS_COMMIT_LIST, 0, 0, 1, 1},
            {IDC_CVS_COMMIT_GROUP, 0, 0, 1, 1},
            {IDC_CVS_SELECT_ALL, 0, 1, 0, 1},
            {IDC_CVS_COUNT, 1, 1, 1, 1},
            {IDC_CVS_COMMENT_LABEL, 0, 1, 0, 1},
            {IDC_CVS_COMMENT, 0, 1, 1, 1},
            {IDOK, 0.5f, 1, 0.5f, 1},
            {IDCANCEL, 0.5f, 1, 0.5f, 1}});
    AutoLoadPlacement(u"CVS\\InformationViewer4");
    return TRUE;
}

void CDlgCommit::FillList()
{
    m_list.InsertColumn(0, u"Path", LVCFMT_LEFT, 250);
    m_list.InsertColumn(1, u"Extension", LVCFMT_LEFT, 70);
    m_list.InsertColumn(2, u"Status", LVCFMT_LEFT, 90);
    for (INT_PTR i = 0; i < m_arrFiles.GetSize(); ++i) {
        const CString& path = m_arrFiles[i];
        if (IsDirectory(path)) {
            CStringArray below;
            CollectFiles(path, below, TRUE);
            for (INT_PTR b = 0; b < below.GetSize(); ++b)
                AddFileRow(below[b]);
        } else {
            AddFileRow(path);
        }
    }
}

void CDlgCommit::AddFileRow(const CString& path)
{
    const CString text = GetStatusText(StatusNumber(CachedStatus(path)));
    if (text.IsEmpty())
        return;
    const int row = AppendRow(path, true);
    m_list.SetItemText(row, 2, text.GetString());
}

void CDlgCommit::CountChanged()
{
    UpdateCountLabel();
}

void CDlgCommit::UpdateCountLabel()
{
    int checked = 0;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        checked += m_list.GetCheck(i) ? 1 : 0;
    CString line;
    line.Format(u"%d files selected, %d files total", checked, m_list.GetItemCount());
    SetDlgItemText(IDC_CVS_COUNT, line);
}

void CDlgCommit::OnOK()
{
    GetDlgItemText(IDC_CVS_COMMENT, m_strMessage);
    m_bKeepLocks = ::IsDlgButtonChecked(GetSafeHwnd(), IDC_CVS_KEEP_LOCKS) == BST_CHECKED ? TRUE : FALSE;
    CDlgFileChoice::OnOK();
}

}  // namespace lumcvs

// The file-list dialogs and the get option (CDlgFileLists.h).
#include "dialogs/CDlgFileLists.h"

#include "core/CHarvestProc.h"
#include "dialogs/CDlgProjectInfo.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <utility>

namespace lumvcsharvest {

namespace {

constexpr DWORD kPush = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kFrame = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kFiles = WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SORTASCENDING |
                         LVS_SHOWSELALWAYS;
constexpr DWORD kDescription = WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN |
                               ES_AUTOVSCROLL;

void Register(HINSTANCE module, UINT id, const char16_t* caption, short cx, short cy,
              std::vector<DialogItemTemplate> items)
{
    DialogTemplate t;
    t.caption = caption;
    t.style = kFrame;
    t.cx = cx;
    t.cy = cy;
    t.items = std::move(items);
    lummfc::RegisterDialogTemplate(module, id, t);
}

}  // namespace

void RegisterFileListDialogs(HINSTANCE module)
{
    Register(module, kCheckInDialogId, u"Check In", 311, 210,
             {{WC_BUTTONW, IDOK, u"OK", 254, 7, 50, 14, kPush},
              {WC_BUTTONW, IDCANCEL, u"Cancel", 254, 24, 50, 14, kPush},
              {WC_BUTTONW, kSelectAllId, u"Select All", 254, 41, 50, 14, kPush},
              {WC_BUTTONW, kDiffId, u"Diff", 254, 59, 50, 14, kPush},
              {WC_LISTVIEWW, kFileListId, u"", 7, 7, 242, 122, kFiles},
              {WC_BUTTONW, kKeepChangeId, u"Keep Change : release only, do not get previous version.", 7, 132, 242, 8,
               WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
              {WC_STATICW, -1, u"Description: ", 7, 148, 42, 8, WS_VISIBLE | SS_LEFTNOWORDWRAP},
              {WC_EDITW, kDescriptionId, u"", 7, 160, 242, 44, kDescription}});
    Register(module, kCheckOutDialogId, u"Check out", 310, 135,
             {{WC_BUTTONW, IDOK, u"OK", 253, 7, 50, 14, kPush | BS_DEFPUSHBUTTON},
              {WC_BUTTONW, IDCANCEL, u"Cancel", 253, 24, 50, 14, kPush},
              {WC_BUTTONW, kSelectAllId, u"Select All", 253, 41, 50, 14, kPush},
              {WC_LISTVIEWW, kFileListId, u"", 7, 7, 241, 122, kFiles}});
    Register(module, kAddDialogId, u"Add To Source Control", 311, 211,
             {{WC_BUTTONW, IDOK, u"OK", 254, 7, 50, 14, kPush},
              {WC_BUTTONW, IDCANCEL, u"Cancel", 254, 24, 50, 14, kPush},
              {WC_BUTTONW, kSelectAllId, u"Select All", 254, 41, 50, 14, kPush},
              {WC_LISTVIEWW, kFileListId, u"", 7, 7, 242, 122, kFiles},
              {WC_BUTTONW, kCheckOutAfterAddId, u"&Checkout After Adding to Source Control", 7, 132, 242, 10,
               WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
              {WC_STATICW, -1, u"Description", 7, 148, 42, 8, WS_VISIBLE},
              {WC_EDITW, kDescriptionId, u"", 7, 160, 242, 45, kDescription}});
    Register(module, kGetLastDialogId, u"Get Multiple", 311, 54,
             {{WC_STATICW, -1, u"To :", 10, 10, 15, 8, WS_VISIBLE},
              {WC_EDITW, kGetFolderId, u"", 27, 7, 223, 14, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
              {WC_BUTTONW, kGetBrowseId, u"Browse...", 254, 7, 50, 14, kPush},
              {WC_BUTTONW, kRecursiveId, u"Recursive", 10, 34, 49, 10, WS_TABSTOP | BS_AUTOCHECKBOX},
              {WC_BUTTONW, IDOK, u"OK", 201, 33, 50, 14, kPush | BS_DEFPUSHBUTTON},
              {WC_BUTTONW, IDCANCEL, u"Cancel", 254, 33, 50, 14, kPush}});
}

LUM_BEGIN_MESSAGE_MAP(CDlgHarvestFiles, CDialog)
    LUM_ON_BN_CLICKED(kSelectAllId, OnSelectAll)
LUM_END_MESSAGE_MAP()

CDlgHarvestFiles::CDlgHarvestFiles(UINT templateId, CHarvestProc& proc, HarvestFileList::Kind kind,
                                   const char16_t* title)
    : CDialog(templateId, nullptr), m_proc(proc), m_kind(kind), m_title(title)
{
}

BOOL CDlgHarvestFiles::OnInitDialog()
{
    CDialog::OnInitDialog();
    // OK stays above Cancel in the button column: lined up left of Cancel
    // at its own height it would cover the list's corner.
    m_list.SubclassDlgItem(kFileListId, this);
    m_list.InsertColumn(0, m_title, LVCFMT_LEFT, 400);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES);
    BeginWaitCursor();
    for (const std::string& path : HarvestFileList::Listed(m_proc, m_kind, m_arrFiles)) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), CString::FromUtf8(path).GetString());
        m_list.SetCheck(row, TRUE);
        m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        m_list.EnsureVisible(row, FALSE);
    }
    EndWaitCursor();
    m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    return TRUE;
}

void CDlgHarvestFiles::OnSelectAll()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        m_list.SetCheck(row, TRUE);
        m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        m_list.EnsureVisible(row, FALSE);
    }
}

CString CDlgHarvestFiles::ItemText(int id) const
{
    CString text;
    if (CWnd* control = GetDlgItem(id))
        control->GetWindowText(text);
    return text;
}

// No checks: nothing ticked still ends with OK and no files.
void CDlgHarvestFiles::OnOK()
{
    m_arrFiles.clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (m_list.GetCheck(row))
            m_arrFiles.push_back(m_list.GetItemText(row, 0).ToUtf8());
    }
    ReadValues();
    EndDialog(IDOK);
}

LUM_BEGIN_MESSAGE_MAP(CDlgCheckIn, CDlgHarvestFiles)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, kFileListId, OnRowChanged)
    LUM_ON_BN_CLICKED(kDiffId, OnDiff)
LUM_END_MESSAGE_MAP()

CDlgCheckIn::CDlgCheckIn(CHarvestProc& proc, bool checkIn)
    : CDlgHarvestFiles(kCheckInDialogId, proc, checkIn ? HarvestFileList::Kind::CheckIn : HarvestFileList::Kind::Remove,
                       u"File list")
{
}

BOOL CDlgCheckIn::OnInitDialog()
{
    const bool checkIn = m_kind == HarvestFileList::Kind::CheckIn;
    CDlgHarvestFiles::OnInitDialog();
    if (checkIn) {
        SetWindowText(u"Check In Item");
        SetDlgItemText(kKeepChangeId, u"Check out for more update: update and keep reserved status.");
    } else {
        SetWindowText(u"Remove Item");
        if (CWnd* box = GetDlgItem(kKeepChangeId))
            box->ShowWindow(SW_HIDE);
    }
    const int count = m_list.GetItemCount();
    if (count == 0) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_model.RowsListed(count);
    if (CWnd* diff = GetDlgItem(kDiffId))
        diff->EnableWindow(m_model.DiffEnabled());
    return TRUE;
}

void CDlgCheckIn::OnRowChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // The row compared is the one left selected, not merely the last one
    // changed: unselecting one of two rows leaves the other.
    const int selected = int(m_list.GetSelectedCount());
    const int row = selected == 1 ? m_list.GetNextItem(-1, LVNI_SELECTED) : reinterpret_cast<NMLISTVIEW*>(header)->iItem;
    m_model.RowChanged(row, selected);
    if (CWnd* diff = GetDlgItem(kDiffId))
        diff->EnableWindow(m_model.DiffEnabled());
}

void CDlgCheckIn::OnDiff()
{
    const int row = m_model.DiffItem();
    if (m_list.GetSelectedCount() != 1 || row < 0 || row >= m_list.GetItemCount())
        return;
    m_proc.ShowProgress(u"Show Compare");
    std::string output;
    m_proc.CompareWithLatest(m_list.GetItemText(row, 0).ToUtf8(), output);
    m_proc.CloseProgress();
}

void CDlgCheckIn::ReadValues()
{
    m_strDescription = ItemText(kDescriptionId).ToUtf8();
    m_bKeepChange = IsDlgButtonChecked(kKeepChangeId) == BST_CHECKED;
}

CDlgCheckOut::CDlgCheckOut(CHarvestProc& proc, int mode)
    : CDlgHarvestFiles(kCheckOutDialogId, proc, HarvestFileList::Kind::CheckOut, u"File List"), m_nMode(mode)
{
}

BOOL CDlgCheckOut::OnInitDialog()
{
    CDlgHarvestFiles::OnInitDialog();
    static const char16_t* const captions[] = {u"Check Out for Browse", u"Check Out for Update", u"Delete Versions"};
    if (m_nMode >= 1 && m_nMode <= 3)
        SetWindowText(captions[m_nMode - 1]);
    if (m_arrFiles.empty())
        EndDialog(IDCANCEL);
    return TRUE;
}

CDlgAddToSrc::CDlgAddToSrc(CHarvestProc& proc)
    : CDlgHarvestFiles(kAddDialogId, proc, HarvestFileList::Kind::Add, u"Add To Src list")
{
}

BOOL CDlgAddToSrc::OnInitDialog()
{
    CDlgHarvestFiles::OnInitDialog();
    // Offered files that are all refused still show the (empty) list.
    if (m_arrFiles.empty())
        EndDialog(IDCANCEL);
    return TRUE;
}

void CDlgAddToSrc::ReadValues()
{
    m_bCheckOutAfterAdd = IsDlgButtonChecked(kCheckOutAfterAddId) == BST_CHECKED;
    m_strDescription = ItemText(kDescriptionId).ToUtf8();
}

LUM_BEGIN_MESSAGE_MAP(CDlgGetLastOption, CDialog)
    LUM_ON_BN_CLICKED(kGetBrowseId, OnBrowse)
LUM_END_MESSAGE_MAP()

CDlgGetLastOption::CDlgGetLastOption() : CDialog(kGetLastDialogId, nullptr) {}

BOOL CDlgGetLastOption::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), ::GetDlgItem(GetSafeHwnd(), IDOK)}, 1);
    SetWindowText(u"Get Last Version");
    if (CWnd* box = GetDlgItem(kRecursiveId))
        box->ShowWindow(SW_SHOW);
    SetDlgItemText(kGetFolderId, CString::FromUtf8(m_strFolder).GetString());
    return TRUE;
}

void CDlgGetLastOption::OnBrowse()
{
    BrowseForFolder(*this, kGetFolderId);
}

// An empty folder keeps the dialog open, the edit focused.
void CDlgGetLastOption::OnOK()
{
    CString folder;
    if (CWnd* edit = GetDlgItem(kGetFolderId))
        edit->GetWindowText(folder);
    m_strFolder = folder.ToUtf8();
    m_bRecursive = IsDlgButtonChecked(kRecursiveId) == BST_CHECKED;
    if (m_strFolder.empty()) {
        if (CWnd* edit = GetDlgItem(kGetFolderId))
            edit->SetFocus();
        return;
    }
    EndDialog(IDOK);
}

}  // namespace lumvcsharvest

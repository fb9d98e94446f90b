// The checkout, export and import dialogs (RepositoryDialogs.h).
#include "dialogs/repository/DialogCommon.h"
#include "dialogs/repository/RepositoryDialogs.h"

#include "core/SvnDialogs.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/app/CWinThread.h"
#include "platform/dialog/FileDialog.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumvcssvn {

// Lets the user name a repository URL and a folder or message for checkout, export and import.
// CUrlDialog owns the combo, the pick buttons' work and the checks; the derived classes fill their
// controls after its OnInitDialog and call its Read functions from OnOK. Each OnOK gathers into
// locals first and writes the result members only once nothing can refuse any more, then ends with
// IDOK. A refusal leaves the dialog open with the focus on the field at fault, or after a No to
// the folder question.
CString BrowseForFolder()
{
    CWnd* main = AfxGetMainWnd();
    BROWSEINFOW info{};
    info.hwndOwner = main ? main->GetSafeHwnd() : nullptr;
    info.lpszTitle = u"Folder Selection";
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    if (!item)
        return {};
    char16_t path[4096] = {};
    const BOOL read = SHGetPathFromIDListEx(item, path, DWORD(std::size(path)), 0);
    // The shell hands the item list over to the caller, so it is freed here, after the path has
    // been read from it and whether or not that worked.
    ILFree(item);
    CString folder = read ? CString(path) : CString();
    // The length test keeps a bare "/" intact, while "/home/a/" becomes "/home/a".
    while (folder.GetLength() > 1 && folder[folder.GetLength() - 1] == u'/')
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

LUM_BEGIN_MESSAGE_MAP(CUrlDialog, CDialog)
    LUM_ON_BN_CLICKED(kRepositoryBrowseUrlId, OnPickUrl)
LUM_END_MESSAGE_MAP()

CUrlDialog::CUrlDialog(UINT templateId, const RepositoryContext& context, CWnd* parent)
    : CDialog(templateId, parent), m_context(context)
{
}

// Derived dialogs call this before ShowUrl, because the combo is attached to its control here.
BOOL CUrlDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceOkLeftOfCancel(*this);
    m_combo.SubclassDlgItem(kRepositoryUrlId, this);
    return TRUE;
}

void CUrlDialog::ShowUrl(const CRepositoryAuthList* logins, const CString& text)
{
    if (logins)
        m_combo.FillFromSavedLogins(*logins);
    // Set after the fill, so the text shown is the caller's and not something the filling left
    // there.
    m_combo.SetWindowText(text);
}

void CUrlDialog::OnPickUrl()
{
    CString url;
    m_combo.GetWindowText(url);
    // An unset picker makes the button do nothing. Only import sets m_pickNeedsUrl, so checkout
    // and export may start picking from an empty URL.
    if ((m_pickNeedsUrl && url.IsEmpty()) || !m_pickUrl)
        return;
    if (m_pickUrl(this, url))
        m_combo.SetWindowText(url);
}

void CUrlDialog::OnPickFolder(int editId)
{
    const CString folder = BrowseForFolder();
    // A cancelled chooser and an unreadable path both come back empty, and the text already in the
    // edit stays.
    if (!folder.IsEmpty())
        SetDlgItemText(editId, folder);
}

bool CUrlDialog::ReadUrl(CString& url)
{
    m_combo.GetWindowText(url);
    if (!url.IsEmpty())
        return true;
    GotoDlgCtrl(&m_combo);
    return false;
}

bool CUrlDialog::ReadFolder(int editId, CString& folder)
{
    GetDlgItemText(editId, folder);
    if (!folder.IsEmpty())
        return true;
    GotoDlgCtrl(GetDlgItem(editId));
    return false;
}

bool CUrlDialog::ConfirmFolder(const CString& folder)
{
    const CString question = NonEmptyFolderQuestion(folder);
    // An empty question means there is nothing to ask, and the message box is skipped. Only an
    // explicit No refuses.
    return question.IsEmpty() || MsgBox(GetSafeHwnd(), question, kSvnCaption, MB_YESNO | MB_ICONEXCLAMATION) != IDNO;
}

BOOL CUrlDialog::PreTranslateMessage(MSG* pMsg)
{
    // The window test limits this to messages posted to the dialog itself; returning TRUE keeps
    // the message from being dispatched further.
    if (pMsg->message == CRepositoryCombo::kEnterMessage && pMsg->hwnd == GetSafeHwnd()) {
        OnOK();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// --- checkout ---------------------------------------------------------------

LUM_BEGIN_MESSAGE_MAP(CDlgCheckout, CUrlDialog)
    LUM_ON_BN_CLICKED(kCheckoutBrowseFolderId, OnPickCheckoutFolder)
LUM_END_MESSAGE_MAP()

CDlgCheckout::CDlgCheckout(const RepositoryContext& context, const CRepositoryAuthList& logins, CWnd* parent)
    : CUrlDialog(kCheckoutDialogId, context, parent), m_logins(logins)
{
}

BOOL CDlgCheckout::OnInitDialog()
{
    CUrlDialog::OnInitDialog();
    ShowUrl(&m_logins, InitialRepositoryUrl(m_url, m_context));
    const HWND depth = GetDlgItem(kCheckoutDepthId)->GetSafeHwnd();
    // The strings go in array order because DepthOfPosition computes the depth from the list
    // position alone.
    for (const char16_t* text : kDepthTexts)
        ::SendMessageW(depth, CB_ADDSTRING, 0, LPARAM(text));
    ::SendMessageW(depth, CB_SETCURSEL, 0, 0);
    return TRUE;
}

void CDlgCheckout::OnOK()
{
    CString url;
    CString folder;
    // The URL is checked first, so with both fields empty the focus goes to the combo and the
    // folder is not looked at.
    if (!ReadUrl(url) || !ReadFolder(kCheckoutFolderId, folder))
        return;
    const int position = int(::SendMessageW(GetDlgItem(kCheckoutDepthId)->GetSafeHwnd(), CB_GETCURSEL, 0, 0));
    const int omit = IsDlgButtonChecked(kOmitExternalsId) == BST_CHECKED ? 1 : 0;
    if (!ConfirmFolder(folder))
        return;
    m_url = url;
    m_folder = folder;
    // CB_GETCURSEL gives -1 without a selection, which counts as position 0 and so depth 3;
    // position 2 gives depth 1.
    m_depth = DepthOfPosition(position < 0 ? 0 : position);
    m_omitExternals = omit;
    EndDialog(IDOK);
}

// --- export -----------------------------------------------------------------

LUM_BEGIN_MESSAGE_MAP(CDlgExport, CUrlDialog)
    LUM_ON_BN_CLICKED(kExportBrowseFolderId, OnPickExportFolder)
    LUM_ON_CONTROL(EN_CHANGE, kExportFolderId, OnFolderChange)
LUM_END_MESSAGE_MAP()

CDlgExport::CDlgExport(const RepositoryContext& context, CWnd* parent)
    : CUrlDialog(kExportDialogId, context, parent)
{
}

BOOL CDlgExport::OnInitDialog()
{
    CUrlDialog::OnInitDialog();
    ShowUrl(nullptr, InitialRepositoryUrl(m_url, m_context));
    SetDlgItemText(kExportFolderId, InitialExportFolder(m_folder, m_context));
    // Called directly so that OK matches the initial folder even if setting the text raised no
    // change notification.
    OnFolderChange();
    return TRUE;
}

void CDlgExport::OnFolderChange()
{
    CString folder;
    GetDlgItemText(kExportFolderId, folder);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(!folder.IsEmpty());
}

void CDlgExport::OnOK()
{
    CString url;
    CString folder;
    if (!ReadUrl(url) || !ReadFolder(kExportFolderId, folder))
        return;
    const int omit = IsDlgButtonChecked(kOmitExternalsId) == BST_CHECKED ? 1 : 0;
    // Asked last, so the user is not questioned about a folder while another field is still
    // missing.
    if (!ConfirmFolder(folder))
        return;
    m_url = url;
    m_folder = folder;
    m_omitExternals = omit;
    EndDialog(IDOK);
}

// --- import -----------------------------------------------------------------

CDlgImport::CDlgImport(const RepositoryContext& context, const CRepositoryAuthList& logins, CWnd* parent)
    : CUrlDialog(kImportDialogId, context, parent), m_logins(logins)
{
    m_pickNeedsUrl = true;
}

BOOL CDlgImport::OnInitDialog()
{
    CUrlDialog::OnInitDialog();
    ShowUrl(&m_logins, m_url);
    return TRUE;
}

void CDlgImport::OnOK()
{
    CString typed;
    m_combo.GetWindowText(typed);
    const CString url = ImportUrl(typed, m_context.projectFolder);
    if (url.IsEmpty()) {
        GotoDlgCtrl(&m_combo);
        return;
    }
    m_url = url;
    GetDlgItemText(kImportMessageId, m_message);
    m_includeIgnored = IsDlgButtonChecked(kIncludeIgnoredId) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}

}  // namespace lumvcssvn

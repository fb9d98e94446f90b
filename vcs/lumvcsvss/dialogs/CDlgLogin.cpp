// The login dialog (CDlgLogin.h).
#include "dialogs/CDlgLogin.h"

#include "core/CLumvcsProc.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace lumvss {

namespace {

// (Named for this file: the library is compiled in batches that share
// one translation unit.)
constexpr DWORD kLoginPush = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kLoginEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLoginLabel = WS_VISIBLE | SS_LEFTNOWORDWRAP;
constexpr UINT kLoginWarning = 0x30;
constexpr UINT kLoginError = 0x10;
// The open box hides the read-only box, asks before overwriting and can
// be resized.
constexpr DWORD kBrowseFlags = 0x800006;

}  // namespace

void RegisterLoginDialog(HINSTANCE module)
{
    DialogTemplate t;
    t.caption = u"Change to SourceSafe Database";
    t.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 230;
    t.cy = 102;
    t.items = {
        {WC_STATICW, 3004, u"User Name   :", 7, 9, 55, 8, kLoginLabel},
        {WC_EDITW, kLoginUserId, u"", 64, 7, 159, 14, kLoginEdit},
        {WC_STATICW, 3003, u"Password     :", 7, 27, 55, 8, kLoginLabel},
        {WC_EDITW, kLoginPasswordId, u"", 64, 25, 159, 14, kLoginEdit | ES_PASSWORD},
        {WC_STATICW, 3005, u"DataBase     :", 7, 45, 55, 8, kLoginLabel},
        {WC_COMBOBOXW, kLoginDatabaseId, u"", 64, 43, 139, 80,
         WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL},
        {WC_BUTTONW, kLoginBrowseId, u"...", 205, 43, 18, 14, kLoginPush},
        {WC_STATICW, 3006, u"Contents of :", 7, 63, 55, 8, kLoginLabel},
        {WC_EDITW, kLoginProjectId, u"", 64, 61, 159, 14, kLoginEdit | ES_READONLY},
        {WC_BUTTONW, IDOK, u"OK", 119, 81, 50, 14, kLoginPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 173, 81, 50, 14, kLoginPush},
        {WC_BUTTONW, 1007, u"...", 205, 61, 18, 14, WS_TABSTOP | BS_PUSHBUTTON},
    };
    lummfc::RegisterDialogTemplate(module, kLoginDialogId, t);
}

LUM_BEGIN_MESSAGE_MAP(CDlgLogin, CDialog)
    LUM_ON_CONTROL(CBN_SELCHANGE, kLoginDatabaseId, OnDatabaseChosen)
    LUM_ON_BN_CLICKED(kLoginBrowseId, OnBrowse)
LUM_END_MESSAGE_MAP()

CDlgLogin::CDlgLogin(CLumvcsProc& adaptor) : CDialog(kLoginDialogId, nullptr), m_adaptor(adaptor) {}

BOOL CDlgLogin::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), ::GetDlgItem(GetSafeHwnd(), IDOK)}, 1);
    m_databases.SubclassDlgItem(kLoginDatabaseId, this);
    const CLoginList& logins = m_adaptor.RememberedLogins();
    for (int i = 0; i < logins.GetCount(); ++i)
        m_databases.AddString(logins.Database(i));
    if (m_preselection >= 0 && m_preselection < logins.GetCount()) {
        m_databases.SetWindowText(logins.Database(m_preselection));
        SetDlgItemText(kLoginUserId, logins.UserName(m_preselection));
    }
    SetDlgItemText(kLoginProjectId, m_adaptor.ProjectSsPath());
    return TRUE;
}

// The chosen entry's text: the edit field may not show it yet.
void CDlgLogin::OnDatabaseChosen()
{
    const int chosen = m_databases.GetCurSel();
    if (chosen < 0)
        return;
    const CLoginList& logins = m_adaptor.RememberedLogins();
    const int index = logins.FindDatabase(m_databases.GetLBText(chosen));
    SetDlgItemText(kLoginUserId, index >= 0 ? logins.UserName(index) : CString());
}

void CDlgLogin::OnBrowse()
{
    CFileDialog box(TRUE, u"ini", u"*.ini", kBrowseFlags, u"SourceSafe Databases (srcsafe.ini)|srcsafe.ini||", this);
    if (box.DoModal() == IDOK)
        m_databases.SetWindowText(box.GetPathName());
}

// An empty password is a password: only the user and the database must be
// given.
void CDlgLogin::OnOK()
{
    CString user, password, database;
    GetDlgItemText(kLoginUserId, user);
    GetDlgItemText(kLoginPasswordId, password);
    GetDlgItemText(kLoginDatabaseId, database);
    if (user.IsEmpty()) {
        MsgBox(GetSafeHwnd(), u"User Name is empty!", kCaption, kLoginWarning);
        if (CWnd* field = GetDlgItem(kLoginUserId))
            field->SetFocus();
        return;
    }
    if (database.IsEmpty()) {
        MsgBox(GetSafeHwnd(), u"Database is empty!", kCaption, kLoginWarning);
        m_databases.SetFocus();
        return;
    }
    CString error;
    if (!m_adaptor.Login(user, password, database, error)) {
        if (!error.IsEmpty())
            MsgBox(GetSafeHwnd(), error, kCaption, kLoginError);
        return;
    }
    EndDialog(IDOK);
}

int RunLoginDialog(CLumvcsProc& adaptor, int preselection)
{
    CDlgLogin dialog(adaptor);
    dialog.m_preselection = preselection;
    return dialog.DoModal() == IDOK ? IDOK : IDCANCEL;
}

}  // namespace lumvss

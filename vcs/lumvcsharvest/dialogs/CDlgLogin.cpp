// The login dialog (CDlgLogin.h).
#include "dialogs/CDlgLogin.h"

#include "core/CHarvestProc.h"

#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace lumvcsharvest {

namespace {

constexpr DWORD kLoginPush = WS_TABSTOP | BS_PUSHBUTTON | WS_VISIBLE;
constexpr DWORD kLoginEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

std::string TextOf(const CWnd* parent, int id)
{
    CString text;
    if (CWnd* control = parent->GetDlgItem(id))
        control->GetWindowText(text);
    return text.ToUtf8();
}

}  // namespace

void RegisterLoginDialog(HINSTANCE module)
{
    DialogTemplate t;
    t.caption = u"New Connection to CA SCM";
    t.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 206;
    t.cy = 97;
    t.items = {
        {WC_STATICW, -1, u"Broker: ", 10, 11, 25, 14, WS_VISIBLE},
        {WC_EDITW, kLoginBrokerId, u"", 54, 9, 145, 14, kLoginEdit},
        {WC_STATICW, -1, u"User Name: ", 10, 27, 39, 14, WS_VISIBLE | SS_LEFTNOWORDWRAP},
        {WC_EDITW, kLoginUserId, u"", 54, 25, 145, 14, kLoginEdit},
        {WC_STATICW, -1, u"Password: ", 10, 43, 37, 14, WS_VISIBLE},
        {WC_EDITW, kLoginPasswordId, u"", 54, 41, 145, 14, kLoginEdit | ES_PASSWORD},
        {WC_BUTTONW, kLoginSaveId, u"Save Password", 10, 60, 70, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {WC_BUTTONW, kLoginOkId, u"OK", 95, 76, 50, 14, kLoginPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 149, 76, 50, 14, kLoginPush},
    };
    lummfc::RegisterDialogTemplate(module, kLoginDialogId, t);
}

CDlgLogin::CDlgLogin(CHarvestProc& proc) : CDialog(kLoginDialogId, nullptr), m_proc(proc) {}

BOOL CDlgLogin::OnInitDialog()
{
    CDialog::OnInitDialog();
    const HarvestSettings& s = m_proc.Settings();
    SetDlgItemText(kLoginUserId, CString::FromUtf8(s.user));
    if (s.pwSaved)
        SetDlgItemText(kLoginPasswordId, CString::FromUtf8(s.password));
    SetDlgItemText(kLoginBrokerId, CString::FromUtf8(s.broker));
    CheckDlgButton(kLoginSaveId, BST_CHECKED);
    return TRUE;
}

BOOL CDlgLogin::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kLoginOkId || LOWORD(wParam) == IDOK) {
        TestConnection();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The login is kept only once the broker has accepted it.
void CDlgLogin::TestConnection()
{
    const std::string broker = TextOf(this, kLoginBrokerId);
    const std::string user = TextOf(this, kLoginUserId);
    const std::string password = TextOf(this, kLoginPasswordId);
    if (m_proc.TestLogin(broker, user, password) != 1)
        return;
    HarvestSettings& s = m_proc.Settings();
    s.user = user;
    s.password = password;
    s.broker = broker;
    s.pwSaved = IsDlgButtonChecked(kLoginSaveId) == BST_CHECKED;
    EndDialog(IDOK);
}

}  // namespace lumvcsharvest

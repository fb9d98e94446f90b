// The authentication dialog (CDlgAuth.h).
#include "dialogs/repository/CDlgAuth.h"

#include "dialogs/repository/DialogCommon.h"

#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumvcssvn {

namespace {

constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

}  // namespace

void RegisterAuthDialog(HINSTANCE module)
{
    DialogTemplate t;
    t.caption = u"Authentication";
    t.style = kDialogStyle;
    t.cx = 260;
    t.cy = 112;
    t.items = {
        {WC_STATICW, -1, u"Requests a username and a password", 7, 7, 246, 10, WS_VISIBLE | SS_CENTER},
        {WC_STATICW, -1, u"Username:", 7, 24, 56, 10, WS_VISIBLE},
        {WC_EDITW, kAuthUserId, u"", 66, 22, 187, 13, kEdit},
        {WC_STATICW, -1, u"Password:", 7, 42, 56, 10, WS_VISIBLE},
        {WC_EDITW, kAuthPasswordId, u"", 66, 40, 187, 13, kEdit | ES_PASSWORD},
        {WC_STATICW, -1, u"Repository:", 7, 60, 56, 10, WS_VISIBLE},
        {WC_COMBOBOXW, kAuthUrlId, u"", 66, 58, 187, 100, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN
                                                              | CBS_AUTOHSCROLL},
        {WC_BUTTONW, kAuthSaveId, u"Save authentication", 66, 76, 187, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {WC_BUTTONW, IDOK, u"OK", 139, 93, 55, 14, kDialogPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 198, 93, 55, 14, kDialogPush},
    };
    lummfc::RegisterDialogTemplate(module, kAuthDialogId, t);
}

LUM_BEGIN_MESSAGE_MAP(CDlgAuth, CDialog)
    LUM_ON_CONTROL(CBN_SELCHANGE, kAuthUrlId, OnSelectEntry)
LUM_END_MESSAGE_MAP()

CDlgAuth::CDlgAuth(const CRepositoryAuthList& logins, const CString& lastRepository, CWnd* parent)
    : CDialog(kAuthDialogId, parent), m_logins(logins), m_lastRepository(lastRepository)
{
}

CDlgAuth::~CDlgAuth()
{
    WipeText(m_opened.password);
    WipeText(m_fields.password);
}

BOOL CDlgAuth::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceOkLeftOfCancel(*this);
    m_combo.SubclassDlgItem(kAuthUrlId, this);
    m_combo.FillFromSavedLogins(m_logins);
    m_fields = OpenAuth(m_fields, m_lastRepository, m_logins);
    m_opened = m_fields;
    ShowCredentials();
    m_combo.SetWindowText(AuthComboText(m_fields.url));
    CheckDlgButton(kAuthSaveId, m_save ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CDlgAuth::ShowCredentials()
{
    SetDlgItemText(kAuthUserId, m_fields.userName);
    SetDlgItemText(kAuthPasswordId, m_fields.password);
}

void CDlgAuth::OnSelectEntry()
{
    const int index = m_combo.GetCurSel();
    if (index < 0)
        return;
    m_fields = ChooseAuthEntry(m_opened, m_combo.GetLBText(index), m_logins);
    ShowCredentials();
}

void CDlgAuth::OnOK()
{
    AuthFields typed;
    GetDlgItemText(kAuthUserId, typed.userName);
    GetDlgItemText(kAuthPasswordId, typed.password);
    m_combo.GetWindowText(typed.url);
    switch (CheckAuth(typed)) {
    case AuthField::UserName:
        GotoDlgCtrl(GetDlgItem(kAuthUserId));
        return;
    case AuthField::Password:
        GotoDlgCtrl(GetDlgItem(kAuthPasswordId));
        return;
    case AuthField::Url:
        GotoDlgCtrl(&m_combo);
        return;
    case AuthField::None:
        break;
    }
    m_fields = typed;
    m_save = IsDlgButtonChecked(kAuthSaveId) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}

BOOL CDlgAuth::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == CRepositoryCombo::kEnterMessage) {
        OnOK();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

}  // namespace lumvcssvn

// The authentication dialog (CDlgAuth.h).
#include "dialogs/repository/CDlgAuth.h"

#include "dialogs/repository/DialogCommon.h"

#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumvcssvn {

// Binds the login rules to the controls: opening resolves the initial fields, choosing a combo
// entry resolves them again, and OK checks what was typed before it hands it back. m_opened keeps
// the values as they stood after opening and is the base for each later choice, while m_fields
// carries the current values and, after IDOK, the result.
LUM_BEGIN_MESSAGE_MAP(CDlgAuth, CDialog)
    LUM_ON_CONTROL(CBN_SELCHANGE, kAuthUrlId, OnSelectEntry)
LUM_END_MESSAGE_MAP()

CDlgAuth::CDlgAuth(const CRepositoryAuthList& logins, const CString& lastRepository, CWnd* parent)
    : CDialog(kAuthDialogId, parent), m_logins(logins), m_lastRepository(lastRepository)
{
}

CDlgAuth::~CDlgAuth()
{
    // Both members hold the password, so both are wiped; a caller has to take the result from
    // m_fields while the dialog object still lives.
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
    // Taken after OpenAuth, so the fallback values include any saved login it filled in.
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
    // Starts from m_opened rather than m_fields, so the login of a previously chosen entry does
    // not carry over to one without its own.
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
    // Reached only when CheckAuth finds no empty field; a refused OK leaves m_fields and m_save as
    // they were.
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

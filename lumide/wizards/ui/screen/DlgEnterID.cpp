// The rename prompt (DlgEnterID.h).
#include "lumide/wizards/ui/screen/DlgEnterID.h"

#include "lumide/resources/ScreenDialogResources.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

CDlgEnterID::CDlgEnterID(CWnd* pOwner, const CString& name, const CString& word)
    : CDialog(lumide::kIdEnterIdDialog, pOwner), m_pOwner(pOwner), m_name(name), m_word(word)
{
    lumide::RegisterScreenDialogResources();
}

void CDlgEnterID::ShowTakenName(const CString& name)
{
    if (CWnd* text = GetDlgItem(lumide::kIdEnterIdText))
        text->SetWindowText(u"'" + name + u"' is already exist.");
}

BOOL CDlgEnterID::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(u"Enter new " + m_word);
    ShowTakenName(m_name);
    if (CWnd* edit = GetDlgItem(lumide::kIdEnterIdEdit)) {
        edit->SetWindowText(m_name);
        edit->SendMessage(EM_SETSEL, 0, -1);
        edit->SetFocus();
    }
    return FALSE;
}

void CDlgEnterID::OnOK()
{
    CString entry;
    if (CWnd* edit = GetDlgItem(lumide::kIdEnterIdEdit))
        edit->GetWindowText(entry);
    if (entry.IsEmpty()) {
        MsgBox(m_hWnd, u"ID is empty. Enter ID.", u"Warning", MB_ICONEXCLAMATION);
        return;
    }
    CString message;
    if (!CheckValidIDString(entry, &message, 1)) {
        MsgBox(m_hWnd, message, u"Error", MB_ICONERROR);
        return;
    }
    if (m_pOwner && m_pOwner->SendMessage(kMsgIsNameTaken, WPARAM(&entry), 0) != 0) {
        ShowTakenName(entry);
        return;
    }
    m_entry = entry;
    EndDialog(IDOK);
}

// The password and rename dialogs (CDlgPassword.h).
#include "dialogs/CDlgPassword.h"

#include "resources/CvsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"

namespace lumcvs {


CDlgOneField::CDlgOneField(UINT templateId, int fieldId, CString& field, CWnd* parent)
    : CXTPResizeDialog(templateId, parent), m_fieldId(fieldId), m_field(field)
{
}

BOOL CDlgOneField::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), ::GetDlgItem(GetSafeHwnd(), IDOK)}, 1);
    if (CWnd* edit = GetDlgItem(m_fieldId))
        edit->SetFocus();
    return FALSE;
}

void CDlgOneField::OnOK()
{
    CString text;
    if (CWnd* edit = GetDlgItem(m_fieldId))
        edit->GetWindowText(text);
    if (text.IsEmpty())
        return;
    m_field = text;
    EndDialog(IDOK);
}

CDlgPassword::CDlgPassword(CWnd* parent) : CDlgOneField(IDD_CVS_PASSWORD, IDC_CVS_PASSWORD, m_strPassword, parent)
{
}

CDlgRename::CDlgRename(CWnd* parent) : CDlgOneField(IDD_CVS_RENAME, IDC_CVS_NEW_NAME, m_strNewName, parent) {}

}  // namespace lumcvs

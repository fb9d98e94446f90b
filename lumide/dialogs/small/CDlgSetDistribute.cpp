// The interval question's window (CDlgSetDistribute.h).
#include "lumide/dialogs/small/CDlgSetDistribute.h"

#include "lumide/dialogs/small/model/SetDistribute.h"
#include "lumide/resources/DialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

using lumide::dialogs::SetDistribute;

// Edits a number the caller owns: OnInitDialog shows *m_interval cut to an integer, and OnOK
// writes the typed one back through the same pointer. Both setters must therefore be called before
// the window opens, and the pointer must stay valid until it closes. A null pointer is allowed:
// the question then starts at 0 and the answer is dropped.
CDlgSetDistribute::CDlgSetDistribute(CWnd* pParent) : CDialog(lumide::kIdSetDistributeDialog, pParent)
{
    lumide::RegisterDialogsResources();
}

BOOL CDlgSetDistribute::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    SetWindowText(CString::FromUtf8(SetDistribute::Caption(m_horizontal != 0).c_str()));
    HWND spin = ::GetDlgItem(m_hWnd, lumide::kIdSetDistributeSpin);
    HWND edit = ::GetDlgItem(m_hWnd, lumide::kIdSetDistributeEdit);
    ::SendMessageW(spin, UDM_SETRANGE32, WPARAM(SetDistribute::kLowest), LPARAM(SetDistribute::kHighest));
    ::SendMessageW(spin, UDM_SETPOS32, 0, LPARAM(SetDistribute::StartValue(m_interval)));
    ::SetWindowTextW(edit, CString::FromUtf8(SetDistribute::StartText(m_interval).c_str()));
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    // FALSE, because the focus is already on the edit with its text selected.
    return FALSE;
}

void CDlgSetDistribute::OnOK()
{
    CString text;
    GetDlgItemText(lumide::kIdSetDistributeEdit, text);
    // The fraction is lost even if nothing is typed: 2.7 opens as 2, and OK stores 2.0.
    if (m_interval != nullptr)
        *m_interval = double(SetDistribute::ReadInterval(text.ToUtf8()));
    EndDialog(IDOK);
}

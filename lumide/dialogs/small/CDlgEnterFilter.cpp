// The filter question (CDlgEnterFilter.h).
#include "lumide/dialogs/small/CDlgEnterFilter.h"

#include "lumide/resources/DialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

// Takes any text as the answer: OnOK copies the edit into m_filter before it ends the dialog, so
// an empty entry is accepted too, and until then GetFilter gives an empty string.
CDlgEnterFilter::CDlgEnterFilter(CWnd* pParent) : CDialog(lumide::kIdEnterFilterDialog, pParent)
{
    lumide::RegisterDialogsResources();
}

BOOL CDlgEnterFilter::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    return TRUE;
}

void CDlgEnterFilter::OnOK()
{
    GetDlgItemText(lumide::kIdEnterFilterEdit, m_filter);
    EndDialog(IDOK);
}

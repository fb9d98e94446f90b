// The service URL question (CDlgEditSvcUrl.h).
#include "lumide/typedef/dialogs/CDlgEditSvcUrl.h"

#include "lumide/resources/TypedefResources.h"
#include "lumide/typedef/model/CQDServiceFolderOp.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using namespace lumide;

namespace {

constexpr int kChoiceButtons[] = {kIdSvcUrlUseOnly, kIdSvcUrlMove, kIdSvcUrlCopy};

}  // namespace

CDlgEditSvcUrl::CDlgEditSvcUrl(const CQDServiceFolderOp& operation, CWnd* pParent)
    : CDialog(kIdSvcUrlDialog, pParent), m_operation(operation)
{
    RegisterTypedefResources();
}

CDlgEditSvcUrl::~CDlgEditSvcUrl() = default;

BOOL CDlgEditSvcUrl::OnInitDialog()
{
    (void)CDialog::OnInitDialog();
    for (int choice = CQDServiceFolderOp::kUseOnly; choice <= CQDServiceFolderOp::kCopy; ++choice) {
        const std::string text = m_operation.ChoiceText(CQDServiceFolderOp::Choice(choice));
        SetDlgItemText(kChoiceButtons[choice], CString::FromUtf8(text).GetString());
        CheckDlgButton(kChoiceButtons[choice], choice == CQDServiceFolderOp::kUseOnly ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

void CDlgEditSvcUrl::OnOK()
{
    for (int choice = CQDServiceFolderOp::kUseOnly; choice <= CQDServiceFolderOp::kCopy; ++choice) {
        if (IsDlgButtonChecked(kChoiceButtons[choice]) == BST_CHECKED) {
            m_choice = choice;
            EndDialog(IDOK);
            return;
        }
    }
    // None chosen: the question stays.
}

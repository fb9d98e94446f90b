// CQDResizeDialog (QDResizeDialog.h).
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumide/resources/IdeResources.h"

// Sets up a resizable dialog through the kit and then gives its window the application's small
// icon.
LUM_IMPLEMENT_DYNAMIC(CQDResizeDialog, CXTPResizeDialog)

CQDResizeDialog::CQDResizeDialog(UINT nIDTemplate, CWnd* pParentWnd, UINT nFlags)
    : CXTPResizeDialog(nIDTemplate, pParentWnd, nFlags)
{
    lumide::RegisterIdeResources();
}

CQDResizeDialog::~CQDResizeDialog() = default;

BOOL CQDResizeDialog::OnInitDialog()
{
    const BOOL result = CXTPResizeDialog::OnInitDialog();
    lumide::InstallAppSmallIcon(m_hWnd);
    // The kit's value decides whether the dialog sets the default focus.
    return result;
}

// CArchiveDialog: see ArchiveDialog.h.
#include "lumide/archive/ArchiveDialog.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"

#include <mutex>
#include <set>

// Keeps a dialog's make button in step with CanMake and paints its separator line in one colour.
// PreTranslateMessage refreshes the button and then hands the message to the base class.
// OnInitDialog creates the brush that OnCtlColor, reached through this map, returns for the
// separator.
LUM_BEGIN_MESSAGE_MAP(CArchiveDialog, CQDResizeDialog)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CArchiveDialog::CArchiveDialog(UINT nIDTemplate, DialogTemplate (*table)(), lumide::archive::ArchiveDialogHost& host,
                               CWnd* pParent)
    : CQDResizeDialog(nIDTemplate, pParent, 0), m_host(host)
{
    static std::mutex lock;
    static std::set<UINT> registered;
    std::lock_guard<std::mutex> guard(lock);
    // insert reports true only for a new id, so table() is not called again for later dialogs with
    // that id.
    if (registered.insert(nIDTemplate).second)
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), nIDTemplate, table());
}

CArchiveDialog::~CArchiveDialog() = default;

BOOL CArchiveDialog::OnInitDialog()
{
    const BOOL result = CQDResizeDialog::OnInitDialog();
    m_lineBrush.CreateSolidBrush(lumide::archive::kArchiveLineColour);
    return result;
}

int CArchiveDialog::MakeButton() const
{
    return IDOK;
}

void CArchiveDialog::UpdateMakeButton()
{
    if (CWnd* make = GetDlgItem(MakeButton()))
        make->EnableWindow(CanMake() ? TRUE : FALSE);
}

BOOL CArchiveDialog::PreTranslateMessage(MSG* pMsg)
{
    // Without a window there are no controls to look up.
    if (m_hWnd != nullptr)
        UpdateMakeButton();
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

HBRUSH CArchiveDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == lumide::archive::kArchiveSeparator && pDC != nullptr) {
        // The background behind any text must match the brush, which the dialog keeps as a member
        // because the caller paints with it after this returns.
        pDC->SetBkColor(lumide::archive::kArchiveLineColour);
        return m_lineBrush;
    }
    return CQDResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

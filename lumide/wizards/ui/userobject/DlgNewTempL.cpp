// The user object template dialog (DlgNewTempL.h).
#include "lumide/wizards/ui/userobject/DlgNewTempL.h"

#include "lumide/resources/FormWizardResources.h"
#include "lumide/resources/IdeResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <utility>

namespace {

// The separator's brush and the text background in OnCtlColor both take this value, so the line
// has one even colour.
constexpr COLORREF kUserObjectSeparator = RGB(157, 159, 161);

}  // namespace

// OnUpdateOK runs only when something asks for control updates; here that is PreTranslateMessage,
// so removing that override would leave OK's state stale.
LUM_BEGIN_MESSAGE_MAP(CDlgNewTempL, CDialog)
    LUM_ON_UPDATE_COMMAND_UI(IDOK, OnUpdateOK)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgNewTempL::CDlgNewTempL(lumide::wizards::UserObjectHost& host, lumide::wizards::WizardMessages& messages,
                           CWnd* pParent)
    : CDialog(lumide::kIdNewTempLDialog, pParent), m_host(host), m_messages(messages), m_model(host, messages), m_newUserObject(m_model, host),
      m_brLine(kUserObjectSeparator)
{
    lumide::RegisterFormWizardResources();
}

// Call this before the dialog opens, since StartAddMode reads these values during OnInitDialog.
// The flag keeps a view with empty text apart from no view at all, and the text is copied, so the
// caller's string need not outlive the call.
void CDlgNewTempL::SetScript(const Cy_XString& path, const Cy_XString* viewText)
{
    m_scriptPath = path;
    m_hasViewText = viewText != nullptr;
    m_viewText = viewText ? *viewText : Cy_XString();
}

bool CDlgNewTempL::StartAddMode()
{
    static constexpr const char16_t* kTitles[] = {u"Add Function", u"Add Override", u"Add Property"};
    // The index counts from kModeAddFunction: 3 gives 0, 4 gives 1 and 5 gives 2. OnInitDialog's
    // range test keeps other modes away from this array.
    SetWindowText(kTitles[m_mode - kModeAddFunction]);
    m_scan = {};
    if (!m_scriptPath.IsEmpty())
        (void)lumide::wizards::ScanUserObjectScript(m_scriptPath.GetString(), m_hasViewText ? &m_viewText : nullptr,
                                                    m_scan);
    // The scan's result is ignored, so the empty class name decides here. With no script path the
    // scan stays blank, and Add Property ends the same way but opens no text view.
    if (m_mode == kModeAddProperty && m_scan.className.IsEmpty()) {
        m_messages.Show(lumide::wizards::MakeMessage(
            u"Property can not be added. because the file is not userobject.", u"Message", MB_ICONINFORMATION));
        EndDialog(IDCANCEL);
        if (!m_scriptPath.IsEmpty())
            (void)m_host.OpenTextView(m_scriptPath.GetString(), "jjs");
        return false;
    }
    CRect place(0, 0, 0, 0);
    if (CWnd* area = GetDlgItem(lumide::kIdWizardPageArea)) {
        // The placeholder's rectangle comes in screen coordinates, while a child page is placed in
        // the dialog's client coordinates.
        area->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    // The page must know the script's declarations before its window is made, so this comes ahead
    // of CreatePage.
    if (m_addPage)
        m_addPage->SetScan(m_scan);
    if (!m_addPage || !m_addPage->CreatePage(this, place)) {
        EndDialog(IDCANCEL);
        return false;
    }
    // A picture chosen before the window existed was only stored by SetPreviewBitmap, so it is
    // sent to the header now.
    if (m_bitmap.GetSafeHandle())
        if (CWnd* header = GetDlgItem(lumide::kIdWizardHeader))
            header->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, LPARAM(HBITMAP(m_bitmap)));
    m_addPage->FocusMain();
    return true;
}

void CDlgNewTempL::SetPreviewBitmap(int bitmapId)
{
    if (bitmapId == m_bitmapId)
        return;
    m_bitmapId = bitmapId;
    m_bitmap.DeleteObject();
    CBitmap picture;
    if (MakeBmp(picture, bitmapId))
        m_bitmap.Attach(std::move(picture));
    if (CWnd* header = m_hWnd ? GetDlgItem(lumide::kIdWizardHeader) : nullptr)
        header->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, LPARAM(HBITMAP(m_bitmap)));
}

BOOL CDlgNewTempL::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, TRUE);
    ResizeStaticLine(m_hWnd, ::GetDlgItem(m_hWnd, lumide::kIdWizardSeparator), nullptr);
    lumide::InstallAppSmallIcon(m_hWnd);
    // The result is turned round on purpose: FALSE tells the dialog manager that focus is already
    // set, which holds only when StartAddMode succeeded.
    if (m_mode >= kModeAddFunction && m_mode <= kModeAddProperty)
        return StartAddMode() ? FALSE : TRUE;
    if (m_mode != kModeNewUserObject) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    SetWindowText(u"New User-Object");
    CRect place(0, 0, 0, 0);
    if (CWnd* area = GetDlgItem(lumide::kIdWizardPageArea)) {
        area->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    // This two-argument Create makes the page's window; the one without arguments, called in OnOK,
    // makes the user object.
    if (m_newUserObject.Create(lumide::kIdNewUserCompPage, this)) {
        m_newUserObject.MoveWindow(&place, FALSE);
        m_newUserObject.ShowWindow(SW_SHOW);
    }
    if (m_bitmap.GetSafeHandle())
        if (CWnd* header = GetDlgItem(lumide::kIdWizardHeader))
            header->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, LPARAM(HBITMAP(m_bitmap)));
    m_newUserObject.FocusClassName();
    return FALSE;
}

void CDlgNewTempL::OnOK()
{
    if (m_mode == kModeNewUserObject && !m_newUserObject.Create()) {
        m_newUserObject.FocusClassName();
        return;
    }
    if (m_mode != kModeNewUserObject && m_addPage && !m_addPage->Apply()) {
        m_addPage->FocusMain();
        return;
    }
    EndDialog(IDOK);
}

void CDlgNewTempL::OnUpdateOK(CCmdUI* pCmdUI)
{
    if (m_mode != kModeNewUserObject) {
        // This is asked again for every message the dialog pre-translates, so CanApply should be
        // quick and free of side effects.
        pCmdUI->Enable(m_addPage && m_addPage->CanApply());
        return;
    }
    pCmdUI->Enable(m_newUserObject.GetSafeHwnd() && m_newUserObject.CanCreate());
}

BOOL CDlgNewTempL::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWnd)
        UpdateDialogControls(this, FALSE);
    // FALSE leaves controls without an update handler as they are, so Cancel stays enabled.
    return CDialog::PreTranslateMessage(pMsg);
}

HBRUSH CDlgNewTempL::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd && pWnd->GetDlgCtrlID() == lumide::kIdWizardSeparator) {
        pDC->SetBkColor(kUserObjectSeparator);
        // The system uses the brush after this returns, so it is a member and not a local.
        return m_brLine;
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

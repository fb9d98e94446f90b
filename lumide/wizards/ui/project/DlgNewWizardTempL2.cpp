// The new project wizard's frame (DlgNewWizardTempL2.h).
#include "lumide/wizards/ui/project/DlgNewWizardTempL2.h"

#include "lumide/resources/IdeResources.h"
#include "lumide/resources/ProjectWizardResources.h"
#include "lumide/resources/ScreenDialogResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <utility>

using lumide::wizards::NewProjectFocus;

namespace {

constexpr COLORREF kSeparatorColour = RGB(157, 159, 161);

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CDlgNewWizardTempL2, CDialog)

LUM_BEGIN_MESSAGE_MAP(CDlgNewWizardTempL2, CDialog)
    LUM_ON_BN_CLICKED(lumide::kIdWizardPrevious, RunPrevious)
    LUM_ON_BN_CLICKED(lumide::kIdWizardNext, RunNext)
    LUM_ON_UPDATE_COMMAND_UI(IDOK, OnUpdateFinish)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgNewWizardTempL2::CDlgNewWizardTempL2(lumide::wizards::NewProjectHost& host,
                                         lumide::wizards::WizardMessages& messages, CWnd* pParent)
    : CDialog(lumide::kIdNewProjectWizardDialog, pParent),
      m_model(host, messages),
      m_step1(m_model),
      m_step2(m_model),
      m_brLine(kSeparatorColour)
{
    lumide::RegisterProjectWizardResources();
}

CDlgNewWizardTempL2::~CDlgNewWizardTempL2() = default;

BOOL CDlgNewWizardTempL2::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Cancel stays; Finish, Next and Previous follow it leftwards.
    AlignButton(m_hWnd,
                {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK),
                 ::GetDlgItem(m_hWnd, lumide::kIdWizardNext), ::GetDlgItem(m_hWnd, lumide::kIdWizardPrevious)},
                TRUE);
    ResizeStaticLine(m_hWnd, ::GetDlgItem(m_hWnd, lumide::kIdWizardSeparator), nullptr);
    lumide::InstallAppSmallIcon(m_hWnd);
    SetBanner(lumide::kIdNewWizardBanner);

    CRect place(0, 0, 0, 0);
    if (CWnd* area = GetDlgItem(lumide::kIdWizardPageArea)) {
        area->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    m_model.Start();
    m_step1.Create(lumide::kIdNewProjectStep1Page, this);
    m_step2.Create(lumide::kIdNewProjectStep2Page, this);
    m_screens.Create(lumide::kIdNewProjectScreenPage, this);
    for (CWnd* page : {static_cast<CWnd*>(&m_step1), static_cast<CWnd*>(&m_step2), static_cast<CWnd*>(&m_screens)})
        if (page->GetSafeHwnd())
            page->MoveWindow(&place, FALSE);
    ShowCurrentPage();
    m_step1.FocusName();
    return FALSE;
}

void CDlgNewWizardTempL2::SetBanner(int bitmapId)
{
    CBitmap picture;
    if (!MakeBmp(picture, bitmapId))
        return;
    m_banner.DeleteObject();
    m_banner.Attach(std::move(picture));
    if (CWnd* banner = GetDlgItem(lumide::kIdWizardHeader))
        banner->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, LPARAM(HBITMAP(m_banner)));
}

void CDlgNewWizardTempL2::ShowCurrentPage()
{
    if (m_shownPage == m_model.page)
        return;
    CWnd* pages[] = {&m_step1, &m_step2, &m_screens};
    const int shown = m_model.page;
    // The page going is hidden first, so that what it sets on hiding is
    // overridden by the page coming.
    if (m_shownPage >= 1 && m_shownPage <= 3 && pages[m_shownPage - 1]->GetSafeHwnd())
        pages[m_shownPage - 1]->ShowWindow(SW_HIDE);
    for (int i = 0; i < 3; ++i)
        if (i + 1 != shown && pages[i]->GetSafeHwnd() && pages[i]->IsWindowVisible())
            pages[i]->ShowWindow(SW_HIDE);
    m_shownPage = shown;
    if (shown >= 1 && shown <= 3 && pages[shown - 1]->GetSafeHwnd())
        pages[shown - 1]->ShowWindow(SW_SHOW);
}

void CDlgNewWizardTempL2::FocusRefused()
{
    switch (m_model.focus) {
    case NewProjectFocus::Name:
        m_step1.FocusName();
        break;
    case NewProjectFocus::Location:
        m_step1.FocusLocation();
        break;
    case NewProjectFocus::TemplateList:
        m_step1.FocusTemplateList();
        break;
    case NewProjectFocus::TypeDefinitionPath:
        m_step2.FocusPath();
        break;
    case NewProjectFocus::None:
        break;
    }
    m_model.focus = NewProjectFocus::None;
}

void CDlgNewWizardTempL2::CollectPages()
{
    m_step1.Collect();
    m_step2.Collect();
    auto& screens = m_model.screens;
    screens.Clear();
    const auto& rows = m_screens.GetTable();
    for (int r = 0; r < rows.RowCount(); ++r)
        screens.AppendRow(rows.Row(r));
}

void CDlgNewWizardTempL2::RunNext()
{
    CollectPages();
    const bool moved = m_model.Next();
    // The check may have moved a type definition path with the location.
    m_step2.ShowValues();
    if (moved)
        ShowCurrentPage();
    else
        FocusRefused();
}

void CDlgNewWizardTempL2::RunPrevious()
{
    if (m_model.Previous())
        ShowCurrentPage();
}

void CDlgNewWizardTempL2::RunFinish() { OnOK(); }

void CDlgNewWizardTempL2::OnOK()
{
    if (!::IsWindowEnabled(::GetDlgItem(m_hWnd, IDOK)))
        return;
    CollectPages();
    // From the first page Finish runs Next's checks too; the page must not
    // flash through the second page while they run.
    const bool fromFirst = m_model.page == 1;
    if (fromFirst)
        SetRedraw(FALSE);
    const bool done = m_model.Finish();
    if (fromFirst) {
        SetRedraw(TRUE);
        Invalidate();
    }
    if (done) {
        EndDialog(IDOK);
        return;
    }
    m_step2.ShowValues();
    ShowCurrentPage();
    FocusRefused();
}

void CDlgNewWizardTempL2::OnUpdateFinish(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_step1.NameText().IsEmpty()); }

// Return in an open drop-down list takes the entry and closes the list;
// it is not the wizard's.
bool CDlgNewWizardTempL2::InDroppedList()
{
    for (HWND window = ::GetFocus(); window && window != m_hWnd; window = ::GetParent(window))
        if (::SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0))
            return true;
    return false;
}

BOOL CDlgNewWizardTempL2::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWnd)
        UpdateDialogControls(this, FALSE);
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && !InDroppedList()) {
        HWND focus = ::GetFocus();
        const int id = focus ? int(::GetWindowLongW(focus, GWL_ID)) : 0;
        const bool ours = focus && ::GetParent(focus) == m_hWnd;
        if (ours && id == lumide::kIdWizardNext) {
            RunNext();
            ::SetFocus(::GetDlgItem(m_hWnd, lumide::kIdWizardNext));
        } else if (ours && id == lumide::kIdWizardPrevious) {
            RunPrevious();
            ::SetFocus(::GetDlgItem(m_hWnd, lumide::kIdWizardPrevious));
        } else if (ours && id == IDCANCEL) {
            EndDialog(IDCANCEL);
        } else {
            OnOK();
        }
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

HBRUSH CDlgNewWizardTempL2::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd && pWnd->GetDlgCtrlID() == lumide::kIdWizardSeparator) {
        pDC->SetBkColor(kSeparatorColour);
        return m_brLine;
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

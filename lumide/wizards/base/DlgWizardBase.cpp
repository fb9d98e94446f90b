// CDlgWizardBase (DlgWizardBase.h).
#include "lumide/wizards/base/DlgWizardBase.h"

#include "lumide/resources/IdeResources.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/MessageBox.h"

namespace {

// Runs the wizard's frame around a chain of pages whose windows come and go behind it.
// OnInitDialog measures the page area and then calls InitPages, from which a derived wizard calls
// ShowPage for its first page. Later moves start in OnPrevious or OnNext, which ask the current
// page to move itself and hand its answer to TakeMovedPage. Both paths end by storing
// m_pCurrentPage and refreshing the buttons, whose update handlers read that pointer. The frame
// never deletes a page, so the pages must outlive their use here.
constexpr COLORREF kSeparatorColour = RGB(157, 159, 161);

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CDlgWizardBase, CDialog)

LUM_BEGIN_MESSAGE_MAP(CDlgWizardBase, CDialog)
    LUM_ON_BN_CLICKED(lumide::kIdWizardPrevious, OnPrevious)
    LUM_ON_BN_CLICKED(lumide::kIdWizardNext, OnNext)
    LUM_ON_UPDATE_COMMAND_UI(IDOK, OnUpdateFinish)
    LUM_ON_UPDATE_COMMAND_UI(lumide::kIdWizardPrevious, OnUpdatePrevious)
    LUM_ON_UPDATE_COMMAND_UI(lumide::kIdWizardNext, OnUpdateNext)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgWizardBase::CDlgWizardBase(CWnd* pParent) : CDialog(lumide::kIdWizardDialog, pParent), m_brLine(kSeparatorColour)
{
    // Registered here because the dialog window is built from its template later, after
    // construction.
    lumide::RegisterIdeResources();
}

CDlgWizardBase::~CDlgWizardBase() = default;

// The base refuses, so OnOK leaves the dialog open until a derived wizard overrides this.
BOOL CDlgWizardBase::OnFinish() { return FALSE; }

void CDlgWizardBase::InitPages() {}

void CDlgWizardBase::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, lumide::kIdWizardPrevious, m_btnPrevious);
    DDX_Control(pDX, lumide::kIdWizardNext, m_btnNext);
    DDX_Control(pDX, IDOK, m_btnFinish);
    DDX_Control(pDX, lumide::kIdWizardHeader, m_stcHeader);
    DDX_Control(pDX, lumide::kIdWizardPageArea, m_stcPageArea);
    DDX_Control(pDX, lumide::kIdWizardSeparator, m_stcLine);
}

BOOL CDlgWizardBase::OnInitDialog()
{
    // Must come first: it runs DoDataExchange, which attaches the button and static members used
    // below.
    CDialog::OnInitDialog();
    // The template's header picture.
    if (MakeBmp(m_bmpHeader, int(lumide::kIdWizardHeaderBitmap)))
        m_stcHeader.SetBitmap(m_bmpHeader);

    // Cancel stays; Finish, Next and Previous follow it leftwards.
    AlignButton(m_hWnd,
                {GetDlgItem(IDCANCEL)->GetSafeHwnd(), m_btnFinish.GetSafeHwnd(), m_btnNext.GetSafeHwnd(),
                 m_btnPrevious.GetSafeHwnd()},
                TRUE);
    ResizeStaticLine(m_hWnd, m_stcLine.GetSafeHwnd(), nullptr);
    lumide::InstallAppSmallIcon(m_hWnd);

    // The rectangle arrives in screen coordinates, while pages are placed as children in client
    // ones. The deflation keeps a 2 pixel rim: an area from 10,60 to 410,360 becomes 12,62 to
    // 408,358.
    m_stcPageArea.GetWindowRect(&m_rcPage);
    ScreenToClient(&m_rcPage);
    m_rcPage.DeflateRect(2, 2);

    // Stays last, since ShowPage needs m_rcPage and the attached controls.
    InitPages();
    return FALSE;  // the pages set the focus themselves
}

void CDlgWizardBase::ShowPage(CQDWizardPage* pPage, const CString& caption)
{
    if (pPage == nullptr)
        return;
    // When the window cannot be made, the page, caption and buttons shown before stay as they are.
    if (pPage->GetSafeHwnd() == nullptr && !pPage->Create(pPage->GetTemplateId(), this))
        return;
    pPage->InitChain();
    pPage->SetWindowPos(nullptr, m_rcPage.left, m_rcPage.top, m_rcPage.Width(), m_rcPage.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    pPage->ShowWindow(SW_SHOW);
    // The old page is hidden only after the new one is visible; showing the current page again
    // must not hide it.
    if (m_pCurrentPage && m_pCurrentPage != pPage && m_pCurrentPage->GetSafeHwnd())
        m_pCurrentPage->ShowWindow(SW_HIDE);
    SetWindowText(caption);
    ShowPageImage(pPage);
    // A lone page hides both move buttons. The first of two linked pages shows both, with Previous
    // disabled.
    const bool linked = pPage->HasPrevPage() || pPage->HasNextPage();
    m_btnPrevious.ShowWindow(linked ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(linked ? SW_SHOW : SW_HIDE);
    if (linked) {
        m_btnPrevious.EnableWindow(pPage->HasPrevPage());
        m_btnNext.EnableWindow(pPage->HasNextPage());
    }
    // Set after the old page was hidden through this pointer, and before UpdateButtons, whose
    // handlers read it.
    m_pCurrentPage = pPage;
    UpdateButtons();
}

void CDlgWizardBase::ShowPageImage(CQDWizardPage* pPage)
{
    // A page without an image keeps the one shown before.
    if (CBitmap* image = pPage->GetPageImage()) {
        m_stcHeader.SetBitmap(*image);
        m_pCurrentImage = image;
    }
}

void CDlgWizardBase::TakeMovedPage(CQDWizardPage* pPage)
{
    // Null means the page refused the move, so the current page, image and buttons stay.
    if (pPage == nullptr)
        return;
    m_pCurrentPage = pPage;
    ShowPageImage(pPage);
    m_btnPrevious.EnableWindow(pPage->HasPrevPage());
    m_btnNext.EnableWindow(pPage->HasNextPage());
    UpdateButtons();
}

void CDlgWizardBase::OnPrevious()
{
    if (m_pCurrentPage)
        TakeMovedPage(m_pCurrentPage->GoBack());
}

void CDlgWizardBase::OnNext()
{
    if (m_pCurrentPage)
        TakeMovedPage(m_pCurrentPage->GoNext());
}

void CDlgWizardBase::OnOK()
{
    if (OnFinish())
        EndDialog(IDOK);
}

// A page can become current without a window, because CQDWizardPage::ShowPage answers its target
// even when creating it failed.
bool CDlgWizardBase::CurrentHasWindow() const { return m_pCurrentPage && m_pCurrentPage->GetSafeHwnd(); }

void CDlgWizardBase::OnUpdateFinish(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!CurrentHasWindow() || m_pCurrentPage->IsPageComplete());
}

void CDlgWizardBase::OnUpdatePrevious(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!CurrentHasWindow() || m_pCurrentPage->HasPrevPage());
}

void CDlgWizardBase::OnUpdateNext(CCmdUI* pCmdUI)
{
    // The window test comes first and guards the pointer: without a current page the later calls
    // are not reached.
    pCmdUI->Enable(CurrentHasWindow() && m_pCurrentPage->HasNextPage() && m_pCurrentPage->IsPageComplete());
}

// FALSE leaves controls without an update handler, such as Cancel, as they are.
void CDlgWizardBase::UpdateButtons() { UpdateDialogControls(this, FALSE); }

BOOL CDlgWizardBase::PreTranslateMessage(MSG* pMsg)
{
    // This runs for each pre-translated message, so IsPageComplete has to stay cheap and free of
    // message boxes.
    if (m_hWnd)
        UpdateButtons();
    return CDialog::PreTranslateMessage(pMsg);
}

HBRUSH CDlgWizardBase::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd && pWnd->GetDlgCtrlID() == lumide::kIdWizardSeparator) {
        pDC->SetBkColor(kSeparatorColour);
        // The brush is a member because Windows goes on using the returned handle and does not
        // delete it.
        return m_brLine;
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}
